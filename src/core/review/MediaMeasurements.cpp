/*
 * Builds the one-line summary of a file's technical facts: the displayed size comes first, then
 * either the photo parts (aperture, shutter, ISO, focal length) or the video parts (frame rate,
 * codec, gamma, length as m:ss), joined by " · ". Any part whose value is absent, empty or not a
 * printable whole number is left out rather than shown.
 */
#include "MediaMeasurements.h"

#include "NumberFormat.h"
#include "PhotoCalculator.h"

#include <QStringList>
#include <cmath>

namespace {

// A whole number the summary can print: nothing for a value that is not finite
// or too large to be one (the analysers never produce such values from real files).
std::optional<long long> whole(double rounded)
{
    // The bound 9e15 is below 2^53, so a rounded double under it is an exact integer and fits a
    // long long.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 9.0e15)
        return std::nullopt;
    return static_cast<long long>(rounded);
}

// std::round sends halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
std::optional<long long> roundedAway(double v) { return whole(std::round(v)); }

bool present(const std::optional<QString> &s) { return s && !s->isEmpty(); }

void addPhotoParts(const MediaInfo &m, QStringList &parts)
{
    // Rounded to one decimal before printing, so 2.83 becomes 28.3, then 28, then "f/2.8".
    if (m.aperture && std::isfinite(*m.aperture))
        parts.append(QStringLiteral("f/") + NumberFormat::g(std::round(*m.aperture * 10) / 10));
    // The shutter label is only defined for a positive time; otherwise say nothing.
    if (m.exposureTime) {
        const QString shutter = PhotoCalculator::label(*m.exposureTime);
        if (!shutter.isEmpty())
            parts.append(shutter);
    }
    if (m.iso)
        parts.append(QStringLiteral("ISO ") + NumberFormat::integer(*m.iso));
    if (m.focal)
        if (const auto mm = roundedAway(*m.focal))
            parts.append(NumberFormat::integer(*mm) + QStringLiteral("mm"));
}

std::optional<QString> frameRatePart(const MediaInfo &m)
{
    // Differing capture and format rates, such as 100 and 25, print truncated as "100p→25p"; equal
    // rates fall through to the nominal fps.
    if (m.source && m.source->captureFps && m.source->formatFps && *m.source->captureFps != *m.source->formatFps) {
        const auto capture = whole(std::trunc(*m.source->captureFps));
        const auto format = whole(std::trunc(*m.source->formatFps));
        if (capture && format)
            return NumberFormat::integer(*capture) + QStringLiteral("p→") + NumberFormat::integer(*format) +
                   QLatin1Char('p');
    }
    if (m.fps > 0)
        if (const auto fps = roundedAway(m.fps))
            return NumberFormat::integer(*fps) + QLatin1Char('p');
    return std::nullopt;
}

void addVideoParts(const MediaInfo &m, QStringList &parts)
{
    if (const auto rate = frameRatePart(m))
        parts.append(*rate);
    if (present(m.codec))
        parts.append(*m.codec);
    if (m.source && present(m.source->gamma))
        parts.append(*m.source->gamma);
    // Rounded first, so 42.6 s prints "0:43" and 65 s prints "1:05" after padding the seconds.
    const auto seconds = roundedAway(m.duration);
    if (seconds && *seconds >= 0) {
        const QString ss = NumberFormat::integer(*seconds % 60);
        parts.append(NumberFormat::integer(*seconds / 60) + QLatin1Char(':') +
                     (ss.size() < 2 ? QLatin1Char('0') + ss : ss));
    }
}

} // namespace

QString MediaInfo::summary() const
{
    QStringList parts{NumberFormat::integer(width) + QChar(0x00D7) + NumberFormat::integer(height)};
    if (kind == ReviewKind::photo)
        addPhotoParts(*this, parts);
    else
        addVideoParts(*this, parts);
    return parts.join(QStringLiteral(" · "));
}
