#pragma once

#include "Record.h"
#include "StoreError.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <map>
#include <optional>

class ModelContainer;
class QSqlError;

// The folder of stored files (storyboards, thumbnails), for bytes written ahead
// of the rows that will name them, on any thread: a plan's pictures are written
// on the worker that read the plan, so the window does not wait for the disk.
// A file written here belongs to nothing until a saved row names it; whoever
// wrote it removes it when the rows are not stored after all.
class StoredFiles {
public:
    StoredFiles() = default;
    explicit StoredFiles(QString folder) : m_folder(std::move(folder)) {}

    // Writes the bytes to a new file, whole and on the disk; its id, or
    // nothing with `error` saying why.
    std::optional<QString> write(const QByteArray &bytes, StoreError *error) const;
    void remove(const QString &id) const;

private:
    QString m_folder;
};

// The single main context of the store, on the GUI thread. Every change marks
// it dirty and schedules one coalesced automatic save on the event loop;
// save() writes all rows at once in one transaction.
class ModelContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)

public:
    // The context screens and services reach by default.
    static ModelContext *main();
    static void setMain(ModelContext *context);

    ~ModelContext() override;

    // Takes ownership. Related records (a shoot's shots and checklist, a shot's
    // shoot) come along. A progress record whose lessonID is already stored is
    // merged into the stored one, which is returned.
    Record *insert(Record *record);
    template <class T> T *insert(T *record) { return static_cast<T *>(insert(static_cast<Record *>(record))); }

    // Deleting a shoot deletes its shots and checklist items.
    void remove(Record *record);

    // Where files for external fields can be written ahead of their rows.
    StoredFiles storedFiles() const { return StoredFiles(m_externalDir.absolutePath()); }

    // Writes all pending rows in one transaction: when a row cannot be written,
    // no row is, the changes stay pending and saveFailed() is emitted. Stored
    // files (storyboards, thumbnails) go first; one that cannot be written keeps
    // its bytes pending (its row still names the previous file) while the rest
    // of the save goes through, and saveFailed() is emitted as well.
    Q_INVOKABLE bool save(QString *error = nullptr);

    // Live records of one type, stable-sorted by a field (empty: insertion order).
    QList<Record *> fetch(const RecordSchema &schema, const QString &sortBy = {}, bool ascending = true) const;
    template <class T> QList<T *> fetch(const QString &sortBy = {}, bool ascending = true) const
    {
        QList<T *> out;
        for (Record *r : fetch(T::staticSchema(), sortBy, ascending))
            out.append(static_cast<T *>(r));
        return out;
    }
    qsizetype fetchCount(const RecordSchema &schema) const { return live(schema).size(); }
    template <class T> qsizetype fetchCount() const { return fetchCount(T::staticSchema()); }

    // The ledger: small entries of bookkeeping beside the records, by scope and
    // key. An entry that describes records (what a sync last exchanged for a
    // shot, say) is written in the same transaction as those records' pending
    // changes, never before them: a crash leaves both or neither. Changes are
    // pending like a record's and go with the next save; a save that cannot
    // write some stored file keeps the ledger's changes pending with it.
    // The entries of `scope`, pending changes included. Reads the store.
    QHash<QString, QByteArray> ledger(const QString &scope) const;
    // Sets (or, with none, removes) one entry.
    void setLedgerEntry(const QString &scope, const QString &key, const std::optional<QByteArray> &value);
    // Removes every entry of `scope`, those set before included.
    void clearLedger(const QString &scope);

    bool hasChanges() const { return m_hasChanges; }
    // Milliseconds between a change and its automatic save.
    void setAutosaveDelay(int ms) { m_autosave.setInterval(ms); }
    // The technical text of the last failed save (empty once a save succeeds).
    QString lastError() const { return m_lastFailure.detail; }
    // The same failure with its reason for the user.
    StoreError lastFailure() const { return m_lastFailure; }
    // How many records of each type have changes not yet on disk (new,
    // edited or removed), in schema order, types without any left out.
    QList<std::pair<const RecordSchema *, int>> unsavedCounts() const;

    // Every record type, parents before children (written by the record generator).
    static const QList<const RecordSchema *> &schemas();
    // For names that come from QML (a Query's type).
    static const RecordSchema *schemaNamed(const QString &typeName);

signals:
    // Records of this type were inserted, removed or edited. Compare it with
    // T::staticSchema(), or use the helpers of RefreshAfterChanges.h.
    void didChange(const RecordSchema *schema);
    void hasChangesChanged();
    void saved();
    void saveFailed(const QString &error);

private:
    friend class ModelContainer;
    friend class Record;

    ModelContext(QSqlDatabase db, QDir externalDir, QObject *parent);
    bool load(QSqlError *error);
    void recordChanged(Record *record);
    void touch(const RecordSchema &schema);
    std::optional<QByteArray> readExternal(const QString &fileId) const;
    QString externalPath(const QString &fileId) const { return m_externalDir.filePath(fileId); }
    void insertOne(Record *record, QList<Record *> &added);
    QList<Record *> &live(const RecordSchema &schema);
    const QList<Record *> &live(const RecordSchema &schema) const;
    // The statements of one save, prepared once each.
    class Statements {
    public:
        QSqlQuery *of(const QSqlDatabase &db, const RecordSchema &schema, bool isNew, StoreError *error);

    private:
        std::map<std::pair<const RecordSchema *, bool>, QSqlQuery> m_prepared;
    };
    bool writeRow(Record *record, Statements &statements, StoreError *error);
    bool writeLedger(StoreError *error);
    void markChanged();

    QSqlDatabase m_db;
    QDir m_externalDir;
    QHash<const RecordSchema *, QList<Record *>> m_live;
    QList<Record *> m_deleted;
    // New or edited records still to be written.
    QSet<Record *> m_pending;
    // Ledger changes still to be written, by scope.
    struct LedgerChanges {
        bool cleared = false;
        QHash<QString, std::optional<QByteArray>> entries;
    };
    QHash<QString, LedgerChanges> m_ledger;
    QTimer m_autosave;
    bool m_hasChanges = false;
    StoreError m_lastFailure;
};
