#pragma once

#include "MediaMeasurements.h"

#include <optional>
#include <vector>

class MediaReader;

// The sound of a movie: whether it has a sound track, and its levels measured
// over 50 ms windows of the first ten minutes.
namespace AudioAnalyzer {

struct Result {
    bool hasTrack = false;
    std::optional<AudioStats> stats;
};

// Window levels of interleaved float samples. The format of the first chunk
// holds for the whole measurement; the louder channel sets each window's level.
class Meter {
public:
    void add(const float *values, int valueCount, int channels, double sampleRate);
    // Nothing when not even one whole window was heard.
    std::optional<AudioStats> finish() const;

    int windowFrames() const { return m_windowFrames; }
    const std::vector<double> &windowLevels() const { return m_levels; }

private:
    int m_channels = 0; // 0 until the first chunk
    int m_windowFrames = 0;
    int m_framesInWindow = 0;
    double m_peak = 0;
    std::vector<double> m_sums;
    std::vector<double> m_levels;
};

// How many seconds of a movie's sound are measured.
double secondsToMeasure(double movieDuration);

// Measures the first sound track of an opened movie.
Result analyze(MediaReader &reader);

} // namespace AudioAnalyzer
