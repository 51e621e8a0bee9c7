/*
 * Defines the UI logging category, showing warnings and above by default.
 */
#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "lomvu.ui", QtWarningMsg)
