#pragma once

// Small pieces shared by the check files of ReviewGrader; not part of its interface.

#include "L.h"
#include "NumberFormat.h"
#include "ReviewTypes.h"

#include <QList>
#include <QString>
#include <cmath>
#include <optional>
#include <span>

namespace GraderHelpers {

// QList as the span the statistics take.
template <typename T> std::span<const T> view(const QList<T> &list) { return {list.constData(), size_t(list.size())}; }

inline QString u(const char *text) { return QString::fromUtf8(text); }

inline ReviewCheck check(CheckID id, CheckStatus status, L value, L what, L why, std::optional<L> fix = std::nullopt)
{
    // Passes never carry advice, whatever a caller hands in.
    if (status == CheckStatus::pass)
        fix.reset();
    return ReviewCheck{id, status, std::move(value), std::move(what), std::move(why), std::move(fix)};
}

// Rounded half away from zero, written without decimals; never "-0".
inline QString whole(double v)
{
    if (!std::isfinite(v))
        return NumberFormat::g(v);
    return NumberFormat::fixed(std::round(v) + 0.0, 0);
}

template <typename Range, typename Get> double meanOf(const Range &items, Get get)
{
    if (items.isEmpty())
        return 0;
    double sum = 0;
    for (const auto &item : items)
        sum += get(item);
    return sum / double(items.size());
}

} // namespace GraderHelpers
