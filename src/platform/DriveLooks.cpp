#include "DriveLooks.h"

#include "RegularFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace DriveLooks {
namespace {
std::function<void(const QString &)> &waitSlot()
{
    static std::function<void(const QString &)> slot;
    return slot;
}

std::atomic<int> &underWay()
{
    static std::atomic<int> count = 0;
    return count;
}

// Whether the file at `path` (a link's target) is there and read-only: no
// one may write it, or this user may not.
bool readOnlyThere(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat there {};
    if (::stat(name.constData(), &there) != 0 || !S_ISREG(there.st_mode))
        return false;
    if ((there.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(name.constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

Written writeNow(const QString &path, const std::function<std::optional<QByteArray>()> &content, WriteHold &hold,
                 const std::function<void(const QString &)> &wait)
{
    if (wait)
        wait(path);
    if (readOnlyThere(path))
        return {false, false, EACCES, true};
    const std::optional<QByteArray> bytes = content ? content() : std::nullopt;
    if (!bytes)
        return {false, false, 0};
    if (hold.isDropped())
        return {false, true, 0};
    // The slow part (the sync) is done when the write asks: only the rename
    // is left, and it is decided there.
    const WholeFile::Outcome out = WholeFile::write(path, *bytes, {.mayPlace = [&hold] { return hold.place(); }});
    return {out.placed(), out.declined, out.error};
}

QRegularExpression namePatterns(const QStringList &patterns)
{
    QStringList alternatives;
    for (const QString &pattern : patterns)
        alternatives << QRegularExpression::wildcardToRegularExpression(pattern);
    return QRegularExpression(alternatives.isEmpty() ? QStringLiteral(".*") : alternatives.join(u'|'),
                              QRegularExpression::CaseInsensitiveOption);
}

// Folders first, then by name without regard to case (and by case between
// names that differ only in it, so that the order is the same everywhere).
bool listedBefore(const FolderEntry &a, const FolderEntry &b)
{
    if (a.isDir != b.isDir)
        return a.isDir;
    const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
    return byName != 0 ? byName < 0 : a.name < b.name;
}

FolderProblem problemOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return FolderProblem::missing;
    if (!info.isReadable() || !info.isExecutable())
        return FolderProblem::denied;
    return FolderProblem::none;
}

FolderRead readNow(const QStringList &candidates, const QStringList &patterns,
                   const std::function<void(const QString &)> &wait)
{
    FolderRead out;
    // The first that is a folder; the last is read whatever it is, and says why not.
    for (const QString &path : candidates) {
        if (wait)
            wait(path);
        out.folder = path;
        out.problem = problemOf(path);
        if (out.problem != FolderProblem::missing)
            break;
    }
    if (out.folder.isEmpty() || out.problem != FolderProblem::none)
        return out;
    const QRegularExpression matches = namePatterns(patterns);
    QDirIterator entries(out.folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        const QString name = entries.fileName();
        if (name.startsWith(u'.'))
            continue;
        if (wait)
            wait(entry);
        // One look judges the entry and gives its row: the one rule of what may be opened.
        struct stat seen {};
        if (!RegularFile::isListable(entry, &seen))
            continue;
        const bool isDir = S_ISDIR(seen.st_mode);
        if (!isDir && !matches.match(name).hasMatch())
            continue;
        out.entries.append(
            {name, entry, isDir ? 0 : qint64(seen.st_size),
             QDateTime::fromMSecsSinceEpoch(qint64(seen.st_mtim.tv_sec) * 1000 + seen.st_mtim.tv_nsec / 1000000),
             isDir});
    }
    std::sort(out.entries.begin(), out.entries.end(), listedBefore);
    return out;
}
} // namespace

bool matchesPatterns(const QString &name, const QStringList &patterns)
{
    return namePatterns(patterns).match(name).hasMatch();
}

QFuture<FolderRead> readFolder(const QStringList &candidates, const QStringList &patterns)
{
    // A folder that stalls is read once however often it is opened meanwhile.
    return askOnce<FolderRead>(candidates.join(u'\n') + u'\t' + patterns.join(u'\n'),
                               [wait = wait(), candidates, patterns] { return readNow(candidates, patterns, wait); });
}

QFuture<PathLook> lookAt(const QString &path)
{
    return askOnce<PathLook>(QStringLiteral("look\t") + path, [wait = wait(), path] {
        if (wait)
            wait(path);
        const QFileInfo info(path);
        return PathLook{info.exists(), info.isDir()};
    });
}

QFuture<Written> writeWhole(const QString &path, std::function<std::optional<QByteArray>()> content,
                            std::shared_ptr<WriteHold> hold)
{
    ++underWay();
    QFuture<Written> written =
        detached<Written>([path, content = std::move(content), hold = std::move(hold), wait = wait()] {
            const Written out = writeNow(path, content, *hold, wait);
            --underWay();
            return out;
        });
    if (written.isFinished() && written.resultCount() == 0)
        --underWay(); // no thread to be had
    return written;
}

int writesUnderWay() { return underWay().load(); }

void setWait(std::function<void(const QString &path)> wait) { waitSlot() = std::move(wait); }

std::function<void(const QString &path)> wait() { return waitSlot(); }

} // namespace DriveLooks
