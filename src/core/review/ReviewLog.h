#pragma once

#include <QLoggingCategory>

// The review engine: one analysed file at a time. Debug output is off unless enabled at run time,
// e.g. QT_LOGGING_RULES="lomvu.review.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcReview)
