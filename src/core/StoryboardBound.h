#pragma once

#include "PlanFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QtGlobal>

// The one bound of a storyboard picture, in bytes and in pixels. The shot
// editor, plan import and both directions of sync judge a picture by it, so
// that nothing stored on one device is refused by another.
//
// A picture is measured by the decoder that will decode it, never by a header
// read on the side: PNG by Qt's PNG reader, JPEG by its JPEG reader (which
// skips stray bytes between markers as libjpeg does). Only those two formats
// are storyboards and only they are ever decoded from stored bytes, through
// Picture below, which reads with the very reader that measured them; other
// formats (an icon that wraps a picture, a drawing, an animation) state sizes
// their decoders do not keep to, and are never decoded from the store. A PNG
// of 16 bits a channel is decoded by libpng, which Qt's PNG reader is built
// on, to 8 bits a channel: the size the reader measured is checked again.
namespace StoryboardBound {

// One picture's bytes: what a plan's pictures may be together.
inline constexpr qint64 maxBytes = PlanFile::maxStoryboardBytes;
// One picture's pixels, width by height (see PlanFile).
inline constexpr qint64 maxPixels = PlanFile::maxStoryboardPixels;
inline qint64 pixels(QSize size) { return qint64(size.width()) * size.height(); }
// Scans of one JPEG. Each scan makes the decoder pass over every block of
// the picture again, whatever size it is decoded to, and a file of thousands
// of scans of a few bytes takes minutes. A baseline JPEG has one scan; the
// progressive ones cameras, phones and editors write have about ten (libjpeg's
// and mozjpeg's scripts write 6 to 12, a thumbnail inside adds one); 100 leaves
// ten times that room, and adds to a picture at the pixel bound about a third
// of what decoding its pixels costs anyway.
inline constexpr int maxScans = 100;

enum class Verdict {
    fits,
    tooManyBytes,  // over maxBytes
    tooManyPixels, // more than maxPixels
    tooCostly,     // would take the decoder far longer than any real picture
    notAPicture,   // no decoder reads it (or not as a PNG or JPEG storyboard)
};

// Judges stored or received bytes. Safe on any thread.
Verdict judge(const QByteArray &bytes);
inline bool fits(const QByteArray &bytes) { return judge(bytes) == Verdict::fits; }

// How many scans a JPEG decoder may meet in `bytes`, up to the picture's end
// marker: every one starts with the marker FF DA, which entropy-coded data
// never holds.
qsizetype jpegScans(QByteArrayView bytes);
// Whether `bytes` are a JPEG of more scans than maxScans: refused whatever
// their size, before anything decodes them.
bool tooManyScans(QByteArrayView bytes);

// Another device (open, at its start) read through, ending early once
// stopDecoding() is called when `stoppable`: a decoder reading it meets the
// end of its data at its next read and gives up. Not a QBuffer, whose bytes
// Qt's JPEG reader takes whole at its first read, never to read again.
class StoppingDevice : public QIODevice {
public:
    explicit StoppingDevice(QIODevice *from) : m_from(from) {}
    bool stoppable = true;
    bool isSequential() const override { return m_from->isSequential(); }
    qint64 size() const override { return m_from->size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && m_from->seek(pos); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_from;
};

// Stored bytes opened for decoding within the bound: judged once, then read
// (only when they fit) by the same reader that measured them, so what is
// decoded is what was judged. Keeps a reference to `bytes`, which must outlive it.
class Picture {
public:
    enum class Use {
        judge,  // to judge only
        decode, // to decode: stops reading once stopDecoding() is called
    };
    explicit Picture(const QByteArray &bytes, Use use = Use::judge);
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    Verdict verdict() const { return m_verdict; }
    // Whether some image reader takes the bytes for a picture (one that fits,
    // or one past the bound or in a format that is no storyboard's).
    bool known() const { return m_known; }
    // The picture's size as its reader measured it (invalid when none could).
    QSize size() const { return m_size; }
    // The picture's reader, its size already read; null unless the picture fits.
    // Set what to read through it (a scaled size, turning upright), then read().
    QImageReader *reader() { return m_verdict == Verdict::fits ? &m_reader : nullptr; }
    // The picture as the reader was set to read it; a PNG of 16 bits a
    // channel decoded to 8 bits (Qt's reader would keep 16). Null unless the
    // picture fits, and when decoding was stopped midway.
    QImage read();

private:
    QBuffer m_bytes;
    // The bytes, as a device that ends early once decoding stops (when decoding).
    StoppingDevice m_buffer{&m_bytes};
    QImageReader m_reader;
    Verdict m_verdict = Verdict::notAPicture;
    QSize m_size;
    bool m_known = false;
    bool m_deep = false; // a PNG Qt's reader would decode to more than 4 bytes a pixel
};

// Ends every decode of stored pictures: those under way stop at their next
// read (within a scan), those not begun decode nothing. Called once the
// window has closed, so that pictures no one will see never hold the exit.
void stopDecoding();
// Whether stopDecoding() was called: other work on pictures (a pick made to
// fit) stops between its steps once it is.
bool decodingStopped();

// A stored picture decoded and turned upright, no larger than it takes to fill
// `fill` (pixels, aspect kept; whole when `fill` is empty): a JPEG decodes
// straight to that size, a PNG is scaled once read. A null image unless the
// bytes fit the bound. Safe on any thread.
QImage decode(const QByteArray &bytes, QSize fill = {});

} // namespace StoryboardBound
