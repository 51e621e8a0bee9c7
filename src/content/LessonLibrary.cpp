/*
 * Serves the fixed course as one cached list, and filters or searches that list without reordering
 * it.
 */
#include "LessonLibrary.h"

#include "lessons/LessonTables.h"

const QList<Lesson> &LessonLibrary::all()
{
    // The order of the course; the Learn tab and the next-lesson pick rely on it.
    static const QList<Lesson> lessons = {
        LessonsVideo::exposure(),     LessonsPhoto::exposure(), LessonsVideo::colour(),       LessonsPhoto::colour(),
        LessonsShared::composition(), LessonsShared::lenses(),  LessonsShared::focus(),       LessonsShared::lighting(),
        LessonsVideo::movement(),     LessonsVideo::coverage(), LessonsPhoto::storytelling(), LessonsVideo::audio(),
    };
    return lessons;
}

QList<Lesson> LessonLibrary::lessons(AppMode mode)
{
    QList<Lesson> out;
    for (const Lesson &lesson : all()) {
        // A lesson that lists several modes appears in the result for each of them. The result is
        // empty when no lesson lists the mode.
        if (lesson.modes.contains(mode))
            out << lesson;
    }
    return out;
}

std::optional<Lesson> LessonLibrary::lesson(const QString &id)
{
    // A linear scan over twelve entries; the first match is returned by value inside the optional.
    for (const Lesson &lesson : all()) {
        if (lesson.id == id)
            return lesson;
    }
    return std::nullopt;
}
