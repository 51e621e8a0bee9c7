#include "NumberFormat.h"

#include <charconv>
#include <cmath>

namespace {
QString fromChars(const char *first, const char *last) { return QString::fromLatin1(first, int(last - first)); }
} // namespace

QString NumberFormat::g(double value)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return fromChars(buf, r.ptr);
}

QString NumberFormat::fixed(double value, int decimals)
{
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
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
