#pragma once

#include "RawEnum.h"

#include <QStringView>
#include <array>

// The maker of the user's camera, for wording advice in the maker's own terms.
// Used only for comparison: never stored or shown.
enum class CameraBrand { sony, canon, nikon, fujifilm, panasonic, omSystem, dji, gopro, apple, other };

template <> struct EnumTraits<CameraBrand> {
    static constexpr std::array<CameraBrand, 10> all = sequentialCases<CameraBrand, 10>();
    static const char *raw(CameraBrand brand);
};

// The brand named in a free text (a catalogue brand, a kit item's name, a file's
// camera make); `other` when no maker is recognised. Never fails.
CameraBrand cameraBrand(QStringView brandName);
