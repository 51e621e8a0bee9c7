/*
 * Mounts a small tmpfs at a test folder so that writes fail the way they do on a full or read-only
 * card. A constructor that runs before main unshares the mount namespace and makes every mount
 * private. Its verdict goes into one shared string, which each SmallDrive copies into m_why, and
 * every later step does nothing while m_why is non-empty. fill() writes until the kernel answers
 * ENOSPC, makeReadOnly() remounts in place, and the destructor detaches the mount. isMounted()
 * reads the process's mount table.
 */
#include "SmallDrive.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// Why the process has no mount namespace of its own; empty when it has.
QString &isolation()
{
    // A function-local static is built on its first call, so it is ready even when the constructor
    // below calls it before main and before other file-scope statics exist.
    static QString why = QStringLiteral("not yet isolated");
    return why;
}

// Before main, while the process has one thread: a namespace taken later
// would be the calling thread's alone. Mounts made in it are private, so
// none reaches the machine's own.
__attribute__((constructor)) void isolateMounts()
{
    if (::geteuid() != 0) {
        isolation() = QStringLiteral("mounting a drive needs the superuser");
        return;
    }
    // Without MS_REC | MS_PRIVATE on /, the new namespace would still share mount events with its
    // parent, and the tmpfs would appear outside the test.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        isolation() = QStringLiteral("no mount namespace of the test's own: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    isolation().clear();
}
} // namespace

SmallDrive::SmallDrive(const QString &folder, qint64 bytes) : m_folder(QDir(folder).absolutePath())
{
    m_why = isolation();
    if (!m_why.isEmpty())
        return;
    if (!QDir().mkpath(m_folder)) {
        m_why = QStringLiteral("cannot make %1").arg(m_folder);
        return;
    }
    // tmpfs takes the size in bytes: the default 512 * 1024 gives "size=524288,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("smalldrive", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0)
        m_why = QStringLiteral("cannot mount a drive at %1: %2")
                    .arg(m_folder, QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDrive::~SmallDrive()
{
    if (m_why.isEmpty())
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDrive::fill(qint64 room)
{
    if (!m_why.isEmpty())
        return false;
    // The room is held by a file of its own while the rest fills, then freed.
    const QByteArray held = QFile::encodeName(m_folder + QStringLiteral("/room"));
    if (room > 0) {
        const int roomFd = ::open(held.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const QByteArray bytes(room, 'r');
        const bool made = roomFd >= 0 && ::write(roomFd, bytes.constData(), size_t(bytes.size())) == room;
        if (roomFd >= 0)
            ::close(roomFd);
        if (!made)
            return false;
    }
    const auto freeRoom = qScopeGuard([&] {
        if (room > 0)
            ::unlink(held.constData());
    });
    const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    ssize_t wrote = 0;
    // The loop stops only when write returns 0 or fails. A short final write is followed by one
    // more call that fails, and only a failure with ENOSPC counts as full.
    while ((wrote = ::write(fd, block.constData(), size_t(block.size()))) > 0) {
    }
    const bool full = wrote < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

bool SmallDrive::makeReadOnly()
{
    return m_why.isEmpty() && ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                                      MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

bool SmallDrive::isMounted(const QString &folder)
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QString wanted = QDir(folder).absolutePath();
    QTextStream in(&mounts);
    // The second space-separated field of each line is the mount point. A path containing a space
    // is written escaped there and would not match.
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine())
        if (line.section(u' ', 1, 1) == wanted)
            return true;
    return false;
}
