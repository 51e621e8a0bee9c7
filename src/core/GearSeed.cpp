#include "GearSeed.h"

#include "GearCatalog.h"
#include "GearItem.h"
#include "Preferences.h"
#include "store/ModelContext.h"

#include <algorithm>

void GearSeed::seedIfNeeded(ModelContext *context)
{
    if (!context)
        return;
    // A store that already holds gear (restored by sync, imported) is never seeded.
    if (context->fetchCount<GearItem>() == 0 && !Preferences::instance().gearSeeded()) {
        for (const StarterItem &entry : initial) {
            // Each item takes its own reading of the clock, so they keep table order.
            context->insert(new GearItem(QString::fromUtf8(entry.name), entry.kind, QString(), std::nullopt, false));
        }
        // The items reach the disk before the flag does: a kill in between
        // leaves gear in the store, which is never seeded again, and a kill
        // before leaves neither, so the next start seeds.
        if (context->save())
            Preferences::instance().setGearSeeded(true);
    }
    linkCatalogue(context);
}

namespace {

// `items` oldest first.
void giveMainTo(const QList<GearItem *> &items)
{
    const auto giveMain = [&items](GearSeed::MainGroup group) {
        QList<GearItem *> members;
        for (GearItem *item : items) {
            if (GearSeed::mainGroup(gearKindOrOther(item->kindRaw())) == group)
                members.append(item);
        }
        if (members.isEmpty())
            return;
        if (std::any_of(members.begin(), members.end(), [](const GearItem *i) { return i->isPrimary(); }))
            return;
        const auto linked = std::find_if(members.begin(), members.end(),
                                         [](const GearItem *i) { return GearCatalog::model(*i) != nullptr; });
        (linked != members.end() ? *linked : members.front())->setIsPrimary(true);
    };
    giveMain(GearSeed::MainGroup::bodies);
    giveMain(GearSeed::MainGroup::lenses);
}

} // namespace

GearSeed::MainGroup GearSeed::mainGroup(GearKind kind)
{
    switch (kind) {
    case GearKind::camera:
        return MainGroup::bodies;
    case GearKind::zoomLens:
    case GearKind::primeLens:
        return MainGroup::lenses;
    default:
        return MainGroup::none;
    }
}

void GearSeed::linkCatalogue(ModelContext *context)
{
    if (!context)
        return;
    const QList<GearItem *> items = context->fetch<GearItem>(QStringLiteral("addedAt"));

    for (GearItem *item : items) {
        // An existing link is kept even when the catalogue no longer has it,
        // and an empty one (the user's unlinking) is kept empty.
        if (item->modelID())
            continue;
        if (const GearModel *model = GearCatalog::match(item->name()))
            item->setModelID(model->id);
    }
    giveMainTo(items);
}

void GearSeed::giveMainItems(ModelContext *context)
{
    if (context)
        giveMainTo(context->fetch<GearItem>(QStringLiteral("addedAt")));
}
