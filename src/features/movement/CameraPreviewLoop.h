#pragma once

#include "PreviewLoopFrames.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

// The small looping camera preview of a move, as CameraPreviewCanvas draws
// it, played back from frames drawn once (PreviewLoopFrames) and shown as a
// texture: a phase change swaps a picture instead of painting one.
class CameraPreviewLoop : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Raw move id ("pushIn"); an unknown id shows the locked-off shot.
    Q_PROPERTY(QString move READ move WRITE setMove NOTIFY moveChanged)
    // 0 ..< 1 through the loop; shown as the nearest frame at or before it.
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    // Frames per loop: one per tick of the clock that moves the phase.
    Q_PROPERTY(int frames READ frames WRITE setFrames NOTIFY framesChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY accentColorChanged)
    // False while the preview cannot be seen: it keeps its picture but lets
    // go of the loop's frames, which then go when no other preview needs them.
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    // The frame shown now.
    Q_PROPERTY(int frameIndex READ frameIndex NOTIFY frameIndexChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)

public:
    explicit CameraPreviewLoop(QQuickItem *parent = nullptr);

    QString move() const;
    void setMove(const QString &raw);
    double phase() const { return m_phase; }
    void setPhase(double phase);
    int frames() const { return m_frames; }
    void setFrames(int frames);
    QColor accentColor() const { return m_accent; }
    void setAccentColor(const QColor &c);
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    int frameIndex() const { return m_index; }
    QString accessibleLabel() const;

    // The picture shown now (null before the item has a size and a window).
    QImage currentImage() const { return m_image; }

signals:
    void moveChanged();
    void phaseChanged();
    void framesChanged();
    void accentColorChanged();
    void playingChanged();
    void frameIndexChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void releaseResources() override;

private:
    // Picks the shared frames for the current move, size and colour.
    void refreshFrames();
    // Shows the frame of the current phase.
    void refreshImage();

    MoveID m_move = MoveID::lockedOff;
    double m_phase = 0;
    int m_frames = 55;
    QColor m_accent = QColor(0xf2, 0xa3, 0x3a);
    bool m_playing = true;
    int m_index = 0;
    std::shared_ptr<PreviewLoopFrames> m_loop;
    QImage m_image;
    bool m_imageChanged = false;
};
