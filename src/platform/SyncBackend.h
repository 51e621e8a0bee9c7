#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

// Why a request failed, where the caller acts on it.
enum class SyncFault {
    other,
    tooLarge, // the answer was over the bound it was read with, and not read
    notFound, // the server says the object is not there
    refused,  // the server answered that the request failed: it did nothing
};

// The answer of one backend request: a value, or the description of what went wrong.
template <class T> class SyncReply {
public:
    // No answer yet.
    SyncReply() : m_error(QStringLiteral("No answer.")) {}
    SyncReply(T value) : m_value(std::move(value)) {}
    static SyncReply failure(QString message, SyncFault fault = SyncFault::other)
    {
        SyncReply r;
        r.m_error = message.isEmpty() ? QStringLiteral("The request failed.") : std::move(message);
        r.m_fault = fault;
        return r;
    }
    bool ok() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const QString &error() const { return m_error; }
    SyncFault fault() const { return m_fault; }

private:
    std::optional<T> m_value;
    QString m_error;
    SyncFault m_fault = SyncFault::other;
};

struct SyncDone {};

// One row of table user_data as read back.
struct SyncRow {
    QString key;
    QJsonValue value;
    QString updatedAt; // compared only as text
};

// One object of a storage folder listing.
struct StoredObject {
    QString name;               // within the folder
    QString updatedAt;          // as the storage service reports it; empty when it gives none
    std::optional<qint64> size; // the stored length in bytes, when the service gives it
};

// What the sync pass needs of the hosted backend: the signed-in user, the rows of
// user_data and the storyboards bucket. Each request is awaited on the GUI thread;
// the client does its own encoding and decoding (and its time limits), so an
// answer of the wrong form arrives here as a failure, never as a value.
class SyncBackend {
public:
    virtual ~SyncBackend() = default;

    // The user of the current session, if any.
    virtual std::optional<QString> currentUserID() const = 0;

    // Every row of the signed-in user: key, value, updated_at. A row lacking one fails the read.
    virtual QCoro::Task<SyncReply<QList<SyncRow>>> readRows() = 0;
    // Writes one row, but only over the row as it was read: the one stamped
    // `readUpdatedAt`, or no row at all when none was read. Returns the
    // updated_at the backend stored, or none when another writer got there
    // first and nothing was written.
    virtual QCoro::Task<SyncReply<std::optional<QString>>> writeRow(const QString &userID, const QString &key,
                                                                    const QJsonValue &value, const QString &updatedAt,
                                                                    const std::optional<QString> &readUpdatedAt) = 0;

    // One page of the folder's objects, by name, from `offset`.
    virtual QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder,
                                                                    int limit, int offset) = 0;
    virtual QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path,
                                                          const QByteArray &bytes, const QString &contentType,
                                                          const QString &cacheControl, bool upsert) = 0;
    // The object's bytes, up to one storyboard picture's bound: a longer object
    // fails as SyncFault::tooLarge, one that is not there as SyncFault::notFound.
    virtual QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) = 0;
    virtual QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) = 0;
};
