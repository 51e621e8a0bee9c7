// The table the media module hands out: the real readers and measurements.
#include "MediaModule.h"

#include <new>

namespace {
// The initialisers are positional, so each lambda must stand at the place of its field in
// MediaModuleApi. That includes the last four, which follow faceQuality just as the fields do.
// Each lambda captures nothing, so it converts to a plain function pointer. The calls go to the
// real definitions the module is built with.
const MediaModuleApi table = {
    mediaModuleVersion,
    [](MediaReader *where) { new (where) MediaReader(); },
    [](MediaReader *reader) { reader->~MediaReader(); },
    [](MediaReader *r, const QString &path, QString *error) { return r->open(path, error); },
    [](const MediaReader *r) { return r->duration(); },
    [](const MediaReader *r) { return r->hasVideo(); },
    [](const MediaReader *r) { return r->hasAudio(); },
    [](const MediaReader *r) { return r->displaySize(); },
    [](const MediaReader *r) { return r->nominalFps(); },
    [](const MediaReader *r) { return r->codecTag(); },
    [](const MediaReader *r) { return r->metadata(); },
    [](MediaReader *r, const std::vector<std::int64_t> &ms, int maxSide, double tolerance,
       const std::function<void(std::int64_t, std::optional<MediaReader::Frame>)> &onResult) {
        // The callback is passed on by reference and used only while this call runs.
        return r->framesAt(ms, maxSide, tolerance, onResult);
    },
    [](MediaReader *r, const std::vector<std::int64_t> &ms, double tolerance,
       const std::function<void(std::int64_t, std::optional<MediaReader::PendingFrame>)> &onResult,
       MediaReader::SoundSink *sound) { return r->framesAtDeferred(ms, tolerance, onResult, sound); },
    [](MediaReader *r, double maxSeconds, const std::function<void(const float *, int, int, int)> &onChunk) {
        return r->readAudio(maxSeconds, onChunk);
    },
    [](const MediaReader::PendingFrame *f, int maxSide) { return f->image(maxSide); },
    [](const MediaReader::PendingFrame *f, int maxSide) { return f->pixels(maxSide); },
    [](const QString &path, int maxSide, PhotoReader::Failure *failure) {
        return PhotoReader::read(path, maxSide, failure);
    },
    [](std::span<const float> gray, int width, int height) {
        return ImageVision::registrationPlane(gray, width, height);
    },
    [](std::span<const float> from, std::span<const float> to, int width, int height) {
        return ImageVision::shift(from, to, width, height);
    },
    [](const ImageVision::RegistrationPlane &from, const ImageVision::RegistrationPlane &to) {
        // This fills the planeShift field with the overload of shift that takes two registration
        // planes.
        return ImageVision::shift(from, to);
    },
    [](std::span<const float> gray, int width, int height) { return ImageVision::horizonAngle(gray, width, height); },
    [] { return ImageVision::faceDetectorReady(); },
    [](std::span<const float> gray, int width, int height) { return ImageVision::faces(gray, width, height); },
    [](std::span<const float> gray, int width, int height, const QRect &area, int neighbours) {
        return ImageVision::faceQuality(gray, width, height, area, neighbours);
    },
    [](const MediaReader *r) { return r->codecName(); },
    [](const MediaReader *r) { return r->videoDuration(); },
    [](const MediaReader *r) { return r->videoReadEnd(); },
    [](const MediaReader *r) { return r->pictureBytes(); },
};
} // namespace

// C linkage keeps the name unmangled, so that resolve() finds it by LOMVU_MEDIA_MODULE_ENTRY. The
// returned table is static, so it lives as long as the library stays loaded.
extern "C" Q_DECL_EXPORT const MediaModuleApi *lomvu_media_module_api() { return &table; }
