#pragma once

#include "GearKind.h"
#include "L.h"
#include "Playbook.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// One shot of a plan: the playbook's template with the move the kit can do.
struct PlannedShot {
    ShotTemplate shotTemplate;     // the playbook's template, unchanged
    std::optional<QString> moveID; // the template's move, or the simpler move that replaced it
    std::optional<L> note;         // why the move was replaced; none when it was not
};

// One gear need matched against the kit.
struct GearCheck {
    GearNeed need;
    std::optional<QString> ownedItem; // name of the first kit item that covers it

    // Checks are told apart by the need's English name.
    const QString &id() const { return need.name.en; }
};

// A plan for one brief and kit, before it becomes records.
struct ShootPlan {
    QList<PlannedShot> shots;
    QList<GearCheck> gear; // common gear first within each level, sorted by level
    QList<L> lighting;     // indoor or outdoor advice, as the brief says
    QList<L> audio;
    QList<L> client;
    PhaseLines phases; // on-set checklist lines per phase
    QList<DeliverableTemplate> deliverables;
};

// One kit item as the planner sees it.
struct OwnedItem {
    QString name;
    GearKind kind = GearKind::other;
};

// Turns a brief and the kit into a plan. Pure: reads only constant content.
namespace PlanGenerator {

// The plan from the built-in playbook of the brief's type and medium; none only if
// that playbook were missing from the content.
std::optional<ShootPlan> plan(const Brief &brief, const QList<OwnedItem> &ownedItems);
// The same from a given playbook (the brief's type and medium are not checked against it).
ShootPlan plan(const Playbook &playbook, const Brief &brief, const QList<OwnedItem> &ownedItems);

// Technique id -> a simpler technique to shoot instead; ids not listed fall back to "lockedOff".
const QHash<QString, QString> &fallbacks();
// What every shoot needs, before the playbook's own gear.
const QList<GearNeed> &commonGear();
const QList<GearNeed> &commonPhotoGear();
// The checklist lines of every shoot day, before the playbook's own lines.
const PhaseLines &commonPhases();
const PhaseLines &commonPhotoPhases();

} // namespace PlanGenerator
