/*
 * Keeps rows, their stamps and stored objects in memory, and hands out SyncBackend clients that
 * read and write them, so tests can run sync without a network. Each client call first goes
 * through begin(), which counts the request, asks the server's `next` hook for a fault and yields
 * once to the event loop. A fault then becomes a failure reply, though for every fault but http500
 * a write or removal is still carried out. Requests that break the protocol are recorded in
 * `violations` for the test to check. Stamps come from tick(), a private clock that steps 7 ms per
 * write.
 */
#include "MemorySyncServer.h"

#include "OnWorker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <qcoro/qcorotimer.h>

namespace {

// Only lower-case hex in the 8-4-4-4-12 grouping matches, so an id with capitals fails.
bool canonical(const QString &id)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return form.match(id).hasMatch();
}

const char *faultText(MemorySyncServer::Fault f)
{
    switch (f) {
    case MemorySyncServer::Fault::http500:
        return "The server answered 500: Internal Server Error.";
    case MemorySyncServer::Fault::dropped:
        return "The connection to the server was lost.";
    case MemorySyncServer::Fault::truncated:
        return "The server's answer could not be read: unterminated object.";
    case MemorySyncServer::Fault::malformed:
        return "The server's answer could not be read: illegal value.";
    case MemorySyncServer::Fault::stall:
        return "The server did not answer in time.";
    case MemorySyncServer::Fault::none:
        break;
    }
    // Fault::none has no text; every caller asks for a text only after checking that there is a
    // fault.
    return "";
}

// Whether the server carried the request out before the failure reached the client.
bool doneDespite(MemorySyncServer::Fault f) { return f != MemorySyncServer::Fault::http500; }

} // namespace

class MemorySyncClient : public SyncBackend {
public:
    MemorySyncClient(MemorySyncServer *server, std::optional<QString> user) : m_server(server), m_user(user) {}

    std::optional<QString> currentUserID() const override { return m_user; }

    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override
    {
        // A faulted read changes nothing on the server, so it simply fails.
        const auto fault = co_await begin(QStringLiteral("read"));
        if (fault != MemorySyncServer::Fault::none)
            co_return SyncReply<QList<SyncRow>>::failure(QString::fromLatin1(faultText(fault)));
        // A client with no user, or with a user other than the server's, sees an empty table
        // rather than an error.
        if (!owner())
            co_return QList<SyncRow>{};
        QList<SyncRow> out;
        for (auto it = m_server->rows.cbegin(); it != m_server->rows.cend(); ++it)
            out.append(SyncRow{it.key(), it.value(), m_server->rowTimes.value(it.key())});
        co_return out;
    }

    QCoro::Task<SyncReply<std::optional<QString>>> writeRow(const QString &userID, const QString &key,
                                                            const QJsonValue &value, const QString &updatedAt,
                                                            const std::optional<QString> &readUpdatedAt) override
    {
        using Reply = SyncReply<std::optional<QString>>;
        // Kept in the coroutine frame across the suspensions below.
        const std::optional<QString> expected = readUpdatedAt;
        const auto fault = co_await begin(QStringLiteral("upsert"));
        // The stored row goes through JSON text, as over the wire; a real server
        // does that in its own process, so here it runs off the caller's thread.
        auto roundTrip = [value] {
            const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
            return QJsonDocument::fromJson(text).array().at(0);
        };
        // The check for a current row comes after this await, so a write another client made in
        // the meantime makes this one stale.
        const QJsonValue stored = co_await onWorker(std::move(roundTrip));
        // Written only over the row as the client read it: that stamp, or no row.
        const bool current = expected ? m_server->rowTimes.value(key) == *expected && m_server->rows.contains(key)
                                      : !m_server->rows.contains(key);
        bool written = false;
        // Every fault but http500 still stores the row, and the client then gets a failure for a
        // write that did take place.
        if (fault == MemorySyncServer::Fault::none || doneDespite(fault)) {
            static const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
            // The checks run in order and only the first broken rule is recorded; a write that
            // breaks any of them is not stored.
            if (!owner() || userID != *m_user)
                violate(QStringLiteral("upsert for another user: ") + userID);
            else if (key.isEmpty() || value.isUndefined())
                violate(QStringLiteral("upsert without key or value"));
            else if (!time.match(updatedAt).hasMatch())
                violate(QStringLiteral("upsert with a malformed time: ") + updatedAt);
            else if (current) {
                m_server->rows.insert(key, stored);
                // The backend keeps its own time form, never the text the client sent.
                m_server->rowTimes.insert(
                    key, m_server->tick().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000+00:00")));
                written = true;
            }
        }
        if (fault != MemorySyncServer::Fault::none)
            co_return Reply::failure(QString::fromLatin1(faultText(fault)));
        // A stale write is not a failure: it answers with an empty stamp, whereas a stored write
        // returns the server's new stamp.
        if (!written)
            co_return Reply(std::optional<QString>());
        co_return Reply(m_server->rowTimes.value(key));
    }

    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                            int offset) override
    {
        const auto fault = co_await begin(QStringLiteral("list"));
        if (fault != MemorySyncServer::Fault::none)
            co_return SyncReply<QList<StoredObject>>::failure(QString::fromLatin1(faultText(fault)));
        // A wrong bucket or folder is recorded, yet the listing still runs over the given folder.
        if (!checkBucket(bucket) || !owner() || folder != *m_user)
            violate(QStringLiteral("listing of a folder not the user's: ") + folder);
        if (limit < 1 || limit > 1000 || offset < 0)
            violate(QStringLiteral("listing with limit %1 offset %2").arg(limit).arg(offset));
        QList<StoredObject> all;
        const QString prefix = folder + QLatin1Char('/');
        for (auto it = m_server->objects.cbegin(); it != m_server->objects.cend(); ++it) {
            if (it.key().startsWith(prefix))
                all.append(StoredObject{
                    it.key().mid(prefix.size()),
                    it.value().updatedAt.isValid() ? it.value().updatedAt.toString(Qt::ISODateWithMs) : QString(),
                    it.value().bytes.size()});
        }
        // Names are relative to the folder and come in the map's key order. mid() clips the page,
        // so 5 objects with offset 3 and limit 100 give the last two, and an offset past the end
        // gives none.
        co_return all.mid(offset, limit);
    }

    QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                                                  const QString &contentType, const QString &cacheControl,
                                                  bool upsert) override
    {
        const auto fault = co_await begin(QStringLiteral("upload"));
        if (fault == MemorySyncServer::Fault::none || doneDespite(fault)) {
            if (checkBucket(bucket) && checkPath(path)) {
                // A wrong content type, cache control or upsert flag is only recorded; once bucket
                // and path pass, the object is stored either way.
                if (contentType != QLatin1String("image/png") && contentType != QLatin1String("image/jpeg"))
                    violate(QStringLiteral("upload as ") + contentType);
                if (cacheControl != QLatin1String("3600") || !upsert)
                    violate(QStringLiteral("upload without cache control or upsert"));
                m_server->objects.insert(path, {bytes, contentType, m_server->tick()});
            }
        }
        if (fault != MemorySyncServer::Fault::none)
            co_return SyncReply<SyncDone>::failure(QString::fromLatin1(faultText(fault)),
                                                   doneDespite(fault) ? SyncFault::other : SyncFault::refused);
        co_return SyncDone{};
    }

    QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) override
    {
        const auto fault = co_await begin(QStringLiteral("download"));
        if (fault != MemorySyncServer::Fault::none)
            co_return SyncReply<QByteArray>::failure(QString::fromLatin1(faultText(fault)));
        // A path outside the user's folder fails without a fault kind and is recorded as a
        // violation; only a well-formed path with no object behind it gives notFound.
        if (!checkBucket(bucket) || !checkPath(path))
            co_return SyncReply<QByteArray>::failure(QStringLiteral("Object not found"));
        const auto it = m_server->objects.constFind(path);
        if (it == m_server->objects.cend())
            co_return SyncReply<QByteArray>::failure(QStringLiteral("Object not found"), SyncFault::notFound);
        co_return it->bytes;
    }

    QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) override
    {
        const auto fault = co_await begin(QStringLiteral("remove"));
        if (fault == MemorySyncServer::Fault::none || doneDespite(fault)) {
            // An empty list is recorded and removes nothing. Each path is checked on its own, so
            // bad ones are skipped and the rest are removed.
            if (paths.isEmpty())
                violate(QStringLiteral("remove of nothing"));
            for (const QString &path : paths) {
                if (checkBucket(bucket) && checkPath(path))
                    m_server->objects.remove(path);
            }
        }
        if (fault != MemorySyncServer::Fault::none)
            co_return SyncReply<SyncDone>::failure(QString::fromLatin1(faultText(fault)));
        co_return SyncDone{};
    }

private:
    // Counts the request, picks its fault and lets the event loop run before the answer.
    QCoro::Task<MemorySyncServer::Fault> begin(const QString &kind)
    {
        ++m_server->requests;
        ++m_server->requestsOf[kind];
        // Without a `next` hook, no request fails.
        const auto fault = m_server->next ? m_server->next(kind) : MemorySyncServer::Fault::none;
        // A zero sleep still suspends, so every answer arrives on a later turn of the event loop,
        // never before the call returns.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_return fault;
    }
    bool owner() const { return m_user && *m_user == m_server->userID(); }
    void violate(const QString &what) { m_server->violations.append(what); }
    bool checkBucket(const QString &bucket)
    {
        if (bucket == QLatin1String("storyboards"))
            return true;
        violate(QStringLiteral("unknown bucket ") + bucket);
        return false;
    }
    bool checkPath(const QString &path)
    {
        const int slash = path.indexOf(QLatin1Char('/'));
        // A path must be the owner's user id, one slash and a canonical id; a path with a further
        // slash, or with capitals in the id, is recorded and refused.
        if (!owner() || slash < 0 || path.left(slash) != *m_user || !canonical(path.mid(slash + 1))) {
            violate(QStringLiteral("bad object path ") + path);
            return false;
        }
        return true;
    }

    MemorySyncServer *m_server;
    std::optional<QString> m_user;
};

// The clock starts at a fixed UTC instant and the generator at seed 1, so stamps and random faults
// repeat from run to run.
MemorySyncServer::MemorySyncServer(QString userID)
    : m_userID(std::move(userID)), m_clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch()),
      m_random(1)
{}

void MemorySyncServer::failAtRandom(double chance, quint32 seed)
{
    m_random.seed(seed);
    // generateDouble() lies in [0, 1), so with a chance of 0.25 about one request in four fails,
    // its kind drawn evenly from the five. A chance of 0 never fails and a chance of 1 always
    // does.
    next = [this, chance](const QString &) {
        if (m_random.generateDouble() >= chance)
            return Fault::none;
        static const Fault kinds[] = {Fault::http500, Fault::dropped, Fault::truncated, Fault::malformed, Fault::stall};
        return kinds[m_random.bounded(5)];
    };
}

std::unique_ptr<SyncBackend> MemorySyncServer::client() { return clientFor(m_userID); }

std::unique_ptr<SyncBackend> MemorySyncServer::clientFor(std::optional<QString> userID)
{
    return std::make_unique<MemorySyncClient>(this, std::move(userID));
}

void MemorySyncServer::putRow(const QString &key, const QJsonValue &value)
{
    rows.insert(key, value);
    // Stamped in ISO form with milliseconds, unlike client writes, which get the backend's own
    // form.
    rowTimes.insert(key, tick().toString(Qt::ISODateWithMs));
}

void MemorySyncServer::putObject(const QString &name, const QByteArray &bytes)
{
    // Stored under the server's own user folder, with a fresh tick as its time.
    objects.insert(m_userID + QLatin1Char('/') + name, {bytes, QStringLiteral("image/png"), tick()});
}

QDateTime MemorySyncServer::tick()
{
    // Several writes within one second, each with its own millisecond.
    m_clock += 7;
    return QDateTime::fromMSecsSinceEpoch(m_clock, Qt::UTC);
}
