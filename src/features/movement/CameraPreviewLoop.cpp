/*
 * Shows one frame of a shared, pre-drawn preview loop as a scene-graph texture. Changes to what
 * the frames look like (move, frame count, accent, playing, size, window, pixel ratio) go through
 * refreshFrames, which picks the PreviewLoopFrames set for the current key. A phase change goes
 * only through refreshImage, which picks the frame index and swaps m_image. m_imageChanged carries
 * that swap to updatePaintNode, which builds a new texture only then. When not playing, the set is
 * dropped after the current picture is taken, so that picture stays on screen.
 */
#include "CameraPreviewLoop.h"

#include "models/L.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

// Without ItemHasContents the scene graph never calls updatePaintNode.
CameraPreviewLoop::CameraPreviewLoop(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

QString CameraPreviewLoop::move() const { return rawValue(m_move); }

void CameraPreviewLoop::setMove(const QString &raw)
{
    // Unknown ids collapse to lockedOff, so switching between two unknown ids changes nothing and
    // emits nothing.
    const MoveID id = enumFromRaw(raw, MoveID::lockedOff);
    if (id == m_move)
        return;
    m_move = id;
    refreshFrames();
    emit moveChanged();
}

void CameraPreviewLoop::setPhase(double phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    refreshImage();
    emit phaseChanged();
}

void CameraPreviewLoop::setFrames(int frames)
{
    // At least one frame, so the index range 0 .. m_frames - 1 in refreshImage is never empty.
    frames = std::max(1, frames);
    if (frames == m_frames)
        return;
    m_frames = frames;
    refreshFrames();
    emit framesChanged();
}

void CameraPreviewLoop::setAccentColor(const QColor &c)
{
    if (c == m_accent)
        return;
    m_accent = c;
    refreshFrames();
    emit accentColorChanged();
}

void CameraPreviewLoop::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    refreshFrames();
    emit playingChanged();
}

QString CameraPreviewLoop::accessibleLabel() const
{
    return L("Camera view of the move", "Vista da câmara durante o movimento").text();
}

void CameraPreviewLoop::refreshFrames()
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up to whole device pixels: a 100.3-point-wide item at ratio 2 gets 201 pixels, never
    // fewer than it covers.
    const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    // With no window or no area, frames and picture are dropped, and updatePaintNode then removes
    // its node.
    if (!window() || pixels.isEmpty()) {
        m_loop.reset();
        m_image = QImage();
        m_imageChanged = true;
        update();
        return;
    }
    // Every value that changes a frame's pixels is in the key, so items with equal keys share one
    // set through acquire.
    const PreviewLoopFrames::Key key{m_move, pixels, dpr, m_accent.rgba(), m_frames};
    // Acquired again only when the key changed, or after a stop dropped the set.
    if (!m_loop || !(m_loop->key() == key))
        m_loop = PreviewLoopFrames::acquire(key);
    // Runs before the stop check so the current phase's frame is taken while the set is still
    // held.
    refreshImage();
    // Stopped: the picture stays, the frames may go.
    if (!m_playing)
        m_loop.reset();
}

void CameraPreviewLoop::refreshImage()
{
    // Wraps the phase into 0 ..< 1: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    const double phase = m_phase - std::floor(m_phase);
    // With 55 frames, phase 0.5 gives 27.5, shown as frame 27.
    const int index = std::clamp(int(phase * m_frames), 0, m_frames - 1);
    // While stopped m_loop is null, so phase changes move only the index and the picture stays.
    if (m_loop) {
        const QImage image = m_loop->frame(index);
        // Frames that share one image have the same cacheKey, so a held stretch causes no new
        // texture.
        if (image.cacheKey() != m_image.cacheKey()) {
            m_image = image;
            m_imageChanged = true;
            update();
        }
    }
    if (index != m_index) {
        m_index = index;
        emit frameIndexChanged();
    }
}

void CameraPreviewLoop::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        refreshFrames();
}

void CameraPreviewLoop::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        refreshFrames();
}

// Forces the next updatePaintNode to build a texture again rather than reuse the old one.
void CameraPreviewLoop::releaseResources() { m_imageChanged = true; }

namespace {
// The picture node and the texture it shows, which the node keeps until the
// next frame replaces it.
struct LoopNode : QSGNode {
    QSGImageNode *image = nullptr;
    std::unique_ptr<QSGTexture> texture;
};
} // namespace

QSGNode *CameraPreviewLoop::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<LoopNode *>(old);
    // Deleting and returning null takes the picture out of the scene, as after refreshFrames
    // cleared m_image.
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new LoopNode;
        node->image = window()->createImageNode();
        node->appendChildNode(node->image);
        // A new node has no texture yet, so one is built even if the image is unchanged.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(m_image));
        node->image->setTexture(texture.get());
        // The node owns the texture; the previous one is freed by this move, after the image node
        // already points at the new one.
        node->texture = std::move(texture);
        node->image->setSourceRect(QRectF(QPointF(0, 0), node->texture->textureSize()));
        m_imageChanged = false;
    }
    // Drawn at its own pixel size, never scaled: the frames are drawn at the
    // item's size rounded up to whole pixels, and scaling them down by that
    // fraction would make the software renderer resample every frame (on a
    // thread pool) for a difference of less than a pixel, which the item's
    // clip hides.
    const qreal dpr = m_image.devicePixelRatio();
    // Pixels divided by the ratio give points: 201 pixels at ratio 2 is 100.5 points.
    node->image->setRect(QRectF(QPointF(0, 0), QSizeF(node->texture->textureSize()) / dpr));
    node->image->setFiltering(QSGTexture::Nearest);
    return node;
}
