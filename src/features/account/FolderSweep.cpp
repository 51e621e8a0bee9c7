/*
 * Empties a storage folder in rounds. listBatch walks the folder tree breadth first, paging each
 * folder and stopping at a repeated page. It spends a Budget that lives for the whole sweep, so
 * every round shares the ceilings. empty() removes each round's new paths in parts of one page and
 * remembers every path it asked to remove across rounds. It stops on an empty listing that was
 * read whole, on a round with nothing new, after a round the server confirmed no removal of, at a
 * ceiling, or when the client is gone.
 */
#include "FolderSweep.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <deque>

namespace {

// What one sweep may still spend, shared by all its rounds.
struct Budget {
    // Counts down. spent() is true once either reaches zero.
    int listRequests = FolderSweep::maxListRequests;
    int objects = FolderSweep::maxObjects;
    bool spent() const { return listRequests <= 0 || objects <= 0; }
};

struct Listing {
    QStringList paths; // objects, as listed (a name goes back to the server unchanged)
    // False when the walk stopped early: the budget ran out, the client is gone, or the batch is
    // full.
    bool whole = true; // every folder was listed to its end
};

// Up to a batch of the objects under `root`, breadth first, within the budget.
QCoro::Task<Listing> listBatch(QPointer<BackendClient> client, QString bucket, QString root, Budget *budget)
{
    Listing out;
    // The root counts as entered, so a listing that names it again does not queue it.
    std::deque<QString> folders{root};
    QSet<QString> entered{root};
    while (!folders.empty()) {
        const QString folder = folders.front();
        folders.pop_front();
        ListingPages pages(FolderSweep::maxListRequests);
        for (;;) {
            // Checked before each request, the first of each folder included. A page is taken
            // whole, so a batch can pass batchObjects by up to one page.
            if (budget->spent() || !client || out.paths.size() >= FolderSweep::batchObjects) {
                out.whole = false;
                co_return out;
            }
            --budget->listRequests;
            QList<StorageObject> page =
                co_await client->listObjects(bucket, folder, FolderSweep::pageSize, pages.offset());
            // More than was asked for is not read.
            if (page.size() > FolderSweep::pageSize)
                page.resize(FolderSweep::pageSize);
            // Each entry's name and id go into what take compares against the folder's earlier
            // pages.
            ListingPages::Page seen;
            for (const StorageObject &o : std::as_const(page)) {
                seen.add(o.name);
                seen.add(o.id);
                seen.endEntry();
            }
            const ListingPages::Next next = pages.take(seen);
            // A repeated page adds nothing, since its entries were taken already.
            if (next == ListingPages::Next::repeated)
                break;
            for (const StorageObject &o : std::as_const(page)) {
                const QString path = folder + u'/' + o.name;
                if (!o.isFolder()) {
                    --budget->objects;
                    out.paths << path;
                } else if (!entered.contains(path) && path.toUtf8().size() < FolderSweep::longestName) {
                    --budget->objects;
                    entered.insert(path);
                    folders.push_back(path);
                }
            }
            if (next != ListingPages::Next::more)
                break;
        }
    }
    co_return out;
}

} // namespace

QCoro::Task<FolderSweep::Result> FolderSweep::empty(BackendClient *client, QString bucket, QString folder,
                                                    Progress progress)
{
    const QPointer<BackendClient> guard(client);
    Budget budget;
    Result result;
    QSet<QString> removed;
    bool confirmedNone = false;
    for (;;) {
        const Listing found = co_await listBatch(guard, bucket, folder, &budget);
        // An empty batch that stopped early is not proof of an empty folder.
        if (found.paths.isEmpty() && found.whole) {
            result.outcome = Outcome::emptied;
            co_return result;
        }
        QStringList fresh;
        for (const QString &path : found.paths)
            if (!removed.contains(path))
                fresh << path;
        if (fresh.isEmpty()) {
            // Every listed path was already removed. If the budget is not spent, the server still
            // holds them.
            result.outcome = budget.spent() ? Outcome::unfinished : Outcome::objectsRemain;
            co_return result;
        }
        // Fresh names right after a removal the server confirmed none of: it
        // lists what it does not hold.
        if (confirmedNone || !guard) {
            result.outcome = Outcome::unfinished;
            co_return result;
        }
        int confirmed = 0;
        // For example, fresh paths filling two and a half pages go out in three requests.
        for (qsizetype from = 0; from < fresh.size(); from += pageSize) {
            const QStringList part = fresh.mid(from, pageSize);
            const int now = co_await guard->removeObjects(bucket, part);
            confirmed += now;
            result.removed += now;
            // Each path of the part is marked removed even when the server confirmed fewer, so a
            // later listing of it is not sent again.
            for (const QString &path : part)
                removed.insert(path);
            if (progress)
                progress(result.removed);
            if (!guard) {
                result.outcome = Outcome::unfinished;
                co_return result;
            }
        }
        // Counted over this round only. A later round that confirms any removal clears it.
        confirmedNone = confirmed == 0;
        if (budget.spent()) {
            result.outcome = Outcome::unfinished;
            co_return result;
        }
    }
}
