/*
 * Looks up the technique's localised name on every read; an unknown id yields an empty name and
 * title.
 */
#include "TechniqueCardLogic.h"

#include "content/TechniqueLibrary.h"

void TechniqueCardLogic::setTechniqueId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit techniqueChanged();
}

QString TechniqueCardLogic::name() const
{
    const auto technique = TechniqueLibrary::technique(m_id);
    return technique ? technique->name.text() : QString();
}
