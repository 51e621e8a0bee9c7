#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <optional>

class QTcpSocket;

// A strict stand-in for the hosted backend, served over HTTP from the test
// process on 127.0.0.1. It speaks the vendor's protocol as documented: the
// authentication service (PKCE e-mail links and OAuth, token exchange, rotating
// refresh tokens with a brief reuse interval, global sign-out), the REST
// interface of the table user_data (row-level security, upsert or
// insert-or-nothing on its unique key, updates filtered by column with the
// trigger's new updated_at), storage (listing, upload, download, removal, with its 400-and-status-
// in-the-body errors) and the procedure delete_my_account.
//
// Anything a real backend would refuse is refused the same way and also noted
// in violations(), so that a test can require a clean conversation. Failures
// can be injected: HTTP 500, a rate limit (429), a dropped connection (before
// or after the request took effect), a truncated or malformed JSON answer, and
// a stall.
class BackendStandIn : public QObject {
    Q_OBJECT
public:
    enum class Fault { none, http500, drop, dropAfterApply, truncated, malformed, stall, http429 };

    struct Request {
        QByteArray method;
        QString path; // decoded, without the query
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
        QJsonValue json() const;
    };

    explicit BackendStandIn(QObject *parent = nullptr);
    ~BackendStandIn() override;

    bool start();
    QUrl url() const;
    QString key() const { return QStringLiteral("sb_publishable_standin_0123456789"); }
    // Points LOMVU_BACKEND_URL / LOMVU_BACKEND_KEY at this server.
    void exportEnvironment() const;

    // --- users and sign-in ---
    QString addUser(const QString &email, const QJsonObject &metadata = {});
    QString userId(const QString &email) const;
    bool hasUser(const QString &uid) const;
    // The callback address in the last sign-in link mailed to `email`; empty if none.
    QUrl emailLink(const QString &email) const;
    // What the browser ends on after signing in with Google as `email` at the
    // authorization address the client produced: the callback with a code, or
    // an empty URL (and a violation) when the address is wrong.
    QUrl authorize(const QUrl &authorizeUrl, const QString &email, const QJsonObject &metadata = {});
    void setAccessTokenLifetime(int seconds) { m_accessLifetime = seconds; }
    void setRefreshReuseInterval(int seconds) { m_reuseInterval = seconds; }
    // Makes every access token issued so far expired (the next use gets 401).
    void expireAccessTokens();
    int activeSessions(const QString &uid) const;
    // Every refresh token ever issued (to search the disk for them).
    QStringList issuedRefreshTokens() const { return m_issuedRefresh; }
    QStringList issuedAccessTokens() const { return m_issuedAccess; }

    // --- table user_data ---
    QJsonValue rowValue(const QString &uid, const QString &key) const;
    QString rowUpdatedAt(const QString &uid, const QString &key) const;
    int rowCount(const QString &uid) const;
    void setRow(const QString &uid, const QString &key, const QJsonValue &value);
    // An update keeps the row's updated_at, as on a backend without the trigger that stamps it.
    void setStampsKept(bool on) { m_stampsKept = on; }

    // --- storage ---
    QStringList objectPaths(const QString &bucket) const;
    QByteArray object(const QString &bucket, const QString &path) const;
    QString objectUpdatedAt(const QString &bucket, const QString &path) const;
    void putObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                   const QByteArray &contentType = "image/jpeg");

    // --- storage listings that misbehave ---
    // Every listing answers from its first entry, whatever offset was asked for.
    void setListIgnoresOffset(bool on) { m_listIgnoresOffset = on; }
    // Every folder shows itself among its own sub-folders.
    void setFoldersListThemselves(bool on) { m_foldersListThemselves = on; }
    // Every listing is a full page of objects never listed before, which no folder holds.
    void setListNeverEnds(bool on) { m_listNeverEnds = on; }
    // A listing answers at most `most` entries, whatever limit was asked for (0: no such cap).
    void setListPageMost(int most) { m_listPageMost = most; }
    // Called after each removal request has taken effect (to put an object
    // back, as another device's upload would).
    void setAfterRemove(std::function<void()> hook) { m_afterRemove = std::move(hook); }

    // --- delete_my_account ---
    int rpcCalls() const { return m_rpcCalls; }
    // How many of the caller's storage objects were still there when the procedure last ran.
    int objectsLeftAtLastRpc() const { return m_objectsLeftAtRpc; }
    // Makes the procedure fail with HTTP 500 (as a broken migration would).
    void setRpcFails(bool fails) { m_rpcFails = fails; }

    // --- traffic ---
    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QByteArray &method, const QString &pathPrefix) const;
    void clearRequests() { m_requests.clear(); }
    QStringList violations() const { return m_violations; }
    void clearViolations() { m_violations.clear(); }

    // --- failures ---
    // The next `count` requests whose path contains `pathContains` fail as `fault`.
    void failNext(Fault fault, int count = 1, const QString &pathContains = {});
    // Every request fails with `probability`, by a fault drawn from `faults`.
    void setRandomFaults(double probability, quint32 seed, QList<Fault> faults = {});
    void clearFaults()
    {
        m_scheduled.clear();
        m_faultProbability = 0;
    }
    int faultsInjected() const { return m_faultsInjected; }

private:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };
    struct Session {
        QString uid;
        QString refresh;     // the active refresh token
        QString parent;      // the one it replaced
        QDateTime rotatedAt; // when `parent` was used
        QSet<QString> used;  // every older refresh token of this session
        bool revoked = false;
    };
    struct Flow {
        QString uid;
        QString challenge;
        bool used = false;
    };
    struct StoredObject {
        QByteArray bytes;
        QByteArray contentType;
        QString id;
        QString updatedAt;
    };
    struct Caller {
        QString uid; // empty for the anonymous role
        bool expired = false;
        QString sessionId;
    };

    void onConnection();
    void onReadyRead(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const Request &request);
    Fault faultFor(const Request &request);
    void write(QTcpSocket *socket, const Answer &answer, Fault fault);
    void violation(const QString &text);

    Answer route(const Request &r, bool &applied);
    Answer auth(const Request &r);
    Answer rest(const Request &r);
    Answer storage(const Request &r);
    Answer patchUserData(const Request &r, const Caller &c,
                         const std::function<QJsonObject(QString, QString)> &rowJson);
    Caller caller(const Request &r, bool required);
    bool checkKey(const Request &r, Answer &refusal);
    bool checkJsonBody(const Request &r, QJsonValue &json);
    Answer tokenAnswer(const QString &sessionId);
    Answer issueSession(const QString &uid);
    QString now() const;
    QJsonObject userJson(const QString &uid) const;

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_stalled;

    QMap<QString, QString> m_emailToUid;
    QMap<QString, QJsonObject> m_users;                    // uid -> {email, metadata}
    QMap<QString, QUrl> m_links;                           // email -> last mailed callback
    QMap<QString, Flow> m_flows;                           // code -> flow
    QMap<QString, Session> m_sessions;                     // session id -> session
    QMap<QString, std::pair<QString, QDateTime>> m_access; // token -> session id, expiry
    QStringList m_issuedRefresh;
    QStringList m_issuedAccess;
    int m_accessLifetime = 3600;
    int m_reuseInterval = 10;
    QStringList m_allowedRedirects{QStringLiteral("lomvu://auth-callback")};

    QMap<QString, QMap<QString, std::pair<QJsonValue, QString>>> m_rows; // uid -> key -> value, updated_at
    QHash<QString, QHash<QString, QByteArray>> m_valueTexts;             // uid -> key -> the value as JSON text
    QMap<QString, QMap<QString, StoredObject>> m_objects;                // bucket -> path -> object
    qint64 m_lastStamp = 0;
    int m_rpcCalls = 0;
    int m_objectsLeftAtRpc = -1;
    bool m_rpcFails = false;
    bool m_stampsKept = false;

    bool m_listIgnoresOffset = false;
    bool m_foldersListThemselves = false;
    bool m_listNeverEnds = false;
    int m_listPageMost = 0;
    qint64 m_neverEndingCount = 0;
    std::function<void()> m_afterRemove;
    void misbehaveInListing(const QString &prefix, QMap<QString, QJsonObject> &entries, int &offset, int limit);

    QList<Request> m_requests;
    QStringList m_violations;
    struct Scheduled {
        Fault fault;
        int count;
        QString pathContains;
    };
    QList<Scheduled> m_scheduled;
    double m_faultProbability = 0;
    QList<Fault> m_randomFaults;
    QRandomGenerator m_random;
    int m_faultsInjected = 0;
};
