#include "PlanGenerator.h"
#include "Playbooks.h"

// Kept apart from the generator itself, so that planning from a given playbook
// does not pull the built-in playbook tables into a program.
std::optional<ShootPlan> PlanGenerator::plan(const Brief &brief, const QList<OwnedItem> &ownedItems)
{
    const std::optional<Playbook> playbook = Playbooks::forType(brief.type, brief.medium);
    if (!playbook)
        return std::nullopt;
    return plan(*playbook, brief, ownedItems);
}
