#include "FolderSweep.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <deque>

namespace {

// What one sweep may still spend, shared by all its listings.
struct Budget {
    int listRequests = FolderSweep::maxListRequests;
    int objects = FolderSweep::maxObjects;
};

struct Listing {
    QStringList paths; // objects, as listed (a name goes back to the server unchanged)
    bool complete = true;
};

// A page by its entries' names and ids, in order: a repeat of the same answer
// has the same digest wherever it is asked.
QByteArray digest(const QList<StorageObject> &page)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const StorageObject &o : page) {
        hash.addData(o.name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(o.id.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    return hash.result();
}

// Every object under `root`, breadth first, within the budget.
QCoro::Task<Listing> listAll(QPointer<BackendClient> client, QString bucket, QString root, Budget *budget)
{
    Listing out;
    std::deque<QString> folders{root};
    QSet<QString> entered{root};
    QSet<QByteArray> seenPages;
    while (!folders.empty()) {
        const QString folder = folders.front();
        folders.pop_front();
        for (int offset = 0;; offset += FolderSweep::pageSize) {
            if (budget->listRequests <= 0 || !client) {
                out.complete = false;
                co_return out;
            }
            --budget->listRequests;
            QList<StorageObject> page = co_await client->listObjects(bucket, folder, FolderSweep::pageSize, offset);
            // More than was asked for is not read.
            if (page.size() > FolderSweep::pageSize)
                page.resize(FolderSweep::pageSize);
            const QByteArray key = digest(page);
            if (seenPages.contains(key))
                break;
            seenPages.insert(key);
            for (const StorageObject &o : std::as_const(page)) {
                if (budget->objects <= 0) {
                    out.complete = false;
                    co_return out;
                }
                const QString path = folder + u'/' + o.name;
                if (!o.isFolder()) {
                    --budget->objects;
                    out.paths << path;
                } else if (!entered.contains(path)) {
                    --budget->objects;
                    entered.insert(path);
                    folders.push_back(path);
                }
            }
            if (page.size() < FolderSweep::pageSize)
                break;
        }
    }
    co_return out;
}

} // namespace

QCoro::Task<FolderSweep::Outcome> FolderSweep::empty(BackendClient *client, QString bucket, QString folder)
{
    const QPointer<BackendClient> guard(client);
    Budget budget;
    QSet<QString> removed;
    for (;;) {
        const Listing found = co_await listAll(guard, bucket, folder, &budget);
        QStringList fresh;
        for (const QString &path : found.paths)
            if (!removed.contains(path))
                fresh << path;
        if (found.paths.isEmpty() && found.complete)
            co_return Outcome::emptied;
        if (!fresh.isEmpty() && guard) {
            co_await guard->removeObjects(bucket, fresh);
            for (const QString &path : std::as_const(fresh))
                removed.insert(path);
        }
        if (!found.complete || !guard)
            co_return Outcome::unfinished;
        if (fresh.isEmpty())
            co_return Outcome::objectsRemain;
    }
}
