#pragma once

#include "BackendConfig.h"
#include "BackendError.h"
#include "BackendSession.h"
#include "RefreshTimer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QNetworkReply;
#include "SessionStore.h"

// One row of the table user_data as the sync reads it.
struct UserDataRow {
    QString key;
    QJsonValue value;
    QString updatedAt;
};

// One entry of a storage folder listing. Sub-folders come with no id.
struct StorageObject {
    QString name;
    QString id;
    QString updatedAt;
    std::optional<qint64> size; // the stored length in bytes, when the listing gives it
    bool isFolder() const { return id.isEmpty(); }
};

// Our client of the hosted backend's HTTP interfaces: authentication with PKCE
// sign-in, the REST interface of the tables, storage and remote procedures.
// Lives on the GUI thread; every call is a coroutine and throws BackendError.
//
// The session (and the verifier of a pending sign-in) is kept in the given
// SessionStore only. The access token is refreshed shortly before it expires
// (BackendSession::refreshMargin), one refresh at a time, storing both new
// tokens: the backend honours a used refresh token only briefly and revokes
// the whole session when one is reused later. Only the backend's refusal of
// the refresh token ends the session; a refresh that meets a rate limit, a
// server error or no network keeps it and is tried again after a growing
// delay, the current access token serving while it lasts.
class BackendClient : public QObject {
    Q_OBJECT
public:
    BackendClient(BackendConfig config, SessionStore *store, QObject *parent = nullptr);
    ~BackendClient() override;

    const BackendConfig &config() const { return m_config; }
    SessionStore *store() const { return m_store; }

    // Reads the stored session once (refreshing it when it has expired);
    // sessionChanged() follows. Later calls return at once.
    QCoro::Task<> restore();
    bool isRestored() const { return m_restored; }

    std::optional<BackendSession> session() const { return m_session; }
    std::optional<BackendUser> currentUser() const;

    // Time limit of one request without progress (a stalled server).
    void setTransferTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int transferTimeout() const { return m_timeoutMs; }
    // For tests: the clock that decides when a token is due for refresh, and
    // the timer that waits for it.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setRefreshTimer(std::unique_ptr<RefreshTimer> timer);
    bool isRefreshing() const { return m_refreshing; }
    // The wait before the first retry of a failed refresh; each further
    // failure doubles it, up to retryMost.
    static constexpr std::chrono::seconds retryFirst{10};
    static constexpr std::chrono::seconds retryMost{600};
    // When the client will try again after failed refreshes (invalid when none failed).
    QDateTime retryAt() const { return m_retryAt; }

    // --- authentication ---
    // Starts a PKCE sign-in and returns the provider's authorization address
    // to open in the browser; the backend then redirects to `redirect`.
    QCoro::Task<QUrl> beginOAuth(QString provider, QUrl redirect);
    // Asks for a one-time sign-in link by e-mail (PKCE), creating the user when new.
    QCoro::Task<> sendEmailLink(QString email, QUrl redirect);
    // Whether `url` is a sign-in callback this client would act on: `redirect`
    // itself with a code in its query, while a sign-in is pending.
    bool acceptsCallback(const QUrl &url, const QUrl &redirect) const;
    // Exchanges the callback's code for a session. Returns false (and changes
    // nothing) for a callback acceptsCallback() refuses.
    QCoro::Task<bool> exchangeCallback(QUrl url, QUrl redirect);
    bool hasPendingSignIn() const { return !m_pendingVerifier.isEmpty(); }
    // A fresh access token, refreshed when due. Throws notSignedIn without a session.
    QCoro::Task<QString> accessToken();
    // Refreshes now, whatever the expiry or an earlier failure.
    QCoro::Task<> refresh();
    // Ends the user's sessions on the backend (scope "global" or "local") and
    // always forgets the local one; errors of the request are dropped.
    QCoro::Task<> signOut(QString scope = QStringLiteral("global"));

    // The longest answer read of a request that names no bound of its own,
    // in bytes: a thousand listed objects take well under one.
    static constexpr qint64 answerBytes = 16LL * 1024 * 1024;

    // --- table user_data (REST) ---
    // The caller's rows: key, value and updated_at. An answer longer than
    // `maxBytes`, or holding more than `maxItems` objects and lists, is
    // refused unread (badResponse, code "tooLarge").
    QCoro::Task<QList<UserDataRow>> fetchUserData(qint64 maxBytes = answerBytes, qsizetype maxItems = 100000);
    // Writes the caller's row for `key` only while it is still the one the
    // caller read: the row stamped `expectedUpdatedAt`, or, without one, no row
    // at all. Returns the stored updated_at, or none when the row has changed
    // (or appeared) since, and nothing was written.
    QCoro::Task<std::optional<QString>> writeUserData(QString key, QJsonValue value,
                                                      std::optional<QString> expectedUpdatedAt);

    // --- storage ---
    // One page of a folder listing, sorted by name.
    QCoro::Task<QList<StorageObject>> listObjects(QString bucket, QString folder, int limit, int offset = 0);
    QCoro::Task<> uploadObject(QString bucket, QString path, QByteArray bytes, QString contentType, bool upsert = true);
    // An object longer than `maxBytes` is refused unread (badResponse, code "tooLarge").
    QCoro::Task<QByteArray> downloadObject(QString bucket, QString path, qint64 maxBytes = answerBytes);
    // Removes the objects at these paths, exactly as given (a name from a
    // listing is passed back unchanged), in requests of at most 1000. Returns
    // how many the server says it removed (those that were there).
    QCoro::Task<int> removeObjects(QString bucket, QStringList paths);

    // --- remote procedures ---
    QCoro::Task<QJsonValue> rpc(QString name, QJsonObject params = {});

signals:
    // The session appeared, changed (refresh, other user) or went away.
    void sessionChanged();
    void refreshFinished();
    void restored();

private:
    struct Reply {
        int status = 0;
        QByteArray body;
        QByteArray contentType;
    };
    enum class Api { auth, rest, storage };

    QUrl endpoint(const QString &path, const QList<std::pair<QString, QString>> &query = {}) const;
    QCoro::Task<Reply> send(QByteArray method, QUrl url, QList<std::pair<QByteArray, QByteArray>> headers,
                            QByteArray body, qint64 maxBytes = answerBytes);
    // A request on behalf of the user, retried once after a refresh when the
    // backend says the token is no longer good.
    QCoro::Task<Reply> sendAsUser(Api api, QByteArray method, QUrl url,
                                  QList<std::pair<QByteArray, QByteArray>> headers, QByteArray body,
                                  qint64 maxBytes = answerBytes);
    static BackendError errorFrom(Api api, const Reply &reply);
    static bool tokenRejected(Api api, const Reply &reply);
    static QJsonValue parseJson(const QByteArray &body);
    static QCoro::Task<QJsonValue> parseJsonOnWorker(QByteArray body, qsizetype maxItems);
    static QCoro::Task<QByteArray> compactOnWorker(QJsonValue value);
    QCoro::Task<> setSession(std::optional<BackendSession> session);
    QCoro::Task<> persist();
    QCoro::Task<QString> startPending();
    QCoro::Task<> refreshWith(QString refreshToken);
    void scheduleRefresh();
    void refreshWhenDue();
    bool refreshDue() const;
    bool backingOff() const { return m_retryAt.isValid() && now() < m_retryAt; }
    void noteRefreshFailure(const BackendError &error);
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTimeUtc(); }

    BackendConfig m_config;
    QPointer<SessionStore> m_store;
    QNetworkAccessManager m_nam;
    std::optional<BackendSession> m_session;
    QString m_pendingVerifier;
    bool m_restored = false;
    bool m_restoring = false;
    bool m_refreshing = false;
    int m_timeoutMs = 20000;
    std::function<QDateTime()> m_now;
    std::unique_ptr<RefreshTimer> m_refreshTimer;
    // After failed refreshes that kept the session: how many in a row, when to
    // try again, and what the last one said (for calls that cannot wait).
    int m_refreshFailures = 0;
    QDateTime m_retryAt;
    std::optional<BackendError> m_refreshError;
};
