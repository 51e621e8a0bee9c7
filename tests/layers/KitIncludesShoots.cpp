// Kit does not use Shoots.
#include "ShootsListLogic.h"
