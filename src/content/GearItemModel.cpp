#include "GearCatalog.h"
#include "GearItem.h"

// Lives with the catalogue: the records know only the id they store.
const GearModel *GearItem::model() const
{
    const std::optional<QString> id = modelID();
    return id ? GearCatalog::model(*id) : nullptr;
}
