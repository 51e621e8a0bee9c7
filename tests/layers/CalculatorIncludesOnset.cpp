// On Set uses the calculator, not the other way round.
#include "OnSetLogic.h"
