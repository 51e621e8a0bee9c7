#pragma once

#include "SyncBackend.h"

#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QRandomGenerator>
#include <QStringList>
#include <functional>
#include <memory>

// One backend account held in memory for sync tests: the rows of user_data and
// the storyboards bucket, shared by any number of devices in one process. It
// checks every request as the hosted backend would (owner, bucket, canonical
// paths, page limits, content types) and records each violation; answers arrive
// through the event loop, never inside the call. Faults can be injected the way
// a network fails: an error before the request reaches the server, or after the
// server has done it (a dropped connection, a truncated or malformed answer,
// a stall cut by the client's time limit).
class MemorySyncServer {
public:
    enum class Fault { none, http500, dropped, truncated, malformed, stall };

    struct Object {
        QByteArray bytes;
        QString contentType;
        QDateTime updatedAt;
    };

    explicit MemorySyncServer(QString userID);

    QString userID() const { return m_userID; }

    // The server's data.
    QHash<QString, QJsonValue> rows;  // key -> value
    QHash<QString, QString> rowTimes; // key -> updated_at as the server writes it
    QMap<QString, Object> objects;    // "<uid>/<name>" -> object
    QStringList violations;           // requests the real backend would refuse
    int requests = 0;
    QMap<QString, int> requestsOf; // by kind: read, upsert, list, upload, download, remove

    // Faults: `next` decides the fault of each request (none by default).
    std::function<Fault(const QString &kind)> next;
    // Faults at random with the given chance, reproducible from the seed.
    void failAtRandom(double chance, quint32 seed);
    void failNothing() { next = nullptr; }

    // A device's view of the account.
    std::unique_ptr<SyncBackend> client();
    // A client whose session belongs to another user (or none).
    std::unique_ptr<SyncBackend> clientFor(std::optional<QString> userID);

    // Stored rows added or replaced as the web companion would.
    void putRow(const QString &key, const QJsonValue &value);
    void putObject(const QString &name, const QByteArray &bytes);
    QDateTime tick();

private:
    friend class MemorySyncClient;
    QString m_userID;
    qint64 m_clock;
    QRandomGenerator m_random;
};
