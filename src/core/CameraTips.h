#pragma once

#include "CameraContext.h"
#include "L.h"
#include "Lesson.h"

// A lesson tip rewritten for the user's camera and lens: its controls, numbers
// and the maker's own words. Pure and total. For the makers whose words follow
// the app language (apple, other), both halves carry the words of the language
// resolved at the call, so build the text again after the language changes.
L text(CameraTip tip, const CameraContext &camera);
