/*
 * Turns backend client calls into sync replies for the sync pass. Before a storage request goes
 * out, refusal checks that a client and a signed-in user exist and that the folder named in the
 * request is that user's. Listings and downloads check again after the await, because the session
 * may change while the request is under way. A caught BackendError becomes a failed reply carrying
 * its description in the application language. Uploads and downloads also tag the failure with a
 * SyncFault, so callers can tell a refused, too-large or missing object from other failures.
 */
#include "BackendSyncAdapter.h"

#include "BackendErrorText.h"
#include "StoryboardBound.h"
#include "SyncLimits.h"
#include "SyncPass.h"

namespace {
QString describe(const BackendError &e) { return BackendErrorText::of(e).text(); }
QString gone() { return L("You are not signed in.", "Não tens sessão iniciada.").text(); }
QString userChanged() { return SyncPass::userChanged(); }
// A storage path's first segment: the folder of the user whose object it is.
QString folderOf(const QString &path) { return path.section(QLatin1Char('/'), 0, 0); }
} // namespace

// Checks the client, then the user, then the owner. A missing client or user gives the
// not-signed-in text before any folder is compared.
std::optional<QString> BackendSyncAdapter::refusal(const QString &folder) const
{
    const auto user = currentUserID();
    if (!m_client || !user)
        return gone();
    // Both sides are lowercased, so folder "ABC" matches user id "abc".
    if (folder.toLower() != *user)
        return userChanged();
    return std::nullopt;
}

// Returns nothing when there is no client or no one is signed in; otherwise the id in lower case,
// the form every comparison in this file uses.
std::optional<QString> BackendSyncAdapter::currentUserID() const
{
    if (!m_client || !m_client->currentUser())
        return std::nullopt;
    return m_client->currentUser()->id.toLower();
}

QCoro::Task<SyncReply<QList<SyncRow>>> BackendSyncAdapter::readRows()
{
    // Rows name no folder, so only a missing client is refused before fetching.
    if (!m_client)
        co_return SyncReply<QList<SyncRow>>::failure(gone());
    try {
        // SyncLimits bounds the answer both in bytes and in item count.
        const QList<UserDataRow> rows =
            co_await m_client->fetchUserData(SyncLimits::answerBytes, SyncLimits::answerItems);
        QList<SyncRow> out;
        for (const UserDataRow &r : rows)
            out.append({r.key, r.value, r.updatedAt});
        co_return SyncReply<QList<SyncRow>>(out);
    } catch (const BackendError &e) {
        co_return SyncReply<QList<SyncRow>>::failure(describe(e));
    }
}

QCoro::Task<SyncReply<std::optional<QString>>> BackendSyncAdapter::writeRow(const QString &userID, const QString &key,
                                                                            const QJsonValue &value,
                                                                            const QString &updatedAt,
                                                                            const std::optional<QString> &readUpdatedAt)
{
    using Reply = SyncReply<std::optional<QString>>;
    Q_UNUSED(updatedAt); // the backend stamps every write itself
    // The session is checked first so that dereferencing currentUserID() below always has a value.
    if (!m_client || !currentUserID())
        co_return Reply::failure(gone());
    // The client writes for its own session's user only.
    if (*currentUserID() != userID.toLower())
        co_return Reply::failure(userChanged());
    try {
        // readUpdatedAt goes through unchanged; the reply carries whatever stamp the client
        // returns, which may be none.
        const std::optional<QString> stored = co_await m_client->writeUserData(key, value, readUpdatedAt);
        co_return Reply(stored);
    } catch (const BackendError &e) {
        co_return Reply::failure(describe(e));
    }
}

QCoro::Task<SyncReply<QList<StoredObject>>>
BackendSyncAdapter::listObjects(const QString &bucket, const QString &folder, int limit, int offset)
{
    // Refused before sending when the folder is not the signed-in user's.
    if (const auto refused = refusal(folder))
        co_return SyncReply<QList<StoredObject>>::failure(*refused);
    try {
        const QList<StorageObject> objects = co_await m_client->listObjects(bucket, folder, limit, offset);
        // Another user's session may have answered it: that is no listing of this folder.
        if (const auto refused = refusal(folder))
            co_return SyncReply<QList<StoredObject>>::failure(*refused);
        QList<StoredObject> out;
        out.reserve(objects.size());
        for (const StorageObject &o : objects)
            out.append({o.isFolder() ? QString() : o.name, o.updatedAt, o.size});
        co_return SyncReply<QList<StoredObject>>(out);
    } catch (const BackendError &e) {
        co_return SyncReply<QList<StoredObject>>::failure(describe(e));
    }
}

QCoro::Task<SyncReply<SyncDone>> BackendSyncAdapter::uploadObject(const QString &bucket, const QString &path,
                                                                  const QByteArray &bytes, const QString &contentType,
                                                                  const QString &cacheControl, bool upsert)
{
    Q_UNUSED(cacheControl); // the client always sends the storage service's "max-age=3600"
    // Ownership comes from the path's first segment: "u1/clip.jpg" is checked against folder "u1".
    if (const auto refused = refusal(folderOf(path)))
        co_return SyncReply<SyncDone>::failure(*refused, SyncFault::refused);
    try {
        co_await m_client->uploadObject(bucket, path, bytes, contentType, upsert);
        co_return SyncReply<SyncDone>(SyncDone{});
    } catch (const BackendError &e) {
        // A request never sent, or answered with an error, stored nothing. A
        // gateway's 502 or 504 says only that no answer came through: the
        // upload may have been stored all the same.
        const bool refused = e.kind() == BackendError::notSignedIn || e.kind() == BackendError::invalidRequest ||
                             (e.kind() == BackendError::server && e.status() != 502 && e.status() != 504);
        // For example, a 500 counts as refused and a 502 as other, so the caller may treat the
        // object as possibly stored.
        co_return SyncReply<SyncDone>::failure(describe(e), refused ? SyncFault::refused : SyncFault::other);
    }
}

QCoro::Task<SyncReply<QByteArray>> BackendSyncAdapter::downloadObject(const QString &bucket, const QString &path)
{
    if (const auto refused = refusal(folderOf(path)))
        co_return SyncReply<QByteArray>::failure(*refused);
    try {
        // The download is capped at StoryboardBound::maxBytes; below, a badResponse with code
        // "tooLarge" becomes SyncFault::tooLarge.
        const QByteArray bytes = co_await m_client->downloadObject(bucket, path, StoryboardBound::maxBytes);
        // Bytes that arrive after the user changed are dropped rather than returned.
        if (const auto refused = refusal(folderOf(path)))
            co_return SyncReply<QByteArray>::failure(*refused);
        co_return SyncReply<QByteArray>(bytes);
    } catch (const BackendError &e) {
        // An answer to another user's session says nothing of this object.
        if (const auto refused = refusal(folderOf(path)))
            co_return SyncReply<QByteArray>::failure(*refused);
        // Faults default to other; only the two cases below are told apart.
        SyncFault fault = SyncFault::other;
        if (e.kind() == BackendError::badResponse && e.code() == QLatin1String("tooLarge"))
            fault = SyncFault::tooLarge;
        else if (e.kind() == BackendError::server && e.status() == 404)
            fault = SyncFault::notFound;
        co_return SyncReply<QByteArray>::failure(describe(e), fault);
    }
}

QCoro::Task<SyncReply<SyncDone>> BackendSyncAdapter::removeObjects(const QString &bucket, const QStringList &paths)
{
    // The client is checked separately, so a call with an empty path list and no client still
    // fails instead of sending anything.
    if (!m_client)
        co_return SyncReply<SyncDone>::failure(gone());
    for (const QString &path : paths) {
        // A single path in a foreign folder refuses the whole batch before any removal is sent.
        if (const auto refused = refusal(folderOf(path)))
            co_return SyncReply<SyncDone>::failure(*refused);
    }
    try {
        co_await m_client->removeObjects(bucket, paths);
        co_return SyncReply<SyncDone>(SyncDone{});
    } catch (const BackendError &e) {
        // Any BackendError fails the whole removal with its description and no fault kind.
        co_return SyncReply<SyncDone>::failure(describe(e));
    }
}
