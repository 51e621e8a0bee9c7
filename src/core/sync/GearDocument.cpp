/*
 * Turns the stored kit items into the sync document's array, and merges such an array back into
 * the store. gear() gives any item that lacks a sync id a new one as it reads, so exporting writes
 * to the store. applyGear() matches elements to items by sync id and creates items for unknown
 * ids. It removes unmatched items only when asked to, and only when every element with an id had
 * the expected member types.
 */
#include "SyncDocuments.h"

#include "GearItem.h"
#include "store/ModelContext.h"

#include <QHash>
#include <QSet>

namespace SyncDocuments {

QJsonArray gear(ModelContext *context)
{
    QJsonArray out;
    if (!context)
        return out;
    for (GearItem *item : context->fetch<GearItem>(QStringLiteral("addedAt"))) {
        // The id assigned here stays on the item, so the next export and any apply see the same
        // id.
        if (!item->syncID())
            item->setSyncID(newSyncID());
        QJsonObject o{
            {QStringLiteral("id"), *item->syncID()},
            {QStringLiteral("name"), item->name()},
            {QStringLiteral("kind"), item->kindRaw()},
            {QStringLiteral("notes"), item->notes()},
            {QStringLiteral("isPrimary"), item->isPrimary()},
            {QStringLiteral("addedAt"), milliseconds(item->addedAtMicros())},
        };
        // With no model the member is left out rather than written as null; isSoundGear accepts
        // absent and null alike.
        if (const auto model = item->modelID())
            o.insert(QStringLiteral("modelID"), *model);
        out.append(o);
    }
    return out;
}

namespace {

// Whether every member the applier reads is absent, null or of its type. An
// element with a member of another type is no kit item this device can store.
bool isSoundGear(const QJsonObject &element)
{
    auto fits = [&](const char *name, auto read) {
        const QJsonValue v = element.value(QLatin1String(name));
        return v.isUndefined() || v.isNull() || read(v).has_value();
    };
    return fits("name", string) && fits("kind", string) && fits("notes", string) && fits("modelID", string) &&
           fits("isPrimary", boolean) && fits("addedAt", number);
}

} // namespace

bool applyGear(const QList<QJsonObject> &document, ModelContext *context, bool removeMissing)
{
    if (!context)
        return false;
    const QList<GearItem *> stored = context->fetch<GearItem>();
    QHash<QString, GearItem *> byID;
    for (GearItem *item : stored) {
        // When stored items share a sync id, the first one fetched is the one matched. The others
        // never enter matched, so a removing pass deletes them.
        if (const auto id = item->syncID(); id && !byID.contains(*id))
            byID.insert(*id, item);
    }
    QSet<GearItem *> matched;
    bool whole = true;
    for (const QJsonObject &element : document) {
        const auto id = string(element.value(QStringLiteral("id")));
        // An element without a string id is dropped without clearing whole, so it does not hold
        // back removal.
        if (!id)
            continue;
        // Skipped, and then nothing is removed: it may stand for any local item.
        if (!isSoundGear(element)) {
            whole = false;
            continue;
        }
        GearItem *item = byID.value(*id);
        if (!item) {
            item = new GearItem(QString(), GearKind::other, QString(), std::nullopt, false);
            item->setSyncID(*id);
            context->insert(item);
            // A later element with the same id reaches this same item.
            byID.insert(*id, item);
        }
        if (const auto name = string(element.value(QStringLiteral("name"))))
            item->setName(*name);
        if (const auto kind = string(element.value(QStringLiteral("kind"))))
            item->setKindRaw(*kind);
        // Unlike name and kind, these three are reset when absent: an element without notes clears
        // the stored notes, and one without isPrimary makes the item non-primary.
        item->setNotes(string(element.value(QStringLiteral("notes"))).value_or(QString()));
        item->setModelID(string(element.value(QStringLiteral("modelID"))));
        item->setIsPrimary(boolean(element.value(QStringLiteral("isPrimary"))).value_or(false));
        if (const auto at = date(element.value(QStringLiteral("addedAt"))))
            item->setAddedAtMicros(*at);
        matched.insert(item);
    }
    // Returns false when any element was unsound, and then removes nothing; removal needs both the
    // flag and a whole document.
    if (!removeMissing || !whole)
        return whole;
    // Only items fetched before the merge are candidates, so items created above are never removed
    // here.
    for (GearItem *item : stored) {
        if (!matched.contains(item))
            context->remove(item);
    }
    return true;
}

} // namespace SyncDocuments
