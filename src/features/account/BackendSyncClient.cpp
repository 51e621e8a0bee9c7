/*
 * Adapts the backend client's coroutines, which throw, to the sync pass's reply values. Each call
 * first checks that the client still exists, then awaits it, and turns a BackendError into a
 * failed reply carrying the error's message. The client is held in a QPointer, so the adapter may
 * outlive it and then answers every request with a failure.
 */
#include "BackendSyncClient.h"

#include "AppLanguage.h"
#include "backend/BackendClient.h"
#include "backend/SessionStore.h"

namespace {

// The language is chosen when the error is described, that is, at the time of the failure.
QString describe(const BackendError &error) { return error.message(AppLanguage::isPortuguese()); }

// This English text is used, untranslated, whenever the client has been destroyed.
const QString gone = QStringLiteral("The backend is not available.");

} // namespace

BackendSyncClient::BackendSyncClient(BackendClient *client) : m_client(client) {}

std::optional<QString> BackendSyncClient::currentUserID() const
{
    if (!m_client)
        return std::nullopt;
    const auto user = m_client->currentUser();
    if (!user)
        return std::nullopt;
    // The id is returned as the client has it. upsertRow compares a lowercased copy, so callers
    // lowercase it, as the sync pass does.
    return user->id;
}

QCoro::Task<SyncReply<QList<SyncRow>>> BackendSyncClient::readRows()
{
    using Reply = SyncReply<QList<SyncRow>>;
    if (!m_client)
        co_return Reply::failure(gone);
    try {
        QList<SyncRow> out;
        // Rows keep the order and any duplicates the client returns.
        for (const UserDataRow &row : co_await m_client->fetchUserData())
            out.append(SyncRow{row.key, row.value, row.updatedAt});
        co_return out;
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}

QCoro::Task<SyncReply<QString>> BackendSyncClient::upsertRow(const QString &userID, const QString &key,
                                                             const QJsonValue &value, const QString &updatedAt)
{
    Q_UNUSED(updatedAt)
    using Reply = SyncReply<QString>;
    if (!m_client)
        co_return Reply::failure(gone);
    // The client writes for its own session's user only.
    if (!m_client->currentUser() || m_client->currentUser()->id.toLower() != userID)
        co_return Reply::failure(QStringLiteral("The signed-in user changed during the sync."));
    try {
        // What the client's upsert returns becomes the reply's value. The sync pass records it as
        // the row's stamp.
        co_return co_await m_client->upsertUserData(key, value);
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}

QCoro::Task<SyncReply<QList<StoredObject>>> BackendSyncClient::listObjects(const QString &bucket,
                                                                          const QString &folder, int limit,
                                                                          int offset)
{
    using Reply = SyncReply<QList<StoredObject>>;
    if (!m_client)
        co_return Reply::failure(gone);
    try {
        const QList<StorageObject> page = co_await m_client->listObjects(bucket, folder, limit, offset);
        QList<StoredObject> out;
        out.reserve(page.size());
        // Sub-folders count towards the page but are no objects.
        for (const StorageObject &object : page)
            out.append(StoredObject{object.isFolder() ? QString() : object.name, object.updatedAt});
        co_return out;
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}

QCoro::Task<SyncReply<SyncDone>> BackendSyncClient::uploadObject(const QString &bucket, const QString &path,
                                                                 const QByteArray &bytes, const QString &contentType,
                                                                 const QString &cacheControl, bool upsert)
{
    Q_UNUSED(cacheControl) // the client always sends max-age=3600
    using Reply = SyncReply<SyncDone>;
    if (!m_client)
        co_return Reply::failure(gone);
    try {
        // The client is passed every argument except cacheControl.
        co_await m_client->uploadObject(bucket, path, bytes, contentType, upsert);
        co_return SyncDone{};
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}

QCoro::Task<SyncReply<QByteArray>> BackendSyncClient::downloadObject(const QString &bucket, const QString &path)
{
    using Reply = SyncReply<QByteArray>;
    if (!m_client)
        co_return Reply::failure(gone);
    try {
        co_return co_await m_client->downloadObject(bucket, path);
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}

QCoro::Task<SyncReply<SyncDone>> BackendSyncClient::removeObjects(const QString &bucket, const QStringList &paths)
{
    using Reply = SyncReply<SyncDone>;
    if (!m_client)
        co_return Reply::failure(gone);
    try {
        // Only success is reported. Any count the client returns is not passed on.
        co_await m_client->removeObjects(bucket, paths);
        co_return SyncDone{};
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}
