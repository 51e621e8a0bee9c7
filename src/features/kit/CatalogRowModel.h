#pragma once

#include "RowListModel.h"

#include <vector>

struct GearModel;

// Catalogue entries as rows of a list grouped by category: each row's
// section is its category's title in the current language.
class CatalogRowModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles { IdRole = Qt::UserRole + 1, TitleRole, SummaryRole, SectionRole };

    struct Group {
        QString title;
        std::vector<const GearModel *> entries;
    };

    explicit CatalogRowModel(QObject *parent = nullptr);

    void setGroups(const QList<Group> &groups);
    const GearModel *entryAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
