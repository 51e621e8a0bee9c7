/*
 * Holds the two static entry points and the helpers that the individual checks share. grade copies
 * its inputs into a temporary grader, runs a fixed list of member check operations chosen by the
 * item's kind, keeps each check that applies, and orders the result by status. timeline does not
 * use the checks: it turns the frame, motion and audio measurements into plotted series, pairing
 * motion samples with the smoothed speeds from ReviewMath::motionSummary. The helpers read only
 * the grader's metrics and camera fields.
 */
#include "ReviewGrader.h"

#include "GraderHelpers.h"
#include "NumberFormat.h"
#include "ReviewMath.h"

#include <algorithm>
#include <cmath>

using namespace GraderHelpers;

QString ReviewGrader::pct(double fraction)
{
    if (!std::isfinite(fraction))
        return u("—");
    const double percent = fraction * 100;
    // The test is on the fraction, not the percentage, so 0.004 gives 0.4 with one decimal
    // ("0.4%"), while exactly 0.1, zero and negative values take the whole-number path.
    if (fraction > 0 && fraction < 0.1)
        return NumberFormat::fixed(percent, 1) + QLatin1Char('%');
    return whole(percent) + QLatin1Char('%');
}

L ReviewGrader::ndText() const
{
    if (const auto thread = camera.lens.filterThread) {
        const QString n = NumberFormat::integer(*thread);
        return L(u("your ") + n + u("mm ND"), u("o teu ND de ") + n + u("mm"));
    }
    return L("an ND filter", "um filtro ND");
}

bool ReviewGrader::looksLog() const
{
    // Photos and clips with no frame statistics never count as log.
    if (isPhoto() || metrics.frames.isEmpty())
        return false;
    // A gamma tag decides on its own and is matched without regard to case: a tag without "log"
    // returns false without trying the picture test.
    if (metrics.media.source && metrics.media.source->gamma)
        return metrics.media.source->gamma->toLower().contains(QLatin1String("log"));
    const auto &frames = metrics.frames;
    const double range = meanOf(frames, [](const FrameStats &f) { return f.p95 - f.p5; });
    const double low = meanOf(frames, [](const FrameStats &f) { return f.p5; });
    const double high = meanOf(frames, [](const FrameStats &f) { return f.p95; });
    // The picture must be flat and lifted on average. For example, a mean p5 of 0.12 and p95 of
    // 0.6 give a range of 0.48, so all three limits hold and the clip reads as log.
    return range < 0.55 && low > 0.07 && high < 0.9;
}

QList<FaceSample> ReviewGrader::faces() const
{
    const auto &all = metrics.faces;
    if (isPhoto())
        return all;
    // The threshold is at least 3 samples, or 30% of the frames checked, truncated: 20 checked
    // frames need 6, and 5 checked need 3. Too few samples yield an empty list, never a partial
    // one.
    const qsizetype needed = std::max<qsizetype>(3, qsizetype(0.3 * metrics.faceFramesChecked));
    return all.size() >= needed ? all : QList<FaceSample>();
}

double ReviewGrader::adviceFps() const
{
    const auto &media = metrics.media;
    // Any set capture rate wins over the file's rate; 25 is used when neither is available.
    if (media.source && media.source->captureFps)
        return *media.source->captureFps;
    if (media.fps > 0)
        return media.fps;
    return 25;
}

QList<ReviewCheck> ReviewGrader::grade(const ClipMetrics &metrics, const CameraContext &camera, Region region)
{
    const ReviewGrader grader{metrics, camera, region};
    using Op = std::optional<ReviewCheck> (ReviewGrader::*)() const;
    // Built once. The list order is the run order and, after sorting, the tie order between checks
    // of equal status.
    static const QList<Op> photoRun = {
        &ReviewGrader::exposure,  &ReviewGrader::highlights,      &ReviewGrader::horizon, &ReviewGrader::framing,
        &ReviewGrader::faceFocus, &ReviewGrader::handheldShutter, &ReviewGrader::highISO, &ReviewGrader::file,
    };
    static const QList<Op> videoRun = {
        &ReviewGrader::exposure,     &ReviewGrader::highlights,    &ReviewGrader::exposureStability,
        &ReviewGrader::whiteBalance, &ReviewGrader::shake,         &ReviewGrader::smoothness,
        &ReviewGrader::holds,        &ReviewGrader::horizon,       &ReviewGrader::framing,
        &ReviewGrader::faceFocus,    &ReviewGrader::audioClipping, &ReviewGrader::audioLevel,
        &ReviewGrader::audioNoise,   &ReviewGrader::duration,      &ReviewGrader::frameRate,
        &ReviewGrader::file,
    };
    QList<ReviewCheck> checks;
    // Anything that is not a photo runs the video list; checks that only suit video test isVideo
    // themselves.
    for (Op op : metrics.media.kind == ReviewKind::photo ? photoRun : videoRun)
        if (auto result = (grader.*op)())
            checks.append(std::move(*result));
    // Stable, so checks with equal status values keep their run order; lower values come first.
    std::stable_sort(checks.begin(), checks.end(),
                     [](const ReviewCheck &a, const ReviewCheck &b) { return int(a.status) < int(b.status); });
    return checks;
}

ReviewTimeline ReviewGrader::timeline(const ClipMetrics &metrics)
{
    ReviewTimeline result;

    QList<FrameStats> frames = metrics.frames;
    // The frames are sorted by time on a copy, so the series is ordered whatever order the list
    // arrives in; equal times keep their order.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const FrameStats &a, const FrameStats &b) { return a.time < b.time; });
    for (const FrameStats &f : frames)
        result.exposure.append({f.time, f.meanLuma * 100});

    if (const auto summary = ReviewMath::motionSummary(view(metrics.motion), metrics.media.duration)) {
        // smoothedSpeed holds one value per kept sample, in sample order, so next advances only on
        // samples that pass the same filter.
        qsizetype next = 0;
        for (const MotionSample &m : metrics.motion) {
            if (next >= summary->smoothedSpeed.size())
                break;
            // The same speed limit the summary applies, so the pairs line up.
            if (!(std::hypot(m.vx, m.vy) < 1.5))
                continue;
            result.motion.append({m.time, summary->smoothedSpeed[next++] * 100});
        }
    }

    if (metrics.audio) {
        const auto &levels = metrics.audio->levels;
        for (qsizetype i = 0; i < levels.size(); ++i)
            result.audio.append({double(i) * 0.5, std::max(-60.0, levels[i])});
    }
    return result;
}
