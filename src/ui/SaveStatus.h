#pragma once

#include "L.h"
#include "store/StoreError.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

class ModelContext;
class QJSEngine;
class QQmlEngine;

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
    // closes once it is in place, and stays to say why when it is not. A
    // session that ends meanwhile quits once it has ended, however it ended.
    Q_PROPERTY(bool closingAfterFile READ closingAfterFile NOTIFY closeStateChanged)

public:
    // How often a close that waits tries to save again.
    static constexpr std::chrono::seconds retryInterval{3};

    explicit SaveStatus(ModelContext *context, QObject *parent = nullptr);
    // The window's, made by its engine; it follows the application's main context.
    static SaveStatus *create(QQmlEngine *, QJSEngine *);
    // The one the window shows (the last an engine made), while it lives.
    static SaveStatus *ofWindow();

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

    // The session is ending (a terminating signal). True while a file the
    // user chose is being saved: the quit waits for it as a close does, the
    // popup saying so, and quitNow() follows once every such save has ended,
    // however it ended, each file not saved named on stderr; no one is left
    // a window to read. False when the quit may go at once: nothing is being
    // saved, or the session ends again while it waits (it insists), the
    // files still being written then named on stderr.
    bool waitBeforeQuit();

signals:
    void changed();
    void closeStateChanged();
    // The window may close now: its changes are saved, or are to be lost.
    void closeNow();
    // The files a session's end waited for have ended: the quit may go on.
    void quitNow();

private:
    void set(bool failed, const StoreError &failure);
    void setCloseState(bool asking, bool waiting);
    void retry();
    // Whether a file the user chose is being saved: an end waits for it then, as its popup says.
    bool waitForFiles();
    void fileSaveEnded(const QString &path, const L &failure);

    QPointer<ModelContext> m_context;
    bool m_failed = false;
    StoreError m_failure;
    bool m_asking = false;
    bool m_waiting = false;
    bool m_discard = false;
    bool m_afterFile = false;
    enum class SessionEnd { no, waiting, now } m_sessionEnd = SessionEnd::no;
    QTimer m_retry;
};
