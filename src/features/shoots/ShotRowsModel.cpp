/*
 * Flattens segments into one row list for the shot list: a header row for each segment, then that
 * segment's shots, each flagged when it opens or closes its group. headerKey gives every segment
 * title a lasting identity, which setSegments uses for header rows while shot rows use the shot
 * itself; setRows then receives the whole list at once.
 */
#include "ShotRowsModel.h"

#include "ShootDetailLogic.h"
#include "Shot.h"
#include "TextBounds.h"

ShotRowsModel::ShotRowsModel(QObject *parent) : RowListModel(parent) {}

ShotRowsModel::~ShotRowsModel() = default;

const void *ShotRowsModel::headerKey(const QString &title)
{
    // Keys are never erased, so a title that returns gets the same address back. The shared_ptr
    // only supplies a unique, stable pointer.
    auto &key = m_headerKeys[title];
    if (!key)
        key = std::make_shared<char>(0);
    return key.get();
}

void ShotRowsModel::setSegments(const QList<ShotSegment> &segments)
{
    QList<Row> rows;
    for (const ShotSegment &s : segments) {
        rows.append({headerKey(s.title), s.title, nullptr, TextBounds::line(s.title), header});
        for (qsizetype i = 0; i < s.shots.size(); ++i)
            rows.append({s.shots.at(i), s.title, s.shots.at(i), QString(),
                         (i == 0 ? first : 0) | (i == s.shots.size() - 1 ? last : 0)});
    }
    setRows(rows);
}

QObject *ShotRowsModel::recordAt(int row) const
{
    // Header rows hold a key rather than a shot, so they are refused here along with rows outside
    // the list.
    if (row < 0 || row >= count() || (rowAt(row).flags & header))
        return nullptr;
    return rowAt(row).object.data();
}

QVariant ShotRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rowAt(index.row());
    switch (role) {
    case HeaderRole:
        return bool(row.flags & header);
    case TitleRole:
        return row.text;
    case ShotRole:
        return QVariant::fromValue<QObject *>(row.object.data());
    case FirstRole:
        return bool(row.flags & first);
    case LastRole:
        return bool(row.flags & last);
    default:
        return {};
    }
}

QHash<int, QByteArray> ShotRowsModel::roleNames() const
{
    return {{HeaderRole, "header"}, {TitleRole, "title"}, {ShotRole, "shot"}, {FirstRole, "first"}, {LastRole, "last"}};
}
