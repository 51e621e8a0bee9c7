#include "DriveLooks.h"

#include "RegularFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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

// The file a write to `path` replaces: a link's target, as an editor saves
// through a link.
QString placeOf(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; hops < 16 && info.isSymLink(); ++hops)
        info.setFile(info.absoluteDir(), info.symLinkTarget());
    return info.filePath();
}

// A new file beside `target`, named after it, with the mode the file there
// has (or a new file's); -1 with errno when none can be made.
int openBeside(const QByteArray &target, mode_t mode, QByteArray &made)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = target + '.';
        for (int i = 0; i < 6; ++i)
            made += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = EIO;
            return false;
        }
        done += wrote;
    }
    return true;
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
    const QByteArray target = QFile::encodeName(placeOf(path));
    struct stat there {};
    const bool replacing = ::stat(target.constData(), &there) == 0;
    if (replacing && S_ISDIR(there.st_mode))
        return {false, false, EISDIR};
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return {false, false, errno};
    QByteArray beside;
    const int fd = openBeside(target, replacing ? there.st_mode & 07777 : 0666, beside);
    if (fd < 0)
        return {false, false, errno};
    if (replacing)
        (void)::fchmod(fd, there.st_mode & 07777); // as it was, past the umask; not every drive keeps modes
    // Every step that can fail is checked before the file is put in place:
    // a drive's refusal may come at the write, the sync or the close.
    const bool whole = writeAll(fd, *bytes) && ::fsync(fd) == 0;
    const int error = whole ? 0 : errno;
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    const int failure = error ? error : (closed ? 0 : errno);
    // The slow part is done: only the rename is left, and it is decided here.
    const bool dropped = failure == 0 && !hold.place();
    if (failure || dropped) {
        ::unlink(beside.constData());
        return {false, dropped, failure};
    }
    if (::rename(beside.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(beside.constData());
        return {false, false, renameError};
    }
    return {true, false, 0};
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
