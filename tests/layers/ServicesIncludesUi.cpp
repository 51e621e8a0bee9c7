// The services run without screens: no shared UI piece.
#include "Theme.h"
