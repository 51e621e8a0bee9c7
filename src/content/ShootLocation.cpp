/*
 * Resolves a shoot's location name to a built-in place through KnownPlace::named.
 */
#include "KnownPlace.h"
#include "Shoot.h"

std::optional<KnownPlace> KnownPlace::of(const Shoot &shoot) { return named(shoot.locationName()); }
