/*
 * Defines the Shot schema and the link between a shot and its shoot. setShoot is the public path
 * that updates both shoots' shot lists, their signals and the store, while the owner hooks do the
 * bare list bookkeeping.
 */
#include "Shot.h"

#include "Clock.h"
#include "Shoot.h"
#include "store/ModelContext.h"

const RecordSchema &Shot::staticSchema()
{
    static const RecordSchema schema{"Shot",
                                     "shot",
                                     {
                                         {"order", ColumnKind::integer},
                                         {"segment", ColumnKind::text},
                                         {"title", ColumnKind::text},
                                         {"sizeRaw", ColumnKind::text},
                                         {"angleRaw", ColumnKind::text},
                                         {"moveID", ColumnKind::optionalText},
                                         {"lens", ColumnKind::text},
                                         {"priorityRaw", ColumnKind::text},
                                         {"minutes", ColumnKind::integer},
                                         {"isVertical", ColumnKind::boolean},
                                         {"done", ColumnKind::boolean},
                                         {"notes", ColumnKind::text},
                                         {"syncID", ColumnKind::optionalText},
                                         {"storyboard", ColumnKind::external},
                                     },
                                     &Shoot::staticSchema(),
                                     nullptr,
                                     []() -> Record * { return new Shot(); }};
    return schema;
}

// Notes start as an empty text.
Shot::Shot() : Record(staticSchema()) { setAt(11, QStringLiteral("")); }

void Shot::setShoot(Shoot *shoot)
{
    // Re-setting the same shoot returns early, so no signals fire and the relationship is not
    // marked.
    if (m_shoot == shoot)
        return;
    // The shot leaves the old shoot's list first, so moving between shoots never leaves it listed
    // twice.
    if (m_shoot) {
        m_shoot->m_shots.removeOne(this);
        emit m_shoot->shotsChanged();
    }
    m_shoot = shoot;
    if (shoot) {
        shoot->m_shots.append(this);
        emit shoot->shotsChanged();
    }
    // A child linked to a stored shoot is stored with it.
    if (shoot && shoot->context() && !context())
        shoot->context()->insert(this);
    // Marked for every real change, including setting null.
    markRelationshipChanged();
    emit shootChanged();
}

Record *Shot::owner() const { return m_shoot; }

void Shot::linkOwner(Record *owner)
{
    // The cast assumes the owner is a Shoot, and the pointer is dereferenced at once, so null is
    // not accepted.
    m_shoot = static_cast<Shoot *>(owner);
    m_shoot->m_shots.append(this);
}

void Shot::unlinkOwner()
{
    if (!m_shoot)
        return;
    m_shoot->m_shots.removeOne(this);
    emit m_shoot->shotsChanged();
}
