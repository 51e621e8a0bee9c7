#pragma once

#include "RowListModel.h"

#include <QList>

class GearItem;
struct KitSection;

// The owned gear as rows of a list grouped by category: each row's section
// is its category's stored name. A row shows one item; what the item itself
// shows (its name, the main badge) its row follows on the record.
class KitGearModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles { ItemRole = Qt::UserRole + 1, SectionRole };

    explicit KitGearModel(QObject *parent = nullptr);

    void setSections(const QList<KitSection> &sections);
    GearItem *itemAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
