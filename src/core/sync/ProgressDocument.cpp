/*
 * Exports lesson progress as an object keyed by lesson id, and merges such an object back into the
 * store. applyProgress() finds records by lesson id, creates one for an unknown lesson, and never
 * removes any. Each member is written when it has its type, reset when missing or null, and left
 * alone when it has another type. The result tells whether every entry and member fitted.
 */
#include "SyncDocuments.h"

#include "LessonProgress.h"
#include "store/ModelContext.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace SyncDocuments {

namespace {

// Truncated toward zero; numbers past the 64-bit range are pinned to its ends.
qint64 whole(const QJsonValue &value)
{
    // A missing or non-numeric value reads as 0. For example, 3.9 gives 3 and -3.9 gives -3.
    const double n = number(value).value_or(0.0);
    if (std::isnan(n))
        return 0;
    constexpr double top = 9.2233720368547748e18; // 2^63
    // Values are pinned before the cast because converting a double at or past 2^63 to qint64 is
    // undefined. -2^63 itself is representable, so the inclusive lower test yields the same value
    // the cast would.
    if (n >= top)
        return std::numeric_limits<qint64>::max();
    if (n <= -top)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(n);
}

bool isBoolean(const QJsonValue &v) { return boolean(v).has_value(); }
bool isNumber(const QJsonValue &v) { return number(v).has_value(); }

} // namespace

QJsonObject progress(ModelContext *context)
{
    QJsonObject out;
    if (!context)
        return out;
    for (const LessonProgress *p : context->fetch<LessonProgress>()) {
        // Records sharing a lesson id overwrite one another here, so the last one fetched is
        // exported, while applyProgress matches the first.
        out.insert(p->lessonID(), QJsonObject{
                                      {QStringLiteral("cardsRead"), p->cardsRead()},
                                      {QStringLiteral("bestScore"), p->bestScore()},
                                      {QStringLiteral("quizTotal"), p->quizTotal()},
                                      {QStringLiteral("drillDone"), p->drillDone()},
                                      {QStringLiteral("updatedAt"), milliseconds(p->updatedAtMicros())},
                                  });
    }
    return out;
}

bool applyProgress(const QJsonObject &document, ModelContext *context)
{
    if (!context)
        return false;
    QHash<QString, LessonProgress *> byLesson;
    for (LessonProgress *p : context->fetch<LessonProgress>()) {
        if (!byLesson.contains(p->lessonID()))
            byLesson.insert(p->lessonID(), p);
    }
    bool clean = true;
    for (auto it = document.begin(); it != document.end(); ++it) {
        // A non-object entry marks the document unclean and creates no record.
        if (!it.value().isObject()) {
            clean = false;
            continue;
        }
        const QJsonObject lesson = it.value().toObject();
        LessonProgress *record = byLesson.value(it.key());
        if (!record) {
            record = context->insert(new LessonProgress(it.key()));
            byLesson.insert(it.key(), record);
        }
        // A missing member resets its field; one of another type says nothing
        // about it, so the stored value stays.
        auto usable = [&](const char *name, bool (*fits)(const QJsonValue &)) {
            const QJsonValue v = lesson.value(QLatin1String(name));
            if (v.isUndefined() || v.isNull() || fits(v))
                return true;
            clean = false;
            return false;
        };
        const auto cardsRead = lesson.value(QStringLiteral("cardsRead"));
        const auto bestScore = lesson.value(QStringLiteral("bestScore"));
        const auto quizTotal = lesson.value(QStringLiteral("quizTotal"));
        const auto drillDone = lesson.value(QStringLiteral("drillDone"));
        const auto updatedAt = lesson.value(QStringLiteral("updatedAt"));
        // A null or missing cardsRead becomes false, and drillDone does the same. bestScore and
        // quizTotal become 0 through whole().
        if (usable("cardsRead", isBoolean))
            record->setCardsRead(boolean(cardsRead).value_or(false));
        if (usable("bestScore", isNumber))
            record->setBestScore(whole(bestScore));
        if (usable("quizTotal", isNumber))
            record->setQuizTotal(whole(quizTotal));
        if (usable("drillDone", isBoolean))
            record->setDrillDone(boolean(drillDone).value_or(false));
        if (usable("updatedAt", isNumber)) {
            // The time changes only when date() yields a value; otherwise the stored time stays.
            if (const auto at = date(updatedAt))
                record->setUpdatedAtMicros(*at);
        }
    }
    // A false result still leaves the fitting members of every object entry applied.
    return clean;
}

} // namespace SyncDocuments
