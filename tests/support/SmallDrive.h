#pragma once

#include <QString>

// A drive of its own for a test, as a small memory card: a tmpfs mounted at
// a folder, which the test fills up or makes read-only, so that a write to
// it fails where and as it fails on a card (the kernel refuses it, not a
// stand-in). The mount lives in a mount namespace of the test process's
// own, taken before any thread starts, so it is seen by every thread of the
// test and by nothing outside it, and goes with the process whatever
// happens; it is unmounted when the object goes.
//
// Mounting needs the superuser (as the tests run on CI); where it is not to
// be had, `why()` says so and the test skips.
class SmallDrive {
public:
    // Mounts a drive of `bytes` at `folder` (made when missing).
    explicit SmallDrive(const QString &folder, qint64 bytes = 512 * 1024);
    ~SmallDrive();
    SmallDrive(const SmallDrive &) = delete;
    SmallDrive &operator=(const SmallDrive &) = delete;

    // Empty when mounted; otherwise why not.
    QString why() const { return m_why; }
    QString folder() const { return m_folder; }

    // Writes a file that takes every byte left on the drive but `room` (in
    // whole blocks of 4096 bytes, as the drive counts them: one block is
    // room for one small file).
    bool fill(qint64 room = 0);
    // Mounts it again read-only, its files as they are.
    bool makeReadOnly();
    // Whether `folder` is a mount point of this process now.
    static bool isMounted(const QString &folder);

private:
    QString m_folder;
    QString m_why;
};
