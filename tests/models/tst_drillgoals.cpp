/*
 * Qt Test cases for drill goals: the fixed list of review checks each lesson aims at, and how a
 * lesson's checks are judged against those goals. DrillGoals::goals maps a lesson ID to an ordered
 * list of check IDs. DrillGoals::outcome turns the review checks into met, missed or notMeasured
 * for one goal. DrillGoals::passed gives the verdict for a whole lesson. The tables pin the goal
 * order, the exact-text lookup, which check status counts for what, and how duplicate checks are
 * settled.
 */
#include "DrillGoals.h"
#include "Lesson.h"

#include <QSet>
#include <QTest>

using Outcome = DrillGoals::Outcome;
// These lists must be registered as metatypes to serve as QTest table columns.
Q_DECLARE_METATYPE(QList<CheckID>)
Q_DECLARE_METATYPE(QList<ReviewCheck>)
Q_DECLARE_METATYPE(QList<DrillGoals::Outcome>)

class TestDrillGoals : public QObject {
    Q_OBJECT

private slots:
    void goalTable_data();
    void goalTable();
    void judging_data();
    void judging();
    void infoOutcomes();
};

namespace {
// Builds a check with only an ID and a status; the outcomes here depend on nothing else.
ReviewCheck check(CheckID id, CheckStatus status)
{
    ReviewCheck c;
    c.id = id;
    c.status = status;
    return c;
}
using C = CheckID;
using S = CheckStatus;
} // namespace

void TestDrillGoals::goalTable_data()
{
    QTest::addColumn<QString>("lessonID");
    QTest::addColumn<QList<CheckID>>("goals");

    // Lists are compared in order, so each row fixes the goal order as well as its members.
    QTest::newRow("video-exposure") << "video-exposure" << QList<C>{C::exposure, C::highlights, C::exposureStability};
    QTest::newRow("photo-exposure") << "photo-exposure" << QList<C>{C::exposure, C::highlights, C::handheldShutter};
    QTest::newRow("video-colour") << "video-colour" << QList<C>{C::exposure, C::highlights, C::whiteBalance};
    QTest::newRow("photo-colour") << "photo-colour" << QList<C>{C::exposure, C::highlights};
    QTest::newRow("composition") << "composition" << QList<C>{C::framing, C::horizon};
    QTest::newRow("lenses") << "lenses" << QList<C>{C::framing, C::faceFocus};
    QTest::newRow("focus") << "focus" << QList<C>{C::faceFocus};
    QTest::newRow("lighting") << "lighting" << QList<C>{C::exposure, C::highlights, C::faceFocus};
    QTest::newRow("video-movement") << "video-movement" << QList<C>{C::shake, C::smoothness, C::holds};
    QTest::newRow("video-coverage") << "video-coverage" << QList<C>{C::duration, C::shake, C::exposure};
    QTest::newRow("photo-storytelling") << "photo-storytelling" << QList<C>{C::horizon, C::exposure, C::highlights};
    QTest::newRow("video-audio") << "video-audio" << QList<C>{C::audioClipping, C::audioLevel, C::audioNoise};
    // Lookup is by exact text: an empty ID, a different case or the "color" spelling gives no
    // goals.
    QTest::newRow("empty id") << "" << QList<C>{};
    QTest::newRow("other case") << "Focus" << QList<C>{};
    QTest::newRow("british spelling only") << "photo-color" << QList<C>{};
}

void TestDrillGoals::goalTable()
{
    QFETCH(QString, lessonID);
    QFETCH(QList<CheckID>, goals);
    QCOMPARE(DrillGoals::goals(lessonID), goals);
}

void TestDrillGoals::judging_data()
{
    QTest::addColumn<QString>("lessonID");
    QTest::addColumn<QList<ReviewCheck>>("checks");
    QTest::addColumn<QList<Outcome>>("outcomes");
    QTest::addColumn<bool>("passed");

    // A warn on one goal makes it missed, and a single missed goal fails the lesson although the
    // other two are met.
    QTest::newRow("movement with a warning")
        << "video-movement"
        << QList<ReviewCheck>{check(C::shake, S::pass), check(C::smoothness, S::warn), check(C::holds, S::pass)}
        << QList<Outcome>{Outcome::met, Outcome::missed, Outcome::met} << false;
    // Checks about other things leave the goal unmeasured, and with nothing met the lesson fails.
    QTest::newRow("focus without a face check")
        << "focus" << QList<ReviewCheck>{check(C::exposure, S::pass), check(C::file, S::info)}
        << QList<Outcome>{Outcome::notMeasured} << false;
    // Info on audioLevel counts as unmeasured but info on audioNoise counts as met; two met and
    // one unmeasured still pass.
    QTest::newRow("audio with info level")
        << "video-audio"
        << QList<ReviewCheck>{check(C::audioClipping, S::pass), check(C::audioLevel, S::info),
                              check(C::audioNoise, S::info)}
        << QList<Outcome>{Outcome::met, Outcome::notMeasured, Outcome::met} << true;
    // A lesson whose goals are all unmeasured fails.
    QTest::newRow("audio with only an info level")
        << "video-audio" << QList<ReviewCheck>{check(C::audioLevel, S::info)}
        << QList<Outcome>{Outcome::notMeasured, Outcome::notMeasured, Outcome::notMeasured} << false;
    QTest::newRow("lenses with info framing")
        << "lenses" << QList<ReviewCheck>{check(C::faceFocus, S::pass), check(C::framing, S::info)}
        << QList<Outcome>{Outcome::met, Outcome::met} << true;
    // When one ID has two checks, the first in the list decides and the later one is ignored,
    // whichever of them passes.
    QTest::newRow("first of two checks counts")
        << "focus" << QList<ReviewCheck>{check(C::faceFocus, S::pass), check(C::faceFocus, S::fail)}
        << QList<Outcome>{Outcome::met} << true;
    QTest::newRow("first of two checks counts, failing")
        << "focus" << QList<ReviewCheck>{check(C::faceFocus, S::fail), check(C::faceFocus, S::pass)}
        << QList<Outcome>{Outcome::missed} << false;
    // The goals are horizon, exposure and highlights, so the single highlights pass fills the
    // third slot. Together the rows require at least one goal met and none missed; unmeasured
    // goals alone neither pass nor fail a lesson.
    QTest::newRow("one met, rest unmeasured")
        << "photo-storytelling" << QList<ReviewCheck>{check(C::highlights, S::pass)}
        << QList<Outcome>{Outcome::notMeasured, Outcome::notMeasured, Outcome::met} << true;
    QTest::newRow("no checks") << "composition" << QList<ReviewCheck>{}
                               << QList<Outcome>{Outcome::notMeasured, Outcome::notMeasured} << false;
    // An unknown lesson has no goals, and a lesson with no goals never passes, even with a passing
    // check.
    QTest::newRow("no goals") << "" << QList<ReviewCheck>{check(C::exposure, S::pass)} << QList<Outcome>{} << false;
}

void TestDrillGoals::judging()
{
    QFETCH(QString, lessonID);
    QFETCH(QList<ReviewCheck>, checks);
    QFETCH(QList<Outcome>, outcomes);
    QFETCH(bool, passed);

    QList<Outcome> got;
    // Outcomes are gathered in goal order so they line up with the expected list.
    for (CheckID goal : DrillGoals::goals(lessonID))
        got << DrillGoals::outcome(goal, checks);
    QCOMPARE(got, outcomes);
    QCOMPARE(DrillGoals::passed(lessonID, checks), passed);
}

void TestDrillGoals::infoOutcomes()
{
    // Information counts as meeting any goal but the sound level.
    for (CheckID id : EnumTraits<CheckID>::all) {
        // Info alone meets every check ID except audioLevel, while a warn misses every one.
        const Outcome expected = id == C::audioLevel ? Outcome::notMeasured : Outcome::met;
        QCOMPARE(DrillGoals::outcome(id, {check(id, S::info)}), expected);
        QCOMPARE(DrillGoals::outcome(id, {check(id, S::warn)}), Outcome::missed);
    }

    // Every built-in lesson has goals, and every goal list is free of repeats.
    for (const char *id : LessonIDs::all) {
        // A set built from the list keeps one copy of each ID, so equal sizes mean no goal is
        // listed twice.
        const QList<CheckID> goals = DrillGoals::goals(QString::fromLatin1(id));
        QVERIFY2(!goals.isEmpty(), id);
        QCOMPARE(QSet<CheckID>(goals.begin(), goals.end()).size(), goals.size());
    }
}

// No application object is needed for these pure table lookups.
QTEST_APPLESS_MAIN(TestDrillGoals)
#include "tst_drillgoals.moc"
