#pragma once

#include "backend/BackendClient.h"
#include "backend/ListingPages.h"

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

// Empties one storage folder, sub-folders included, in rounds: list up to a
// batch of its objects, remove them, list again, until a listing comes back
// empty. A batch keeps what one round holds in memory small, however many
// images the account has.
//
// No answer of the server can keep it going for ever or make it hold more:
// each folder's listing ends at a page that repeats one of the same listing
// (a server that ignores the offset answers the first page again), no folder
// is entered twice in a round, none deeper than any object name can reach is
// entered at all (a folder that lists itself as its own sub-folder), and the
// whole sweep stops at a ceiling of list requests and of objects. A round
// that finds only objects already removed ends the sweep (they were added
// again, or the server kept them), and so does one that follows a removal
// the server confirmed none of (it lists what it does not hold).
class FolderSweep {
public:
    static constexpr int pageSize = ListingPages::pageSize;
    // Objects listed in one round before they are removed.
    static constexpr int batchObjects = 10000;
    // Far above a real account (one image per shot: 300 shoots of 40 shots
    // are 12,000), and what one deletion spends at most.
    static constexpr int maxListRequests = 1000;
    static constexpr int maxObjects = 250000;
    // The longest object name storage takes, in bytes: no folder whose path
    // is longer can hold an object.
    static constexpr int longestName = 1024;

    enum class Outcome {
        emptied,       // the last listing found nothing
        objectsRemain, // objects were still there after they had been removed
        unfinished,    // a ceiling was reached before a listing came back empty
    };
    struct Result {
        Outcome outcome = Outcome::emptied;
        int removed = 0; // objects the server confirmed removed
    };

    // Called with the number of objects removed so far, after each removal request.
    using Progress = std::function<void(int removed)>;

    // Request failures are thrown (BackendError) as they come.
    static QCoro::Task<Result> empty(BackendClient *client, QString bucket, QString folder, Progress progress = {});
};
