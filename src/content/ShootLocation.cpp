#include "KnownPlace.h"
#include "Shoot.h"

// Declared with the record, defined here: the place table is content, which
// the models layer does not link.
std::optional<KnownPlace> Shoot::location() const { return KnownPlace::named(locationName()); }
