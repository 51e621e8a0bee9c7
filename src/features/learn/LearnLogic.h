#pragma once

#include "AppMode.h"
#include "Lesson.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class LessonProgress;
class ModelContext;

// Progress arithmetic shared by the Learn tab and the lesson screen.
namespace LearnProgress {
// The first record for the lesson, in store order; none when there is none.
LessonProgress *existing(const QList<LessonProgress *> &progress, const QString &lessonID);
// The lesson's completion from 0 to 1; 0 without a record.
double completion(const QList<LessonProgress *> &progress, const QString &lessonID);
// Complete means all three parts: cards, a full quiz and the drill.
bool isComplete(double completion);
// The lesson's record, made and inserted when there is none yet.
LessonProgress *record(ModelContext *context, const QString &lessonID);
// The three writes of the lesson screen. None clears a flag or lowers the best score.
void markCardsRead(ModelContext *context, const QString &lessonID);
void recordQuiz(ModelContext *context, const QString &lessonID, int score, int total);
void markDrillDone(ModelContext *context, const QString &lessonID);
} // namespace LearnProgress

// The Learn tab's list: the mode, the camera the lessons are worded for,
// the mode's lessons with their completion, and the tool links.
class LearnHomeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool photo READ photo NOTIFY changed)
    Q_PROPERTY(QString modeFooter READ modeFooter NOTIFY changed)
    Q_PROPERTY(QString completeText READ completeText NOTIFY changed)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(double progressTotal READ progressTotal NOTIFY changed)
    // Each: {id, title, summary, symbol, completion}.
    Q_PROPERTY(QVariantList lessons READ lessonRows NOTIFY changed)
    Q_PROPERTY(QString techniqueLibraryTitle READ techniqueLibraryTitle CONSTANT)
    Q_PROPERTY(QString calculatorTitle READ calculatorTitle NOTIFY changed)

public:
    explicit LearnHomeLogic(QObject *parent = nullptr);
    explicit LearnHomeLogic(ModelContext *context, QObject *parent = nullptr);

    bool photo() const { return mode() == AppMode::photo; }
    AppMode mode() const;
    QString modeFooter() const;
    QString completeText() const;
    double progressValue() const;
    double progressTotal() const;
    QVariantList lessonRows() const;
    QString techniqueLibraryTitle() const;
    QString calculatorTitle() const;

    Q_INVOKABLE void setMode(Setting::AppMode mode);
    // Number of the mode's lessons counted complete.
    int completeCount() const;

signals:
    void changed();

private:
    QList<LessonProgress *> progress() const;
    QPointer<ModelContext> m_context;
};

// One lesson screen: its cards with their camera tips, the reading button and
// the progress writes of the quiz and the drill.
class LessonViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lessonId READ lessonId WRITE setLessonId NOTIFY lessonChanged)
    Q_PROPERTY(QString title READ title NOTIFY lessonChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY lessonChanged)
    // Each: {heading, body, techniqueId ("" for none), techniqueName, tip ("" for none)}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(QString cameraName READ cameraName NOTIFY cardsChanged)
    Q_PROPERTY(bool cardsRead READ cardsRead NOTIFY progressChanged)
    Q_PROPERTY(bool drillDone READ drillDone NOTIFY progressChanged)
    Q_PROPERTY(QString readingButtonText READ readingButtonText NOTIFY progressChanged)
    Q_PROPERTY(QStringList sectionTitles READ sectionTitles CONSTANT)

public:
    explicit LessonViewLogic(QObject *parent = nullptr);
    explicit LessonViewLogic(ModelContext *context, QObject *parent = nullptr);

    QString lessonId() const { return m_lesson.id; }
    void setLessonId(const QString &id);
    const Lesson &lesson() const { return m_lesson; }
    QString title() const { return m_lesson.title.text(); }
    QString summary() const { return m_lesson.summary.text(); }
    QVariantList cards() const;
    QString cameraName() const;
    bool cardsRead() const;
    bool drillDone() const;
    QString readingButtonText() const;
    static QStringList sectionTitles();

    Q_INVOKABLE void markCardsRead();
    Q_INVOKABLE void finishQuiz(int score);
    Q_INVOKABLE void completeDrill();

signals:
    void lessonChanged();
    void cardsChanged();
    void progressChanged();

private:
    LessonProgress *existing() const;
    QPointer<ModelContext> m_context;
    Lesson m_lesson;
};

// One pass through a lesson's quiz: the first tap on a question is final.
class QuizLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lessonId READ lessonId WRITE setLessonId NOTIFY questionsChanged)
    Q_PROPERTY(int count READ count NOTIFY questionsChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(int picked READ picked NOTIFY stateChanged) // -1: none yet
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY stateChanged)
    Q_PROPERTY(QString question READ question NOTIFY stateChanged)
    // Each: {text, mark ("right", "wrong" or ""), fill ("idle", "right", "wrong", "other")}.
    Q_PROPERTY(QVariantList options READ options NOTIFY stateChanged)
    Q_PROPERTY(QString why READ why NOTIFY stateChanged)
    Q_PROPERTY(QString nextText READ nextText NOTIFY stateChanged)
    Q_PROPERTY(bool perfect READ perfect NOTIFY stateChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY stateChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY stateChanged)

public:
    explicit QuizLogic(QObject *parent = nullptr) : QObject(parent) {}

    QString lessonId() const { return m_lessonId; }
    void setLessonId(const QString &id);
    void setQuestions(const QList<QuizQuestion> &questions);
    int count() const { return int(m_questions.size()); }
    int index() const { return m_index; }
    int picked() const { return m_picked; }
    int score() const { return m_score; }
    bool finished() const { return m_finished; }
    QString counter() const;
    QString question() const;
    QVariantList options() const;
    QString why() const;
    QString nextText() const;
    bool perfect() const { return m_score == count(); }
    QString scoreText() const;
    QString resultText() const;

    // The fill of one option row: "idle" before a tap, then right/wrong/other.
    static QString background(int option, int answer, int picked);

    Q_INVOKABLE void pick(int option);
    Q_INVOKABLE void next();
    Q_INVOKABLE void tryAgain();

signals:
    void questionsChanged();
    void stateChanged();
    void quizFinished(int score);

private:
    const QuizQuestion *current() const;
    QString m_lessonId;
    QList<QuizQuestion> m_questions;
    int m_index = 0;
    int m_picked = -1;
    int m_score = 0;
    bool m_finished = false;
};

// A lesson's drill: the tick list (never stored) and the complete button's rule.
class DrillLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lessonId READ lessonId WRITE setLessonId NOTIFY lessonChanged)
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY stateChanged)
    Q_PROPERTY(QString task READ task NOTIFY lessonChanged)
    Q_PROPERTY(QStringList checklist READ checklist NOTIFY lessonChanged)
    // Technique ids found in the library, in drill order.
    Q_PROPERTY(QStringList techniques READ techniques NOTIFY lessonChanged)
    Q_PROPERTY(QVariantList ticked READ ticked NOTIFY stateChanged)
    Q_PROPERTY(bool canComplete READ canComplete NOTIFY stateChanged)
    Q_PROPERTY(QString completeText READ completeText NOTIFY stateChanged)
    // The review of a take: whether the lesson has goals, and what they measure.
    Q_PROPERTY(bool hasGoals READ hasGoals NOTIFY lessonChanged)
    Q_PROPERTY(QString reviewText READ reviewText NOTIFY lessonChanged)

public:
    explicit DrillLogic(QObject *parent = nullptr) : QObject(parent) {}

    QString lessonId() const { return m_lessonId; }
    void setLessonId(const QString &id);
    void setDrill(const Drill &drill);
    bool done() const { return m_done; }
    void setDone(bool done);
    QString task() const { return m_drill.task.text(); }
    QStringList checklist() const;
    QStringList techniques() const;
    QVariantList ticked() const;
    bool canComplete() const;
    QString completeText() const;
    bool hasGoals() const;
    QString reviewText() const;

    Q_INVOKABLE void toggle(int item);

signals:
    void lessonChanged();
    void stateChanged();

private:
    QString m_lessonId;
    Drill m_drill;
    QSet<int> m_checked;
    bool m_done = false;
};
