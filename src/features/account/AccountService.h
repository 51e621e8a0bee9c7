#pragma once

#include "backend/BackendClient.h"
#include "backend/BackendConfig.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "L.h"
#include "services/sync/BackendSyncAdapter.h"
#include "services/sync/SyncPass.h"
#include "store/ModelContext.h"
class SessionStore;

// A deletion that stopped before the account went, because storyboard images
// were still in the folder after their removal or more remained when the
// sweep's bounds were reached. Says so in both languages; nothing was deleted
// on the backend but images (`removed` of them), and the user is still signed in.
class DeletionIncomplete : public BackendError {
public:
    enum Reason { objectsRemain, listingUnfinished };
    DeletionIncomplete(Reason reason, int removed);
    Reason reason() const { return m_reason; }
    int removed() const { return m_removed; }
    L text() const;

private:
    Reason m_reason;
    int m_removed = 0;
};

// The one account and sync service of the process, used on the GUI thread.
// Without a usable backend configuration it stays unavailable and every call
// returns at once, so the rest of the application works offline.
class AccountService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountService)
    QML_UNCREATABLE("the one service is AccountService::shared()")
    // "signedOut", "signedIn" or "unavailable".
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY emailChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QUrl avatarURL READ avatarURL NOTIFY avatarURLChanged)
    // "idle", "syncing" or "failed" (with syncMessage, which an idle state may also carry).
    Q_PROPERTY(QString syncStateName READ syncStateName NOTIFY syncStateChanged)
    Q_PROPERTY(QString syncMessage READ syncMessage NOTIFY syncStateChanged)
    Q_PROPERTY(QDateTime lastSync READ lastSync NOTIFY lastSyncChanged)
    // False where no keychain service exists and the session lives in memory only.
    Q_PROPERTY(bool keepsSessionAcrossLaunches READ keepsSessionAcrossLaunches NOTIFY keepsSessionAcrossLaunchesChanged)
    Q_PROPERTY(bool isConfigured READ isConfigured CONSTANT)
    // True from the confirmed deletion until it has ended either way.
    Q_PROPERTY(bool deleting READ isDeleting NOTIFY deletingChanged)
    // Storyboard images the running (or last) deletion has removed so far.
    Q_PROPERTY(int imagesRemoved READ imagesRemoved NOTIFY imagesRemovedChanged)

public:
    enum State { signedOut, signedIn, unavailable };
    enum SyncStateKind { idle, syncing, failed };
    struct SyncState {
        SyncStateKind kind = idle;
        QString message; // why it failed; when idle, what the last pass could not carry
        bool operator==(const SyncState &) const = default;
    };

    // The sign-in callback address of both sign-in ways.
    static const QUrl &callback();

    static AccountService &shared();
    // Tests: make `service` the shared instance (nullptr restores the default).
    static void setShared(AccountService *service);

    // A configuration of none makes the service unavailable. Without a store
    // the session goes to the system keychain.
    explicit AccountService(std::optional<BackendConfig> config, SessionStore *store = nullptr,
                            QObject *parent = nullptr);
    ~AccountService() override;

    // Keeps the main context and reports the current sign-in state (which
    // requests a sync when signed in).
    void start(ModelContext *context);
    // Acts only on the sign-in callback scheme "lomvu", written exactly so:
    // takes the text as received, since QUrl lower-cases the scheme.
    void handle(const QString &received);
    // One synchronisation pass; never reports an error to its caller.
    QCoro::Task<> sync();
    // Opens the Google sign-in in the browser; the callback completes it.
    QCoro::Task<> signInWithGoogle();
    QCoro::Task<> sendEmailLink(QString email);
    QCoro::Task<> signOut();
    // Removes every storyboard object, then the account on the backend;
    // empties the sync bookkeeping and signs out. Never runs beside a sync pass.
    // Throws DeletionIncomplete, without deleting the account, when images are
    // still there after their removal or more remain at the sweep's bounds.
    QCoro::Task<> deleteAccount();

    State state() const { return m_state; }
    QString stateName() const;
    QString email() const { return m_email; }
    QString name() const { return m_name; }
    QUrl avatarURL() const { return m_avatarURL; }
    SyncState syncState() const { return m_syncState; }
    QString syncStateName() const;
    QString syncMessage() const { return m_syncState.message; }
    QDateTime lastSync() const { return m_lastSync; }
    bool keepsSessionAcrossLaunches() const;
    bool isConfigured() const { return m_client != nullptr; }
    bool isSyncing() const { return m_syncing; }
    bool isDeleting() const { return m_deleting; }
    int imagesRemoved() const { return m_imagesRemoved; }
    BackendClient *client() const { return m_client.get(); }
    ModelContext *context() const { return m_context; }

    // The pass and its state (idle, syncing or failed with the error's text, the last success).
    SyncPass *syncPass() { return &m_syncPass; }
    // The backend the sync pass talks to (the client's own by default); none while unavailable.
    void setSyncBackend(SyncBackend *backend) { m_syncBackend = backend; }

    // Mirrors of the pass's state for the screens.
    void setSyncState(SyncState state);
    void setLastSync(const QDateTime &time);
    // For tests: how the browser is opened (default: the desktop's handler).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

signals:
    void stateChanged();
    void emailChanged();
    void nameChanged();
    void avatarURLChanged();
    void syncStateChanged();
    void lastSyncChanged();
    void keepsSessionAcrossLaunchesChanged();
    void syncingChanged();
    void deletingChanged();
    void imagesRemovedChanged();

private:
    void sessionChanged();
    void update(const std::optional<BackendSession> &session);
    void setSyncing(bool syncing);
    void setDeleting(bool deleting);
    void setImagesRemoved(int removed);

    std::unique_ptr<SessionStore> m_ownStore;
    std::unique_ptr<BackendClient> m_client;
    QPointer<ModelContext> m_context;
    State m_state = signedOut;
    QString m_email;
    QString m_name;
    QUrl m_avatarURL;
    SyncState m_syncState;
    QDateTime m_lastSync;
    bool m_syncing = false;
    bool m_deleting = false;
    int m_imagesRemoved = 0;
    bool m_listening = false;
    std::function<bool(const QUrl &)> m_openUrl;
    std::unique_ptr<BackendSyncAdapter> m_adapter;
    SyncBackend *m_syncBackend = nullptr;
    SyncPass m_syncPass;
};
