/*
 * Flattens ordered category groups into rows for a sectioned list view. Each row keeps its
 * `GearModel` pointer as the key and its group's title as its section. `data` recovers the entry
 * from that key to answer each role.
 */
#include "CatalogRowModel.h"

#include "GearModel.h"

CatalogRowModel::CatalogRowModel(QObject *parent) : RowListModel(parent) {}

void CatalogRowModel::setGroups(const QList<Group> &groups)
{
    QList<Row> rows;
    for (const Group &g : groups)
        for (const GearModel *m : g.entries)
            rows.append({m, g.title, nullptr, QString(), 0});
    setRows(rows);
}

const GearModel *CatalogRowModel::entryAt(int row) const
{
    // Catalogue entries are static tables: the key stays valid.
    return static_cast<const GearModel *>(rowAt(row).key);
}

QVariant CatalogRowModel::data(const QModelIndex &index, int role) const
{
    // An invalid index, or one with a parent, gets an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GearModel *m = entryAt(index.row());
    switch (role) {
    case IdRole:
        return m->id;
    case TitleRole:
        return m->displayName();
    case SummaryRole:
        return m->summary.text();
    case SectionRole:
        return rowAt(index.row()).section;
    default:
        return {};
    }
}

QHash<int, QByteArray> CatalogRowModel::roleNames() const
{
    // The id role reaches QML as "entryId".
    return {{IdRole, "entryId"}, {TitleRole, "title"}, {SummaryRole, "summary"}, {SectionRole, "section"}};
}
