#pragma once

#include <QLoggingCategory>

// The store: opening, migrating and saving. Debug output is off unless enabled at run time,
// e.g. QT_LOGGING_RULES="lomvu.store.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcStore)
