// Review uses the review runner and the learning feature, as declared.
#include "LearnLogic.h"
#include "ReviewLogic.h"
#include "services/review/ReviewRunner.h"
