#include "PreviewLoopFrames.h"

#include "CameraPreviewCanvas.h"
#include "core/movement/MoveAnimations.h"

#include <QPainter>
#include <algorithm>
#include <list>

namespace {

struct Registry {
    std::list<std::weak_ptr<PreviewLoopFrames>> sets;
    qsizetype kept = 0;
    qint64 drawn = 0;
};

Registry &registry()
{
    // Kept for the life of the process: a set may go after static teardown began.
    static Registry *r = new Registry;
    return *r;
}

} // namespace

std::shared_ptr<PreviewLoopFrames> PreviewLoopFrames::acquire(const Key &key)
{
    Registry &r = registry();
    r.sets.remove_if([](const std::weak_ptr<PreviewLoopFrames> &w) { return w.expired(); });
    for (const auto &weak : r.sets)
        if (auto set = weak.lock(); set && set->m_key == key)
            return set;
    std::shared_ptr<PreviewLoopFrames> set(new PreviewLoopFrames(key));
    r.sets.push_back(set);
    return set;
}

qsizetype PreviewLoopFrames::keptBytes() { return registry().kept; }

qint64 PreviewLoopFrames::drawnFrames() { return registry().drawn; }

PreviewLoopFrames::PreviewLoopFrames(const Key &key) : m_key(key)
{
    m_key.count = std::max(1, key.count);
    const qsizetype frameBytes = qsizetype(key.pixels.width()) * key.pixels.height() * 4;
    m_bytes = frameBytes * m_key.count;
    m_keeps = registry().kept + m_bytes <= budget;
    if (m_keeps) {
        registry().kept += m_bytes;
        m_frames.resize(size_t(m_key.count));
    }
}

PreviewLoopFrames::~PreviewLoopFrames()
{
    if (m_keeps)
        registry().kept -= m_bytes;
}

QImage PreviewLoopFrames::frame(int index)
{
    index = std::clamp(index, 0, m_key.count - 1);
    if (!m_keeps) {
        if (index != m_lastIndex) {
            m_last = draw(index);
            m_lastIndex = index;
        }
        return m_last;
    }
    QImage &kept = m_frames[size_t(index)];
    if (!kept.isNull())
        return kept;
    // Still stretches of a loop (a locked-off shot is still throughout, most
    // moves hold at their ends) share one image with the frame before, taken
    // without drawing when the scene is the same.
    const QImage &before = index > 0 ? m_frames[size_t(index - 1)] : QImage();
    if (!before.isNull() && sceneAt(index) == sceneAt(index - 1)) {
        kept = before;
        return kept;
    }
    kept = draw(index);
    if (!before.isNull() && before == kept)
        kept = before;
    return kept;
}

MovementFrame PreviewLoopFrames::sceneAt(int index) const
{
    return MoveAnimations::frame(m_key.move, double(index) / m_key.count);
}

QImage PreviewLoopFrames::draw(int index) const
{
    if (m_key.pixels.isEmpty())
        return {};
    ++registry().drawn;
    QImage image(m_key.pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_key.dpr);
    // No clearing: the picture starts with black over every pixel.
    QPainter painter(&image);
    const MovementFrame frame = sceneAt(index);
    CameraPreviewCanvas::render(&painter, frame, QSizeF(m_key.pixels) / m_key.dpr, m_key.dpr,
                                QColor::fromRgba(m_key.accent));
    return image;
}
