/*
 * Gives each diagram its stored case name.
 */
#include "Lesson.h"

const char *EnumTraits<LessonDiagram>::raw(LessonDiagram diagram)
{
    static const char *const names[] = {
        "exposureTriangle", "shutterAngle", "motionBlur",   "kelvin",     "shotSizes", "thirds",    "focalLengths",
        "depthOfField",     "threePoint",   "lavPlacement", "audioMeter", "fiveShot",  "histogram",
    };
    // The table must keep the enum's order, since the case's integer is the index.
    return names[int(diagram)];
}
