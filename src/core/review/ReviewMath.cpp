/*
 * Implements the ReviewMath statistics. pixelStats makes one pass over an RGBX buffer, building a
 * 256-bin luma histogram for its percentiles and a gray plane that laplacianVariance then reads
 * for sharpness. motionSummary drops implausible motion samples, smooths the velocities with
 * movingAverage, and derives shake, move time, speed variation and the start and end holds through
 * the local helpers. audioStats turns window levels into decibels, groups them into level points
 * and takes percentiles of the decibel values.
 */
#include "ReviewMath.h"

#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ReviewMath {

namespace {

// A fraction in 0..1; a fraction that is not a number reads as 0.
double unitFraction(double p) { return p >= 0 ? std::min(p, 1.0) : 0.0; }

double decibels(double linear)
{
    // The floor keeps silence (and a level that is not a number) at -120 dB
    // instead of minus infinity.
    constexpr double floor = 0.000001;
    // For example, 0.1 gives -20 dB, 0.5 about -6 dB, and 1 gives 0 dB.
    return linear > floor ? 20 * std::log10(linear) : -120.0;
}

double mean(std::span<const double> values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    // An empty span would divide by zero; each caller in this file passes at least two values.
    return sum / double(values.size());
}

// Whether the camera stays still over [from, to]: nothing with fewer than two
// samples there to judge by.
std::optional<bool> heldOver(std::span<const double> times, std::span<const double> speeds, double from, double to)
{
    std::vector<double> inRange;
    // speeds[i] belongs to times[i]; in motionSummary both hold one entry per kept sample.
    for (size_t i = 0; i < times.size(); ++i)
        if (times[i] >= from && times[i] <= to)
            inRange.push_back(speeds[i]);
    if (inRange.size() < 2)
        return std::nullopt;
    // Still means a mean smoothed speed under 0.035 frame widths per second.
    return mean(inRange) < 0.035;
}

} // namespace

double percentile(std::span<const double> values, double p)
{
    std::vector<double> sorted;
    sorted.reserve(values.size());
    for (double v : values)
        if (!std::isnan(v))
            sorted.push_back(v);
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, rounded. For 10 values, p 0.95 gives 8.55, so index 9, the largest; p 0.1
    // gives 0.9, so index 1, the second smallest.
    const auto index = size_t(std::round(unitFraction(p) * double(sorted.size() - 1)));
    return sorted[std::min(index, sorted.size() - 1)];
}

double percentile(std::span<const std::int64_t> histogram, std::int64_t total, double p)
{
    // Returns the first bin whose running count exceeds the truncated target: with 100 pixels and
    // p 0.05 the target is 5, so the bin holding the sixth darkest pixel is returned.
    const auto target = std::int64_t(double(total) * unitFraction(p));
    std::int64_t running = 0;
    for (size_t bin = 0; bin < histogram.size(); ++bin) {
        running += histogram[bin];
        if (target < running)
            return double(bin) / 255;
    }
    // Reached when the counts never exceed the target, as with an all-zero histogram.
    return 1;
}

PixelStats pixelStats(const std::uint8_t *rgba, int width, int height, int bytesPerRow, std::vector<float> &gray)
{
    std::array<std::int64_t, 256> histogram{};
    // Negative sizes count as zero pixels.
    const std::int64_t w = std::max(width, 0);
    const std::int64_t h = std::max(height, 0);
    // Cleared to zeros first, so a buffer that fails the row check leaves a black plane of the
    // right size.
    gray.assign(size_t(w * h), 0.0f);

    std::int64_t sumR = 0, sumG = 0, sumB = 0;
    // Each row must hold 4 bytes per pixel; otherwise the histogram and sums stay zero.
    if (rgba && std::int64_t(bytesPerRow) >= 4 * w) {
        for (std::int64_t y = 0; y < h; ++y) {
            // Rows start bytesPerRow apart, which skips any padding; the fourth byte of each pixel
            // is never read.
            const std::uint8_t *row = rgba + y * bytesPerRow;
            float *out = gray.data() + y * w;
            for (std::int64_t x = 0; x < w; ++x) {
                const int r = row[4 * x], g = row[4 * x + 1], b = row[4 * x + 2];
                sumR += r;
                sumG += g;
                sumB += b;
                // The weights sum to 1024, so a grey of 128 in all channels maps to code 128 and
                // white maps to 255.
                const int code = lumaCode(r, g, b);
                ++histogram[code];
                out[x] = float(code) / 255.0f;
            }
        }
    }

    // At least 1, so the divisions below stay finite; with no pixels every mean is 0.
    const std::int64_t n = std::max<std::int64_t>(w * h, 1);
    std::int64_t weighted = 0, clipped = 0, crushed = 0;
    for (int bin = 0; bin < 256; ++bin) {
        weighted += bin * histogram[bin];
        if (bin >= 250)
            clipped += histogram[bin];
        if (bin <= 5)
            crushed += histogram[bin];
    }
    const double count = double(n);
    PixelStats stats;
    // The mean code over all pixels, scaled to 0..1.
    stats.meanLuma = double(weighted) / count / 255;
    stats.clipped = double(clipped) / count;
    stats.crushed = double(crushed) / count;
    // Both percentiles use n as the total, so with no pixels the target is 0 and both return 1.
    stats.p5 = percentile(histogram, n, 0.05);
    stats.p95 = percentile(histogram, n, 0.95);
    stats.r = double(sumR) / count / 255;
    stats.g = double(sumG) / count / 255;
    stats.b = double(sumB) / count / 255;
    return stats;
}

double laplacianVariance(std::span<const float> gray, int width, int height, std::optional<PixelRect> rect)
{
    // The plane must hold width × height values; anything smaller measures 0.
    if (width <= 0 || height <= 0 || gray.size() < size_t(width) * size_t(height))
        return 0;
    // The outer ring is excluded, since each pixel needs all four neighbours.
    int x0 = 1, y0 = 1, x1 = width - 1, y1 = height - 1;
    if (rect) {
        // The rectangle is clipped to the inner area; x1 and y1 stay exclusive.
        x0 = std::max(1, rect->x0);
        y0 = std::max(1, rect->y0);
        x1 = std::min(width - 1, rect->x1);
        y1 = std::min(height - 1, rect->y1);
    }
    // At least three columns and rows are needed: a full plane 4 pixels wide gives x0 1 and x1 3,
    // a width of 2, and measures 0.
    if (x1 - x0 < 3 || y1 - y0 < 3)
        return 0;

    double sum = 0, sumSquares = 0;
    for (int y = y0; y < y1; ++y) {
        const float *row = gray.data() + size_t(y) * size_t(width);
        // The rows above and below exist because y stays within 1..height − 2.
        const float *above = row - width;
        const float *below = row + width;
        for (int x = x0; x < x1; ++x) {
            // Single precision, neighbours added in a fixed order, so results do
            // not depend on how the compiler groups the sum.
            float neighbours = row[x - 1];
            neighbours += row[x + 1];
            neighbours += above[x];
            neighbours += below[x];
            // A flat area gives 0; a lone pixel of 1 on black gives -4 at itself and 1 at each of
            // its neighbours.
            const double laplacian = neighbours + (-4.0f * row[x]);
            sum += laplacian;
            sumSquares += laplacian * laplacian;
        }
    }
    // Population variance, taken as the mean of squares minus the squared mean over the
    // rectangle's pixels.
    const double count = double(x1 - x0) * double(y1 - y0);
    const double m = sum / count;
    // Rounding can leave a hair below zero for a near-uniform plane.
    return std::max(0.0, sumSquares / count - m * m);
}

QString shutterLabel(double fps)
{
    // Twice the rate, rounded: 29.97 gives 59.94 and so 60, and 23.976 gives 48.
    const double denominator = std::round(2 * fps);
    // Rejects rates under 0.25, and values so large that a double no longer holds every integer,
    // which keeps the long long cast exact.
    if (!std::isfinite(denominator) || denominator < 1 || denominator >= 9.0e15)
        return {};
    return QStringLiteral("1/") + NumberFormat::integer(static_cast<long long>(denominator));
}

QList<double> movingAverage(std::span<const double> values, int window)
{
    QList<double> out(values.begin(), values.end());
    // A window of 1 or less, or no values, returns the copy unchanged.
    if (window <= 1 || values.empty())
        return out;
    // h values are taken on each side. Window 5 and window 4 both give h 2, so an even window acts
    // as the next odd one.
    const qsizetype h = window / 2;
    const qsizetype last = qsizetype(values.size()) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const qsizetype from = std::max<qsizetype>(0, i - h);
        const qsizetype to = std::min(last, i + h);
        double sum = 0;
        for (qsizetype j = from; j <= to; ++j)
            sum += values[size_t(j)];
        // Fewer values are averaged at the ends: for i 0 with h 2, only values 0..2 are summed and
        // the sum is divided by 3.
        out[i] = sum / double(to - from + 1);
    }
    return out;
}

std::optional<MotionSummary> motionSummary(std::span<const MotionSample> samples, double duration)
{
    // Faster than 1.5 widths a second is a cut or a failed registration, not a move.
    std::vector<double> times, vx, vy;
    for (const MotionSample &s : samples) {
        // The negated test also drops samples whose speed is not a number.
        if (!(std::hypot(s.vx, s.vy) < 1.5))
            continue;
        times.push_back(s.time);
        vx.push_back(s.vx);
        vy.push_back(s.vy);
    }
    const size_t n = times.size();
    if (n < 4)
        return std::nullopt;

    const QList<double> smoothX = movingAverage(vx, 5);
    const QList<double> smoothY = movingAverage(vy, 5);
    MotionSummary summary;
    std::vector<double> residuals(n);
    summary.smoothedSpeed.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
        const auto k = qsizetype(i);
        // The smoothed speed is the length of the averaged velocity; the residual is how far each
        // raw velocity lies from it.
        summary.smoothedSpeed.append(std::hypot(smoothX[k], smoothY[k]));
        residuals[i] = std::hypot(vx[i] - smoothX[k], vy[i] - smoothY[k]);
    }
    const QList<double> &speed = summary.smoothedSpeed;

    // The largest tenth of the residuals is left out, so a single jolt does not
    // read as shake.
    std::sort(residuals.begin(), residuals.end());
    // m keeps the smallest 90%, truncated, and at least one: 4 samples keep 3, and 10 keep 9.
    const size_t m = std::max<size_t>(1, size_t(std::trunc(double(n) * 0.9)));
    double squares = 0;
    for (size_t i = 0; i < m; ++i)
        squares += residuals[i] * residuals[i];
    summary.jitter = std::sqrt(squares / double(m));
    summary.maxSpeed = *std::max_element(speed.begin(), speed.end());

    // Gaps are capped so that a few isolated samples cannot add up to a move.
    double movingTime = 0;
    // For example, 30 moving samples 0.1 s apart add 2.9 s and count as a move, while samples 0.5
    // s apart add only 0.2 s each.
    for (size_t i = 1; i < n; ++i)
        if (speed[qsizetype(i)] > 0.06)
            movingTime += std::clamp(times[i] - times[i - 1], 0.0, 0.2);
    summary.hasMove = movingTime >= 1;
    // Without a move, speedVariation and both hold flags stay unset.
    if (!summary.hasMove)
        return summary;

    std::vector<double> moving;
    for (double s : speed)
        if (s > 0.036)
            moving.push_back(s);
    // Needs six clearly moving samples. Each exceeds 0.036, so mu is positive and the division is
    // defined.
    if (moving.size() >= 6) {
        const double mu = mean(moving);
        double deviation = 0;
        for (double s : moving)
            deviation += (s - mu) * (s - mu);
        summary.speedVariation = std::sqrt(deviation / double(moving.size())) / mu;
    }
    summary.startHeld = heldOver(times, speed, 0, 1);
    // The last second is clamped at 0, so for a clip under 2 s the start and end windows overlap.
    summary.endHeld = heldOver(times, speed, std::max(0.0, duration - 1), duration);
    return summary;
}

AudioStats audioStats(std::span<const double> windowRMS, double peak, int windowsPerLevel)
{
    std::vector<double> windowDB;
    windowDB.reserve(windowRMS.size());
    for (double rms : windowRMS)
        windowDB.push_back(decibels(rms));

    AudioStats stats;
    // A group size of zero or less is treated as 1.
    const size_t w = size_t(std::max(windowsPerLevel, 1));
    for (size_t start = 0; start < windowDB.size(); start += w) {
        // The last group may be short: 7 windows in groups of 3 give sizes 3, 3 and 1.
        const auto group = std::span(windowDB).subspan(start, std::min(w, windowDB.size() - start));
        stats.levels.append(*std::max_element(group.begin(), group.end()));
    }
    stats.peakDB = decibels(peak);
    // No windows at all is silence, not a full-scale level.
    stats.loudDB = windowDB.empty() ? -120.0 : percentile(windowDB, 0.95);
    // loudDB is the 95th percentile of the window levels and noiseDB the 10th.
    stats.noiseDB = windowDB.empty() ? -120.0 : percentile(windowDB, 0.1);
    return stats;
}

} // namespace ReviewMath
