#include "Storyboard.h"

#include "L.h"
#include "PhotoReader.h"
#include "RegularFile.h"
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
const L unopened("Couldn't open that file.", "Não foi possível abrir esse ficheiro.");
const L notAFile("That isn't a file that can be read (it is a pipe, a device or a folder). The storyboard is "
                 "unchanged.",
                 "Isso não é um ficheiro que se possa ler (é um pipe, um dispositivo ou uma pasta). O storyboard não "
                 "foi alterado.");
const L tooCostly("That picture would take minutes to show: it is a JPEG made of far more scans than any camera or "
                  "editor writes. The storyboard is unchanged.",
                  "Essa imagem levaria minutos a mostrar: é um JPEG feito de muito mais passagens do que qualquer "
                  "câmara ou editor escreve. O storyboard não foi alterado.");

L tooLarge()
{
    static_assert(StoryboardBound::maxPixels == 24'000'000, "the texts name the bound");
    return L(QStringLiteral("That picture is too large for a storyboard, even made smaller (at most 24,000,000 "
                            "pixels and 32 MB). The storyboard is unchanged."),
             QStringLiteral("Essa imagem é demasiado grande para um storyboard, mesmo reduzida (no máximo "
                            "24\u00a0000\u00a0000 píxeis e 32 MB). O storyboard não foi alterado."));
}

// A picture file larger than this is no photo, drawing or scan that any
// decoder here reads within its memory limit: it is refused before a byte is read.
constexpr qint64 maxPickedBytes = 256LL * 1024 * 1024;

using StoryboardBound::pixels;

QSize scaledToBound(QSize size)
{
    const double scale = std::sqrt(double(StoryboardBound::maxPixels) / double(pixels(size)));
    return QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
}

// The picture `device` holds, no larger than the bound's pixels. A JPEG
// decodes straight to a half, a quarter or an eighth of its size: a camera's
// 61 MP picture whole would pass Qt's allocation limit (and its memory is not
// needed), so the least reduction that decodes within the limit is asked for.
// Other formats decode whole and are scaled. The decoder stops at its next
// read once the window has closed.
QImage readToFit(QIODevice *device)
{
    StoryboardBound::StoppingDevice source(device);
    source.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && !stored.isEmpty() && pixels(stored) > StoryboardBound::maxPixels) {
        QSize asked = scaledToBound(stored);
        if (reader.format() == "jpeg") {
            const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
            const auto decoded = [&stored](int reduction) {
                return QSize((stored.width() + reduction - 1) / reduction,
                             (stored.height() + reduction - 1) / reduction);
            };
            int reduction = 1;
            while (reduction < 8 && limit > 0 && pixels(decoded(reduction)) * 4 > limit)
                reduction *= 2;
            const QSize reduced(std::max(1, stored.width() / reduction), std::max(1, stored.height() / reduction));
            if (reduction > 1 && pixels(reduced) <= StoryboardBound::maxPixels)
                asked = reduced;
        }
        reader.setScaledSize(asked);
    }
    if (StoryboardBound::decodingStopped())
        return {};
    QImage image = reader.read();
    if (!image.isNull() && pixels(image.size()) > StoryboardBound::maxPixels) // a size the header did not tell
        image = image.scaled(scaledToBound(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// A decoded picture as a storyboard: a JPEG at quality 85, within the bound.
std::optional<QByteArray> asJpeg(QImage image)
{
    if (image.isNull() || StoryboardBound::decodingStopped())
        return std::nullopt;
    if (image.hasAlphaChannel()) {
        // A JPEG has no transparency: what shows through is white, as on the page.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    } else if (image.depth() > 32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "JPEG", 85) || !StoryboardBound::fits(jpeg))
        return std::nullopt;
    return jpeg;
}

// A picked picture past the bound, made to fit: scaled to the bound's pixels
// and stored as a JPEG; none when it cannot be read, or still does not fit.
std::optional<QByteArray> madeToFit(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return asJpeg(readToFit(&buffer));
}

// A format Qt has no reader for (HEIC, HEIF, AVIF, a camera's RAW), or a PNG
// Qt will not hold in memory, through the photo decoder Review uses, within
// the bound's pixels whatever its shape.
std::optional<QByteArray> photoToFit(const QString &path)
{
    if (path.isEmpty() || StoryboardBound::decodingStopped())
        return std::nullopt;
    const int side = int(std::sqrt(double(StoryboardBound::maxPixels)));
    const std::optional<PhotoData> photo = PhotoReader::read(path, side);
    if (!photo)
        return std::nullopt;
    return asJpeg(photo->image);
}

// What a pick of these bytes (read from `path`, when known) stores, or why it
// stores nothing.
StoryboardLogic::Picked pickedBytes(const QByteArray &bytes, const QString &path)
{
    // PNG and JPEG within the bound are stored as they came; everything else
    // is made to fit (decoded once, here, at the size it is stored at), so
    // that no device refuses what is stored here. Only a JPEG of far more
    // scans than any real one is not decoded at all.
    if (StoryboardBound::fits(bytes))
        return {bytes, {}};
    if (StoryboardBound::tooManyScans(bytes))
        return {std::nullopt, tooCostly};
    if (auto fitted = madeToFit(bytes))
        return {std::move(fitted), {}};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Formats Qt has no reader for, and pictures it reads but will not hold in
    // memory, through the photo reader.
    const bool known = QImageReader(&buffer).canRead();
    if (auto photo = photoToFit(path))
        return {std::move(photo), {}};
    return {std::nullopt, known ? tooLarge() : unreadable};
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

StoryboardLogic::Picked StoryboardLogic::picked(const QString &path)
{
    // What the path is, and its size, before anything opens it: a pipe (or a
    // link to one) would hold the read for good, a device never ends.
    qint64 size = 0;
    switch (RegularFile::check(path, &size)) {
    case RegularFile::Problem::none:
        break;
    case RegularFile::Problem::notRegular:
        return {std::nullopt, notAFile};
    default:
        return {std::nullopt, unopened};
    }
    if (size > maxPickedBytes)
        return {std::nullopt, tooLarge()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, unopened};
    // A file within the byte bound may be stored as it came, and a JPEG of
    // any size is judged by its scans before anything decodes it: both are
    // read whole (one byte more than the limit: a file that grew past it is refused).
    if (size <= StoryboardBound::maxBytes || file.peek(2) == "\xFF\xD8") {
        const QByteArray bytes = file.read(std::min(file.size(), maxPickedBytes + 1));
        if (file.error() != QFileDevice::NoError)
            return {std::nullopt, unopened};
        if (bytes.size() > maxPickedBytes)
            return {std::nullopt, tooLarge()};
        return pickedBytes(bytes, path);
    }
    // Too many bytes to be stored as they came: decoded from the file itself.
    if (auto fitted = asJpeg(readToFit(&file)))
        return {std::move(fitted), {}};
    file.seek(0);
    const bool known = QImageReader(&file).canRead();
    if (auto photo = photoToFit(path))
        return {std::move(photo), {}};
    return {std::nullopt, known ? tooLarge() : unreadable};
}

QString StoryboardLogic::setFromFile(QObject *shot, const QUrl &file)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (!s)
        return {};
    const Picked outcome = picked(file.isLocalFile() ? file.toLocalFile() : file.toString());
    if (outcome.bytes)
        s->setStoryboard(*outcome.bytes);
    return outcome.message.text();
}

QString StoryboardLogic::setFromBytes(Shot *shot, const QByteArray &bytes)
{
    const Picked outcome = pickedBytes(bytes, QString());
    if (outcome.bytes)
        shot->setStoryboard(*outcome.bytes);
    return outcome.message.text();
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
