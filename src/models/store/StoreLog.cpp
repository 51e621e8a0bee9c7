/*
 * Defines the store's logging category, showing warnings and worse by default.
 */
#include "StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "lomvu.store", QtWarningMsg)
