/*
 * Implements the schema lookups and the base record storage. Each column has a value slot and a
 * dirty flag, and external columns also carry a file id and a loaded flag. External bytes are read
 * from the owning context the first time they are asked for. Setters compare the new value with
 * the old, mark the column dirty, tell the context once the record is inserted, and emit changed.
 */
#include "Record.h"

#include "ModelContext.h"

#include <cstring>

// A linear scan by exact name that returns -1 when no column matches.
int RecordSchema::indexOf(const char *name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (std::strcmp(columns[i].name, name) == 0)
            return i;
    return -1;
}

QString RecordSchema::parentColumn() const
{
    // A null string when the type has no parent.
    return parent ? QLatin1String(parent->table) + QLatin1String("_id") : QString();
}

Record::Record(const RecordSchema &schema)
{
    const int n = schema.columns.size();
    m_values.resize(n);
    m_dirty.fill(false, n);
    m_fileIds.resize(n);
    // Starting as loaded makes a new record's external fields read as absent instead of looking
    // for a file.
    m_loaded.fill(true, n);
    for (int i = 0; i < n; ++i) {
        switch (schema.columns[i].kind) {
        case ColumnKind::text:
            m_values[i] = QString();
            break;
        case ColumnKind::integer:
        case ColumnKind::date:
            m_values[i] = qint64(0);
            break;
        case ColumnKind::boolean:
            m_values[i] = false;
            break;
        case ColumnKind::blob:
            m_values[i] = QByteArray();
            break;
        case ColumnKind::optionalText:
        case ColumnKind::optionalBlob:
        case ColumnKind::external:
            // An invalid QVariant is how every optional or external field says "absent".
            break; // absent
        }
    }
}

QVariant Record::sortValue(const QString &field) const
{
    const QByteArray name = field.toUtf8();
    const int c = schema().indexOf(name.constData());
    if (c >= 0)
        return m_values.at(c);
    // A name that is not a column falls back to a Qt property of that name, and an unknown name
    // gives an invalid QVariant.
    return property(name.constData());
}

std::optional<QString> Record::optionalTextAt(int c) const
{
    const QVariant &v = m_values.at(c);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> Record::optionalBytesAt(int c) const
{
    const QVariant &v = m_values.at(c);
    if (!v.isValid())
        return std::nullopt;
    return v.toByteArray();
}

void Record::setStoredFile(const char *field, const QString &fileId)
{
    const int c = schema().indexOf(field);
    Q_ASSERT(c >= 0 && schema().columns[c].kind == ColumnKind::external && !m_context);
    // In release builds, an unknown field, a non-external column or an inserted record leaves the
    // record untouched.
    if (c < 0 || schema().columns[c].kind != ColumnKind::external || m_context)
        return;
    m_values[c] = QVariant();
    m_fileIds[c] = fileId;
    // A null id reads as absent at once. A real id stays unloaded so the first read after
    // insertion opens the file.
    m_loaded[c] = fileId.isNull();
    m_dirty[c] = true;
}

Record::StoredBytes Record::storedBytes(const char *field) const
{
    const int c = schema().indexOf(field);
    if (c < 0 || schema().columns[c].kind != ColumnKind::external)
        return {};
    // As externalAt reads them: a file named before insertion is not there yet.
    if (m_loaded.at(c) || !m_context)
        return {optionalBytesAt(c), {}};
    // An unloaded field with no file id gives neither bytes nor a path.
    if (m_fileIds.at(c).isNull())
        return {};
    return {std::nullopt, m_context->externalPath(m_fileIds.at(c))};
}

std::optional<QByteArray> Record::externalAt(int c) const
{
    // Without a context the file cannot be read yet: it stays named, not loaded.
    if (!m_loaded.at(c) && m_context) {
        auto *self = const_cast<Record *>(this);
        // Marked loaded before the read, so a file that cannot be read is not retried and the
        // field reads as absent.
        self->m_loaded[c] = true;
        if (!m_fileIds.at(c).isNull()) {
            auto bytes = m_context->readExternal(m_fileIds.at(c));
            self->m_values[c] = bytes ? QVariant(*bytes) : QVariant();
        }
    }
    return optionalBytesAt(c);
}

bool Record::setAt(int c, const QVariant &value)
{
    QVariant &slot = m_values[c];
    // Validity and type are compared as well, so a move between absent and present, or between
    // values of different types, still counts as a change.
    if (slot.isValid() == value.isValid() && slot == value && slot.metaType() == value.metaType())
        return false;
    slot = value;
    m_dirty[c] = true;
    // Before insertion, only the column's dirty flag and the signal record the change.
    if (m_context)
        m_context->recordChanged(this);
    emit changed();
    return true;
}

bool Record::setOptionalTextAt(int c, const std::optional<QString> &value)
{
    return setAt(c, value ? QVariant(*value) : QVariant());
}

bool Record::setOptionalBytesAt(int c, const std::optional<QByteArray> &value)
{
    return setAt(c, value ? QVariant(*value) : QVariant());
}

bool Record::setExternalAt(int c, const std::optional<QByteArray> &value)
{
    externalAt(c); // make sure the comparison sees the stored bytes
    // An unchanged value returns here with no flags touched.
    if (!setOptionalBytesAt(c, value))
        return false;
    m_loaded[c] = true; // these bytes, not a file named before the record was inserted
    return true;
}

void Record::markRelationshipChanged()
{
    // A relationship edit touches no column slot, so it is flagged separately for the save.
    m_relationshipDirty = true;
    if (m_context)
        m_context->recordChanged(this);
    emit changed();
}
