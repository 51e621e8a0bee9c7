/*
 * Resolves a kit item's stored model link through the catalogue's exact-id lookup.
 */
#include "GearCatalog.h"
#include "GearItem.h"

const GearModel *GearCatalog::model(const GearItem &item)
{
    const std::optional<QString> id = item.modelID();
    return id ? model(*id) : nullptr;
}
