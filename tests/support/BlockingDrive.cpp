/*
 * Makes the process's own path checks, syncs and renames block while a test keeps a drive
 * "stalled" under a chosen root, so the code under test can be seen waiting on it. stall() records
 * the root, the kind of call to block and the calling thread as the window thread. The functions
 * defined under the C library's names pass each path to wait(), which parks any other thread on a
 * condition variable until answer() clears the flag. Calls from the window thread never block;
 * they only set windowLooked, so a test can check that the window touched the drive. Each
 * replacement then forwards to the next definition found through dlsym(RTLD_NEXT).
 */
#include "BlockingDrive.h"

#include "ReviewFilePicker.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace BlockingDrive {
namespace {
// The atomics let every hook test the flags without the mutex. `stalled` is still cleared under
// the mutex, so a waiter cannot miss the wake-up between checking its predicate and going to
// sleep.
struct State {
    std::mutex mutex;
    std::condition_variable answered;
    std::atomic<bool> stalled = false;
    std::atomic<Stall> at = Stall::looks;
    // Holds at most 4095 bytes of the encoded root and always ends in a NUL.
    char root[4096] = {};
    size_t rootLength = 0;
    std::thread::id window;
    std::atomic<int> waiting = 0;
    std::atomic<bool> windowLooked = false;
};

// Never destroyed: looks may still wait on it as the process ends.
State &state()
{
    static State *const shared = new State;
    return *shared;
}
} // namespace

// `path`, reached at `at`, waits as the card does.
void wait(Stall at, const char *path)
{
    State &s = state();
    // Only the root itself and paths inside it match. With root "/media/card", both "/media/card"
    // and "/media/card/a" wait, but "/media/cards" does not, since the byte at rootLength is 's'.
    if (!s.stalled.load() || s.at.load() != at || !path || std::strncmp(path, s.root, s.rootLength) != 0 ||
        (path[s.rootLength] != '\0' && path[s.rootLength] != '/'))
        return;
    // Blocking here would freeze the test's own thread, so the call is only noted.
    if (std::this_thread::get_id() == s.window) {
        s.windowLooked = true;
        return;
    }
    std::unique_lock lock(s.mutex);
    // Counts parked threads, so a test can poll waiting() until a look has actually blocked.
    ++s.waiting;
    // Bounded, so that a look left waiting cannot keep a test alive.
    s.answered.wait_for(lock, std::chrono::seconds(120), [&s] { return !s.stalled.load(); });
    --s.waiting;
}

void look(const char *path) { wait(Stall::looks, path); }

// A descriptor's file waits as a sync on the card does.
void sync(int fd)
{
    if (!state().stalled.load() || state().at.load() != Stall::syncs)
        return;
    // readlink adds no terminator; the zeroed buffer and the size minus one keep one in place. If
    // readlink fails, the descriptor has no path to match and no wait happens.
    char path[4096] = {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    if (::readlink(link.constData(), path, sizeof path - 1) > 0)
        wait(Stall::syncs, path);
}

void stall(const QString &root, Stall at)
{
    State &s = state();
    const QByteArray path = QFile::encodeName(root);
    // Clearing first keeps a shorter new root from inheriting the tail of the previous one.
    std::memset(s.root, 0, sizeof s.root);
    std::memcpy(s.root, path.constData(), std::min<size_t>(path.size(), sizeof s.root - 1));
    s.rootLength = std::strlen(s.root);
    s.window = std::this_thread::get_id();
    s.windowLooked = false;
    s.at = at;
    // The picker's own drive checks are routed through look() as well, but only while looks are
    // being stalled.
    if (at == Stall::looks)
        ReviewFilePicker::setDriveWait([](const QString &looked) { look(QFile::encodeName(looked).constData()); });
    // Set last, so every hook that sees `stalled` also sees the finished root, thread and stage.
    s.stalled = true;
}

void answer()
{
    State &s = state();
    {
        const std::lock_guard lock(s.mutex);
        s.stalled = false;
    }
    s.answered.notify_all();
    // Drops the picker hook whichever stage was stalled.
    ReviewFilePicker::setDriveWait({});
}

int waiting() { return state().waiting; }

bool windowLooked() { return state().windowLooked; }

// RTLD_NEXT skips these definitions and returns the next one in search order, normally the C
// library's.
template <class F> F next(const char *name) { return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name)); }
} // namespace BlockingDrive

// The C library's looks at a path under their own names, for the whole
// process, each first waiting as the card would.
extern "C" {
int blockingStatx(int dirfd, const char *path, int flags, unsigned mask, void *buf) __asm__("statx");
int blockingStat(const char *path, void *buf) __asm__("stat");
int blockingStat64(const char *path, void *buf) __asm__("stat64");
int blockingLstat(const char *path, void *buf) __asm__("lstat");
int blockingLstat64(const char *path, void *buf) __asm__("lstat64");
int blockingAccess(const char *path, int mode) __asm__("access");
void *blockingOpendir(const char *path) __asm__("opendir");
int blockingFsync(int fd) __asm__("fsync");
int blockingFdatasync(int fd) __asm__("fdatasync");
int blockingSyncfs(int fd) __asm__("syncfs");
int blockingRename(const char *from, const char *to) __asm__("rename");
int blockingRenameat(int fromDir, const char *from, int toDir, const char *to) __asm__("renameat");
int blockingRenameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) __asm__("renameat2");

int blockingStatx(int dirfd, const char *path, int flags, unsigned mask, void *buf)
{
    // The lookup runs once, on the first call. The wait comes before the real call, so the stall
    // happens before the drive is touched.
    static const auto real = BlockingDrive::next<int (*)(int, const char *, int, unsigned, void *)>("statx");
    BlockingDrive::look(path);
    return real(dirfd, path, flags, mask, buf);
}
int blockingStat(const char *path, void *buf)
{
    static const auto real = BlockingDrive::next<int (*)(const char *, void *)>("stat");
    BlockingDrive::look(path);
    return real(path, buf);
}
int blockingStat64(const char *path, void *buf)
{
    static const auto real = BlockingDrive::next<int (*)(const char *, void *)>("stat64");
    BlockingDrive::look(path);
    return real(path, buf);
}
int blockingLstat(const char *path, void *buf)
{
    static const auto real = BlockingDrive::next<int (*)(const char *, void *)>("lstat");
    BlockingDrive::look(path);
    return real(path, buf);
}
int blockingLstat64(const char *path, void *buf)
{
    static const auto real = BlockingDrive::next<int (*)(const char *, void *)>("lstat64");
    BlockingDrive::look(path);
    return real(path, buf);
}
int blockingAccess(const char *path, int mode)
{
    static const auto real = BlockingDrive::next<int (*)(const char *, int)>("access");
    BlockingDrive::look(path);
    return real(path, mode);
}
void *blockingOpendir(const char *path)
{
    static const auto real = BlockingDrive::next<void *(*)(const char *)>("opendir");
    BlockingDrive::look(path);
    return real(path);
}
int blockingFsync(int fd)
{
    static const auto real = BlockingDrive::next<int (*)(int)>("fsync");
    BlockingDrive::sync(fd);
    return real(fd);
}
int blockingFdatasync(int fd)
{
    static const auto real = BlockingDrive::next<int (*)(int)>("fdatasync");
    BlockingDrive::sync(fd);
    return real(fd);
}
int blockingSyncfs(int fd)
{
    static const auto real = BlockingDrive::next<int (*)(int)>("syncfs");
    BlockingDrive::sync(fd);
    return real(fd);
}
// A rename waits by the name it puts in place (a relative one never is on the card).
int blockingRename(const char *from, const char *to)
{
    static const auto real = BlockingDrive::next<int (*)(const char *, const char *)>("rename");
    BlockingDrive::wait(BlockingDrive::Stall::renames, to);
    return real(from, to);
}
int blockingRenameat(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto real = BlockingDrive::next<int (*)(int, const char *, int, const char *)>("renameat");
    BlockingDrive::wait(BlockingDrive::Stall::renames, to);
    return real(fromDir, from, toDir, to);
}
int blockingRenameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    static const auto real = BlockingDrive::next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    BlockingDrive::wait(BlockingDrive::Stall::renames, to);
    return real(fromDir, from, toDir, to, flags);
}
}
