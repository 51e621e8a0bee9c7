#pragma once

#include "RowListModel.h"

#include <QList>

class ChecklistItem;

// One checklist of a shoot as rows, one per item in stored order. Ticking an
// item or editing its text changes that row's data only; an item added or
// removed is one inserted or removed row.
class ChecklistRowModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles { ItemRole = Qt::UserRole + 1, TextRole, DoneRole };

    explicit ChecklistRowModel(QObject *parent = nullptr);

    void setItems(const QList<ChecklistItem *> &items);
    // Null once the item is gone, until the list catches up.
    ChecklistItem *itemAt(int row) const;
    // The item the row shows, for a view that keeps its place on it; null
    // past the end or once the item is gone.
    Q_INVOKABLE QObject *recordAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Flag { done = 1 };
};
