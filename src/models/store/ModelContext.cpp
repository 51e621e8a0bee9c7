/*
 * Keeps every record of the store in memory, one list per record type, and writes changes back to
 * SQLite in a single transaction. load() reads each table in schemas() order and links children to
 * parents by row id; insert, remove, recordChanged and the ledger setters collect pending work and
 * start a 300 ms autosave. save() writes external bytes to their own files first, then the
 * deletions, row writes and pending ledger changes in one transaction, and removes files that were
 * replaced or deleted only after the commit. Ledger reads lay the pending changes over the stored
 * rows, so callers see their writes before any save.
 */
#include "ModelContext.h"
#include "StoreLog.h"
#include "WholeFile.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {
// A function-local static, so main() and setMain() share one pointer for the whole process; the
// destructor clears it when the registered context goes away.
ModelContext *&mainSlot()
{
    static ModelContext *context = nullptr;
    return context;
}

// Double-quotes an SQL identifier, needed for column names such as "order" that are SQL keywords.
QString quoted(const char *identifier) { return QLatin1Char('"') + QLatin1String(identifier) + QLatin1Char('"'); }

} // namespace

ModelContext *ModelContext::main() { return mainSlot(); }
void ModelContext::setMain(ModelContext *context) { mainSlot() = context; }

// Linear search over schemas(); returns null for a name that matches no schema.
const RecordSchema *ModelContext::schemaNamed(const QString &typeName)
{
    for (const RecordSchema *s : schemas())
        if (typeName == QLatin1String(s->typeName))
            return s;
    return nullptr;
}

ModelContext::ModelContext(QSqlDatabase db, QDir externalDir, QObject *parent)
    : QObject(parent), m_db(std::move(db)), m_externalDir(std::move(externalDir))
{
    // Single-shot and started only when not already running (see markChanged), so a burst of edits
    // saves once, 300 ms after its first change, not after its last.
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(300);
    connect(&m_autosave, &QTimer::timeout, this, [this] { save(); });
}

ModelContext::~ModelContext()
{
    // Pending work is saved on destruction; the result of that save is not checked here.
    if (m_hasChanges)
        save();
    if (mainSlot() == this)
        mainSlot() = nullptr;
}

// The non-const overload creates an empty list for a type not seen yet; the const one below
// returns a shared empty list instead of adding an entry.
QList<Record *> &ModelContext::live(const RecordSchema &schema) { return m_live[&schema]; }

const QList<Record *> &ModelContext::live(const RecordSchema &schema) const
{
    static const QList<Record *> empty;
    auto it = m_live.constFind(&schema);
    return it == m_live.constEnd() ? empty : *it;
}

bool ModelContext::load(QSqlError *error)
{
    // Rows of the types that have children, by row id: parents load first.
    QHash<const RecordSchema *, QHash<qint64, Record *>> parentsByRow;
    // Seeds one empty row map for each type that some other type names as its parent, so only
    // those types record their rows by id.
    for (const RecordSchema *schema : schemas())
        if (schema->parent)
            parentsByRow[schema->parent];
    // Relies on schemas() listing each parent before its children: a child's parent map must
    // already be full when its rows are read, or no links are made.
    for (const RecordSchema *schema : schemas()) {
        QStringList cols{QStringLiteral("id")};
        for (const ColumnDef &c : schema->columns)
            cols << quoted(c.name);
        if (schema->parent)
            cols << schema->parentColumn();
        // byRow is set when this type is a parent and collects its rows; parents points at the
        // already-filled map of this type's own parent, or is null.
        const auto byRow = parentsByRow.find(schema);
        const auto parentRows = schema->parent ? parentsByRow.constFind(schema->parent) : parentsByRow.cend();
        const QHash<qint64, Record *> *parents = parentRows == parentsByRow.cend() ? nullptr : &*parentRows;
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        // Ordering by id keeps each live list in row order, the same order in which new rows are
        // later appended.
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(cols.join(u','), quoted(schema->table)))) {
            if (error)
                *error = q.lastError();
            return false;
        }
        QList<Record *> &list = live(*schema);
        while (q.next()) {
            Record *r = schema->make();
            r->m_rowId = q.value(0).toLongLong();
            for (int i = 0; i < schema->columns.size(); ++i) {
                const QVariant v = q.value(i + 1);
                switch (schema->columns[i].kind) {
                case ColumnKind::text:
                    // A NULL in a text column becomes a null QString, whereas optionalText below
                    // keeps absence as an invalid QVariant.
                    r->m_values[i] = v.isNull() ? QString() : v.toString();
                    break;
                case ColumnKind::optionalText:
                    r->m_values[i] = v.isNull() ? QVariant() : QVariant(v.toString());
                    break;
                case ColumnKind::integer:
                case ColumnKind::date:
                    r->m_values[i] = v.toLongLong();
                    break;
                case ColumnKind::boolean:
                    r->m_values[i] = v.toLongLong() != 0;
                    break;
                case ColumnKind::blob:
                    r->m_values[i] = v.isNull() ? QByteArray() : v.toByteArray();
                    break;
                case ColumnKind::optionalBlob:
                    r->m_values[i] = v.isNull() ? QVariant() : QVariant(v.toByteArray());
                    break;
                // External bytes are not read here: only the file id is kept, and the column
                // counts as loaded only when there is no file, that is, nothing to read.
                case ColumnKind::external:
                    r->m_values[i] = QVariant();
                    r->m_fileIds[i] = v.isNull() ? QString() : v.toString();
                    r->m_loaded[i] = r->m_fileIds[i].isNull();
                    break;
                }
                r->m_dirty[i] = false;
            }
            r->m_context = this;
            r->setParent(this);
            if (byRow != parentsByRow.end())
                byRow->insert(r->m_rowId, r);
            if (parents) {
                // The parent's row id follows the id and every schema column, hence columns.size()
                // + 1; a NULL or unknown parent id leaves the record without an owner.
                const QVariant parentRow = q.value(schema->columns.size() + 1);
                if (Record *parent = parentRow.isNull() ? nullptr : parents->value(parentRow.toLongLong()))
                    r->linkOwner(parent);
            }
            list.append(r);
        }
    }
    return true;
}

Record *ModelContext::insert(Record *record)
{
    // A record already in this context is returned as it is, so inserting twice adds nothing.
    if (!record || record->m_context == this)
        return record;
    const RecordSchema &schema = record->schema();
    // For a type with a unique key, e.g. a second lesson progress for an already stored lessonID,
    // the incoming record's fields are copied into the stored one, the incoming object is deleted
    // and the stored one returned; callers must use the returned pointer.
    if (schema.uniqueKey) {
        // A second record with a stored key updates the stored one.
        const int key = schema.indexOf(schema.uniqueKey);
        for (Record *existing : live(schema)) {
            if (existing->m_values.at(key) == record->m_values.at(key)) {
                existing->copyFieldsFrom(*record);
                delete record;
                return existing;
            }
        }
    }
    QList<Record *> added;
    // Inserts the whole graph reachable through owned children and the owner, gathering every
    // newly added record so notices can be grouped by type.
    insertOne(record, added);
    // One notice per type, in the order of the types.
    for (const RecordSchema *s : schemas())
        if (std::any_of(added.cbegin(), added.cend(), [s](Record *r) { return &r->schema() == s; }))
            emit didChange(s);
    return record;
}

void ModelContext::insertOne(Record *record, QList<Record *> &added)
{
    // Setting m_context before recursing is what ends the recursion: when a child reaches back to
    // its parent, the parent already belongs here and returns at once.
    if (!record || record->m_context == this || record->m_deleted)
        return;
    record->m_context = this;
    record->setParent(this);
    // Every column is marked dirty so the first save writes the full row, and any external column
    // with loaded bytes gets a file.
    for (int i = 0; i < record->m_dirty.size(); ++i)
        record->m_dirty[i] = true;
    live(record->schema()).append(record);
    m_pending.insert(record);
    added.append(record);
    touch(record->schema());
    for (Record *child : record->ownedRecords())
        insertOne(child, added);
    if (Record *parent = record->owner())
        insertOne(parent, added);
}

void ModelContext::remove(Record *record)
{
    // Deleting twice, or a record of another context, is ignored.
    if (!record || record->m_context != this || record->m_deleted)
        return;
    record->m_deleted = true;
    live(record->schema()).removeOne(record);
    m_pending.remove(record);
    m_deleted.append(record);
    // Children are removed while still linked, then the owner link is cut; each removed record
    // emits its own didChange.
    for (Record *child : record->ownedRecords())
        remove(child);
    record->unlinkOwner();
    touch(record->schema());
    emit didChange(&record->schema());
}

QList<std::pair<const RecordSchema *, int>> ModelContext::unsavedCounts() const
{
    // Example: two new shots pending and a deleted shoot that was never written give only (shot,
    // 2); types come out in schemas() order and zero counts are left out.
    QHash<const RecordSchema *, int> counts;
    for (const Record *r : m_pending)
        ++counts[&r->schema()];
    for (const Record *r : m_deleted)
        if (r->m_rowId != 0) // one never written leaves nothing behind
            ++counts[&r->schema()];
    QList<std::pair<const RecordSchema *, int>> out;
    for (const RecordSchema *schema : schemas())
        if (const int n = counts.value(schema))
            out.append({schema, n});
    return out;
}

void ModelContext::recordChanged(Record *record)
{
    // Changes to a record already removed are dropped, so it cannot reach m_pending again.
    if (record->m_deleted)
        return;
    m_pending.insert(record);
    touch(record->schema());
    emit didChange(&record->schema());
}

void ModelContext::touch(const RecordSchema &) { markChanged(); }

void ModelContext::markChanged()
{
    // hasChangesChanged is emitted only on the false-to-true step, not for every change.
    if (!m_hasChanges) {
        m_hasChanges = true;
        emit hasChangesChanged();
    }
    if (!m_autosave.isActive())
        m_autosave.start();
}

QHash<QString, QByteArray> ModelContext::ledger(const QString &scope) const
{
    QHash<QString, QByteArray> out;
    const auto pending = m_ledger.constFind(scope);
    // A scope cleared since the last save skips the stored rows entirely. Example: stored {a, b},
    // pending {b: none, c} gives {a, c}; after clearLedger and then c set, it gives {c}. A failed
    // read is only logged and leaves just the pending entries.
    if (pending == m_ledger.cend() || !pending->cleared) {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT \"key\", \"value\" FROM \"ledger\" WHERE \"scope\" = ?"));
        q.bindValue(0, scope);
        if (q.exec()) {
            while (q.next())
                out.insert(q.value(0).toString(), q.value(1).toByteArray());
        } else {
            qCDebug(lcStore) << "ledger read failed:" << q.lastError().text();
        }
    }
    if (pending != m_ledger.cend()) {
        for (auto it = pending->entries.cbegin(); it != pending->entries.cend(); ++it) {
            if (it.value())
                out.insert(it.key(), *it.value());
            else
                out.remove(it.key());
        }
    }
    return out;
}

// An empty optional means remove the key; the last call for a key wins until the next save.
void ModelContext::setLedgerEntry(const QString &scope, const QString &key, const std::optional<QByteArray> &value)
{
    m_ledger[scope].entries.insert(key, value);
    markChanged();
}

void ModelContext::clearLedger(const QString &scope)
{
    // Dropping earlier pending entries matches the write order: the clear runs first, then any
    // entries set after it.
    LedgerChanges &changes = m_ledger[scope];
    changes.cleared = true;
    changes.entries.clear();
    markChanged();
}

bool ModelContext::writeLedger(StoreError *error)
{
    // Expected to run inside save()'s transaction, so ledger rows commit or roll back together
    // with the records they describe.
    if (m_ledger.isEmpty())
        return true;
    QSqlQuery clear(m_db), put(m_db), drop(m_db);
    if (!clear.prepare(QStringLiteral("DELETE FROM \"ledger\" WHERE \"scope\" = ?")) ||
        !put.prepare(
            QStringLiteral("INSERT OR REPLACE INTO \"ledger\" (\"scope\", \"key\", \"value\") VALUES (?, ?, ?)")) ||
        !drop.prepare(QStringLiteral("DELETE FROM \"ledger\" WHERE \"scope\" = ? AND \"key\" = ?"))) {
        *error = StoreError::fromSql(clear.lastError().isValid() ? clear.lastError()
                                     : put.lastError().isValid() ? put.lastError()
                                                                 : drop.lastError(),
                                     m_db);
        return false;
    }
    // finish() releases the executed statement so the same prepared query can be bound and run
    // again for the next entry.
    auto run = [this, error](QSqlQuery &q) {
        if (q.exec()) {
            q.finish();
            return true;
        }
        *error = StoreError::fromSql(q.lastError(), m_db);
        return false;
    };
    for (auto scope = m_ledger.cbegin(); scope != m_ledger.cend(); ++scope) {
        // Per scope, the delete of the whole scope runs before its entries, so entries set after a
        // clear survive it.
        if (scope->cleared) {
            clear.bindValue(0, scope.key());
            if (!run(clear))
                return false;
        }
        for (auto it = scope->entries.cbegin(); it != scope->entries.cend(); ++it) {
            if (it.value()) {
                put.bindValue(0, scope.key());
                put.bindValue(1, it.key());
                put.bindValue(2, *it.value());
                if (!run(put))
                    return false;
            } else {
                drop.bindValue(0, scope.key());
                drop.bindValue(1, it.key());
                if (!run(drop))
                    return false;
            }
        }
    }
    return true;
}

// Returns nothing when the file cannot be opened, for example when its id names no file.
std::optional<QByteArray> ModelContext::readExternal(const QString &fileId) const
{
    QFile f(externalPath(fileId));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QList<Record *> ModelContext::fetch(const RecordSchema &schema, const QString &sortBy, bool ascending) const
{
    const QList<Record *> &records = live(schema);
    // With no sort key the live list comes back in load and insertion order.
    if (sortBy.isEmpty())
        return records;
    QList<Record *> out;
    out.reserve(records.size());
    // A number or date column (dates of shoots, creation times) sorts on the
    // numbers themselves, read once each.
    const int column = schema.indexOf(sortBy.toUtf8().constData());
    // A name that is not a column gives -1 and falls through to the sortValue path below.
    if (column >= 0 &&
        (schema.columns[column].kind == ColumnKind::integer || schema.columns[column].kind == ColumnKind::date)) {
        std::vector<std::pair<qint64, Record *>> keyed;
        keyed.reserve(records.size());
        for (Record *r : records)
            keyed.emplace_back(r->intAt(column), r);
        // Stable sort with strict comparisons in both directions, so equal keys keep their
        // live-list order whether ascending or descending.
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
            return ascending ? a.first < b.first : a.first > b.first;
        });
        for (const auto &k : keyed)
            out.append(k.second);
        return out;
    }
    // Each record's key read once, not at every comparison.
    struct Keyed {
        QVariant key;
        Record *record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (Record *r : records)
        keyed.push_back({r->sortValue(sortBy), r});
    // Keys that QVariant::compare cannot order count as neither less nor greater, so such records
    // keep their relative order.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed &a, const Keyed &b) {
        const auto order = QVariant::compare(a.key, b.key);
        return ascending ? order == QPartialOrdering::Less : order == QPartialOrdering::Greater;
    });
    for (const Keyed &k : keyed)
        out.append(k.record);
    return out;
}

namespace {
// Writes `bytes` to `path` whole or not at all, so a row never names a file
// whose bytes are not all there. Returns the errno of a failure.
std::optional<int> writeDurably(const QString &path, const QByteArray &bytes)
{
    // New files are created readable and writable by the owner only.
    WholeFile::Options options;
    options.newFileMode = 0600;
    const WholeFile::Outcome out = WholeFile::write(path, bytes, options);
    return out.placed() ? std::nullopt : std::optional<int>(out.error);
}
} // namespace

std::optional<QString> StoredFiles::write(const QByteArray &bytes, StoreError *error) const
{
    QDir folder(m_folder);
    // Sets errno-based error only when the folder is missing and cannot be made.
    if (!folder.exists() && !folder.mkpath(QStringLiteral("."))) {
        if (error)
            *error = StoreError::fromErrno(errno, QStringLiteral("Could not create the folder for stored files"));
        return std::nullopt;
    }
    // A fresh UUID names each file, so a write never overwrites bytes that a committed row still
    // names.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (const auto why = writeDurably(folder.filePath(id), bytes)) {
        if (error)
            *error = StoreError::fromErrno(*why, QStringLiteral("Could not write a stored file"));
        return std::nullopt;
    }
    return id;
}

void StoredFiles::remove(const QString &id) const
{
    // An empty id is skipped so that an absent file never turns into the folder's own path.
    if (!id.isEmpty())
        QFile::remove(QDir(m_folder).filePath(id));
}

QSqlQuery *ModelContext::Statements::of(const QSqlDatabase &db, const RecordSchema &schema, bool isNew,
                                        StoreError *error)
{
    // One statement per table and per insert-or-update, prepared on first use and reused for the
    // rest of the save.
    const auto key = std::make_pair(&schema, isNew);
    auto it = m_prepared.find(key);
    if (it != m_prepared.end())
        return &it->second;
    QStringList cols;
    for (const ColumnDef &c : schema.columns)
        cols << quoted(c.name);
    if (schema.parent)
        cols << schema.parentColumn();
    QString text;
    if (isNew) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quoted(schema.table), cols.join(u','), marks.join(u','));
    } else {
        QStringList sets;
        // The column order here must match the bind order in writeRow: the schema columns, then
        // the parent column, then for updates the row id.
        for (const QString &c : cols)
            sets << c + QStringLiteral("=?");
        text = QStringLiteral("UPDATE %1 SET %2 WHERE id=?").arg(quoted(schema.table), sets.join(u','));
    }
    QSqlQuery q(db);
    if (!q.prepare(text)) {
        *error = StoreError::fromSql(q.lastError(), db);
        return nullptr;
    }
    return &m_prepared.emplace(key, std::move(q)).first->second;
}

bool ModelContext::writeRow(Record *r, Statements &statements, StoreError *error)
{
    const RecordSchema &schema = r->schema();
    // Row id 0 marks a record never written; the insert's id is stored back into it below.
    const bool isNew = r->m_rowId == 0;
    // One prepared statement per table and kind of write, reused for every row of the save.
    QSqlQuery *statement = statements.of(m_db, schema, isNew, error);
    if (!statement)
        return false;
    QSqlQuery &q = *statement;
    int position = 0;
    auto bind = [&](const QVariant &value) { q.bindValue(position++, value); };
    for (int i = 0; i < schema.columns.size(); ++i) {
        const QVariant &v = r->m_values[i];
        switch (schema.columns[i].kind) {
        case ColumnKind::text:
            // Text columns are NOT NULL in the schema, so a null string is written as an empty
            // one.
            bind(v.toString().isNull() ? QStringLiteral("") : v.toString());
            break;
        case ColumnKind::optionalText:
            // A present empty text stays present: SQL NULL is kept for absent.
            bind(!v.isValid()            ? QVariant(QMetaType::fromType<QString>())
                 : v.toString().isNull() ? QVariant(QStringLiteral(""))
                                         : QVariant(v.toString()));
            break;
        case ColumnKind::integer:
        case ColumnKind::date:
            bind(v.toLongLong());
            break;
        case ColumnKind::boolean:
            bind(v.toBool() ? 1 : 0);
            break;
        case ColumnKind::blob:
            // A null byte array is written as an empty blob to satisfy the NOT NULL blob columns.
            bind(v.toByteArray().isNull() ? QByteArray("") : v.toByteArray());
            break;
        case ColumnKind::optionalBlob:
            bind(v.isValid() ? QVariant(v.toByteArray()) : QVariant(QMetaType::fromType<QByteArray>()));
            break;
        case ColumnKind::external:
            // Binds the file id chosen earlier in save(), or NULL when the column has no file.
            bind(r->m_fileIds[i].isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(r->m_fileIds[i]));
            break;
        }
    }
    // The parent must already have a row id, which save() ensures by writing types in schemas()
    // order; otherwise the parent column is written as NULL.
    if (schema.parent) {
        const Record *parent = r->owner();
        bind(parent && parent->m_rowId ? QVariant(parent->m_rowId) : QVariant(QMetaType::fromType<qint64>()));
    }
    if (!isNew)
        bind(r->m_rowId);
    if (!q.exec()) {
        *error = StoreError::fromSql(q.lastError(), m_db);
        return false;
    }
    // For a new row, the rowid assigned by SQLite becomes the record's row id; save() restores the
    // old value if the transaction is rolled back.
    if (isNew)
        r->m_rowId = q.lastInsertId().toLongLong();
    q.finish();
    return true;
}

bool ModelContext::save(QString *error)
{
    // Stopping the timer first keeps an explicit save and a pending autosave from both running.
    m_autosave.stop();
    if (!m_hasChanges)
        return true;

    auto report = [&](const StoreError &failure) {
        m_lastFailure = failure;
        if (error)
            *error = failure.detail;
        qCWarning(lcStore) << "save failed:" << failure.detail;
        emit saveFailed(failure.detail);
        return false;
    };

    // Records to write: new ones, edited ones, and the children of edited
    // relationships, parents before children. New ones go in the order they
    // were inserted, which their row ids follow; a type with edits alone is
    // gathered from the pending records, so that saving a few edits does not
    // walk every record of the store.
    QHash<const RecordSchema *, QList<Record *>> edited;
    QSet<const RecordSchema *> withNew;
    // Records still at row id 0 mark their whole type as having new rows; the rest are grouped as
    // edits.
    for (Record *r : std::as_const(m_pending)) {
        if (r->m_rowId == 0)
            withNew.insert(&r->schema());
        else
            edited[&r->schema()].append(r);
    }
    QList<Record *> toWrite;
    for (const RecordSchema *schema : schemas()) {
        // For such a type the live list is walked, so new and edited records go in live order,
        // which follows insertion and row order.
        if (withNew.contains(schema)) {
            for (Record *r : live(*schema))
                if (m_pending.contains(r))
                    toWrite.append(r);
            continue;
        }
        // A type with edits only is sorted by row id, e.g. ids 9, 3, 5 are written as 3, 5, 9.
        QList<Record *> ofType = edited.value(schema);
        std::sort(ofType.begin(), ofType.end(),
                  [](const Record *a, const Record *b) { return a->m_rowId < b->m_rowId; });
        toWrite.append(ofType);
    }

    // External bytes go to their files before the rows that name them. A file
    // that cannot be written keeps its bytes pending (the row keeps naming the
    // previous file) and does not hold back the rest of the changes.
    QStringList newFiles;
    QStringList replacedFiles;
    QHash<Record *, QList<QString>> oldIds;
    QSet<QPair<Record *, int>> unwritten;
    StoreError blobError;
    for (Record *r : toWrite) {
        const RecordSchema &schema = r->schema();
        for (int i = 0; i < schema.columns.size(); ++i) {
            if (schema.columns[i].kind != ColumnKind::external || !r->m_dirty[i])
                continue;
            // Bytes not loaded are the named file's own, written already.
            if (!r->m_loaded[i])
                continue;
            // The record's file ids are saved once, before any of its columns change, so a failure
            // can put every id back.
            if (!oldIds.contains(r))
                oldIds.insert(r, r->m_fileIds);
            const QVariant &v = r->m_values[i];
            // An absent value clears the file id; the old file is only queued and is removed after
            // the commit.
            if (!v.isValid()) {
                if (!r->m_fileIds[i].isNull())
                    replacedFiles << r->m_fileIds[i];
                r->m_fileIds[i] = QString();
                continue;
            }
            // A failed folder or file write leaves that column's id and dirty flag as they were,
            // and the rest of the save goes on.
            if (!m_externalDir.exists() && !m_externalDir.mkpath(QStringLiteral("."))) {
                unwritten.insert({r, i});
                blobError =
                    StoreError::fromErrno(errno, QStringLiteral("Could not create the folder for stored files"));
                continue;
            }
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            if (const auto why = writeDurably(m_externalDir.filePath(id), v.toByteArray())) {
                unwritten.insert({r, i});
                blobError = StoreError::fromErrno(*why, QStringLiteral("Could not write a stored file"));
                continue;
            }
            // The previous file is kept until the commit, as the committed row still names it.
            if (!r->m_fileIds[i].isNull())
                replacedFiles << r->m_fileIds[i];
            newFiles << id;
            r->m_fileIds[i] = id;
        }
    }

    QHash<Record *, qint64> oldRows;
    // Undoes every side effect made before the commit: new files removed, file ids and row ids
    // restored, so new records look unwritten again for the next try.
    auto fail = [&](const StoreError &failure) {
        for (const QString &f : newFiles)
            QFile::remove(m_externalDir.filePath(f));
        for (auto it = oldIds.begin(); it != oldIds.end(); ++it)
            it.key()->m_fileIds = it.value();
        for (auto it = oldRows.begin(); it != oldRows.end(); ++it)
            it.key()->m_rowId = it.value();
        return report(failure);
    };

    if (!m_db.transaction())
        return fail(StoreError::fromSql(m_db.lastError(), m_db));

    QStringList removedFiles;
    // Children before parents, so the cascade has nothing left to do.
    QList<Record *> deletions = m_deleted;
    // Only records of types with a parent move ahead of those without, so children are deleted
    // before parents and relative order otherwise holds.
    std::stable_sort(deletions.begin(), deletions.end(),
                     [](Record *a, Record *b) { return a->schema().parent && !b->schema().parent; });
    std::map<const RecordSchema *, QSqlQuery> deleteStatements;
    for (Record *r : deletions) {
        // A record never written has no row to delete.
        if (r->m_rowId == 0)
            continue;
        auto statement = deleteStatements.find(&r->schema());
        if (statement == deleteStatements.end()) {
            QSqlQuery prepared(m_db);
            prepared.prepare(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(quoted(r->schema().table)));
            statement = deleteStatements.emplace(&r->schema(), std::move(prepared)).first;
        }
        QSqlQuery &q = statement->second;
        q.bindValue(0, r->m_rowId);
        if (!q.exec()) {
            const StoreError failure = StoreError::fromSql(q.lastError(), m_db);
            m_db.rollback();
            return fail(failure);
        }
        q.finish();
        // The deleted row's files are queued for removal, done only once the commit succeeds.
        for (const QString &id : r->m_fileIds)
            if (!id.isNull())
                removedFiles << id;
    }
    Statements statements;
    for (Record *r : toWrite) {
        // The row id before writing is kept so fail() can reset rows inserted in a rolled-back
        // transaction back to 0.
        oldRows.insert(r, r->m_rowId);
        StoreError failure;
        if (!writeRow(r, statements, &failure)) {
            m_db.rollback();
            return fail(failure);
        }
    }
    // The ledger describes records: while some record's bytes could not be
    // written, it waits for them rather than speak of bytes not stored.
    const bool ledgerGoes = unwritten.isEmpty();
    // When the ledger waits, its pending changes stay in m_ledger and go with a later save.
    if (ledgerGoes) {
        StoreError failure;
        if (!writeLedger(&failure)) {
            m_db.rollback();
            return fail(failure);
        }
    }
    // The rollback after a failed commit ends the transaction before the earlier state is
    // restored.
    if (!m_db.commit()) {
        const StoreError failure = StoreError::fromSql(m_db.lastError(), m_db);
        m_db.rollback();
        return fail(failure);
    }

    // Committed: old bytes can go now.
    for (const QString &id : replacedFiles + removedFiles)
        QFile::remove(m_externalDir.filePath(id));
    // A column whose bytes could not be written stays dirty and keeps its record pending; every
    // other column is now clean.
    QSet<Record *> stillPending;
    for (Record *r : toWrite) {
        for (int i = 0; i < r->m_dirty.size(); ++i) {
            if (unwritten.contains({r, i}))
                stillPending.insert(r);
            else
                r->m_dirty[i] = false;
        }
        r->m_relationshipDirty = false;
    }
    // Deleted records are freed later via the event loop, so pointers held until then stay usable.
    for (Record *r : m_deleted)
        r->deleteLater();
    m_deleted.clear();
    if (ledgerGoes)
        m_ledger.clear();
    // Only records with unwritten bytes remain pending; m_hasChanges stays true and the failure is
    // reported.
    m_pending = stillPending;
    if (!stillPending.isEmpty())
        return report(blobError); // still has changes: the next change or close tries again
    // Everything is stored: the change flag and the last failure are cleared before listeners are
    // told.
    m_hasChanges = false;
    m_lastFailure = {};
    emit hasChangesChanged();
    emit saved();
    return true;
}
