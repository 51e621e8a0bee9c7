/*
 * Defines the lesson-progress record's schema, its default construction and the copying of its
 * fields. The order of the column list gives the indices that the header's accessors pass to
 * textAt, boolAt, intAt and setAt, so index 5 is updatedAt, kept as microseconds.
 */
#include "LessonProgress.h"

#include "Clock.h"

const RecordSchema &LessonProgress::staticSchema()
{
    // Built once on the first call and shared by every record of this type.
    static const RecordSchema schema{"LessonProgress",
                                     "lesson_progress",
                                     {
                                         {"lessonID", ColumnKind::text},
                                         {"cardsRead", ColumnKind::boolean},
                                         {"bestScore", ColumnKind::integer},
                                         {"quizTotal", ColumnKind::integer},
                                         {"drillDone", ColumnKind::boolean},
                                         {"updatedAt", ColumnKind::date},
                                     },
                                     nullptr,
                                     "lessonID",
                                     []() -> Record * { return new LessonProgress(); }};
    return schema;
}

// A new record starts with the current time as its update time.
LessonProgress::LessonProgress() : Record(staticSchema()) { setAt(5, Clock::nowMicros()); }

QDateTime LessonProgress::updatedAt() const { return Clock::fromMicros(intAt(5)); }

void LessonProgress::setUpdatedAt(const QDateTime &v)
{
    if (setAt(5, Clock::toMicros(v)))
        emit updatedAtChanged();
}

// The lesson id is not copied. Each field goes through its setter, so a signal fires only for a
// value that changed. `other` must be a LessonProgress.
void LessonProgress::copyFieldsFrom(const Record &other)
{
    const auto &o = static_cast<const LessonProgress &>(other);
    setCardsRead(o.cardsRead());
    setBestScore(o.bestScore());
    setQuizTotal(o.quizTotal());
    setDrillDone(o.drillDone());
    setUpdatedAtMicros(o.updatedAtMicros());
}
