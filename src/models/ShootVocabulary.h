#pragma once

#include "L.h"
#include "RawEnum.h"

#include <array>

// The vocabularies of shoots, shots and checklist lines. Records keep them as
// their case name; each reader chooses its own fallback case.

enum class ShootMedium { video, photo };

// Framing of a shot, widest first.
enum class ShotSize { extremeWide, wide, medium, mediumCloseUp, closeUp, extremeCloseUp, overShoulder, insert };

// Camera height; screens word it themselves.
enum class ShotAngle { eye, low, high, overhead };

enum class ShotPriority { mustHave, niceToHave };

// The sections of a shoot's checklist, in display order.
enum class ChecklistPhase { gear, client, prep, arrival, setup, rolling, wrap };

template <> struct EnumTraits<ShootMedium> {
    static constexpr std::array<ShootMedium, 2> all = sequentialCases<ShootMedium, 2>();
    static const char *raw(ShootMedium medium);
};

template <> struct EnumTraits<ShotSize> {
    static constexpr std::array<ShotSize, 8> all = sequentialCases<ShotSize, 8>();
    static const char *raw(ShotSize size);
};

template <> struct EnumTraits<ShotAngle> {
    static constexpr std::array<ShotAngle, 4> all = sequentialCases<ShotAngle, 4>();
    static const char *raw(ShotAngle angle);
};

template <> struct EnumTraits<ShotPriority> {
    static constexpr std::array<ShotPriority, 2> all = sequentialCases<ShotPriority, 2>();
    static const char *raw(ShotPriority priority);
};

template <> struct EnumTraits<ChecklistPhase> {
    static constexpr std::array<ChecklistPhase, 7> all = sequentialCases<ChecklistPhase, 7>();
    static const char *raw(ChecklistPhase phase);
};

L label(ShotSize size);
L label(ChecklistPhase phase);

namespace ChecklistPhases {
// The phases of the shoot day, in the order they happen; `gear` and `client`
// are settled before the day and are not among them.
inline constexpr std::array<ChecklistPhase, 5> onSet = {ChecklistPhase::prep, ChecklistPhase::arrival,
                                                        ChecklistPhase::setup, ChecklistPhase::rolling,
                                                        ChecklistPhase::wrap};
} // namespace ChecklistPhases

// How records read their stored strings back. Medium and priority single out
// one exact word; the others take any known case name.
inline ShootMedium shootMediumOrVideo(QStringView raw)
{
    return raw == QLatin1String("photo") ? ShootMedium::photo : ShootMedium::video;
}
inline ShotPriority shotPriorityOrNiceToHave(QStringView raw)
{
    return raw == QLatin1String("mustHave") ? ShotPriority::mustHave : ShotPriority::niceToHave;
}
inline ShotSize shotSizeOrMedium(QStringView raw) { return enumFromRaw(raw, ShotSize::medium); }
inline ShotAngle shotAngleOrEye(QStringView raw) { return enumFromRaw(raw, ShotAngle::eye); }
inline ChecklistPhase checklistPhaseOrPrep(QStringView raw) { return enumFromRaw(raw, ChecklistPhase::prep); }
