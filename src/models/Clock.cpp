/*
 * Produces strictly increasing microsecond timestamps from the wall clock or a replaceable source,
 * and converts between microseconds and UTC QDateTime at millisecond precision.
 */
#include "Clock.h"

#include <atomic>
#include <chrono>

namespace {
std::function<qint64()> &source()
{
    static std::function<qint64()> fn;
    return fn;
}
std::atomic<qint64> lastMicros{0};
} // namespace

qint64 Clock::nowMicros()
{
    qint64 t =
        source()
            ? source()()
            : std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    qint64 last = lastMicros.load();
    while (true) {
        // If the source repeats or goes back, the last value plus one is used: two reads of 1000
        // give 1000, then 1001.
        const qint64 next = t > last ? t : last + 1;
        // On failure compare_exchange_weak reloads last, so the loop retries against whatever
        // another thread stored.
        if (lastMicros.compare_exchange_weak(last, next))
            return next;
    }
}

QDateTime Clock::now() { return fromMicros(nowMicros()); }

QDateTime Clock::fromMicros(qint64 micros)
{
    // Floor division keeps dates before 1970 right.
    qint64 ms = micros / 1000;
    // For -1500 µs, -1500 / 1000 is -1 with remainder -500, so ms becomes -2.
    if (micros % 1000 < 0)
        --ms;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

qint64 Clock::toMicros(const QDateTime &dateTime)
{
    // An invalid date maps to 0, the epoch; sub-millisecond digits are lost, so
    // toMicros(fromMicros(1500)) gives 1000.
    return dateTime.isValid() ? dateTime.toMSecsSinceEpoch() * 1000 : 0;
}

qint64 Clock::localDayStartMicros(const QDateTime &dateTime)
{
    return toMicros(dateTime.toLocalTime().date().startOfDay());
}

void Clock::setSource(std::function<qint64()> fn)
{
    source() = std::move(fn);
    // Resetting the floor lets a test source start at any value, even one earlier than the last
    // real time.
    lastMicros.store(0);
}
