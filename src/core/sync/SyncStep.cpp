/*
 * Keeps the per-key bookkeeping of a sync pass. begin() picks or seeds the SyncMeta that a pass
 * starts from. needsPull() and needsWrite() compare server update times and document hashes
 * against it. pull() and recordWrite() update it after a document is applied or stored. Two maps
 * carry the state: pulled records server update times and synced records document hashes, and the
 * caller passes the same meta and cache through every key of a pass. damaged() removes a key from
 * synced, so the next write check for it returns true.
 */
#include "SyncStep.h"
#include "SyncLog.h"

#include "GearSeed.h"
#include "SyncCache.h"

#include <QSet>

namespace SyncStep {

SyncMeta begin(const SyncMeta &stored, const QString &uid, ModelContext *context)
{
    qCDebug(lcSync) << "pass begins";
    // Same user: the stored bookkeeping is kept whole. Comparing the optional with a QString is
    // false when no user was recorded, so an empty meta is rebuilt.
    if (stored.user == uid)
        return stored;
    SyncMeta meta;
    meta.user = uid;
    const QString settings = QStringLiteral("settings");
    // Recording the hash of the current settings makes them count as unchanged, so pull() takes a
    // server copy whole instead of merging it with defaults.
    meta.synced.insert(settings, SyncDocuments::hash(SyncDocuments::document(settings, context, {})));

    const QJsonArray gear = SyncDocuments::gear(context);
    QSet<QString> names;
    for (const QJsonValue &item : gear) {
        if (const auto name = SyncDocuments::string(item.toObject().value(QStringLiteral("name"))))
            names.insert(*name);
    }
    QSet<QString> starter;
    for (const auto &row : GearSeed::initial)
        starter.insert(QString::fromUtf8(row.name));
    // The kit counts as written only when the set of gear names equals the starter names exactly.
    // Any added, removed or renamed item leaves gear unrecorded, so it is merged and written.
    if (names == starter)
        meta.synced.insert(QStringLiteral("gear"), SyncDocuments::hash(gear));
    return meta;
}

namespace {
// Whether `hash` is the one recorded for `key` at its last sync.
bool syncedAs(const SyncMeta &meta, const QString &key, const QString &hash)
{
    const auto it = meta.synced.constFind(key);
    return it != meta.synced.constEnd() && *it == hash;
}
} // namespace

bool unchanged(const SyncMeta &meta, const QString &key, const QJsonValue &local)
{
    return syncedAs(meta, key, SyncDocuments::hash(local));
}

bool needsPull(const SyncMeta &meta, const QString &key, const QString &rowUpdatedAt)
{
    const auto it = meta.pulled.constFind(key);
    return it == meta.pulled.constEnd() || *it != rowUpdatedAt;
}

QJsonValue pull(const QString &key, const QJsonValue &local, const QJsonValue &remote, const QString &rowUpdatedAt,
                SyncMeta &meta, SyncDocuments::Cache &cache, ModelContext *context)
{
    const bool inStep = unchanged(meta, key, local);
    // Merged against the copies as they were before this pull.
    const QJsonValue applied = inStep ? remote : SyncDocuments::merge(key, local, remote, cache);
    // Remembered only after the merge above, so the merge still sees the cache as it was before
    // this pull.
    SyncCache::remember(key, remote, cache);
    const bool whole = SyncDocuments::apply(key, applied, context);
    // The update time is recorded even after a partial apply, so needsPull does not fetch the same
    // row again.
    meta.pulled.insert(key, rowUpdatedAt);
    const QJsonValue rebuilt = SyncDocuments::document(key, context, cache);
    // A merged result is left unrecorded in synced, so its hash no longer matches and needsWrite
    // sends the local edits back.
    if (!whole)
        damaged(key, meta);
    else if (inStep)
        meta.synced.insert(key, SyncDocuments::hash(rebuilt));
    return rebuilt;
}

void damaged(const QString &key, SyncMeta &meta)
{
    qCDebug(lcSync) << "server copy of" << key << "is damaged; this device's copy goes back";
    meta.synced.remove(key);
}

bool needsWrite(const SyncMeta &meta, const QString &key, const QJsonValue &local, bool serverHasRow)
{
    return needsWrite(meta, key, local, SyncDocuments::hash(local), serverHasRow);
}

bool needsWrite(const SyncMeta &meta, const QString &key, const QJsonValue &local, const QString &localHash,
                bool serverHasRow)
{
    if (!syncedAs(meta, key, localHash))
        return true;
    // The hash matches, so a write is needed only to create a missing row with content. For
    // example, an empty array with no server row needs no write, while an array of one item with
    // no row is written.
    const bool holdsSomething =
        (local.isArray() && !local.toArray().isEmpty()) || (local.isObject() && !local.toObject().isEmpty());
    return !serverHasRow && holdsSomething;
}

void recordWrite(const QString &key, const QJsonValue &local, const QString &storedUpdatedAt, SyncMeta &meta,
                 SyncDocuments::Cache &cache)
{
    recordWrite(key, local, SyncDocuments::hash(local), storedUpdatedAt, meta, cache);
}

void recordWrite(const QString &key, const QJsonValue &local, const QString &localHash, const QString &storedUpdatedAt,
                 SyncMeta &meta, SyncDocuments::Cache &cache)
{
    // Recording both the update time and the hash makes the next pass treat this key as in step:
    // it is neither pulled back nor written again.
    SyncCache::remember(key, local, cache);
    meta.pulled.insert(key, storedUpdatedAt);
    meta.synced.insert(key, localHash);
}

} // namespace SyncStep
