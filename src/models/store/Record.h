#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>
#include <optional>

class ModelContext;

// How one stored field is kept in its column.
enum class ColumnKind {
    text,         // TEXT NOT NULL
    optionalText, // TEXT, NULL when absent
    integer,      // INTEGER NOT NULL
    boolean,      // INTEGER 0/1
    date,         // INTEGER microseconds since the epoch
    blob,         // BLOB NOT NULL (may be empty)
    optionalBlob, // BLOB, NULL when absent
    external,     // bytes in a file beside the store; the column holds the file's id or NULL
};

struct ColumnDef {
    const char *name;
    ColumnKind kind;
};

class Record;

// What the store knows of one record type. It is written by the record code
// generator from its table, so the store itself names no particular record.
struct RecordSchema {
    const char *typeName; // "GearItem"
    const char *table;    // "gear_item"
    QList<ColumnDef> columns;
    // The type these records belong to (a shot to its shoot), or none. The link
    // is the column parentColumn(); a record is deleted with its parent.
    const RecordSchema *parent = nullptr;
    // A field no two stored records share (a lesson's progress by lessonID), or
    // none: inserting a record whose key is stored updates the stored one.
    const char *uniqueKey = nullptr;
    // A new record of this type with its field defaults.
    Record *(*make)() = nullptr;

    int indexOf(const char *name) const;
    // "shoot_id" for a shot.
    QString parentColumn() const;
};

// Base of the six record classes. Values live in one slot per column; the
// generated subclasses add a typed property with a NOTIFY signal per field.
// Records are owned by their ModelContext once inserted.
class Record : public QObject {
    Q_OBJECT

public:
    virtual const RecordSchema &schema() const = 0;

    qint64 rowId() const { return m_rowId; }
    ModelContext *context() const { return m_context; }
    bool isDeleted() const { return m_deleted; }
    bool isInserted() const { return m_context != nullptr; }

    // The value used to sort by a field: dates compare by their microseconds.
    QVariant sortValue(const QString &field) const;
    QVariant columnValue(int column) const { return m_values.at(column); }

    // Before the record is inserted: its external field `field` names a file
    // already written through ModelContext::storedFiles(), whose bytes are read
    // when asked for. Saving the record writes the row naming it, not the bytes.
    void setStoredFile(const char *field, const QString &fileId);

    // An external field as it can be read on another thread, without loading
    // its bytes into the record: the bytes when the record holds them,
    // otherwise the path of the file that does. Neither when it is absent.
    struct StoredBytes {
        std::optional<QByteArray> bytes;
        QString path;
    };
    StoredBytes storedBytes(const char *field) const;

signals:
    // Any stored field changed.
    void changed();

protected:
    explicit Record(const RecordSchema &schema);

    QString textAt(int c) const { return m_values.at(c).toString(); }
    std::optional<QString> optionalTextAt(int c) const;
    qint64 intAt(int c) const { return m_values.at(c).toLongLong(); }
    bool boolAt(int c) const { return m_values.at(c).toBool(); }
    QByteArray bytesAt(int c) const { return m_values.at(c).toByteArray(); }
    std::optional<QByteArray> optionalBytesAt(int c) const;
    std::optional<QByteArray> externalAt(int c) const;

    // Stores a value; returns whether it changed (and then marks the record dirty).
    bool setAt(int c, const QVariant &value);
    bool setOptionalTextAt(int c, const std::optional<QString> &value);
    bool setOptionalBytesAt(int c, const std::optional<QByteArray> &value);
    bool setExternalAt(int c, const std::optional<QByteArray> &value);

    // Relationship edits go through here so that the context hears of them.
    void markRelationshipChanged();

private:
    friend class ModelContext;

    // Relationship hooks for the store, written by the generator for the types
    // that have a parent, children or a unique key.
    virtual Record *owner() const { return nullptr; }
    // Links a loaded record under its loaded parent, without change notices.
    virtual void linkOwner(Record *) {}
    // Takes a removed record out of its parent's list.
    virtual void unlinkOwner() {}
    virtual QList<Record *> ownedRecords() const { return {}; }
    // Takes every field but the unique key from another record of this type.
    virtual void copyFieldsFrom(const Record &) {}

    QList<QVariant> m_values;
    QList<bool> m_dirty;
    // External columns: the file id on disk (null when none) and whether the bytes in m_values are loaded.
    QList<QString> m_fileIds;
    QList<bool> m_loaded;
    qint64 m_rowId = 0;
    ModelContext *m_context = nullptr;
    bool m_deleted = false;
    bool m_relationshipDirty = false;
};
