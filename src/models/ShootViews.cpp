#include "ChecklistItem.h"
#include "Shoot.h"
#include "Shot.h"

#include <algorithm>

// Typed readings of the stored strings, each with its fixed fallback, and the
// display orders of a shoot's shots and checklist lines. Nothing is cached.

ShootMedium Shoot::medium() const { return shootMediumOrVideo(mediumRaw()); }

ShootType Shoot::shootType() const { return enumFromRaw(shootTypeRaw(), ShootType::interview); }

QList<Shot *> Shoot::orderedShots() const
{
    QList<Shot *> list = shots();
    std::stable_sort(list.begin(), list.end(), [](const Shot *a, const Shot *b) { return a->order() < b->order(); });
    return list;
}

QList<ChecklistItem *> Shoot::items(ChecklistPhase phase) const
{
    QList<ChecklistItem *> list;
    for (ChecklistItem *item : checklist())
        if (item->phase() == phase)
            list.append(item);
    std::stable_sort(list.begin(), list.end(),
                     [](const ChecklistItem *a, const ChecklistItem *b) { return a->order() < b->order(); });
    return list;
}

ShotSize Shot::size() const { return shotSizeOrMedium(sizeRaw()); }

ShotAngle Shot::angle() const { return shotAngleOrEye(angleRaw()); }

ShotPriority Shot::priority() const { return shotPriorityOrNiceToHave(priorityRaw()); }

ChecklistPhase ChecklistItem::phase() const { return checklistPhaseOrPrep(phaseRaw()); }
