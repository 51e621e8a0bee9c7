#pragma once

#include "GearItem.h"
#include "store/RecordWatch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What one kit row shows besides the main badge: the name within a line's
// bound, the symbol of the item's group, and the kind's label when no
// catalogue model is linked.
class GearRowLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GearItem *item READ item WRITE setItem NOTIFY itemChanged)
    // The name as shown: a line's worth of it.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY changed)
    Q_PROPERTY(bool canBeMain READ canBeMain NOTIFY changed)
    Q_PROPERTY(QString mainBadge READ mainBadge CONSTANT)

public:
    explicit GearRowLogic(QObject *parent = nullptr) : QObject(parent) {}

    GearItem *item() const { return m_item; }
    void setItem(GearItem *item);

    QString name() const;
    QString symbol() const;
    // Empty for an item linked to a catalogue model.
    QString kindLabel() const;
    bool canBeMain() const;
    QString mainBadge() const;

signals:
    void itemChanged();
    void changed();

private:
    QPointer<GearItem> m_item;
    RecordWatch m_watch;
};
