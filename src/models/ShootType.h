#pragma once

#include "L.h"
#include "RawEnum.h"

// The six kinds of shoot; a key of playbooks, plan files and the shoots document.
enum class ShootType { interview, wedding, event, social, realEstate, product };

template <> struct EnumTraits<ShootType> {
    static constexpr std::array<ShootType, 6> all = sequentialCases<ShootType, 6>();
    static const char *raw(ShootType t)
    {
        static const char *const names[] = {"interview", "wedding", "event", "social", "realEstate", "product"};
        return names[int(t)];
    }
};

// The display name of a shoot type, as lists, pages and the client document show it.
L label(ShootType type);
