/*
 * Keeps a list model's rows in step with a freshly built list by turning the difference into
 * removals and insertions, resetting only when that cannot work. steps() plans the change and
 * setRows() applies it to m_rows between the matching begin and end calls. setRows() then reports
 * rows that stayed but show other values as changed data, and emits the count and first-section
 * signals only if those values moved.
 */
#include "RowListModel.h"

#include <QHash>

namespace {

// Each row's section by identity; nullopt when an identity appears twice.
std::optional<QHash<const void *, QString>> sectionsByKey(const QList<RowListModel::Row> &rows)
{
    // Duplicates are found by size: a key inserted twice keeps one entry, so the hash ends up
    // smaller than the list.
    QHash<const void *, QString> out;
    out.reserve(rows.size());
    for (const auto &row : rows)
        out.insert(row.key, row.section);
    if (out.size() != rows.size())
        return std::nullopt;
    return out;
}

} // namespace

RowListModel::RowListModel(QObject *parent) : QAbstractListModel(parent) {}

int RowListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int RowListModel::indexOf(const void *key) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key == key)
            return int(i);
    return -1;
}

std::optional<QList<RowListModel::Step>> RowListModel::steps(const QList<Row> &from, const QList<Row> &to)
{
    // A row stays when its identity is on both sides in the same section.
    const auto fromKeys = sectionsByKey(from);
    const auto toKeys = sectionsByKey(to);
    if (!fromKeys || !toKeys)
        return std::nullopt;
    // A key on both sides but in another section counts as gone and new, so it is removed and
    // reinserted rather than kept.
    QList<bool> stays(from.size(), false);
    QList<const void *> keptFrom;
    for (qsizetype i = 0; i < from.size(); ++i) {
        const auto it = toKeys->constFind(from.at(i).key);
        if (it != toKeys->cend() && *it == from.at(i).section) {
            stays[i] = true;
            keptFrom.append(from.at(i).key);
        }
    }
    QList<bool> old(to.size(), false);
    QList<const void *> keptTo;
    for (qsizetype i = 0; i < to.size(); ++i) {
        const auto it = fromKeys->constFind(to.at(i).key);
        if (it != fromKeys->cend() && *it == to.at(i).section) {
            old[i] = true;
            keptTo.append(to.at(i).key);
        }
    }
    // The kept rows must keep the same relative order on both sides. Otherwise no sequence of
    // removals and insertions alone reaches `to`.
    if (keptFrom != keptTo)
        return std::nullopt;

    QList<Step> out;
    // Removals from the back, so earlier positions stay valid.
    for (qsizetype i = from.size() - 1; i >= 0;) {
        if (stays.at(i)) {
            --i;
            continue;
        }
        qsizetype last = i;
        while (i >= 0 && !stays.at(i))
            --i;
        // i now sits on the staying row before the run, or at -1. The run therefore starts at i +
        // 1 and holds last - i rows, and the count is negated to mark a removal.
        out.append({int(i + 1), -int(last - i)});
    }
    // Insertions from the front: each lands at its final position.
    for (qsizetype i = 0; i < to.size();) {
        if (old.at(i)) {
            ++i;
            continue;
        }
        const qsizetype first = i;
        while (i < to.size() && !old.at(i))
            ++i;
        out.append({int(first), int(i - first)});
    }
    return out;
}

void RowListModel::setRows(const QList<Row> &rows)
{
    // An equal list, including empty to empty, changes nothing and emits nothing. Past this check,
    // an empty m_rows means rows is not empty.
    if (rows == m_rows)
        return;
    const int before = count();
    const QString firstBefore = firstSection();
    if (m_rows.isEmpty()) {
        // The first rows of a list (a screen opening on many records) arrive
        // as one insertion, with no comparison with the empty list before.
        beginInsertRows({}, 0, int(rows.size()) - 1);
        m_rows = rows;
        endInsertRows();
    } else if (const auto plan = steps(m_rows, rows); !plan) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else {
        for (const Step &step : *plan) {
            if (step.count < 0) {
                beginRemoveRows({}, step.first, step.first - step.count - 1);
                m_rows.remove(step.first, -step.count);
                endRemoveRows();
            } else {
                beginInsertRows({}, step.first, step.first + step.count - 1);
                for (int i = 0; i < step.count; ++i)
                    m_rows.insert(step.first + i, rows.at(step.first + i));
                endInsertRows();
            }
        }
        // After the steps, m_rows holds the same keys in the same order as rows, so positions
        // match. Key and section are equal by construction, which leaves only what each row shows
        // to compare.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const Row &now = rows.at(i);
            Row &row = m_rows[i];
            if (row.text != now.text || row.flags != now.flags || row.object != now.object) {
                row = now;
                emit dataChanged(index(int(i)), index(int(i)));
            }
        }
    }
    if (count() != before)
        emit countChanged();
    if (firstSection() != firstBefore)
        emit firstSectionChanged();
}
