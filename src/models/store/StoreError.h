#pragma once

#include "L.h"

#include <QString>

class QSqlError;

// Why the store could not do something, told twice: `reason` for the user, in
// both languages, and `detail`, the system's or the database's own words as
// they came (English), for whoever has to look closer.
struct StoreError {
    L reason;
    QString detail;

    bool isNull() const { return reason.en.isEmpty() && detail.isEmpty(); }
    // The reason in the resolved language, the detail after it in brackets.
    QString text() const;

    // From what the database said.
    static StoreError fromSql(const QSqlError &error);
    // From a failed system call's errno; `detail` says what was being done.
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
