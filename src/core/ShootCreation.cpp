/*
 * Builds a new shoot from the new-shoot form. The shoot is inserted first; then the plan for its
 * brief and the user's kit becomes shots, checklist items and deliverables, each linked to the
 * shoot and inserted as it is made. Checklist items share one running order across the gear,
 * client and on-set phases, so they sort in that sequence.
 */
#include "ShootCreation.h"

#include "ChecklistItem.h"
#include "GearItem.h"
#include "PlanGenerator.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

namespace {

// Takes the counter by reference and advances it, so each call gets the next number across all
// phases.
void addChecklistItem(ModelContext *context, Shoot *shoot, ChecklistPhase phase, const QString &text, qint64 &order)
{
    auto *item = new ChecklistItem(phase, text, order++);
    shoot->addChecklistItem(item);
    context->insert(item);
}

} // namespace

Shoot *ShootCreation::create(ModelContext *context, const QString &title, const QString &client, const Brief &brief,
                             const QDateTime &date, const QString &locationName, const QString &goal,
                             const QString &audience, const QString &notes, const QList<GearItem *> &gear)
{
    auto *shoot = new Shoot(title, client, brief.type, date, locationName, brief.isIndoor, brief.wantsVertical, goal,
                            audience, notes);
    shoot->setMediumRaw(rawValue(brief.medium));
    // The shoot is inserted before planning, so a failed plan still leaves it in the store.
    context->insert(shoot);

    QList<OwnedItem> owned;
    owned.reserve(gear.size());
    // A kind the program does not know becomes other.
    for (const GearItem *item : gear)
        owned.append({item->name(), gearKindOrOther(item->kindRaw())});

    // Only broken content has no playbook; the shoot then stays, empty, for the user to fill in.
    const std::optional<ShootPlan> plan = PlanGenerator::plan(brief, owned);
    if (!plan)
        return shoot;

    // Social video is made for phones: every shot is framed vertically.
    const bool vertical = brief.type == ShootType::social && brief.medium == ShootMedium::video;
    for (qsizetype i = 0; i < plan->shots.size(); ++i) {
        const PlannedShot &planned = plan->shots.at(i);
        const ShotTemplate &t = planned.shotTemplate;
        // A shot's order is its index in the plan, starting at 0.
        auto *shot = new Shot(i, t.segment.text(), t.title.text(), t.size, t.angle, planned.moveID, t.lens, t.priority,
                              t.minutes, vertical);
        if (planned.note)
            shot->setNotes(planned.note->text());
        shoot->addShot(shot);
        context->insert(shot);
    }

    qint64 order = 0;
    const QString notOwned = L("not in your kit", "não está no teu kit").text();
    // Each gear line reads the need's name, a dash, and then the covering item's name or the
    // not-in-kit text. With three gear checks and two client lines, the client lines take orders 3
    // and 4 and the first on-set line takes 5.
    for (const GearCheck &check : plan->gear)
        addChecklistItem(context, shoot, ChecklistPhase::gear,
                         check.need.name.text() + QStringLiteral(" \u2014 ") + check.ownedItem.value_or(notOwned),
                         order);
    for (const L &line : plan->client)
        addChecklistItem(context, shoot, ChecklistPhase::client, line.text(), order);
    // Phases come in onSet's order, not the table's, and a phase with no lines in the plan is
    // skipped.
    for (ChecklistPhase phase : ChecklistPhases::onSet) {
        const auto lines = plan->phases.find(phase);
        if (lines == plan->phases.end())
            continue;
        for (const L &line : lines->second)
            addChecklistItem(context, shoot, phase, line.text(), order);
    }

    QList<Deliverable> deliverables;
    // Takes only the title, length and aspect from each template; the other fields keep a new
    // Deliverable's defaults.
    for (const DeliverableTemplate &t : plan->deliverables) {
        Deliverable deliverable;
        deliverable.title = t.title.text();
        deliverable.length = t.length.text();
        deliverable.aspect = t.aspect;
        deliverables.append(deliverable);
    }
    shoot->setDeliverables(deliverables);
    return shoot;
}
