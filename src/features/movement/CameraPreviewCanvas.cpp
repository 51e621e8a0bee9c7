#include "CameraPreviewCanvas.h"

#include "core/movement/Projector.h"
#include "models/L.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

QColor rgb(double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); }
QColor white(double level) { return rgb(level, level, level); }

void drawObject(QPainter *p, const ProjectedObject &po, const QColor &accent)
{
    const QRectF r = po.rect;
    const double W = r.width(), H = r.height();
    const double midX = r.center().x();
    p->setPen(Qt::NoPen);
    switch (po.object.kind) {
    case SceneObject::Kind::person: {
        const QColor c = po.object.isSubject ? accent : MovementColors::grey();
        const double d = 0.75 * W;
        p->setBrush(MovementColors::faded(c, 0.95));
        p->drawRoundedRect(QRectF(r.x(), r.y() + d, W, H - d), 0.3 * W, 0.3 * W);
        // Back of the head when facing away, otherwise the face.
        p->setBrush(po.object.facingAway ? white(0.2) : rgb(0.93, 0.78, 0.65));
        p->drawEllipse(QRectF(midX - d / 2, r.y(), d, d));
        break;
    }
    case SceneObject::Kind::tree:
        p->setBrush(rgb(0.4, 0.28, 0.18));
        p->drawRect(QRectF(midX - 0.08 * W, r.y() + 0.5 * H, 0.16 * W, 0.5 * H));
        p->setBrush(rgb(0.25, 0.45, 0.25));
        p->drawEllipse(QRectF(r.x(), r.y(), W, 0.6 * H));
        break;
    case SceneObject::Kind::pillar:
        p->setBrush(white(0.82));
        p->setPen(QPen(white(0.6), 1));
        p->drawRect(r);
        break;
    case SceneObject::Kind::plant:
        p->setBrush(rgb(0.2, 0.5, 0.3));
        p->drawEllipse(r);
        break;
    case SceneObject::Kind::wall:
        p->setBrush(white(0.3));
        p->drawRect(r);
        break;
    }
}

// Widths of three box blurs that together approximate a Gaussian of `sigma`.
std::array<int, 3> boxRadii(double sigma)
{
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4.0 * lower - 4));
    std::array<int, 3> radii{};
    for (int i = 0; i < 3; ++i)
        radii[i] = ((i < m ? lower : upper) - 1) / 2;
    return radii;
}

// One pass of a box blur along rows (step 1) or columns (step = width) of
// premultiplied pixels; outside the image counts as transparent, so the
// picture's edges soften into the background instead of smearing.
void boxPass(const quint32 *src, quint32 *dst, int lines, int length, int along, int across, int r)
{
    const int window = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        const quint32 *in = src + line * across;
        quint32 *out = dst + line * across;
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const quint32 px = in[i * along];
            sum[0] += sign * int(px & 0xff);
            sum[1] += sign * int((px >> 8) & 0xff);
            sum[2] += sign * int((px >> 16) & 0xff);
            sum[3] += sign * int(px >> 24);
        };
        for (int i = -r; i <= r; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            out[i * along] = quint32(sum[0] / window) | quint32(sum[1] / window) << 8 | quint32(sum[2] / window) << 16 |
                             quint32(sum[3] / window) << 24;
            add(i + r + 1, 1);
            add(i - r, -1);
        }
    }
}

void blur(QImage &image, double sigma)
{
    const int w = image.width(), h = image.height();
    if (w == 0 || h == 0 || sigma <= 0)
        return;
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    // Kept between pictures: a loop of previews blurs one frame after another
    // at the same size, and fresh buffers cost more than the passes over them.
    thread_local std::vector<quint32> scratch;
    scratch.resize(size_t(w) * size_t(h));
    for (int r : boxRadii(sigma)) {
        if (r <= 0)
            continue;
        boxPass(pixels, scratch.data(), h, w, 1, w, r);
        boxPass(scratch.data(), pixels, w, h, w, 1, r);
    }
}

} // namespace

CameraPreviewCanvas::CameraPreviewCanvas(QQuickItem *parent) : MovementCanvas(parent) {}

void CameraPreviewCanvas::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    update();
    emit cornerRadiusChanged();
}

QString CameraPreviewCanvas::accessibleLabel() const
{
    return L("Camera view of the move", "Vista da câmara durante o movimento").text();
}

void CameraPreviewCanvas::drawScene(QPainter *p, const MovementFrame &frame, QSizeF size, const QColor &accent)
{
    const double w = size.width(), h = size.height();
    const auto projection = Projector::project(frame, size);
    // Looking far up or down would put the horizon miles away; the sky and
    // ground only need to reach past the edges.
    const double hy = std::clamp(projection.horizonY, -h, 2 * h);

    p->save();
    p->setPen(Qt::NoPen);
    QLinearGradient sky(0, 0, 0, std::max(1.0, hy));
    sky.setColorAt(0, rgb(0.42, 0.6, 0.82));
    sky.setColorAt(1, rgb(0.75, 0.85, 0.93));
    p->fillRect(QRectF(0, 0, w, std::max(0.0, hy)), sky);
    p->fillRect(QRectF(0, hy, w, (h - hy) + h), rgb(0.55, 0.6, 0.45));

    for (const ProjectedObject &object : projection.objects)
        drawObject(p, object, accent);

    QColor gridColour(Qt::white);
    gridColour.setAlphaF(0.35f);
    p->setPen(QPen(gridColour, 0.5));
    p->setBrush(Qt::NoBrush);
    for (double x : {w / 3, 2 * w / 3})
        p->drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y : {h / 3, 2 * h / 3})
        p->drawLine(QPointF(0, y), QPointF(w, y));
    p->restore();
}

void CameraPreviewCanvas::paint(QPainter *painter)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    render(painter, frame(), QSizeF(width(), height()), dpr, accentColor(), m_cornerRadius);
}

void CameraPreviewCanvas::render(QPainter *painter, const MovementFrame &frame, QSizeF size, qreal dpr,
                                 const QColor &accent, double cornerRadius)
{
    if (size.isEmpty())
        return;
    const QSizeF device = size * dpr;
    const bool wholePixels =
        device.width() == std::round(device.width()) && device.height() == std::round(device.height());
    if (cornerRadius > 0 || !wholePixels) {
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius, cornerRadius);
        painter->setClipPath(clip);
    }
    // Without rounding, on whole pixels, the black covers every pixel fully,
    // and a plain fill is many times cheaper than an antialiased one with the
    // same result.
    painter->fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    painter->setRenderHint(QPainter::Antialiasing);

    const double blurRadius = frame.motionBlur;
    if (blurRadius <= 0) {
        painter->setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
        drawScene(painter, frame, size, accent);
        return;
    }

    // Draw off screen at device resolution, blur, then lay it over the black.
    // The buffer is kept for the next picture of the same size.
    thread_local QImage image;
    const QSize pixels = (size * dpr).toSize();
    if (image.size() != pixels)
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter offscreen(&image);
        offscreen.setRenderHint(QPainter::Antialiasing);
        offscreen.setClipRect(QRectF(QPointF(0, 0), size));
        drawScene(&offscreen, frame, size, accent);
    }
    blur(image, blurRadius * dpr / 2);
    painter->drawImage(QPointF(0, 0), image);
}
