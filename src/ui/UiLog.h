#pragma once

#include <QLoggingCategory>

// Screens: navigation and what the shell does. Debug output is off unless enabled at run time,
// e.g. QT_LOGGING_RULES="lomvu.ui.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcUi)
