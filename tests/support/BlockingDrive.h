#pragma once

#include <QString>
#include <atomic>

// A memory card whose reader stalls. While it stalls, every look at a path
// on it waits until it answers again: the file panel's own looks (the drive
// wait of ReviewFilePicker) and every stat, access check and listing of the
// process, whoever makes it (Qt's file classes included), as a card's driver
// keeps them. A card that stops answering once a file is being written to
// it stalls where a real one does: what was written sits in the page cache,
// and the sync of a file on it (fsync, fdatasync, syncfs), or the rename
// that puts a file in place, waits. Whatever waits on the window's thread
// is noted and let through at once, so that a test fails on it rather than
// hang.
//
// The system's calls are stood in for by functions of the C library's names
// in BlockingDrive.cpp, which only a test that stalls a card links.
namespace BlockingDrive {

// What of a card waits while it stalls.
enum class Stall { looks, syncs, renames };

// The card at `root` stops answering at `at`; the calling thread is the window's.
void stall(const QString &root, Stall at = Stall::looks);
// The card answers again.
void answer();
// How many looks wait on the card now.
int waiting();
// Whether the window's thread looked at (or synced, or renamed on) the card since it stalled.
bool windowLooked();

} // namespace BlockingDrive
