#pragma once

#include "GearKind.h"
#include "L.h"
#include "RawEnum.h"
#include "ShootType.h"
#include "ShootVocabulary.h"

#include <QList>
#include <QString>
#include <map>
#include <optional>

// The built-in playbooks: one constant plan recipe per shoot type and medium.
// All of these are plain values, written in the content tables as aggregate
// initialisers, e.g. a template row:
//   {{"Interview", "Entrevista"}, {"Main angle", "Ângulo principal"}, ShotSize::mediumCloseUp,
//    ShotAngle::eye, "lockedOff", "50-70mm", ShotPriority::mustHave, 30}
// (a photo row writes std::nullopt as its move).

// What the user chose for a new shoot; with the kit, the only input of a plan.
struct Brief {
    ShootType type = ShootType::interview;
    bool isIndoor = true;
    bool wantsVertical = false;
    ShootMedium medium = ShootMedium::video;
};

// One planned shot of a playbook.
struct ShotTemplate {
    L segment; // a label, not a group: it may recur later in the list
    L title;
    ShotSize size = ShotSize::medium;
    ShotAngle angle = ShotAngle::eye;
    std::optional<QString> move; // a technique id; none in every photo template
    QString lens;                // shown as is, never translated
    ShotPriority priority = ShotPriority::niceToHave;
    int minutes = 0;
};

// One item of gear a plan calls for; any one of `kinds` satisfies it.
struct GearNeed {
    // Compared by value: essential sorts first.
    enum class Level { essential = 0, recommended = 1, niceToHave = 2 };

    QList<GearKind> kinds;
    L name;
    Level level = Level::essential;
    L why;

    // A level from its integer raw value; none outside 0...2.
    static std::optional<Level> levelFromRaw(int raw);
};

// One output usually promised to the client.
struct DeliverableTemplate {
    L title;
    L length;
    QString aspect; // shown as is, never translated
    bool verticalOnly = false;
};

// Extra on-set checklist lines by phase. Written as a list of {phase, lines};
// the order of the entries has no effect on any result.
using PhaseLines = std::map<ChecklistPhase, QList<L>>;

struct Playbook {
    ShootType type = ShootType::interview;
    ShootMedium medium = ShootMedium::video;
    L intro;
    QList<ShotTemplate> shots;
    QList<GearNeed> gear; // specific to this kind of shoot; the planner adds the common gear
    QList<L> lightingIndoor;
    QList<L> lightingOutdoor;
    QList<L> audio; // empty for photo
    QList<L> client;
    PhaseLines phases;
    QList<DeliverableTemplate> deliverables;
};
