#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile {
namespace {

// The file a write to `path` replaces: a link's target.
QString placeOf(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; hops < 16 && info.isSymLink(); ++hops)
        info.setFile(info.absoluteDir(), info.symLinkTarget());
    return info.filePath();
}

// A new file beside `target`, named after it and by no one else (O_EXCL);
// -1 with errno when none can be made.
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
                errno = ENOSPC; // nothing taken: no room
            return false;
        }
        done += wrote;
    }
    return true;
}

} // namespace

Outcome write(const QString &path, const QByteArray &bytes, const Options &options)
{
    const QByteArray target = QFile::encodeName(placeOf(path));
    struct stat there {};
    const bool replacing = ::stat(target.constData(), &there) == 0;
    if (replacing && S_ISDIR(there.st_mode))
        return {EISDIR};
    // The rename would replace a file that may not be written; it is refused as opening it would be.
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return {errno};
    QByteArray beside;
    const int fd = openBeside(target, replacing ? there.st_mode & 07777 : options.newFileMode, beside);
    if (fd < 0)
        return {errno};
    if (replacing)
        (void)::fchmod(fd, there.st_mode & 07777); // as it was, past the umask; not every drive keeps modes
    // Every step that can fail is checked before the file is put in place.
    const bool whole = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = whole ? 0 : errno;
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    const int failure = error ? error : (closed ? 0 : errno);
    const bool declined = failure == 0 && options.mayPlace && !options.mayPlace();
    if (failure || declined) {
        ::unlink(beside.constData());
        return {failure, declined};
    }
    if (::rename(beside.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(beside.constData());
        return {renameError};
    }
    return {};
}

} // namespace WholeFile
