#include "SyncLog.h"

// Defines lcSync; by default it lets only warnings and more severe messages through.
Q_LOGGING_CATEGORY(lcSync, "lomvu.sync", QtWarningMsg)
