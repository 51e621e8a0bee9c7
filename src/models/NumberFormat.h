#pragma once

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
} // namespace NumberFormat
