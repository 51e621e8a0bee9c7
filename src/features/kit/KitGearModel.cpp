/*
 * Flattens the kit's sections into one flat row list for a grouped view. Each row carries its item
 * and its category's stored name as the section. data() answers only the item and section roles.
 */
#include "KitGearModel.h"

#include "GearItem.h"
#include "KitViewLogic.h"

KitGearModel::KitGearModel(QObject *parent) : RowListModel(parent) {}

void KitGearModel::setSections(const QList<KitSection> &sections)
{
    QList<Row> rows;
    // Sections arrive in category order and items in kit order, so the rows of one section stay
    // together, as section grouping needs.
    for (const KitSection &s : sections)
        for (GearItem *item : s.items)
            rows.append({item, rawValue(s.category), item, QString(), 0});
    setRows(rows);
}

GearItem *KitGearModel::itemAt(int row) const { return qobject_cast<GearItem *>(rowAt(row).object.data()); }

QVariant KitGearModel::data(const QModelIndex &index, int role) const
{
    // Indexes that are out of range or have a parent return an empty QVariant before rowAt is
    // read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(itemAt(index.row()));
    case SectionRole:
        return rowAt(index.row()).section;
    default:
        return {};
    }
}

QHash<int, QByteArray> KitGearModel::roleNames() const { return {{ItemRole, "item"}, {SectionRole, "section"}}; }
