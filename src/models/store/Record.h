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

struct RecordSchema {
    const char *typeName; // "GearItem"
    const char *table;    // "gear_item"
    QList<ColumnDef> columns;
    bool hasShootParent = false; // Shot and ChecklistItem belong to a Shoot
    int indexOf(const char *name) const;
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
