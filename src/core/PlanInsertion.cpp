/*
 * Turns a plan read from a file into a shoot with its shots, checklist items and deliverables,
 * linked together but in no context yet; insert() then adds the whole tree to a context in one
 * call. Each record keeps both the enum value the program understands and the file's raw text for
 * it, so values with no case here survive a round trip.
 */
#include "PlanInsertion.h"

#include "ChecklistItem.h"
#include "Deliverable.h"
#include "Shoot.h"
#include "ShootType.h"
#include "Shot.h"
#include "store/ModelContext.h"

Shoot *PlanInsertion::make(const PlanFile::Plan &plan, const std::optional<QString> &replacementTitle,
                           const QList<QString> &boardFiles)
{
    // Records hold one language: the one in use now.
    auto *shoot = new Shoot(replacementTitle.value_or(plan.title), plan.client,
                            enumFromRaw(plan.type, ShootType::event), plan.date, plan.locationName, plan.isIndoor,
                            plan.wantsVertical, plan.goal, plan.audience, plan.notes);
    // The file's own texts, also those this version has no case for.
    shoot->setShootTypeRaw(plan.type);
    shoot->setMediumRaw(plan.medium);

    // The loop index is also the position in boardFiles, so those names must follow the plan's
    // shot order.
    for (qsizetype i = 0; i < plan.shots.size(); ++i) {
        const PlanFile::ShotData &data = plan.shots.at(i);
        auto *shot = new Shot(data.order, data.segment.text(), data.title.text(), shotSizeOrMedium(data.size),
                              shotAngleOrEye(data.angle), data.moveID, data.lens,
                              shotPriorityOrNiceToHave(data.priority), data.minutes, data.isVertical);
        shot->setSizeRaw(data.size);
        shot->setAngleRaw(data.angle);
        shot->setDone(data.done);
        shot->setNotes(data.notes);
        // value() gives an empty string past the end of boardFiles. A short or empty list
        // therefore falls back to the picture's bytes, and a shot with neither has no picture set.
        if (const QString file = boardFiles.value(i); !file.isEmpty())
            shot->setStoredFile("storyboard", file);
        else if (data.storyboard)
            shot->setStoryboard(data.storyboard->data);
        shot->setShoot(shoot);
    }

    // An unknown phase becomes prep for the enum, while setPhaseRaw keeps the file's text; the
    // file's order and done flag are kept as read.
    for (const PlanFile::ChecklistData &data : plan.checklist) {
        auto *item = new ChecklistItem(checklistPhaseOrPrep(data.phase), data.text.text(), data.order);
        item->setPhaseRaw(data.phase);
        item->setDone(data.done);
        item->setShoot(shoot);
    }

    QList<Deliverable> list;
    list.reserve(plan.deliverables.size());
    for (const PlanFile::DeliverableData &data : plan.deliverables) {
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

Shoot *PlanFile::Plan::insert(ModelContext *context, const std::optional<QString> &replacementTitle) const
{
    // Asserts in debug builds. In release builds a null context returns nullptr before any record
    // is made.
    Q_ASSERT(context);
    if (!context)
        return nullptr;
    // Linked before it is inserted: the shoot brings its shots and checklist along.
    return context->insert(PlanInsertion::make(*this, replacementTitle));
}
