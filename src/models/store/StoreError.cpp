#include "StoreError.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {
// SQLite's primary result codes (the low byte of an extended one).
enum SqliteCode {
    sqlitePerm = 3,
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteNoMem = 7,
    sqliteReadOnly = 8,
    sqliteIoErr = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteCantOpen = 14,
    sqliteAuth = 23,
    sqliteNotADb = 26,
};

int primaryCode(const QSqlError &e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    if (ok)
        return code & 0xff;
    // Qt reports a failed COMMIT or BEGIN without SQLite's code, but with its
    // message, which SQLite words the same for every error of a kind.
    static const std::pair<const char *, int> messages[] = {
        {"database or disk is full", sqliteFull}, {"attempt to write a readonly database", sqliteReadOnly},
        {"disk I/O error", sqliteIoErr},          {"database disk image is malformed", sqliteCorrupt},
        {"file is not a database", sqliteNotADb}, {"unable to open database file", sqliteCantOpen},
        {"database is locked", sqliteBusy},       {"database table is locked", sqliteLocked},
        {"out of memory", sqliteNoMem},           {"access permission denied", sqlitePerm},
    };
    const QString said = e.databaseText();
    for (const auto &[message, primary] : messages)
        if (said.startsWith(QLatin1String(message)))
            return primary;
    return -1;
}

// Less room than this on the store's disk, when SQLite fails to write, is a
// full disk: a save's log, or the index the log needs as a store opens,
// asks for tens of kilobytes to a few megabytes at once.
constexpr unsigned long long noRoomBelow = 1024 * 1024;

bool meansFull(int code) { return code == ENOSPC || code == EDQUOT || code == EFBIG; }

// The system's error number behind the database's last failure (0 when it
// gave none): SQLite keeps it, but only at its own interface.
int systemError(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return 0;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    return connection ? sqlite3_system_errno(connection) : 0;
}

// Whether the disk holding `file` has no room left to speak of.
bool noRoomFor(const QString &file)
{
    if (file.isEmpty())
        return false;
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &disk) != 0)
        return false;
    // The superuser may use the blocks kept back from everyone else.
    const auto blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    return (unsigned long long)blocks * disk.f_frsize < noRoomBelow;
}

const L &diskIsFull()
{
    static const L text("the disk is full", "o disco está cheio");
    return text;
}
const L &notAllowed()
{
    static const L text("Lomvu may not write to its data folder",
                        "o Lomvu não tem permissão para escrever na sua pasta de dados");
    return text;
}
const L &diskError()
{
    static const L text("the disk reported an error", "o disco comunicou um erro");
    return text;
}
} // namespace

QString StoreError::text() const
{
    const QString why = reason.text();
    if (detail.isEmpty())
        return why + u'.';
    return why.isEmpty() ? detail : QStringLiteral("%1 (%2).").arg(why, detail);
}

bool StoreError::isDamage(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == sqliteCorrupt || code == sqliteNotADb;
}

StoreError StoreError::fromSql(const QSqlError &e, const QSqlDatabase &db)
{
    const QString said = e.text().trimmed();
    StoreError out;
    out.detail =
        said.isEmpty() ? QStringLiteral("the database gave no reason (code %1)").arg(e.nativeErrorCode()) : said;
    const int code = primaryCode(e);
    // SQLite keeps the system's error only for these two, and words a file
    // it could not grow (past a size limit, or its index of the log on a
    // full disk) as an I/O error.
    const int system = code == sqliteIoErr || code == sqliteCantOpen ? systemError(db) : 0;
    if (system != 0)
        out.detail += QStringLiteral("; ") + QString::fromLocal8Bit(std::strerror(system));
    if (code == sqliteFull || meansFull(system) || (code == sqliteIoErr && noRoomFor(db.databaseName()))) {
        out.reason = diskIsFull();
        out.diskFull = true;
        return out;
    }
    switch (code) {
    case sqliteReadOnly:
    case sqlitePerm:
    case sqliteAuth:
        out.reason = notAllowed();
        break;
    case sqliteCantOpen:
        out.reason =
            L("the data store's file could not be opened", "não foi possível abrir o ficheiro da base de dados");
        break;
    case sqliteIoErr:
        out.reason = diskError();
        break;
    case sqliteCorrupt:
    case sqliteNotADb:
        out.reason = L("the data store is damaged", "a base de dados está danificada");
        break;
    case sqliteBusy:
    case sqliteLocked:
        out.reason = L("another program is using the data store", "outro programa está a usar a base de dados");
        break;
    case sqliteNoMem:
        out.reason = L("there was not enough memory", "faltou memória");
        break;
    default:
        out.reason = L("the database reported an error", "a base de dados comunicou um erro");
        break;
    }
    return out;
}

StoreError StoreError::fromErrno(int code, const QString &detail)
{
    StoreError out;
    out.detail = QStringLiteral("%1: %2").arg(detail, QString::fromLocal8Bit(std::strerror(code)));
    if (meansFull(code)) {
        out.reason = diskIsFull();
        out.diskFull = true;
        return out;
    }
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
        out.reason = notAllowed();
        break;
    case EIO:
        out.reason = diskError();
        break;
    default:
        out.reason = L("the system reported an error", "o sistema comunicou um erro");
        break;
    }
    return out;
}

L StoreOpenError::message() const
{
    L head;
    switch (kind) {
    case Kind::notCreated:
        head = L("Could not create the data store: ", "Não foi possível criar a base de dados: ");
        break;
    case Kind::notOpened:
    case Kind::diskFull:
        head = L("Could not open the data store: ", "Não foi possível abrir a base de dados: ");
        break;
    case Kind::locked:
    case Kind::newer:
    case Kind::damaged:
        break;
    }
    // What mends it, and that nothing was lost meanwhile.
    L remedy;
    if (kind == Kind::diskFull)
        remedy = L(". Nothing in it was changed: free some space on that disk and start Lomvu again",
                   ". Nada nela foi alterado: liberta algum espaço nesse disco e abre o Lomvu de novo");
    else if (error.diskFull)
        remedy = L(". Free some space on that disk and start Lomvu again",
                   ". Liberta algum espaço nesse disco e abre o Lomvu de novo");
    const QString tail = error.detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (%1).").arg(error.detail);
    return head + error.reason + remedy + L::both(tail);
}
