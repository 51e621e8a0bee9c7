#include "PlanFile.h"

#include "ChecklistItem.h"
#include "Deliverable.h"
#include "Shoot.h"
#include "ShootType.h"
#include "Shot.h"
#include "store/ModelContext.h"

Shoot *PlanFile::Plan::insert(ModelContext *context, const std::optional<QString> &replacementTitle) const
{
    Q_ASSERT(context);
    if (!context)
        return nullptr;
    // Records hold one language: the one in use now.

    auto *shoot = new Shoot(replacementTitle.value_or(title), client, enumFromRaw(type, ShootType::event), date,
                            locationName, isIndoor, wantsVertical, goal, audience, notes);
    // The file's own texts, also those this version has no case for.
    shoot->setShootTypeRaw(type);
    shoot->setMediumRaw(medium);
    context->insert(shoot);

    for (const ShotData &data : shots) {
        auto *shot = new Shot(data.order, data.segment.text(), data.title.text(), shotSizeOrMedium(data.size),
                              shotAngleOrEye(data.angle), data.moveID, data.lens,
                              shotPriorityOrNiceToHave(data.priority), data.minutes, data.isVertical);
        shot->setSizeRaw(data.size);
        shot->setAngleRaw(data.angle);
        shot->setDone(data.done);
        shot->setNotes(data.notes);
        shot->setStoryboard(data.storyboard ? std::optional<QByteArray>(data.storyboard->data) : std::nullopt);
        // Linking to the stored shoot stores the shot with it.
        shot->setShoot(shoot);
    }

    for (const ChecklistData &data : checklist) {
        auto *item = new ChecklistItem(checklistPhaseOrPrep(data.phase), data.text.text(), data.order);
        item->setPhaseRaw(data.phase);
        item->setDone(data.done);
        item->setShoot(shoot);
    }

    QList<Deliverable> list;
    list.reserve(deliverables.size());
    for (const DeliverableData &data : deliverables) {
        Deliverable d; // a fresh id: the file's ids are labels only
        d.title = data.title.text();
        d.length = data.length.text();
        d.aspect = data.aspect;
        d.delivered = data.delivered;
        list.append(d);
    }
    shoot->setDeliverables(list);
    return shoot;
}
