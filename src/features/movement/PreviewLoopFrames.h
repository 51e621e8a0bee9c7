#pragma once

#include "core/movement/MovementFrame.h"
#include "models/CameraMove.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

// The frames of one move's looping camera preview at one size, drawn once
// and played back: a screen full of small previews then costs no drawing
// after their first loop. Every preview of the same move, size and colour
// shares one set, and a frame whose scene is the one before (the camera
// holding still) shares that frame's picture. Frames are kept while all sets together stay under a
// memory budget; a set beyond it draws each frame as it is asked for (still
// once for all the previews that share it). GUI thread only.
class PreviewLoopFrames {
public:
    struct Key {
        MoveID move = MoveID::lockedOff;
        QSize pixels;    // device pixels
        qreal dpr = 1;   // device pixels per point
        QRgb accent = 0; // the subject's colour
        int count = 1;   // frames per loop
        bool operator==(const Key &) const = default;
    };

    // All sets together keep at most this many bytes of frames.
    static constexpr qsizetype budget = 64 * 1024 * 1024;

    // The shared set for `key`; released with its last holder.
    static std::shared_ptr<PreviewLoopFrames> acquire(const Key &key);
    // Bytes of frames all sets keep now.
    static qsizetype keptBytes();
    // Frames drawn so far by all sets, for measuring.
    static qint64 drawnFrames();

    ~PreviewLoopFrames();
    PreviewLoopFrames(const PreviewLoopFrames &) = delete;
    PreviewLoopFrames &operator=(const PreviewLoopFrames &) = delete;

    const Key &key() const { return m_key; }
    // Frame `index` of the loop (0 .. count - 1), showing phase index / count.
    QImage frame(int index);
    // Whether this set keeps its frames (false: over the budget).
    bool keeps() const { return m_keeps; }

private:
    explicit PreviewLoopFrames(const Key &key);
    QImage draw(int index) const;
    // What the camera sees at frame `index`.
    MovementFrame sceneAt(int index) const;

    Key m_key;
    std::vector<QImage> m_frames;
    qsizetype m_bytes = 0;
    bool m_keeps = true;
    // Without keeping: the last frame drawn, for the others that share it.
    int m_lastIndex = -1;
    QImage m_last;
};
