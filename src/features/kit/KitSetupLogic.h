#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ModelContext;

// The body and lens the calculators work for, as the kit's main flags select
// them, followed live while the kit changes.
class KitSetupLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bodyName READ bodyName NOTIFY changed)
    Q_PROPERTY(QString lensName READ lensName NOTIFY changed)

public:
    // Works on ModelContext::main().
    explicit KitSetupLogic(QObject *parent = nullptr);
    explicit KitSetupLogic(ModelContext *context, QObject *parent = nullptr);

    QString bodyName() const { return m_bodyName; }
    QString lensName() const { return m_lensName; }

signals:
    void changed();

private:
    void refresh();

    QPointer<ModelContext> m_context;
    QString m_bodyName;
    QString m_lensName;
};
