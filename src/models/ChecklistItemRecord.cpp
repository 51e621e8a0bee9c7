/*
 * Defines the stored layout of a checklist item and how it is attached to its shoot. The schema
 * lists five columns whose order matches the indices the header's accessors use (phaseRaw at 0
 * through order at 4), names Shoot's schema as the owner, and gives the factory that creates empty
 * records. setShoot keeps both sides of the link in step and stores the item with a stored shoot,
 * while linkOwner and unlinkOwner are lighter hooks that neither insert the item nor mark the
 * relationship changed.
 */
#include "ChecklistItem.h"

#include "Clock.h"
#include "Shoot.h"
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
                                     &Shoot::staticSchema(),
                                     nullptr,
                                     []() -> Record * { return new ChecklistItem(); }};
    return schema;
}

ChecklistItem::ChecklistItem() : Record(staticSchema()) {}

void ChecklistItem::setShoot(Shoot *shoot)
{
    // Setting the same shoot again returns early, so no signal fires and nothing is marked
    // changed.
    if (m_shoot == shoot)
        return;
    if (m_shoot) {
        // The item leaves the old shoot's list before joining the new one, so it is never in two
        // checklists.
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

Record *ChecklistItem::owner() const { return m_shoot; }

void ChecklistItem::linkOwner(Record *owner)
{
    // The cast relies on the caller passing a Shoot; unlike setShoot it emits no signal and
    // removes the item from no earlier shoot's list.
    m_shoot = static_cast<Shoot *>(owner);
    m_shoot->m_checklist.append(this);
}

void ChecklistItem::unlinkOwner()
{
    // m_shoot keeps pointing at the old shoot afterwards; only the shoot's list and its signal
    // change.
    if (!m_shoot)
        return;
    m_shoot->m_checklist.removeOne(this);
    emit m_shoot->checklistChanged();
}
