#include "GearSeed.h"

#include "GearCatalog.h"
#include "GearItem.h"
#include "Preferences.h"
#include "store/ModelContext.h"

#include <algorithm>
#include <initializer_list>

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
        if (context->save()) {
            Preferences::instance().setGearSeeded(true);
            Preferences::instance().sync();
        }
    }
    linkCatalogue(context);
}

void GearSeed::linkCatalogue(ModelContext *context)
{
    if (!context)
        return;
    const QList<GearItem *> items = context->fetch<GearItem>(QStringLiteral("addedAt"));

    for (GearItem *item : items) {
        if (item->modelID())
            continue; // an existing link is kept even when the catalogue no longer has it
        if (const GearModel *model = GearCatalog::match(item->name()))
            item->setModelID(model->id);
    }

    const auto giveMain = [&items](std::initializer_list<GearKind> group) {
        QList<GearItem *> members;
        for (GearItem *item : items) {
            const GearKind kind = gearKindOrOther(item->kindRaw());
            if (std::find(group.begin(), group.end(), kind) != group.end())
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
    giveMain({GearKind::camera});
    giveMain({GearKind::zoomLens, GearKind::primeLens});
}
