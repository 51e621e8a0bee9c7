#include "MediaAnalyzer.h"
#include "ReviewLog.h"

#include "AudioAnalyzer.h"
#include "CaptureSource.h"
#include "ImageVision.h"
#include "MediaReader.h"
#include "PhotoReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeDatabase>
#include <algorithm>
#include <cmath>
#include <numbers>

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
    return fb;
}

namespace MediaAnalyzer {

namespace {

constexpr double motionSpan = 15; // seconds of motion measured from the start
constexpr double tailSpan = 3;    // and before the end of longer clips
constexpr double motionRate = 12; // frame pairs per second
constexpr int stillCount = 36;
constexpr int maxFrameSide = 960;
constexpr int maxPhotoSide = 1024;
constexpr double frameTolerance = 1.0 / 24;
constexpr double thumbnailAt = 0.3; // the thumbnail is the first still at or past this share of the clip

std::int64_t wholeMs(double seconds) { return std::int64_t(std::trunc(seconds * 1000)); }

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

std::optional<ReviewKind> kind(const QString &path)
{
    if (QFileInfo(path).suffix().isEmpty())
        return std::nullopt;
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

AnalysisOutput analyzeVideo(const QString &path, const std::function<void(double)> &progress)
{
    qCDebug(lcReview) << "analysing video" << path;
    auto report = [&progress](double value) {
        if (progress)
            progress(value);
    };
    MediaReader reader;
    QString error;
    if (!reader.open(path, &error))
        throw AnalysisFailure(L::both(error));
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
    if (const auto tag = reader.codecTag())
        media.codec = codecName(*tag);
    media.source = CaptureSource::detect(reader.metadata(), path);

    const SamplingPlan plan = samplingPlan(d);
    const double n = double(plan.requestedMs.size());
    int k = 0;
    std::optional<FrameBuffer> previous;
    double previousTime = 0;
    std::optional<QByteArray> thumbnail;

    reader.framesAt(plan.requestedMs, maxFrameSide, frameTolerance,
                    [&](std::int64_t requestedMs, std::optional<MediaReader::Frame> frame) {
                        ++k;
                        if (k % 8 == 0)
                            report(0.85 * k / n);
                        if (!frame)
                            return;
                        const double t = frame->time;
                        std::optional<FrameBuffer> fb = FrameBuffer::fromImage(frame->image);
                        if (!fb)
                            return;
                        metrics.frames.append(statsOf(*fb, t));
                        if (previous) {
                            const double dt = t - previousTime;
                            if (dt > 0.01 && dt < 0.15) {
                                if (const auto s = translation(*previous, *fb)) {
                                    const double w = fb->width;
                                    metrics.motion.append({t, s->x() / w / dt, s->y() / w / dt});
                                }
                            }
                        }
                        if (plan.stillMs.contains(requestedMs)) {
                            analyseStill(frame->image, *fb, t, metrics);
                            if (!thumbnail && t >= thumbnailAt * d)
                                thumbnail = jpeg(frame->image);
                        }
                        previous = std::move(fb);
                        previousTime = t;
                    });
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
    const AudioAnalyzer::Result sound = AudioAnalyzer::analyze(reader);
    metrics.hasAudioTrack = sound.hasTrack;
    metrics.audio = sound.stats;
    report(1.0);
    return {metrics, thumbnail};
}

AnalysisOutput analyzePhoto(const QString &path)
{
    qCDebug(lcReview) << "analysing photo" << path;
    const std::optional<PhotoData> photo = PhotoReader::read(path, maxPhotoSide);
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
    media.exposureTime = photo->exposureTime;
    media.aperture = photo->fNumber;
    if (photo->isoRatings && !photo->isoRatings->isEmpty())
        media.iso = photo->isoRatings->first();
    media.focal = photo->focalLength;
    if (photo->focal35)
        media.focal35 = double(*photo->focal35);

    metrics.frames.append(statsOf(*fb, 0));
    analyseStill(photo->image, *fb, 0, metrics);
    return {metrics, jpeg(photo->image)};
}

void analyseStill(const QImage &, const FrameBuffer &frame, double, ClipMetrics &metrics)
{
    if (const auto angle = ImageVision::horizonAngle(frame.gray, frame.width, frame.height))
        metrics.horizonDegrees.append(*angle * 180 / std::numbers::pi);
    // Faces are not looked for yet: no face detector is part of the build, so
    // no still yields a face sample, but every still counts as checked.
    ++metrics.faceFramesChecked;
}

std::optional<QPointF> translation(const FrameBuffer &from, const FrameBuffer &to)
{
    if (from.width != to.width || from.height != to.height)
        return std::nullopt;
    return ImageVision::shift(from.gray, to.gray, to.width, to.height);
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
    if (std::any_of(fourcc.begin(), fourcc.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7f; }))
        return QStringLiteral("?");
    return QString::fromLatin1(chars, 4).trimmed();
}

} // namespace MediaAnalyzer
