// Logic without screens knows nothing of the services that run it.
#include "services/sync/SyncPass.h"
