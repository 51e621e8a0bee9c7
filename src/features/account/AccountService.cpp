/*
 * Ties the backend client, the session store and the sync pass to properties the screens read.
 * start() and every session change go through update(), which maps the session user to the state,
 * email, name and avatar. A signed-in session then starts sync(), which lets one pass run at a
 * time through m_syncing. The pass's state and last-sync signals are mirrored into m_syncState and
 * m_lastSync. deleteAccount() waits for a running pass, then empties the user's storyboard folder,
 * deletes the account on the backend, clears the sync bookkeeping and signs out; m_deleting blocks
 * new passes throughout.
 */
#include "AccountService.h"

#include "AppLanguage.h"
#include "FolderSweep.h"
#include "backend/KeychainSessionStore.h"
#include "store/ModelContext.h"
#include "sync/SyncMeta.h"

#include <QDesktopServices>
#include <QJsonValue>
#include <QScopeGuard>
#include <qcoro/qcorosignal.h>

namespace {
// When set, shared() returns this instead of the built-in instance; setShared(nullptr) goes back
// to the built-in one.
AccountService *sharedOverride = nullptr;
// The storage bucket that deleteAccount sweeps; the folder swept in it is named by the user's
// lower-case id.
const QString bucket = QStringLiteral("storyboards");

// Raised by signInWithGoogle when the opener reports that the sign-in address could not be opened.
BackendError browserFailed() { return BackendError(BackendError::invalidRequest, 0, QStringLiteral("browser")); }
} // namespace

const QUrl &AccountService::callback()
{
    static const QUrl url(QStringLiteral("lomvu://auth-callback"));
    return url;
}

AccountService &AccountService::shared()
{
    if (sharedOverride)
        return *sharedOverride;
    // Created on first use and never deleted, so it lives until the process ends.
    static AccountService *service = new AccountService(BackendConfig::fromBuild());
    return *service;
}

void AccountService::setShared(AccountService *service) { sharedOverride = service; }

AccountService::AccountService(std::optional<BackendConfig> config, SessionStore *store, QObject *parent)
    : QObject(parent)
{
    // Set before the configuration check, so an unavailable service still has an opener.
    m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    // Without a configuration m_client stays null, so isConfigured is false and every public call
    // returns early.
    if (!config) {
        m_state = unavailable;
        return;
    }
    if (!store) {
        // m_ownStore is declared before m_client, so it is destroyed after the client that holds a
        // pointer to it.
        m_ownStore = std::make_unique<KeychainSessionStore>(QStringLiteral("Lomvu"));
        store = m_ownStore.get();
    }
    connect(store, &SessionStore::persistentChanged, this, &AccountService::keepsSessionAcrossLaunchesChanged);
    m_client = std::make_unique<BackendClient>(*config, store);
    m_adapter = std::make_unique<BackendSyncAdapter>(m_client.get());
    // By default the sync backend wraps this client; setSyncBackend can point it elsewhere.
    m_syncBackend = m_adapter.get();
    // Each pass state becomes a SyncState; setSyncState emits only when the kind or the message
    // differs.
    connect(&m_syncPass, &SyncPass::stateChanged, this, [this] {
        switch (m_syncPass.state()) {
        case SyncPass::State::syncing:
            setSyncState({syncing, {}});
            break;
        case SyncPass::State::failed:
            setSyncState({failed, m_syncPass.failure()});
            break;
        case SyncPass::State::idle:
            // What the pass could not carry (pictures over the bound) stays in sight.
            setSyncState({idle, m_syncPass.notice()});
            break;
        }
    });
    connect(&m_syncPass, &SyncPass::lastSyncChanged, this,
            [this] { setLastSync(m_syncPass.lastSync().value_or(QDateTime())); });
}

AccountService::~AccountService() = default;

QString AccountService::stateName() const
{
    switch (m_state) {
    case signedIn:
        return QStringLiteral("signedIn");
    case unavailable:
        return QStringLiteral("unavailable");
    case signedOut:
        break;
    }
    return QStringLiteral("signedOut");
}

QString AccountService::syncStateName() const
{
    switch (m_syncState.kind) {
    case syncing:
        return QStringLiteral("syncing");
    case failed:
        return QStringLiteral("failed");
    case idle:
        break;
    }
    return QStringLiteral("idle");
}

bool AccountService::keepsSessionAcrossLaunches() const
{
    // False when the service is unavailable or the client has no store.
    return m_client && m_client->store() && m_client->store()->persistent();
}

void AccountService::start(ModelContext *context)
{
    m_context = context;
    if (!m_client)
        return;
    // Connected only once, however often start is called, so each session change is handled a
    // single time.
    if (!m_listening) {
        m_listening = true;
        connect(m_client.get(), &BackendClient::sessionChanged, this, &AccountService::sessionChanged);
    }
    // A later start reports the current state again, as a new listener would.
    if (m_client->isRestored())
        sessionChanged();
    else
        [](BackendClient *client) -> QCoro::Task<> { co_await client->restore(); }(m_client.get());
}

void AccountService::sessionChanged()
{
    if (!m_client)
        return;
    const auto session = m_client->session();
    // update runs first, so m_state is already signedIn when sync() checks it. The sync task is
    // started but not awaited here.
    update(session);
    if (session)
        sync();
}

void AccountService::update(const std::optional<BackendSession> &session)
{
    // Assigns the value and emits its signal only on a change, so a repeated session report emits
    // nothing.
    const auto assign = [this](auto &member, const auto &value, void (AccountService::*signal)()) {
        if (member == value)
            return;
        member = value;
        emit(this->*signal)();
    };
    if (!session) {
        assign(m_state, signedOut, &AccountService::stateChanged);
        assign(m_email, QString(), &AccountService::emailChanged);
        assign(m_name, QString(), &AccountService::nameChanged);
        assign(m_avatarURL, QUrl(), &AccountService::avatarURLChanged);
        return;
    }
    const BackendUser &user = session->user;
    const QJsonObject &meta = user.userMetadata;
    QString name;
    // The name comes from full_name, then from name, and otherwise from the email text before its
    // first '@'.
    if (meta.value(QLatin1String("full_name")).isString())
        name = meta.value(QLatin1String("full_name")).toString();
    else if (meta.value(QLatin1String("name")).isString())
        name = meta.value(QLatin1String("name")).toString();
    else
        name = user.email.section(u'@', 0, 0);
    QUrl avatar;
    // avatar_url is preferred; picture is read only when avatar_url is not a string.
    const QJsonValue avatarValue = meta.value(QLatin1String("avatar_url")).isString()
                                       ? meta.value(QLatin1String("avatar_url"))
                                       : meta.value(QLatin1String("picture"));
    if (avatarValue.isString()) {
        // Strict parsing and a required scheme keep relative or malformed text out; otherwise the
        // avatar stays an empty QUrl.
        const QUrl parsed(avatarValue.toString(), QUrl::StrictMode);
        if (parsed.isValid() && !parsed.scheme().isEmpty())
            avatar = parsed;
    }
    assign(m_state, signedIn, &AccountService::stateChanged);
    assign(m_email, user.email, &AccountService::emailChanged);
    assign(m_name, name, &AccountService::nameChanged);
    assign(m_avatarURL, avatar, &AccountService::avatarURLChanged);
}

void AccountService::setSyncState(SyncState state)
{
    if (m_syncState == state)
        return;
    m_syncState = std::move(state);
    emit syncStateChanged();
}

void AccountService::setLastSync(const QDateTime &time)
{
    if (m_lastSync == time)
        return;
    m_lastSync = time;
    emit lastSyncChanged();
}

void AccountService::setSyncing(bool syncing)
{
    if (m_syncing == syncing)
        return;
    m_syncing = syncing;
    emit syncingChanged();
}

void AccountService::handle(const QString &received)
{
    // Any other text, and every call on an unavailable service, is ignored.
    if (!m_client || !received.startsWith(QLatin1String("lomvu:")))
        return;
    const QUrl url(received);
    if (!url.isValid())
        return;
    // The arguments are taken by value, because the coroutine can still be running after handle
    // returns.
    [](QPointer<BackendClient> client, QUrl url) -> QCoro::Task<> {
        try {
            co_await client->exchangeCallback(url, callback());
        } catch (const BackendError &) {
            // A refused or failed exchange leaves the sign-in state as it was.
        }
    }(m_client.get(), url);
}

QCoro::Task<> AccountService::sync()
{
    // Returns at once while a pass or a deletion runs, so at most one pass is active and none
    // starts during a deletion.
    if (!m_client || !m_syncBackend || !m_context || m_syncing || m_deleting || m_state != signedIn)
        co_return;
    setSyncing(true);
    // The service may be destroyed while the pass is awaited; the QPointer keeps the code from
    // touching it afterwards.
    QPointer<AccountService> self(this);
    co_await m_syncPass.run(m_syncBackend, m_context);
    if (self)
        setSyncing(false);
}

QCoro::Task<> AccountService::signInWithGoogle()
{
    if (!m_client)
        co_return;
    const QUrl url = co_await m_client->beginOAuth(QStringLiteral("google"), callback());
    // The URL is awaited from the client first; only a refused open is turned into an error for
    // the caller.
    if (!m_openUrl(url))
        throw browserFailed();
}

QCoro::Task<> AccountService::sendEmailLink(QString email)
{
    if (!m_client)
        co_return;
    co_await m_client->sendEmailLink(email, callback());
}

QCoro::Task<> AccountService::signOut()
{
    if (!m_client)
        co_return;
    co_await m_client->signOut(QStringLiteral("global"));
}

QCoro::Task<> AccountService::deleteAccount()
{
    if (!m_client || !m_client->currentUser() || m_deleting)
        co_return;
    // No new pass starts from here on; a running one finishes first.
    setImagesRemoved(0);
    setDeleting(true);
    QPointer<AccountService> self(this);
    // Clears m_deleting on every exit (early returns and throws included), provided the service
    // still exists.
    const auto done = qScopeGuard([self] {
        if (self)
            self->setDeleting(false);
    });
    // Waits on syncingChanged until the running pass ends; sync() itself refuses new passes once
    // m_deleting is set.
    while (m_syncing)
        co_await qCoro(this, &AccountService::syncingChanged);
    // The user may have signed out while this call waited for the pass.
    if (!m_client->currentUser())
        co_return;
    // Lower-cased to match the folder name and the ledger scope of the stored bookkeeping.
    const QString uid = m_client->currentUser()->id.toLower();

    // The backend cannot remove storage objects from inside the procedure, so
    // the folder is emptied first; the account goes only when a listing after
    // the removal finds it empty.
    const auto progress = [self](int removed) {
        if (self)
            self->setImagesRemoved(removed);
    };
    const FolderSweep::Result swept = co_await FolderSweep::empty(m_client.get(), bucket, uid, progress);
    // Only an emptied folder lets the deletion go on; each other outcome throws with the number
    // removed so far.
    switch (swept.outcome) {
    case FolderSweep::Outcome::emptied:
        break;
    case FolderSweep::Outcome::objectsRemain:
        throw DeletionIncomplete(DeletionIncomplete::objectsRemain, swept.removed);
    case FolderSweep::Outcome::unfinished:
        throw DeletionIncomplete(DeletionIncomplete::listingUnfinished, swept.removed);
    }
    // The service may have been destroyed during the sweep.
    if (!self || !m_client)
        co_return;
    // The local bookkeeping is cleared only after the backend deletion has returned.
    co_await m_client->rpc(QStringLiteral("delete_my_account"));
    // An empty SyncMeta has no user and no entries, so the next begin() builds fresh bookkeeping
    // for whoever signs in.
    SyncMeta().store();
    if (m_context) {
        // Clears the user's storyboard ledger and marks it as current, and the explicit save
        // writes that to the store.
        SyncMeta::forgetBoards(m_context, uid);
        m_context->save();
    }
    // Signing out comes last, after the bookkeeping is gone.
    co_await m_client->signOut(QStringLiteral("global"));
}

void AccountService::setDeleting(bool deleting)
{
    if (m_deleting == deleting)
        return;
    m_deleting = deleting;
    emit deletingChanged();
}

void AccountService::setImagesRemoved(int removed)
{
    if (m_imagesRemoved == removed)
        return;
    m_imagesRemoved = removed;
    emit imagesRemovedChanged();
}

DeletionIncomplete::DeletionIncomplete(Reason reason, int removed)
    : BackendError(server, 0,
                   reason == objectsRemain ? QStringLiteral("objectsRemain") : QStringLiteral("listingUnfinished"), {},
                   QStringLiteral("storyboards")),
      m_reason(reason), m_removed(removed)
{}

L DeletionIncomplete::text() const
{
    if (m_reason == objectsRemain)
        return L("Some storyboard images were still in your account after they had been removed, so the account was "
                 "not deleted. Try deleting it again.",
                 "Algumas imagens de storyboard continuavam na conta depois de removidas, por isso a conta não foi "
                 "apagada. Tenta apagá-la outra vez.");
    // With nothing removed the message gives no count; otherwise the plural form follows
    // m_removed, so 1 takes the singular text and 3 the plural.
    if (m_removed <= 0)
        return L("Storyboard images are still in your account and could not all be removed, so the account was not "
                 "deleted. Try deleting it again.",
                 "Ainda há imagens de storyboard na conta que não foi possível remover, por isso a conta não foi "
                 "apagada. Tenta apagá-la outra vez.");
    return L::plural(m_removed,
                     L("%n storyboard image was removed, but more are still in your account, so the account was not "
                       "deleted. Try deleting it again.",
                       "Foi removida %n imagem de storyboard, mas ainda há mais na conta, por isso a conta não foi "
                       "apagada. Tenta apagá-la outra vez."),
                     L("%n storyboard images were removed, but more are still in your account, so the account was "
                       "not deleted. Try deleting it again.",
                       "Foram removidas %n imagens de storyboard, mas ainda há mais na conta, por isso a conta não "
                       "foi apagada. Tenta apagá-la outra vez."));
}
