#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ModelContext;

// Whether the store's last save failed, and why, for the window's banner.
// Cleared by the next save that gets everything to disk.
class SaveStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)

public:
    // Follows the application's main context.
    explicit SaveStatus(QObject *parent = nullptr);
    explicit SaveStatus(ModelContext *context, QObject *parent = nullptr);

    bool failed() const { return m_failed; }
    QString reason() const { return m_reason; }

    // Tries once more to save before the window closes. False (the window
    // stays) only the first time a save fails there, so the user sees why;
    // a second close goes through.
    Q_INVOKABLE bool saveBeforeClose();

signals:
    void changed();

private:
    void set(bool failed, const QString &reason);

    QPointer<ModelContext> m_context;
    bool m_failed = false;
    QString m_reason;
    bool m_closeRefused = false;
};
