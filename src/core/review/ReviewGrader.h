#pragma once

#include "CameraContext.h"
#include "ExposureCalculator.h"
#include "L.h"
#include "MediaMeasurements.h"
#include "ReviewTypes.h"

#include <QList>
#include <QString>
#include <optional>

// Grades the measurements of one clip or photo into the checks a review report
// shows, with fixes worded for one camera and one mains region. Pure: the same
// inputs always give the same checks, and nothing outside the inputs is read
// except the language-following brand words of the apple and other rows.
class ReviewGrader {
public:
    ClipMetrics metrics;
    CameraContext camera;
    Region region = Region::pal50Hz;

    // The applicable checks of the item's kind, failures first, then warnings,
    // passes and facts; equal statuses keep the run order. Never empty.
    static QList<ReviewCheck> grade(const ClipMetrics &metrics, const CameraContext &camera, Region region);
    // Brightness, smoothed camera speed and sound level over time.
    static ReviewTimeline timeline(const ClipMetrics &metrics);

    // One operation per check; nothing means the check does not apply here.
    std::optional<ReviewCheck> exposure() const;
    std::optional<ReviewCheck> highlights() const;
    std::optional<ReviewCheck> exposureStability() const;
    std::optional<ReviewCheck> whiteBalance() const;
    std::optional<ReviewCheck> shake() const;
    std::optional<ReviewCheck> smoothness() const;
    std::optional<ReviewCheck> holds() const;
    std::optional<ReviewCheck> horizon() const;
    std::optional<ReviewCheck> framing() const;
    std::optional<ReviewCheck> faceFocus() const;
    std::optional<ReviewCheck> audioClipping() const;
    std::optional<ReviewCheck> audioLevel() const;
    std::optional<ReviewCheck> audioNoise() const;
    std::optional<ReviewCheck> duration() const;
    std::optional<ReviewCheck> frameRate() const;
    std::optional<ReviewCheck> file() const;
    std::optional<ReviewCheck> handheldShutter() const;
    std::optional<ReviewCheck> highISO() const;

    // A fraction as a percentage: one decimal between 0 and 10%, else whole
    // (0.004 -> "0.4%", 0.125 -> "13%"). A value that is not a number reads "—".
    static QString pct(double fraction);
    // "your 82mm ND" / "o teu ND de 82mm" when the lens's thread is known.
    L ndText() const;
    // A log profile, by the camera's gamma tag or else by a flat, lifted picture.
    bool looksLog() const;
    // The face samples numerous enough to judge framing and focus.
    QList<FaceSample> faces() const;

private:
    bool isPhoto() const { return metrics.media.kind == ReviewKind::photo; }
    bool isVideo() const { return metrics.media.kind == ReviewKind::video; }
    bool isSony() const { return camera.brand == CameraBrand::sony; }
    // The frame rate the shutter advice is written for.
    double adviceFps() const;
};
