#pragma once

#include "SyncBackend.h"

#include <QPointer>

class BackendClient;

// The sync pass's view of the backend client: the client's errors become failed
// replies carrying their description, in the application's language.
class BackendSyncClient : public SyncBackend {
public:
    explicit BackendSyncClient(BackendClient *client);

    std::optional<QString> currentUserID() const override;
    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override;
    // The backend stamps the row itself; the time this device sends is not needed.
    QCoro::Task<SyncReply<QString>> upsertRow(const QString &userID, const QString &key, const QJsonValue &value,
                                              const QString &updatedAt) override;
    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                           int offset) override;
    QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                                                  const QString &contentType, const QString &cacheControl,
                                                  bool upsert) override;
    QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) override;
    QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) override;

private:
    QPointer<BackendClient> m_client;
};
