#pragma once

#include "GearKind.h"
#include "L.h"

#include <QString>
#include <vector>

// One purchase the kit screen may suggest, written for the reference kit
// (a full-frame hybrid body with a 24-70 f/2.8 zoom without stabilisation).
struct SuggestedGear {
    // Declaration order is urgency order: essential sorts first.
    enum class Priority { essential, recommended, niceToHave };

    QString id;
    GearKind kind = GearKind::other; // hidden when the kit holds this kind
    L name;                          // also the name of the item "I have this" adds
    QString examples;                // concrete products, one language only
    Priority priority = Priority::niceToHave;
    L why;
    L unlocks;
};

namespace SuggestedGearCatalog {
// The twelve suggestions, already in priority order.
const std::vector<SuggestedGear> &all();
} // namespace SuggestedGearCatalog
