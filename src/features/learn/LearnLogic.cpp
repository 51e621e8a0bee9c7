/*
 * Runs the Learn feature over the lesson library and the stored LessonProgress records.
 * LearnProgress finds the first record for a lesson id, or inserts one, and writes reading, quiz
 * and drill results into it. LearnHomeLogic and LessonViewLogic read those records again in each
 * getter and re-emit when LessonProgress or GearItem records change. The gear supplies the main
 * camera that the tips and footer text name. QuizLogic and DrillLogic keep only in-memory state
 * for one lesson, while LessonViewLogic's markCardsRead, finishQuiz and completeDrill write the
 * results.
 */
#include "LearnLogic.h"

#include "CameraContext.h"
#include "CameraTips.h"
#include "DrillGoals.h"
#include "GearItem.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "TechniqueLibrary.h"
#include "core/review/CheckTitles.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <algorithm>

namespace {

// Every count in the texts below goes through NumberFormat::integer.
QString num(qsizetype n) { return NumberFormat::integer(n); }

} // namespace

// --- progress ---

LessonProgress *LearnProgress::existing(const QList<LessonProgress *> &progress, const QString &lessonID)
{
    // The first match wins; later records with the same lesson id are never read.
    for (LessonProgress *p : progress)
        if (p->lessonID() == lessonID)
            return p;
    return nullptr;
}

double LearnProgress::completion(const QList<LessonProgress *> &progress, const QString &lessonID)
{
    const LessonProgress *p = existing(progress, lessonID);
    // A lesson with no record counts as 0.
    return p ? p->completion() : 0.0;
}

// Complete at 0.99 or more: 0.995 counts, 0.98 does not.
bool LearnProgress::isComplete(double completion) { return completion >= 0.99; }

LessonProgress *LearnProgress::record(ModelContext *context, const QString &lessonID)
{
    // Needs a non-null context; the LessonViewLogic callers check for one first.
    if (LessonProgress *p = existing(context->fetch<LessonProgress>(), lessonID))
        return p;
    return context->insert(new LessonProgress(lessonID));
}

void LearnProgress::markCardsRead(ModelContext *context, const QString &lessonID)
{
    LessonProgress *p = record(context, lessonID);
    p->setCardsRead(true);
    // Every write stamps updatedAt with the current local time.
    p->setUpdatedAt(QDateTime::currentDateTime());
}

void LearnProgress::recordQuiz(ModelContext *context, const QString &lessonID, int score, int total)
{
    LessonProgress *p = record(context, lessonID);
    // The total always takes the quiz size passed in.
    p->setQuizTotal(total);
    // Only a better score replaces the best. For example, a best of 4 and a new score of 3 keeps
    // 4.
    p->setBestScore(std::max<qint64>(p->bestScore(), score));
    p->setUpdatedAt(QDateTime::currentDateTime());
}

void LearnProgress::markDrillDone(ModelContext *context, const QString &lessonID)
{
    LessonProgress *p = record(context, lessonID);
    p->setDrillDone(true);
    p->setUpdatedAt(QDateTime::currentDateTime());
}

// --- Learn tab ---

LearnHomeLogic::LearnHomeLogic(QObject *parent) : LearnHomeLogic(ModelContext::main(), parent) {}

LearnHomeLogic::LearnHomeLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    if (m_context) {
        // Both record kinds trigger one changed: progress alters the counts and rows, and gear
        // alters the camera name in modeFooter.
        whenChanged<LessonProgress, GearItem>(m_context, this, [this] { emit changed(); });
    }
    // The mode picks which lessons are listed, so a mode switch re-emits as well.
    connect(&Preferences::instance(), &Preferences::appModeChanged, this, &LearnHomeLogic::changed);
}

QList<LessonProgress *> LearnHomeLogic::progress() const
{
    return m_context ? m_context->fetch<LessonProgress>() : QList<LessonProgress *>{};
}

AppMode LearnHomeLogic::mode() const { return Preferences::instance().appMode(); }

void LearnHomeLogic::setMode(Setting::AppMode mode) { Preferences::instance().setAppMode(mode); }

QString LearnHomeLogic::modeFooter() const
{
    const QList<GearItem *> gear = m_context ? m_context->fetch<GearItem>() : QList<GearItem *>{};
    // The footer names the body that CameraContext picks from the gear.
    const QString body = CameraContext::from(gear).bodyName;
    return L("Lessons and tips adapt to your main camera: " + body + ".",
             "As lições e dicas adaptam-se à tua câmara principal: " + body + ".")
        .text();
}

int LearnHomeLogic::completeCount() const
{
    const QList<LessonProgress *> all = progress();
    int n = 0;
    for (const Lesson &lesson : LessonLibrary::lessons(mode()))
        n += LearnProgress::isComplete(LearnProgress::completion(all, lesson.id)) ? 1 : 0;
    return n;
}

QString LearnHomeLogic::completeText() const
{
    const QString n = num(completeCount());
    const QString m = num(LessonLibrary::lessons(mode()).size());
    return L(n + " of " + m + " lessons complete", n + " de " + m + " lições concluídas").text();
}

double LearnHomeLogic::progressValue() const
{
    const QList<LessonProgress *> all = progress();
    double sum = 0;
    for (const Lesson &lesson : LessonLibrary::lessons(mode()))
        sum += LearnProgress::completion(all, lesson.id);
    // The sum of completions over this mode's lessons, read against progressTotal. For example,
    // three lessons at 1, 0.5 and 0 give 1.5 of 3.
    return sum;
}

double LearnHomeLogic::progressTotal() const
{
    // At least 1, so an empty library never yields a zero total.
    return double(std::max<qsizetype>(LessonLibrary::lessons(mode()).size(), 1));
}

QVariantList LearnHomeLogic::lessonRows() const
{
    const QList<LessonProgress *> all = progress();
    QVariantList rows;
    for (const Lesson &lesson : LessonLibrary::lessons(mode())) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), lesson.id},
            {QStringLiteral("title"), lesson.title.text()},
            {QStringLiteral("summary"), lesson.summary.text()},
            {QStringLiteral("symbol"), lesson.symbol},
            {QStringLiteral("completion"), LearnProgress::completion(all, lesson.id)},
        });
    }
    return rows;
}

QString LearnHomeLogic::techniqueLibraryTitle() const
{
    const QString k = num(TechniqueLibrary::all().size());
    return L("Technique library · " + k + " moves", "Biblioteca de técnicas · " + k + " movimentos").text();
}

QString LearnHomeLogic::calculatorTitle() const
{
    return photo() ? L("Photo exposure calculator", "Calculadora de exposição em fotografia").text()
                   : L("Video settings calculator", "Calculadora de definições de vídeo").text();
}

// --- lesson screen ---

LessonViewLogic::LessonViewLogic(QObject *parent) : LessonViewLogic(ModelContext::main(), parent) {}

LessonViewLogic::LessonViewLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    if (m_context) {
        // Gear changes affect only the camera-specific tips inside the cards, so they emit
        // cardsChanged and not progressChanged.
        whenChanged<LessonProgress>(m_context, this, [this] { emit progressChanged(); });
        whenChanged<GearItem>(m_context, this, [this] { emit cardsChanged(); });
    }
}

void LessonViewLogic::setLessonId(const QString &id)
{
    // The same id re-emits nothing.
    if (id == m_lesson.id)
        return;
    // An unknown id loads an empty Lesson. Its empty id turns the mark and finish calls below into
    // no-ops.
    m_lesson = LessonLibrary::lesson(id).value_or(Lesson{});
    emit lessonChanged();
    emit cardsChanged();
    emit progressChanged();
}

QString LessonViewLogic::cameraName() const
{
    return CameraContext::from(m_context ? m_context->fetch<GearItem>() : QList<GearItem *>{}).bodyName;
}

QVariantList LessonViewLogic::cards() const
{
    // The main camera is resolved once and used for every card's tip.
    const CameraContext camera = CameraContext::from(m_context ? m_context->fetch<GearItem>() : QList<GearItem *>{});
    QVariantList out;
    for (int i = 0; i < m_lesson.cards.size(); ++i) {
        const LessonCard &card = m_lesson.cards.at(i);
        QString techniqueId, techniqueName;
        // A technique is shown only when the library knows the id the visual names; otherwise both
        // fields stay empty.
        if (const auto id = card.visual.technique()) {
            if (const auto technique = TechniqueLibrary::technique(*id)) {
                techniqueId = technique->id;
                techniqueName = technique->name.text();
            }
        }
        out.append(QVariantMap{
            {QStringLiteral("heading"), num(i + 1) + QStringLiteral(". ") + card.title.text()},
            {QStringLiteral("body"), card.body.text()},
            {QStringLiteral("techniqueId"), techniqueId},
            {QStringLiteral("techniqueName"), techniqueName},
            {QStringLiteral("tip"), card.tip ? text(*card.tip, camera).text() : QString()},
            {QStringLiteral("diagram"),
             card.visual.diagram() ? QString::fromLatin1(EnumTraits<LessonDiagram>::raw(*card.visual.diagram()))
                                   : QString()},
        });
    }
    return out;
}

LessonProgress *LessonViewLogic::existing() const
{
    // No context gives no record, and the flags below then read false.
    return m_context ? LearnProgress::existing(m_context->fetch<LessonProgress>(), m_lesson.id) : nullptr;
}

bool LessonViewLogic::cardsRead() const
{
    const LessonProgress *p = existing();
    return p && p->cardsRead();
}

bool LessonViewLogic::drillDone() const
{
    const LessonProgress *p = existing();
    return p && p->drillDone();
}

QString LessonViewLogic::readingButtonText() const
{
    return cardsRead() ? L("Read ✓ · Take the quiz", "Lido ✓ · Fazer o quiz").text()
                       : L("Done reading · Take the quiz", "Já li · Fazer o quiz").text();
}

QStringList LessonViewLogic::sectionTitles()
{
    return {L("Learn", "Aprender").text(), L("Quiz", "Quiz").text(), L("Drill", "Exercício").text()};
}

void LessonViewLogic::markCardsRead()
{
    // Without a context or a loaded lesson, nothing is written.
    if (m_context && !m_lesson.id.isEmpty())
        LearnProgress::markCardsRead(m_context, m_lesson.id);
}

void LessonViewLogic::finishQuiz(int score)
{
    if (m_context && !m_lesson.id.isEmpty())
        LearnProgress::recordQuiz(m_context, m_lesson.id, score, int(m_lesson.quiz.size()));
}

void LessonViewLogic::completeDrill()
{
    if (m_context && !m_lesson.id.isEmpty())
        LearnProgress::markDrillDone(m_context, m_lesson.id);
}

// --- quiz ---

void QuizLogic::setLessonId(const QString &id)
{
    if (id == m_lessonId)
        return;
    m_lessonId = id;
    const auto lesson = LessonLibrary::lesson(id);
    // An unknown lesson id loads no questions.
    setQuestions(lesson ? lesson->quiz : QList<QuizQuestion>{});
}

void QuizLogic::setQuestions(const QList<QuizQuestion> &questions)
{
    m_questions = questions;
    emit questionsChanged();
    // New questions always restart the quiz from the first one with a zero score.
    tryAgain();
}

const QuizQuestion *QuizLogic::current() const
{
    // Past the end, which includes an empty quiz, there is no current question, and the text
    // getters return empty.
    return m_index < m_questions.size() ? &m_questions.at(m_index) : nullptr;
}

QString QuizLogic::counter() const
{
    // The counter is 1-based: index 0 of 5 reads "Question 1 of 5".
    const QString i = num(m_index + 1), n = num(count());
    return L("Question " + i + " of " + n, "Pergunta " + i + " de " + n).text();
}

QString QuizLogic::question() const { return current() ? current()->question.text() : QString(); }

// The explanation appears only once an option has been picked.
QString QuizLogic::why() const { return current() && m_picked >= 0 ? current()->why.text() : QString(); }

// Every option is idle until a pick. After it the answer is right even when picked, a wrong pick
// is wrong, and the rest are other. For example, answer 2 and pick 1 give option 1 wrong, option 2
// right, and 0 and 3 other.
QString QuizLogic::background(int option, int answer, int picked)
{
    if (picked < 0)
        return QStringLiteral("idle");
    if (option == answer)
        return QStringLiteral("right");
    if (option == picked)
        return QStringLiteral("wrong");
    return QStringLiteral("other");
}

QVariantList QuizLogic::options() const
{
    QVariantList out;
    const QuizQuestion *q = current();
    if (!q)
        return out;
    for (int i = 0; i < q->options.size(); ++i) {
        QString mark;
        // Unlike fill, mark stays empty for options that are neither the answer nor the pick.
        if (m_picked >= 0 && i == q->answer)
            mark = QStringLiteral("right");
        else if (m_picked >= 0 && i == m_picked)
            mark = QStringLiteral("wrong");
        out.append(QVariantMap{{QStringLiteral("text"), q->options.at(i).text()},
                               {QStringLiteral("mark"), mark},
                               {QStringLiteral("fill"), background(i, q->answer, m_picked)}});
    }
    return out;
}

QString QuizLogic::nextText() const
{
    // On the last question the button leads to the score instead of another question.
    return m_index + 1 >= count() ? L("See score", "Ver resultado").text() : L("Next", "Seguinte").text();
}

QString QuizLogic::scoreText() const { return num(m_score) + QStringLiteral("/") + num(count()); }

QString QuizLogic::resultText() const
{
    return perfect() ? L("Perfect!", "Perfeito!").text()
                     : L("Review the cards and try again.", "Revê os cartões e tenta outra vez.").text();
}

void QuizLogic::pick(int option)
{
    const QuizQuestion *q = current();
    // One pick per question: a second pick, a finished quiz or an option out of range is ignored,
    // so the score counts each question at most once.
    if (!q || m_finished || m_picked >= 0 || option < 0 || option >= q->options.size())
        return;
    m_picked = option;
    if (option == q->answer)
        ++m_score;
    emit stateChanged();
}

void QuizLogic::next()
{
    // The quiz cannot advance without an answer, or after it has finished.
    if (m_finished || m_picked < 0)
        return;
    // On the last question it finishes and reports the score instead of moving on, and m_index
    // stays on that question.
    if (m_index + 1 >= count()) {
        m_finished = true;
        emit stateChanged();
        emit quizFinished(m_score);
        return;
    }
    ++m_index;
    // Clears the pick so the new question starts idle.
    m_picked = -1;
    emit stateChanged();
}

void QuizLogic::tryAgain()
{
    // Resets all four fields together, so the getters start again from the first question.
    m_index = 0;
    m_picked = -1;
    m_score = 0;
    m_finished = false;
    emit stateChanged();
}

// --- drill ---

void DrillLogic::setLessonId(const QString &id)
{
    if (id == m_lessonId)
        return;
    m_lessonId = id;
    const auto lesson = LessonLibrary::lesson(id);
    setDrill(lesson ? lesson->drill : Drill{});
}

void DrillLogic::setDrill(const Drill &drill)
{
    m_drill = drill;
    // The old ticks index the previous checklist, so they are dropped.
    m_checked.clear();
    emit lessonChanged();
    emit stateChanged();
}

void DrillLogic::setDone(bool done)
{
    // Setting the same value emits nothing.
    if (done == m_done)
        return;
    m_done = done;
    emit stateChanged();
}

QStringList DrillLogic::checklist() const
{
    QStringList out;
    for (const L &item : m_drill.checklist)
        out.append(item.text());
    return out;
}

QStringList DrillLogic::techniques() const
{
    QStringList out;
    // Technique ids unknown to the library are dropped.
    for (const QString &id : m_drill.techniques)
        if (const auto technique = TechniqueLibrary::technique(id))
            out.append(technique->id);
    return out;
}

QVariantList DrillLogic::ticked() const
{
    QVariantList out;
    for (int i = 0; i < m_drill.checklist.size(); ++i)
        out.append(m_done || m_checked.contains(i));
    return out;
}

// Enabled when at least as many items are ticked as the checklist holds; an empty checklist can be
// completed at once.
bool DrillLogic::canComplete() const { return !m_done && m_checked.size() >= m_drill.checklist.size(); }

QString DrillLogic::completeText() const
{
    return m_done ? L("Drill completed", "Exercício concluído").text()
                  : L("Mark drill as done", "Marcar exercício como feito").text();
}

bool DrillLogic::hasGoals() const { return !DrillGoals::goals(m_lessonId).isEmpty(); }

QString DrillLogic::reviewText() const
{
    QStringList titles;
    // The titles of the checks Review measures for this lesson, joined with commas into %1.
    for (CheckID goal : DrillGoals::goals(m_lessonId))
        titles << title(goal).text();
    return L("Import the clip or photo from this drill. Review measures: %1.",
             "Importa o clip ou a fotografia deste exercício. O Rever mede: %1.")
        .text()
        .arg(titles.join(QStringLiteral(", ")));
}

void DrillLogic::toggle(int item)
{
    // Items out of range are ignored.
    if (item < 0 || item >= m_drill.checklist.size())
        return;
    // remove returns false when the item was not ticked, so one call flips its state either way.
    if (!m_checked.remove(item))
        m_checked.insert(item);
    emit stateChanged();
}
