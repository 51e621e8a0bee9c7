/*
 * Turns a checklist's items into rows for the shared row-list base and answers a view's reads of
 * them: each row holds the item, its text bounded as a paragraph and its tick as a flag bit, which
 * three roles give back.
 */
#include "ChecklistRowModel.h"

#include "ChecklistItem.h"
#include "TextBounds.h"

ChecklistRowModel::ChecklistRowModel(QObject *parent) : RowListModel(parent) {}

void ChecklistRowModel::setItems(const QList<ChecklistItem *> &items)
{
    QList<Row> rows;
    rows.reserve(items.size());
    for (ChecklistItem *item : items)
        rows.append({item, QString(), item, TextBounds::paragraph(item->text()), item->done() ? done : 0});
    setRows(rows);
}

ChecklistItem *ChecklistRowModel::itemAt(int row) const
{
    return qobject_cast<ChecklistItem *>(rowAt(row).object.data());
}

QObject *ChecklistRowModel::recordAt(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    return rowAt(row).object.data();
}

QVariant ChecklistRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rowAt(index.row());
    switch (role) {
    case ItemRole:
        return QVariant::fromValue<QObject *>(row.object.data());
    case TextRole:
        return row.text;
    case DoneRole:
        return bool(row.flags & done);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChecklistRowModel::roleNames() const
{
    return {{ItemRole, "checklistItem"}, {TextRole, "itemText"}, {DoneRole, "done"}};
}
