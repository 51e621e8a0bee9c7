#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "SyncPass.h"
#include "store/ModelContext.h"

// The one account and sync service of the process, used on the GUI thread.
// Until a backend is configured it stays unavailable and every call returns
// at once, so the rest of the application works offline.
class AccountService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConfigured READ isConfigured CONSTANT)

public:
    static AccountService &shared();

    // Keeps the main context; handing over the same context again changes nothing.
    void start(ModelContext *context);
    // Acts only on the sign-in callback scheme "lomvu".
    void handle(const QUrl &url);
    // One synchronisation pass; never reports an error to its caller.
    QCoro::Task<> sync();

    bool isConfigured() const { return false; }
    ModelContext *context() const { return m_context; }

    // The backend the sync pass talks to; none while the account is unavailable.
    void setSyncBackend(SyncBackend *backend) { m_syncBackend = backend; }
    // The pass and its state (idle, syncing or failed with the error's text, the last success).
    SyncPass *syncPass() { return &m_syncPass; }

private:
    AccountService() = default;
    QPointer<ModelContext> m_context;
    SyncBackend *m_syncBackend = nullptr;
    SyncPass m_syncPass;
};
