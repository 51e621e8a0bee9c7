#include "Storyboard.h"

#include "L.h"
#include "Shot.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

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

QImage StoryboardLogic::decode(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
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

StoryboardImage::StoryboardImage(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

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
    const auto bytes = m_shot ? m_shot->storyboard() : std::nullopt;
    m_image = bytes ? StoryboardLogic::decode(*bytes) : QImage();
    // Frames are small: keep a screen-sized copy, not the full photo.
    if (m_image.height() > 1200 || m_image.width() > 1200)
        m_image = m_image.scaled(1200, 1200, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    emit imageChanged();
    update();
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
