// Home uses the account and the learning features, as declared.
#include "AccountService.h"
#include "HomeLogic.h"
#include "LearnLogic.h"
