/*
 * Defines the account logging category, which shows warnings and above by default.
 */
#include "AccountLog.h"

Q_LOGGING_CATEGORY(lcAccount, "lomvu.account", QtWarningMsg)
