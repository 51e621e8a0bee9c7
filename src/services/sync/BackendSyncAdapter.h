#pragma once

#include "SyncBackend.h"
#include "backend/BackendClient.h"

#include <QPointer>

// The sync pass's view of the backend client: each request's BackendError
// becomes a failed reply carrying its description in the application language.
// Like the rows, the storage requests belong to the user whose folder they
// name: once another user is signed in they are refused, sent or not, so that a
// pass begun for one user never takes the other's empty folder for its own.
class BackendSyncAdapter : public SyncBackend {
public:
    explicit BackendSyncAdapter(BackendClient *client) : m_client(client) {}

    std::optional<QString> currentUserID() const override;
    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override;
    // The backend stamps the row itself; the time this device sends is not needed.
    QCoro::Task<SyncReply<std::optional<QString>>> writeRow(const QString &userID, const QString &key,
                                                            const QJsonValue &value, const QString &updatedAt,
                                                            const std::optional<QString> &readUpdatedAt) override;
    // Sub-folders count towards the page (the service counts them) but come back
    // with an empty name, which no caller takes for an object.
    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                            int offset) override;
    QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                                                  const QString &contentType, const QString &cacheControl,
                                                  bool upsert) override;
    QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) override;
    QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) override;

private:
    // Why a request on `folder` may not go (or its answer not count): no one
    // signed in, or someone other than the folder's user.
    std::optional<QString> refusal(const QString &folder) const;

    QPointer<BackendClient> m_client;
};
