/*
 * Flattens shots and checklist items into one row list with a kind on each row. Each record is its
 * own row key, and the title's key is a fixed static address, so setRows can match rows across
 * rebuilds. The view reads the kind, and reads the shot or item object only on rows of that kind.
 */
#include "OnSetRowsModel.h"

#include "ChecklistItem.h"
#include "Shot.h"

namespace {

// The title row's lasting identity: it stays between the shots and the lines.
const char titleKey = 0;

QString kindName(int kind)
{
    switch (kind) {
    case OnSetRowsModel::shotRow:
        return QStringLiteral("shot");
    case OnSetRowsModel::itemRow:
        return QStringLiteral("item");
    // Any flag other than shot or item is read as the title.
    default:
        return QStringLiteral("title");
    }
}

} // namespace

OnSetRowsModel::OnSetRowsModel(QObject *parent) : RowListModel(parent) {}

void OnSetRowsModel::setLists(const QList<Shot *> &shots, const QList<ChecklistItem *> &items)
{
    QList<Row> rows;
    rows.reserve(shots.size() + items.size() + 1);
    for (Shot *shot : shots)
        rows.append({shot, QString(), shot, QString(), shotRow});
    // The title row is added every time, even with both lists empty, so the model never has zero
    // rows.
    rows.append({&titleKey, QString(), nullptr, QString(), titleRow});
    for (ChecklistItem *item : items)
        rows.append({item, QString(), item, QString(), itemRow});
    setRows(rows);
}

int OnSetRowsModel::firstRecordRow() const
{
    for (int i = 0; i < count(); ++i)
        if (kindAt(i) != titleRow)
            return i;
    // Returned when only the title row exists, for example in a phase with no items while not
    // rolling.
    return -1;
}

QObject *OnSetRowsModel::recordAt(int row) const
{
    if (row < 0 || row >= count() || kindAt(row) == titleRow)
        return nullptr;
    return rowAt(row).object.data();
}

QVariant OnSetRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rowAt(index.row());
    switch (role) {
    case KindRole:
        return kindName(row.flags);
    case ShotRole:
        return QVariant::fromValue<QObject *>(row.flags == shotRow ? row.object.data() : nullptr);
    case ChecklistItemRole:
        return QVariant::fromValue<QObject *>(row.flags == itemRow ? row.object.data() : nullptr);
    default:
        return {};
    }
}

QHash<int, QByteArray> OnSetRowsModel::roleNames() const
{
    return {{KindRole, "kind"}, {ShotRole, "shot"}, {ChecklistItemRole, "checklistItem"}};
}
