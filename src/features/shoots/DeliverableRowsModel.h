#pragma once

#include "RowListModel.h"

#include <QHash>
#include <QUuid>
#include <memory>

struct Deliverable;

// A shoot's deliverables as rows, in stored order, each known by its id: a
// switch flipped or a text edited changes that row's data only.
class DeliverableRowsModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles { TitleRole = Qt::UserRole + 1, LineRole, DeliveredRole };

    explicit DeliverableRowsModel(QObject *parent = nullptr);
    ~DeliverableRowsModel() override;

    void setDeliverables(const QList<Deliverable> &deliverables);
    // What a view keeps its place by: the deliverable's id text (a deliverable
    // is a value inside its shoot, not a record of its own; its id is what
    // stays the same across edits and syncs). Undefined past the end.
    Q_INVOKABLE QVariant recordAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Flag { delivered = 1 };
    struct Shown {
        QString title;
        QString line; // length · aspect
        QString id;
    };
    const void *key(const QUuid &id);

    QHash<QUuid, std::shared_ptr<char>> m_keys;
    QHash<const void *, Shown> m_shown;
};
