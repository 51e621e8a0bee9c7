#pragma once

#include "L.h"

#include <QString>

// Numbers inside texts follow the C conventions with a "." in both languages,
// whatever the process locale says.
namespace NumberFormat {
// printf "%g" (six significant digits, trailing zeros dropped).
QString g(double value);
// printf "%.Nf".
QString fixed(double value, int decimals);
// A whole number.
QString integer(long long value);
// A count inside a text, its thousands grouped as each language writes them:
// "250,000" and "2,000" in English; "250 000" and "2000" in Portuguese, with a
// no-break space, and four digits left whole.
QString grouped(long long value, bool portuguese);
// Both halves, for a text made in both languages at once.
L grouped(long long value);
} // namespace NumberFormat
