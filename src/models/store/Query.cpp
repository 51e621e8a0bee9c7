/*
 * Implements a list model over the records of one type, refilled from the context's fetch. Setting
 * the type reconnects to the context's didChange signal and refetches; setting the sort field or
 * direction only refetches. Every refetch is compared with the current list, and the model is
 * reset only when the pointers or their order differ. Rows reach QML either through the single
 * "record" role or through the records list.
 */
#include "Query.h"

Query::Query(QObject *parent) : QAbstractListModel(parent), m_context(ModelContext::main()) {}

Query::Query(ModelContext *context, const QString &recordType, const QString &sortBy, bool ascending, QObject *parent)
    : QAbstractListModel(parent), m_context(context), m_type(recordType), m_sortBy(sortBy), m_ascending(ascending)
{
    // The default constructor does not attach, so a Query built that way follows no changes until
    // a different record type is set.
    attach();
}

void Query::setRecordType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit recordTypeChanged();
    attach();
}

void Query::setSortBy(const QString &field)
{
    if (field == m_sortBy)
        return;
    m_sortBy = field;
    emit sortByChanged();
    refresh();
}

void Query::setAscending(bool ascending)
{
    if (ascending == m_ascending)
        return;
    m_ascending = ascending;
    emit ascendingChanged();
    refresh();
}

void Query::attach()
{
    // Drops the handler for the previous type so that a type change never leaves two refreshes per
    // change.
    disconnect(m_connection);
    if (m_context)
        m_connection = connect(m_context, &ModelContext::didChange, this, [this](const RecordSchema *changed) {
            // The type name is looked up again on each change report, so the handler always
            // follows the current m_type.
            if (changed == ModelContext::schemaNamed(m_type))
                refresh();
        });
    refresh();
}

void Query::refresh()
{
    // A destroyed context (the QPointer is then null) or an unknown type name gives an empty list.
    const RecordSchema *schema = m_context ? ModelContext::schemaNamed(m_type) : nullptr;
    QList<Record *> next = schema ? m_context->fetch(*schema, m_sortBy, m_ascending) : QList<Record *>();
    // An edit that keeps the same records in the same order causes no reset, so views keep their
    // rows.
    if (next == m_records)
        return;
    // Taken before the reset so countChanged fires only when the size actually differs.
    const int oldCount = count();
    beginResetModel();
    m_records = next;
    endResetModel();
    if (oldCount != count())
        emit countChanged();
    emit recordsChanged();
}

QList<QObject *> Query::recordObjects() const
{
    QList<QObject *> out;
    out.reserve(m_records.size());
    for (Record *r : m_records)
        out.append(r);
    return out;
}

QObject *Query::get(int row) const { return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr; }

int Query::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_records.size()); }

QVariant Query::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || role != RecordRole)
        return {};
    return QVariant::fromValue<QObject *>(m_records.at(index.row()));
}

QHash<int, QByteArray> Query::roleNames() const { return {{RecordRole, "record"}}; }
