/*
 * Tests MoveAnimations::frame, which maps a move and a loop phase to a MovementFrame holding a
 * camera pose, scene objects and a motion blur amount. It also tests the MovementLoop helpers that
 * turn elapsed seconds into a phase, keep the scrub position across pause and resume, report held
 * stretches and sample a camera path. Most checks are table-driven: a _data slot lists moves,
 * phases and expected values, and the slot after it fetches a row and compares with the near()
 * tolerance. The subject is always looked up by id 10.
 */
#include "core/movement/MoveAnimations.h"
#include "core/movement/MovementLoop.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

// Absolute, inclusive tolerance; the default 1e-9 suits values computed in a handful of double
// operations.
bool near(double a, double b, double tolerance = 1e-9) { return std::abs(a - b) <= tolerance; }

// Linear scan that returns the first object with the id, or nullptr. Callers that dereference the
// result straight away rely on the id being in the frame.
const SceneObject *find(const MovementFrame &f, int id)
{
    for (const auto &o : f.objects)
        if (o.id == id)
            return &o;
    return nullptr;
}

// The same three moves appear in the holding rows as never holding, so this split must match
// MovementLoop::isHolding.
bool isHeldMove(MoveID m) { return m != MoveID::lockedOff && m != MoveID::whipPan && m != MoveID::handheld; }
} // namespace

// Needed so MoveID can be used as a QTest column type and read with QFETCH.
Q_DECLARE_METATYPE(MoveID)

class TestMoveAnimations : public QObject {
    Q_OBJECT

private slots:
    // baseScene takes the subject's x, y and facing-away flag; the seven surrounding objects have
    // fixed ids 1 to 7 and the subject, id 10, comes last.
    void baseScene()
    {
        const auto scene = MoveAnimations::baseScene(1.5, -2, true);
        QCOMPARE(scene.size(), 8);
        const QList<int> ids{1, 2, 3, 4, 5, 6, 7, 10};
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(scene[i].id, ids[i]);
        const SceneObject &subject = scene.last();
        QCOMPARE(subject.kind, SceneObject::Kind::person);
        QCOMPARE(subject.x, 1.5);
        QCOMPARE(subject.y, -2.0);
        QVERIFY(subject.facingAway);
        QVERIFY(subject.isSubject);
        for (int i = 0; i < 7; ++i)
            QVERIFY(!scene[i].isSubject && !scene[i].facingAway);
    }

    // Held moves sit still for the first and last 18 % of the loop.
    void holdsAtBothEnds_data()
    {
        // One row per held move, named by the enum's raw name so a failure names the move.
        QTest::addColumn<MoveID>("move");
        for (MoveID m : EnumTraits<MoveID>::all)
            if (isHeldMove(m))
                QTest::newRow(EnumTraits<MoveID>::raw(m)) << m;
    }
    // Equal frames across [0, 0.18] and [0.82, 1] show the holds. The checks at 0.5 and start
    // versus end make sure the move actually travels between the holds rather than standing still
    // throughout.
    void holdsAtBothEnds()
    {
        QFETCH(MoveID, move);
        const auto start = MoveAnimations::frame(move, 0);
        QCOMPARE(MoveAnimations::frame(move, 0.1), start);
        QCOMPARE(MoveAnimations::frame(move, 0.18), start);
        const auto end = MoveAnimations::frame(move, 1.0);
        QCOMPARE(MoveAnimations::frame(move, 0.82), end);
        QCOMPARE(MoveAnimations::frame(move, 0.9), end);
        QVERIFY(!(MoveAnimations::frame(move, 0.5) == start));
        QVERIFY(!(start == end));
    }

    // Camera pose of each move at the start hold, half way and the end hold.
    void cameraPoses_data()
    {
        QTest::addColumn<MoveID>("move");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("yaw");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("fov");
        // Yaw pi/2 faces +y. Other yaws are atan2(dy, dx) toward a target: at the pan start the
        // camera is at (0, -4.5) and the subject at (-2.5, 0), giving atan2(4.5, -2.5).
        const double half = pi / 2;
        // An arbitrary mid-loop phase; a locked-off camera gives the same pose at every phase.
        QTest::newRow("lockedOff") << MoveID::lockedOff << 0.37 << 0.0 << -4.5 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("pan start") << MoveID::pan << 0.0 << 0.0 << -4.5 << 1.6 << std::atan2(4.5, -2.5) << 0.0 << 60.0;
        QTest::newRow("pan middle") << MoveID::pan << 0.5 << 0.0 << -4.5 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("pan end") << MoveID::pan << 1.0 << 0.0 << -4.5 << 1.6 << std::atan2(4.5, 2.5) << 0.0 << 60.0;
        QTest::newRow("tilt start") << MoveID::tilt << 0.0 << 0.0 << -2.8 << 1.5 << half << -0.42 << 45.0;
        // The middle pitch is exactly half of -0.42 because eased progress is 0.5 at phase 0.5.
        QTest::newRow("tilt middle") << MoveID::tilt << 0.5 << 0.0 << -2.8 << 1.5 << half << -0.21 << 45.0;
        QTest::newRow("tilt end") << MoveID::tilt << 1.0 << 0.0 << -2.8 << 1.5 << half << 0.0 << 45.0;
        QTest::newRow("pushIn start") << MoveID::pushIn << 0.0 << 0.0 << -5.5 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("pushIn end") << MoveID::pushIn << 1.0 << 0.0 << -1.8 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("pullOut start") << MoveID::pullOut << 0.0 << 0.0 << -1.8 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("pullOut end") << MoveID::pullOut << 1.0 << 0.0 << -5.5 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("truck start") << MoveID::truck << 0.0 << -2.2 << -4.0 << 1.6 << half << 0.0 << 60.0;
        QTest::newRow("truck end") << MoveID::truck << 1.0 << 2.2 << -4.0 << 1.6 << half << 0.0 << 60.0;
        // The parallax and reveal cameras aim at the origin. At x = -2.4, y = -3.6 the offset to
        // the origin is (2.4, 3.6), hence atan2(3.6, 2.4).
        QTest::newRow("parallax start") << MoveID::parallax << 0.0 << -2.4 << -3.6 << 1.6 << std::atan2(3.6, 2.4) << 0.0
                                        << 60.0;
        QTest::newRow("parallax end") << MoveID::parallax << 1.0 << 2.4 << -3.6 << 1.6 << std::atan2(3.6, -2.4) << 0.0
                                      << 60.0;
        QTest::newRow("follow end") << MoveID::follow << 1.0 << 0.0 << 2.4 << 1.5 << half << 0.0 << 60.0;
        QTest::newRow("lead start") << MoveID::lead << 0.0 << 0.0 << 0.4 << 1.5 << half << 0.0 << 60.0;
        QTest::newRow("lead end") << MoveID::lead << 1.0 << 0.0 << -4.6 << 1.5 << half << 0.0 << 60.0;
        // The orbit camera sits 3.2 from the origin at angle t0, and its yaw points back along
        // (-x, -y). At the middle the angle is -pi/2, giving (0, -3.2).
        const double t0 = -(pi / 2 + 0.9);
        QTest::newRow("orbit start") << MoveID::orbit << 0.0 << 3.2 * std::cos(t0) << 3.2 * std::sin(t0) << 1.6
                                     << std::atan2(-3.2 * std::sin(t0), -3.2 * std::cos(t0)) << 0.0 << 50.0;
        QTest::newRow("orbit middle") << MoveID::orbit << 0.5 << 0.0 << -3.2 << 1.6 << half << 0.0 << 50.0;
        // Both boom pitches aim at a point 1.55 above the ground and 3.2 ahead: 1.55 - 0.5 = 1.05
        // at the start and 1.55 - 2.9 = -1.35 at the end.
        QTest::newRow("boom start") << MoveID::boom << 0.0 << 0.0 << -3.2 << 0.5 << half << std::atan2(1.05, 3.2)
                                    << 55.0;
        QTest::newRow("boom end") << MoveID::boom << 1.0 << 0.0 << -3.2 << 2.9 << half << std::atan2(-1.35, 3.2)
                                  << 55.0;
        QTest::newRow("reveal start") << MoveID::reveal << 0.0 << 0.1 << -4.4 << 1.6 << std::atan2(4.4, -0.1) << 0.0
                                      << 60.0;
        QTest::newRow("reveal end") << MoveID::reveal << 1.0 << 2.3 << -4.4 << 1.6 << std::atan2(4.4, -2.3) << 0.0
                                    << 60.0;
        QTest::newRow("handheld start") << MoveID::handheld << 0.0 << 0.0 << -3.0 << 1.6 << half << 0.0 << 60.0;
        // a = 2π is the phase-1 angle. The wobble frequencies are not whole numbers, so the sines
        // do not return to zero and the end pose differs from the start.
        const double a = 2 * pi;
        QTest::newRow("handheld end") << MoveID::handheld << 1.0 << 0.05 * std::sin(3.1 * a) + 0.02 * std::sin(7.3 * a)
                                      << -3 + 0.04 * std::sin(2.3 * a) << 1.6 + 0.02 * std::sin(5.1 * a)
                                      << half + 0.015 * std::sin(4.7 * a) << 0.01 * std::sin(3.7 * a) << 60.0;
        // Phases 0.18 and 0.82 are the hold edges. Each fov keeps the slice width 2 * distance *
        // tan(fov/2) at 2.5: distance 2.2 gives about 59.21°, distance 7.0 about 20.25°.
        QTest::newRow("dollyZoom start") << MoveID::dollyZoom << 0.18 << 0.0 << -2.2 << 1.6 << half << 0.0
                                         << 59.2089015;
        QTest::newRow("dollyZoom end") << MoveID::dollyZoom << 0.82 << 0.0 << -7.0 << 1.6 << half << 0.0 << 20.2493433;
    }
    void cameraPoses()
    {
        QFETCH(MoveID, move);
        QFETCH(double, phase);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, yaw);
        QFETCH(double, pitch);
        QFETCH(double, fov);
        const CameraPose c = MoveAnimations::frame(move, phase).camera;
        QVERIFY2(near(c.x, x), qPrintable(QString::number(c.x)));
        QVERIFY2(near(c.y, y), qPrintable(QString::number(c.y)));
        QVERIFY2(near(c.z, z), qPrintable(QString::number(c.z)));
        QVERIFY2(near(c.yaw, yaw), qPrintable(QString::number(c.yaw, 'g', 17)));
        QVERIFY2(near(c.pitch, pitch), qPrintable(QString::number(c.pitch)));
        // The fov tolerance is looser because the expected fov values are given to only seven
        // decimals.
        QVERIFY2(near(c.fov, fov, 1e-5), qPrintable(QString::number(c.fov, 'g', 10)));
    }

    void panMiddleIsExactlyAhead()
    {
        const auto f = MoveAnimations::frame(MoveID::pan, 0.5);
        // Compared with QCOMPARE instead of a tolerance: the middle of the pan must land squarely
        // on pi/2 with the subject at x = 0.
        QCOMPARE(f.camera.yaw, pi / 2);
        QCOMPARE(find(f, 10)->x, 0.0);
    }

    void handheldStartIsExactAndLoopDoesNotClose()
    {
        const CameraPose start = MoveAnimations::frame(MoveID::handheld, 0).camera;
        // At phase 0 every wobble term is sin(0) = 0, so the start is the plain pose with no
        // noise.
        QCOMPARE(start, (CameraPose{0, -3, 1.6, pi / 2, 0, 60}));
        const CameraPose end = MoveAnimations::frame(MoveID::handheld, 1).camera;
        QVERIFY(!(end == start));
        // The end may differ from the start, but by less than 0.1 in x and y, so the jump when the
        // loop wraps stays small.
        QVERIFY(near(end.x, start.x, 0.1) && near(end.y, start.y, 0.1));
    }

    void dollyZoomKeepsSliceWidth_data()
    {
        QTest::addColumn<double>("phase");
        for (double phase : {0.0, 0.3, 0.5, 0.7, 1.0})
            QTest::newRow(qPrintable(QString::number(phase))) << phase;
    }
    void dollyZoomKeepsSliceWidth()
    {
        QFETCH(double, phase);
        const CameraPose c = MoveAnimations::frame(MoveID::dollyZoom, phase).camera;
        // Half the horizontal view width at the subject is distance * tan(fov/2). c.fov * pi / 360
        // is that half angle in radians, and the distance is -c.y because the subject stands at y
        // = 0.
        const double slice = 2 * -c.y * std::tan(c.fov * pi / 360);
        QVERIFY(near(slice, 2.5));
    }

    // The lockedOff rows show the subject walking while the camera stays put: x is 0.8 at a
    // quarter of the loop and -0.8 at three quarters.
    void subjectPositions_data()
    {
        QTest::addColumn<MoveID>("move");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("lockedOff quarter") << MoveID::lockedOff << 0.25 << 0.8 << 0.0;
        QTest::newRow("lockedOff three quarters") << MoveID::lockedOff << 0.75 << -0.8 << 0.0;
        QTest::newRow("pan start") << MoveID::pan << 0.0 << -2.5 << 0.0;
        QTest::newRow("pan end") << MoveID::pan << 1.0 << 2.5 << 0.0;
        QTest::newRow("follow end") << MoveID::follow << 1.0 << 0.0 << 5.0;
        QTest::newRow("lead start") << MoveID::lead << 0.0 << 0.0 << 3.0;
        QTest::newRow("lead end") << MoveID::lead << 1.0 << 0.0 << -2.0;
        QTest::newRow("whipPan") << MoveID::whipPan << 0.5 << -2.2 << 0.0;
        QTest::newRow("orbit") << MoveID::orbit << 0.5 << 0.0 << 0.0;
    }
    void subjectPositions()
    {
        QFETCH(MoveID, move);
        QFETCH(double, phase);
        QFETCH(double, x);
        QFETCH(double, y);
        // Checked for null first, because find returns nullptr when id 10 is missing.
        const SceneObject *subject = find(MoveAnimations::frame(move, phase), 10);
        QVERIFY(subject);
        QVERIFY(near(subject->x, x));
        QVERIFY(near(subject->y, y));
    }

    void lockedOffCameraNeverMoves()
    {
        const CameraPose first = MoveAnimations::frame(MoveID::lockedOff, 0).camera;
        // Samples every 0.05 through the loop, held stretches included.
        for (double phase = 0; phase <= 1; phase += 0.05)
            QCOMPARE(MoveAnimations::frame(MoveID::lockedOff, phase).camera, first);
    }

    // Only follow turns the subject away; only reveal and the whip pan add an object.
    void sceneShape_data()
    {
        QTest::addColumn<MoveID>("move");
        for (MoveID m : EnumTraits<MoveID>::all)
            QTest::newRow(EnumTraits<MoveID>::raw(m)) << m;
    }
    void sceneShape()
    {
        QFETCH(MoveID, move);
        // Checked at phase 0.5, halfway through the loop.
        const auto f = MoveAnimations::frame(move, 0.5);
        const bool extra = move == MoveID::reveal || move == MoveID::whipPan;
        QCOMPARE(f.objects.size(), extra ? 9 : 8);
        QCOMPARE(find(f, 10)->facingAway, move == MoveID::follow);
        if (move == MoveID::reveal)
            QCOMPARE(f.objects.last(), (SceneObject{20, SceneObject::Kind::wall, 0.1, -2.7, 1.3, 3.2, false, false}));
        if (move == MoveID::whipPan)
            QCOMPARE(f.objects.last(), (SceneObject{11, SceneObject::Kind::person, 2.4, 0.5, 0.55, 1.7, false, true}));
        // Only the whip pan may blur; every other move must report exactly zero.
        if (move != MoveID::whipPan)
            QCOMPARE(f.motionBlur, 0.0);
    }

    // The yaw stays at its start value until phase 0.4 and has reached its end value by 0.6. The
    // middle row expects the mean of the two, with blur at its 12 peak.
    void whipPan_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("yaw");
        QTest::addColumn<double>("blur");
        const double end = 1.0303768265243125;
        QTest::newRow("start") << 0.0 << 2.131959739083249 << 0.0;
        QTest::newRow("just before") << 0.4 << 2.131959739083249 << 0.0;
        QTest::newRow("middle") << 0.5 << (2.131959739083249 + end) / 2 << 12.0;
        QTest::newRow("whip end") << 0.6 << end << 0.0;
        QTest::newRow("loop end") << 1.0 << end << 0.0;
    }
    void whipPan()
    {
        QFETCH(double, phase);
        QFETCH(double, yaw);
        QFETCH(double, blur);
        const auto f = MoveAnimations::frame(MoveID::whipPan, phase);
        QVERIFY2(near(f.camera.yaw, yaw, 1e-7), qPrintable(QString::number(f.camera.yaw, 'g', 17)));
        QVERIFY(near(f.motionBlur, blur, 1e-9));
        QCOMPARE(f.camera.fov, 45.0);
        QCOMPARE(f.camera.y, -3.5);
    }

    void whipBlurOnlyInsideTheWhip()
    {
        // The bound 1.0001 keeps a sample near phase 1 even though the repeated 0.01 steps carry
        // rounding error.
        for (double phase = 0; phase <= 1.0001; phase += 0.01) {
            const double blur = MoveAnimations::frame(MoveID::whipPan, phase).motionBlur;
            if (phase <= 0.4 || phase >= 0.6)
                QCOMPARE(blur, 0.0);
            else if (phase > 0.405 && phase < 0.595)
                QVERIFY(blur > 0 && blur <= 12);
        }
    }

    void loopPeriod_data()
    {
        QTest::addColumn<MoveID>("move");
        QTest::addColumn<double>("period");
        for (MoveID m : EnumTraits<MoveID>::all)
            QTest::newRow(EnumTraits<MoveID>::raw(m)) << m << (m == MoveID::whipPan ? 3.5 : 5.5);
    }
    void loopPeriod()
    {
        QFETCH(MoveID, move);
        QFETCH(double, period);
        QCOMPARE(MovementLoop::period(move), period);
    }

    void holding_data()
    {
        QTest::addColumn<MoveID>("move");
        QTest::addColumn<double>("phase");
        QTest::addColumn<bool>("holding");
        // Holding is true strictly inside the holds. The edges 0.18 and 0.82 already count as
        // moving, 0.999 still holds, and a negative phase from a clock set back counts as holding.
        QTest::newRow("pushIn 0.1") << MoveID::pushIn << 0.1 << true;
        QTest::newRow("pushIn 0.9") << MoveID::pushIn << 0.9 << true;
        QTest::newRow("pushIn 0.18") << MoveID::pushIn << 0.18 << false;
        QTest::newRow("pushIn 0.5") << MoveID::pushIn << 0.5 << false;
        QTest::newRow("pushIn 0.82") << MoveID::pushIn << 0.82 << false;
        QTest::newRow("pushIn 0.999") << MoveID::pushIn << 0.999 << true;
        QTest::newRow("pushIn clock set back") << MoveID::pushIn << -0.3 << true;
        QTest::newRow("boom 0.05") << MoveID::boom << 0.05 << true;
        // The three moves without holds must report false even at phases inside the usual hold
        // ranges.
        for (MoveID m : {MoveID::lockedOff, MoveID::whipPan, MoveID::handheld}) {
            for (double phase : {0.0, 0.1, 0.9}) {
                const QByteArray name = QByteArray(EnumTraits<MoveID>::raw(m)) + ' ' + QByteArray::number(phase);
                QTest::newRow(name.constData()) << m << phase << false;
            }
        }
    }
    void holding()
    {
        QFETCH(MoveID, move);
        QFETCH(double, phase);
        QFETCH(bool, holding);
        QCOMPARE(MovementLoop::isHolding(move, phase), holding);
    }

    void runningPhase_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("period");
        QTest::addColumn<double>("phase");
        QTest::newRow("start") << 0.0 << 5.5 << 0.0;
        // runningPhase is elapsed / period with whole loops removed: 7.0 / 3.5 = 2 wraps to 0, and
        // 0.875 / 3.5 = 0.25.
        QTest::newRow("half way") << 2.75 << 5.5 << 0.5;
        QTest::newRow("second loop") << 7.0 << 3.5 << 0.0;
        QTest::newRow("whip quarter") << 0.875 << 3.5 << 0.25;
        // A negative elapsed time keeps its sign: -1.375 / 5.5 gives -0.25, not 0.75.
        QTest::newRow("clock set back") << -1.375 << 5.5 << -0.25;
    }
    void runningPhase()
    {
        QFETCH(double, elapsed);
        QFETCH(double, period);
        QFETCH(double, phase);
        QVERIFY(near(MovementLoop::runningPhase(elapsed, period), phase));
    }

    void scrubOnPauseStaysOnTheSlider_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("scrub");
        QTest::newRow("half way") << 2.75 << 0.5;
        // Just before the loop ends, the scrub position is capped at scrubMaximum rather than
        // reported as a phase near 1. Negative elapsed time gives 0.
        QTest::newRow("last instant of the loop") << 5.4999 << MovementLoop::scrubMaximum;
        QTest::newRow("clock set back") << -1.0 << 0.0;
    }
    void scrubOnPauseStaysOnTheSlider()
    {
        QFETCH(double, elapsed);
        QFETCH(double, scrub);
        QVERIFY(near(MovementLoop::scrubOnPause(elapsed, 5.5), scrub));
    }

    void resumeContinuesFromScrub()
    {
        // Pausing at 2.75 s and playing again 10 s later resumes at phase 0.5.
        const double scrub = MovementLoop::scrubOnPause(2.75, 5.5);
        const double now = 12.75;
        // now - start equals the offset for the scrub, so the running phase picks up at 2.75 / 5.5
        // = 0.5 whatever the current time is.
        const double start = now - MovementLoop::startOffsetForScrub(scrub, 5.5);
        QVERIFY(near(MovementLoop::runningPhase(now - start, 5.5), 0.5));
    }

    void pathSamples()
    {
        const auto path = MovementLoop::pathSamples(MoveID::pushIn);
        // 51 samples means phase i / 50: index 0 is phase 0, index 25 is 0.5 and index 50 is 1.
        QCOMPARE(path.size(), 51);
        QCOMPARE(path.first(), MoveAnimations::frame(MoveID::pushIn, 0).camera);
        QCOMPARE(path.last(), MoveAnimations::frame(MoveID::pushIn, 1.0).camera);
        QCOMPARE(path[25], MoveAnimations::frame(MoveID::pushIn, 0.5).camera);
        // pushIn moves the camera from y = -5.5 to -1.8, so y must never decrease along the path,
        // holds included.
        for (int i = 1; i < path.size(); ++i)
            QVERIFY(path[i].y >= path[i - 1].y);
    }
};

// Runs without a QApplication.
QTEST_APPLESS_MAIN(TestMoveAnimations)
#include "tst_moveanimations.moc"
