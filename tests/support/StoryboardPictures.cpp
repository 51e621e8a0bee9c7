/*
 * Builds picture bytes in memory for storyboard tests. ofSize and png16 let QImage encode flat
 * images. progressiveJpeg writes a JPEG by hand, one marker segment at a time, using segment() for
 * the length-prefixed headers and Bits for the entropy-coded data. withStrayByte and withClipAfter
 * change a given JPEG, iconHolding wraps PNG bytes in an icon directory, and avif asks ffmpeg
 * through MediaFiles and returns empty bytes when that fails.
 */
#include "StoryboardPictures.h"

#include "MediaFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

void put16(QByteArray &out, int value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

void segment(QByteArray &out, uchar marker, const QByteArray &body)
{
    out.append(char(0xFF));
    out.append(char(marker));
    // The big-endian length counts its own two bytes but not the marker, so a 65-byte table body
    // is written with length 67.
    put16(out, int(body.size()) + 2);
    out.append(body);
}

// Entropy-coded bits, most significant first, with the 0xFF bytes stuffed
// and the last byte filled with ones.
class Bits {
public:
    void put(quint32 bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            // Each bit is shifted in from the right, highest bit of `bits` first: put(5, 3) adds
            // 1, 0, 1.
            m_byte = quint8(m_byte << 1 | ((bits >> i) & 1));
            if (++m_used == 8)
                flushByte();
        }
    }
    QByteArray finish()
    {
        while (m_used != 0)
            put(1, 1);
        return m_out;
    }

private:
    void flushByte()
    {
        m_out.append(char(m_byte));
        // A 0xFF inside coded data would read as a marker, so a zero byte is stuffed after it.
        if (m_byte == 0xFF)
            m_out.append('\0');
        m_byte = 0;
        m_used = 0;
    }
    QByteArray m_out;
    quint8 m_byte = 0;
    int m_used = 0;
};

QByteArray scanHeader(int ss, int se)
{
    QByteArray body;
    body.append(char(1));    // one component
    body.append(char(1));    // component 1
    body.append(char(0x00)); // DC table 0, AC table 0
    body.append(char(ss));
    body.append(char(se));
    body.append(char(0x00)); // Ah 0, Al 0
    QByteArray out;
    segment(out, 0xDA, body);
    return out;
}

} // namespace

QByteArray StoryboardPictures::ofSize(QSize size, const char *format)
{
    // JPEG gets an 8-bit grey image; every other format gets a one-bit image.
    QImage image(size, qstrcmp(format, "JPEG") == 0 ? QImage::Format_Grayscale8 : QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 10);
    return bytes;
}

QByteArray StoryboardPictures::progressiveJpeg(QSize size, int scans)
{
    QByteArray out("\xFF\xD8", 2);
    QByteArray quant(1, '\0');
    quant.append(QByteArray(64, '\x01'));
    segment(out, 0xDB, quant);
    QByteArray frame;
    frame.append(char(8));
    put16(frame, size.height());
    put16(frame, size.width());
    frame.append(char(1));    // one component
    frame.append(char(1));    // its id
    frame.append(char(0x11)); // no subsampling
    frame.append(char(0));    // quantisation table 0
    segment(out, 0xC2, frame);
    // DC: one code, "0", for a difference of nothing.
    QByteArray dc(1, char(0x00));
    dc.append(char(1));
    // These are the counts of codes by length: one code of length 1 and none longer, followed by
    // its single value.
    dc.append(QByteArray(15, '\0'));
    dc.append(char(0x00));
    segment(out, 0xC4, dc);
    // AC: the fifteen runs of empty blocks (EOB0 to EOB14), four bits each.
    QByteArray ac(1, char(0x10));
    ac.append(QByteArray(3, '\0'));
    ac.append(char(15));
    ac.append(QByteArray(12, '\0'));
    for (int r = 0; r <= 14; ++r)
        ac.append(char(r << 4));
    segment(out, 0xC4, ac);

    // Counts the 8x8 blocks, rounding up each side: a 100x20 picture gives 13 * 3 = 39 blocks.
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    Bits dcBits;
    for (qint64 i = 0; i < blocks; ++i)
        dcBits.put(0, 1);
    out.append(scanHeader(0, 0));
    out.append(dcBits.finish());

    Bits acBits;
    for (qint64 left = blocks; left > 0;) {
        // The largest category, EOB14, covers at most 32767 blocks, so a larger count is split
        // into several runs.
        const qint64 run = std::min<qint64>(left, 32767);
        int r = 0;
        // Finds r with 2^r <= run < 2^(r+1), which is the EOBr category: a run of 39 gives r = 5.
        while ((qint64(2) << r) <= run)
            ++r;
        // The AC table lists its fifteen values in order, all with four-bit codes, so the code for
        // EOBr is r itself. The r low bits of the run follow: a run of 39 writes 0101 and then
        // 00111.
        acBits.put(quint32(r), 4);
        if (r > 0)
            acBits.put(quint32(run - (qint64(1) << r)), r);
        left -= run;
    }
    const QByteArray acScan = scanHeader(1, 63) + acBits.finish();
    for (int i = 1; i < scans; ++i)
        out.append(acScan);
    out.append("\xFF\xD9", 2);
    return out;
}

QByteArray StoryboardPictures::withStrayByte(const QByteArray &jpeg)
{
    QByteArray out = jpeg;
    out.insert(2, '\0');
    return out;
}

QByteArray StoryboardPictures::withClipAfter(const QByteArray &jpeg, int scans)
{
    // The clip's container, then its frames: start, a scan header, some coded bytes, end.
    QByteArray out = jpeg +
                     QByteArray("\0\0\0\x18"
                                "ftypmp42",
                                12) +
                     QByteArray(12, '\0');
    // Each appended picture is a whole JPEG, so the clip adds `scans` more start and scan markers
    // after the first end marker.
    const QByteArray small = ofSize({16, 16}, "JPEG");
    for (int i = 0; i < scans; ++i)
        out.append(small);
    return out;
}

QByteArray StoryboardPictures::png16(QSize size)
{
    QImage image(size, QImage::Format_RGBX64);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray StoryboardPictures::iconHolding(const QByteArray &png)
{
    QByteArray out;
    const auto le16 = [&](quint16 v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    const auto le32 = [&](quint32 v) {
        le16(quint16(v & 0xFFFF));
        le16(quint16(v >> 16));
    };
    le16(0);             // reserved
    le16(1);             // an icon
    le16(1);             // one entry
    // In an icon entry, a width or height byte of zero stands for 256.
    out.append(char(0)); // 256 wide
    out.append(char(0)); // 256 high
    out.append(char(0)); // no palette
    out.append(char(0));
    le16(1);  // planes
    le16(32); // bits a pixel
    le32(quint32(png.size()));
    // The image data starts right after the 6-byte header and the single 16-byte entry.
    le32(6 + 16);
    out.append(png);
    return out;
}

QByteArray StoryboardPictures::avif(QSize size)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("still.avif"));
    const QString source = QStringLiteral("color=c=green:s=%1x%2").arg(size.width()).arg(size.height());
    // A missing ffmpeg or a failed encode gives empty bytes, and the temporary folder is removed
    // when the function returns.
    if (!MediaFiles::available() ||
        !MediaFiles::ffmpeg(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                                   QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-c:v"),
                                   QStringLiteral("libaom-av1"), QStringLiteral("-still-picture"), QStringLiteral("1"),
                                   QStringLiteral("-cpu-used"), QStringLiteral("8")}))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
