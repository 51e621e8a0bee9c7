// The Learn tab and a lesson loaded in QML: switching the mode, opening a
// lesson, reading its cards, answering its quiz, finishing its drill, and
// the progress that lands in the store and back on the list.
#include "CameraContext.h"
#include "GearItem.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "StoredPreference.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the Learn screens through QML as a user would: each test loads a view into the
// environment's stack, finds items by object name, presses them, and checks both the text shown
// and the LessonProgress records in the main ModelContext. init sets English and video mode before
// every test. cleanup unloads the view, deletes every progress record, and fails the test if QML
// logged any warning, so each test starts with an empty store. The lesson test is one ordered run
// through cards, quiz, drill and the list, and each stage reads the record the stage before it
// wrote.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestLearnUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    // Set by open(), cleared in cleanup(); every lookup helper goes through it.
    QQuickWindow *m_window = nullptr;

    void open(const QString &screen)
    {
        m_window = m_env->loadInStack(screen);
        QVERIFY(m_window);
    }
    // Looks up the page on top of the stack at call time, so after a push or pop the helpers see
    // the new page without reloading.
    QQuickItem *current() const { return QmlTestEnv::currentPage(m_window); }
    QQuickItem *find(const QString &name) const { return QmlTestEnv::find(current(), name); }
    QString text(const QString &name) const { return QmlTestEnv::text(current(), name); }
    // Checks that the item exists and is enabled before clicking, so pressing a disabled control
    // fails here instead of silently doing nothing.
    static void press(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QVERIFY(QmlTestEnv::click(item));
    }
    // Scans every stored record; nullptr when the lesson has none, which the lesson test uses to
    // prove no record exists before reading.
    static LessonProgress *record(const QString &id)
    {
        for (LessonProgress *p : ModelContext::main()->fetch<LessonProgress>())
            if (p->lessonID() == id)
                return p;
        return nullptr;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    // Language and mode are persisted preferences that the data rows and the mode switch change,
    // so each test resets them.
    void init()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        Preferences::instance().setAppMode(AppMode::video);
    }
    void cleanup()
    {
        m_env->unload();
        m_window = nullptr;
        // Empties the store so the next test's record count and "0 of N" texts start from zero.
        for (LessonProgress *p : ModelContext::main()->fetch<LessonProgress>())
            ModelContext::main()->remove(p);
        // takeWarnings drains the buffer, so warnings from one test are never charged to the next.
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void modeSwitchFollowsEverywhere_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected"); // video complete text, photo complete text, photo calculator
        QTest::newRow("en") << "en"
                            << QStringList{"0 of 9 lessons complete", "0 of 7 lessons complete",
                                           "Photo exposure calculator"};
        QTest::newRow("pt") << "pt"
                            << QStringList{"0 de 9 lições concluídas", "0 de 7 lições concluídas",
                                           "Calculadora de exposição em fotografia"};
    }
    // Video mode lists 9 lessons and photo mode 7; the technique library row is shown only in
    // video mode, and photo mode adds the calculator row.
    void modeSwitchFollowsEverywhere()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        Preferences::instance().setAppLanguage(language);
        open(QStringLiteral("LearnHomeView {}"));
        QCOMPARE(text("completeText"), expected.at(0));
        QVERIFY(find(QStringLiteral("lessonRow_video-audio")));
        QVERIFY(find(QStringLiteral("techniqueLibraryRow"))->isVisible());
        // Picker index 0 is video and segment1 selects photo, as the next checks show.
        QCOMPARE(find(QStringLiteral("modePicker"))->property("current").toInt(), 0);

        press(find(QStringLiteral("segment1")));
        QCOMPARE(Preferences::instance().appMode(), AppMode::photo);
        QCOMPARE(text("completeText"), expected.at(1));
        QVERIFY(!find(QStringLiteral("lessonRow_video-audio")));
        QVERIFY(find(QStringLiteral("lessonRow_photo-storytelling")));
        QVERIFY(!find(QStringLiteral("techniqueLibraryRow"))->isVisible());
        QCOMPARE(text("calculatorRow"), expected.at(2));

        // A mode this version does not know reads as video.
        storePreferenceText(QStringLiteral("appMode"), QStringLiteral("cinema"));
        // An unknown stored raw value falls back to index 0 and the video texts, with no reload of
        // the view.
        QCOMPARE(find(QStringLiteral("modePicker"))->property("current").toInt(), 0);
        QCOMPARE(text("completeText"), expected.at(0));
    }

    void lessonReadQuizAndDrillAreStored()
    {
        // Copies the lesson so the expected titles, quiz and checklist come from the same data the
        // view shows.
        const Lesson lesson = *LessonLibrary::lesson(QStringLiteral("video-exposure"));
        open(QStringLiteral("LearnHomeView {}"));
        press(find(QStringLiteral("lessonRow_video-exposure")));
        QTRY_COMPARE(current()->objectName(), QStringLiteral("lessonView"));
        // Waits for the stack transition to finish so the new page's items are laid out before
        // they are queried.
        QTRY_VERIFY(!m_window->property("stack").value<QObject *>()->property("busy").toBool());

        // The cards, with the camera box on the tip cards.
        const QString body = CameraContext::from(ModelContext::main()->fetch<GearItem>()).bodyName;
        // Headings are numbered from one: card0 reads "1. " followed by its title.
        for (int i = 0; i < lesson.cards.size(); ++i) {
            QQuickItem *card = find(QStringLiteral("card%1").arg(i));
            QVERIFY(card);
            QCOMPARE(QmlTestEnv::find(card, QStringLiteral("cardHeading"))->property("text").toString(),
                     QStringLiteral("%1. ").arg(i + 1) + lesson.cards.at(i).title.en);
            QCOMPARE(QmlTestEnv::find(card, QStringLiteral("cardBody"))->property("text").toString(),
                     lesson.cards.at(i).body.en);
            QQuickItem *box = QmlTestEnv::find(card, QStringLiteral("cameraBox"));
            // The camera box shows exactly when the card has a tip, and its title names the first
            // camera body from the stored gear.
            QCOMPARE(box->isVisible(), lesson.cards.at(i).tip.has_value());
            if (box->isVisible())
                QCOMPARE(QmlTestEnv::find(box, QStringLiteral("cameraBoxTitle"))->property("text").toString(),
                         "Your camera · " + body);
        }
        // Pressing the reading button is what creates the record, with cardsRead set.
        QVERIFY(!record(lesson.id));
        QCOMPARE(text("readingButton"), QStringLiteral("Done reading · Take the quiz"));
        press(find(QStringLiteral("readingButton")));
        QVERIFY(record(lesson.id) && record(lesson.id)->cardsRead());

        // The quiz, one wrong first tap: 3 of 4.
        QTRY_VERIFY(find(QStringLiteral("quizView")));
        for (int q = 0; q < lesson.quiz.size(); ++q) {
            QCOMPARE(text("quizCounter"), QStringLiteral("Question %1 of 4").arg(q + 1));
            QCOMPARE(text("quizQuestion"), lesson.quiz.at(q).question.en);
            const int answer = lesson.quiz.at(q).answer;
            // Only question index 1 is answered wrongly, with (answer + 1) modulo the option
            // count; e.g. answer 3 of 4 options wraps to 0, so the pick stays a valid index. That
            // gives the 3/4 score below.
            const int pick = q == 1 ? (answer + 1) % int(lesson.quiz.at(q).options.size()) : answer;
            press(find(QStringLiteral("option%1").arg(pick)));
            QCOMPARE(text("quizWhy"), lesson.quiz.at(q).why.en);
            press(find(QStringLiteral("nextButton")));
        }
        QCOMPARE(text("scoreText"), QStringLiteral("3/4"));
        QCOMPARE(text("resultText"), QStringLiteral("Review the cards and try again."));
        // The stored best score and total match the on-screen 3/4.
        QCOMPARE(record(lesson.id)->bestScore(), 3);
        QCOMPARE(record(lesson.id)->quizTotal(), 4);

        // The drill: the button waits for every tick.
        press(find(QStringLiteral("segment2")));
        QTRY_VERIFY(find(QStringLiteral("drillView")));
        // Stays disabled until every checklist item is ticked.
        QVERIFY(!find(QStringLiteral("completeButton"))->isEnabled());
        for (int i = 0; i < lesson.drill.checklist.size(); ++i)
            press(find(QStringLiteral("checkItem%1").arg(i)));
        press(find(QStringLiteral("completeButton")));
        QVERIFY(record(lesson.id)->drillDone());
        QCOMPARE(text("completeButton"), QStringLiteral("Drill completed"));
        // After completion the button keeps a "completed" label and stays disabled, so the drill
        // cannot be recorded twice.
        QVERIFY(!find(QStringLiteral("completeButton"))->isEnabled());
        // Reading, quiz and drill all updated one record; none added a duplicate.
        QCOMPARE(ModelContext::main()->fetch<LessonProgress>().size(), 1);

        // Back on the list: two thirds plus three quarters of a third, not complete yet.
        press(find(QStringLiteral("backButton")));
        QTRY_COMPARE(current()->objectName(), QStringLiteral("learnHomeView"));
        QCOMPARE(text("completeText"), QStringLiteral("0 of 9 lessons complete"));
        // Reading, quiz and drill each count a third, the quiz scaled by its score: 1/3 + 1/3 +
        // (3/4)(1/3) = 2.75/3 ≈ 0.917; compared within 1e-9 because the value is a sum of doubles.
        QVERIFY(qAbs(find(QStringLiteral("courseProgress"))->property("value").toDouble() - 2.75 / 3) < 1e-9);
    }
};

// Builds the application object before qExec runs initTestCase, which creates the QML environment.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLearnUi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_learnui.moc"
