/*
 * Runs a local HTTP/1.1 server that imitates an auth service, a REST service over one user_data
 * table, and an object storage service, keeping users, sessions, rows and objects in memory.
 * onConnection and onReadyRead cut complete requests out of each socket's buffer. handle records
 * each request and may inject a scheduled or random fault. route then checks the API key and hands
 * the request to auth, rest or storage by path prefix, and write sends back their Answer. A
 * request that breaks the expected client protocol is recorded as a violation and still gets an
 * answer, so tests inspect the list afterwards. Tests seed and read state directly through
 * addUser, setRow, putObject and the accessors; now() gives strictly increasing stamps that
 * patchUserData matches rows by.
 */
#include "BackendStandIn.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUuid>
#include <algorithm>

namespace {
// The one bucket that listing accepts even before any object exists in it, and the bucket
// delete_my_account counts leftover objects in.
const QString bucketName = QStringLiteral("storyboards");

// Anything that is not an array goes through toObject, so a plain value (number, text, null) would
// come out as "{}"; valueText exists for those.
QByteArray json(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Any JSON value as text, a plain one (a number, a text) too.
QByteArray valueText(const QJsonValue &value)
{
    if (value.isArray() || value.isObject())
        return json(value);
    // Wraps a plain value in a one-element array and strips the brackets: 5 gives "[5]" and then
    // "5", and the text a gives "[\"a\"]" and then "\"a\"".
    const QByteArray wrapped = json(QJsonArray{value});
    return wrapped.mid(1, wrapped.size() - 2);
}

// Lower-case UUID without braces, used for user ids, auth codes, session ids, object ids and the
// jti claim of access tokens.
QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

// Unpadded base64url; the 32 bytes of a SHA-256 hash encode to 43 characters, which is the code
// challenge length that authorize and /otp check.
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Random bytes as base64url text: randomToken(9) gives 12 characters (72 bits, no padding) and
// randomToken(32) gives 43.
QString randomToken(int bytes)
{
    QByteArray raw;
    for (int i = 0; i < bytes; ++i)
        raw.append(char(QRandomGenerator::global()->bounded(256)));
    return base64Url(raw);
}

// Reason phrase for the status line; a code missing from the list gets the word "Status".
const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The error shapes of the three services.
QByteArray authError(int status, const QString &code, const QString &msg)
{
    // Auth errors carry the numeric status plus a textual error_code.
    return json(QJsonObject{{"code", status}, {"error_code", code}, {"msg", msg}});
}
QByteArray restError(const QString &code, const QString &message)
{
    // REST errors carry a database-style code as text, with details and hint always null.
    return json(QJsonObject{{"code", code}, {"details", QJsonValue()}, {"hint", QJsonValue()}, {"message", message}});
}
QByteArray storageError(int status, const QString &error, const QString &message)
{
    // Storage errors carry the status as a string, and it can differ from the HTTP status: several
    // storage refusals go out as HTTP 400 with 403, 404, 405 or 409 inside.
    return json(QJsonObject{{"statusCode", QString::number(status)}, {"error", error}, {"message", message}});
}

} // namespace

QJsonValue BackendStandIn::Request::json() const
{
    // A parse failure gives Undefined, which checkJsonBody reports as a body that is not JSON.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

BackendStandIn::BackendStandIn(QObject *parent) : QObject(parent)
{
    // Each burst of new connections is taken in onConnection.
    connect(&m_server, &QTcpServer::newConnection, this, &BackendStandIn::onConnection);
}

BackendStandIn::~BackendStandIn()
{
    // Aborts every client socket still open. The loop walks a copy of the keys, so the
    // disconnected handler removing entries during abort does no harm.
    for (auto *socket : m_buffers.keys())
        socket->abort();
}

// Port 0 lets the system pick a free port; url() and exportEnvironment() only make sense after
// this returns true.
bool BackendStandIn::start() { return m_server.listen(QHostAddress::LocalHost, 0); }

QUrl BackendStandIn::url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

// Publishes the server address and the expected API key in two environment variables; call after
// start() so the port is known.
void BackendStandIn::exportEnvironment() const
{
    qputenv("LOMVU_BACKEND_URL", url().toString().toUtf8());
    qputenv("LOMVU_BACKEND_KEY", key().toUtf8());
}

// Violations are only collected, never thrown, so the request in progress still gets its answer.
void BackendStandIn::violation(const QString &text) { m_violations << text; }

// --- users ---

QString BackendStandIn::addUser(const QString &email, const QJsonObject &metadata)
{
    // Emails are keyed lower-cased, so "A@x" and "a@x" are one user. Adding a known email returns
    // its existing uid and leaves its stored metadata as it was.
    if (m_emailToUid.contains(email.toLower()))
        return m_emailToUid.value(email.toLower());
    const QString uid = uuid();
    m_emailToUid.insert(email.toLower(), uid);
    m_users.insert(uid, QJsonObject{{"email", email.toLower()}, {"user_metadata", metadata}});
    return uid;
}

// Gives an empty string for an unknown email, which /otp uses to decide whether to create the
// user.
QString BackendStandIn::userId(const QString &email) const { return m_emailToUid.value(email.toLower()); }

bool BackendStandIn::hasUser(const QString &uid) const { return m_users.contains(uid); }

// The last sign-in link /otp made for that email, or an empty URL if none was made.
QUrl BackendStandIn::emailLink(const QString &email) const { return m_links.value(email.toLower()); }

// The user object as the auth routes return it. For an unknown uid, the email and user_metadata
// values are undefined, and QJsonObject drops undefined values, so those two keys are absent.
QJsonObject BackendStandIn::userJson(const QString &uid) const
{
    const QJsonObject u = m_users.value(uid);
    return {{"id", uid},
            {"aud", "authenticated"},
            {"role", "authenticated"},
            {"email", u.value("email")},
            {"app_metadata", QJsonObject{{"provider", "email"}}},
            {"user_metadata", u.value("user_metadata")},
            {"created_at", "2026-01-01T00:00:00Z"}};
}

// Plays the browser side of a provider sign-in: it checks the authorize address, signs the user in
// without any page, and returns the redirect carrying a one-use code for /token with
// grant_type=pkce. On any violation it returns an empty URL and creates nothing.
QUrl BackendStandIn::authorize(const QUrl &authorizeUrl, const QString &email, const QJsonObject &metadata)
{
    const QUrlQuery q(authorizeUrl);
    const auto item = [&q](const char *name) { return q.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
    if (authorizeUrl.adjusted(QUrl::RemoveQuery) != QUrl(url().toString() + "/auth/v1/authorize")) {
        violation("authorize: wrong address " + authorizeUrl.toString());
        return {};
    }
    // The redirect must be listed in m_allowedRedirects, the method must be the lower-case text
    // s256, and the challenge must have 43 characters.
    if (item("provider") != QLatin1String("google") || !m_allowedRedirects.contains(item("redirect_to")) ||
        item("code_challenge_method") != QLatin1String("s256") || item("code_challenge").size() != 43) {
        violation("authorize: wrong parameters " + authorizeUrl.query());
        return {};
    }
    const QString uid = addUser(email, metadata);
    // addUser keeps existing metadata, so it is written over here: a repeat sign-in with new
    // metadata replaces it, and empty metadata keeps the old.
    if (!metadata.isEmpty())
        m_users[uid].insert("user_metadata", metadata);
    // The code keys a Flow holding the user and the challenge, which /token checks against the
    // verifier later.
    const QString code = uuid();
    m_flows.insert(code, Flow{uid, item("code_challenge")});
    QUrl callback(item("redirect_to"));
    // setQuery replaces any query the redirect address already had.
    callback.setQuery(QStringLiteral("code=") + code);
    return callback;
}

void BackendStandIn::expireAccessTokens()
{
    // Pushes every access token's expiry one second into the past. caller() then treats those
    // tokens as expired while sessions and refresh tokens stay valid, so the next request needs a
    // refresh.
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-1);
    for (auto &entry : m_access)
        entry.second = past;
}

int BackendStandIn::activeSessions(const QString &uid) const
{
    // Counts unrevoked sessions of the user. Refresh rotation keeps the same session entry, so
    // rotating does not change the count.
    return int(std::count_if(m_sessions.begin(), m_sessions.end(),
                             [&](const Session &s) { return s.uid == uid && !s.revoked; }));
}

// --- table and storage contents ---

QJsonValue BackendStandIn::rowValue(const QString &uid, const QString &key) const
{
    // A missing row gives a null value and an empty stamp, from the default pair.
    return m_rows.value(uid).value(key).first;
}

QString BackendStandIn::rowUpdatedAt(const QString &uid, const QString &key) const
{
    return m_rows.value(uid).value(key).second;
}

int BackendStandIn::rowCount(const QString &uid) const { return int(m_rows.value(uid).size()); }

void BackendStandIn::setRow(const QString &uid, const QString &key, const QJsonValue &value)
{
    // Each seeding stamps the row with now(), so reseeding a key always gives a later updated_at.
    m_rows[uid][key] = {value, now()};
    // A test's large document is put in its text here, while nothing waits.
    m_valueTexts[uid][key] = valueText(value);
}

QStringList BackendStandIn::objectPaths(const QString &bucket) const { return m_objects.value(bucket).keys(); }

QByteArray BackendStandIn::object(const QString &bucket, const QString &path) const
{
    // A missing bucket or path gives empty bytes.
    return m_objects.value(bucket).value(path).bytes;
}

QString BackendStandIn::objectUpdatedAt(const QString &bucket, const QString &path) const
{
    return m_objects.value(bucket).value(path).updatedAt;
}

void BackendStandIn::putObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                               const QByteArray &contentType)
{
    // Each put gets a new id and stamp, so overwriting a path changes both; storage uploads go
    // through here too.
    m_objects[bucket][path] = StoredObject{bytes, contentType, uuid(), now()};
}

void BackendStandIn::misbehaveInListing(const QString &prefix, QMap<QString, QJsonObject> &entries, int &offset,
                                        int limit)
{
    // Ignoring the offset makes every page start again at the first entry.
    if (m_listIgnoresOffset)
        offset = 0;
    if (m_foldersListThemselves && !prefix.isEmpty()) {
        // Adds an entry named after the listed folder itself: the prefix "u1/boards/" is chopped
        // to "u1/boards", and its last section is "boards".
        const QString own = prefix.chopped(1).section(u'/', -1);
        entries.insert(
            own,
            QJsonObject{{"name", own}, {"id", QJsonValue()}, {"updated_at", QJsonValue()}, {"metadata", QJsonValue()}});
    }
    // Replaces the page with a full page of new names on every call, so paging never reaches a
    // short, final page.
    if (m_listNeverEnds) {
        entries.clear();
        offset = 0;
        for (int i = 0; i < limit; ++i) {
            // The counter is padded to 12 digits and never reset, so the third such name is
            // "endless-000000000003" and no name repeats across pages.
            const QString name = QStringLiteral("endless-%1").arg(++m_neverEndingCount, 12, 10, QChar(u'0'));
            entries.insert(name, QJsonObject{{"name", name},
                                             {"id", uuid()},
                                             {"updated_at", now()},
                                             {"metadata", QJsonObject{{"size", 1}}}});
        }
    }
}

QList<BackendStandIn::Request> BackendStandIn::requests(const QByteArray &method, const QString &pathPrefix) const
{
    QList<Request> out;
    // The method must match exactly and the path only by prefix; an empty prefix matches every
    // path.
    for (const Request &r : m_requests)
        if (r.method == method && r.path.startsWith(pathPrefix))
            out << r;
    return out;
}

// Timestamps as the database prints timestamptz, strictly increasing.
QString BackendStandIn::now() const
{
    // now() is const so const accessors can use it, yet it must move m_lastStamp forward.
    auto *self = const_cast<BackendStandIn *>(this);
    // Microseconds come from a millisecond clock, so two calls in one millisecond would collide.
    // Bumping to the last value plus one keeps stamps strictly increasing: if the last stamp ends
    // in ...000 and the clock gives the same, the new one ends in ...001.
    qint64 us = QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() * 1000;
    if (us <= m_lastStamp)
        us = m_lastStamp + 1;
    self->m_lastStamp = us;
    // The date part comes from whole milliseconds, and the six fraction digits come from us %
    // 1000000, so a bumped microsecond still shows in the text.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(us / 1000, Qt::UTC);
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral(".%1+00:00").arg(us % 1000000, 6, 10, QChar(u'0'));
}

// --- failures ---

void BackendStandIn::failNext(Fault fault, int count, const QString &pathContains)
{
    // Scheduled faults are kept in the order given. An empty pathContains matches every request,
    // because any path contains the empty string.
    m_scheduled.append({fault, count, pathContains});
}

void BackendStandIn::setRandomFaults(double probability, quint32 seed, QList<Fault> faults)
{
    // Random faults only apply to requests no scheduled fault matched; the seed makes the sequence
    // repeat from run to run.
    m_faultProbability = probability;
    m_random.seed(seed);
    // An empty list selects the five default faults; stall and http429 only occur at random when
    // listed explicitly.
    m_randomFaults = faults.isEmpty() ? QList<Fault>{Fault::http500, Fault::drop, Fault::dropAfterApply,
                                                     Fault::truncated, Fault::malformed}
                                      : faults;
}

BackendStandIn::Fault BackendStandIn::faultFor(const Request &request)
{
    // The first scheduled entry whose text occurs in the path wins, and each hit uses up one of
    // its count.
    for (auto it = m_scheduled.begin(); it != m_scheduled.end(); ++it) {
        if (!request.path.contains(it->pathContains))
            continue;
        const Fault fault = it->fault;
        // A count of 0 or less still fires once: 0 drops to -1 and the entry is erased after this
        // hit.
        if (--it->count <= 0)
            m_scheduled.erase(it);
        return fault;
    }
    // Probability 0 turns random faults off, and 1 hits every unscheduled request, since
    // generateDouble stays below 1.
    if (m_faultProbability > 0 && m_random.generateDouble() < m_faultProbability)
        return m_randomFaults.at(int(m_random.bounded(quint32(m_randomFaults.size()))));
    return Fault::none;
}

// --- HTTP ---

void BackendStandIn::onConnection()
{
    // Loops because one signal can come with several pending connections. The buffer entry also
    // marks the socket as live for the check at the end of onReadyRead.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the buffer entry here is what tells onReadyRead to stop once handle has
            // closed the socket.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// Appends whatever arrived and serves every complete request now in the buffer, so pipelined
// keep-alive requests work. A partial head or body waits for the next readyRead.
void BackendStandIn::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Lines are split on LF and trimmed one by one, so the trailing CR of each line is
        // removed.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> start = lines.first().trimmed().split(' ');
        // The request line must have exactly three parts ending in an HTTP/1.x version. Anything
        // else aborts the connection, since the byte stream cannot be resynchronised.
        if (start.size() != 3 || !start.at(2).startsWith("HTTP/1.")) {
            violation("malformed request line");
            socket->abort();
            return;
        }
        Request request;
        request.method = start.at(0);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // Header names are lower-cased so header() lookups ignore case; a line with no colon,
            // or one starting with a colon, is skipped.
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // A chunked body is not decoded, only reported; the body is still read by Content-Length.
        if (request.headers.contains("transfer-encoding"))
            violation("chunked request body");
        // A missing or non-numeric Content-Length counts as 0.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // The whole request must be buffered: with the head ending at 100 and a length of 20, at
        // least 124 bytes are needed.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        const QUrl target(QString::fromLatin1(start.at(1)));
        // The path is fully decoded, while the query stays a QUrlQuery, which patchUserData
        // decodes itself.
        request.path = target.path(QUrl::FullyDecoded);
        request.query = QUrlQuery(target);
        handle(socket, request);
        // Stops when handle aborted the socket. A stalled socket is still connected, so further
        // pipelined requests on it are still handled.
        if (!m_buffers.contains(socket) || socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void BackendStandIn::handle(QTcpSocket *socket, const Request &request)
{
    // Each request is recorded before any fault, so dropped and stalled requests still appear in
    // requests().
    m_requests << request;
    const Fault fault = faultFor(request);
    if (fault != Fault::none)
        ++m_faultsInjected;
    switch (fault) {
    // A stalled request is never answered; the socket is kept open in m_stalled.
    case Fault::stall:
        m_stalled << socket;
        return;
    // Dropping before route means the server state is untouched, unlike dropAfterApply.
    case Fault::drop:
        socket->abort();
        return;
    // 500 and 429 are answered without routing, so nothing changes. The body takes the error shape
    // of the service the path belongs to.
    case Fault::http500: {
        Answer a{500, request.path.startsWith("/storage/") ? storageError(500, "internal", "Internal Server Error")
                                                           : json(QJsonObject{{"message", "Internal Server Error"}})};
        write(socket, a, Fault::none);
        return;
    }
    case Fault::http429: {
        Answer a{429, request.path.startsWith("/storage/") ? storageError(429, "too_many_requests", "Too Many Requests")
                      : request.path.startsWith("/auth/")
                          ? authError(429, "over_request_rate_limit", "Request rate limit reached")
                          : json(QJsonObject{{"message", "Too Many Requests"}})};
        write(socket, a, Fault::none);
        return;
    }
    default:
        break;
    }
    bool applied = false;
    const Answer answer = route(request, applied);
    // route has already changed the state (row written, refresh token rotated, object stored), but
    // the client never sees the answer.
    if (fault == Fault::dropAfterApply) {
        socket->abort();
        return;
    }
    // truncated and malformed reach write, which spoils the otherwise correct answer.
    write(socket, answer, fault);
}

void BackendStandIn::write(QTcpSocket *socket, const Answer &answer, Fault fault)
{
    QByteArray body = answer.body;
    // Keeps half the body, at least one byte, so a 40-byte body becomes 20 bytes. Content-Length
    // matches the shortened body, so the framing stays valid and only the JSON is cut.
    if (fault == Fault::truncated)
        body = body.left(std::max<qsizetype>(1, body.size() / 2));
    // The replacement body is deliberately not valid JSON.
    if (fault == Fault::malformed)
        body = "{\"message\": \"<html>upstream";
    // A spoiled body always goes out as 200, so the client has to detect the bad JSON itself
    // rather than rely on an error status.
    const int status = fault == Fault::truncated || fault == Fault::malformed ? 200 : answer.status;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    // A 204 goes out without Content-Type, with Content-Length 0 and no body, even if the Answer
    // holds one.
    if (status != 204)
        head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(status == 204 ? 0 : body.size()) + "\r\n";
    // The connection stays open after each answer, which is why onReadyRead keeps a buffer per
    // socket.
    head += "Connection: keep-alive\r\n\r\n";
    socket->write(head);
    if (status != 204)
        socket->write(body);
    socket->flush();
}

// --- routing ---

bool BackendStandIn::checkKey(const Request &r, Answer &refusal)
{
    // Every route needs the key. Both a missing key and a wrong one give 401 before routing, so no
    // state changes.
    const QByteArray key = r.header("apikey");
    if (key.isEmpty()) {
        violation(r.method + ' ' + r.path + ": no apikey");
        refusal = {401, json(QJsonObject{{"message", "No API key found in request"}})};
        return false;
    }
    if (key != this->key().toLatin1()) {
        violation(r.method + ' ' + r.path + ": wrong apikey");
        refusal = {401, json(QJsonObject{{"message", "Invalid API key"}})};
        return false;
    }
    return true;
}

bool BackendStandIn::checkJsonBody(const Request &r, QJsonValue &value)
{
    // A prefix test lets "application/json; charset=utf-8" pass. The function only reports and
    // returns false; each caller picks its own error answer.
    if (!r.header("content-type").startsWith("application/json")) {
        violation(r.method + ' ' + r.path + ": body without Content-Type application/json");
        return false;
    }
    value = r.json();
    if (value.isUndefined()) {
        violation(r.method + ' ' + r.path + ": body is not JSON");
        return false;
    }
    return true;
}

// Sorts the caller into three outcomes. With no Authorization header it is anonymous, a violation
// only when required. A malformed or unknown token comes back as expired, with a violation. A
// revoked session, a past expiry or a deleted user also comes back as expired, but silently.
// Otherwise it returns the uid and the session id.
BackendStandIn::Caller BackendStandIn::caller(const Request &r, bool required)
{
    const QByteArray authorization = r.header("authorization");
    if (authorization.isEmpty()) {
        if (required)
            violation(r.method + ' ' + r.path + ": no Authorization for a user's request");
        return {};
    }
    if (!authorization.startsWith("Bearer ")) {
        violation(r.method + ' ' + r.path +
                  ": Authorization is not a bearer token: " + QString::fromLatin1(authorization));
        return {QString(), true, QString()};
    }
    // Skips the seven characters of "Bearer ".
    const QString token = QString::fromLatin1(authorization.mid(7));
    const auto found = m_access.constFind(token);
    if (found == m_access.constEnd()) {
        violation(r.method + ' ' + r.path + ": unknown access token");
        return {QString(), true, QString()};
    }
    const Session s = m_sessions.value(found->first);
    // Expiry counts as reached when it is at or before now, so expireAccessTokens takes effect at
    // once. A deleted user's tokens stop working here too.
    if (s.revoked || found->second <= QDateTime::currentDateTimeUtc() || !m_users.contains(s.uid))
        return {QString(), true, QString()};
    return {s.uid, false, found->first};
}

BackendStandIn::Answer BackendStandIn::route(const Request &r, bool &applied)
{
    // The key check runs before any service route, then the path prefix picks the service.
    applied = true;
    Answer refusal;
    if (!checkKey(r, refusal))
        return refusal;
    if (r.path.startsWith("/auth/v1/"))
        return auth(r);
    if (r.path.startsWith("/rest/v1/"))
        return rest(r);
    if (r.path.startsWith("/storage/v1/"))
        return storage(r);
    violation("unknown route " + r.method + ' ' + r.path);
    // An unknown prefix is both a violation and a 404.
    return {404, json(QJsonObject{{"message", "no Route matched with those values"}})};
}

BackendStandIn::Answer BackendStandIn::issueSession(const QString &uid)
{
    // Each sign-in opens a new session with its own refresh token. Every refresh token issued is
    // also kept in m_issuedRefresh.
    const QString id = uuid();
    Session s;
    s.uid = uid;
    s.refresh = randomToken(9);
    m_issuedRefresh << s.refresh;
    m_sessions.insert(id, s);
    return tokenAnswer(id);
}

BackendStandIn::Answer BackendStandIn::tokenAnswer(const QString &sessionId)
{
    // Callers here only pass ids already in m_sessions; operator[] would insert an empty session
    // for any other id.
    const Session &s = m_sessions[sessionId];
    const QDateTime expires = QDateTime::currentDateTimeUtc().addSecs(m_accessLifetime);
    const QJsonObject header{{"alg", "HS256"}, {"typ", "JWT"}};
    const QJsonObject claims{{"sub", s.uid},
                             {"role", "authenticated"},
                             {"aud", "authenticated"},
                             {"session_id", sessionId},
                             {"exp", expires.toSecsSinceEpoch()},
                             {"jti", uuid()}};
    // The token has a JWT's three dot-separated parts, and the header and claims decode with
    // base64url, but the third part is random bytes. The token is valid only through its entry in
    // m_access.
    const QString access = base64Url(json(header)) + u'.' + base64Url(json(claims)) + u'.' + randomToken(32);
    // Earlier access tokens of the same session stay in m_access and keep working until their own
    // expiry.
    m_access.insert(access, {sessionId, expires});
    m_issuedAccess << access;
    return {200, json(QJsonObject{{"access_token", access},
                                  {"token_type", "bearer"},
                                  {"expires_in", m_accessLifetime},
                                  {"expires_at", expires.toSecsSinceEpoch()},
                                  {"refresh_token", s.refresh},
                                  {"user", userJson(s.uid)}})};
}

BackendStandIn::Answer BackendStandIn::auth(const Request &r)
{
    // op is what follows "/auth/v1": "/auth/v1/token" gives "/token".
    const QString op = r.path.mid(int(qstrlen("/auth/v1")));
    QJsonValue body;

    // Sign-in by emailed link. The link is stored in m_links for emailLink to return instead of
    // being mailed. A bad email format gets the service's own 400; any other deviation from the
    // expected request is a violation.
    if (r.method == "POST" && op == QLatin1String("/otp")) {
        if (!checkJsonBody(r, body))
            return {400, authError(400, "validation_failed", "Invalid body")};
        const QJsonObject o = body.toObject();
        const QString email = o.value("email").toString();
        const QString redirect = r.query.queryItemValue("redirect_to", QUrl::FullyDecoded);
        const QString challenge = o.value("code_challenge").toString();
        if (!email.contains(u'@'))
            return {400, authError(400, "validation_failed", "Unable to validate email address: invalid format")};
        if (!o.value("create_user").isBool() || !o.value("data").isObject() || challenge.size() != 43 ||
            o.value("code_challenge_method").toString() != QLatin1String("s256") ||
            !m_allowedRedirects.contains(redirect)) {
            violation("otp: unexpected request " + QString::fromUtf8(r.body) + " redirect_to=" + redirect);
            return {400, authError(400, "validation_failed", "Invalid request")};
        }
        QString uid = userId(email);
        if (uid.isEmpty()) {
            // An unknown email with create_user false is refused with 422. Otherwise the user is
            // created without metadata; the data object is checked but not stored.
            if (!o.value("create_user").toBool())
                return {422, authError(422, "otp_disabled", "Signups not allowed for otp")};
            uid = addUser(email);
        }
        const QString code = uuid();
        m_flows.insert(code, Flow{uid, challenge});
        QUrl link(redirect);
        link.setQuery(QStringLiteral("code=") + code);
        // A new link replaces the previous one for that email. Older codes stay in m_flows and can
        // still be exchanged once.
        m_links.insert(email.toLower(), link);
        return {200, "{}"};
    }

    if (r.method == "POST" && op == QLatin1String("/token")) {
        if (!checkJsonBody(r, body))
            return {400, authError(400, "validation_failed", "Invalid body")};
        const QJsonObject o = body.toObject();
        const QString grant = r.query.queryItemValue("grant_type", QUrl::FullyDecoded);
        // PKCE exchange: the code must exist and be unused, the verifier must have 43 to 128
        // characters, and its SHA-256 in unpadded base64url must equal the stored challenge.
        if (grant == QLatin1String("pkce")) {
            const QString code = o.value("auth_code").toString();
            const QString verifier = o.value("code_verifier").toString();
            if (code.isEmpty() || verifier.isEmpty())
                return {400, authError(400, "validation_failed",
                                       "invalid request: both auth code and code verifier should be non-empty")};
            auto flow = m_flows.find(code);
            if (flow == m_flows.end() || flow->used)
                return {404, authError(404, "flow_state_not_found", "invalid flow state, no valid flow state found")};
            const QString expected =
                base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
            if (verifier.size() < 43 || verifier.size() > 128 || expected != flow->challenge)
                return {403, authError(403, "bad_code_verifier",
                                       "code challenge does not match previously saved code verifier")};
            // The flow is spent only on success, so a wrong verifier can be retried with the same
            // code.
            flow->used = true;
            return issueSession(flow->uid);
        }
        // Refresh with rotation and reuse detection. A presented token can be a session's current
        // token, its immediate parent, or an older token in its used set.
        if (grant == QLatin1String("refresh_token")) {
            const QString token = o.value("refresh_token").toString();
            for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
                Session &s = it.value();
                const bool current = s.refresh == token;
                const bool parent = !s.parent.isEmpty() && s.parent == token;
                if (!current && !parent && !s.used.contains(token))
                    continue;
                if (s.revoked)
                    return {400,
                            authError(400, "session_not_found", "Session from session_id claim in JWT does not exist")};
                // For the current token, the old parent moves to used, the current one becomes the
                // parent, and a new one is issued. Presenting A yields B with parent A; presenting
                // B yields C with parent B and used {A}.
                if (current) {
                    if (!s.parent.isEmpty())
                        s.used.insert(s.parent);
                    s.parent = s.refresh;
                    s.rotatedAt = QDateTime::currentDateTimeUtc();
                    s.refresh = randomToken(9);
                    m_issuedRefresh << s.refresh;
                    return tokenAnswer(it.key());
                }
                // The parent presented within m_reuseInterval seconds of the last rotation gets a
                // fresh access token with the same current refresh token, and no rotation. After B
                // gives C, presenting B again soon yields C again.
                if (parent && s.rotatedAt.secsTo(QDateTime::currentDateTimeUtc()) < m_reuseInterval)
                    return tokenAnswer(it.key());
                // A used token presented again: the session may be stolen, end it.
                s.revoked = true;
                return {400, authError(400, "refresh_token_already_used", "Invalid Refresh Token: Already Used")};
            }
            // A token unknown to every session leaves all sessions unchanged.
            return {400, authError(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found")};
        }
        violation("token: unexpected grant_type " + grant);
        return {400, authError(400, "validation_failed", "unsupported_grant_type")};
    }

    if (r.method == "POST" && op == QLatin1String("/logout")) {
        // An expired or unknown bearer token and a missing one all get the same 401.
        const Caller c = caller(r, true);
        if (c.uid.isEmpty())
            return {
                401,
                authError(
                    401, "bad_jwt",
                    "invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired")};
        const QString scope = r.query.queryItemValue("scope", QUrl::FullyDecoded);
        // An empty or unrecognised scope is reported and revokes nothing. Otherwise global ends
        // all the user's sessions, local only the caller's, and others every session but the
        // caller's.
        if (scope != QLatin1String("global") && scope != QLatin1String("local") && scope != QLatin1String("others"))
            violation("logout: scope " + scope);
        for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
            const bool mine = it.key() == c.sessionId;
            if (it->uid == c.uid && (scope == QLatin1String("global") || (scope == QLatin1String("local") && mine) ||
                                     (scope == QLatin1String("others") && !mine)))
                it->revoked = true;
        }
        return {204, {}};
    }

    if (r.method == "GET" && op == QLatin1String("/user")) {
        // Returns the user the bearer token belongs to, rebuilt by userJson.
        const Caller c = caller(r, true);
        if (c.uid.isEmpty())
            return {401, authError(401, "bad_jwt", "invalid JWT")};
        return {200, json(userJson(c.uid))};
    }

    violation("unknown auth route " + r.method + ' ' + r.path);
    return {404, authError(404, "not_found", "Not Found")};
}

BackendStandIn::Answer BackendStandIn::rest(const Request &r)
{
    // Anonymous requests carry on with an empty uid, and row-level security then gives empty lists
    // or 401/403. Only an expired token is refused up front.
    const Caller c = caller(r, true);
    if (c.expired)
        return {401, restError("PGRST301", "JWT expired")};

    if (r.path == QLatin1String("/rest/v1/user_data")) {
        // Only these four columns exist. select must be a plain comma list of them; anything else,
        // "*" included, is an unknown column.
        static const QStringList columns{"user_id", "key", "value", "updated_at"};
        const QString select = r.query.queryItemValue("select", QUrl::FullyDecoded);
        QStringList wanted = select.isEmpty() ? columns : select.split(u',');
        for (const QString &col : wanted)
            if (!columns.contains(col))
                return {400, restError("42703", "column user_data." + col + " does not exist")};
        // Builds a row holding only the selected columns. Callers only pass existing keys, since
        // m_rows[uid][key] would insert a row for any other.
        const auto rowJson = [&](const QString &uid, const QString &key) {
            const auto &[value, at] = m_rows[uid][key];
            const QJsonObject full{{"user_id", uid}, {"key", key}, {"value", value}, {"updated_at", at}};
            QJsonObject out;
            for (const QString &col : wanted)
                out.insert(col, full.value(col));
            return out;
        };

        if (r.method == "GET") {
            // Each row's value as text made once, not at every request: a
            // large one kept the client waiting, on this same thread, for
            // longer than it waits for a byte.
            QByteArray rows = "[";
            // A caller without uid gets "[]".
            if (!c.uid.isEmpty()) // row-level security: the caller's rows only
                for (const QString &key : m_rows.value(c.uid).keys()) {
                    if (rows.size() > 1)
                        rows += ',';
                    QJsonObject columns = rowJson(c.uid, key);
                    // Without the value column the row is serialised normally.
                    if (!columns.contains(QStringLiteral("value"))) {
                        rows += json(columns);
                        continue;
                    }
                    columns.remove(QStringLiteral("value"));
                    // The cached text is null when never made, or after a write removed it, and is
                    // then rebuilt once.
                    QByteArray &text = m_valueTexts[c.uid][key];
                    if (text.isNull())
                        text = valueText(m_rows[c.uid][key].first);
                    const QByteArray others = json(columns);
                    // Splices the cached value into the row's JSON. {"key":"a"} loses its closing
                    // brace, then gets ,"value": plus the text plus }. When only value was
                    // selected, others is "{}", leaving "{", so no comma goes in.
                    rows += others.left(others.size() - 1); // the other columns, open
                    rows += columns.isEmpty() ? "\"value\":" : ",\"value\":";
                    rows += text;
                    rows += '}';
                }
            return {200, rows + ']'};
        }
        if (r.method == "PATCH")
            return patchUserData(r, c, rowJson);
        if (r.method == "POST") {
            QJsonValue body;
            if (!checkJsonBody(r, body))
                return {400, restError("PGRST102", "Empty or invalid json")};
            const QByteArray prefer = r.header("prefer");
            // The upsert expects a resolution preference, return=representation and
            // on_conflict=user_id,key. A missing part is a violation, but the rows are still
            // processed under whatever options were sent.
            const bool merge = prefer.contains("resolution=merge-duplicates");
            // Insert-or-nothing: a row already there is left alone and not returned.
            const bool ignore = prefer.contains("resolution=ignore-duplicates");
            const bool represent = prefer.contains("return=representation");
            const bool onConflict =
                r.query.queryItemValue("on_conflict", QUrl::FullyDecoded) == QLatin1String("user_id,key");
            if ((!merge && !ignore) || !represent || !onConflict)
                violation("user_data upsert: Prefer '" + QString::fromLatin1(prefer) + "', on_conflict '" +
                          r.query.queryItemValue("on_conflict", QUrl::FullyDecoded) + "'");
            // A single object is handled as a one-row batch.
            const QJsonArray list = body.isArray() ? body.toArray() : QJsonArray{body};
            QJsonArray out;
            for (const QJsonValue &element : list) {
                const QJsonObject row = element.toObject();
                // user_id defaults to the caller. A refusal returns at once, and rows from earlier
                // elements of the same body are already stored.
                const QString uid = row.contains("user_id") ? row.value("user_id").toString() : c.uid;
                const QString key = row.value("key").toString();
                if (c.uid.isEmpty() || uid != c.uid)
                    return {403,
                            restError("42501", "new row violates row-level security policy for table \"user_data\"")};
                // The key must be non-empty and the value present; a JSON null value passes,
                // because only presence is checked.
                if (key.isEmpty() || !row.contains("value"))
                    return {400, restError("23502", "null value in column violates not-null constraint")};
                // The table's primary key is its own id: without the conflict
                // target an existing (user_id, key) breaks the unique constraint.
                if (m_rows.value(uid).contains(key) && ignore && onConflict)
                    continue;
                // An existing row is overwritten only with merge and the conflict target; without
                // them it is a unique-key conflict.
                if (m_rows.value(uid).contains(key) && (!merge || !onConflict))
                    return {409,
                            restError("23505",
                                      "duplicate key value violates unique constraint \"user_data_user_id_key_key\"")};
                // The row gets a new stamp from now(), and its cached text is dropped so the next
                // GET rebuilds it.
                m_rows[uid][key] = {row.value("value"), now()};
                m_valueTexts[uid].remove(key);
                out.append(rowJson(uid, key));
            }
            // With ignore and only existing rows, the representation is "[]".
            if (!represent)
                return {201, {}};
            return {201, json(out)};
        }
    }

    if (r.method == "POST" && r.path == QLatin1String("/rest/v1/rpc/delete_my_account")) {
        QJsonValue body;
        // A body other than {} is only reported; the call goes ahead.
        if (!checkJsonBody(r, body) || !body.isObject() || !body.toObject().isEmpty())
            violation("delete_my_account: body should be {}");
        if (c.uid.isEmpty())
            return {401, restError("42501", "permission denied for function delete_my_account")};
        // Counts authenticated calls, the failing ones included. With m_rpcFails set, nothing is
        // removed.
        ++m_rpcCalls;
        if (m_rpcFails)
            return {500, restError("XX000", "could not delete the account")};
        // The call removes no storage objects. It records how many of the user's objects were
        // still in the bucket at that moment, so it can be read afterwards.
        m_objectsLeftAtRpc = int(std::count_if(m_objects[bucketName].keyBegin(), m_objects[bucketName].keyEnd(),
                                               [&](const QString &p) { return p.startsWith(c.uid + u'/'); }));
        // Removes rows and cached texts, revokes every session of the user, then deletes the user
        // and the email mapping. From then on caller() treats the user's tokens as expired.
        m_rows.remove(c.uid);
        m_valueTexts.remove(c.uid);
        for (auto &s : m_sessions)
            if (s.uid == c.uid)
                s.revoked = true;
        const QString email = m_users.value(c.uid).value("email").toString();
        m_users.remove(c.uid);
        m_emailToUid.remove(email);
        return {204, {}};
    }

    violation("unknown REST route " + r.method + ' ' + r.path);
    return {404, restError("PGRST205", "Could not find the table in the schema cache")};
}

namespace {

// A timestamptz literal as PostgreSQL reads it ("2026-05-01T10:00:00.123456+00:00",
// "...Z", a space for the T, fewer fraction digits), as microseconds since 1970.
std::optional<qint64> timestampMicros(QString text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d)[T ](\d\d:\d\d:\d\d)(?:\.(\d{1,6}))?(?:(Z)|([+-])(\d\d)(?::?(\d\d))?)$)"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(m.captured(1) + u'T' + m.captured(2), Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    // Reads the wall-clock time as if it were UTC, then corrects by the offset below.
    qint64 seconds = QDateTime(at.date(), at.time(), Qt::UTC).toSecsSinceEpoch();
    if (!m.captured(5).isEmpty()) {
        const int offset = m.captured(6).toInt() * 3600 + m.captured(7).toInt() * 60;
        // Converts local time to UTC: "+02:00" gives an offset of 7200 and subtracts it, while
        // "-05:30" gives 19800 and adds it; Z needs no change.
        seconds -= m.captured(5) == QLatin1String("+") ? offset : -offset;
    }
    // The fraction is padded to six digits: ".5" gives 500000 µs, ".123" gives 123000, and no
    // fraction gives 0.
    const qint64 fraction = m.captured(3).leftJustified(6, u'0').toLongLong();
    // As an integer, "…Z", "…+00:00" and fractions of different lengths for the same instant
    // compare equal.
    return seconds * 1000000 + fraction;
}

} // namespace

// An update of the caller's rows that match every filter, as PostgREST runs it:
// no row matching gives an empty list, and only `value` may be set (the trigger
// stamps updated_at).
BackendStandIn::Answer BackendStandIn::patchUserData(const Request &r, const Caller &c,
                                                     const std::function<QJsonObject(QString, QString)> &rowJson)
{
    QJsonValue body;
    // Only an object body is accepted. Keys other than value are reported but ignored, and a body
    // without value matches rows and returns them unchanged.
    if (!checkJsonBody(r, body) || !body.isObject())
        return {400, restError("PGRST102", "Empty or invalid json")};
    const QJsonObject changes = body.toObject();
    if (changes.keys() != QStringList{QStringLiteral("value")})
        violation("user_data update: sets " + changes.keys().join(u','));
    if (!r.header("prefer").contains("return=representation"))
        violation("user_data update without return=representation");
    std::optional<QString> userFilter, keyFilter;
    std::optional<qint64> stampFilter;
    // Decoded as the server decodes a query: a bare "+" is a space.
    for (const auto &[name, encodedValue] : r.query.queryItems(QUrl::FullyEncoded)) {
        // The plus sign is replaced before percent-decoding, so "eq.a+b%2Bc" reads as "eq.a b+c"
        // and an encoded plus survives.
        const QString raw = QUrl::fromPercentEncoding(QString(encodedValue).replace(u'+', u' ').toLatin1());
        // select is handled by the projection, not as a filter.
        if (name == QLatin1String("select"))
            continue;
        // Only eq. filters are understood. Any other operator is reported and then ignored, so it
        // does not narrow the update.
        if (!raw.startsWith(QLatin1String("eq."))) {
            violation("user_data update: filter " + name + '=' + raw);
            continue;
        }
        const QString value = raw.mid(3);
        if (name == QLatin1String("user_id")) {
            userFilter = value;
        } else if (name == QLatin1String("key")) {
            keyFilter = value;
        } else if (name == QLatin1String("updated_at")) {
            // An unreadable stamp or an unknown column refuses the whole request before any row
            // changes.
            stampFilter = timestampMicros(value);
            if (!stampFilter)
                return {400, restError("22007",
                                       "invalid input syntax for type timestamp with time zone: \"" + value + "\"")};
        } else {
            return {400, restError("42703", "column user_data." + name + " does not exist")};
        }
    }
    // The sync names the one row it read; anything less would change others.
    if (!keyFilter || !stampFilter)
        violation("user_data update without key and updated_at filters");
    QJsonArray out;
    // A user_id filter naming someone else, or an anonymous caller, gives an empty list rather
    // than an error.
    if (!c.uid.isEmpty() && (!userFilter || *userFilter == c.uid)) { // row-level security
        for (const QString &key : m_rows.value(c.uid).keys()) {
            if (keyFilter && key != *keyFilter)
                continue;
            // Stamps are compared as microseconds. When the row has been written since the caller
            // read it, the stamp differs, nothing is updated, and the list comes back empty.
            if (stampFilter && timestampMicros(m_rows[c.uid][key].second) != stampFilter)
                continue;
            if (changes.contains(QStringLiteral("value"))) {
                // With m_stampsKept set, the old stamp stays, so a later update filtered by that
                // same stamp still matches the row.
                m_rows[c.uid][key] = {changes.value(QStringLiteral("value")),
                                      m_stampsKept ? m_rows[c.uid][key].second : now()};
                // Drops the cached value text so the next GET serialises the new value.
                m_valueTexts[c.uid].remove(key);
            }
            out.append(rowJson(c.uid, key));
        }
    }
    return {200, json(out)};
}

BackendStandIn::Answer BackendStandIn::storage(const Request &r)
{
    const Caller c = caller(r, true);
    // An expired token gets 400 here, not 401, in the storage error shape.
    if (c.expired)
        return {400, storageError(400, "InvalidJWT", "\"exp\" claim timestamp check failed")};
    const QString rest = r.path.mid(int(qstrlen("/storage/v1/object/")));
    // The only access rule for objects: a path must start with the caller's uid and a slash, and
    // an anonymous caller owns nothing.
    const auto owns = [&](const QString &path) { return !c.uid.isEmpty() && path.startsWith(c.uid + u'/'); };
    // created_at and last_accessed_at repeat updatedAt.
    const auto objectJson = [](const QString &name, const StoredObject &o) {
        return QJsonObject{{"name", name},
                           {"id", o.id},
                           {"updated_at", o.updatedAt},
                           {"created_at", o.updatedAt},
                           {"last_accessed_at", o.updatedAt},
                           {"metadata", QJsonObject{{"size", o.bytes.size()},
                                                    {"mimetype", QString::fromLatin1(o.contentType)},
                                                    {"cacheControl", "max-age=3600"}}}};
    };

    if (!r.path.startsWith(QLatin1String("/storage/v1/object/"))) {
        violation("unknown storage route " + r.method + ' ' + r.path);
        // Goes out as HTTP 400 with 404 inside the body.
        return {400, storageError(404, "not_found", "Route not found")};
    }

    if (r.method == "POST" && rest.startsWith(QLatin1String("list/"))) {
        // The bucket is what follows "list/".
        const QString bucket = rest.mid(5);
        QJsonValue body;
        if (!checkJsonBody(r, body))
            return {400, storageError(400, "invalid_request", "body must be object")};
        const QJsonObject o = body.toObject();
        if (!o.value("prefix").isString())
            return {400, storageError(400, "invalid_request", "body must have required property 'prefix'")};
        // An unknown bucket is refused, except the known bucket name, which lists as empty until
        // something is stored in it.
        if (!m_objects.contains(bucket) && bucket != bucketName)
            return {400, storageError(404, "Bucket not found", "Bucket not found")};
        QString prefix = o.value("prefix").toString();
        // The prefix is made to end with a slash: "u1/boards" becomes "u1/boards/", and an empty
        // prefix stays empty.
        if (!prefix.isEmpty() && !prefix.endsWith(u'/'))
            prefix += u'/';
        // The page size defaults to 100, and m_listPageMost, when positive, caps it.
        int limit = o.value("limit").toInt(100);
        if (m_listPageMost > 0)
            limit = std::min(limit, m_listPageMost);
        QMap<QString, QJsonObject> entries;
        const auto &objects = m_objects[bucket];
        // Only the caller's objects are listed. Direct children become file entries, and deeper
        // paths fold into one folder entry with null fields. With prefix "u1/", the objects
        // "u1/a.json", "u1/b/c" and "u1/b/d" list as "a.json" and folder "b". With an empty
        // prefix, the caller sees one folder named by its own uid.
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            if (!owns(it.key()) || !it.key().startsWith(prefix))
                continue;
            const QString tail = it.key().mid(prefix.size());
            const qsizetype slash = tail.indexOf(u'/');
            if (slash < 0)
                entries.insert(tail, objectJson(tail, it.value()));
            else
                entries.insert(tail.left(slash), QJsonObject{{"name", tail.left(slash)},
                                                             {"id", QJsonValue()},
                                                             {"updated_at", QJsonValue()},
                                                             {"metadata", QJsonValue()}});
        }
        int offset = o.value("offset").toInt(0);
        // Faults switched on by the test reshape the entries and offset before the page is cut.
        misbehaveInListing(prefix, entries, offset, limit);
        QJsonArray out;
        int index = 0;
        // QMap iterates sorted by name, so offset paging is stable: skip offset entries, then take
        // up to limit.
        for (const QJsonObject &e : entries) {
            if (index++ < offset)
                continue;
            if (out.size() >= limit)
                break;
            out.append(e);
        }
        return {200, json(out)};
    }

    if (r.method == "DELETE") {
        // DELETE on /object/<bucket> takes a body {"prefixes": [...]} whose items are matched as
        // whole paths, not as prefixes.
        const QString bucket = rest;
        QJsonValue body;
        if (!checkJsonBody(r, body) || !body.toObject().value("prefixes").isArray())
            return {400, storageError(400, "invalid_request", "body must have required property 'prefixes'")};
        const QJsonArray prefixes = body.toObject().value("prefixes").toArray();
        // More than 1000 items in one request is refused whole, and nothing is removed.
        if (prefixes.size() > 1000) {
            violation("remove: more than 1000 prefixes in one request");
            return {400, storageError(400, "invalid_request", "body/prefixes must NOT have more than 1000 items")};
        }
        QJsonArray removed;
        for (const QJsonValue &p : prefixes) {
            const QString path = p.toString();
            // Paths the caller does not own, or that do not exist, are skipped silently and left
            // out of the answer.
            if (owns(path) && m_objects[bucket].contains(path)) {
                removed.append(objectJson(path, m_objects[bucket].take(path)));
            }
        }
        // The hook runs after removal and before the answer is written.
        if (m_afterRemove)
            m_afterRemove();
        return {200, json(removed)};
    }

    // Every other route is <bucket>/<path>: "b/u1/a.json" gives bucket "b" and path "u1/a.json".
    // Without a slash the path is empty and the request is refused.
    const qsizetype slash = rest.indexOf(u'/');
    const QString bucket = rest.left(slash);
    const QString path = slash < 0 ? QString() : rest.mid(slash + 1);
    if (path.isEmpty()) {
        violation("storage: no object path in " + r.path);
        return {400, storageError(400, "invalid_request", "Invalid key")};
    }

    if (r.method == "POST" || r.method == "PUT") {
        // The header checks only report; upload still proceeds. POST must send x-upsert, and PUT
        // may leave it out.
        if (r.header("cache-control") != "max-age=3600")
            violation("upload: cache-control '" + QString::fromLatin1(r.header("cache-control")) + "'");
        if (r.header("content-type").isEmpty())
            violation("upload: no content-type");
        if (r.method == "POST" && r.header("x-upsert").isEmpty())
            violation("upload: no x-upsert");
        // Writing outside the caller's folder goes out as 400 with 403 inside.
        if (!owns(path))
            return {400, storageError(403, "Unauthorized", "new row violates row-level security policy")};
        const bool upsert = r.header("x-upsert") == "true";
        // Only x-upsert "true" may overwrite; any other value, or none, is a duplicate when the
        // path exists.
        if (m_objects[bucket].contains(path) && !upsert)
            return {400, storageError(409, "Duplicate", "The resource already exists")};
        // The request's Content-Type is stored and served back by GET.
        putObject(bucket, path, r.body, r.header("content-type"));
        return {200, json(QJsonObject{{"Key", bucket + u'/' + path}, {"Id", m_objects[bucket][path].id}})};
    }

    if (r.method == "GET") {
        // A path the caller does not own and one that does not exist get the same not-found
        // answer.
        if (!owns(path) || !m_objects[bucket].contains(path))
            return {400, storageError(404, "not_found", "Object not found")};
        const StoredObject &o = m_objects[bucket][path];
        // The stored bytes go out raw, with the stored content type.
        return {200, o.bytes, o.contentType};
    }

    violation("unknown storage route " + r.method + ' ' + r.path);
    // Goes out as HTTP 400 with 405 inside.
    return {400, storageError(405, "invalid_request", "Method not allowed")};
}
