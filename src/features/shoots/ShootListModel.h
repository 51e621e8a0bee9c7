#pragma once

#include "RowListModel.h"

#include <QList>

class Shoot;

// The shoots list as rows: each shoot with the key of its section
// ("upcoming" or "past"), for a ListView grouped by that key.
class ShootListModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles { ShootRole = Qt::UserRole + 1, SectionRole };

    explicit ShootListModel(QObject *parent = nullptr);

    void setSections(const QList<Shoot *> &upcoming, const QList<Shoot *> &past);
    Shoot *shootAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
