/*
 * Flattens the upcoming and past shoot lists into one row list, upcoming first, with each row
 * tagged with its section key, and serves the shoot and section roles to QML.
 */
#include "ShootListModel.h"

#include "Shoot.h"

ShootListModel::ShootListModel(QObject *parent) : RowListModel(parent) {}

void ShootListModel::setSections(const QList<Shoot *> &upcoming, const QList<Shoot *> &past)
{
    QList<Row> rows;
    rows.reserve(upcoming.size() + past.size());
    for (Shoot *s : upcoming)
        rows.append({s, QStringLiteral("upcoming"), s, QString(), 0});
    for (Shoot *s : past)
        rows.append({s, QStringLiteral("past"), s, QString(), 0});
    setRows(rows);
}

Shoot *ShootListModel::shootAt(int row) const
{
    // Null once the shoot is gone, until the list catches up.
    return qobject_cast<Shoot *>(rowAt(row).object.data());
}

QVariant ShootListModel::data(const QModelIndex &index, int role) const
{
    // An index outside the rows, or one with a parent, gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ShootRole:
        return QVariant::fromValue<QObject *>(shootAt(index.row()));
    case SectionRole:
        return rowAt(index.row()).section;
    default:
        return {};
    }
}

QHash<int, QByteArray> ShootListModel::roleNames() const { return {{ShootRole, "shoot"}, {SectionRole, "section"}}; }
