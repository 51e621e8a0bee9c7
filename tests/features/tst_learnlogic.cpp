// The rules behind the Learn tab and the lesson screen, without QML: progress
// writes, completion figures per mode, the quiz's scoring and the drill's ticks.
#include "CameraContext.h"
#include "CameraTips.h"
#include "GearItem.h"
#include "LearnLogic.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "Preferences.h"
#include "StoredPreference.h"
#include "store/ModelContainer.h"

#include "TempProfile.h"
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>
#include <memory>

// Each test function, and each data row, runs against a fresh temporary profile: init opens it and
// cleanup discards it, so stored lesson records never carry over between rows.
class TestLearnLogic : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;

    // Valid only between init and cleanup, because m_profile is null outside that window.
    ModelContext *context() const { return m_profile->context(); }
    // Fetches from the store on every call, so it sees records written by the logic objects as
    // well as those inserted by the test.
    QList<LessonProgress *> progress() const { return context()->fetch<LessonProgress>(); }

    // "lessonID|cardsRead|bestScore|quizTotal|drillDone", e.g. "focus|1|3|3|0".
    void insertProgress(const QStringList &rows)
    {
        // A missing field reads as an empty string, so it becomes 0 or false; a flag is true only
        // for exactly "1". For example, "focus|1|3|3|0" gives cardsRead true, bestScore 3,
        // quizTotal 3 and drillDone false.
        for (const QString &row : rows) {
            const QStringList f = row.split(QLatin1Char('|'));
            auto *p = new LessonProgress(f.value(0));
            p->setCardsRead(f.value(1) == QLatin1String("1"));
            p->setBestScore(f.value(2).toInt());
            p->setQuizTotal(f.value(3).toInt());
            p->setDrillDone(f.value(4) == QLatin1String("1"));
            context()->insert(p);
        }
    }
    static QString state(const LessonProgress *p)
    {
        // Writes a record back in the same pipe format that insertProgress reads, with booleans
        // cast to 0 or 1, so expected strings can be compared directly.
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(p->lessonID())
            .arg(int(p->cardsRead()))
            .arg(p->bestScore())
            .arg(p->quizTotal())
            .arg(int(p->drillDone()));
    }

private slots:
    void init()
    {
        m_profile = std::make_unique<TempProfile>();
        // Stops the test with the profile's own error message if the temporary store did not open.
        QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
    }
    void cleanup() { m_profile.reset(); }

    // Actions: "read", "quiz:<score>", "drill". The record is created once and
    // never loses a flag or a better score.
    void progressWrites_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("read") << QStringList{"read"} << "video-exposure|1|0|0|0";
        QTest::newRow("read twice") << QStringList{"read", "read"} << "video-exposure|1|0|0|0";
        // quizTotal becomes 4 whatever the score is, because the record takes the lesson's
        // question count; video-exposure has four questions, as the "four right" quiz row also
        // shows.
        QTest::newRow("quiz") << QStringList{"quiz:3"} << "video-exposure|0|3|4|0";
        // Scoring 4 and then 1 leaves bestScore at 4, because only a higher score replaces the
        // stored one.
        QTest::newRow("lower score keeps best") << QStringList{"quiz:4", "quiz:1"} << "video-exposure|0|4|4|0";
        QTest::newRow("better score") << QStringList{"quiz:1", "quiz:2"} << "video-exposure|0|2|4|0";
        QTest::newRow("drill") << QStringList{"drill"} << "video-exposure|0|0|0|1";
        QTest::newRow("all three") << QStringList{"read", "quiz:4", "drill"} << "video-exposure|1|4|4|1";
    }
    void progressWrites()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, expected);
        insertProgress({"focus|1|3|3|1"}); // another lesson's record is left alone
        LessonViewLogic logic(context());
        logic.setLessonId(QStringLiteral("video-exposure"));
        QVERIFY(!logic.cardsRead());
        QCOMPARE(logic.readingButtonText(), QStringLiteral("Done reading · Take the quiz"));
        // Starts one second in the past, so the first action's timestamp must already be later
        // than this.
        QDateTime last = QDateTime::currentDateTime().addSecs(-1);
        for (const QString &action : actions) {
            // The pause of at least 2 ms makes each write land at a later time, so the strict
            // check on updatedAt below can only pass if every action touched the record.
            QTest::qWait(2);
            if (action == QLatin1String("read"))
                logic.markCardsRead();
            else if (action == QLatin1String("drill"))
                logic.completeDrill();
            else
                logic.finishQuiz(action.section(QLatin1Char(':'), 1).toInt());
            // The record must exist after the first action, whichever action that is.
            LessonProgress *p = LearnProgress::existing(progress(), QStringLiteral("video-exposure"));
            QVERIFY(p);
            QVERIFY(p->updatedAt() > last);
            last = p->updatedAt();
        }
        // Two records means the untouched focus record plus one video-exposure record: repeated
        // actions update the same record and never add a second one.
        QCOMPARE(progress().size(), 2);
        QCOMPARE(state(LearnProgress::existing(progress(), QStringLiteral("video-exposure"))), expected);
        QCOMPARE(state(LearnProgress::existing(progress(), QStringLiteral("focus"))), QStringLiteral("focus|1|3|3|1"));
        // The button label follows cardsRead, and the check is made after all actions have run.
        QCOMPARE(logic.readingButtonText(), logic.cardsRead() ? QStringLiteral("Read ✓ · Take the quiz")
                                                              : QStringLiteral("Done reading · Take the quiz"));
        // drillDone must match the last field of the expected state.
        QCOMPARE(logic.drillDone(), expected.endsWith(QLatin1String("|1")));
    }

    // Completion counts per mode; 0.99 or more is complete.
    void homeFigures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("completeText");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("firstLesson");

        const QString video = QStringLiteral("Video settings calculator");
        const QString photo = QStringLiteral("Photo exposure calculator");
        // A fresh profile has no records, so nothing is complete. The total is the lesson count
        // for the mode: 9 for video, 7 for photo.
        QTest::newRow("fresh video") << "video" << QStringList{} << "0 of 9 lessons complete" << 0.0 << 9.0 << video
                                     << "video-exposure";
        QTest::newRow("fresh photo") << "photo" << QStringList{} << "0 of 7 lessons complete" << 0.0 << 7.0 << photo
                                     << "photo-exposure";
        // A mode other than "photo" gets video's lessons and calculator, but photo() is still
        // false.
        QTest::newRow("unknown mode is video")
            << "cinema" << QStringList{} << "0 of 9 lessons complete" << 0.0 << 9.0 << video << "video-exposure";
        // Each lesson's completion is read, quiz ratio and drill, each worth a third.
        // video-exposure scores 3/3, and composition scores 1/3 (read, 0/4, no drill).
        // photo-colour is not a video lesson, so the sum is 4/3 and only one lesson is complete.
        QTest::newRow("complete and partial")
            << "video" << QStringList{"video-exposure|1|4|4|1", "composition|1|0|4|0", "photo-colour|1|2|2|1"}
            << "1 of 9 lessons complete" << 4.0 / 3.0 << 9.0 << video << "video-exposure";
        // composition is counted in photo mode but video-exposure is not, so the value is 1.0 and
        // one lesson is complete.
        QTest::newRow("shared lesson counts in photo")
            << "photo" << QStringList{"composition|1|4|4|1", "video-exposure|1|4|4|1"} << "1 of 7 lessons complete"
            << 1.0 << 7.0 << photo << "photo-exposure";
        // Read 1/3, quiz 0.94/3 and drill 1/3 add up to 0.98, which is below the 0.99 threshold.
        QTest::newRow("0.98 is not complete")
            << "video" << QStringList{"lenses|1|94|100|1"} << "0 of 9 lessons complete" << 2.94 / 3 << 9.0 << video
            << "video-exposure";
        // 2.98/3 is about 0.993, which reaches the threshold and counts as complete.
        QTest::newRow("0.99 is complete") << "video" << QStringList{"lenses|1|98|100|1"} << "1 of 9 lessons complete"
                                          << 2.98 / 3 << 9.0 << video << "video-exposure";
    }
    void homeFigures()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, records);
        QFETCH(QString, completeText);
        QFETCH(double, value);
        QFETCH(double, total);
        QFETCH(QString, calculator);
        QFETCH(QString, firstLesson);

        // The mode is stored before LearnHomeLogic is built, so the constructor reads it.
        storePreferenceText(QStringLiteral("appMode"), mode);
        insertProgress(records);
        LearnHomeLogic logic(context());
        QCOMPARE(logic.completeText(), completeText);
        // Compared with a tolerance because thirds cannot be represented exactly in a double.
        QVERIFY(qAbs(logic.progressValue() - value) < 1e-9);
        QCOMPARE(logic.progressTotal(), total);
        QCOMPARE(logic.calculatorTitle(), calculator);
        const QVariantList rows = logic.lessonRows();
        // There is one row per lesson of the mode, matching progressTotal.
        QCOMPARE(rows.size(), qsizetype(total));
        QCOMPARE(rows.first().toMap().value("id").toString(), firstLesson);
        QCOMPARE(logic.photo(), mode == QLatin1String("photo"));
    }

    void modePickerWritesPreferenceAndRefreshes()
    {
        LearnHomeLogic logic(context());
        QSignalSpy changed(&logic, &LearnHomeLogic::changed);
        // setMode must write the shared Preferences value as well as refresh the rows: 7 photo
        // lessons afterwards.
        logic.setMode(AppMode::photo);
        QCOMPARE(Preferences::instance().appMode(), AppMode::photo);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(logic.lessonRows().size(), 7);

        const int before = int(changed.count());
        // Inserting straight into the store, not through the logic, must still emit changed, so
        // the home logic watches the store itself.
        insertProgress({"photo-exposure|1|0|0|0"});
        QVERIFY(changed.count() > before);
        // A lesson that has only been read completes one third.
        QVERIFY(qAbs(logic.lessonRows().first().toMap().value("completion").toDouble() - 1.0 / 3) < 1e-9);
    }

    void footerAndTipsFollowTheKit()
    {
        LearnHomeLogic home(context());
        LessonViewLogic lesson(context());
        lesson.setLessonId(QStringLiteral("video-exposure"));
        // Round 0 checks the profile's default gear. It then adds a primary camera, so round 1
        // checks that the footer, the lesson's camera name and the card tip all follow the new
        // body.
        for (int round = 0; round < 2; ++round) {
            // The expected camera is derived the same way from every stored GearItem, so the test
            // does not hard-code a body name.
            const CameraContext camera = CameraContext::from(context()->fetch<GearItem>());
            QCOMPARE(home.modeFooter(), "Lessons and tips adapt to your main camera: " + camera.bodyName + ".");
            QCOMPARE(lesson.cameraName(), camera.bodyName);
            const QVariantMap first = lesson.cards().first().toMap();
            // The first video-exposure card carries the frame-rate tip worded for this camera, in
            // its English text.
            QCOMPARE(first.value("tip").toString(), text(CameraTip::frameRates, camera).en);
            if (round == 0) {
                auto *item = new GearItem();
                item->setKindRaw(QStringLiteral("camera"));
                item->setName(QStringLiteral("Sony A7 IV"));
                item->setModelIDText(QStringLiteral("sony-a7iv"));
                item->setIsPrimary(true);
                context()->insert(item);
                // Guards that the second round really sees a different camera; otherwise it would
                // repeat round 0.
                QVERIFY(CameraContext::from(context()->fetch<GearItem>()).bodyName != camera.bodyName);
            }
        }
        // Changing the language switches the footer to the Portuguese sentence without rebuilding
        // the logic.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QVERIFY(home.modeFooter().startsWith(QStringLiteral("As lições e dicas adaptam-se à tua câmara principal: ")));
    }

    void lessonCards_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("technique");
        QTest::addColumn<bool>("tip");
        QTest::newRow("first card") << "en"
                                    << "video-exposure" << 0 << "1. Frame rate comes first"
                                    << "" << true;
        QTest::newRow("portuguese") << "pt"
                                    << "video-exposure" << 1 << "2. Obturador = 1 / (2 × cadência)"
                                    << "" << false;
        QTest::newRow("technique tile") << "en"
                                        << "video-movement" << 0 << "1. Every move needs a motivation"
                                        << "pushIn" << false;
        QTest::newRow("tile with tip") << "en"
                                       << "video-movement" << 2 << "3. Use the right tool"
                                       << "slider" << true;
    }
    void lessonCards()
    {
        QFETCH(QString, language);
        QFETCH(QString, lesson);
        QFETCH(int, card);
        QFETCH(QString, heading);
        QFETCH(QString, technique);
        QFETCH(bool, tip);
        // The language is set before the logic is built and before it loads its cards.
        Preferences::instance().setAppLanguage(language);
        LessonViewLogic logic(context());
        logic.setLessonId(lesson);
        const QVariantList cards = logic.cards();
        // Every library card becomes one entry, so indices line up with the library.
        QCOMPARE(cards.size(), LessonLibrary::lesson(lesson)->cards.size());
        const QVariantMap c = cards.at(card).toMap();
        QCOMPARE(c.value("heading").toString(), heading);
        QCOMPARE(c.value("techniqueId").toString(), technique);
        QCOMPARE(!c.value("tip").toString().isEmpty(), tip);
        // A technique name is present exactly when a technique id is, so tiles never show without
        // a label.
        QCOMPARE(!c.value("techniqueName").toString().isEmpty(), !technique.isEmpty());
    }

    // Taps as option indices per question; -1 presses Next without a tap.
    void quiz_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<bool>("allRight");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("result");
        QTest::newRow("four right") << "video-exposure" << true << 4 << "Perfect!";
        // photo-colour has two questions, so a score of 2 is already perfect.
        QTest::newRow("two questions right") << "photo-colour" << true << 2 << "Perfect!";
        // One wrong answer out of four scores 3 and gives the retry message.
        QTest::newRow("first wrong") << "video-exposure" << false << 3 << "Review the cards and try again.";
    }
    void quiz()
    {
        QFETCH(QString, lesson);
        QFETCH(bool, allRight);
        QFETCH(int, expected);
        QFETCH(QString, result);
        const QList<QuizQuestion> questions = LessonLibrary::lesson(lesson)->quiz;
        QuizLogic quiz;
        quiz.setLessonId(lesson);
        QSignalSpy finished(&quiz, &QuizLogic::quizFinished);
        for (int q = 0; q < questions.size(); ++q) {
            QCOMPARE(quiz.counter(), QStringLiteral("Question %1 of %2").arg(q + 1).arg(questions.size()));
            const int answer = questions.at(q).answer;
            // Picks the next option, wrapping around: an answer of 3 with four options gives 0.
            // This differs from the answer whenever a question has two or more options.
            const int wrong = (answer + 1) % int(questions.at(q).options.size());
            quiz.next(); // nothing picked yet: no effect
            QCOMPARE(quiz.index(), q);
            const int first = (q == 0 && !allRight) ? wrong : answer;
            quiz.pick(first);
            // The second tap is ignored, so picked() still holds the first one.
            quiz.pick(answer); // the first tap is final
            QCOMPARE(quiz.picked(), first);
            const QVariantList options = quiz.options();
            // After any tap, the correct option is marked right, even if the user picked another
            // option.
            QCOMPARE(options.at(answer).toMap().value("mark").toString(), QStringLiteral("right"));
            // The wrong option is marked only if it was the one picked; otherwise its mark is
            // empty.
            QCOMPARE(options.at(wrong).toMap().value("mark").toString(),
                     first == wrong ? QStringLiteral("wrong") : QString());
            // On the last question the button becomes "See score", and pressing it finishes the
            // quiz.
            QCOMPARE(quiz.nextText(), q + 1 == questions.size() ? QStringLiteral("See score") : QStringLiteral("Next"));
            quiz.next();
        }
        QVERIFY(quiz.finished());
        // quizFinished fires once per run, with the score as its first argument.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), expected);
        QCOMPARE(quiz.scoreText(), QStringLiteral("%1/%2").arg(expected).arg(questions.size()));
        QCOMPARE(quiz.resultText(), result);
        QCOMPARE(quiz.perfect(), expected == questions.size());

        // tryAgain clears the finished state, the index, the score and the pick, so the same quiz
        // can be taken again.
        quiz.tryAgain();
        QVERIFY(!quiz.finished());
        QCOMPARE(quiz.index(), 0);
        QCOMPARE(quiz.score(), 0);
        QCOMPARE(quiz.picked(), -1);
        for (int q = 0; q < questions.size(); ++q) {
            quiz.pick(questions.at(q).answer);
            quiz.next();
        }
        // The second run emits quizFinished again, this time with a full score.
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0).toInt(), int(questions.size()));
    }

    void optionFill_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("fill");
        // With no pick yet (-1), every option is idle, including the right one.
        QTest::newRow("before a tap") << 1 << 1 << -1 << "idle";
        // The correct option is shown as right even when a different option was picked.
        QTest::newRow("right answer") << 1 << 1 << 0 << "right";
        QTest::newRow("wrong pick") << 0 << 1 << 0 << "wrong";
        // An option that is neither the answer nor the pick stays "other".
        QTest::newRow("other") << 2 << 1 << 0 << "other";
        QTest::newRow("right pick") << 1 << 1 << 1 << "right";
    }
    void optionFill()
    {
        QFETCH(int, option);
        QFETCH(int, answer);
        QFETCH(int, picked);
        QFETCH(QString, fill);
        QCOMPARE(QuizLogic::background(option, answer, picked), fill);
    }

    // Questions are set directly to an empty list instead of loading a lesson.
    void emptyQuizIsHarmless()
    {
        QuizLogic quiz;
        quiz.setQuestions({});
        QCOMPARE(quiz.question(), QString());
        QVERIFY(quiz.options().isEmpty());
        // pick and next have nothing to act on, so the quiz never finishes.
        quiz.pick(0);
        quiz.next();
        QVERIFY(!quiz.finished());
    }

    void drill()
    {
        DrillLogic drill;
        drill.setLessonId(QStringLiteral("video-exposure"));
        // video-exposure's drill has three checklist items and no technique tiles.
        QCOMPARE(drill.checklist().size(), 3);
        QVERIFY(drill.techniques().isEmpty());
        QCOMPARE(drill.completeText(), QStringLiteral("Mark drill as done"));
        // toggle flips one item; completion needs every item ticked, so two of three is not
        // enough.
        drill.toggle(0);
        drill.toggle(2);
        QVERIFY(!drill.canComplete());
        drill.toggle(1);
        QVERIFY(drill.canComplete());
        QCOMPARE(drill.ticked(), (QVariantList{true, true, true}));
        // Unticking any item takes completion away again.
        drill.toggle(1);
        QVERIFY(!drill.canComplete());
        QCOMPARE(drill.ticked(), (QVariantList{true, false, true}));
        drill.toggle(7); // out of range: ignored
        QVERIFY(!drill.canComplete());

        // Marking the drill done shows every item ticked. canComplete turns false because there is
        // nothing left to complete, and the label changes.
        drill.setDone(true);
        QCOMPARE(drill.ticked(), (QVariantList{true, true, true}));
        QVERIFY(!drill.canComplete());
        QCOMPARE(drill.completeText(), QStringLiteral("Drill completed"));

        DrillLogic movement;
        movement.setLessonId(QStringLiteral("video-movement"));
        // Techniques keep the lesson's order.
        QCOMPARE(movement.techniques(), (QStringList{"lockedOff", "pushIn", "parallax"}));
    }
};

// Runs under a console application with no GUI. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLearnLogic)
#include "tst_learnlogic.moc"
