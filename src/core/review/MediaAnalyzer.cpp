#include "MediaAnalyzer.h"
#include "ReviewLog.h"

#include "AudioAnalyzer.h"
#include "CaptureSource.h"
#include "ImageVision.h"
#include "MediaReader.h"
#include "PhotoReader.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFuture>
#include <QMimeDatabase>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <numbers>

#ifdef __GLIBC__
#include <malloc.h>
#endif

QString errorDescription(ReviewError error)
{
    switch (error) {
    case ReviewError::noVideoTrack:
        return L("This file has no video track.", "Este ficheiro não tem pista de vídeo.").text();
    case ReviewError::unreadableImage:
        return L("Couldn't read this image.", "Não foi possível ler esta imagem.").text();
    case ReviewError::unsupported:
        break;
    }
    return L("Pick a video or a photo.", "Escolhe um vídeo ou uma fotografia.").text();
}

std::optional<FrameBuffer> FrameBuffer::fromImage(const QImage &image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    const QImage rgbx = image.convertToFormat(QImage::Format_RGBX8888);
    if (rgbx.isNull())
        return std::nullopt;
    FrameBuffer fb;
    fb.width = rgbx.width();
    fb.height = rgbx.height();
    fb.pixel = ReviewMath::pixelStats(rgbx.constBits(), fb.width, fb.height, int(rgbx.bytesPerLine()), fb.gray);
    fb.sharpness = ReviewMath::laplacianVariance(fb.gray, fb.width, fb.height);
    fb.registration = ImageVision::registrationPlane(fb.gray, fb.width, fb.height);
    return fb;
}

std::optional<FrameBuffer> FrameBuffer::statsOnly(const std::uint8_t *rgbx, int width, int height, int bytesPerRow,
                                                  std::vector<float> &scratch)
{
    if (!rgbx || width <= 0 || height <= 0)
        return std::nullopt;
    FrameBuffer fb;
    fb.width = width;
    fb.height = height;
    fb.pixel = ReviewMath::pixelStats(rgbx, width, height, bytesPerRow, scratch);
    fb.registration = ImageVision::registrationPlane(scratch, width, height);
    return fb;
}

namespace MediaAnalyzer {

namespace {

constexpr double motionSpan = 15; // seconds of motion measured from the start
constexpr double tailSpan = 3;    // and before the end of longer clips
constexpr double motionRate = 12; // frame pairs per second
constexpr int stillCount = 36;
constexpr int maxFrameSide = 960;
// Frames that are only measured for exposure and motion: their statistics
// are the same at this size, and their registration plane is reduced from it
// further (to 320 wide) anyway.
constexpr int maxMotionFrameSide = 640;
constexpr int maxPhotoSide = 1024;
constexpr double frameTolerance = 1.0 / 24;
constexpr double minFaceWidth = 0.04; // of the frame; narrower faces are too small to judge
constexpr double thumbnailAt = 0.3;   // the thumbnail is the first still at or past this share of the clip

L unreadableMovie()
{
    return L("This movie can't be read. It may be damaged or in a format that isn't supported.",
             "Não foi possível ler este vídeo. Pode estar danificado ou num formato não suportado.");
}

L undecodablePictures()
{
    return L("The pictures of this movie can't be decoded.", "Não foi possível descodificar as imagens deste vídeo.");
}

std::int64_t wholeMs(double seconds) { return std::int64_t(std::trunc(seconds * 1000)); }

// The value when it lies in [low, high] (a little slack for values stored as
// rounded fractions, such as 1/64000 s); nothing otherwise.
std::optional<double> within(std::optional<double> v, double low, double high)
{
    if (!v || !std::isfinite(*v) || *v < low * (1 - 1e-9) || *v > high * (1 + 1e-9))
        return std::nullopt;
    return v;
}

FrameStats statsOf(const FrameBuffer &fb, double time)
{
    return {time,         fb.pixel.meanLuma, fb.pixel.clipped, fb.pixel.crushed, fb.pixel.p5,
            fb.pixel.p95, fb.pixel.r,        fb.pixel.g,       fb.pixel.b};
}

} // namespace

SamplingPlan samplingPlan(double d)
{
    SamplingPlan plan;
    std::vector<std::int64_t> all;
    const double head = std::min(motionSpan, d);
    for (int k = 0; k / motionRate < head; ++k)
        all.push_back(wholeMs(k / motionRate));
    if (d > motionSpan) {
        const double from = std::max(d - tailSpan, motionSpan);
        for (int k = 0; from + k / motionRate < d; ++k)
            all.push_back(wholeMs(from + k / motionRate));
    }
    for (int i = 0; i < stillCount; ++i) {
        const std::int64_t ms = wholeMs((i + 0.5) * d / stillCount);
        plan.stillMs.insert(ms);
        all.push_back(ms);
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    plan.requestedMs = std::move(all);
    return plan;
}

const QStringList &movieExtensions()
{
    // The extensions of the containers the media reader opens (its demuxer
    // list): camera, broadcast and web formats, whatever the desktop's MIME
    // database calls them (.ts is a Qt Linguist file there, .mxf no video).
    static const QStringList list{"mov", "mp4", "m4v", "3gp", "3g2",  "mj2", "mkv",  "webm",
                                  "avi", "ts",  "m2t", "mts", "m2ts", "mpg", "mpeg", "m2v",
                                  "vob", "mxf", "flv", "asf", "wmv",  "ogv", "dv",   "dif"};
    return list;
}

const QStringList &soundExtensions()
{
    static const QStringList list{"m4a", "wav",  "w64", "mp3", "aac", "flac",
                                  "aif", "aiff", "caf", "ogg", "oga", "opus"};
    return list;
}

const QStringList &photoExtensions()
{
    // Qt's image plugins, libheif and LibRaw's camera formats.
    static const QStringList list{"jpg", "jpeg", "jpe", "png", "tif", "tiff", "webp", "bmp", "gif", "heic", "heif",
                                  "hif", "avif", "arw", "cr2", "cr3", "nef",  "raf",  "orf", "rw2", "dng"};
    return list;
}

bool isMovie(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    if (movieExtensions().contains(suffix))
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return false;
    if (type.name().startsWith(QLatin1String("video/")))
        return true;
    const QStringList parents = type.allAncestors();
    return std::any_of(parents.begin(), parents.end(),
                       [](const QString &p) { return p.startsWith(QLatin1String("video/")); });
}

std::optional<ReviewKind> kind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return std::nullopt;
    // What the engine itself opens decides first; the MIME database then
    // names the rarer types it knows as audiovisual or images.
    if (movieExtensions().contains(suffix) || soundExtensions().contains(suffix))
        return ReviewKind::video;
    if (photoExtensions().contains(suffix))
        return ReviewKind::photo;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    const QString name = type.name();
    auto is = [&type, &name](const char *prefix) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
        const QStringList parents = type.allAncestors();
        return std::any_of(parents.begin(), parents.end(),
                           [prefix](const QString &p) { return p.startsWith(QLatin1String(prefix)); });
    };
    if (is("video/") || is("audio/"))
        return ReviewKind::video;
    if (is("image/"))
        return ReviewKind::photo;
    return std::nullopt;
}

namespace {

// The last frame whose buffer could be made, for the motion of the next pair.
struct LatestFrame {
    std::shared_ptr<const FrameBuffer> buffer;
    double time = 0;
};

// What the work on one decoded frame adds to the metrics.
struct FrameResult {
    std::optional<FrameStats> stats;
    std::optional<MotionSample> motion;
    ClipMetrics still; // horizon, face and the count of checked stills
    bool isStill = false;
    double time = 0;
    QImage image; // kept for a still that may become the thumbnail
};

// The per-frame work of a video: each decoded frame is measured on a pool
// thread while the decoder goes on. A frame's motion needs the buffer of the
// frame before it, handed over as soon as it is made; results are gathered in
// frame order, so the metrics do not depend on the threads' timing.
class FramePipeline {
public:
    FramePipeline(double duration, ClipMetrics &metrics, std::optional<QByteArray> &thumbnail, qint64 frameBytes)
        : m_duration(duration), m_metrics(metrics), m_thumbnail(thumbnail)
    {
        // As many threads as the application's pool allows (one per core unless
        // it was told otherwise); the results never depend on the count.
        // Pictures larger than 1080p take the decoder (held to four threads
        // there) far longer than two threads take to measure the few wanted
        // (a 60 s clip: under 10 CPU-seconds of measuring against a minute
        // of decoding), and each measuring thread holds face detectors and
        // buffers of its own (about 8 MB).
        const int allowed = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
        m_pool.setMaxThreadCount(frameBytes > largePictureBytes ? std::min(allowed, 2) : allowed);
        // Decoded pictures waiting for a thread to scale them: enough to keep
        // every thread busy, but within a budget. Each is a picture the
        // decoder cannot reuse yet, on top of its own: a 4K picture is 12 MB,
        // 25 MB with 10 bits, so those wait two, or one, at a time.
        const qint64 byBudget = pendingBudget / std::max<qint64>(frameBytes, 1);
        // A picture that takes the budget alone (4K with 10 bits) is scaled
        // before the decoder goes on, so that it never needs one more of its
        // own. Its decoder is the slowest of all (10-bit HEVC at 4K) and holds
        // the most, so one thread measures its frames: a second one's
        // detectors and buffers would only add to the peak.
        m_handOverFirst = byBudget < 2;
        if (m_handOverFirst)
            m_pool.setMaxThreadCount(1);
        m_slots.release(int(std::clamp<qint64>(byBudget, 1, m_pool.maxThreadCount() + 2)));
    }
    ~FramePipeline() { m_pool.waitForDone(); }

    void add(MediaReader::PendingFrame frame, bool isStill)
    {
        auto previous = m_latest;
        auto promise = std::make_shared<std::promise<LatestFrame>>();
        m_latest = promise->get_future().share();
        const double d = m_duration;
        // A frame waiting for a thread holds a decoded picture: enough of them
        // to keep every thread busy, few enough to bound memory.
        m_slots.acquire();
        m_pending.push_back(QtConcurrent::run(
            &m_pool, [frame = std::move(frame), isStill, previous, promise, d, gate = &m_slots]() mutable {
                return measure(std::move(frame), isStill, previous, *promise, d, *gate);
            }));
        if (m_handOverFirst) {
            m_slots.acquire();
            m_slots.release();
        }
        // Results are gathered in frame order as they come, without making the
        // decoder wait for a slow frame (a still with its horizon and faces)
        // while the threads measure the frames after it. Only a long queue of
        // finished results behind an unfinished one makes it wait.
        while (!m_pending.empty() && (m_pending.front().isFinished() || m_pending.size() > maxWaitingResults))
            collectOne();
    }

    void finish()
    {
        while (!m_pending.empty())
            collectOne();
    }

private:
    static FrameResult measure(MediaReader::PendingFrame frame, bool isStill,
                               const std::optional<std::shared_future<LatestFrame>> &previous,
                               std::promise<LatestFrame> &promise, double duration, QSemaphore &gate)
    {
        FrameResult r;
        r.isStill = isStill;
        r.time = frame.time;
        // The next frame waits for this hand-over: it happens whatever goes
        // wrong here, and as early as possible, so that frames are measured side
        // by side and only the pairing waits.
        std::shared_ptr<const FrameBuffer> buffer;
        QImage image;
        try {
            std::optional<FrameBuffer> fb;
            thread_local std::vector<float> scratch;
            if (isStill) {
                image = frame.image(maxFrameSide);
                fb = FrameBuffer::fromImage(image);
            } else if (frame.turn() != 0) {
                const QImage upright = frame.image(maxMotionFrameSide);
                fb = FrameBuffer::statsOnly(upright.constBits(), upright.width(), upright.height(),
                                            int(upright.bytesPerLine()), scratch);
            } else {
                // Most frames are only measured and registered: their pixels
                // and luma plane stay in this thread's buffers.
                const MediaReader::PixelView pixels = frame.pixels(maxMotionFrameSide);
                fb = FrameBuffer::statsOnly(pixels.data, pixels.width, pixels.height, pixels.stride, scratch);
            }
            if (fb)
                buffer = std::make_shared<const FrameBuffer>(std::move(*fb));
        } catch (const std::exception &) {
        }
        // Once scaled, the decoded picture (12 MB at 4K) is given back at once
        // rather than when the frame's horizon and faces are done, and the
        // decoder may go on.
        frame = MediaReader::PendingFrame();
        gate.release();
        if (buffer)
            promise.set_value({buffer, r.time});
        const LatestFrame before = previous ? previous->get() : LatestFrame();
        if (!buffer) {
            promise.set_value(before);
            return r;
        }
        const double t = r.time;
        r.stats = statsOf(*buffer, t);
        if (before.buffer) {
            const double dt = t - before.time;
            if (dt > 0.01 && dt < 0.15) {
                if (const auto s = translation(*before.buffer, *buffer)) {
                    const double w = buffer->width;
                    r.motion = MotionSample{t, s->x() / w / dt, s->y() / w / dt};
                }
            }
        }
        if (isStill) {
            analyseStill(image, *buffer, t, r.still);
            if (t >= thumbnailAt * duration)
                r.image = image;
        }
        return r;
    }

    void collectOne()
    {
        const FrameResult r = m_pending.front().result();
        m_pending.pop_front();
        if (r.stats)
            m_metrics.frames.append(*r.stats);
        if (r.motion)
            m_metrics.motion.append(*r.motion);
        if (r.isStill && r.stats) {
            m_metrics.horizonDegrees.append(r.still.horizonDegrees);
            m_metrics.faces.append(r.still.faces);
            m_metrics.faceFramesChecked += r.still.faceFramesChecked;
            // The first still at or past 30% that encodes; a failed encoding lets the next one try.
            if (!m_thumbnail && !r.image.isNull())
                m_thumbnail = jpeg(r.image);
        }
    }

    double m_duration;
    ClipMetrics &m_metrics;
    std::optional<QByteArray> &m_thumbnail;
    static constexpr size_t maxWaitingResults = 32;
    static constexpr qint64 pendingBudget = 32 << 20;
    static constexpr qint64 largePictureBytes = qint64(1920) * 1088 * 3 / 2;
    QThreadPool m_pool;
    QSemaphore m_slots;
    bool m_handOverFirst = false;
    std::optional<std::shared_future<LatestFrame>> m_latest;
    std::deque<QFuture<FrameResult>> m_pending;
};

// The bytes of one decoded picture of that size (8-bit 4:2:0).
qint64 pictureBytes(QSize size) { return qint64(std::abs(size.width())) * std::abs(size.height()) * 3 / 2; }

// The analysis runs on a dozen threads, each allocating and freeing
// multi-megabyte buffers (pictures, their planes, the transforms' tables).
// With an allocator arena per thread, every thread grows its own heap and
// touches fresh pages again and again: more memory, and much of the time
// spent in page faults. Two arenas for the whole process keep freed buffers
// in use (measured: a fifth faster and 40 MB smaller on a 20 s 1080p clip).
void shareAllocatorArenas()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_ARENA_MAX, 2); });
#endif
}

// The length of the pictures actually read, when it falls well short of the
// header's: by a second or more, or by a tenth of the clip or more (at least
// a quarter second, so that the rounding of a tiny clip's last frame does not
// count). Nothing for a file read to its end.
std::optional<double> readLength(const MediaReader &reader, double headerLength)
{
    const double read = reader.videoReadEnd();
    double promised = reader.videoDuration();
    if (!std::isfinite(promised))
        promised = headerLength;
    if (!std::isfinite(read) || !std::isfinite(promised) || read < 0)
        return std::nullopt;
    // A clip that ends on a whole picture a second early is short by exactly
    // a second, give or take the rounding of its time base.
    constexpr double rounding = 1e-3;
    const double missing = promised - read + rounding;
    if (missing >= 1 || (missing >= 0.1 * promised && missing >= 0.25))
        return std::min(read, headerLength);
    return std::nullopt;
}

} // namespace

std::optional<L> unopenable(const QString &path)
{
    switch (RegularFile::check(path)) {
    case RegularFile::Problem::none:
        return std::nullopt;
    case RegularFile::Problem::missing:
        return L("This file no longer exists.", "Este ficheiro já não existe.");
    case RegularFile::Problem::notRegular:
        return L("Only ordinary files can be reviewed: this is a pipe, a device or a folder.",
                 "Só se podem rever ficheiros comuns: isto é um pipe, um dispositivo ou uma pasta.");
    case RegularFile::Problem::denied:
        return L("You don't have permission to read this file.", "Não tens permissão para ler este ficheiro.");
    case RegularFile::Problem::unreadable:
        break;
    }
    return L("Couldn't read this file.", "Não foi possível ler este ficheiro.");
}

AnalysisOutput analyzeVideo(const QString &path, const std::function<void(double)> &progress)
{
    qCDebug(lcReview) << "analysing video" << path;
    if (const auto why = unopenable(path))
        throw AnalysisFailure(*why);
    shareAllocatorArenas();
    auto report = [&progress](double value) {
        if (progress)
            progress(value);
    };
    MediaReader reader;
    QString error;
    // The library's own texts are English only and name its internals; the
    // user gets ours.
    if (!reader.open(path, &error))
        throw AnalysisFailure(unreadableMovie());
    if (!reader.hasVideo())
        throw AnalysisFailure(ReviewError::noVideoTrack);
    const double d = reader.duration();
    if (!std::isfinite(d) || d < 0)
        throw AnalysisFailure(
            L("The length of this movie can't be read.", "Não foi possível ler a duração deste vídeo."));

    ClipMetrics metrics;
    MediaInfo &media = metrics.media;
    media.kind = ReviewKind::video;
    media.duration = d;
    media.fps = reader.nominalFps();
    const QSize size = reader.displaySize();
    media.width = std::abs(size.width());
    media.height = std::abs(size.height());
    // Named by the decoder: a container's tag is not always text (MPEG-TS
    // holds a stream type number there).
    if (const QString codec = reader.codecName(); !codec.isEmpty())
        media.codec = codec;
    // The camera's XML block is looked for in the file while the pictures are decoded.
    QFuture<std::optional<CaptureSource>> source =
        QtConcurrent::run([items = reader.metadata(), path] { return CaptureSource::detect(items, path); });
    // The sound is measured from the same pass through the file as the pictures.
    AudioAnalyzer::Meter meter;
    MediaReader::SoundSink sound;
    sound.maxSeconds = AudioAnalyzer::secondsToMeasure(d);
    sound.onChunk = [&meter](const float *samples, int frames, int channels, int rate) {
        meter.add(samples, frames * std::max(channels, 1), channels, rate);
    };

    const SamplingPlan plan = samplingPlan(d);
    const double n = double(plan.requestedMs.size());
    int k = 0;
    std::optional<QByteArray> thumbnail;
    bool decodable = false;
    {
        const qint64 decodedBytes = reader.pictureBytes();
        FramePipeline pipeline(d, metrics, thumbnail,
                               decodedBytes > 0 ? decodedBytes : pictureBytes(reader.displaySize()));
        decodable = reader.framesAtDeferred(
            plan.requestedMs, frameTolerance,
            [&](std::int64_t requestedMs, std::optional<MediaReader::PendingFrame> frame) {
                ++k;
                if (k % 8 == 0)
                    report(0.85 * k / n);
                if (frame)
                    pipeline.add(std::move(*frame), plan.stillMs.contains(requestedMs));
            },
            reader.hasAudio() ? &sound : nullptr);
        pipeline.finish();
    }
    media.source = source.result();
    if (const auto read = readLength(reader, d)) {
        media.headerDuration = d;
        media.duration = *read;
    }
    if (!decodable)
        throw AnalysisFailure(undecodablePictures());
    std::stable_sort(metrics.motion.begin(), metrics.motion.end(),
                     [](const MotionSample &a, const MotionSample &b) { return a.time < b.time; });

    if (!thumbnail) {
        MediaReader first;
        if (first.open(path, nullptr))
            first.framesAt({0}, maxFrameSide, frameTolerance, [&](std::int64_t, std::optional<MediaReader::Frame> f) {
                if (f)
                    thumbnail = jpeg(f->image);
            });
    }
    report(0.9);
    metrics.hasAudioTrack = reader.hasAudio();
    if (sound.decoded)
        metrics.audio = meter.finish();
    report(1.0);
    return {metrics, thumbnail};
}

AnalysisOutput analyzePhoto(const QString &path)
{
    qCDebug(lcReview) << "analysing photo" << path;
    if (const auto why = unopenable(path))
        throw AnalysisFailure(*why);
    shareAllocatorArenas();
    PhotoReader::Failure failure = PhotoReader::Failure::unreadable;
    const std::optional<PhotoData> photo = PhotoReader::read(path, maxPhotoSide, &failure);
    if (!photo && failure == PhotoReader::Failure::tooLarge)
        throw AnalysisFailure(L("This image is too large to review: it has more than 200 megapixels.",
                                "Esta imagem é grande demais para rever: tem mais de 200 megapíxeis."));
    if (!photo)
        throw AnalysisFailure(ReviewError::unreadableImage);
    const std::optional<FrameBuffer> fb = FrameBuffer::fromImage(photo->image);
    if (!fb)
        throw AnalysisFailure(ReviewError::unreadableImage);

    ClipMetrics metrics;
    MediaInfo &media = metrics.media;
    media.kind = ReviewKind::photo;
    QSize size = photo->storedSize.isValid() ? photo->storedSize : photo->image.size();
    if (photo->orientation && *photo->orientation > 4)
        size.transpose();
    media.width = size.width();
    media.height = size.height();
    media.source = CaptureSource::fromPhoto(*photo);
    // A value no camera can record (a broken or hostile file) counts as absent.
    media.exposureTime = within(photo->exposureTime, 1.0 / 64000, 3600);
    media.aperture = within(photo->fNumber, 0.5, 128);
    if (photo->isoRatings && !photo->isoRatings->isEmpty())
        if (within(std::optional<double>(photo->isoRatings->first()), 1, 10'240'000))
            media.iso = photo->isoRatings->first();
    media.focal = within(photo->focalLength, 1, 5000);
    if (photo->focal35)
        media.focal35 = within(std::optional<double>(*photo->focal35), 1, 5000);

    metrics.frames.append(statsOf(*fb, 0));
    analyseStill(photo->image, *fb, 0, metrics);
    return {metrics, jpeg(photo->image)};
}

void analyseStill(const QImage &, const FrameBuffer &frame, double time, ClipMetrics &metrics)
{
    if (const auto angle = ImageVision::horizonAngle(frame.gray, frame.width, frame.height))
        metrics.horizonDegrees.append(*angle * 180 / std::numbers::pi);
    ++metrics.faceFramesChecked;

    const std::vector<ImageVision::Face> found = ImageVision::faces(frame.gray, frame.width, frame.height);
    const ImageVision::Face *largest = nullptr;
    for (const ImageVision::Face &f : found)
        if (!largest || f.box.width() > largest->box.width())
            largest = &f;
    if (!largest || !(largest->box.width() > minFaceWidth))
        return;
    const QRectF &box = largest->box;
    const int x0 = int(std::trunc(box.x() * frame.width));
    const int y0 = int(std::trunc(box.y() * frame.height));
    const int x1 = int(std::trunc((box.x() + box.width()) * frame.width));
    const int y1 = int(std::trunc((box.y() + box.height()) * frame.height));
    const double faceSharpness =
        ReviewMath::laplacianVariance(frame.gray, frame.width, frame.height, ReviewMath::PixelRect{x0, y0, x1, y1});
    FaceSample sample;
    sample.time = time;
    sample.rect = box;
    sample.quality = ImageVision::faceQuality(frame.gray, frame.width, frame.height,
                                              QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), largest->neighbours);
    if (frame.sharpness > 0)
        sample.sharpnessRatio = faceSharpness / frame.sharpness;
    metrics.faces.append(sample);
}

std::optional<QPointF> translation(const FrameBuffer &from, const FrameBuffer &to)
{
    return ImageVision::shift(from.registration, to.registration);
}

std::optional<QByteArray> jpeg(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 75) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QString codecName(std::uint32_t code)
{
    char chars[4];
    for (int i = 0; i < 4; ++i)
        chars[i] = char((code >> (8 * (3 - i))) & 0xff);
    const std::string fourcc(chars, 4);
    if (fourcc == "avc1")
        return QStringLiteral("H.264");
    if (fourcc == "hvc1" || fourcc == "hev1")
        return QStringLiteral("HEVC");
    for (const char *prores : {"apch", "apcn", "apco", "apcs", "ap4h"})
        if (fourcc == prores)
            return QStringLiteral("ProRes");
    // Control characters are no more printable than bytes past ASCII.
    if (std::any_of(fourcc.begin(), fourcc.end(), [](char c) { return c < 0x20 || c > 0x7e; }))
        return QStringLiteral("?");
    return QString::fromLatin1(chars, 4).trimmed();
}

} // namespace MediaAnalyzer
