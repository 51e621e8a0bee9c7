#pragma once

#include "backend/BackendClient.h"

#include <QString>
#include <qcoro/qcorotask.h>

// Empties one storage folder, sub-folders included, in rounds: list all of
// it, remove what was found, list again, until a listing comes back empty.
//
// No answer of the server can keep it going or make it hold more: a listing
// stops at a page that repeats one it has already seen (a server that ignores
// the offset answers the first page again; a folder that lists itself as its
// own sub-folder shows the same page one level down), never enters a folder
// twice, and the whole sweep stops at a ceiling of list requests and of
// objects. A round that finds only objects already removed ends the sweep:
// they were added again, or the server kept them.
class FolderSweep {
public:
    // Entries asked for per listing, as the backend allows at most.
    static constexpr int pageSize = 1000;
    // Far above a real folder (one image per shot), and what memory stays within.
    static constexpr int maxListRequests = 100;
    static constexpr int maxObjects = 10000;

    enum class Outcome {
        emptied,       // the last listing found nothing
        objectsRemain, // objects were still there after they had been removed
        unfinished,    // a ceiling was reached before a listing came back empty
    };

    // Request failures are thrown (BackendError) as they come.
    static QCoro::Task<Outcome> empty(BackendClient *client, QString bucket, QString folder);
};
