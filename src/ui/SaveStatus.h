#pragma once

#include "store/StoreError.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

class ModelContext;

// Whether the store's last save failed, and why, for the window's banner; and
// what closing the window does while changes are not on disk. Cleared by the
// next save that gets everything to disk.
class SaveStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // Why, in the user's language.
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    // The system's or the database's own words, as they came.
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    // A close found changes it could not save: the window asks what to do.
    Q_PROPERTY(bool askingToClose READ askingToClose NOTIFY closeStateChanged)
    // The user chose to wait: the window closes once everything is saved.
    Q_PROPERTY(bool closeWaiting READ closeWaiting NOTIFY closeStateChanged)
    // A close came while a file the user chose was being saved: the window
    // closes once it is in place, and stays to say why when it is not.
    Q_PROPERTY(bool closingAfterFile READ closingAfterFile NOTIFY closeStateChanged)

public:
    // How often a close that waits tries to save again.
    static constexpr std::chrono::seconds retryInterval{3};

    // Follows the application's main context.
    explicit SaveStatus(QObject *parent = nullptr);
    explicit SaveStatus(ModelContext *context, QObject *parent = nullptr);

    bool failed() const { return m_failed; }
    QString reason() const;
    QString detail() const { return m_failure.detail; }
    bool askingToClose() const { return m_asking; }
    bool closeWaiting() const { return m_waiting; }
    bool closingAfterFile() const { return m_afterFile; }

    // Tries once more to save before the window closes. False (the window
    // stays) when changes could not be saved: the user is asked whether to
    // quit without them or wait. False too while a file the user chose is
    // being saved: the close waits for it, as its popup shows, with Stop
    // Waiting where the drive does not answer.
    Q_INVOKABLE bool saveBeforeClose();
    // The answers: keep trying and close once saved; quit and lose the
    // changes; or neither (the question was dismissed), the window stays.
    Q_INVOKABLE void waitAndRetry();
    Q_INVOKABLE void quitWithoutSaving();
    Q_INVOKABLE void keepOpen();

signals:
    void changed();
    void closeStateChanged();
    // The window may close now: its changes are saved, or are to be lost.
    void closeNow();

private:
    void set(bool failed, const StoreError &failure);
    void setCloseState(bool asking, bool waiting);
    void retry();
    void fileSaveEnded(bool written);

    QPointer<ModelContext> m_context;
    bool m_failed = false;
    StoreError m_failure;
    bool m_asking = false;
    bool m_waiting = false;
    bool m_discard = false;
    bool m_afterFile = false;
    QTimer m_retry;
};
