#pragma once

#include "GearModel.h"

#include <vector>

class GearItem;

// The built-in catalogue of camera bodies, lenses and accessories, and its
// lookups. Every lookup is a linear scan in catalogue order; results point into
// the built-in tables, which live (unchanged) for the whole process, so the
// pointers never dangle. Safe to call from any thread.
namespace GearCatalog {

// All entries: bodies, then lenses, then accessories, in their fixed order.
const std::vector<GearModel> &all();

// The first entry whose id equals `id` exactly (case-sensitive); nullptr when none.
const GearModel *model(QStringView id);
// The entry a kit item links to through its modelID; nullptr when unlinked or
// the catalogue has no such id.
const GearModel *model(const GearItem &item);

// The best entry for a free-text equipment name (a kit item, a camera make and
// model read from a file): an entry matches when the text contains its display
// name or one of its aliases (case and whitespace ignored); among several the
// longest display name wins, ties going to the earlier entry. nullptr when none.
const GearModel *match(QStringView name);

// The entries whose display name, name or an alias contains the query (case and
// whitespace ignored), in catalogue order; every entry for a blank query.
std::vector<const GearModel *> search(QStringView query);

// General tips for a kind of equipment, for items without a catalogue link;
// kinds without their own tips get those of `other`.
const std::vector<GearFact> &genericFacts(GearKind kind);

inline QString displayName(const GearModel &model) { return model.displayName(); }

// Lower case, every whitespace character dropped: the form names are compared in.
QString normalised(QStringView text);

} // namespace GearCatalog
