/*
 * Turns a shoot's deliverables into rows for the row-list base, keying each row by a pointer that
 * stays the same for a deliverable id across calls, and keeps each row's shown title,
 * length-aspect line and id text in a side table that the roles read.
 */
#include "DeliverableRowsModel.h"

#include "Deliverable.h"
#include "TextBounds.h"

DeliverableRowsModel::DeliverableRowsModel(QObject *parent) : RowListModel(parent) {}

DeliverableRowsModel::~DeliverableRowsModel() = default;

// Each id gets one heap byte whose address is its key while the id stays in m_keys; an unseen id
// gets a fresh one.
const void *DeliverableRowsModel::key(const QUuid &id)
{
    auto &key = m_keys[id];
    if (!key)
        key = std::make_shared<char>(0);
    return key.get();
}

void DeliverableRowsModel::setDeliverables(const QList<Deliverable> &deliverables)
{
    QList<Row> rows;
    rows.reserve(deliverables.size());
    // The texts of old and new rows alike while the views catch up; the old ones go after.
    for (const Deliverable &d : deliverables) {
        Shown shown{TextBounds::line(d.title),
                    TextBounds::line(d.length) + QStringLiteral(" · ") + TextBounds::line(d.aspect), d.idText()};
        const void *k = key(d.id);
        rows.append({k, QString(), nullptr, shown.title + u'\n' + shown.line, d.delivered ? delivered : 0});
        m_shown.insert(k, std::move(shown));
    }
    // m_shown still holds the previous rows' texts during setRows, so a view reading an old row
    // mid-change finds them; afterwards both tables are cut down to the ids given.
    setRows(rows);
    QHash<const void *, Shown> kept;
    QHash<QUuid, std::shared_ptr<char>> keys;
    for (const Deliverable &d : deliverables) {
        const void *k = key(d.id);
        kept.insert(k, m_shown.value(k));
        keys.insert(d.id, m_keys.value(d.id));
    }
    m_shown = std::move(kept);
    m_keys = std::move(keys);
}

QVariant DeliverableRowsModel::recordAt(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return m_shown.value(rowAt(row).key).id;
}

QVariant DeliverableRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rowAt(index.row());
    switch (role) {
    case TitleRole:
        return m_shown.value(row.key).title;
    case LineRole:
        return m_shown.value(row.key).line;
    case DeliveredRole:
        return bool(row.flags & delivered);
    default:
        return {};
    }
}

QHash<int, QByteArray> DeliverableRowsModel::roleNames() const
{
    return {{TitleRole, "deliverableTitle"}, {LineRole, "line"}, {DeliveredRole, "delivered"}};
}
