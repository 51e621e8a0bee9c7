// The records know nothing of the built-in tables.
#include "GearCatalog.h"
