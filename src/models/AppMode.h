/*
 * Gives AppMode its stored strings: writing maps photo to "photo" and every other mode to "video",
 * and reading reverses that with video as the fallback.
 */
#pragma once

#include "RawEnum.h"
#include "Setting.h"

#include <array>

template <> struct EnumTraits<AppMode> {
    static constexpr std::array<AppMode, 2> all = sequentialCases<AppMode, 2>();
    static const char *raw(AppMode mode) { return mode == AppMode::photo ? "photo" : "video"; }
};

// Every reader treats anything but "photo" as video.
inline AppMode appModeFromRaw(QStringView raw)
{
    return raw == QLatin1String("photo") ? AppMode::photo : AppMode::video;
}
