#pragma once

#include <QLoggingCategory>

// Sign-in, sessions and the sync loop. Debug output is off unless enabled at run time,
// e.g. QT_LOGGING_RULES="lomvu.account.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
