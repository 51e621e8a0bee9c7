#include "SunCalculator.h"

#include "KnownPlace.h"

#include <cmath>

namespace {
constexpr double degree = 0.017453292519943295;      // pi / 180
constexpr double yearFraction = 0.01721420632103996; // 2 pi / 365, also in leap years
constexpr double cosZenith = -0.014538080502496963;  // cos(90.833 degrees): refraction and the sun's radius
constexpr qint64 msPerMinute = 60 * 1000;

// `minutes` after the base instant, to the millisecond.
std::optional<QDateTime> after(const QDateTime &base, double minutes)
{
    if (!std::isfinite(minutes))
        return std::nullopt;
    return base.addMSecs(std::llround(minutes * msPerMinute));
}
} // namespace

std::optional<SunTimes> SunCalculator::times(double latitude, double longitude, const QDateTime &on,
                                             const QTimeZone &timeZone)
{
    if (!on.isValid() || !timeZone.isValid())
        return std::nullopt;
    // The calendar day in the given zone; the time of day within it does not count.
    const QDate day = on.toTimeZone(timeZone).date();
    const QDateTime midnightUtc(day, QTime(0, 0), QTimeZone::utc());
    if (!midnightUtc.isValid())
        return std::nullopt;

    const int ordinal = day.dayOfYear();
    const int n = ordinal > 0 ? ordinal : 1;
    const double g = (n - 1) * yearFraction;

    const double declination = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                               0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                            0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));

    const double phi = latitude * degree;
    const double c = cosZenith / (std::cos(phi) * std::cos(declination)) - std::tan(phi) * std::tan(declination);
    if (std::isnan(c) || std::abs(c) > 1)
        return std::nullopt; // midnight sun or polar night
    const double hourAngle = std::acos(c) / degree;

    // Minutes after midnight UTC; may fall on the neighbouring UTC day.
    const auto sunrise = after(midnightUtc, 720 - 4 * (longitude + hourAngle) - equationOfTime);
    const auto sunset = after(midnightUtc, 720 - 4 * (longitude - hourAngle) - equationOfTime);
    if (!sunrise || !sunset)
        return std::nullopt;
    return SunTimes{*sunrise, *sunset};
}

QTimeZone SunCalculator::zone(const QString &identifier)
{
    const QTimeZone named(identifier.toUtf8());
    return named.isValid() ? named : QTimeZone::systemTimeZone();
}

std::optional<SunTimes> SunCalculator::times(const KnownPlace &place, const QDateTime &on)
{
    return times(place.latitude, place.longitude, on, zone(place.timeZone));
}
