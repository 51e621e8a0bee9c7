#include "ShootsTurn.h"
#include "OnWorker.h"
#include "StoryboardSync.h"

#include "ChecklistItem.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"
#include "sync/SyncCache.h"
#include "sync/SyncLog.h"
#include "sync/SyncStep.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <qcoro/qcorotimer.h>

namespace ShootsTurn {

namespace {

const QString key = QStringLiteral("shoots");

// Counts the changes of shoots, shots and checklist items the turn did not make.
class ChangeWatch : public QObject {
public:
    explicit ChangeWatch(ModelContext *context)
    {
        whenChanged<Shoot, Shot, ChecklistItem>(context, this, [this] {
            if (!m_own)
                ++m_count;
        });
    }
    quint64 count() const { return m_count; }

    // The turn's own edits while one lives.
    class Own {
    public:
        explicit Own(ChangeWatch &watch) : m_watch(watch) { m_watch.m_own = true; }
        ~Own() { m_watch.m_own = false; }
        Own(const Own &) = delete;
        Own &operator=(const Own &) = delete;

    private:
        ChangeWatch &m_watch;
    };

private:
    quint64 m_count = 0;
    bool m_own = false;
};

// Record work runs until its slice is spent, then the event loop gets a turn.
class Slicer {
public:
    explicit Slicer(int budgetMs = sliceMs) : m_budgetNs(qint64(budgetMs) * 1000000) { m_clock.start(); }
    bool spent() const { return m_clock.nsecsElapsed() >= m_budgetNs; }
    QCoro::Task<> yield()
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        m_clock.restart();
    }

private:
    QElapsedTimer m_clock;
    qint64 m_budgetNs;
};

// The local document as built, with each shoot's object kept beside the record it came from.
struct Snapshot {
    struct Entry {
        QPointer<Shoot> shoot;
        QString id;
        QJsonObject object;
    };
    QList<Entry> entries;
    QHash<QString, int> first; // id -> its first entry
    QJsonArray document;
};

// The shoot objects of a snapshot go away on a worker: freeing thousands of
// them here would hold the event loop up for as long as building them did.
void release(Snapshot &snapshot)
{
    QList<QJsonObject> objects;
    objects.reserve(snapshot.entries.size());
    for (Snapshot::Entry &entry : snapshot.entries)
        objects.append(std::move(entry.object));
    snapshot.entries.clear();
    snapshot.first.clear();
    releaseOnWorker(std::make_pair(std::move(objects), std::move(snapshot.document)));
}

// Sync ids given while building are written before the event loop runs, a slice
// at a time, instead of all at once by the next automatic save.
void savePending(ModelContext *context)
{
    if (context->hasChanges())
        context->save();
}

QCoro::Task<std::optional<Snapshot>> build(QPointer<ModelContext> context, const SyncDocuments::Cache &cache,
                                           ChangeWatch &watch)
{
    if (!context)
        co_return std::nullopt;
    QList<QPointer<Shoot>> order;
    for (Shoot *shoot : context->fetch<Shoot>(QStringLiteral("createdAt")))
        order.append(shoot);
    Snapshot out;
    out.entries.reserve(order.size());
    Slicer slicer;
    for (const QPointer<Shoot> &shoot : order) {
        if (slicer.spent()) {
            savePending(context);
            co_await slicer.yield();
            if (!context)
                co_return std::nullopt;
        }
        // Removed in between: it is no longer part of the document.
        if (!shoot || shoot->isDeleted())
            continue;
        QJsonObject object;
        {
            ChangeWatch::Own own(watch);
            object = SyncDocuments::shoot(shoot, cache);
        }
        const QString id = object.value(QStringLiteral("id")).toString();
        if (!out.first.contains(id))
            out.first.insert(id, int(out.entries.size()));
        out.entries.append({shoot, id, object});
        out.document.append(object);
    }
    savePending(context);
    co_return out;
}

QCoro::Task<QString> hashOnWorker(const QJsonValue &document)
{
    auto job = [document] { return SyncDocuments::hash(document); };
    const QString hash = co_await onWorker(std::move(job));
    co_return hash;
}

struct Plan {
    QString localHash;
    bool inStep = false;
    SyncDocuments::ShootsChanges changes;
};

// A shoot of the snapshot that may be replaced or removed: still there and, once
// anything else changed records, still reading as it did.
bool untouched(const Snapshot::Entry &entry, bool othersChanged, const SyncDocuments::Cache &built, ChangeWatch &watch)
{
    if (!entry.shoot || entry.shoot->isDeleted())
        return false;
    if (!othersChanged)
        return true;
    ChangeWatch::Own own(watch);
    return SyncDocuments::shoot(entry.shoot, built) == entry.object;
}

// Whether a storyboard picture of the shoot changed here since this device last
// sent or fetched it: added, replaced or removed.
bool picturesChanged(const Shoot *shoot, const SyncMeta &meta)
{
    for (const Shot *shot : shoot->shots()) {
        const auto id = shot->syncID();
        if (!id)
            continue;
        const auto sig = meta.boardSig.constFind(*id);
        const auto image = shot->storyboard();
        if (image ? sig == meta.boardSig.cend() || *sig != StoryboardSync::signature(*image)
                  : sig != meta.boardSig.cend())
            return true;
    }
    return false;
}

// Whether applying the plan would remove a shoot whose pictures changed here.
bool dropsChangedPictures(const Snapshot &snapshot, const Plan &plan, const SyncMeta &meta)
{
    for (const Snapshot::Entry &entry : snapshot.entries) {
        if (entry.shoot && !entry.shoot->isDeleted() && !plan.changes.named.contains(entry.id) &&
            picturesChanged(entry.shoot, meta))
            return true;
    }
    return false;
}

// Applies the changed elements and then removes what a whole document lacks.
// Returns false when the store went away.
QCoro::Task<bool> apply(QPointer<ModelContext> context, const SyncDocuments::ShootsChanges &changes,
                        const Snapshot &snapshot, const SyncDocuments::Cache &built, quint64 startCount,
                        ChangeWatch &watch)
{
    QHash<QString, QPointer<Shoot>> created;
    // Writing what a slice applied takes about as long again.
    Slicer slicer(sliceMs / 2);
    for (const QJsonObject &element : changes.changed) {
        if (slicer.spent()) {
            savePending(context);
            co_await slicer.yield();
            if (!context)
                co_return false;
        }
        const QString id = element.value(QStringLiteral("id")).toString();
        const bool othersChanged = watch.count() != startCount;
        Shoot *target = nullptr;
        if (const auto at = snapshot.first.constFind(id); at != snapshot.first.cend()) {
            const Snapshot::Entry &entry = snapshot.entries.at(*at);
            // Edited or deleted here since the document was built: the local shoot wins.
            if (!untouched(entry, othersChanged, built, watch)) {
                qCDebug(lcSync) << "shoot" << id << "changed during the pass; kept as it is here";
                continue;
            }
            target = entry.shoot;
        } else if (const QPointer<Shoot> made = created.value(id)) {
            if (made->isDeleted())
                continue;
            target = made;
        }
        ChangeWatch::Own own(watch);
        Shoot *shoot = SyncDocuments::applyShoot(target, element, context);
        if (!target)
            created.insert(id, shoot);
    }
    if (changes.whole) {
        for (int i = 0; i < snapshot.entries.size(); ++i) {
            const Snapshot::Entry &entry = snapshot.entries.at(i);
            const bool kept = changes.named.contains(entry.id) && snapshot.first.value(entry.id) == i;
            if (kept)
                continue;
            if (slicer.spent()) {
                savePending(context);
                co_await slicer.yield();
                if (!context)
                    co_return false;
            }
            if (!untouched(entry, watch.count() != startCount, built, watch))
                continue;
            ChangeWatch::Own own(watch);
            context->remove(entry.shoot);
        }
    }
    if (!context)
        co_return false;
    savePending(context);
    co_return true;
}

} // namespace

QCoro::Task<std::optional<Outcome>> run(QPointer<ModelContext> context, std::optional<SyncRow> row, SyncMeta &meta,
                                        SyncDocuments::Cache &cache)
{
    if (!context)
        co_return std::nullopt;
    ChangeWatch watch(context);
    const quint64 startCount = watch.count();

    auto snapshot = co_await build(context, cache, watch);
    if (!snapshot)
        co_return std::nullopt;
    Outcome out{snapshot->document, QString()};

    if (row && SyncStep::needsPull(meta, key, row->updatedAt)) {
        if (!row->value.isArray()) {
            SyncStep::damaged(key, meta);
        } else {
            QHash<QString, QJsonObject> local;
            for (const Snapshot::Entry &entry : snapshot->entries) {
                if (!local.contains(entry.id))
                    local.insert(entry.id, entry.object);
            }
            const auto synced = meta.synced.constFind(key);
            const std::optional<QString> syncedHash =
                synced == meta.synced.cend() ? std::nullopt : std::optional<QString>(*synced);
            const QJsonValue remote = row->value;
            const QJsonArray document = snapshot->document;
            // The copies as they were before this pull: what "unchanged here" is measured against.
            const SyncDocuments::Cache before = cache;
            auto job = [document, local, remote, syncedHash, before](bool edited) {
                return [=] {
                    Plan p;
                    p.localHash = SyncDocuments::hash(document);
                    p.inStep = !edited && syncedHash && *syncedHash == p.localHash;
                    const QJsonValue applied = p.inStep ? remote : SyncDocuments::merge(key, document, remote, before);
                    p.changes = SyncDocuments::shootsChanges(applied, local);
                    return p;
                };
            };
            Plan plan = co_await onWorker(job(false));
            if (!context)
                co_return std::nullopt;
            // A picture changed here is an edit of its shoot like any other, though
            // the document does not carry it: a shoot the server's copy drops is
            // then kept, as after a tick, and the document goes back up.
            const bool picturesKept = plan.inStep && plan.changes.whole && dropsChangedPictures(*snapshot, plan, meta);
            if (picturesKept) {
                plan = co_await onWorker(job(true));
                if (!context)
                    co_return std::nullopt;
            }

            SyncDocuments::Cache built = cache;
            SyncCache::remember(key, remote, cache);
            const bool applied = co_await apply(context, plan.changes, *snapshot, built, startCount, watch);
            if (!applied)
                co_return std::nullopt;
            meta.pulled.insert(key, row->updatedAt);

            releaseOnWorker(std::move(plan.changes.changed));
            releaseOnWorker(SyncDocuments::Cache(std::move(built)));
            out.local = QJsonValue();
            release(*snapshot);

            auto rebuilt = co_await build(context, cache, watch);
            if (!rebuilt)
                co_return std::nullopt;
            out.local = rebuilt->document;
            release(*rebuilt);
            out.hash = co_await hashOnWorker(out.local);
            // In step only when nothing else changed the records since the turn
            // began: otherwise the rebuilt document may hold edits the server lacks.
            if (!plan.changes.whole || !plan.changes.sound)
                SyncStep::damaged(key, meta);
            else if (plan.inStep && watch.count() == startCount)
                meta.synced.insert(key, out.hash);
            else if (picturesKept)
                meta.synced.remove(key); // the server's copy lacks the shoots kept
        }
    }
    release(*snapshot);
    if (out.hash.isEmpty())
        out.hash = co_await hashOnWorker(out.local);
    if (!context)
        co_return std::nullopt;
    co_return out;
}

} // namespace ShootsTurn
