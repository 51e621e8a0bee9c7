#pragma once

#include "MovementCanvas.h"
#include "core/movement/CameraPose.h"

#include <QList>

// The plan seen from above: the camera's dashed path over the loop, every
// object as a disc, and the camera with its horizontal field of view.
class TopDownCanvas : public MovementCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TopDownCanvas(QQuickItem *parent = nullptr);

    QString accessibleLabel() const override;
    const QList<CameraPose> &path() const { return m_path; }
    void setPath(const QList<CameraPose> &path);

    void paint(QPainter *painter) override;

    // Where a world point (x, y) lands in a view of `size`.
    static QPointF map(double x, double y, QSizeF size);

protected:
    void moveSet() override;

private:
    QList<CameraPose> m_path;
};
