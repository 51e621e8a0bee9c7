/*
 * Measures how loud the sound is as RMS levels over 50 ms windows, then hands the window levels
 * and the overall peak to ReviewMath::audioStats. analyze reads at most the first ten minutes of
 * the first sound track through the reader's callback and feeds every chunk into one Meter. finish
 * only reads the Meter's state, so it can be called after any number of add calls.
 */
#include "AudioAnalyzer.h"

#include "MediaReader.h"
#include "ReviewMath.h"

#include <algorithm>
#include <cmath>

namespace AudioAnalyzer {

namespace {
constexpr double windowSeconds = 0.05;
constexpr double maxSeconds = 600;  // ten minutes are enough to judge the sound
constexpr int windowsPerLevel = 10; // one level point per half second
} // namespace

void Meter::add(const float *values, int valueCount, int channels, double sampleRate)
{
    // The first chunk fixes the channel count and the window length. At 48 kHz a window is 2400
    // frames; a zero or negative rate still gives one-frame windows.
    if (m_channels == 0) {
        m_channels = std::max(channels, 1);
        m_windowFrames = std::max(int(sampleRate * windowSeconds), 1);
        m_sums.assign(size_t(m_channels), 0.0);
    }
    if (!values || valueCount < m_channels)
        return;
    const int c = m_channels;
    // Only whole frames are read, and any trailing partial frame is dropped. The sums and the
    // frame counter persist between calls, so a window can span chunk boundaries.
    for (int f = 0; f + c <= valueCount; f += c) {
        for (int j = 0; j < c; ++j) {
            const double x = values[f + j];
            m_sums[size_t(j)] += x * x;
            m_peak = std::max(m_peak, std::abs(x));
        }
        if (++m_framesInWindow == m_windowFrames) {
            double level = 0;
            for (double &sum : m_sums) {
                level = std::max(level, std::sqrt(sum / m_windowFrames));
                sum = 0;
            }
            m_levels.push_back(level);
            m_framesInWindow = 0;
        }
    }
}

std::optional<AudioStats> Meter::finish() const
{
    if (m_levels.empty())
        return std::nullopt;
    return ReviewMath::audioStats(m_levels, m_peak, windowsPerLevel);
}

double secondsToMeasure(double movieDuration)
{
    // A non-finite duration measures the full ten minutes; a 90 s clip measures 90 s.
    return std::isfinite(movieDuration) ? std::min(maxSeconds, movieDuration) : maxSeconds;
}

Result analyze(MediaReader &reader)
{
    if (!reader.hasAudio())
        return {};
    const double limit = secondsToMeasure(reader.duration());
    Meter meter;
    const bool read = reader.readAudio(limit, [&meter](const float *samples, int frames, int channels, int rate) {
        meter.add(samples, frames * std::max(channels, 1), channels, rate);
    });
    // A track that exists but fails to read gives hasTrack true with no stats.
    return {true, read ? meter.finish() : std::nullopt};
}

} // namespace AudioAnalyzer
