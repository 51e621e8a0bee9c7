#pragma once

#include "MovementCanvas.h"

// What the virtual camera sees: sky, ground and the scene's cards, far first,
// under a rule-of-thirds grid, blurred by the frame's motion blur.
class CameraPreviewCanvas : public MovementCanvas {
    Q_OBJECT
    QML_ELEMENT
    // Corners are rounded here rather than by the scene graph, which cannot
    // clip to a rounded shape under the software renderer.
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

public:
    explicit CameraPreviewCanvas(QQuickItem *parent = nullptr);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    QString accessibleLabel() const override;

    void paint(QPainter *painter) override;

    // The scene content without background or blur, in a view of `size`.
    static void drawScene(QPainter *painter, const MovementFrame &frame, QSizeF size, const QColor &accent);
    // The whole picture as paint() draws it: black behind, blurred by the
    // frame's motion blur at `dpr` device pixels per point.
    static void render(QPainter *painter, const MovementFrame &frame, QSizeF size, qreal dpr, const QColor &accent,
                       double cornerRadius = 0);

signals:
    void cornerRadiusChanged();

private:
    double m_cornerRadius = 0;
};
