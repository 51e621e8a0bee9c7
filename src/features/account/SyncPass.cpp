/*
 * Runs one sync pass between the local records and the server's rows, one row per document key.
 * run rejects a second pass and a missing user, watches record changes for the pass's length, and
 * reports the outcome as a state. pass reads all rows once, then for each key builds the local
 * document, pulls a newer server copy of the right shape, and writes when needed. The shoots
 * document is built and merged on a worker thread and applied in short steps that yield to the
 * event loop and skip shoots changed meanwhile. Edits the pass makes itself set m_ownChange, so
 * noteChange ignores them. Sync metadata is stored only after every step, storyboards included,
 * has succeeded.
 */
#include "SyncPass.h"

#include "AppLanguage.h"
#include "ChecklistItem.h"
#include "Clock.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardSync.h"
#include "store/ModelContext.h"
#include "sync/SyncCache.h"
#include "sync/SyncMeta.h"
#include "sync/SyncStep.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

// Only warnings and above are on by default, so the qCDebug lines here print only when the
// category is enabled.
Q_LOGGING_CATEGORY(lcSync, "lomvu.sync", QtWarningMsg)

namespace {

// A server copy of the wrong shape is a damaged row, not an empty document.
bool hasDocumentShape(const QString &key, const QJsonValue &value)
{
    // progress and settings are objects; every other document is an array.
    if (key == QLatin1String("progress") || key == QLatin1String("settings"))
        return value.isObject();
    return value.isArray();
}

const QString storeClosed = QStringLiteral("The data store was closed during the sync.");
const QString shootsKey = QStringLiteral("shoots");

// How long one step of work on the records may hold the GUI thread, and how
// many records it may leave to be saved at its end: the save is part of the step.
constexpr qint64 stepMs = 4;
constexpr int stepRecords = 250;

// Lets the event loop run input, painting and timers before the next step.
QCoro::Task<> yieldToEvents() { co_await QCoro::sleepFor(std::chrono::milliseconds(0)); }

// For example, a shoot without a sync id whose three shots lack one between them gives 2.
int missingIDs(const Shoot *shoot)
{
    int n = shoot->syncID() ? 0 : 1;
    for (const Shot *shot : shoot->shots())
        n += shot->syncID() ? 0 : 1;
    for (const ChecklistItem *item : shoot->checklist())
        n += item->syncID() ? 0 : 1;
    return n;
}

// The shoots document and its hash, built away from the records.
struct BuiltShoots {
    QJsonArray local;
    QString hash;
};

// Takes the language as an argument, since it runs on a worker thread.
BuiltShoots buildShoots(const QList<SyncDocuments::ShootValues> &values, const SyncDocuments::Cache &cache,
                        bool portuguese)
{
    BuiltShoots out;
    out.local = SyncDocuments::shoots(values, cache, portuguese);
    out.hash = SyncDocuments::hash(out.local);
    return out;
}

} // namespace

SyncPass::SyncPass(QObject *parent) : QObject(parent) {}

// An empty m_cachePath falls back to the shared cache file.
QString SyncPass::cachePath() const { return m_cachePath.isEmpty() ? SyncCache::filePath() : m_cachePath; }

void SyncPass::setState(State state, const QString &failure)
{
    // An unchanged state and failure emit nothing.
    if (m_state == state && m_failure == failure)
        return;
    m_state = state;
    m_failure = failure;
    emit stateChanged();
}

QCoro::Task<> SyncPass::run(SyncBackend *backend, ModelContext *context)
{
    // A run while another runs returns at once. Nothing is queued for later.
    if (!backend || !context || m_syncing)
        co_return;
    const auto user = backend->currentUserID();
    // With no user the state is left as it was.
    if (!user)
        co_return;
    m_syncing = true;
    setState(State::syncing);
    // Connected only for this pass. m_touched gathers the shoots that other code edits meanwhile.
    const QMetaObject::Connection watch =
        connect(context, &ModelContext::didChangeRecord, this, [this](Record *record) { noteChange(record); });
    // The uid is lowercased here. The backend adapter's user check compares lowercase ids.
    const auto outcome = co_await pass(backend, context, user->toLower());
    disconnect(watch);
    m_touched.clear();
    if (outcome.ok()) {
        m_lastSync = Clock::now();
        emit lastSyncChanged();
        setState(State::idle);
    } else {
        qCDebug(lcSync) << "pass failed:" << outcome.error();
        setState(State::failed, outcome.error());
    }
    // Cleared after the state signals, so a run started from a stateChanged handler above returns
    // early.
    m_syncing = false;
}

QCoro::Task<SyncReply<SyncDone>> SyncPass::pass(SyncBackend *backend, QPointer<ModelContext> context, QString uid)
{
    using Reply = SyncReply<SyncDone>;
    const SyncMeta stored = SyncMeta::load();
    const bool sameUser = stored.user == uid;
    SyncMeta meta = SyncStep::begin(stored, uid, context);
    // Server copies of another account must not reach this one's documents.
    SyncDocuments::Cache cache;
    if (sameUser)
        cache = co_await QtConcurrent::run([path = cachePath()] { return SyncCache::loadCache(path); });
    if (!context)
        co_return Reply::failure(storeClosed);

    // Nothing is applied or written unless the rows were read whole.
    auto read = co_await backend->readRows();
    if (!read.ok())
        co_return Reply::failure(read.error());
    if (!context)
        co_return Reply::failure(storeClosed);
    QHash<QString, SyncRow> rows;
    // If the server returns a key twice, the first row is kept.
    for (const SyncRow &row : read.value()) {
        if (!rows.contains(row.key))
            rows.insert(row.key, row);
    }

    for (const QString &key : SyncDocuments::keys()) {
        if (key == shootsKey) {
            std::optional<SyncRow> row;
            if (rows.contains(key))
                row = rows.value(key);
            // Shoots are handled at their place in the key order. A failure there ends the pass
            // before any later key.
            auto done = co_await syncShoots(backend, context, uid, row, meta, cache);
            if (!done.ok())
                co_return done;
            continue;
        }
        // Build, merge and apply in one stretch: no await until the write.
        QJsonValue local = SyncDocuments::document(key, context, cache);
        const auto row = rows.constFind(key);
        const bool serverHasRow = row != rows.cend();
        // A server row is pulled only when the metadata says it is newer than what was last
        // pulled.
        if (serverHasRow && SyncStep::needsPull(meta, key, row->updatedAt)) {
            if (hasDocumentShape(key, row->value))
                local = SyncStep::pull(key, local, row->value, row->updatedAt, meta, cache, context);
            else
                qCDebug(lcSync) << "server copy of" << key << "has the wrong shape; nothing applied";
        }
        if (!SyncStep::needsWrite(meta, key, local, serverHasRow))
            continue;
        // Only the time of the write is sent.
        const QString now = Clock::now().toUTC().toString(Qt::ISODate);
        auto stamp = co_await backend->upsertRow(uid, key, local, now);
        if (!stamp.ok())
            co_return Reply::failure(stamp.error());
        SyncStep::recordWrite(key, local, stamp.value(), meta, cache);
        if (!context)
            co_return Reply::failure(storeClosed);
    }

    {
        // The scope guard lowers the flag when the block ends, so the save's own change signals
        // are ignored.
        m_ownChange = true;
        const auto own = qScopeGuard([this] { m_ownChange = false; });
        context->save();
    }
    // Runs after every document, with the cache copied into the worker.
    co_await QtConcurrent::run([cache, path = cachePath()] { SyncCache::saveCache(cache, path); });
    if (!context)
        co_return Reply::failure(storeClosed);

    // Runs only after the documents are saved locally.
    auto boards = co_await StoryboardSync::run(backend, context, uid, meta);
    if (!boards.ok())
        co_return Reply::failure(boards.error());
    // Any earlier failure leaves the stored metadata as it was, so the next pass makes the same
    // comparisons again.
    meta.store();
    co_return SyncDone{};
}

void SyncPass::noteChange(Record *record)
{
    // Changes made by the pass itself, or with no record, are not noted.
    if (m_ownChange || !record)
        return;
    if (auto *shoot = qobject_cast<Shoot *>(record))
        m_touched.insert(shoot);
    else if (auto *shot = qobject_cast<Shot *>(record); shot && shot->shoot())
        m_touched.insert(shot->shoot());
    else if (auto *item = qobject_cast<ChecklistItem *>(record); item && item->shoot())
        m_touched.insert(item->shoot());
}

QCoro::Task<std::optional<SyncPass::ShootsRead>> SyncPass::readShoots(QPointer<ModelContext> context)
{
    if (!context)
        co_return std::nullopt;
    // Held as QPointers, since a shoot can be deleted while the loop yields.
    QList<QPointer<Shoot>> shoots;
    for (Shoot *shoot : context->fetch<Shoot>(QStringLiteral("createdAt")))
        shoots.append(shoot);
    ShootsRead read;
    read.values.reserve(shoots.size());
    read.records.reserve(shoots.size());
    QElapsedTimer step;
    step.start();
    int unsaved = 0;
    for (const QPointer<Shoot> &shoot : shoots) {
        if (!context)
            co_return std::nullopt;
        // Removed by a screen while the pass yielded: it is no longer part of the document.
        if (!shoot || shoot->isDeleted())
            continue;
        // Counted before the values are read, since reading them marks the shoot's records as the
        // pass's own change.
        unsaved += missingIDs(shoot);
        m_ownChange = true;
        read.values.append(SyncDocuments::shootValues(shoot));
        m_ownChange = false;
        read.records.append(shoot);
        // A step ends at 4 ms or at 250 records without saved ids. For example, shoots that each
        // add 60 end the step on the fifth shoot, at 300.
        if (step.elapsed() < stepMs && unsaved < stepRecords)
            continue;
        // New sync ids are saved in small batches rather than in one long save later.
        if (unsaved > 0) {
            m_ownChange = true;
            context->save();
            m_ownChange = false;
        }
        unsaved = 0;
        co_await yieldToEvents();
        step.restart();
    }
    if (!context)
        co_return std::nullopt;
    co_return read;
}

QCoro::Task<std::optional<bool>> SyncPass::applyShoots(QPointer<ModelContext> context, const ShootsRead &read,
                                                       const QList<QJsonObject> &changed, const QList<int> &removed)
{
    // A duplicate id maps to its first occurrence.
    QHash<QString, int> readAt;
    for (int i = 0; i < read.values.size(); ++i) {
        if (!readAt.contains(read.values.at(i).id))
            readAt.insert(read.values.at(i).id, i);
    }
    // A shoot another hand changed since it was read keeps that change.
    auto leftAlone = [&](int at) {
        const QPointer<Shoot> &shoot = read.records.at(at);
        // leftAlone covers a shoot that is gone, deleted, or touched since it was read.
        return !shoot || shoot->isDeleted() || m_touched.contains(shoot.data());
    };
    bool whole = true;
    QElapsedTimer step;
    step.start();
    int work = 0;
    // Each step ends with saving what it changed, then lets the event loop run.
    auto stepFull = [&] { return work >= stepRecords || step.elapsed() >= stepMs; };
    auto endStep = [&]() -> QCoro::Task<> {
        m_ownChange = true;
        context->save();
        m_ownChange = false;
        work = 0;
        co_await yieldToEvents();
        step.restart();
    };

    QList<QJsonObject> batch;
    for (const QJsonObject &element : changed) {
        if (!context)
            co_return std::nullopt;
        // An element without a string id, or one with an id not read, is applied as new.
        const auto at = readAt.constFind(SyncDocuments::string(element.value(QStringLiteral("id"))).value_or(QString()));
        if (at != readAt.cend() && leftAlone(*at)) {
            whole = false;
            continue;
        }
        batch.append(element);
        // For example, a shoot with 10 shots and 5 checklist items counts as 16.
        work += 1 + int(element.value(QStringLiteral("shots")).toArray().size() +
                        element.value(QStringLiteral("checklist")).toArray().size());
        if (!stepFull())
            continue;
        m_ownChange = true;
        // The batch is applied before endStep saves, so each save holds a whole step.
        SyncDocuments::applyShoots(batch, context, false);
        m_ownChange = false;
        batch.clear();
        co_await endStep();
    }
    if (!context)
        co_return std::nullopt;
    if (!batch.isEmpty()) {
        m_ownChange = true;
        SyncDocuments::applyShoots(batch, context, false);
        m_ownChange = false;
    }
    // The removed entries are positions in read.records.
    for (int at : removed) {
        if (!context)
            co_return std::nullopt;
        if (leftAlone(at)) {
            whole = false;
            continue;
        }
        // leftAlone has ruled out a null or deleted shoot here.
        Shoot *shoot = read.records.at(at);
        work += 1 + int(shoot->shots().size() + shoot->checklist().size());
        m_ownChange = true;
        context->remove(shoot);
        m_ownChange = false;
        if (stepFull())
            co_await endStep();
    }
    if (!context)
        co_return std::nullopt;
    // Saves whatever the last partial step left.
    m_ownChange = true;
    context->save();
    m_ownChange = false;
    // False when any change was skipped to keep another hand's edit.
    co_return whole;
}

QCoro::Task<SyncReply<SyncDone>> SyncPass::syncShoots(SyncBackend *backend, QPointer<ModelContext> context, QString uid,
                                                      std::optional<SyncRow> row, SyncMeta &meta,
                                                      SyncDocuments::Cache &cache)
{
    using Reply = SyncReply<SyncDone>;
    const QString key = shootsKey;
    // Decided here: the worker reads no preference.
    const bool portuguese = AppLanguage::isPortuguese();
    // Only changes after this read count as touched.
    m_touched.clear();
    auto read = co_await readShoots(context);
    if (!read)
        co_return Reply::failure(storeClosed);

    BuiltShoots built;
    // A row counts as new only when the metadata says it is newer than what was last pulled.
    const bool newRow = row && SyncStep::needsPull(meta, key, row->updatedAt);
    if (newRow && !hasDocumentShape(key, row->value))
        qCDebug(lcSync) << "server copy of" << key << "has the wrong shape; nothing applied";
    if (newRow && hasDocumentShape(key, row->value)) {
        struct Pulled {
            BuiltShoots built;
            bool inStep = false;
            SyncDocuments::Cache cache;
            SyncStep::ShootsChanges changes;
        };
        const std::optional<QString> recorded =
            meta.synced.contains(key) ? std::optional<QString>(meta.synced.value(key)) : std::nullopt;
        const Pulled pulled =
            co_await QtConcurrent::run([values = read->values, cache, remote = row->value, recorded, key, portuguese] {
                Pulled p;
                p.built = buildShoots(values, cache, portuguese);
                // The local document still matches the last synced hash, so the server copy is
                // applied as it is, without a merge.
                p.inStep = recorded && *recorded == p.built.hash;
                p.cache = cache;
                // The remote copy is remembered in the worker's own copy of the cache. The shared
                // cache takes it only after the context check below.
                SyncCache::remember(key, remote, p.cache);
                const QJsonValue applied = p.inStep ? remote : SyncDocuments::merge(key, p.built.local, remote);
                p.changes = SyncStep::shootsChanges(values, p.built.local, applied);
                return p;
            });
        if (!context)
            co_return Reply::failure(storeClosed);
        cache = pulled.cache;
        const auto whole = co_await applyShoots(context, *read, pulled.changes.changed, pulled.changes.removed);
        // Nullopt means the store closed during the apply.
        if (!whole)
            co_return Reply::failure(storeClosed);
        // Anything changed elsewhere in the meantime is in the rebuilt document and goes back up.
        const bool undisturbed = *whole && m_touched.isEmpty();
        // Recorded before any write, so the same row is not pulled again.
        meta.pulled.insert(key, row->updatedAt);
        // Read again because the apply changed the records.
        read = co_await readShoots(context);
        if (!read)
            co_return Reply::failure(storeClosed);
        built = co_await QtConcurrent::run(buildShoots, read->values, cache, portuguese);
        // After an in-step pull that nothing disturbed, the local document equals the server's, so
        // only its hash is recorded and nothing is written.
        if (pulled.inStep && undisturbed) {
            meta.synced.insert(key, built.hash);
            co_return SyncDone{};
        }
    } else {
        built = co_await QtConcurrent::run(buildShoots, read->values, cache, portuguese);
    }
    if (!context)
        co_return Reply::failure(storeClosed);
    // Unlike the other documents, this check is given the built hash as well.
    if (!SyncStep::needsWrite(meta, key, built.local, built.hash, row.has_value()))
        co_return SyncDone{};
    const QString now = Clock::now().toUTC().toString(Qt::ISODate);
    auto stamp = co_await backend->upsertRow(uid, key, built.local, now);
    if (!stamp.ok())
        co_return Reply::failure(stamp.error());
    SyncCache::remember(key, built.local, cache);
    // The server's stamp is recorded as pulled, so the next pass does not pull this pass's own
    // write.
    meta.pulled.insert(key, stamp.value());
    meta.synced.insert(key, built.hash);
    if (!context)
        co_return Reply::failure(storeClosed);
    co_return SyncDone{};
}
