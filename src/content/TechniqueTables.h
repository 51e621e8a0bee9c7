#pragma once

#include "Technique.h"

#include <QList>

// The built-in technique content, assembled in library order by TechniqueLibrary::all():
// the fifteen camera-move techniques, then catalogues A (17), B (16) and C (15).
// Each table is built once on first use and never changed.

namespace MovementTechniques {
// One technique per camera move, in MoveID order (content in techniques/MoveTechniques*.cpp).
const QList<Technique> &all();
} // namespace MovementTechniques

// Lens zooms, dolly, cranes and jib, tracking and stabiliser shots, drone shots and camera rolls.
// Defined in techniques/MovementCatalogA.cpp.
namespace MovementCatalogA {
const QList<Technique> &all();
} // namespace MovementCatalogA

// Rigs on bodies and vehicles, walking shots, hyperlapse, slider, turntable, motion control and
// other specialist moves. Defined in techniques/MovementCatalogB.cpp.
namespace MovementCatalogB {
const QList<Technique> &all();
} // namespace MovementCatalogB

// Effect moves and transitions, many finished in post-production.
// Defined in techniques/MovementCatalogC.cpp.
namespace MovementCatalogC {
const QList<Technique> &all();
} // namespace MovementCatalogC
