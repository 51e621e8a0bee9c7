#include "ChecklistItem.h"

#include "ChecklistItem.h"
#include "Clock.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

const RecordSchema &ChecklistItem::staticSchema()
{
    static const RecordSchema schema{"ChecklistItem",
                                     "checklist_item",
                                     {
                                         {"phaseRaw", ColumnKind::text},
                                         {"syncID", ColumnKind::optionalText},
                                         {"text", ColumnKind::text},
                                         {"done", ColumnKind::boolean},
                                         {"order", ColumnKind::integer},
                                     },
                                     true};
    return schema;
}

ChecklistItem::ChecklistItem() : Record(staticSchema()) {}

void ChecklistItem::setShoot(Shoot *shoot)
{
    if (m_shoot == shoot)
        return;
    if (m_shoot) {
        m_shoot->m_checklist.removeOne(this);
        emit m_shoot->checklistChanged();
    }
    m_shoot = shoot;
    if (shoot) {
        shoot->m_checklist.append(this);
        emit shoot->checklistChanged();
    }
    // A child linked to a stored shoot is stored with it.
    if (shoot && shoot->context() && !context())
        shoot->context()->insert(this);
    markRelationshipChanged();
    emit shootChanged();
}
