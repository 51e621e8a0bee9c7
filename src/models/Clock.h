#pragma once

#include <QDateTime>
#include <functional>

// The one source of "now" for everything that depends on the time of day.
// Times are microseconds since the epoch; successive calls in one process
// never return the same value, so records made in one burst keep their order.
namespace Clock {
qint64 nowMicros();
QDateTime now();
QDateTime fromMicros(qint64 micros);
qint64 toMicros(const QDateTime &dateTime);
// The instant the local day holding `dateTime` began. Comparing stored times
// against it sorts a list by local day with one time-zone lookup, not one per item.
qint64 localDayStartMicros(const QDateTime &dateTime);
// Replaces the wall clock (tests); an empty function restores it.
void setSource(std::function<qint64()> source);
} // namespace Clock
