#pragma once

#include "L.h"

// The checklist notes the planner adds for vertical and outdoor shoots.
namespace PlanNotes {
L photoVerticalPass();
L videoVerticalPass();
L frameGuide();
L weather();
L videoOutdoors();
L photoOutdoors();
} // namespace PlanNotes
