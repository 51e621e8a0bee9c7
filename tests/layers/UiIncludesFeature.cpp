// What every screen shares knows no particular screen.
#include "ShootsListLogic.h"
