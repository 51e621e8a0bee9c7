#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

// Enumerations kept in records and preferences are stored as their case name.
// Each such enum specialises EnumTraits with `all` (declaration order) and
// `raw(E)`; reading back is an exact, case-sensitive match.
template <class E> struct EnumTraits;

// All cases of an enum whose values run 0..N-1 in declaration order.
template <class E, std::size_t N> constexpr std::array<E, N> sequentialCases()
{
    std::array<E, N> a{};
    for (std::size_t i = 0; i < N; ++i)
        a[i] = E(i);
    return a;
}

template <class E> QString rawValue(E e) { return QString::fromLatin1(EnumTraits<E>::raw(e)); }

template <class E> std::optional<E> enumFromRaw(QStringView s)
{
    for (E e : EnumTraits<E>::all)
        if (s == QLatin1String(EnumTraits<E>::raw(e)))
            return e;
    return std::nullopt;
}

template <class E> E enumFromRaw(QStringView s, E fallback) { return enumFromRaw<E>(s).value_or(fallback); }
