#pragma once

#include "ImageVision.h"
#include "MediaReader.h"
#include "PhotoReader.h"

// The media readers and image measurements run on FFmpeg, OpenCV, LibRaw,
// libheif and Exiv2: well over a hundred libraries that would otherwise all be
// loaded before the first frame. They live in a module loaded on first use;
// this table is how the rest of the program calls into it. The declarations in
// MediaReader.h, PhotoReader.h and ImageVision.h stay the interface: their
// definitions outside the module forward through this table.
struct MediaModuleApi {
    int version;

    void (*readerConstruct)(MediaReader *where);
    void (*readerDestroy)(MediaReader *reader);
    bool (*readerOpen)(MediaReader *reader, const QString &path, QString *error);
    double (*readerDuration)(const MediaReader *reader);
    bool (*readerHasVideo)(const MediaReader *reader);
    bool (*readerHasAudio)(const MediaReader *reader);
    QSize (*readerDisplaySize)(const MediaReader *reader);
    double (*readerNominalFps)(const MediaReader *reader);
    std::optional<std::uint32_t> (*readerCodecTag)(const MediaReader *reader);
    QList<MediaMetadataItem> (*readerMetadata)(const MediaReader *reader);
    bool (*readerFramesAt)(
        MediaReader *reader, const std::vector<std::int64_t> &ascendingMs, int maxSide, double tolerance,
        const std::function<void(std::int64_t requestedMs, std::optional<MediaReader::Frame> frame)> &onResult);
    bool (*readerFramesAtDeferred)(
        MediaReader *reader, const std::vector<std::int64_t> &ascendingMs, double tolerance,
        const std::function<void(std::int64_t requestedMs, std::optional<MediaReader::PendingFrame> frame)> &onResult,
        MediaReader::SoundSink *sound);
    bool (*readerReadAudio)(
        MediaReader *reader, double maxSeconds,
        const std::function<void(const float *samples, int frames, int channels, int sampleRate)> &onChunk);
    QImage (*pendingImage)(const MediaReader::PendingFrame *frame, int maxSide);
    MediaReader::PixelView (*pendingPixels)(const MediaReader::PendingFrame *frame, int maxSide);

    std::optional<PhotoData> (*photoRead)(const QString &path, int maxSide, PhotoReader::Failure *failure);

    ImageVision::RegistrationPlane (*registrationPlane)(std::span<const float> gray, int width, int height);
    std::optional<QPointF> (*shift)(std::span<const float> from, std::span<const float> to, int width, int height);
    std::optional<QPointF> (*planeShift)(const ImageVision::RegistrationPlane &from,
                                         const ImageVision::RegistrationPlane &to);
    std::optional<double> (*horizonAngle)(std::span<const float> gray, int width, int height);
    bool (*faceDetectorReady)();
    std::vector<ImageVision::Face> (*faces)(std::span<const float> gray, int width, int height);
    double (*faceQuality)(std::span<const float> gray, int width, int height, const QRect &area, int neighbours);
    QString (*readerCodecName)(const MediaReader *reader);
    double (*readerVideoDuration)(const MediaReader *reader);
    double (*readerVideoReadEnd)(const MediaReader *reader);
    std::int64_t (*readerPictureBytes)(const MediaReader *reader);
};

// Bumped whenever the table or a type passed through it changes.
constexpr int mediaModuleVersion = 3;

#define LOMVU_MEDIA_MODULE_ENTRY "lomvu_media_module_api"

// Starts loading the module on a worker, once, and returns at once: called
// when the user is about to pick footage, so that the first review does not
// wait for the load while the user is still choosing.
void preloadMediaModule();

// Loads the module now if it is not loaded yet; false, with the reason in
// `error` when asked, when it cannot be loaded.
bool mediaModuleLoaded(QString *error = nullptr);
