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
    const double n = number(value).value_or(0.0);
    if (std::isnan(n))
        return 0;
    constexpr double top = 9.2233720368547748e18; // 2^63
    if (n >= top)
        return std::numeric_limits<qint64>::max();
    if (n <= -top)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(n);
}

} // namespace

QJsonObject progress(ModelContext *context)
{
    QJsonObject out;
    if (!context)
        return out;
    for (const LessonProgress *p : context->fetch<LessonProgress>()) {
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

void applyProgress(const QJsonObject &document, ModelContext *context)
{
    if (!context)
        return;
    QHash<QString, LessonProgress *> byLesson;
    for (LessonProgress *p : context->fetch<LessonProgress>()) {
        if (!byLesson.contains(p->lessonID()))
            byLesson.insert(p->lessonID(), p);
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject lesson = it.value().toObject();
        LessonProgress *record = byLesson.value(it.key());
        if (!record) {
            record = context->insert(new LessonProgress(it.key()));
            byLesson.insert(it.key(), record);
        }
        record->setCardsRead(boolean(lesson.value(QStringLiteral("cardsRead"))).value_or(false));
        record->setBestScore(whole(lesson.value(QStringLiteral("bestScore"))));
        record->setQuizTotal(whole(lesson.value(QStringLiteral("quizTotal"))));
        record->setDrillDone(boolean(lesson.value(QStringLiteral("drillDone"))).value_or(false));
        if (const auto at = date(lesson.value(QStringLiteral("updatedAt"))))
            record->setUpdatedAtMicros(*at);
    }
}

} // namespace SyncDocuments
