#pragma once

#include "L.h"

#include <QString>

class QSqlDatabase;
class QSqlError;

// Why the store could not do something, told twice: `reason` for the user, in
// both languages, and `detail`, the system's or the database's own words as
// they came (English), for whoever has to look closer.
struct StoreError {
    L reason;
    QString detail;
    // The disk had no room for what was written: freeing space mends it.
    bool diskFull = false;

    bool isNull() const { return reason.en.isEmpty() && detail.isEmpty(); }
    // The reason in the resolved language, the detail after it in brackets.
    QString text() const;

    // From what the database `db` said. SQLite reports a disk with no room
    // for its side files (the write-ahead log, its index) as an I/O error:
    // the system's own error number and the room left on the disk tell a
    // full disk from a failing one.
    static StoreError fromSql(const QSqlError &error, const QSqlDatabase &db);
    // From a failed system call's errno; `detail` says what was being done.
    // Every failure of the store, the sync's files and the preferences is
    // worded here, so that one cause is told in the same words everywhere.
    static StoreError fromErrno(int code, const QString &detail);
    // Whether the database found its file damaged (not a database, or corrupt).
    static bool isDamage(const QSqlError &error);
};

// Why the store could not be opened: what kind of failure, and the reason.
struct StoreOpenError {
    enum class Kind {
        // Nothing was there and the store could not be made.
        notCreated,
        // The store is there but cannot be opened (permissions, the disk).
        notOpened,
        // The store is there, untouched, but its disk has no room for what
        // opening it writes beside it.
        diskFull,
        // Another process has it open.
        locked,
        // Written by a newer version of Lomvu.
        newer,
        // The file is not a store any more.
        damaged,
    };
    Kind kind = Kind::notCreated;
    StoreError error;

    // The whole message: what happened, then why.
    L message() const;
};
