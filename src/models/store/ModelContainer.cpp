#include "ModelContainer.h"
#include "StoreError.h"
#include "StoreLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Each step runs in one transaction that ends by raising user_version.
const char *const migrations[] = {
    // 1: the six record types.
    R"sql(
CREATE TABLE "gear_item" (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  "name" TEXT NOT NULL, "kindRaw" TEXT NOT NULL, "notes" TEXT NOT NULL, "addedAt" INTEGER NOT NULL,
  "modelID" TEXT, "isPrimary" INTEGER NOT NULL DEFAULT 0, "syncID" TEXT);
CREATE TABLE "shoot" (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  "title" TEXT NOT NULL, "client" TEXT NOT NULL, "shootTypeRaw" TEXT NOT NULL, "date" INTEGER NOT NULL,
  "locationName" TEXT NOT NULL, "isIndoor" INTEGER NOT NULL, "wantsVertical" INTEGER NOT NULL,
  "goal" TEXT NOT NULL, "audience" TEXT NOT NULL, "notes" TEXT NOT NULL, "createdAt" INTEGER NOT NULL,
  "deliverables" BLOB NOT NULL DEFAULT '[]', "syncID" TEXT, "mediumRaw" TEXT NOT NULL DEFAULT 'video');
CREATE TABLE "shot" (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  "order" INTEGER NOT NULL, "segment" TEXT NOT NULL, "title" TEXT NOT NULL, "sizeRaw" TEXT NOT NULL,
  "angleRaw" TEXT NOT NULL, "moveID" TEXT, "lens" TEXT NOT NULL, "priorityRaw" TEXT NOT NULL,
  "minutes" INTEGER NOT NULL, "isVertical" INTEGER NOT NULL, "done" INTEGER NOT NULL DEFAULT 0,
  "notes" TEXT NOT NULL DEFAULT '', "syncID" TEXT, "storyboard" TEXT,
  shoot_id INTEGER REFERENCES "shoot"(id) ON DELETE CASCADE);
CREATE INDEX shot_shoot ON "shot"(shoot_id);
CREATE TABLE "checklist_item" (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  "phaseRaw" TEXT NOT NULL, "syncID" TEXT, "text" TEXT NOT NULL, "done" INTEGER NOT NULL DEFAULT 0,
  "order" INTEGER NOT NULL,
  shoot_id INTEGER REFERENCES "shoot"(id) ON DELETE CASCADE);
CREATE INDEX checklist_item_shoot ON "checklist_item"(shoot_id);
CREATE TABLE "lesson_progress" (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  "lessonID" TEXT NOT NULL UNIQUE, "cardsRead" INTEGER NOT NULL DEFAULT 0,
  "bestScore" INTEGER NOT NULL DEFAULT 0, "quizTotal" INTEGER NOT NULL DEFAULT 0,
  "drillDone" INTEGER NOT NULL DEFAULT 0, "updatedAt" INTEGER NOT NULL);
CREATE TABLE "review_record" (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  "createdAt" INTEGER NOT NULL, "title" TEXT NOT NULL DEFAULT '', "kindRaw" TEXT NOT NULL DEFAULT 'video',
  "lessonID" TEXT, "mediaSummary" TEXT NOT NULL DEFAULT '', "thumbnail" TEXT,
  "checksData" BLOB NOT NULL DEFAULT x'', "timelineData" BLOB NOT NULL DEFAULT x'',
  "deviceName" TEXT, "adviceNoteData" BLOB, "adviceCameraName" TEXT);
)sql",
    // 2: bookkeeping kept beside the records (see ModelContext::ledger), so that it
    // is written in the same transaction as the records it describes.
    R"sql(
CREATE TABLE "ledger" (
  "scope" TEXT NOT NULL, "key" TEXT NOT NULL, "value" BLOB NOT NULL,
  PRIMARY KEY ("scope", "key")) WITHOUT ROWID;
)sql",
};
static_assert(std::size(migrations) == ModelContainer::schemaVersion);

bool execAll(QSqlDatabase &db, const QString &script, QSqlError *error)
{
    for (const QString &statement : script.split(u';', Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

bool pragma(QSqlDatabase &db, const QString &statement, QVariant *result, QSqlError *error)
{
    QSqlQuery q(db);
    if (!q.exec(statement)) {
        *error = q.lastError();
        return false;
    }
    if (result && q.next())
        *result = q.value(0);
    return true;
}

// Opens the store's connection in the store's modes. With `indexInMemory`
// the index of its log is kept in this process's memory (exclusive locking,
// set before the first read): on a disk with no room SQLite can neither
// grow the shared index beside the store nor open the store the usual way.
// The store then reads as ever, and a save fails while the disk is full,
// saying so, and goes through once there is room. The lock file keeps every
// other Lomvu away, so no other process needs the shared index.
bool openConnection(QSqlDatabase &db, bool indexInMemory, QSqlError *error)
{
    db.close();
    if (!db.open()) {
        *error = db.lastError();
        return false;
    }
    if (indexInMemory && !pragma(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"), nullptr, error))
        return false;
    QVariant mode;
    return pragma(db, QStringLiteral("PRAGMA journal_mode=WAL"), &mode, error) &&
           pragma(db, QStringLiteral("PRAGMA synchronous=FULL"), nullptr, error) &&
           pragma(db, QStringLiteral("PRAGMA foreign_keys=ON"), nullptr, error) &&
           pragma(db, QStringLiteral("PRAGMA busy_timeout=5000"), nullptr, error);
}
} // namespace

ModelContainer::ModelContainer(QString path, QString connection)
    : m_path(std::move(path)), m_connection(std::move(connection))
{}

ModelContainer::~ModelContainer()
{
    delete m_context;
    m_context = nullptr;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    if (m_lockFd >= 0)
        ::close(m_lockFd); // releases the lock
}

bool ModelContainer::lock(StoreOpenError *error)
{
    // A lock file beside the store, not the store itself: SQLite's own locks
    // on the database file must stay SQLite's.
    const QByteArray lockPath = QFile::encodeName(m_path + QStringLiteral("-lock"));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        error->error = StoreError::fromErrno(
            errno, QStringLiteral("The lock file %1 could not be opened").arg(QFile::decodeName(lockPath)));
        return false;
    }
    int result = 0;
    do
        result = ::flock(m_lockFd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return true;
    const int why = errno;
    ::close(m_lockFd);
    m_lockFd = -1;
    if (why == EWOULDBLOCK) {
        error->kind = StoreOpenError::Kind::locked;
        error->error = {L("The data store is already open in another Lomvu process; close that one first",
                          "A base de dados já está aberta noutro processo do Lomvu; fecha esse primeiro"),
                        m_path};
    } else {
        error->error = StoreError::fromErrno(why, QStringLiteral("The data store %1 could not be locked").arg(m_path));
    }
    return false;
}

QString ModelContainer::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("default.store"));
}

QString ModelContainer::externalFolder() const { return m_path + QStringLiteral("-files"); }

std::unique_ptr<ModelContainer> ModelContainer::open(const QString &path, QString *error)
{
    StoreOpenError why;
    auto container = open(path, &why);
    if (!container && error)
        *error = why.message().text();
    return container;
}

std::unique_ptr<ModelContainer> ModelContainer::open(const QString &path, StoreOpenError *error)
{
    const QFileInfo info(path);
    // What a failure is called depends on whether there was a store to open.
    StoreOpenError failure;
    failure.kind = info.exists() ? StoreOpenError::Kind::notOpened : StoreOpenError::Kind::notCreated;
    auto fail = [&]() -> std::unique_ptr<ModelContainer> {
        // A store that is there was left as it was: only room is missing.
        if (failure.error.diskFull && failure.kind == StoreOpenError::Kind::notOpened)
            failure.kind = StoreOpenError::Kind::diskFull;
        if (error)
            *error = failure;
        return nullptr;
    };
    std::unique_ptr<ModelContainer> container;
    auto failSql = [&](const QSqlError &e, const QSqlDatabase &db) {
        failure.error = StoreError::fromSql(e, db);
        if (StoreError::isDamage(e)) {
            failure.kind = StoreOpenError::Kind::damaged;
            failure.error = {L("The data store is damaged and cannot be read; Lomvu has left the file as it is",
                               "A base de dados está danificada e não pode ser lida; o Lomvu deixou o ficheiro como "
                               "estava"),
                             QStringLiteral("%1: %2").arg(info.absoluteFilePath(), failure.error.detail)};
        }
        // The store is there and whole, its disk only full: the user's data
        // is shown, and saves say why they fail until there is room.
        if (failure.error.diskFull && failure.kind == StoreOpenError::Kind::notOpened &&
            container->openWithIndexInMemory()) {
            qCDebug(lcStore) << "opened with the log's index in memory:" << failure.error.detail;
            return std::move(container);
        }
        return fail();
    };
    if (!QDir().mkpath(info.absolutePath())) {
        failure.kind = StoreOpenError::Kind::notCreated;
        failure.error.reason =
            L("the folder %1 could not be made", "não foi possível criar a pasta %1").arg(info.absolutePath());
        return fail();
    }

    const QString connection = QStringLiteral("lomvu-store-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    container.reset(new ModelContainer(info.absoluteFilePath(), connection));
    if (!container->lock(&failure))
        return fail();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(info.absoluteFilePath());
    QSqlError why;
    if (!openConnection(db, false, &why))
        return failSql(why, db);
    if (const auto newer = container->migrate(&why)) {
        failure.kind = StoreOpenError::Kind::newer;
        failure.error = {L("The data store was written by a newer version of Lomvu (schema %1; this version reads up "
                           "to %2); update Lomvu to open it",
                           "A base de dados foi gravada por uma versão mais recente do Lomvu (esquema %1; esta versão "
                           "lê até ao %2); atualiza o Lomvu para a abrir")
                             .arg(QString::number(*newer))
                             .arg(QString::number(schemaVersion)),
                         info.absoluteFilePath()};
        return fail();
    }
    if (why.isValid())
        return failSql(why, db);

    container->m_context = new ModelContext(db, QDir(container->externalFolder()), nullptr);
    if (!container->m_context->load(&why))
        return failSql(why, db);
    container->removeOrphanFiles();
    return container;
}

bool ModelContainer::openWithIndexInMemory()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    delete m_context;
    m_context = nullptr;
    QSqlError error;
    if (!openConnection(db, true, &error) || migrate(&error) || error.isValid())
        return false;
    auto *context = new ModelContext(db, QDir(externalFolder()), nullptr);
    if (!context->load(&error)) {
        delete context;
        return false;
    }
    m_context = context;
    return true;
}

std::optional<int> ModelContainer::migrate(QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QVariant version;
    if (!pragma(db, QStringLiteral("PRAGMA user_version"), &version, error))
        return std::nullopt;
    const int current = version.toInt();
    if (current > schemaVersion)
        return current;
    for (int v = current; v < schemaVersion; ++v) {
        qCDebug(lcStore) << "migrating from version" << v;
        if (!db.transaction()) {
            *error = db.lastError();
            return std::nullopt;
        }
        if (!execAll(db, QString::fromUtf8(migrations[v]), error) ||
            !execAll(db, QStringLiteral("PRAGMA user_version = %1").arg(v + 1), error)) {
            db.rollback();
            return std::nullopt;
        }
        if (!db.commit()) {
            // Keep the reason (a full disk, a read-only folder): it is all the user gets.
            *error = db.lastError();
            db.rollback();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void ModelContainer::removeOrphanFiles()
{
    // A crash between writing a file and committing its row leaves the file behind.
    QDir dir(externalFolder());
    if (!dir.exists())
        return;
    QSet<QString> referenced;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    for (const char *sql : {"SELECT \"storyboard\" FROM \"shot\" WHERE \"storyboard\" IS NOT NULL",
                            "SELECT \"thumbnail\" FROM \"review_record\" WHERE \"thumbnail\" IS NOT NULL"}) {
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(sql)))
            return; // when in doubt, keep every file
        while (q.next())
            referenced.insert(q.value(0).toString());
    }
    // Half-written files beside one (a crash in the middle of a write) go
    // too: the store is locked, so nothing is writing them now.
    for (const QString &name : dir.entryList(QDir::Files))
        if (!referenced.contains(name))
            dir.remove(name);
}
