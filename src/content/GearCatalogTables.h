#pragma once

#include "GearModel.h"

#include <map>
#include <vector>

// Table rows leave out the fields they do not need (no body for a lens, no
// filter thread ...); the compiler would flag every such row otherwise.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The ten built-in catalogue tables, concatenated by GearCatalog::all() in this
// order. Each all() builds its rows once, on first use (function-local static),
// and returns the same read-only vector for the life of the process.
namespace GearCatalogBodies {
const std::vector<GearModel> &all();
}
namespace GearCatalogBodiesB {
const std::vector<GearModel> &all();
}
namespace GearCatalogBodiesC {
const std::vector<GearModel> &all();
}
namespace GearCatalogBodiesD {
const std::vector<GearModel> &all();
}
namespace GearCatalogBodiesE {
const std::vector<GearModel> &all();
}
namespace GearCatalogLenses {
const std::vector<GearModel> &all();
// The two standard facts every lens with a filter thread carries after its own.
std::vector<GearFact> zoomFacts(int filterThread, bool ois);
// Appends those two facts to every row with a filter thread; shared by the three lens tables.
std::vector<GearModel> withStandardFacts(std::vector<GearModel> rows);
} // namespace GearCatalogLenses
namespace GearCatalogLensesB {
const std::vector<GearModel> &all();
}
namespace GearCatalogLensesC {
const std::vector<GearModel> &all();
}
namespace GearCatalogAccessories {
const std::vector<GearModel> &all();
}
namespace GearCatalogAccessoriesB {
const std::vector<GearModel> &all();
}

// General tips per kind of equipment, for kit items without a catalogue link.
// One entry per kind that has its own row; GearCatalog::genericFacts() falls back
// to the entry of GearKind::other.
namespace GenericGearTips {
const std::map<GearKind, std::vector<GearFact>> &facts();
}
