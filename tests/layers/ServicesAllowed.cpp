// The services use the layers below them.
#include "services/review/ReviewRunner.h"
#include "services/sync/SyncPass.h"
#include "store/ModelContext.h"
#include "sync/SyncDocuments.h"
