/*
 * Looks up the technique a shot names, returning none when the shot has no move id.
 */
#include "Shot.h"
#include "TechniqueLibrary.h"

std::optional<Technique> TechniqueLibrary::technique(const Shot &shot)
{
    const std::optional<QString> id = shot.moveID();
    if (!id)
        return std::nullopt;
    return technique(*id);
}
