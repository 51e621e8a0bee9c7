#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct AVFrame;

// One metadata entry of a movie's container or stream, in file order.
struct MediaMetadataItem {
    QString identifier; // "format/make", "stream0/com.apple.quicktime.model" ...
    QString commonKey;  // "make", "model" or "software" when the entry is one of these, else empty
    QString value;
};

// A movie or sound file opened for reading through FFmpeg: its facts, frames at
// chosen times as small upright RGB images, and its first sound track as float
// samples. One reader serves one analysis on one thread.
class MediaReader {
public:
    struct Frame {
        QImage image; // RGBX, upright, within the requested box
        double time = 0;
    };

    MediaReader();
    ~MediaReader();
    MediaReader(const MediaReader &) = delete;
    MediaReader &operator=(const MediaReader &) = delete;

    // False with the library's message when the file cannot be opened as media.
    bool open(const QString &path, QString *error);

    double duration() const; // seconds; NaN when neither the file nor a stream says
    // The length the header gives the video track itself (a sound track may
    // run on past it); NaN when it gives none.
    double videoDuration() const;
    // Where the pictures read by the last framesAt call end, in seconds from
    // the track's start: short of the header's length when the file was cut.
    // NaN before any picture was read.
    double videoReadEnd() const;
    bool hasVideo() const;
    bool hasAudio() const;

    // Of the first video track.
    QSize displaySize() const;                     // coded size turned by the display matrix
    double nominalFps() const;                     // 0 when the track gives none
    std::optional<std::uint32_t> codecTag() const; // first character in the most significant byte
    // The display name of the codec its decoder knows it by ("H.264", "HEVC",
    // "ProRes", "MPEG-2" ...), never the container's tag, which some formats
    // (MPEG-TS) fill with a stream type rather than letters; empty when unknown.
    QString codecName() const;
    // The bytes of one picture as the decoder holds it (a 10-bit picture
    // takes twice those of an 8-bit one); 0 when unknown.
    std::int64_t pictureBytes() const;
    QList<MediaMetadataItem> metadata() const;

    // Decodes forward once through the ascending times (in milliseconds) and
    // reports, per time and in order, the frame shown at it within `tolerance`
    // seconds, or nothing when none could be decoded there. False when the
    // video track's pictures cannot be decoded at all (every time then gets nothing).
    bool framesAt(const std::vector<std::int64_t> &ascendingMs, int maxSide, double tolerance,
                  const std::function<void(std::int64_t requestedMs, std::optional<Frame> frame)> &onResult);

    // RGBX rows in a buffer that a reader does not own.
    struct PixelView {
        const std::uint8_t *data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0; // bytes from one row to the next
    };

    // A decoded picture held as the decoder gave it: scaling and conversion to
    // RGB happen in image(), on whichever thread calls it, so that they can
    // run beside the decoding. Copies share the picture.
    class PendingFrame {
    public:
        double time = 0;
        // As Frame::image: RGBX, upright, within maxSide; null when it cannot be made.
        QImage image(int maxSide) const;
        // Clockwise degrees that turn the picture upright.
        double turn() const { return m_turn; }
        // The picture scaled as by image(), NOT turned, in a buffer of the
        // calling thread that its next call of pixels() or image() reuses; empty
        // when it cannot be made.
        PixelView pixels(int maxSide) const;

    private:
        friend class MediaReader;
        std::shared_ptr<const AVFrame> m_frame;
        double m_turn = 0;
    };
    // The first sound track, read in the same pass through the file as the
    // pictures: interleaved float samples over at most the first `maxSeconds`,
    // chunk by chunk. `decoded` is set afterwards: false when the track could
    // not be decoded at all.
    struct SoundSink {
        double maxSeconds = 0;
        std::function<void(const float *samples, int frames, int channels, int sampleRate)> onChunk;
        bool decoded = false;
    };
    // As framesAt, with the pictures left for the caller to convert; with a
    // sink, the sound is read along (the whole file is then read once, from
    // start to end, rather than seeking past what no picture is wanted from).
    bool
    framesAtDeferred(const std::vector<std::int64_t> &ascendingMs, double tolerance,
                     const std::function<void(std::int64_t requestedMs, std::optional<PendingFrame> frame)> &onResult,
                     SoundSink *sound = nullptr);

    // Interleaved float samples of the first sound track over at most the first
    // `maxSeconds`, chunk by chunk. False when the track cannot be decoded at all.
    bool readAudio(double maxSeconds,
                   const std::function<void(const float *samples, int frames, int channels, int sampleRate)> &onChunk);

private:
    bool decodeAt(const std::vector<std::int64_t> &ascendingMs, double tolerance,
                  const std::function<void(std::int64_t requestedMs, const AVFrame *frame, double time)> &onResult,
                  SoundSink *sound = nullptr);
    struct Impl;
    // Owned. A plain pointer: the reader is made and ended inside the media
    // module (MediaModule.h), and nothing outside it may destroy what it points to.
    Impl *d = nullptr;
};
