#pragma once

#include "MediaMeasurements.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The statistics behind every footage measurement: pure functions of their
// arguments, shared by the frame and sound readers and by the graders.
namespace ReviewMath {

// Picture statistics of one RGBX buffer, all 0..1.
struct PixelStats {
    double meanLuma = 0;
    double clipped = 0; // luma code 250 or more
    double crushed = 0; // luma code 5 or less
    double p5 = 0;
    double p95 = 0;
    double r = 0;
    double g = 0;
    double b = 0;

    bool operator==(const PixelStats &) const = default;
};

// The camera motion of a clip, speeds in frame widths per second.
struct MotionSummary {
    double jitter = 0;                    // RMS of the smallest 90% of the residual speeds
    double maxSpeed = 0;                  // highest smoothed speed
    std::optional<double> speedVariation; // sd / mean of the clearly moving speeds
    bool hasMove = false;                 // moving for at least one second in total
    std::optional<bool> startHeld;        // still over the first second
    std::optional<bool> endHeld;          // still over the last second
    QList<double> smoothedSpeed;          // one per kept sample, in sample order

    bool operator==(const MotionSummary &) const = default;
};

// An area of a luma plane: columns x0..x1 and rows y0..y1, ends excluded.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Rec. 709 weights to three decimals, in integers summing to 1024.
constexpr int lumaCode(int r, int g, int b) { return (218 * r + 732 * g + 74 * b) >> 10; }

// The value at fraction p (0..1) of the sorted values, without interpolation;
// 0 for no values. Values that are not numbers are left out.
double percentile(std::span<const double> values, double p);

// The luma bin at fraction p of a 256-bin histogram, as bin / 255; 1 when the
// histogram never reaches the target (an empty histogram).
double percentile(std::span<const std::int64_t> histogram, std::int64_t total, double p);

// One pass over an RGBX buffer (red, green, blue, one ignored byte per pixel;
// bytesPerRow may exceed 4 × width). `gray` is replaced by the luma plane,
// width × height values of code / 255, for the sharpness measures of the frame.
// A buffer with no pixels, or rows shorter than 4 × width, gives zero means and
// percentiles of 1.
PixelStats pixelStats(const std::uint8_t *rgba, int width, int height, int bytesPerRow, std::vector<float> &gray);

// Population variance of the 4-neighbour Laplacian over the inner pixels of the
// plane, or of `rect` clipped to them; 0 when fewer than 3 columns or rows remain.
double laplacianVariance(std::span<const float> gray, int width, int height,
                         std::optional<PixelRect> rect = std::nullopt);

// "1/" and twice the rate: 25 -> "1/50", 29.97 -> "1/60". Empty for a rate that
// is not a finite number of sensible size.
QString shutterLabel(double fps);

// Centred mean over `window` values, the window shrinking at both ends.
QList<double> movingAverage(std::span<const double> values, int window);

// Shake, speed, move and hold measures of a clip's motion samples (in time
// order); nothing when fewer than 4 samples are slower than 1.5 widths/s.
std::optional<MotionSummary> motionSummary(std::span<const MotionSample> samples, double duration);

// dBFS of linear 50 ms window levels and the peak sample; one level point per
// `windowsPerLevel` windows (the loudest of its group). Silence reads -120 dB.
AudioStats audioStats(std::span<const double> windowRMS, double peak, int windowsPerLevel);

} // namespace ReviewMath
