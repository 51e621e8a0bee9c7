#include "StoryboardBound.h"

#include "DeepPng.h"

#include <atomic>
#include <climits>
#include <cstring>

namespace {

std::atomic<bool> stopped{false};

using StoryboardBound::Verdict;

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

bool isPng(QByteArrayView bytes) { return bytes.startsWith(pngSignature); }
bool isJpeg(QByteArrayView bytes) { return bytes.startsWith("\xFF\xD8"); }

// Pixels as a plan file counts them: width by height, however many bytes
// each decodes to (a PNG of 16 bits a channel is decoded to 8, see read()).
Verdict bySize(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        return Verdict::notAPicture;
    if (StoryboardBound::pixels(size) > StoryboardBound::maxPixels)
        return Verdict::tooManyPixels;
    return Verdict::fits;
}

// A PNG's size as Qt's PNG reader reads it; invalid when it cannot.
QSize pngSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// An icon's size as Qt's icon reader decodes it, which is not the size its
// directory states: the first entry's picture, a PNG at whatever size it
// holds, or a bitmap whose size a zero in the directory leaves to its own header.
QSize iconSize(const QByteArray &bytes)
{
    const auto little = [](QByteArrayView from, qsizetype at, int count) {
        quint32 n = 0;
        for (int i = count - 1; i >= 0; --i)
            n = n << 8 | uchar(from[at + i]);
        return n;
    };
    if (bytes.size() < 6 + 16 || little(bytes, 4, 2) == 0)
        return {};
    const int entryWidth = uchar(bytes[6]);
    const int entryHeight = uchar(bytes[7]);
    const qint64 length = little(bytes, 6 + 8, 4);
    const qint64 offset = little(bytes, 6 + 12, 4);
    if (offset >= bytes.size())
        return {};
    const QByteArray picture = bytes.mid(offset, length);
    if (isPng(picture))
        return pngSize(picture);
    if (picture.size() < 12)
        return {};
    const qint64 width = entryWidth ? entryWidth : qint64(little(picture, 4, 4));
    const qint64 height = entryHeight ? entryHeight : qint64(little(picture, 8, 4)) / 2;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return QSize(INT_MAX, INT_MAX);
    return QSize(int(width), int(height));
}

} // namespace

qsizetype StoryboardBound::jpegScans(QByteArrayView bytes)
{
    // Walked as the decoder walks it: a segment is skipped by its length (a
    // thumbnail inside the metadata is not the picture's), the coded data of a
    // scan and stray bytes between segments up to the next marker; the picture
    // ends at its end marker, and what follows it (the clip of a phone's motion
    // photo, a camera's second picture) is never read.
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype scans = 0;
    for (qsizetype at = 0; at < size;) {
        const auto *ff = static_cast<const uchar *>(std::memchr(data + at, 0xFF, size_t(size - at)));
        if (!ff)
            break;
        qsizetype m = ff - data + 1;
        while (m < size && data[m] == 0xFF) // fill bytes
            ++m;
        if (m >= size)
            break;
        const uchar marker = data[m];
        at = m + 1;
        // A stuffed zero or a restart marker inside coded data; a marker of no length.
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01)
            continue;
        if (marker == 0xD9)
            break;
        if (at + 1 >= size)
            break;
        const qsizetype length = qsizetype(data[at]) << 8 | data[at + 1];
        if (length < 2)
            break; // the decoder stops here too
        if (marker == 0xDA)
            ++scans;
        at += length;
    }
    return scans;
}

bool StoryboardBound::tooManyScans(QByteArrayView bytes) { return isJpeg(bytes) && jpegScans(bytes) > maxScans; }

qint64 StoryboardBound::StoppingDevice::readData(char *data, qint64 maxSize)
{
    if (stoppable && stopped.load(std::memory_order_relaxed))
        return -1;
    return m_from->read(data, maxSize);
}

void StoryboardBound::stopDecoding() { stopped = true; }

bool StoryboardBound::decodingStopped() { return stopped.load(std::memory_order_relaxed); }

StoryboardBound::Picture::Picture(const QByteArray &bytes, Use use)
{
    if (bytes.size() > maxBytes) {
        m_verdict = Verdict::tooManyBytes;
        m_known = true;
        return;
    }
    m_buffer.stoppable = use == Use::decode;
    if (m_buffer.stoppable && stopped) {
        m_known = true; // nothing of it is shown any more
        return;
    }
    m_bytes.setData(bytes);
    m_bytes.open(QIODevice::ReadOnly);
    m_buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // libpng refuses a file whose first chunk is not its header, before any
    // size is read: such bytes are no picture, and need not be shown to it.
    const bool png = isPng(bytes) && bytes.size() >= 24 && QByteArrayView(bytes).sliced(12, 4) == "IHDR";
    const bool jpeg = isJpeg(bytes);
    if (!png && !jpeg) {
        // Measured for the refusal's sake only: never decoded from the store.
        QImageReader other(&m_buffer);
        const QByteArray format = other.format();
        if (format.isEmpty() || isPng(bytes))
            return;
        const QSize size = format == "ico" || format == "cur" ? iconSize(bytes) : other.size();
        m_known = size.isValid() && !size.isEmpty();
        m_size = size;
        if (bySize(size) == Verdict::tooManyPixels)
            m_verdict = Verdict::tooManyPixels;
        return;
    }
    m_reader.setDevice(&m_buffer);
    m_reader.setFormat(png ? "png" : "jpeg");
    // The one decoder of the format, never another that claims the bytes.
    m_reader.setAutoDetectImageFormat(false);
    m_size = m_reader.size();
    m_verdict = bySize(m_size);
    if (m_verdict == Verdict::fits && tooManyScans(bytes))
        m_verdict = Verdict::tooCostly;
    m_known = m_verdict != Verdict::notAPicture;
    m_deep = png && QImage::toPixelFormat(m_reader.imageFormat()).bitsPerPixel() > 32;
}

QImage StoryboardBound::Picture::read()
{
    if (m_verdict != Verdict::fits)
        return {};
    if (!m_deep)
        return m_reader.read();
    // Qt's reader would hold it at 8 bytes a pixel, past its allocation limit
    // above 16.7 megapixels: decoded to 8 bits a channel instead, then scaled
    // as Qt's reader scales a PNG.
    if (!m_buffer.seek(0))
        return {};
    QImage image = DeepPng::read(&m_buffer, m_size);
    const QSize scaled = m_reader.scaledSize();
    if (!image.isNull() && scaled.isValid() && scaled != image.size())
        image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

StoryboardBound::Verdict StoryboardBound::judge(const QByteArray &bytes) { return Picture(bytes).verdict(); }

QImage StoryboardBound::decode(const QByteArray &bytes, QSize fill)
{
    Picture picture(bytes, Picture::Use::decode);
    QImageReader *reader = picture.reader();
    if (!reader)
        return {};
    reader->setAutoTransform(true);
    const QSize stored = reader->size();
    if (fill.isValid() && !fill.isEmpty()) {
        // The stored size is before turning upright.
        const bool turned = reader->transformation() & QImageIOHandler::TransformationRotate90;
        const QSize target = turned ? fill.transposed() : fill;
        const QSize scaled = stored.scaled(target, Qt::KeepAspectRatioByExpanding);
        if (scaled.width() < stored.width())
            reader->setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    QImage image = picture.read();
    // Stopped midway, the decoder made what it had read: no one wants it.
    if (stopped)
        return {};
    return image;
}
