/*
 * Builds the home dashboard's values on every read from the store, the mode preference and the
 * clock, and says when to read them again. Account state and picture are re-read on the account
 * service's signals. Everything else is re-read on `changed`, which fires on store changes to
 * shoots, gear or lesson progress, on a mode change and at each turn of the hour. The
 * upcoming-shoot summary is cached: a shoot change clears it before `changed` fires, and a new
 * local day rebuilds it on the next read. The static helpers hold the pure rules, and the instance
 * getters feed them the current store and clock.
 */
#include "HomeLogic.h"

#include "AccountService.h"
#include "CameraContext.h"
#include "Clock.h"
#include "DayTurn.h"
#include "GearItem.h"
#include "L.h"
#include "LearnLogic.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "Shoot.h"
#include "TechniqueLibrary.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

HomeLogic::HomeLogic(QObject *parent) : HomeLogic(ModelContext::main(), parent) {}

HomeLogic::HomeLogic(ModelContext *context, QObject *parent)
    : QObject(parent), m_context(context), m_account(&AccountService::shared())
{
    // Account signals go to `accountChanged` alone, so a sign-in or a new picture re-reads only
    // the two account properties.
    connect(m_account, &AccountService::stateChanged, this, &HomeLogic::accountChanged);
    connect(m_account, &AccountService::avatarURLChanged, this, &HomeLogic::accountChanged);
    // Only the shoots, the kit and lesson progress show here: a shot ticked off
    // or a checklist item costs the dashboard nothing.
    if (m_context)
        connect(m_context, &ModelContext::didChange, this, [this](const RecordSchema *type) {
            // The cache is cleared before `changed` is emitted, so the upcoming count and next
            // shoot that bindings read in response are worked out again.
            if (isRecordType<Shoot>(type))
                m_upcomingKnown = false;
            else if (!isRecordType<GearItem, LessonProgress>(type))
                return;
            emit changed();
        });
    connect(&Preferences::instance(), &Preferences::appModeChanged, this, &HomeLogic::changed);
    // The greeting follows the hour; the figure and the next shoot follow the
    // day, which each turn of the hour may also be.
    connect(&DayTurn::instance(), &DayTurn::hourTurned, this, &HomeLogic::changed);
}

QString HomeLogic::greeting(const QDateTime &now)
{
    // The hour is taken in local time. For example, 11:59 gives morning, 12:00 afternoon, 19:59
    // afternoon and 20:00 evening.
    const int hour = now.toLocalTime().time().hour();
    if (hour < 12)
        return L("Good morning", "Bom dia").text();
    if (hour < 20)
        return L("Good afternoon", "Boa tarde").text();
    return L("Good evening", "Boa noite").text();
}

QString HomeLogic::cameraLine(const QList<GearItem *> &items)
{
    // Any camera in the list is enough; the body and lens names then come from `CameraContext`
    // built over the whole list, not from the item that matched.
    for (const GearItem *item : items)
        if (gearKindOrOther(item->kindRaw()) == GearKind::camera) {
            const CameraContext camera = CameraContext::from(items);
            return camera.bodyName + QStringLiteral(" · ") + camera.lensName;
        }
    return L("Your video coach", "O teu treinador de vídeo").text();
}

std::optional<std::pair<QString, QString>> HomeLogic::clip(const Lesson &lesson)
{
    // Techniques are tried in drill order. Ids the library does not know are skipped, and the
    // first with video media wins.
    for (const QString &id : lesson.drill.techniques) {
        const std::optional<Technique> technique = TechniqueLibrary::technique(id);
        if (technique && technique->media.kind == TechniqueMedia::Kind::video)
            return std::make_pair(technique->id, technique->media.name);
    }
    return std::nullopt;
}

int HomeLogic::nextLessonIndex(const QList<Lesson> &lessons, const QList<LessonProgress *> &progress)
{
    // For example, with lessons A, B and C where A is complete and B is partly done, the result is
    // 1. It is -1 when every lesson is complete or the list is empty.
    for (qsizetype i = 0; i < lessons.size(); ++i)
        if (!LearnProgress::isComplete(LearnProgress::completion(progress, lessons.at(i).id)))
            return int(i);
    return -1;
}

AppMode HomeLogic::mode() const { return Preferences::instance().appMode(); }

QList<LessonProgress *> HomeLogic::progress() const
{
    // Without a context, or once the context is gone, the list is empty, so every lesson counts as
    // not done.
    return m_context ? m_context->fetch<LessonProgress>() : QList<LessonProgress *>();
}

const HomeLogic::Upcoming &HomeLogic::upcoming() const
{
    // Kept until a shoot changes or the day turns: the figure and the next
    // shoot both read it, and every binding on them asks again.
    const qint64 day = Clock::localDayStartMicros(Clock::now());
    // `day` is the start of today in local time. The cache is rebuilt when a shoot changed or when
    // that start moved past midnight.
    if (!m_upcomingKnown || day != m_upcomingDay) {
        // One pass over the stored shoots, with no list sorted for it: of
        // those on the same earliest day and time, the first stored is next,
        // as in the shoots list.
        Upcoming found;
        const QList<Record *> all = m_context ? m_context->fetch(Shoot::staticSchema()) : QList<Record *>();
        for (Record *r : all) {
            auto *s = static_cast<Shoot *>(r);
            const qint64 date = s->dateMicros();
            // Only shoots dated before the start of today are skipped. A shoot at 09:00 today,
            // read at 15:00, still counts and can still be next.
            if (date < day)
                continue;
            ++found.count;
            // The strict `<` keeps the first stored shoot among equal dates.
            if (!found.next || date < found.next->dateMicros())
                found.next = s;
        }
        m_upcoming = found;
        m_upcomingDay = day;
        m_upcomingKnown = true;
    }
    return m_upcoming;
}

QString HomeLogic::greeting() const { return greeting(Clock::now()); }

QString HomeLogic::cameraLine() const
{
    return cameraLine(m_context ? m_context->fetch<GearItem>() : QList<GearItem *>());
}

QVariantMap HomeLogic::nextLesson() const
{
    const QList<Lesson> lessons = LessonLibrary::lessons(mode());
    const QList<LessonProgress *> all = progress();
    // A negative index means every lesson on the track is done, and QML gets an empty map.
    const int index = nextLessonIndex(lessons, all);
    if (index < 0)
        return {};
    const Lesson &lesson = lessons.at(index);
    const double completion = LearnProgress::completion(all, lesson.id);
    // Positions are shown from 1. Index 1 of five lessons gives "2" and the overline "UP NEXT ·
    // LESSON 2 OF 5".
    const QString number = NumberFormat::integer(index + 1);
    const QString total = NumberFormat::integer(lessons.size());
    const QString overline = L(QStringLiteral("Up next · lesson ") + number + QStringLiteral(" of ") + total,
                               QStringLiteral("A seguir · lição ") + number + QStringLiteral(" de ") + total)
                                 .text();
    const auto media = clip(lesson);
    return {{QStringLiteral("id"), lesson.id},
            {QStringLiteral("number"), index + 1},
            {QStringLiteral("total"), int(lessons.size())},
            {QStringLiteral("overline"), overline.toUpper()},
            {QStringLiteral("title"), lesson.title.text()},
            {QStringLiteral("summary"), lesson.summary.text()},
            {QStringLiteral("symbol"), lesson.symbol},
            {QStringLiteral("completion"), completion},
            {QStringLiteral("action"),
             completion > 0 ? L("Continue", "Continuar").text() : L("Start lesson", "Começar lição").text()},
            {QStringLiteral("techniqueId"), media ? media->first : QString()},
            {QStringLiteral("clip"), media ? media->second : QString()}};
}

QString HomeLogic::lessonsDone() const
{
    const QList<LessonProgress *> all = progress();
    int done = 0;
    // This uses the same completeness rule as `nextLessonIndex`, over the current mode's track
    // only.
    for (const Lesson &lesson : LessonLibrary::lessons(mode()))
        done += LearnProgress::isComplete(LearnProgress::completion(all, lesson.id)) ? 1 : 0;
    return NumberFormat::integer(done);
}

QString HomeLogic::lessonsTotal() const
{
    // For example, a track of 12 lessons gives "/ 12", shown after `lessonsDone`.
    return QStringLiteral("/ ") + NumberFormat::integer(LessonLibrary::lessons(mode()).size());
}

QString HomeLogic::upcomingCount() const { return NumberFormat::integer(upcoming().count); }

// The value is null when no shoot falls today or later.
QObject *HomeLogic::nextShootObject() const { return upcoming().next; }

// A missing account service reads as "unavailable".
QString HomeLogic::accountState() const { return m_account ? m_account->stateName() : QStringLiteral("unavailable"); }

QUrl HomeLogic::avatarURL() const
{
    // The picture is shown only while signed in; in any other state the URL is empty even if the
    // service still holds one.
    return m_account && m_account->state() == AccountService::signedIn ? m_account->avatarURL() : QUrl();
}
