#pragma once

#include "Lesson.h"

// The single lessons, one namespace per topic file. Each is built once on first
// use; only LessonLibrary::all() reads them.

// Video-only lessons. Defined in lessons/LessonsVideo.cpp.
namespace LessonsVideo {
const Lesson &exposure();
const Lesson &colour();
const Lesson &movement();
const Lesson &coverage();
const Lesson &audio();
} // namespace LessonsVideo

// Photo-only lessons. Defined in lessons/LessonsPhoto.cpp.
namespace LessonsPhoto {
const Lesson &exposure();
const Lesson &colour();
const Lesson &storytelling();
} // namespace LessonsPhoto

// Lessons listed in both courses. Defined in lessons/LessonsShared.cpp.
namespace LessonsShared {
const Lesson &composition();
const Lesson &lenses();
const Lesson &focus();
const Lesson &lighting();
} // namespace LessonsShared

// Shorthands for the card visuals of the tables.
namespace LessonTables {
inline LessonVisual diagram(LessonDiagram d) { return LessonVisual::ofDiagram(d); }
inline LessonVisual technique(const char *id) { return LessonVisual::ofTechnique(QString::fromLatin1(id)); }
} // namespace LessonTables
