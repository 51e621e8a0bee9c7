#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>

struct KnownPlace;

// Sunrise and sunset of one day, as absolute instants; callers show them in the
// place's time zone.
struct SunTimes {
    QDateTime sunrise;
    QDateTime sunset;

    bool operator==(const SunTimes &o) const { return sunrise == o.sunrise && sunset == o.sunset; }
};

// NOAA's general solar position approximation (fractional-year series, zenith
// 90.833 degrees), fixed to a 365-day year and to midnight UTC so that the result
// depends only on the calendar day. Pure; safe from any thread.
namespace SunCalculator {

// Latitude and longitude in degrees (north and east positive). Only the calendar
// day containing `on` in `timeZone` matters. Nothing when the sun stays above or
// below the horizon all day, or when `on` or `timeZone` is invalid.
std::optional<SunTimes> times(double latitude, double longitude, const QDateTime &on, const QTimeZone &timeZone);

// The zone a place's identifier names, or the device's zone when it names none.
QTimeZone zone(const QString &identifier);
// The sun times of a known place on the day of `on` in the place's zone, as the
// shoot header and the client document show them.
std::optional<SunTimes> times(const KnownPlace &place, const QDateTime &on);

} // namespace SunCalculator
