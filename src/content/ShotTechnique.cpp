#include "Shot.h"
#include "TechniqueLibrary.h"

std::optional<Technique> Shot::technique() const
{
    const std::optional<QString> id = moveID();
    if (!id)
        return std::nullopt;
    return TechniqueLibrary::technique(*id);
}
