/*
 * Tests Easing::heldProgress, which turns a loop phase into eased progress with holds at both
 * ends, and Projector::project. project turns a MovementFrame and a view size into screen
 * rectangles ordered far to near, plus the horizon's y. The projector tests check focal length,
 * the near limit, the horizontal band outside which objects are dropped, the tie order for equal
 * depths, and how pitch moves the horizon. frameWith builds a camera at the origin, so depths and
 * screen positions can be worked out by hand.
 */
#include "core/movement/Easing.h"
#include "core/movement/MoveAnimations.h"
#include "core/movement/Projector.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

// Every test object is a pillar with both flags false; only position and size vary.
SceneObject thing(int id, double x, double y, double width = 0.5, double height = 1)
{
    return SceneObject{id, SceneObject::Kind::pillar, x, y, width, height, false, false};
}

// A camera at the origin looking along +y.
MovementFrame frameWith(QList<SceneObject> objects, double z = 1.6, double pitch = 0, double fov = 90)
{
    // Blur 0; the camera is fixed at x = y = 0, and only height, pitch and fov vary.
    return MovementFrame{CameraPose{0, 0, z, pi / 2, pitch, fov}, std::move(objects), 0};
}

// Lists the object ids in the order the projection draws them.
QList<int> ids(const Projector::Projection &p)
{
    QList<int> out;
    for (const auto &o : p.objects)
        out.append(o.object.id);
    return out;
}
} // namespace

class TestMovementScene : public QObject {
    Q_OBJECT

private slots:
    // With a hold of 0.18, progress is 0 up to 0.18 and 1 from 0.82, and phases outside [0, 1] are
    // clamped. In between, c = (t - 0.18) / 0.64 goes through a cubic ease in and out.
    void heldProgress_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("hold end") << 0.18 << 0.0;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("end hold") << 0.82 << 1.0;
        QTest::newRow("end") << 1.0 << 1.0;
        QTest::newRow("before start") << -0.3 << 0.0;
        QTest::newRow("after end") << 1.4 << 1.0;
        // c = 0.25: 4c^3; c = 0.75: 1 - (2 - 2c)^3 / 2
        QTest::newRow("quarter") << 0.18 + 0.64 * 0.25 << 0.0625;
        QTest::newRow("three quarters") << 0.18 + 0.64 * 0.75 << 0.9375;
    }
    void heldProgress()
    {
        QFETCH(double, t);
        QFETCH(double, expected);
        QCOMPARE_LT(std::abs(Easing::heldProgress(t, 0.18) - expected), 1e-12);
    }

    void heldProgressIsContinuousAtMiddle()
    {
        // The two cubic halves meet at c = 0.5, where 4 * 0.125 and 1 - 1 / 2 both give 0.5. below
        // < above shows the curve still rises there.
        const double below = Easing::heldProgress(0.5 - 1e-9, 0.18);
        const double above = Easing::heldProgress(0.5 + 1e-9, 0.18);
        QCOMPARE_LT(std::abs(below - 0.5), 1e-8);
        QCOMPARE_LT(std::abs(above - 0.5), 1e-8);
        QVERIFY(below < above);
    }

    // Locked-off frame at phase 0 into 320 x 180: every object, far first.
    void lockedOffWorkedExample()
    {
        const auto frame = MoveAnimations::frame(MoveID::lockedOff, 0);
        const auto p = Projector::project(frame, QSizeF(320, 180));
        // Pitch 0 puts the horizon at half the view height.
        QCOMPARE(p.horizonY, 90.0);
        // Depth here is distance ahead of the camera, which stands at y = -4.5: the subject, id
        // 10, is 4.5 deep and sits sixth in far-to-near order.
        QCOMPARE(ids(p), (QList<int>{5, 2, 1, 4, 3, 10, 7, 6}));
        const QList<double> depths{16.5, 14.5, 13.5, 9.5, 9.0, 4.5, 2.3, 2.1};
        for (int i = 0; i < depths.size(); ++i)
            QCOMPARE_LT(std::abs(p.objects[i].depth - depths[i]), 1e-9);

        const QRectF subject = p.objects[5].rect;
        QCOMPARE_LT(std::abs(subject.x() - 143.06), 0.01);
        QCOMPARE_LT(std::abs(subject.y() - 80.76), 0.01);
        // 33.87 is f * 0.55 / 4.5 with f = 277.13, as checked in focalLength below.
        QCOMPARE_LT(std::abs(subject.width() - 33.87), 0.01);
        QCOMPARE_LT(std::abs(subject.height() - 107.77), 0.01);
        QVERIFY(subject.bottom() > 180); // feet below the bottom edge
        // The foreground plants are only partly in view and still drawn.
        for (int i : {6, 7}) {
            const QRectF r = p.objects[i].rect;
            QVERIFY(r.left() < 0 || r.right() > 320 || r.bottom() > 180);
        }
    }

    void focalLength()
    {
        // The subject, 4.5 m ahead and 0.55 m wide, is f * 0.55 / 4.5 points wide.
        const auto p = Projector::project(MoveAnimations::frame(MoveID::lockedOff, 0), QSizeF(320, 180));
        // f = (view width / 2) / tan(fov / 2) = 160 / tan(30°), since the locked-off fov is 60°.
        const double f = 160 / std::tan(pi / 6);
        QCOMPARE_LT(std::abs(f - 277.13), 0.01);
        QCOMPARE_LT(std::abs(p.objects[5].rect.width() - f * 0.55 / 4.5), 1e-9);
    }

    void nearLimit_data()
    {
        QTest::addColumn<double>("cameraZ");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("kept");
        // The near limit is 0.15 m: a point exactly 0.15 ahead is dropped and 0.16 is kept.
        QTest::newRow("foot at 0.15 m") << 1.6 << 0.0 << 0.15 << 1.0 << false;
        QTest::newRow("foot just beyond") << 1.6 << 0.0 << 0.16 << 1.0 << true;
        QTest::newRow("behind the camera") << 1.6 << 0.0 << -2.0 << 1.0 << false;
        // Looking down 45 degrees from the ground: a tall object's top is behind the camera plane.
        QTest::newRow("top too near") << 0.0 << -pi / 4 << 1.0 << 1.0 << false;
        QTest::newRow("short object kept") << 0.0 << -pi / 4 << 1.0 << 0.5 << true;
    }
    void nearLimit()
    {
        QFETCH(double, cameraZ);
        QFETCH(double, pitch);
        QFETCH(double, y);
        QFETCH(double, height);
        QFETCH(bool, kept);
        const auto p = Projector::project(frameWith({thing(1, 0, y, 0.5, height)}, cameraZ, pitch), QSizeF(100, 100));
        QCOMPARE(p.objects.size(), kept ? 1 : 0);
    }

    void objectStraightAhead()
    {
        const auto p = Projector::project(frameWith({thing(1, 0, 4, 0.5, 2.0)}), QSizeF(200, 100));
        QCOMPARE(p.objects.size(), 1);
        const QRectF r = p.objects[0].rect;
        // An object at x = 0 is centred at half the view width, 100 of 200.
        QCOMPARE_LT(std::abs(r.center().x() - 100), 1e-9);
        QCOMPARE(p.horizonY, 50.0);
        QVERIFY(r.bottom() > p.horizonY); // camera above the ground
        QVERIFY(r.top() < p.horizonY);    // object taller than the camera height
    }

    // f = 50 in a 100-wide view at 90 degrees; a 0.5 m object 1 m away is 25 points wide.
    void horizontalBand_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("kept");
        // The centre is at 50 + 50x and the width is 25. At x = -3.26 the right edge is -100.5,
        // past -100; at x = 3.26 the left edge is 200.5, past 200. So objects are kept while they
        // overlap [-w, 2w].
        QTest::newRow("right edge left of -w") << -3.26 << false;
        QTest::newRow("right edge just inside -w") << -3.24 << true;
        QTest::newRow("left edge right of 2w") << 3.26 << false;
        QTest::newRow("left edge just inside 2w") << 3.24 << true;
        QTest::newRow("partly out of view") << 1.0 << true;
    }
    void horizontalBand()
    {
        QFETCH(double, x);
        QFETCH(bool, kept);
        const auto p = Projector::project(frameWith({thing(1, x, 1)}), QSizeF(100, 100));
        QCOMPARE(p.objects.size(), kept ? 1 : 0);
    }

    void equalDepthsKeepSceneOrder()
    {
        const auto p = Projector::project(frameWith({thing(1, 1, 5), thing(2, -1, 5), thing(3, 0, 8), thing(4, 0, 5)}),
                                          QSizeF(300, 200));
        // Ids 1, 2 and 4 share depth 5, so their scene order is kept after the deeper id 3.
        QCOMPARE(ids(p), (QList<int>{3, 1, 2, 4}));
    }

    void pitchMovesHorizon_data()
    {
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("horizonY");
        QTest::newRow("level") << 0.0 << 100.0;
        // Here f = 100 in a 200-wide view at 90°, so the horizon sits at 100 + f * tan(pitch);
        // looking up moves it down the screen.
        QTest::newRow("looking up") << pi / 8 << 100 + 100 * std::tan(pi / 8);
        QTest::newRow("looking down") << -pi / 8 << 100 - 100 * std::tan(pi / 8);
    }
    void pitchMovesHorizon()
    {
        QFETCH(double, pitch);
        QFETCH(double, horizonY);
        const auto p = Projector::project(frameWith({}, 1.6, pitch), QSizeF(200, 200));
        QCOMPARE_LT(std::abs(p.horizonY - horizonY), 1e-9);
    }

    void zeroWidthView()
    {
        // With zero width no object is kept, but the horizon is still placed at half the height.
        const auto p = Projector::project(MoveAnimations::frame(MoveID::lockedOff, 0), QSizeF(0, 120));
        QVERIFY(p.objects.isEmpty());
        QCOMPARE(p.horizonY, 60.0);
    }
};

// Runs without a QApplication.
QTEST_APPLESS_MAIN(TestMovementScene)
#include "tst_movementscene.moc"
