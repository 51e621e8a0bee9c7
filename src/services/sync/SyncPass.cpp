#include "SyncPass.h"

#include "Clock.h"
#include "L.h"
#include "OnWorker.h"
#include "ShootsTurn.h"
#include "StoryboardSync.h"
#include "SyncLimits.h"
#include "store/ModelContext.h"
#include "store/StoreError.h"
#include "sync/SyncCache.h"
#include "sync/SyncLog.h"
#include "sync/SyncMeta.h"
#include "sync/SyncStep.h"

#include <QHash>

namespace {

// A server copy of the wrong shape is a damaged row, not an empty document.
bool hasDocumentShape(const QString &key, const QJsonValue &value)
{
    if (key == QLatin1String("progress") || key == QLatin1String("settings"))
        return value.isObject();
    return value.isArray();
}

const QString storeClosed = QStringLiteral("The data store was closed during the sync.");

// A file of the pass's own that could not be written, worded as the store
// words the same failure of its own files.
QString unwritten(int error, const QString &what) { return StoreError::fromErrno(error, what).text(); }

// Rows by key; when two share a key the first one read counts.
QHash<QString, SyncRow> indexed(const QList<SyncRow> &read)
{
    QHash<QString, SyncRow> rows;
    for (const SyncRow &row : read) {
        if (!rows.contains(row.key))
            rows.insert(row.key, row);
    }
    return rows;
}

// Whether the stamp a write came back with is newer than the one it was
// filtered on. Texts that differ but name the same millisecond count as newer
// (the server keeps microseconds).
bool movesForward(const QString &read, const QString &written)
{
    if (read == written)
        return false;
    const QDateTime before = QDateTime::fromString(read, Qt::ISODateWithMs);
    const QDateTime after = QDateTime::fromString(written, Qt::ISODateWithMs);
    return !before.isValid() || !after.isValid() || after >= before;
}

// Whether what the backend just answered was answered for `uid`'s session.
bool readFor(const SyncBackend *backend, const QString &uid)
{
    const auto user = backend->currentUserID();
    return user && user->toLower() == uid;
}

} // namespace

QString SyncPass::stampsStandStill()
{
    return L("The server did not give a change a new time, so changes from another device could be overwritten. "
             "The backend needs its latest migrations.",
             "O servidor não deu uma hora nova a uma alteração, por isso as alterações de outro dispositivo podiam "
             "ser substituídas. O backend precisa das migrações mais recentes.")
        .text();
}

QString SyncPass::userChanged()
{
    return L("The signed-in user changed during the sync.",
             "A conta com sessão iniciada mudou durante a sincronização.")
        .text();
}

QString SyncPass::keptChanging()
{
    return L("Your data kept changing on another device during the sync, so it was not sent. Try again.",
             "Os teus dados estiveram sempre a mudar noutro dispositivo durante a sincronização, por isso não "
             "foram enviados. Tenta de novo.")
        .text();
}

SyncPass::SyncPass(QObject *parent) : QObject(parent) {}

QString SyncPass::cachePath() const { return m_cachePath.isEmpty() ? SyncCache::filePath() : m_cachePath; }

void SyncPass::setState(State state, const QString &failure)
{
    if (m_state == state && m_failure == failure)
        return;
    m_state = state;
    m_failure = failure;
    emit stateChanged();
}

QCoro::Task<> SyncPass::run(SyncBackend *backend, ModelContext *context)
{
    if (!backend || !context || m_syncing)
        co_return;
    const auto user = backend->currentUserID();
    if (!user)
        co_return;
    m_syncing = true;
    setState(State::syncing);
    const QPointer<SyncPass> self(this);
    QStringList notes;
    const auto outcome = co_await pass(backend, context, user->toLower(), notes);
    // Work handed to a worker resumes the pass even when its owner has gone meanwhile.
    if (!self)
        co_return;
    notes.removeDuplicates();
    m_notice = notes.join(QLatin1Char('\n'));
    if (outcome.ok()) {
        m_lastSync = Clock::now();
        emit lastSyncChanged();
        setState(State::idle);
    } else {
        qCDebug(lcSync) << "pass failed:" << outcome.error();
        setState(State::failed, outcome.error());
    }
    m_syncing = false;
}

QCoro::Task<SyncReply<SyncDone>> SyncPass::pass(SyncBackend *backend, QPointer<ModelContext> context, QString uid,
                                                QStringList &notes)
{
    using Reply = SyncReply<SyncDone>;
    const QPointer<SyncPass> self(this);
    const SyncMeta stored = SyncMeta::load(context);
    const bool sameUser = stored.user == uid;
    SyncMeta meta = SyncStep::begin(stored, uid, context);
    if (!sameUser) {
        // Pictures exchanged for this user before (another user came between)
        // are no guide now; that is on the disk before anything is exchanged.
        SyncMeta::forgetBoards(context, uid);
        if (!context->save())
            co_return Reply::failure(context->lastFailure().text());
    }
    // Each picture's exchange is kept as soon as it succeeds, with the picture
    // itself (see SyncMeta::keepBoard): a pass that fails later then never
    // sends again a picture it has already sent or fetched, over what another
    // device has put there since. The bookkeeping of a user new here is
    // written out before the first of them, once this user's cache is (see
    // below), so that the next pass, after a kill too, reads this user's; a
    // pass that cannot write it exchanges no picture.
    const SyncMeta kept = meta;
    StoryboardSync::Hooks boardHooks;
    boardHooks.exchanged = [&meta, context](const QString &shotID) { meta.keepBoard(context, shotID); };
    boardHooks.notes = &notes;
    // Server copies of another account must not reach this one's documents.
    const QString cacheFile = cachePath();
    SyncDocuments::Cache cache;
    if (sameUser) {
        auto load = [cacheFile] { return SyncCache::loadCache(cacheFile); };
        cache = co_await onWorker(std::move(load));
        if (!self)
            co_return Reply::failure(storeClosed);
    }

    // Nothing is applied or written unless the rows were read whole, and
    // for this pass's user: rows read after another account signed in are
    // that account's, and applying them here would take this user's records.
    auto read = co_await backend->readRows();
    if (!read.ok())
        co_return Reply::failure(read.error());
    if (!readFor(backend, uid))
        co_return Reply::failure(userChanged());
    // Documents beyond a plan's limits are no real account's: nothing of them is taken.
    if (const auto refusal = SyncLimits::check(read.value()))
        co_return Reply::failure(*refusal);
    if (!context)
        co_return Reply::failure(storeClosed);
    QHash<QString, SyncRow> rows = indexed(read.value());
    releaseOnWorker(std::move(read));

    for (const QString &key : SyncDocuments::keys()) {
        for (int attempt = 1;; ++attempt) {
            const auto row = rows.constFind(key);
            const bool serverHasRow = row != rows.cend();
            const std::optional<QString> readAt =
                serverHasRow ? std::optional<QString>(row->updatedAt) : std::optional<QString>();
            QJsonValue local;
            QString localHash;
            if (key == QLatin1String("shoots")) {
                // Large: built and applied in slices, see ShootsTurn.
                std::optional<SyncRow> server;
                if (serverHasRow)
                    server = *row;
                const auto turn = co_await ShootsTurn::run(context, server, meta, cache);
                if (!self || !turn || !context)
                    co_return Reply::failure(storeClosed);
                local = turn->local;
                localHash = turn->hash;
            } else {
                // Build, merge and apply in one stretch: no await until the write.
                local = SyncDocuments::document(key, context, cache);
                if (serverHasRow && SyncStep::needsPull(meta, key, row->updatedAt)) {
                    if (hasDocumentShape(key, row->value))
                        local = SyncStep::pull(key, local, row->value, row->updatedAt, meta, cache, context);
                    else
                        SyncStep::damaged(key, meta);
                }
                localHash = SyncDocuments::hash(local);
            }
            if (!SyncStep::needsWrite(meta, key, local, localHash, serverHasRow)) {
                releaseOnWorker(std::move(local));
                break;
            }
            // What the pass changed of this device's records (a copy applied,
            // the picture bookkeeping of shots it kept or received) goes to the
            // disk before the row leaves: a start after a kill reads that
            // bookkeeping against the row the server then holds.
            if (!context->save())
                co_return Reply::failure(context->lastFailure().text());
            const QString now = Clock::now().toUTC().toString(Qt::ISODate);
            // Written only over the row this pass read, so that another device's
            // write in between is merged in rather than replaced.
            auto stamp = co_await backend->writeRow(uid, key, local, now, readAt);
            if (!stamp.ok())
                co_return Reply::failure(stamp.error());
            if (!self || !context)
                co_return Reply::failure(storeClosed);
            // A stamp that stands still cannot tell this write from the next
            // one over the same row: an older copy could replace a newer row.
            if (stamp.value() && readAt && !movesForward(*readAt, *stamp.value()))
                co_return Reply::failure(stampsStandStill());
            if (stamp.value()) {
                SyncStep::recordWrite(key, local, localHash, *stamp.value(), meta, cache);
                releaseOnWorker(std::move(local));
                break;
            }
            releaseOnWorker(std::move(local));
            qCDebug(lcSync) << key << "was written elsewhere since it was read; reading it again";
            if (attempt == writeAttempts)
                co_return Reply::failure(keptChanging());
            auto again = co_await backend->readRows();
            if (!again.ok())
                co_return Reply::failure(again.error());
            if (!readFor(backend, uid))
                co_return Reply::failure(userChanged());
            if (const auto refusal = SyncLimits::check(again.value()))
                co_return Reply::failure(*refusal);
            if (!self || !context)
                co_return Reply::failure(storeClosed);
            releaseOnWorker(std::exchange(rows, indexed(again.value())));
            releaseOnWorker(std::move(again));
        }
    }
    // The server's copies and the cache can be large; they are freed off this thread.
    releaseOnWorker(std::move(rows));

    // The pictures' turn decides from the bookkeeping as it stands now (the
    // entries a pull forgot included), and its first request may act on it.
    if (!context->save())
        co_return Reply::failure(context->lastFailure().text());
    // The cache is the base of the next pass's merges, and the marks say which
    // server copies it holds: a pass whose cache or marks did not reach the
    // disk is not in step, and the files there stay as they were (an empty
    // or older base would let this device's older copies win).
    auto save = [cache = std::move(cache), cacheFile] { return SyncCache::saveCache(cache, cacheFile); };
    if (const int error = co_await onWorker(std::move(save)))
        co_return Reply::failure(unwritten(error, QStringLiteral("Could not write the sync cache")));
    if (!self || !context)
        co_return Reply::failure(storeClosed);
    if (!sameUser) {
        if (const int error = kept.storeDocuments())
            co_return Reply::failure(unwritten(error, QStringLiteral("Could not write the sync marks")));
    }

    auto boards = co_await StoryboardSync::run(backend, context, uid, meta, boardHooks);
    if (!boards.ok())
        co_return Reply::failure(boards.error());
    if (const int error = meta.storeDocuments())
        co_return Reply::failure(unwritten(error, QStringLiteral("Could not write the sync marks")));
    co_return SyncDone{};
}
