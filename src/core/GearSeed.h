#pragma once

#include "GearKind.h"

#include <QString>
#include <array>

class ModelContext;

// The first-run starter kit, and linking the kit to the built-in catalogue.
namespace GearSeed {

struct StarterItem {
    const char *name; // stored as it stands in both languages
    GearKind kind;
};

// The ten items a fresh profile starts with, in insertion order.
inline constexpr std::array<StarterItem, 10> initial = {{
    {"Sony A7 V", GearKind::camera},
    {"Sigma 24-70mm f/2.8 DG DN Art", GearKind::zoomLens},
    {"SmallRig handle", GearKind::handle},
    {"Tripod with fluid head", GearKind::tripod},
    {"Slider", GearKind::slider},
    {"Lavalier mic", GearKind::lavMic},
    {"Shotgun mic", GearKind::shotgunMic},
    {"Wireless mic kit", GearKind::wirelessMic},
    {"LED light", GearKind::ledPanel},
    {"Variable ND filter (82mm)", GearKind::variableND},
}};

// Inserts the starter kit when the store holds no gear and it was never seeded
// ("gearSeeded"), then links the kit. Silent; runs each time the root screen shows.
void seedIfNeeded(ModelContext *context);

// Links unlinked items to the catalogue by name, and gives the camera group and
// the lens group a main item when neither has one (the oldest linked member,
// else the oldest). Never unlinks, re-links or clears a main flag. An item
// with any model id is left alone, the empty id included: that is an item
// the user unlinked, and it stays unlinked. Relies on the store's automatic save.
void linkCatalogue(ModelContext *context);

// The groups that have one main item: the bodies, and the zoom and prime lenses together.
enum class MainGroup { none, bodies, lenses };
MainGroup mainGroup(GearKind kind);

// The main-item half of linking alone: each group with members but no main
// item gets one (the oldest linked member, else the oldest).
void giveMainItems(ModelContext *context);

} // namespace GearSeed
