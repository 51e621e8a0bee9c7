// On Set uses the calculator, as declared.
#include "CalculatorLogic.h"
#include "OnSetLogic.h"
