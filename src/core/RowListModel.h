#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

// Base of the list models that hand the user's records to virtualised views.
// Each row is known by an identity (the record or table entry it shows) and
// the section it sits in. A new list of rows reaches the views as the
// smallest steps that make sense: the rows that went away are removed and
// the new ones inserted, so the rows that stay keep their delegates; only a
// change of order among the remaining rows resets the model, and a row that
// stays but shows other values is reported as changed data.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The section of the first row ("" when empty): views leave out the gap above it.
    Q_PROPERTY(QString firstSection READ firstSection NOTIFY firstSectionChanged)

public:
    struct Row {
        const void *key = nullptr;
        QString section;
        // The record shown, when the row shows one: it may be destroyed before the list catches up.
        QPointer<QObject> object;
        // Whatever else the subclass shows in the row: a row that stays with
        // other values here is reported as changed data.
        QString text;
        int flags = 0;
        // Equal only when nothing shown differs, so a new list that changes
        // only what rows show still reaches the views.
        bool operator==(const Row &other) const
        {
            return key == other.key && section == other.section && object == other.object && text == other.text &&
                   flags == other.flags;
        }
    };

    explicit RowListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int count() const { return int(m_rows.size()); }
    QString firstSection() const { return m_rows.isEmpty() ? QString() : m_rows.first().section; }
    const QList<Row> &rows() const { return m_rows; }
    const Row &rowAt(int row) const { return m_rows.at(row); }
    // The row showing `key`, or -1.
    int indexOf(const void *key) const;

    // How the model would move from `from` to `to`: each step is a removal
    // (count < 0: rows [first, first - count)) or an insertion (count > 0:
    // `count` rows of `to` at `first`), applied in order; nullopt when the
    // rows that stay change order and only a reset will do.
    struct Step {
        int first;
        int count;
    };
    static std::optional<QList<Step>> steps(const QList<Row> &from, const QList<Row> &to);

signals:
    void countChanged();
    void firstSectionChanged();

protected:
    // Replaces the rows, reporting the change to the views as steps or a reset.
    void setRows(const QList<Row> &rows);

private:
    QList<Row> m_rows;
};
