#pragma once

#include "IdleInhibitor.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Keeps the display awake while `active` is true and the object exists. The
// reason the desktop shows is in the app's language unless one is given.
class DisplayAwake : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged)

public:
    explicit DisplayAwake(QObject *parent = nullptr) : QObject(parent) {}

    bool active() const { return m_active; }
    void setActive(bool active);
    QString reason() const;
    void setReason(const QString &reason);

signals:
    void activeChanged();
    void reasonChanged();

private:
    IdleInhibitor m_inhibitor;
    bool m_active = false;
    QString m_reason; // empty: the default reason, resolved when the hold starts
};
