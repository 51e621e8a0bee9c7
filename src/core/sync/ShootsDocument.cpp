#include "ShootValues.h"
#include "SyncDocuments.h"

#include "AppLanguage.h"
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
    ByID out;
    for (const QJsonObject &o : objects(value)) {
        if (const auto id = string(o.value(QStringLiteral("id"))); id && !out.contains(*id))
            out.insert(*id, o);
    }
    return out;
}

QJsonObject bilingual(const QString &s) { return QJsonObject{{QStringLiteral("en"), s}, {QStringLiteral("pt"), s}}; }

// A cached bilingual object that still reads as the stored text travels on whole,
// so the other language's half written elsewhere is not lost.
void writeText(QJsonObject &o, const QString &key, const QString &stored, bool portuguese)
{
    const QJsonValue cached = o.value(key);
    if (cached.isObject() &&
        text(cached, portuguese).normalized(QString::NormalizationForm_C) == stored.normalized(QString::NormalizationForm_C))
        return;
    o.insert(key, bilingual(stored));
}

template <class T> QString ensureSyncID(T *record)
{
    if (!record->syncID())
        record->setSyncID(newSyncID());
    return *record->syncID();
}

QJsonObject shotObject(const ShotValues &shot, const ByID &cached, bool portuguese)
{
    QJsonObject o = cached.value(shot.id);
    o.insert(QStringLiteral("id"), shot.id);
    o.insert(QStringLiteral("order"), shot.order);
    writeText(o, QStringLiteral("segment"), shot.segment, portuguese);
    writeText(o, QStringLiteral("title"), shot.title, portuguese);
    o.insert(QStringLiteral("size"), shot.sizeRaw);
    o.insert(QStringLiteral("angle"), shot.angleRaw);
    if (shot.moveID)
        o.insert(QStringLiteral("moveID"), *shot.moveID);
    else
        o.remove(QStringLiteral("moveID"));
    o.insert(QStringLiteral("lens"), shot.lens);
    o.insert(QStringLiteral("priority"), shot.priorityRaw);
    o.insert(QStringLiteral("minutes"), shot.minutes);
    o.insert(QStringLiteral("isVertical"), shot.isVertical);
    o.insert(QStringLiteral("done"), shot.done);
    o.insert(QStringLiteral("notes"), shot.notes);
    for (const QString &key : o.keys()) {
        if (o.value(key).isNull())
            o.remove(key);
    }
    return o;
}

QJsonObject itemObject(const ChecklistValues &item, const ByID &cached, bool portuguese)
{
    QJsonObject o = cached.value(item.id);
    writeText(o, QStringLiteral("text"), item.text, portuguese);
    o.insert(QStringLiteral("id"), item.id);
    o.insert(QStringLiteral("phase"), item.phaseRaw);
    o.insert(QStringLiteral("done"), item.done);
    o.insert(QStringLiteral("order"), item.order);
    return o;
}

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

QJsonObject shootObject(const ShootValues &shoot, const Cache &cache, bool portuguese)
{
    QJsonObject o = cache.value(QStringLiteral("shoot:") + shoot.id);
    const ByID cachedShots = cachedChildren(o.value(QStringLiteral("shots")));
    const ByID cachedItems = cachedChildren(o.value(QStringLiteral("checklist")));

    o.insert(QStringLiteral("id"), shoot.id);
    o.insert(QStringLiteral("title"), shoot.title);
    o.insert(QStringLiteral("client"), shoot.client);
    o.insert(QStringLiteral("type"), shoot.typeRaw);
    o.insert(QStringLiteral("date"), shoot.date);
    o.insert(QStringLiteral("locationName"), shoot.locationName);
    // A place once exchanged stays as it was; only a shoot that never had one gains it.
    if (!o.contains(QStringLiteral("place")) && shoot.place)
        o.insert(QStringLiteral("place"), *shoot.place);
    o.insert(QStringLiteral("isIndoor"), shoot.isIndoor);
    o.insert(QStringLiteral("wantsVertical"), shoot.wantsVertical);
    o.insert(QStringLiteral("medium"), shoot.mediumRaw);
    o.insert(QStringLiteral("goal"), shoot.goal);
    o.insert(QStringLiteral("audience"), shoot.audience);
    o.insert(QStringLiteral("notes"), shoot.notes);
    o.insert(QStringLiteral("createdAt"), shoot.createdAtMs);

    QJsonArray shots;
    for (const ShotValues &shot : shoot.shots)
        shots.append(shotObject(shot, cachedShots, portuguese));
    o.insert(QStringLiteral("shots"), shots);

    QJsonArray checklist;
    for (const ChecklistValues &item : shoot.checklist)
        checklist.append(itemObject(item, cachedItems, portuguese));
    o.insert(QStringLiteral("checklist"), checklist);

    QJsonArray deliverables;
    for (const Deliverable &d : shoot.deliverables)
        deliverables.append(deliverableObject(d));
    o.insert(QStringLiteral("deliverables"), deliverables);
    return o;
}

} // namespace

ShootValues shootValues(Shoot *shoot)
{
    ShootValues v;
    v.id = ensureSyncID(shoot);
    v.title = shoot->title();
    v.client = shoot->client();
    v.typeRaw = shoot->shootTypeRaw();
    v.date = PlanFile::dateFormatter().string(shoot->date());
    v.locationName = shoot->locationName();
    if (const auto place = KnownPlace::of(*shoot)) {
        v.place = QJsonObject{
            {QStringLiteral("name"), place->name},
            {QStringLiteral("latitude"), place->latitude},
            {QStringLiteral("longitude"), place->longitude},
            {QStringLiteral("timeZone"), place->timeZone},
        };
    }
    v.isIndoor = shoot->isIndoor();
    v.wantsVertical = shoot->wantsVertical();
    v.mediumRaw = shoot->mediumRaw();
    v.goal = shoot->goal();
    v.audience = shoot->audience();
    v.notes = shoot->notes();
    v.createdAtMs = milliseconds(shoot->createdAtMicros());

    const QList<Shot *> shots = shoot->orderedShots();
    v.shots.reserve(shots.size());
    for (Shot *shot : shots) {
        ShotValues s;
        s.id = ensureSyncID(shot);
        s.order = shot->order();
        s.segment = shot->segment();
        s.title = shot->title();
        s.sizeRaw = shot->sizeRaw();
        s.angleRaw = shot->angleRaw();
        s.moveID = shot->moveID();
        s.lens = shot->lens();
        s.priorityRaw = shot->priorityRaw();
        s.minutes = shot->minutes();
        s.isVertical = shot->isVertical();
        s.done = shot->done();
        s.notes = shot->notes();
        v.shots.append(std::move(s));
    }

    QList<ChecklistItem *> items = shoot->checklist();
    std::stable_sort(items.begin(), items.end(),
                     [](const ChecklistItem *a, const ChecklistItem *b) { return a->order() < b->order(); });
    v.checklist.reserve(items.size());
    for (ChecklistItem *item : items)
        v.checklist.append({ensureSyncID(item), item->text(), item->phaseRaw(), item->done(), item->order()});

    v.deliverables = shoot->deliverables();
    return v;
}

QJsonArray shoots(const QList<ShootValues> &shoots, const Cache &cache, bool portuguese)
{
    QJsonArray out;
    for (const ShootValues &shoot : shoots)
        out.append(shootObject(shoot, cache, portuguese));
    return out;
}

QJsonArray shoots(ModelContext *context, const Cache &cache)
{
    if (!context)
        return {};
    QList<ShootValues> values;
    for (Shoot *shoot : context->fetch<Shoot>(QStringLiteral("createdAt")))
        values.append(shootValues(shoot));
    return shoots(values, cache, AppLanguage::isPortuguese());
}

} // namespace SyncDocuments
