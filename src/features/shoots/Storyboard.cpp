#include "Storyboard.h"

#include "L.h"
#include "Shot.h"
#include "StoryboardBound.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace {
// Few threads: a large picture takes its full size in memory while it is
// decoded, and frames scrolled away are dropped before they start.
QThreadPool *decodePool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

const L unreadable("That file isn't an image that can be read. The storyboard is unchanged.",
                   "Esse ficheiro não é uma imagem legível. O storyboard não foi alterado.");

// A picked picture past the bound, made to fit: scaled to the bound's pixels
// (a JPEG decodes straight to about that size) and stored as a JPEG; none
// when it cannot be read, or still does not fit.
std::optional<QByteArray> madeToFit(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const auto pixels = [](QSize size) { return qint64(size.width()) * size.height(); };
    if (stored.isValid() && pixels(stored) > StoryboardBound::maxPixels) {
        const double scale = std::sqrt(double(StoryboardBound::maxPixels) / double(pixels(stored)));
        reader.setScaledSize(
            QSize(std::max(1, int(stored.width() * scale)), std::max(1, int(stored.height() * scale))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (pixels(image.size()) > StoryboardBound::maxPixels) { // a size the header did not tell
        const double scale = std::sqrt(double(StoryboardBound::maxPixels) / double(pixels(image.size())));
        image = image.scaled(std::max(1, int(image.width() * scale)), std::max(1, int(image.height() * scale)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.hasAlphaChannel()) {
        // A JPEG has no transparency: what shows through is white, as on the page.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "JPEG", 85) || !StoryboardBound::fits(jpeg))
        return std::nullopt;
    return jpeg;
}

} // namespace

std::optional<QByteArray> StoryboardLogic::normalised(const QByteArray &data)
{
    if (data.startsWith(QByteArray::fromHex("89504E47")) || data.startsWith(QByteArray::fromHex("FFD8FF")))
        return data;
    return madeToFit(data);
}

QImage StoryboardLogic::decode(const QByteArray &data) { return decode(data, QSize()); }

QImage StoryboardLogic::decode(const QByteArray &data, QSize fill) { return StoryboardBound::decode(data, fill); }

QString StoryboardLogic::setFromFile(QObject *shot, const QUrl &file)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (!s)
        return {};
    QFile f(file.isLocalFile() ? file.toLocalFile() : file.toString());
    if (!f.open(QIODevice::ReadOnly))
        return L("Couldn't open that file.", "Não foi possível abrir esse ficheiro.").text();
    return setFromBytes(s, f.readAll());
}

QString StoryboardLogic::setFromBytes(Shot *shot, const QByteArray &bytes)
{
    // PNG and JPEG within the bound are stored as they came; everything else
    // is made to fit (decoded once, here, at the size it is stored at), so
    // that no device refuses what is stored here. Only a JPEG of far more
    // scans than any real one is not decoded at all.
    if (StoryboardBound::fits(bytes)) {
        shot->setStoryboard(bytes);
        return {};
    }
    if (bytes.startsWith("\xFF\xD8") && StoryboardBound::jpegScans(bytes) > StoryboardBound::maxScans)
        return L("That picture would take minutes to show: it is a JPEG made of far more scans than any camera or "
                 "editor writes. The storyboard is unchanged.",
                 "Essa imagem levaria minutos a mostrar: é um JPEG feito de muito mais passagens do que qualquer "
                 "câmara ou editor escreve. O storyboard não foi alterado.")
            .text();
    if (const auto fitted = madeToFit(bytes)) {
        shot->setStoryboard(*fitted);
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!QImageReader(&buffer).canRead())
        return unreadable.text();
    static_assert(StoryboardBound::maxPixels == 24'000'000, "the texts name the bound");
    return L(QStringLiteral("That picture is too large for a storyboard, even made smaller (at most 24,000,000 "
                            "pixels and 32 MB). The storyboard is unchanged."),
             QStringLiteral("Essa imagem é demasiado grande para um storyboard, mesmo reduzida (no máximo "
                            "24\u00a0000\u00a0000 píxeis e 32 MB). O storyboard não foi alterado."))
        .text();
}

void StoryboardLogic::remove(QObject *shot)
{
    if (auto *s = qobject_cast<Shot *>(shot))
        s->setStoryboard(std::nullopt);
}

// --- drawing ---

StoryboardImage::StoryboardImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(&m_decoding, &QFutureWatcherBase::finished, this, &StoryboardImage::decodeFinished);
}

StoryboardImage::~StoryboardImage()
{
    // A decode not started yet is dropped; one running finishes unheard.
    m_decoding.cancel();
}

QObject *StoryboardImage::shotObject() const { return m_shot; }

void StoryboardImage::setShot(QObject *shot)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (s == m_shot)
        return;
    disconnect(m_connection);
    m_shot = s;
    if (s)
        m_connection = connect(s, &Shot::storyboardChanged, this, &StoryboardImage::reload);
    emit shotChanged();
    reload();
}

void StoryboardImage::setRadius(double radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void StoryboardImage::reload()
{
    m_decoding.cancel();
    m_bytes = m_shot ? m_shot->storyboard().value_or(QByteArray()) : QByteArray();
    m_asked = QSize();
    const bool had = !m_image.isNull();
    m_image = QImage();
    if (had)
        emit imageChanged();
    update();
    decodeIfNeeded();
}

QSize StoryboardImage::wantedSize() const
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

void StoryboardImage::decodeIfNeeded()
{
    if (m_bytes.isEmpty())
        return;
    const QSize wanted = wantedSize();
    if (wanted.isEmpty())
        return; // laid out later
    // Enough pixels already, or asked for: a smaller frame draws them scaled down.
    if (m_asked.isValid() && m_asked.width() >= wanted.width() && m_asked.height() >= wanted.height())
        return;
    m_decoding.cancel();
    m_asked = wanted;
    const QByteArray bytes = m_bytes;
    m_decoding.setFuture(
        QtConcurrent::run(decodePool(), [bytes, wanted] { return StoryboardLogic::decode(bytes, wanted); }));
}

void StoryboardImage::decodeFinished()
{
    const QFuture<QImage> future = m_decoding.future();
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    m_image = future.result();
    emit imageChanged();
    update();
}

void StoryboardImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        decodeIfNeeded();
}

void StoryboardImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        decodeIfNeeded();
}

void StoryboardImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF bounds(0, 0, width(), height());
    QPainterPath clip;
    clip.addRoundedRect(bounds, m_radius, m_radius);
    painter->setClipPath(clip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Fill the frame keeping the aspect ratio; the overflow is cut by the clip.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                        scaled.height());
    painter->drawImage(target, m_image);
}
