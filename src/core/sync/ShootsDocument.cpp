/*
 * Builds the shoots document from the store: one object per shoot, ordered by createdAt, each with
 * its shots, checklist and deliverables. Each shoot object starts from the cached server copy
 * under "shoot:<id>", and each shot and checklist item starts from the cached child with its id.
 * Members this code does not write therefore pass through unchanged, while the ones it does write
 * are overwritten from the records. Records without a sync id are given one along the way, so
 * building the document also changes the store.
 */
#include "SyncDocuments.h"

#include "ChecklistItem.h"
#include "KnownPlace.h"
#include "PlanFile.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QHash>
#include <algorithm>

namespace SyncDocuments {

namespace {

using ByID = QHash<QString, QJsonObject>;

// Cached children by id; a value that is not wholly objects gives none, and the first of two equal ids counts.
ByID cachedChildren(const QJsonValue &value)
{
    // Empty as soon as one element is not an object, since objects() then returns nothing.
    ByID out;
    for (const QJsonObject &o : objects(value)) {
        if (const auto id = string(o.value(QStringLiteral("id"))); id && !out.contains(*id))
            out.insert(*id, o);
    }
    return out;
}

// Puts the same text in both halves.
QJsonObject bilingual(const QString &s) { return QJsonObject{{QStringLiteral("en"), s}, {QStringLiteral("pt"), s}}; }

// A cached bilingual object that still reads as the stored text travels on whole,
// so the other language's half written elsewhere is not lost.
void writeText(QJsonObject &o, const QString &key, const QString &stored)
{
    // text() reads the cached object in the resolved language, or in "en". NFC normalization lets
    // composed and decomposed spellings of one text count as equal. A cached plain string, or an
    // object that reads differently, is replaced by the stored text in both halves.
    const QJsonValue cached = o.value(key);
    if (cached.isObject() &&
        text(cached).normalized(QString::NormalizationForm_C) == stored.normalized(QString::NormalizationForm_C))
        return;
    o.insert(key, bilingual(stored));
}

template <class T> QString ensureSyncID(T *record)
{
    if (!record->syncID())
        record->setSyncID(newSyncID());
    return *record->syncID();
}

QJsonObject shotObject(Shot *shot, const ByID &cached)
{
    const QString id = ensureSyncID(shot);
    // With no cached child for the id, this starts from an empty object.
    QJsonObject o = cached.value(id);
    o.insert(QStringLiteral("id"), id);
    o.insert(QStringLiteral("order"), shot->order());
    writeText(o, QStringLiteral("segment"), shot->segment());
    writeText(o, QStringLiteral("title"), shot->title());
    o.insert(QStringLiteral("size"), shot->sizeRaw());
    o.insert(QStringLiteral("angle"), shot->angleRaw());
    // When the shot has no move, any cached "moveID" is dropped rather than sent back.
    if (const auto move = shot->moveID())
        o.insert(QStringLiteral("moveID"), *move);
    else
        o.remove(QStringLiteral("moveID"));
    o.insert(QStringLiteral("lens"), shot->lens());
    o.insert(QStringLiteral("priority"), shot->priorityRaw());
    o.insert(QStringLiteral("minutes"), shot->minutes());
    o.insert(QStringLiteral("isVertical"), shot->isVertical());
    o.insert(QStringLiteral("done"), shot->done());
    o.insert(QStringLiteral("notes"), shot->notes());
    // keys() is a snapshot, so removing members inside the loop is allowed. This drops null
    // members carried over from the cached copy.
    for (const QString &key : o.keys()) {
        if (o.value(key).isNull())
            o.remove(key);
    }
    return o;
}

// Unlike shotObject, null members from the cached copy are kept here.
QJsonObject itemObject(ChecklistItem *item, const ByID &cached)
{
    const QString id = ensureSyncID(item);
    QJsonObject o = cached.value(id);
    writeText(o, QStringLiteral("text"), item->text());
    o.insert(QStringLiteral("id"), id);
    o.insert(QStringLiteral("phase"), item->phaseRaw());
    o.insert(QStringLiteral("done"), item->done());
    o.insert(QStringLiteral("order"), item->order());
    return o;
}

// Built fresh, not from the cache, so the other language's half written elsewhere is replaced by
// the stored text. The id is lower-case and without braces, the form applyDeliverables accepts
// back.
QJsonObject deliverableObject(const Deliverable &d)
{
    return QJsonObject{
        {QStringLiteral("id"), d.id.toString(QUuid::WithoutBraces).toLower()},
        {QStringLiteral("title"), bilingual(d.title)},
        {QStringLiteral("length"), bilingual(d.length)},
        {QStringLiteral("aspect"), d.aspect},
        {QStringLiteral("delivered"), d.delivered},
    };
}

QJsonObject shootObject(Shoot *shoot, const Cache &cache)
{
    const QString id = ensureSyncID(shoot);
    // The same key that cacheKey("shoots", id) produces.
    QJsonObject o = cache.value(QStringLiteral("shoot:") + id);
    // Read before "shots" and "checklist" are overwritten below, so the children still come from
    // the server's copy.
    const ByID cachedShots = cachedChildren(o.value(QStringLiteral("shots")));
    const ByID cachedItems = cachedChildren(o.value(QStringLiteral("checklist")));

    o.insert(QStringLiteral("id"), id);
    o.insert(QStringLiteral("title"), shoot->title());
    o.insert(QStringLiteral("client"), shoot->client());
    o.insert(QStringLiteral("type"), shoot->shootTypeRaw());
    o.insert(QStringLiteral("date"), PlanFile::dateFormatter().string(shoot->date()));
    o.insert(QStringLiteral("locationName"), shoot->locationName());
    // A place once exchanged stays as it was; only a shoot that never had one gains it.
    if (!o.contains(QStringLiteral("place"))) {
        if (const auto place = KnownPlace::of(*shoot)) {
            o.insert(QStringLiteral("place"), QJsonObject{
                                                  {QStringLiteral("name"), place->name},
                                                  {QStringLiteral("latitude"), place->latitude},
                                                  {QStringLiteral("longitude"), place->longitude},
                                                  {QStringLiteral("timeZone"), place->timeZone},
                                              });
        }
    }
    o.insert(QStringLiteral("isIndoor"), shoot->isIndoor());
    o.insert(QStringLiteral("wantsVertical"), shoot->wantsVertical());
    o.insert(QStringLiteral("medium"), shoot->mediumRaw());
    o.insert(QStringLiteral("goal"), shoot->goal());
    o.insert(QStringLiteral("audience"), shoot->audience());
    o.insert(QStringLiteral("notes"), shoot->notes());
    // Truncated to whole milliseconds, so the sub-millisecond part of the stored time is not sent.
    o.insert(QStringLiteral("createdAt"), milliseconds(shoot->createdAtMicros()));

    QJsonArray shots;
    for (Shot *shot : shoot->orderedShots())
        shots.append(shotObject(shot, cachedShots));
    o.insert(QStringLiteral("shots"), shots);

    QList<ChecklistItem *> items = shoot->checklist();
    // A stable sort keeps items with equal orders in the checklist's own sequence.
    std::stable_sort(items.begin(), items.end(),
                     [](const ChecklistItem *a, const ChecklistItem *b) { return a->order() < b->order(); });
    QJsonArray checklist;
    for (ChecklistItem *item : items)
        checklist.append(itemObject(item, cachedItems));
    o.insert(QStringLiteral("checklist"), checklist);

    QJsonArray deliverables;
    for (const Deliverable &d : shoot->deliverables())
        deliverables.append(deliverableObject(d));
    o.insert(QStringLiteral("deliverables"), deliverables);
    return o;
}

} // namespace

QJsonObject shoot(Shoot *shoot, const Cache &cache) { return shootObject(shoot, cache); }

QJsonArray shoots(ModelContext *context, const Cache &cache)
{
    QJsonArray out;
    if (!context)
        return out;
    // A null context gives an empty array.
    for (Shoot *shoot : context->fetch<Shoot>(QStringLiteral("createdAt")))
        out.append(shootObject(shoot, cache));
    return out;
}

} // namespace SyncDocuments
