#pragma once

#include "RawEnum.h"
#include "Setting.h"

#include <array>

template <> struct EnumTraits<Region> {
    static constexpr std::array<Region, 2> all = sequentialCases<Region, 2>();
    static const char *raw(Region region) { return region == Region::ntsc60Hz ? "ntsc60Hz" : "pal50Hz"; }
};

// How every reader turns a stored text into a region: exactly "ntsc60Hz" is
// NTSC, anything else (an empty text too) is PAL.
inline Region regionFromRaw(QStringView raw)
{
    return raw == QLatin1String("ntsc60Hz") ? Region::ntsc60Hz : Region::pal50Hz;
}
