// Nor a feature above them.
#include "AccountService.h"
