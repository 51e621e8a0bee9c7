/*
 * Talks to the app's backend over HTTP: sign-in through an authorization code with a verifier,
 * token refresh with backoff, a `user_data` table written under a stamp check, file storage, and
 * remote procedures. Every request goes through `send`, which bounds the answer's size and maps
 * network failures to `BackendError`; calls made as the user go through `sendAsUser`, which gets a
 * token from `accessToken` and retries once after a refresh. The session and any pending verifier
 * live in the members, are saved to the `SessionStore` by `persist` on each change, and are read
 * back once by `restore`, which `accessToken` and `signOut` await first. `scheduleRefresh` keeps
 * the refresh timer aimed at the next due time or retry.
 */
#include "BackendClient.h"

#include "OnWorker.h"
#include "Pkce.h"
#include "SessionStore.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorosignal.h>

// Messages below warnings, such as the per-request debug line in `send`, stay hidden unless the
// category is enabled.
Q_LOGGING_CATEGORY(lcBackend, "lomvu.backend", QtWarningMsg)

namespace {
using Headers = QList<std::pair<QByteArray, QByteArray>>;

// The media type sent as Content-Type or Accept on every JSON request.
const QByteArray jsonType = QByteArrayLiteral("application/json");
// The most paths sent in one storage delete request; `removeObjects` splits longer lists.
constexpr int removeBatch = 1000;

// Writes a JSON value as compact text, scalars included, which `QJsonDocument` cannot hold alone.
QByteArray compact(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // Scalars: wrap and cut the brackets off.
    QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Example: the string value a becomes `["a"]`, and cutting one byte off each end leaves `"a"`;
    // the number 5 gives `[5]`, then `5`.
    return wrapped.mid(1, wrapped.size() - 2);
}

QString encoded(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

BackendError notSignedIn() { return BackendError(BackendError::notSignedIn, 0, QString()); }

BackendError unreadable() { return BackendError(BackendError::badResponse, 0, QString()); }

BackendError tooLarge() { return BackendError(BackendError::badResponse, 0, QStringLiteral("tooLarge")); }

// How many objects and arrays a JSON text holds, counted without parsing it;
// stops counting past `most`.
qsizetype containers(const QByteArray &json, qsizetype most)
{
    qsizetype count = 0;
    bool inString = false;
    for (const char *p = json.constData(), *end = p + json.size(); p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if ((c == '{' || c == '[') && ++count > most) {
            break;
        }
    }
    return count;
}

// A storage path of plain segments, each percent-encoded; none when a segment
// is empty or climbs ("." or "..").
std::optional<QString> storagePath(const QString &bucket, const QString &path)
{
    QStringList out{encoded(bucket)};
    for (const QString &segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return std::nullopt;
        out << encoded(segment);
    }
    if (bucket.isEmpty() || bucket.contains(u'/'))
        return std::nullopt;
    return out.join(u'/');
}

BackendError badPath(const QString &path)
{
    return BackendError(BackendError::invalidRequest, 0, QStringLiteral("storagePath"), QString(), path);
}
} // namespace

BackendClient::BackendClient(BackendConfig config, SessionStore *store, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_store(store)
{
    // Redirects are not followed: a 3xx answer comes back as a `Reply`, and every caller treats a
    // status of 300 or more as a failure.
    m_nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // A real timer by default; `setRefreshTimer` can put another in its place.
    setRefreshTimer(std::make_unique<QTimerRefreshTimer>());
}

// The previous timer, if any, is destroyed with its connection, and the new one is aimed at once.
void BackendClient::setRefreshTimer(std::unique_ptr<RefreshTimer> timer)
{
    m_refreshTimer = std::move(timer);
    connect(m_refreshTimer.get(), &RefreshTimer::fired, this, &BackendClient::refreshWhenDue);
    scheduleRefresh();
}

// Runs when the refresh timer fires. It does nothing while signed out or while a refresh is
// already running.
void BackendClient::refreshWhenDue()
{
    if (!m_session || m_refreshing)
        return;
    // A timer that fired early (the clock moved) waits again.
    if (!refreshDue() || backingOff()) {
        scheduleRefresh();
        return;
    }
    // The coroutine starts at once and is not awaited: `refresh` itself records a failure (backoff
    // or sign-out), so the error only needs to be kept from escaping here.
    [](BackendClient *self) -> QCoro::Task<> {
        try {
            co_await self->refresh();
        } catch (const BackendError &) {
            // A refused token has signed out; any other failure has set the next try.
        }
    }(this);
}

BackendClient::~BackendClient() = default;

std::optional<BackendUser> BackendClient::currentUser() const
{
    if (!m_session)
        return std::nullopt;
    return m_session->user;
}

// The path is appended to the configured base URL's own path, and each query name and value is
// percent-encoded. Example: base path `/x` with `/auth/v1/token` gives
// `/x/auth/v1/token?grant_type=refresh_token`.
QUrl BackendClient::endpoint(const QString &path, const QList<std::pair<QString, QString>> &query) const
{
    QUrl url = m_config.url;
    url.setPath(url.path() + path, QUrl::TolerantMode);
    if (!query.isEmpty()) {
        QStringList parts;
        for (const auto &[name, value] : query)
            parts << encoded(name) + u'=' + encoded(value);
        url.setQuery(parts.join(u'&'), QUrl::TolerantMode);
    }
    return url;
}

// Sends one request and waits for the whole answer. HTTP failures are returned with their status
// and body, not thrown, so callers can read the server's error. Only a missing answer, a network
// failure or an answer over `maxBytes` throws.
QCoro::Task<BackendClient::Reply> BackendClient::send(QByteArray method, QUrl url, Headers headers, QByteArray body,
                                                      qint64 maxBytes)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setRawHeader("apikey", m_config.key.toLatin1());
    request.setRawHeader("X-Client-Info", "lomvu-desktop/1");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    qCDebug(lcBackend) << method << url.path();

    // The reply is released with `deleteLater` when the coroutine ends, including when it throws.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        method == "GET" && body.isEmpty() ? m_nam.get(request) : m_nam.sendCustomRequest(request, method, body),
        [](QNetworkReply *r) { r->deleteLater(); });
    // An answer over the bound is cut off as it arrives, never held whole.
    const auto overBound = std::make_shared<bool>(false);
    // The size check runs twice: once against the announced Content-Length when headers arrive,
    // and again against the bytes received as they come. Example: with `maxBytes` 1000, a
    // Content-Length of 5000 aborts before any body is read.
    QNetworkReply *receiving = reply.get();
    const auto measure = [receiving, maxBytes, overBound](qint64 received) {
        const qint64 announced = receiving->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!*overBound && (announced > maxBytes || received > maxBytes)) {
            *overBound = true;
            receiving->abort();
        }
    };
    QObject::connect(receiving, &QNetworkReply::metaDataChanged, receiving, [measure] { measure(0); });
    QObject::connect(receiving, &QNetworkReply::downloadProgress, receiving,
                     [measure](qint64 received, qint64) { measure(received); });
    // An abort also finishes the reply with a cancel error; `overBound` is checked first, so that
    // case is reported as too large, not as a timeout.
    co_await qCoro(reply.get()).waitForFinished();
    if (*overBound)
        throw tooLarge();

    Reply out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Status 0 means no HTTP answer arrived. Qt's connection-level errors are numbered below the
    // proxy group; errors from the proxy, content, protocol and server groups carry a status and
    // fall through to the caller.
    if (out.status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)) {
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
            throw BackendError(BackendError::network, 0, QStringLiteral("timeout"));
        throw BackendError(BackendError::network, 0, QStringLiteral("network"));
    }
    out.body = reply->readAll();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    co_return out;
}

// Parses any JSON text, a scalar included. Example: `null` becomes `[null]`, one element,
// accepted; `1,2` becomes an array of two, refused as unreadable, as is any syntax error.
QJsonValue BackendClient::parseJson(const QByteArray &body)
{
    QJsonParseError error{};
    // Wrapping lets a scalar answer ("null", a string) parse too.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        throw unreadable();
    return doc.array().first();
}

// The user's data travels as whole documents (every shoot in one), megabytes
// of JSON for a busy user: they are read and written on a worker so that the
// GUI thread never waits for them.
QCoro::Task<QJsonValue> BackendClient::parseJsonOnWorker(QByteArray body, qsizetype maxItems)
{
    // Exceptions are not carried back from the worker, so the outcome travels as flags and is
    // thrown again on the calling side.
    struct Parsed {
        std::optional<QJsonValue> json;
        bool tooMany = false;
    };
    auto parse = [body = std::move(body), maxItems]() -> Parsed {
        // Each object or list parsed takes memory of its own: too many are refused unparsed.
        if (containers(body, maxItems) > maxItems)
            return {std::nullopt, true};
        try {
            return {parseJson(body)};
        } catch (const BackendError &) {
            return {};
        }
    };
    const Parsed parsed = co_await onWorker(std::move(parse));
    if (parsed.tooMany)
        throw tooLarge();
    if (!parsed.json)
        throw unreadable();
    co_return *parsed.json;
}

// Like `compact`, but run on a worker so a large value is serialised off the GUI thread.
QCoro::Task<QByteArray> BackendClient::compactOnWorker(QJsonValue value)
{
    auto write = [value = std::move(value)] { return compact(value); };
    co_return co_await onWorker(std::move(write));
}

// Builds a server error from a failed answer. The message is the first non-empty string among the
// listed fields, and the code likewise; a body that is not a JSON object leaves both empty. A body
// holding only `error` gives that text as both message and code.
BackendError BackendClient::errorFrom(Api api, const Reply &reply)
{
    QJsonObject json;
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &parseError);
    if (parseError.error == QJsonParseError::NoError && doc.isObject())
        json = doc.object();

    QString message;
    for (const char *name : {"msg", "message", "error_description", "error"}) {
        const QJsonValue v = json.value(QLatin1String(name));
        if (v.isString() && !v.toString().isEmpty()) {
            message = v.toString();
            break;
        }
    }
    QString code;
    for (const char *name : {"error_code", "code", "error"}) {
        const QJsonValue v = json.value(QLatin1String(name));
        if (v.isString() && !v.toString().isEmpty()) {
            code = v.toString();
            break;
        }
    }
    int status = reply.status;
    // Storage answers most failures with 400 and the real status in the body.
    if (api == Api::storage) {
        const QJsonValue inner = json.value(QLatin1String("statusCode"));
        // `statusCode` may come as a string or a number: `"404"` and 404 both set the status to
        // 404, while a value outside 400 to 599 keeps the HTTP status.
        const int real = inner.isString() ? inner.toString().toInt() : inner.toInt();
        if (real >= 400 && real < 600)
            status = real;
    }
    return BackendError(BackendError::server, status, code, message);
}

// True when the failure is blamed on the access token: a 401, one of the listed codes, or a
// storage message about the token's `exp` claim.
bool BackendClient::tokenRejected(Api api, const Reply &reply)
{
    const BackendError e = errorFrom(api, reply);
    if (e.status() == 401)
        return true;
    static const QStringList codes{QStringLiteral("PGRST301"), QStringLiteral("PGRST303"), QStringLiteral("InvalidJWT"),
                                   QStringLiteral("bad_jwt")};
    if (codes.contains(e.code()))
        return true;
    return api == Api::storage && e.serverMessage().contains(QLatin1String("\"exp\" claim"));
}

// --- session state ---

QCoro::Task<> BackendClient::persist()
{
    // Without a store, the session lives only in memory.
    if (!m_store)
        co_return;
    // Both the session and a pending verifier are saved, so a sign-in started before a restart can
    // still be finished; when neither exists, the stored copy is cleared.
    QJsonObject blob;
    if (m_session)
        blob.insert(QStringLiteral("session"), m_session->toJson());
    if (!m_pendingVerifier.isEmpty())
        blob.insert(QStringLiteral("pending"), m_pendingVerifier);
    if (blob.isEmpty())
        co_await m_store->clear();
    else
        co_await m_store->write(QJsonDocument(blob).toJson(QJsonDocument::Compact));
}

// Every change of session, including sign-out, resets the backoff state, saves, and re-aims the
// timer. `sessionChanged` is only emitted when the value differs, so a refresh that returns an
// equal session stays quiet.
QCoro::Task<> BackendClient::setSession(std::optional<BackendSession> session)
{
    const bool changed = session != m_session;
    m_session = std::move(session);
    m_refreshFailures = 0;
    m_retryAt = QDateTime();
    m_refreshError.reset();
    co_await persist();
    scheduleRefresh();
    if (changed)
        emit sessionChanged();
}

bool BackendClient::refreshDue() const
{
    // Due once the seconds left before expiry are no more than the session's margin; an expiry in
    // the past is always due.
    return m_session && now().secsTo(m_session->expiresAt) <= m_session->refreshMargin();
}

void BackendClient::scheduleRefresh()
{
    if (!m_refreshTimer)
        return;
    m_refreshTimer->stop();
    if (!m_session)
        return;
    // The timer aims at expiry less the margin, or at the retry time if that is later. The wait is
    // clamped to between 1 s and 24 h. Example: with expiry in 3600 s and a 300 s margin, it fires
    // in 3300 s; with an expiry already past, it fires in 1 s.
    QDateTime at = m_session->expiresAt.addSecs(-m_session->refreshMargin());
    if (m_retryAt.isValid() && m_retryAt > at)
        at = m_retryAt;
    const qint64 wait = std::clamp<qint64>(now().msecsTo(at), 1000, qint64(24) * 3600 * 1000);
    m_refreshTimer->start(std::chrono::milliseconds(wait));
}

void BackendClient::noteRefreshFailure(const BackendError &error)
{
    // 10 s, 20 s, 40 s ... up to ten minutes.
    const qint64 first = std::chrono::milliseconds(retryFirst).count();
    const qint64 most = std::chrono::milliseconds(retryMost).count();
    const int doublings = std::min(m_refreshFailures, 16);
    ++m_refreshFailures;
    m_retryAt = now().addMSecs(std::min(most, first << doublings));
    m_refreshError = error;
    scheduleRefresh();
}

// Loads the saved state once; later calls return at once. A call made while loading waits for
// `restored`, so the store is read only once.
QCoro::Task<> BackendClient::restore()
{
    if (m_restored)
        co_return;
    if (m_restoring) {
        co_await qCoro(this, &BackendClient::restored);
        co_return;
    }
    m_restoring = true;
    QPointer<BackendClient> guard(this);
    std::optional<QByteArray> blob;
    if (m_store)
        blob = co_await m_store->read();
    // The client may have been destroyed while the store was read; nothing of it is touched then.
    if (!guard)
        co_return;
    if (blob) {
        const QJsonObject json = QJsonDocument::fromJson(*blob).object();
        m_session = BackendSession::fromJson(json.value(QLatin1String("session")).toObject());
        m_pendingVerifier = json.value(QLatin1String("pending")).toString();
    }
    // A session that expired while the app was closed is refreshed before anyone is told it was
    // restored.
    if (refreshDue()) {
        try {
            co_await refresh();
        } catch (const BackendError &) {
            // Offline: the session stays and is refreshed on its next use.
        }
    }
    m_restored = true;
    m_restoring = false;
    scheduleRefresh();
    // Emitted even when nothing was loaded, so listeners learn the signed-in state after startup.
    emit sessionChanged();
    emit restored();
}

// Each sign-in start replaces any earlier verifier, so only the latest link or redirect can be
// exchanged. The verifier is saved before the challenge is handed out.
QCoro::Task<QString> BackendClient::startPending()
{
    m_pendingVerifier = Pkce::makeVerifier();
    const QString challenge = Pkce::challenge(m_pendingVerifier);
    co_await persist();
    co_return challenge;
}

// --- authentication ---

QCoro::Task<QUrl> BackendClient::beginOAuth(QString provider, QUrl redirect)
{
    const QString challenge = co_await startPending();
    co_return endpoint(QStringLiteral("/auth/v1/authorize"),
                       {{QStringLiteral("provider"), provider},
                        {QStringLiteral("redirect_to"), redirect.toString(QUrl::FullyEncoded)},
                        {QStringLiteral("code_challenge"), challenge},
                        {QStringLiteral("code_challenge_method"), QString::fromLatin1(Pkce::method)}});
}

QCoro::Task<> BackendClient::sendEmailLink(QString email, QUrl redirect)
{
    const QString challenge = co_await startPending();
    const QJsonObject body{{QStringLiteral("email"), email},
                           {QStringLiteral("data"), QJsonObject()},
                           {QStringLiteral("create_user"), true},
                           {QStringLiteral("gotrue_meta_security"), QJsonObject()},
                           {QStringLiteral("code_challenge"), challenge},
                           {QStringLiteral("code_challenge_method"), QString::fromLatin1(Pkce::method)}};
    const QByteArray method_ = QByteArrayLiteral("POST");
    const QUrl target_ = endpoint(QStringLiteral("/auth/v1/otp"),
                                  {{QStringLiteral("redirect_to"), redirect.toString(QUrl::FullyEncoded)}});
    const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType},
                              {QByteArrayLiteral("X-Supabase-Api-Version"), QByteArrayLiteral("2024-01-01")}};
    const QByteArray payload_ = compact(body);
    const Reply reply = co_await send(method_, target_, headers_, payload_);
    // A 3xx is a failure too, since redirects are not followed.
    if (reply.status >= 300)
        throw errorFrom(Api::auth, reply);
}

bool BackendClient::acceptsCallback(const QUrl &url, const QUrl &redirect) const
{
    if (m_pendingVerifier.isEmpty())
        return false;
    if (url.scheme() != redirect.scheme() || url.host().compare(redirect.host(), Qt::CaseInsensitive) != 0)
        return false;
    const auto path = [](QString p) { return p == QLatin1String("/") ? QString() : p; };
    if (path(url.path()) != path(redirect.path()))
        return false;
    // Tokens in the fragment belong to the implicit flow, which this client never starts.
    if (url.hasFragment() && url.fragment().contains(QLatin1String("token")))
        return false;
    return !QUrlQuery(url).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded).isEmpty();
}

QCoro::Task<bool> BackendClient::exchangeCallback(QUrl url, QUrl redirect)
{
    if (!acceptsCallback(url, redirect))
        co_return false;
    const QString code = QUrlQuery(url).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // The verifier is copied before the awaits. It is cleared afterwards only if no new sign-in
    // replaced it meanwhile.
    const QString verifier = m_pendingVerifier;
    const QJsonObject body{{QStringLiteral("auth_code"), code}, {QStringLiteral("code_verifier"), verifier}};
    const QByteArray method_ = QByteArrayLiteral("POST");
    const QUrl target_ =
        endpoint(QStringLiteral("/auth/v1/token"), {{QStringLiteral("grant_type"), QStringLiteral("pkce")}});
    const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType},
                              {QByteArrayLiteral("X-Supabase-Api-Version"), QByteArrayLiteral("2024-01-01")}};
    const QByteArray payload_ = compact(body);
    const Reply reply = co_await send(method_, target_, headers_, payload_);
    if (reply.status >= 300)
        throw errorFrom(Api::auth, reply);
    const auto session = BackendSession::fromTokenAnswer(parseJson(reply.body).toObject(), now());
    if (!session)
        throw unreadable();
    if (m_pendingVerifier == verifier)
        m_pendingVerifier.clear();
    co_await setSession(session);
    co_return true;
}

// Gives a usable access token, refreshing first when due. A failed refresh is only thrown once the
// current token has expired; before that, the old token is still returned.
QCoro::Task<QString> BackendClient::accessToken()
{
    if (!m_restored)
        co_await restore();
    if (!m_session)
        throw notSignedIn();
    // A refresh in progress elsewhere is joined, not repeated.
    if (m_refreshing) {
        co_await refresh();
    } else if (refreshDue() && backingOff()) {
        // Waiting after a failed refresh: the current token serves while it lasts.
        if (now() >= m_session->expiresAt)
            throw *m_refreshError;
    } else if (refreshDue()) {
        std::optional<BackendError> failure;
        try {
            co_await refresh();
        } catch (const BackendError &e) {
            failure = e;
        }
        if (failure && (!m_session || now() >= m_session->expiresAt))
            throw *failure;
    }
    if (!m_session)
        throw notSignedIn();
    co_return QString(m_session->accessToken); // a copy: QCoro moves from lvalues
}

// Refreshes the session. Concurrent callers wait for `refreshFinished` and share the result. Only
// a client still holding a session may start one.
QCoro::Task<> BackendClient::refresh()
{
    if (m_refreshing) {
        co_await qCoro(this, &BackendClient::refreshFinished);
        if (!m_session)
            throw notSignedIn();
        co_return;
    }
    if (!m_session)
        throw notSignedIn();
    m_refreshing = true;
    QPointer<BackendClient> guard(this);
    std::optional<BackendError> failure;
    // A refresh whose answer is lost may have used the token up on the server:
    // ask again at once, while the backend still honours it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            co_await refreshWith(m_session->refreshToken);
            failure.reset();
            break;
        } catch (const BackendError &e) {
            failure = e;
            // Only network failures and 5xx answers are retried. A 4xx answer, a session that
            // `refreshWith` has cleared, or a destroyed client ends the loop.
            if (!guard || !m_session || (e.kind() == BackendError::server && e.status() < 500))
                break;
        }
    }
    // Nothing more may be touched once the client is gone; waiters on `refreshFinished` go with
    // it.
    if (!guard)
        co_return;
    m_refreshing = false;
    // A failure that left the session in place starts the backoff; one that signed out needs none.
    if (failure && m_session)
        noteRefreshFailure(*failure);
    emit refreshFinished();
    if (failure)
        throw *failure;
}

// Trades a refresh token for a new session. Example: 400 or 401 means the token was refused, which
// signs out; 408, 429 and 5xx are thrown with the session kept.
QCoro::Task<> BackendClient::refreshWith(QString refreshToken)
{
    const QJsonObject body{{QStringLiteral("refresh_token"), refreshToken}};
    const QByteArray method_ = QByteArrayLiteral("POST");
    const QUrl target_ =
        endpoint(QStringLiteral("/auth/v1/token"), {{QStringLiteral("grant_type"), QStringLiteral("refresh_token")}});
    const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType},
                              {QByteArrayLiteral("X-Supabase-Api-Version"), QByteArrayLiteral("2024-01-01")}};
    const QByteArray payload_ = compact(body);
    const Reply reply = co_await send(method_, target_, headers_, payload_);
    // A rate limit, a timeout or a server error says nothing about the token.
    const bool refused = reply.status >= 400 && reply.status < 500 && reply.status != 408 && reply.status != 429;
    if (reply.status >= 300 && !refused)
        throw errorFrom(Api::auth, reply);
    if (refused) {
        // The backend no longer knows this session (revoked, reused or signed out elsewhere).
        const BackendError error = errorFrom(Api::auth, reply);
        m_pendingVerifier.clear();
        co_await setSession(std::nullopt);
        throw error;
    }
    const auto session = BackendSession::fromTokenAnswer(parseJson(reply.body).toObject(), now());
    if (!session)
        throw unreadable();
    co_await setSession(session);
}

// The backend is told of the sign-out when possible, with a token that `accessToken` may refresh
// first. Any failure there is ignored, and the local session and verifier are always cleared.
QCoro::Task<> BackendClient::signOut(QString scope)
{
    if (!m_restored)
        co_await restore();
    if (m_session) {
        try {
            const QString token = co_await accessToken();
            const QByteArray method_ = QByteArrayLiteral("POST");
            const QUrl target_ = endpoint(QStringLiteral("/auth/v1/logout"), {{QStringLiteral("scope"), scope}});
            const Headers headers_ = {
                {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toLatin1()},
                {QByteArrayLiteral("X-Supabase-Api-Version"), QByteArrayLiteral("2024-01-01")}};
            const QByteArray payload_ = QByteArray();
            co_await send(method_, target_, headers_, payload_);
        } catch (const BackendError &) {
            // The local session goes whatever the backend says.
        }
    }
    m_pendingVerifier.clear();
    co_await setSession(std::nullopt);
}

// Sends a request with the user's token. When a first attempt is refused for its token, and that
// token is still the session's, the client refreshes once and repeats. Any other failure, or a
// second one, is thrown as a server error.
QCoro::Task<BackendClient::Reply> BackendClient::sendAsUser(Api api, QByteArray method, QUrl url, Headers headers,
                                                            QByteArray body, qint64 maxBytes)
{
    for (int attempt = 0;; ++attempt) {
        const QString token = co_await accessToken();
        Headers all = headers;
        all.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toLatin1()});
        const QByteArray method_ = method;
        const QUrl target_ = url;
        const Headers headers_ = all;
        const QByteArray payload_ = body;
        const Reply reply = co_await send(method_, target_, headers_, payload_, maxBytes);
        if (reply.status < 300)
            co_return reply;
        // A token that no longer matches the session has already been replaced by another refresh;
        // that case is not retried and is thrown below.
        if (attempt == 0 && tokenRejected(api, reply) && m_session && m_session->accessToken == token) {
            // No new refresh while waiting after a failed one.
            if (backingOff())
                throw *m_refreshError;
            co_await refresh();
            continue;
        }
        throw errorFrom(api, reply);
    }
}

// --- table user_data ---

QCoro::Task<QList<UserDataRow>> BackendClient::fetchUserData(qint64 maxBytes, qsizetype maxItems)
{
    const QByteArray method_ = QByteArrayLiteral("GET");
    const QUrl target_ = endpoint(QStringLiteral("/rest/v1/user_data"),
                                  {{QStringLiteral("select"), QStringLiteral("key,value,updated_at")}});
    const Headers headers_ = {{QByteArrayLiteral("Accept"), jsonType}};
    const QByteArray payload_ = QByteArray();
    const Reply reply = co_await sendAsUser(Api::rest, method_, target_, headers_, payload_, maxBytes);
    const QPointer<BackendClient> guard(this);
    const QJsonValue json = co_await parseJsonOnWorker(reply.body, maxItems);
    // The client may have gone while the answer was read (signed out, closed).
    if (!guard)
        throw notSignedIn();
    if (!json.isArray())
        throw unreadable();
    QList<UserDataRow> rows;
    // `key` and `updated_at` must be strings in every row, or the whole answer is refused; `value`
    // may be any JSON.
    for (const QJsonValue &element : json.toArray()) {
        const QJsonObject row = element.toObject();
        const QJsonValue key = row.value(QLatin1String("key"));
        const QJsonValue at = row.value(QLatin1String("updated_at"));
        if (!key.isString() || !at.isString())
            throw unreadable();
        rows.append({key.toString(), row.value(QLatin1String("value")), at.toString()});
    }
    co_return rows;
}

// Returns the new stamp, or none when nothing was written: the stamp no longer matched on update,
// or a row already existed on first insert.
QCoro::Task<std::optional<QString>> BackendClient::writeUserData(QString key, QJsonValue value,
                                                                 std::optional<QString> expectedUpdatedAt)
{
    // Awaited for its checks only: it restores, refreshes or throws when signed out, so
    // `m_session` is set below.
    const QString token = co_await accessToken();
    Q_UNUSED(token);
    const QString uid = m_session->user.id;
    // A first row is inserted unless one appeared meanwhile (then nothing is
    // returned); an existing one is updated only while it carries the stamp the
    // caller read, which the backend renews on every write.
    QByteArray method_;
    QUrl target_;
    QJsonObject body{{QStringLiteral("value"), value}};
    QByteArray prefer;
    if (expectedUpdatedAt) {
        method_ = QByteArrayLiteral("PATCH");
        target_ = endpoint(QStringLiteral("/rest/v1/user_data"),
                           {{QStringLiteral("user_id"), QStringLiteral("eq.") + uid},
                            {QStringLiteral("key"), QStringLiteral("eq.") + key},
                            {QStringLiteral("updated_at"), QStringLiteral("eq.") + *expectedUpdatedAt},
                            {QStringLiteral("select"), QStringLiteral("updated_at")}});
        prefer = QByteArrayLiteral("return=representation");
    } else {
        method_ = QByteArrayLiteral("POST");
        body.insert(QStringLiteral("user_id"), uid);
        body.insert(QStringLiteral("key"), key);
        target_ = endpoint(QStringLiteral("/rest/v1/user_data"),
                           {{QStringLiteral("on_conflict"), QStringLiteral("user_id,key")},
                            {QStringLiteral("select"), QStringLiteral("updated_at")}});
        // Ignoring duplicates makes a racing insert return no rows, not a conflict error.
        prefer = QByteArrayLiteral("resolution=ignore-duplicates,return=representation");
    }
    const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType},
                              {QByteArrayLiteral("Accept"), jsonType},
                              {QByteArrayLiteral("Prefer"), prefer}};
    const QPointer<BackendClient> guard(this);
    const QByteArray payload_ = co_await compactOnWorker(body);
    if (!guard)
        throw notSignedIn();
    const Reply reply = co_await sendAsUser(Api::rest, method_, target_, headers_, payload_);
    const QJsonValue json = parseJson(reply.body);
    const QJsonArray rows = json.toArray();
    // At most one row can match a user and key; more than one is treated as unreadable.
    if (!json.isArray() || rows.size() > 1)
        throw unreadable();
    if (rows.isEmpty())
        co_return std::nullopt;
    const QJsonValue stamp = rows.first().toObject().value(QLatin1String("updated_at"));
    if (!stamp.isString())
        throw unreadable();
    co_return stamp.toString();
}

// --- storage ---

QCoro::Task<QList<StorageObject>> BackendClient::listObjects(QString bucket, QString folder, int limit, int offset)
{
    if (bucket.isEmpty() || bucket.contains(u'/'))
        throw badPath(bucket);
    const QJsonObject body{{QStringLiteral("prefix"), folder},
                           {QStringLiteral("limit"), limit},
                           {QStringLiteral("offset"), offset},
                           {QStringLiteral("sortBy"), QJsonObject{{QStringLiteral("column"), QStringLiteral("name")},
                                                                  {QStringLiteral("order"), QStringLiteral("asc")}}}};
    const QByteArray method_ = QByteArrayLiteral("POST");
    const QUrl target_ = endpoint(QStringLiteral("/storage/v1/object/list/") + encoded(bucket));
    const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType}};
    const QByteArray payload_ = compact(body);
    const Reply reply = co_await sendAsUser(Api::storage, method_, target_, headers_, payload_);
    const QJsonValue json = parseJson(reply.body);
    if (!json.isArray())
        throw unreadable();
    QList<StorageObject> objects;
    for (const QJsonValue &element : json.toArray()) {
        const QJsonObject o = element.toObject();
        const QJsonValue name = o.value(QLatin1String("name"));
        if (!name.isString())
            throw unreadable();
        const QJsonValue size = o.value(QLatin1String("metadata")).toObject().value(QLatin1String("size"));
        objects.append(
            {name.toString(), o.value(QLatin1String("id")).toString(), o.value(QLatin1String("updated_at")).toString(),
             size.isDouble() && size.toDouble() >= 0 ? std::optional<qint64>(size.toInteger()) : std::nullopt});
    }
    co_return objects;
}

// Any failure is thrown by `sendAsUser`; the answer body is not used. With `upsert` false, an
// existing object makes the backend refuse the upload.
QCoro::Task<> BackendClient::uploadObject(QString bucket, QString path, QByteArray bytes, QString contentType,
                                          bool upsert)
{
    const auto target = storagePath(bucket, path);
    if (!target)
        throw badPath(path);
    const QByteArray method_ = QByteArrayLiteral("POST");
    const QUrl target_ = endpoint(QStringLiteral("/storage/v1/object/") + *target);
    const Headers headers_ = {
        {QByteArrayLiteral("Content-Type"), contentType.toLatin1()},
        {QByteArrayLiteral("cache-control"), QByteArrayLiteral("max-age=3600")},
        {QByteArrayLiteral("x-upsert"), upsert ? QByteArrayLiteral("true") : QByteArrayLiteral("false")}};
    const QByteArray payload_ = bytes;
    const Reply reply = co_await sendAsUser(Api::storage, method_, target_, headers_, payload_);
    Q_UNUSED(reply);
}

// The object is returned whole in memory, bounded by `maxBytes` as `send` enforces.
QCoro::Task<QByteArray> BackendClient::downloadObject(QString bucket, QString path, qint64 maxBytes)
{
    const auto target = storagePath(bucket, path);
    if (!target)
        throw badPath(path);
    const QByteArray method_ = QByteArrayLiteral("GET");
    const QUrl target_ = endpoint(QStringLiteral("/storage/v1/object/") + *target);
    const Headers headers_ = Headers();
    const QByteArray payload_ = QByteArray();
    const Reply reply = co_await sendAsUser(Api::storage, method_, target_, headers_, payload_, maxBytes);
    co_return reply.body;
}

// Example: 2500 paths go in three requests of 1000, 1000 and 500. Batches already sent stay
// removed if a later one fails, and the result counts only what the answers report.
QCoro::Task<int> BackendClient::removeObjects(QString bucket, QStringList paths)
{
    if (bucket.isEmpty() || bucket.contains(u'/'))
        throw badPath(bucket);
    // The paths travel as JSON texts, never in the address, and name objects
    // exactly: an odd name the listing returned is removed as it stands.
    for (const QString &path : std::as_const(paths))
        if (path.isEmpty())
            throw badPath(path);
    int removed = 0;
    for (qsizetype from = 0; from < paths.size(); from += removeBatch) {
        const QJsonObject body{{QStringLiteral("prefixes"), QJsonArray::fromStringList(paths.mid(from, removeBatch))}};
        const QByteArray method_ = QByteArrayLiteral("DELETE");
        const QUrl target_ = endpoint(QStringLiteral("/storage/v1/object/") + encoded(bucket));
        const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType}};
        const QByteArray payload_ = compact(body);
        const Reply reply = co_await sendAsUser(Api::storage, method_, target_, headers_, payload_);
        const QJsonValue gone = parseJson(reply.body);
        if (!gone.isArray())
            throw unreadable();
        // The answer names the objects that were there and went.
        removed += int(std::min<qsizetype>(gone.toArray().size(), removeBatch));
    }
    co_return removed;
}

// --- remote procedures ---

QCoro::Task<QJsonValue> BackendClient::rpc(QString name, QJsonObject params)
{
    const QByteArray method_ = QByteArrayLiteral("POST");
    const QUrl target_ = endpoint(QStringLiteral("/rest/v1/rpc/") + encoded(name));
    const Headers headers_ = {{QByteArrayLiteral("Content-Type"), jsonType}, {QByteArrayLiteral("Accept"), jsonType}};
    const QByteArray payload_ = compact(params);
    const Reply reply = co_await sendAsUser(Api::rest, method_, target_, headers_, payload_);
    if (reply.body.trimmed().isEmpty())
        co_return QJsonValue();
    co_return parseJson(reply.body);
}
