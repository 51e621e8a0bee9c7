/*
 * Checks that a stored integer lies within 0 to 2 before casting.
 */
#include "Playbook.h"

std::optional<GearNeed::Level> GearNeed::levelFromRaw(int raw)
{
    if (raw < int(Level::essential) || raw > int(Level::niceToHave))
        return std::nullopt;
    return Level(raw);
}
