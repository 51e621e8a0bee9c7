#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// Whether a path may be opened for reading without the open or a read
// waiting for ever: only a regular file, after following links. A pipe (a
// FIFO, or a link to one) blocks its reader until a writer comes, and a
// device or socket is no footage either. Every file the user names (a pick,
// a typed path, an argument) is checked with it before anything reads it.
// Header only: the media module, which links nothing of the program, checks
// with it too.
namespace RegularFile {

enum class Problem { none, missing, notRegular, denied, unreadable };

// What the path leads to, and, when it is a regular file, its size in bytes
// in `size` (from the same look, so a size is never that of another file).
inline Problem check(const QString &path, qint64 *size = nullptr)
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
    if (size)
        *size = qint64(st.st_size);
    return Problem::none;
}

inline bool isRegular(const QString &path) { return check(path) == Problem::none; }

// Whether a listing may offer the path: a folder, or a file check() accepts.
// `seen` gets what the look found (type, size, time), so a listing shows
// the same look it judged.
inline bool isListable(const QString &path, struct stat *seen = nullptr)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (seen)
        *seen = st;
    return S_ISDIR(st.st_mode) || S_ISREG(st.st_mode);
}

} // namespace RegularFile
