#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// Whether a path may be opened for reading without the open or a read
// waiting for ever: only a regular file, after following links. A pipe (a
// FIFO, or a link to one) blocks its reader until a writer comes, and a
// device or socket is no footage either. Header only: the media module,
// which links nothing of the program, checks with it too.
namespace RegularFile {

enum class Problem { none, missing, notRegular, denied, unreadable };

inline Problem check(const QString &path)
{
    if (path.isEmpty())
        return Problem::missing;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == EACCES || errno == EPERM     ? Problem::denied
               : errno == ENOENT || errno == ENOTDIR ? Problem::missing
                                                     : Problem::unreadable;
    if (!S_ISREG(st.st_mode))
        return Problem::notRegular;
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return errno == EACCES || errno == EPERM ? Problem::denied : Problem::unreadable;
    return Problem::none;
}

inline bool isRegular(const QString &path) { return check(path) == Problem::none; }

} // namespace RegularFile
