#include "Storyboard.h"

#include "L.h"
#include "Shot.h"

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
} // namespace

std::optional<QByteArray> StoryboardLogic::normalised(const QByteArray &data)
{
    if (data.startsWith(QByteArray::fromHex("89504E47")) || data.startsWith(QByteArray::fromHex("FFD8FF")))
        return data;
    const QImage image = decode(data);
    if (image.isNull())
        return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 85) || jpeg.isEmpty())
        return std::nullopt;
    return jpeg;
}

QImage StoryboardLogic::decode(const QByteArray &data) { return decode(data, QSize()); }

QImage StoryboardLogic::decode(const QByteArray &data, QSize fill)
{
    if (data.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (fill.isValid() && !fill.isEmpty() && stored.isValid() && !stored.isEmpty()) {
        // The stored size is before turning upright.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize target = turned ? fill.transposed() : fill;
        const QSize scaled = stored.scaled(target, Qt::KeepAspectRatioByExpanding);
        if (scaled.width() < stored.width())
            reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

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
    const auto stored = normalised(bytes);
    if (!stored)
        return L("That file isn't an image that can be read. The storyboard is unchanged.",
                 "Esse ficheiro não é uma imagem legível. O storyboard não foi alterado.")
            .text();
    shot->setStoryboard(stored);
    return {};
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
