#pragma once

#include "RowListModel.h"

#include <QList>

class ChecklistItem;
class Shot;

// On Set's lists as the rows of one view: while rolling every shot, then the
// checklist's title, then the phase's checklist lines. Rows show the records
// themselves; a shot or line added or removed is one inserted or removed row,
// and a tick changes nothing here (the row follows its record).
class OnSetRowsModel : public RowListModel {
    Q_OBJECT
    // The first row showing a record (a shot or a line), or -1 when there is none.
    Q_PROPERTY(int firstRecordRow READ firstRecordRow NOTIFY countChanged)

public:
    enum Roles { KindRole = Qt::UserRole + 1, ShotRole, ChecklistItemRole };
    enum Kind { shotRow = 1, titleRow = 2, itemRow = 3 };

    explicit OnSetRowsModel(QObject *parent = nullptr);

    void setLists(const QList<Shot *> &shots, const QList<ChecklistItem *> &items);
    int firstRecordRow() const;
    // The row showing `record`, or -1.
    Q_INVOKABLE int rowOf(QObject *record) const { return record ? indexOf(record) : -1; }
    // The record (a shot or a line) the row shows; null for the title or past the end.
    Q_INVOKABLE QObject *recordAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Rows carry their kind as their flags.
    int kindAt(int row) const { return rowAt(row).flags; }
};
