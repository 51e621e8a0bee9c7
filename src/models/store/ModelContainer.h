#pragma once

#include "ModelContext.h"
#include "StoreError.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// Opens the one SQLite store file for the six record types (and the ledger
// beside them, see ModelContext::ledger) and owns its main context. The schema
// is migrated additively by PRAGMA user_version; a file written by a newer
// version is refused rather than opened.
class ModelContainer : public QObject {
    Q_OBJECT

public:
    static constexpr int schemaVersion = 2;

    ~ModelContainer() override;

    // Opens (creating when missing) the store at `path`. Returns null and sets
    // `error` when it cannot be opened, also when another process (or another
    // container in this one) already has it open. A store whose disk has no
    // room for the index SQLite keeps beside it is opened with that index in
    // memory: it reads as ever, and its saves fail, saying the disk is full,
    // until there is room.
    static std::unique_ptr<ModelContainer> open(const QString &path, StoreOpenError *error);
    // The same, with the whole message in the resolved language.
    static std::unique_ptr<ModelContainer> open(const QString &path, QString *error);
    // The application's store: "default.store" in the app-data folder.
    static QString defaultPath();

    ModelContext *mainContext() const { return m_context; }
    QString path() const { return m_path; }
    // Folder of the files that hold external bytes.
    QString externalFolder() const;

private:
    ModelContainer(QString path, QString connection);
    // The newer schema version a store was written with, which is refused;
    // `error` is set when migrating failed.
    std::optional<int> migrate(QSqlError *error);
    void removeOrphanFiles();
    // Opens the store again with the index of its log in memory.
    bool openWithIndexInMemory();

    // Held for the container's lifetime: one process per store.
    bool lock(StoreOpenError *error);

    QString m_path;
    QString m_connection;
    int m_lockFd = -1;
    ModelContext *m_context = nullptr;
};
