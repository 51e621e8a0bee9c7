/*
 * Formats numbers with std::to_chars, which ignores the locale, so the decimal point is "." in
 * both languages; grouped adds separators to integer's digits.
 */
#include "NumberFormat.h"

#include <charconv>
#include <cmath>

namespace {
QString fromChars(const char *first, const char *last) { return QString::fromLatin1(first, int(last - first)); }
} // namespace

QString NumberFormat::g(double value)
{
    char buf[64];
    // Precision 6 in general form matches printf "%g".
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return fromChars(buf, r.ptr);
}

QString NumberFormat::fixed(double value, int decimals)
{
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // A large value with many decimals can outgrow the buffer; QString::number then gives the
    // text.
    if (r.ec != std::errc())
        return QString::number(value, 'f', decimals);
    return fromChars(buf, r.ptr);
}

QString NumberFormat::integer(long long value)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return fromChars(buf, r.ptr);
}

QString NumberFormat::grouped(long long value, bool portuguese)
{
    QString digits = integer(value);
    const qsizetype first = digits.startsWith(u'-') ? 1 : 0;
    // Up to four digits stay whole in Portuguese: 2000 stays "2000", while 12000 becomes "12 000".
    if (portuguese && digits.size() - first <= 4)
        return digits;
    // Inserts from the right every three digits, stopping before the sign: -1234567 in English
    // gives "-1,234,567".
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, portuguese ? QChar(0x00A0) : QChar(u','));
    return digits;
}

L NumberFormat::grouped(long long value) { return L(grouped(value, false), grouped(value, true)); }
