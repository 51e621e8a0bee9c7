#pragma once

#include "ImageVision.h"
#include "L.h"
#include "MediaMeasurements.h"
#include "ReviewMath.h"

#include <QByteArray>
#include <QException>
#include <QImage>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The analysis errors a user can meet, in this order.
enum class ReviewError { noVideoTrack, unreadableImage, unsupported };

// The message of an error in the language resolved now.
QString errorDescription(ReviewError error);

// What an analysis throws: one of the errors above, or the media library's own
// message for a file it cannot read. A QException so that it crosses QFuture.
class AnalysisFailure : public QException {
public:
    explicit AnalysisFailure(ReviewError error) : m_error(error) {}
    explicit AnalysisFailure(L message) : m_message(std::move(message)) {}

    std::optional<ReviewError> error() const { return m_error; }
    QString description() const { return m_error ? errorDescription(*m_error) : m_message.text(); }

    void raise() const override { throw *this; }
    AnalysisFailure *clone() const override { return new AnalysisFailure(*this); }

private:
    std::optional<ReviewError> m_error;
    L m_message;
};

// One decoded frame with its statistics, decoded once and shared by every measure.
struct FrameBuffer {
    int width = 0;
    int height = 0;
    ReviewMath::PixelStats pixel;
    std::vector<float> gray;                     // luma plane, row after row, 0..1; empty when made by statsOnly
    double sharpness = 0;                        // Laplacian variance of the whole plane
    ImageVision::RegistrationPlane registration; // for the motion to and from the neighbouring frames

    // Nothing for an empty image.
    static std::optional<FrameBuffer> fromImage(const QImage &image);
    // The statistics and the registration plane of RGBX rows, without keeping
    // the luma plane (worked out in `scratch`) or its sharpness: what a frame
    // that is not a still needs. Nothing for an empty picture.
    static std::optional<FrameBuffer> statsOnly(const std::uint8_t *rgbx, int width, int height, int bytesPerRow,
                                                std::vector<float> &scratch);
};

// The result of analysing one file.
struct AnalysisOutput {
    ClipMetrics metrics;
    std::optional<QByteArray> thumbnail; // JPEG
};

namespace MediaAnalyzer {

// The frame times a clip of `duration` seconds is sampled at, in whole
// milliseconds: motion pairs over the first 15 s and the last 3 s at 12 per
// second, and 36 evenly spread stills for horizon, faces and the thumbnail.
struct SamplingPlan {
    std::vector<std::int64_t> requestedMs; // ascending, no duplicates
    QSet<std::int64_t> stillMs;
};
SamplingPlan samplingPlan(double duration);

// video for movies and any audiovisual type (sound only included), photo for
// images, nothing otherwise; by the file name's extension alone: first the
// containers and image formats the engine reads, then the MIME database.
std::optional<ReviewKind> kind(const QString &path);
// Whether the extension names a movie (not sound alone, not an image).
bool isMovie(const QString &path);
// Why `path` cannot be opened for a review, or nothing when it can: only a
// regular file the user may read (after links) is ever opened, since a pipe
// or device would keep its reader waiting for good.
std::optional<L> unopenable(const QString &path);
// Lower-case extensions, without the dot, of the files the engine reads.
const QStringList &movieExtensions();
const QStringList &soundExtensions();
const QStringList &photoExtensions();

// Throws AnalysisFailure. `progress` gets values from 0 to 1, a bounded number
// of times, on the calling thread.
AnalysisOutput analyzeVideo(const QString &path, const std::function<void(double)> &progress);

// Throws AnalysisFailure with unreadableImage.
AnalysisOutput analyzePhoto(const QString &path);

// Horizon and faces of one still; counts the still in faceFramesChecked.
void analyseStill(const QImage &image, const FrameBuffer &frame, double time, ClipMetrics &metrics);

// How far the picture moved between two frames, in pixels of `to`; the
// frames may differ in size (a still measured larger than its neighbours)
// but not in shape.
std::optional<QPointF> translation(const FrameBuffer &from, const FrameBuffer &to);

// JPEG at quality 0.75; nothing when encoding fails.
std::optional<QByteArray> jpeg(const QImage &image);

// "H.264", "HEVC", "ProRes", or the four characters themselves.
QString codecName(std::uint32_t code);

} // namespace MediaAnalyzer
