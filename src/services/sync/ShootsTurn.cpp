#include "ShootsTurn.h"
#include "OnWorker.h"
#include "StoryboardSync.h"

#include "ChecklistItem.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/EditUnderWay.h"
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
    QHash<QString, QString> dropped; // shot id -> shoot id: local shots that applying removes
    QSet<QString> localShots;        // every shot the local document names
    QSet<QString> remoteShots;       // every shot the server's copy names
    QSet<QString> arriving;          // shots the copy to apply names and the local document lacks
    bool remoteWhole = false;        // whether that copy names its shoots and their shots without damage
};

// Every shot id a shoots document names.
QSet<QString> shotsOf(const QJsonValue &document)
{
    QSet<QString> out;
    for (const QJsonValue &shoot : document.toArray()) {
        for (const QJsonValue &shot : shoot.toObject().value(QLatin1String("shots")).toArray()) {
            if (const auto id = SyncDocuments::string(shot.toObject().value(QLatin1String("id"))))
                out.insert(*id);
        }
    }
    return out;
}

// The local shots that applying `applied` over the local shoots removes: those
// of a shoot it lacks (when it is taken whole), and those a shoot's element no
// longer lists. Shots of an element whose list cannot be taken stay.
QHash<QString, QString> droppedShots(const QJsonValue &applied, const QHash<QString, QJsonObject> &local, bool whole)
{
    QHash<QString, QJsonObject> elements;
    for (const QJsonValue &v : applied.toArray()) {
        const QJsonObject element = v.toObject();
        if (const auto id = SyncDocuments::string(element.value(QLatin1String("id"))); id && !elements.contains(*id))
            elements.insert(*id, element);
    }
    QHash<QString, QString> out;
    for (auto it = local.cbegin(); it != local.cend(); ++it) {
        QSet<QString> listed;
        if (const auto element = elements.constFind(it.key()); element != elements.cend()) {
            const QJsonValue shots = element->value(QLatin1String("shots"));
            if (!shots.isArray() || !SyncDocuments::isWholeList(shots.toArray()))
                continue;
            if (shots == it.value().value(QLatin1String("shots")))
                continue;
            listed = shotsOf(QJsonArray{*element});
        } else if (!whole) {
            continue;
        }
        for (const QJsonValue &shot : it.value().value(QLatin1String("shots")).toArray()) {
            if (const auto id = SyncDocuments::string(shot.toObject().value(QLatin1String("id")));
                id && !listed.contains(*id))
                out.insert(*id, it.key());
        }
    }
    return out;
}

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

// Whether the shot's storyboard picture changed here since this device last
// sent or fetched it: added, replaced or removed.
bool pictureChanged(const Shot *shot, const SyncMeta &meta)
{
    const auto id = shot->syncID();
    if (!id)
        return false;
    const auto sig = meta.boardSig.constFind(*id);
    const auto image = shot->storyboard();
    return image ? sig == meta.boardSig.cend() || *sig != StoryboardSync::signature(*image)
                 : sig != meta.boardSig.cend();
}

// Whether applying the server's copy over the shoot of `entry` would remove
// one of its shots (`dropped`: shot id -> shoot id) changed here in a way the
// document does not carry: its picture changed, or an edit of it is under way
// (a picture still being picked, which lands only after the pass has passed).
bool dropsChangedPicture(const Snapshot::Entry &entry, const QHash<QString, QString> &dropped, const SyncMeta &meta)
{
    if (dropped.isEmpty())
        return false;
    for (const Shot *shot : entry.shoot->shots()) {
        const auto id = shot->syncID();
        if (id && dropped.value(*id) == entry.id && (EditUnderWay::on(shot) || pictureChanged(shot, meta)))
            return true;
    }
    return false;
}

// The storyboard entries of one shot go, as if this device had never
// exchanged its picture: a shot new here is then fetched, and a shot kept
// here over its deletion elsewhere sends its picture again.
void forgetPicture(const QString &shotID, SyncMeta &meta, ModelContext *context)
{
    meta.boardSig.remove(shotID);
    meta.boardAt.remove(shotID);
    meta.boardKept.remove(shotID);
    meta.boardSent.remove(shotID);
    meta.boardSeen.remove(shotID);
    meta.keepBoard(context, shotID);
}

// A shot kept here over its deletion elsewhere, whose device may have removed
// its object: its exchange is kept as a keep, so that the picture goes again
// unless another object stands there since (a later change elsewhere, which
// is fetched). Without an exchange to tell that by, the entries go.
void keepPicture(const QString &shotID, SyncMeta &meta, ModelContext *context)
{
    const auto at = meta.boardAt.constFind(shotID);
    if (meta.boardSent.contains(shotID) || (at == meta.boardAt.cend() && !meta.boardKept.contains(shotID))) {
        forgetPicture(shotID, meta, context);
        return;
    }
    if (at != meta.boardAt.cend()) {
        meta.boardKept.insert(shotID, *at);
        meta.boardAt.remove(shotID);
    }
    meta.keepBoard(context, shotID);
}

// After a pull, what this device exchanged of a shot stands only for the shot
// it had: a shot that arrives with the server's copy is a new arrival here
// (its earlier self was deleted here, and its picture with it), and a shot
// that stays here though the server's copy lacks it (kept by an edit here over
// its deletion elsewhere, whose device removed its picture) sends the picture
// it holds again, unless a later one was stored since. A damaged server copy
// says nothing of what it lacks.
void forgetPicturesOfReturns(const Plan &plan, const QSet<QString> &after, SyncMeta &meta, ModelContext *context)
{
    const bool keptOverDeletion = plan.remoteWhole;
    QSet<QString> arrived, kept;
    for (const QMap<QString, QString> *entries : {&meta.boardSig, &meta.boardAt, &meta.boardSent, &meta.boardKept}) {
        for (auto it = entries->cbegin(); it != entries->cend(); ++it) {
            if (!after.contains(it.key()))
                continue;
            if (!plan.localShots.contains(it.key()))
                arrived.insert(it.key());
            else if (keptOverDeletion && !plan.remoteShots.contains(it.key()))
                kept.insert(it.key());
        }
    }
    QSet<QString> resent;
    if (!kept.isEmpty()) {
        for (const Shot *shot : context->fetch<Shot>()) {
            const auto id = shot->syncID();
            if (id && kept.contains(*id) && shot->hasStoryboard())
                resent.insert(*id);
        }
    }
    for (const QString &id : std::as_const(arrived))
        forgetPicture(id, meta, context);
    for (const QString &id : std::as_const(resent))
        keepPicture(id, meta, context);
}

// The entries of the shots that applying the plan brings here (see
// forgetPicturesOfReturns), before any of them is written.
void forgetPicturesOfArrivals(const Plan &plan, SyncMeta &meta, ModelContext *context)
{
    for (const QString &id : plan.arriving) {
        if (meta.boardSig.contains(id) || meta.boardAt.contains(id) || meta.boardKept.contains(id) ||
            meta.boardSent.contains(id) || meta.boardSeen.contains(id))
            forgetPicture(id, meta, context);
    }
}

// Applies the changed elements and then removes what a whole document lacks.
// A shoot of which that would remove a shot whose picture changed here, or is
// still being picked, stays as it is here, as after a tick: the picture is an
// edit of its shot, though the document does not carry it, and the user picks
// pictures while this runs, so it is asked right before each write.
// `picturesKept` tells whether any stayed so. Returns false when the store
// went away.
QCoro::Task<bool> apply(QPointer<ModelContext> context, const SyncDocuments::ShootsChanges &changes,
                        const QHash<QString, QString> &dropped, const SyncMeta &meta, const Snapshot &snapshot,
                        const SyncDocuments::Cache &built, quint64 startCount, ChangeWatch &watch, bool &picturesKept)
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
            if (dropsChangedPicture(entry, dropped, meta)) {
                picturesKept = true;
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
            if (dropsChangedPicture(entry, dropped, meta)) {
                picturesKept = true;
                continue;
            }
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
            auto job = [document, local, remote, syncedHash, before] {
                Plan p;
                p.localHash = SyncDocuments::hash(document);
                p.inStep = syncedHash && *syncedHash == p.localHash;
                const QJsonValue applied = p.inStep ? remote : SyncDocuments::merge(key, document, remote, before);
                p.changes = SyncDocuments::shootsChanges(applied, local);
                p.dropped = droppedShots(applied, local, p.changes.whole);
                p.localShots = shotsOf(document);
                p.remoteShots = shotsOf(remote);
                p.arriving = shotsOf(applied) - p.localShots;
                p.remoteWhole = remote.isArray() && SyncDocuments::isWholeList(remote.toArray());
                for (const QJsonValue &shoot : remote.toArray()) {
                    const QJsonValue shots = shoot.toObject().value(QLatin1String("shots"));
                    if (!shots.isArray() || !SyncDocuments::isWholeList(shots.toArray()))
                        p.remoteWhole = false;
                }
                return p;
            };
            Plan plan = co_await onWorker(std::move(job));
            if (!context)
                co_return std::nullopt;

            // What this device exchanged of a shot that arrives goes before the
            // shot is written, with it or in an earlier save: a start after a
            // kill would otherwise read a picture the shot lacks as one removed
            // here, and remove its object from the server.
            forgetPicturesOfArrivals(plan, meta, context);

            SyncDocuments::Cache built = cache;
            SyncCache::remember(key, remote, cache);
            // A shoot kept for a picture changed here makes the document go back up.
            bool picturesKept = false;
            const bool applied = co_await apply(context, plan.changes, plan.dropped, meta, *snapshot, built, startCount,
                                                watch, picturesKept);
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
            auto look = [document = out.local] {
                return std::make_pair(SyncDocuments::hash(document), shotsOf(document));
            };
            auto [hash, after] = co_await onWorker(std::move(look));
            if (!context)
                co_return std::nullopt;
            out.hash = hash;
            forgetPicturesOfReturns(plan, after, meta, context);
            // In step only when nothing else changed the records since the turn
            // began: otherwise the rebuilt document may hold edits the server lacks.
            if (!plan.changes.whole || !plan.changes.sound)
                SyncStep::damaged(key, meta);
            else if (picturesKept)
                meta.synced.remove(key); // the server's copy lacks what was kept
            else if (plan.inStep && watch.count() == startCount)
                meta.synced.insert(key, out.hash);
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
