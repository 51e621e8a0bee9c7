#pragma once

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

// Every look at a drive that a screen needs (a folder's rows, whether a path
// is a folder, which of a few folders exists) runs here, on a thread of its
// own that is never waited for: a memory card can stop answering at any
// moment, and whoever looks at it then waits as long as it is silent. The
// answers are plain values; their texts are made by whoever shows them.
namespace DriveLooks {

// One row of a folder as the file panels list it.
struct FolderEntry {
    QString name;
    QString path;
    qint64 size = 0;
    QDateTime modified;
    bool isDir = false;
    bool operator==(const FolderEntry &) const = default;
};

enum class FolderProblem { none, missing, denied };

// What reading a folder found: the folder read (the first of the candidates
// that is one), its rows in the panels' order, or why it cannot be listed.
struct FolderRead {
    QString folder;
    QList<FolderEntry> entries;
    FolderProblem problem = FolderProblem::none;
};

// What a typed path names.
struct PathLook {
    bool exists = false;
    bool isDir = false;
};

// `work` on a thread of its own that is never waited for: one that waits on
// a drive for good holds up neither the other looks nor the end of the
// process, which ends without it.
template <class T> QFuture<T> detached(std::function<T()> work)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    try {
        std::thread([promise, work = std::move(work)] {
            promise->addResult(work());
            promise->finish();
        }).detach();
    } catch (const std::system_error &) {
        promise->finish(); // no thread to be had: no answer
    }
    return future;
}

// What is being asked of drives, by key (a drive's mount folder, a path
// looked at), so that one that stalls is asked once however often a screen
// asks meanwhile. Never deleted: asking threads may outlive everything else.
template <class T> QFuture<T> askOnce(const QString &key, std::function<T()> work)
{
    struct Asking {
        std::mutex mutex;
        QHash<QString, QFuture<T>> asked;
    };
    static Asking *const shared = new Asking;
    const std::lock_guard lock(shared->mutex);
    if (const auto at = shared->asked.constFind(key); at != shared->asked.cend() && !at->isFinished())
        return *at;
    // Only what is still being asked is kept (a folder's rows are no small answer).
    shared->asked.removeIf([](const auto &asked) { return asked.value().isFinished(); });
    QFuture<T> answer = detached<T>(std::move(work));
    shared->asked.insert(key, answer);
    return answer;
}

// Reads the first of `candidates` that is a folder (the rest stand in for
// it when it has gone): its folders, then its files whose names match one
// of `patterns` in any case ("*.jpg" lists IMG_0001.JPG), each by name
// without regard to case; hidden entries are left out, and so is anything a
// listing may not offer (RegularFile::isListable). A folder that cannot be
// listed gives why, and no rows.
QFuture<FolderRead> readFolder(const QStringList &candidates, const QStringList &patterns);
// Whether `name` matches one of `patterns` ("*.png"), in any case: the one
// rule of every file panel.
bool matchesPatterns(const QString &name, const QStringList &patterns);
// Whether `path` exists and is a folder.
QFuture<PathLook> lookAt(const QString &path);

// What writing a file came to: written whole, or not at all (with the
// system's error number when it gave one); `dropped` when it was stopped
// before it was put in place; `readOnly` when the file there may not be
// written over, and was left as it was.
struct Written {
    bool written = false;
    bool dropped = false;
    int error = 0;
    bool readOnly = false;
};

// Who decides first whether a write puts its file in place: the write, once
// the file beside it is whole on the drive, or whoever stops waiting for it.
// Only the rename follows the write's decision, and a drive may still hold
// that: a write dropped before it never touches the file there, one dropped
// after it may yet land.
class WriteHold {
public:
    // Drops the write unless it has begun putting its file in place: false
    // then (it may still land).
    bool drop()
    {
        int seen = open;
        return m_state.compare_exchange_strong(seen, dropped) || seen == dropped;
    }
    // The write's side: whether it goes on to put its file in place (it can
    // no longer be dropped then).
    bool place()
    {
        int seen = open;
        return m_state.compare_exchange_strong(seen, placing);
    }
    bool isDropped() const { return m_state.load() == dropped; }

private:
    enum : int { open, dropped, placing };
    std::atomic<int> m_state = open;
};

// Writes what `content` gives (called on that thread, so that a source file
// is read there too; nothing when it gives nothing) to `path`, whole or not
// at all: beside the file, flushed and synced to the drive with each step
// checked (a buffered write fails at the flush, a card stalls in the sync),
// then renamed over it. It runs on a thread of its own that is never waited
// for, as every look does, since the drive the user chose may stop
// answering. A write dropped through `hold` before it is synced ends
// without touching the file there; on any failure the file there stays as
// it was and nothing is left beside it. A file there that is read-only (no
// one may write it, or this user may not) is not replaced, whoever runs
// Lomvu: whoever marked it so meant it to stay.
QFuture<Written> writeWhole(const QString &path, std::function<std::optional<QByteArray>()> content,
                            std::shared_ptr<WriteHold> hold);
// How many writes have not ended (tests wait for a dropped one to end).
int writesUnderWay();

// Makes every look at a path first wait as the drive holding it would
// (tests); an empty function waits for nothing.
void setWait(std::function<void(const QString &path)> wait);
// The wait in force now, for a look about to start.
std::function<void(const QString &path)> wait();

} // namespace DriveLooks
