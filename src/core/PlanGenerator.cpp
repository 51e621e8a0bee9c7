/*
 * Turns a playbook, a brief and the owned gear into a shoot plan. Each shot keeps its move unless
 * the library knows the technique and none of its options is covered by the owned gear kinds; then
 * a fallback move replaces it, with a note in both languages. Gear needs, common ones first, are
 * sorted by level and each paired with the first owned item of a matching kind. Checklist phases
 * start from the medium's common lines, gain the playbook's, then notes for vertical and outdoor
 * shoots.
 */
#include "PlanGenerator.h"
#include "PlanGeneratorNotes.h"
#include "TechniqueLibrary.h"

#include <QSet>
#include <algorithm>

namespace {

PlannedShot plannedShot(const ShotTemplate &shot, const QSet<GearKind> &owned)
{
    // Starts as the shot was written, with no note; every early return hands this back unchanged.
    PlannedShot planned{shot, shot.move, std::nullopt};
    if (!shot.move)
        return planned;
    const std::optional<Technique> technique = TechniqueLibrary::technique(*shot.move);
    // An id the library does not know is kept as written.
    if (!technique || technique->bestOption(owned))
        return planned;

    // A move with no entry in the fallbacks map falls back to "lockedOff".
    const QString fallbackID = PlanGenerator::fallbacks().value(*shot.move, QStringLiteral("lockedOff"));
    // Shot as planned anyway: nothing to tell.
    if (fallbackID == *shot.move)
        return planned;
    const std::optional<Technique> fallback = TechniqueLibrary::technique(fallbackID);
    // A fallback the library does not know is named by its id, the same in both languages.
    const L fallbackName = fallback ? fallback->name : L::both(fallbackID);
    planned.moveID = fallbackID;
    planned.note =
        L(QStringLiteral("Planned as ") + technique->name.en +
              QStringLiteral(", which needs gear you don't own. Shoot it as ") + fallbackName.en + QStringLiteral("."),
          QStringLiteral("Planeado como ") + technique->name.pt +
              QStringLiteral(", que precisa de material que não tens. Filma como ") + fallbackName.pt +
              QStringLiteral("."));
    return planned;
}

QList<GearCheck> gearChecks(const QList<GearNeed> &common, const QList<GearNeed> &specific,
                            const QList<OwnedItem> &ownedItems)
{
    // Before sorting, the common needs come first, so the stable sort keeps them ahead of the
    // playbook's within each level.
    QList<GearNeed> needs = common + specific;
    // Stable, so that within a level the common needs stay first and each list keeps its order.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const GearNeed &a, const GearNeed &b) { return a.level < b.level; });

    QList<GearCheck> checks;
    checks.reserve(needs.size());
    for (const GearNeed &need : needs) {
        // An item may cover several needs: matching does not use it up.
        const auto item = std::find_if(ownedItems.begin(), ownedItems.end(),
                                       [&](const OwnedItem &owned) { return need.kinds.contains(owned.kind); });
        // An empty name marks a need that no owned item covers.
        checks.append({need, item == ownedItems.end() ? std::nullopt : std::optional<QString>(item->name)});
    }
    return checks;
}

} // namespace

ShootPlan PlanGenerator::plan(const Playbook &playbook, const Brief &brief, const QList<OwnedItem> &ownedItems)
{
    const bool photo = brief.medium == ShootMedium::photo;
    // Only the kinds matter for the technique checks; the items themselves are still needed to
    // name the gear that matches a need.
    QSet<GearKind> owned;
    for (const OwnedItem &item : ownedItems)
        owned.insert(item.kind);

    ShootPlan plan;
    plan.shots.reserve(playbook.shots.size());
    for (const ShotTemplate &shot : playbook.shots)
        plan.shots.append(plannedShot(shot, owned));

    plan.gear = gearChecks(photo ? commonPhotoGear() : commonGear(), playbook.gear, ownedItems);

    plan.lighting = brief.isIndoor ? playbook.lightingIndoor : playbook.lightingOutdoor;
    plan.audio = playbook.audio;
    plan.client = playbook.client;

    plan.phases = photo ? commonPhotoPhases() : commonPhases();
    // A playbook's lines go after the common lines of the same phase; a phase the common list
    // lacks is created by the indexing.
    for (const auto &[phase, lines] : playbook.phases)
        plan.phases[phase] += lines;
    if (brief.wantsVertical) {
        // A vertical photo shoot adds only a rolling note, while a vertical video shoot also adds
        // the frame guide to setup.
        if (photo) {
            plan.phases[ChecklistPhase::rolling].append(PlanNotes::photoVerticalPass());
        } else {
            plan.phases[ChecklistPhase::rolling].append(PlanNotes::videoVerticalPass());
            plan.phases[ChecklistPhase::setup].append(PlanNotes::frameGuide());
        }
    }
    if (!brief.isIndoor) {
        plan.phases[ChecklistPhase::prep].append(PlanNotes::weather());
        plan.phases[ChecklistPhase::setup].append(photo ? PlanNotes::photoOutdoors() : PlanNotes::videoOutdoors());
    }

    for (const DeliverableTemplate &deliverable : playbook.deliverables)
        if (!deliverable.verticalOnly || brief.wantsVertical)
            plan.deliverables.append(deliverable);
    return plan;
}
