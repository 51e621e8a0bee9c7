#pragma once

#include <QLoggingCategory>

// Sync documents and passes. Debug output is off unless enabled at run time,
// e.g. QT_LOGGING_RULES="lomvu.sync.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSync)
