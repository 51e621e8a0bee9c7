#pragma once

#include "AppMode.h"
#include "Lesson.h"

#include <QList>
#include <QString>
#include <optional>

// The built-in course: twelve constant lessons in a fixed order, built once on
// first use and read-only afterwards; safe to read from any thread.
namespace LessonLibrary {

// Every lesson, in the order of LessonIDs::all.
const QList<Lesson> &all();
// The lessons whose modes contain `mode`, in the order of all().
QList<Lesson> lessons(AppMode mode);
// The first lesson whose id equals `id` exactly (case-sensitive), or none.
std::optional<Lesson> lesson(const QString &id);

} // namespace LessonLibrary
