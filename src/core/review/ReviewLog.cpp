/*
 * Defines the review category, with only warnings and above enabled by default.
 */
#include "ReviewLog.h"

Q_LOGGING_CATEGORY(lcReview, "lomvu.review", QtWarningMsg)
