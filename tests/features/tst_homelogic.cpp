// The home dashboard's figures without QML: the greeting by the injected
// clock, shoots coming up by day, the next lesson of the track and the lessons
// done, the camera line, and every figure following the store and the mode.
#include "ChecklistItem.h"
#include "Clock.h"
#include "GearItem.h"
#include "HomeLogic.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoredPreference.h"
#include "TempProfile.h"
#include "store/ModelContext.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// Each test gets a fresh temporary profile from init and drops it in cleanup, so no shoot, gear or
// progress carries over, while the time is pinned by setNow.
class TestHomeLogic : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProfile> m_profile;

    // Valid only between init and cleanup, because cleanup resets m_profile and this pointer would
    // then dangle.
    ModelContext *context() const { return m_profile->context(); }
    // The instant is converted once and captured by value, so every call to the clock returns that
    // same moment until the source is replaced; time never moves during a test unless setNow is
    // called again.
    static void setNow(const QDateTime &now)
    {
        const qint64 micros = Clock::toMicros(now);
        Clock::setSource([micros] { return micros; });
    }
    // Returns the pointer that insert hands back, so tests compare HomeLogic's next shoot against
    // the stored object itself.
    Shoot *addShoot(const QString &title, const QDateTime &date)
    {
        return context()->insert(
            new Shoot(title, QString(), ShootType::event, date, QStringLiteral("Porto"), false, false, {}, {}, {}));
    }
    // Builds one lesson's progress from its three parts and stores it. The expectations fit
    // completion as the average of cards, quiz score over total and drill: true, 1, 2, false gives
    // (1 + 0.5 + 0) / 3 = 0.5.
    LessonProgress *progress(const QString &id, bool cards, int score, int total, bool drill)
    {
        auto *p = new LessonProgress(id);
        p->setCardsRead(cards);
        p->setBestScore(score);
        p->setQuizTotal(total);
        p->setDrillDone(drill);
        return context()->insert(p);
    }

private slots:
    // The mode is reset to video here because Preferences::instance() is shared across tests and
    // everyLessonDone switches it to photo; the clock is pinned to 10 June at 18:00, which the
    // shoot counts depend on.
    void init()
    {
        m_profile = std::make_unique<TempProfile>();
        QVERIFY(m_profile->isOpen());
        Preferences::instance().setAppMode(AppMode::video);
        setNow(QDateTime(QDate(2026, 6, 10), QTime(18, 0)));
    }
    void cleanup()
    {
        // The injected source is cleared before the profile is destroyed, so the pinned time does
        // not outlive the test.
        Clock::setSource({});
        m_profile.reset();
    }

    // The rows sit on both sides of each switch: 11:59 and 12:00, 19:59 and 20:00. The pt rows
    // check that the same hours come out translated.
    void greeting_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("00:00") << QTime(0, 0) << "en"
                               << "Good morning";
        QTest::newRow("11:59") << QTime(11, 59) << "en"
                               << "Good morning";
        QTest::newRow("12:00") << QTime(12, 0) << "en"
                               << "Good afternoon";
        QTest::newRow("19:59") << QTime(19, 59) << "en"
                               << "Good afternoon";
        QTest::newRow("20:00") << QTime(20, 0) << "en"
                               << "Good evening";
        QTest::newRow("23:59 pt") << QTime(23, 59) << "pt"
                                  << "Boa noite";
        QTest::newRow("12:00 pt") << QTime(12, 0) << "pt"
                                  << "Boa tarde";
        QTest::newRow("06:00 pt") << QTime(6, 0) << "pt"
                                  << "Bom dia";
    }
    void greeting()
    {
        QFETCH(QTime, time);
        QFETCH(QString, language);
        QFETCH(QString, greeting);
        // The language is set before HomeLogic is built, and the date stays at 10 June so only the
        // hour varies.
        Preferences::instance().setAppLanguage(language);
        setNow(QDateTime(QDate(2026, 6, 10), time));
        HomeLogic logic(context());
        QCOMPARE(logic.greeting(), greeting);
    }

    // By the day, not the hour: today's 08:00 shoot counts at 18:00, yesterday's 23:59 does not.
    void shootsComingUp()
    {
        HomeLogic logic(context());
        // Figures come back as text, ready for the dashboard, so the test compares strings such as
        // "0" rather than integers.
        QCOMPARE(logic.upcomingCount(), QStringLiteral("0"));
        QCOMPARE(logic.nextShootObject(), nullptr);
        // Only 18 hours and 1 minute before the pinned 18:00, yet it is excluded because it falls
        // on the previous day.
        addShoot(QStringLiteral("yesterday"), QDateTime(QDate(2026, 6, 9), QTime(23, 59)));
        QCOMPARE(logic.upcomingCount(), QStringLiteral("0"));
        Shoot *later = addShoot(QStringLiteral("later"), QDateTime(QDate(2026, 6, 20), QTime(9, 0)));
        // Inserted after "later" but dated earlier, so it becomes the next shoot: the order comes
        // from the date, not from insertion.
        Shoot *today = addShoot(QStringLiteral("today"), QDateTime(QDate(2026, 6, 10), QTime(8, 0)));
        QCOMPARE(logic.upcomingCount(), QStringLiteral("2"));
        QCOMPARE(logic.nextShootObject(), today);
        QSignalSpy spy(&logic, &HomeLogic::changed);
        // Moving today's shoot to 1 July must announce a change and hand the next slot to the 20
        // June shoot.
        today->setDate(QDateTime(QDate(2026, 7, 1), QTime(8, 0)));
        QVERIFY(spy.count() > 0);
        QCOMPARE(logic.nextShootObject(), later);
        // Of two at the same time, the one stored first, as the shoots list orders them.
        addShoot(QStringLiteral("same time"), later->date());
        // The count rises to 3, but the shoot stored first at that time stays next.
        QCOMPARE(logic.upcomingCount(), QStringLiteral("3"));
        QCOMPARE(logic.nextShootObject(), later);
    }

    // What the dashboard shows moves with shoots, the kit and lesson progress;
    // a shot ticked off or a checklist item checked does not touch it.
    void announcesOnlyWhatItShows_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("announced");
        QTest::newRow("shot ticked off") << "shot" << false;
        QTest::newRow("checklist item checked") << "checklist" << false;
        QTest::newRow("shoot moved") << "shoot" << true;
        QTest::newRow("gear added") << "gear" << true;
        QTest::newRow("lesson progress") << "progress" << true;
    }
    void announcesOnlyWhatItShows()
    {
        QFETCH(QString, edit);
        QFETCH(bool, announced);
        Shoot *shoot = addShoot(QStringLiteral("soon"), QDateTime(QDate(2026, 6, 12), QTime(9, 0)));
        // The shoot carries one shot and one checklist item, so the "shot" and "checklist" rows
        // have something to tick.
        shoot->addShot(new Shot(1, QStringLiteral("Opening"), QStringLiteral("Wide"), ShotSize::wide, ShotAngle::eye,
                                QStringLiteral("pushIn"), QStringLiteral("24mm"), ShotPriority::mustHave, 4, false));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::gear, QStringLiteral("Batteries"), 1));
        HomeLogic logic(context());
        QCOMPARE(logic.nextShootObject(), shoot);
        QSignalSpy spy(&logic, &HomeLogic::changed);
        if (edit == QLatin1String("shot"))
            shoot->shots().first()->setDone(true);
        else if (edit == QLatin1String("checklist"))
            shoot->checklist().first()->setDone(true);
        else if (edit == QLatin1String("shoot"))
            shoot->setDate(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
        else if (edit == QLatin1String("gear"))
            context()->insert(new GearItem(QStringLiteral("Sony A7 IV"), GearKind::camera, {}, std::nullopt, false));
        else
            progress(LessonLibrary::lessons(AppMode::video).first().id, true, 0, 0, false);
        // A signal counts as an announcement as soon as it fires at least once; the quiet rows
        // require that none fires at all.
        QCOMPARE(spy.count() > 0, announced);
        // Moving the shoot to 1 June puts it before the pinned 10 June, so it leaves the coming-up
        // list and no next shoot remains.
        QCOMPARE(logic.nextShootObject(), edit == QLatin1String("shoot") ? nullptr : shoot);
    }

    // The shoots coming up follow the clock too: at midnight yesterday's count is stale.
    void nextDayWithoutChanges()
    {
        // At 20:00 it is still ahead of the pinned 18:00; the 11 June shoot is the second.
        addShoot(QStringLiteral("today"), QDateTime(QDate(2026, 6, 10), QTime(20, 0)));
        Shoot *tomorrow = addShoot(QStringLiteral("tomorrow"), QDateTime(QDate(2026, 6, 11), QTime(9, 0)));
        HomeLogic logic(context());
        QCOMPARE(logic.upcomingCount(), QStringLiteral("2"));
        // Only the clock moves, nothing in the store changes, so the figures must be worked out
        // from the clock each time they are read rather than kept from the last store change.
        setNow(QDateTime(QDate(2026, 6, 11), QTime(0, 1)));
        QCOMPARE(logic.upcomingCount(), QStringLiteral("1"));
        QCOMPARE(logic.nextShootObject(), tomorrow);
    }

    void nextLesson_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("total");
        QTest::newRow("video") << "video" << 9;
        QTest::newRow("photo") << "photo" << 7;
        // Capitalised "Photo" is not recognised as photo mode and falls back to the 9-lesson video
        // track.
        QTest::newRow("other text reads video") << "Photo" << 9;
    }
    void nextLesson()
    {
        QFETCH(QString, mode);
        QFETCH(int, total);
        // The raw text is stored, so unrecognised values such as "Photo" reach the mode parser
        // unchanged.
        storePreferenceText(QStringLiteral("appMode"), mode);
        HomeLogic logic(context());
        QVariantMap next = logic.nextLesson();
        // appModeFromRaw turns the same text into a mode, so the expected track matches what
        // HomeLogic reads.
        const QList<Lesson> track = LessonLibrary::lessons(appModeFromRaw(mode));
        QCOMPARE(track.size(), total);
        QCOMPARE(next.value(QStringLiteral("id")).toString(), track.first().id);
        QCOMPARE(next.value(QStringLiteral("overline")).toString(),
                 QStringLiteral("UP NEXT · LESSON 1 OF %1").arg(total));
        QCOMPARE(next.value(QStringLiteral("action")).toString(), QStringLiteral("Start lesson"));
        // With no progress stored, the first lesson is offered with "Start lesson" and completion
        // 0.
        QCOMPARE(next.value(QStringLiteral("completion")).toDouble(), 0.0);
        QCOMPARE(logic.lessonsDone(), QStringLiteral("0"));
        QCOMPARE(logic.lessonsTotal(), QStringLiteral("/ %1").arg(total));

        // The first lesson done (0.99 and over), the second half way: it is next, to continue.
        QSignalSpy spy(&logic, &HomeLogic::changed);
        // Cards read, 3 of 3 and drill done give 1.0, so the first lesson counts as done.
        progress(track.at(0).id, true, 3, 3, true);
        progress(track.at(1).id, true, 1, 2, false);
        QVERIFY(spy.count() > 0); // live, no reload
        next = logic.nextLesson();
        QCOMPARE(next.value(QStringLiteral("id")).toString(), track.at(1).id);
        // The number is 1-based: the second lesson of the track reports 2.
        QCOMPARE(next.value(QStringLiteral("number")).toInt(), 2);
        QCOMPARE(next.value(QStringLiteral("action")).toString(), QStringLiteral("Continue"));
        QCOMPARE(next.value(QStringLiteral("completion")).toDouble(), 0.5);
        QCOMPARE(logic.lessonsDone(), QStringLiteral("1"));

        // The same HomeLogic is read again after the language change, so the overline is built in
        // the current language on each call.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(logic.nextLesson().value(QStringLiteral("overline")).toString(),
                 QStringLiteral("A SEGUIR · LIÇÃO 2 DE %1").arg(total));
        // Restored by hand because init does not reset the language and Preferences is shared with
        // later tests.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
    }

    void everyLessonDone()
    {
        HomeLogic logic(context());
        for (const Lesson &l : LessonLibrary::lessons(AppMode::video))
            progress(l.id, true, 99, 100, true); // (1 + 0.99 + 1) / 3 = 0.9967
        // When every lesson of the track is done, nextLesson returns an empty map.
        QVERIFY(logic.nextLesson().isEmpty());
        QCOMPARE(logic.lessonsDone(), QStringLiteral("9"));
        QSignalSpy spy(&logic, &HomeLogic::changed);
        Preferences::instance().setAppMode(AppMode::photo);
        QVERIFY(spy.count() >= 1);
        // The photo track holds lessons with no stored progress, so switching mode gives a next
        // lesson again.
        QVERIFY(!logic.nextLesson().isEmpty()); // photo-only lessons are not done
    }

    void cameraLine()
    {
        HomeLogic logic(context());
        // With no camera stored, the line falls back to the mode's coach text.
        QCOMPARE(logic.cameraLine(), QStringLiteral("Your video coach"));
        context()->insert(new GearItem(QStringLiteral("Sigma 24-70"), GearKind::zoomLens, {}, std::nullopt, false));
        // A zoom lens alone does not change the line; only gear of kind camera does.
        QCOMPARE(logic.cameraLine(), QStringLiteral("Your video coach")); // lenses only
        context()->insert(new GearItem(QStringLiteral("Sony A7 IV"), GearKind::camera, {}, std::nullopt, false));
        QVERIFY(logic.cameraLine().contains(QStringLiteral(" · ")));
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        // The last GearItem fetched is the camera; with it removed, the line falls back to the
        // coach text, now in Portuguese.
        context()->remove(context()->fetch<GearItem>().last());
        QCOMPARE(logic.cameraLine(), QStringLiteral("O teu treinador de vídeo"));
        // Restored because the language is shared and init does not reset it.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
    }

    // The card's clip: the first drill technique with a video clip.
    void clipOfALesson()
    {
        // A default lesson whose only technique is unknown has no clip, so clip returns an empty
        // optional.
        Lesson lesson;
        lesson.drill.techniques = {QStringLiteral("no-such-technique")};
        QVERIFY(!HomeLogic::clip(lesson));
        // Lessons without a clip are skipped; for any lesson that has one, the technique id in
        // first must come from that lesson's drill techniques.
        for (const Lesson &l : LessonLibrary::all()) {
            const auto clip = HomeLogic::clip(l);
            if (clip)
                QVERIFY(l.drill.techniques.contains(clip->first));
        }
    }
};

// Runs every private slot in order, each data slot feeding the test of the same name row by row.
QTEST_MAIN(TestHomeLogic)
#include "tst_homelogic.moc"
