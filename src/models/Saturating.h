#pragma once

#include <QtGlobal>
#include <limits>

// Sums of numbers that come from outside (plan files, synced shots) stay at
// the nearest end of the 64-bit range instead of wrapping.
inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (!__builtin_add_overflow(a, b, &out))
        return out;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}
