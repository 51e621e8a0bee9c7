/*
 * Tests the camera-movement diagram from its timing arithmetic up to the loaded QML screen.
 * MovementDiagramLogic's play, pause and scrub are driven with explicit times built from a fixed
 * clock. The top-down, side-view and camera-preview canvases are painted into images and checked
 * pixel by pixel against worked coordinates and colours. The shared frame sets of
 * PreviewLoopFrames are checked for drawing each frame once, keeping bytes within a budget and
 * freeing them with the last handle, and CameraPreviewLoop is checked showing those frames in a
 * real window. MovementDiagramView.qml is loaded through load() and pushIn(), which give back null
 * pointers on failure, then driven with the mouse and with accessibility actions.
 */
#include "CameraPreviewCanvas.h"
#include "CameraPreviewLoop.h"
#include "ControlAccessible.h"
#include "MovementDiagramLogic.h"
#include "PreviewLoopFrames.h"
#include "ScreenReader.h"
#include "SideViewCanvas.h"
#include "TopDownCanvas.h"
#include "core/movement/MoveAnimations.h"
#include "core/movement/Projector.h"
#include "models/Clock.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>
#include <numbers>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
// A fixed instant that init() hands to Clock. at() turns seconds after it into microseconds,
// rounded to the nearest whole one: at(2.75) is t0 + 2,750,000, and at(-1.0) lies before t0.
constexpr qint64 t0 = 1'700'000'000'000'000; // microseconds
qint64 at(double seconds) { return t0 + qint64(std::llround(seconds * 1e6)); }

// The accent every canvas is painted with, and the colour expected of the camera marker in the
// plan and side views. blue also serves as a second accent that must give a frame set of its own.
const QColor accent(0xf2, 0xa3, 0x3a);
const QColor blue(0, 122, 255);

// Accent and size are set before paint() because the canvas paints with them. The transparent fill
// means any pixel the canvas leaves untouched reads as transparent rather than as leftover memory.
QImage render(MovementCanvas &canvas, QSize size)
{
    canvas.setAccentColor(accent);
    canvas.setSize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    canvas.paint(&painter);
    return image;
}

// Compares red, green and blue only; alpha is ignored. Each channel may differ by up to the
// tolerance, so with the default of 6, (242, 163, 58) and (246, 160, 60) count as close.
bool close(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Used only in failure messages, so a failed colour check prints the pixel that was found.
QString describe(QColor c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// A level camera looking along +y at one person 3 m ahead, nothing else.
MovementFrame onePerson(bool facingAway, bool isSubject)
{
    return MovementFrame{CameraPose{0, -3, 1.6, std::numbers::pi / 2, 0, 60},
                         {SceneObject{10, SceneObject::Kind::person, 0, 0, 0.55, 1.75, facingAway, isSubject}},
                         0};
}
} // namespace

// Lets MoveID be a QTest column type and be read back with QFETCH in diagramKind.
Q_DECLARE_METATYPE(MoveID)

class TestMovementDiagram : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every MovementDiagramLogic made in a test starts its loop at t0, so at(s) means s
        // seconds into the loop. This holds for logic created inside QML views as well.
        Clock::setSource([] { return t0; });
    }
    // Hands Clock an empty source again, so the fixed time does not carry past this test.
    void cleanup() { Clock::setSource({}); }

    // scrub is the elapsed time as a fraction of the period. For example, 2.75 / 5.5 = 0.5; orbit
    // at 6.875 s is 1.375 s into its second loop, which gives 0.25; and 4.375 s of a 3.5 s whip
    // pan gives 0.875 / 3.5 = 0.25. 0.9998 of a loop is clamped to 0.999, and a time before t0
    // gives 0.0.
    void pauseFreezesTheShownPhase_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("scrub");
        QTest::newRow("half of a 5.5 s loop") << "pushIn" << 2.75 << 0.5;
        QTest::newRow("second loop") << "orbit" << 5.5 + 1.375 << 0.25;
        QTest::newRow("whip pan loops in 3.5 s") << "whipPan" << 1.75 << 0.5;
        QTest::newRow("whip pan second loop") << "whipPan" << 3.5 + 0.875 << 0.25;
        QTest::newRow("last instant stays on the slider") << "pushIn" << 5.5 * 0.9998 << 0.999;
        QTest::newRow("clock set back") << "pushIn" << -1.0 << 0.0;
    }
    // Pausing turns the time it is given into the slider's value, and from then on the shown phase
    // is that value.
    void pauseFreezesTheShownPhase()
    {
        QFETCH(QString, move);
        QFETCH(double, seconds);
        QFETCH(double, scrub);
        MovementDiagramLogic logic;
        logic.setMove(move);
        QVERIFY(logic.playing());
        logic.togglePlayingAt(at(seconds));
        QVERIFY(!logic.playing());
        // Compared within 1e-9 rather than exactly, because the fraction comes from floating-point
        // division.
        QCOMPARE_LT(std::abs(logic.scrub() - scrub), 1e-9);
        QCOMPARE(logic.phase(), logic.scrub());
    }

    // Traced: 1.1 s / 5.5 s = 0.2 while playing. Pausing at 2.75 s fixes 0.5, and a later advance
    // changes nothing. Resuming at 20 s keeps 0.5, so resuming starts the loop again from the
    // slider's value, and 1.375 s later the phase is 0.5 + 1.375 / 5.5 = 0.75.
    void playResumesFromTheSlider()
    {
        MovementDiagramLogic logic;
        logic.setMove(QStringLiteral("pushIn"));
        logic.advanceAt(at(1.1));
        QCOMPARE_LT(std::abs(logic.phase() - 0.2), 1e-9);
        logic.togglePlayingAt(at(2.75));
        logic.advanceAt(at(9)); // paused: the clock is ignored
        QCOMPARE_LT(std::abs(logic.phase() - 0.5), 1e-9);
        logic.togglePlayingAt(at(20));
        QCOMPARE_LT(std::abs(logic.phase() - 0.5), 1e-9);
        logic.advanceAt(at(20 + 1.375));
        QCOMPARE_LT(std::abs(logic.phase() - 0.75), 1e-9);
    }

    // setScrub while playing records nothing visible: the phase stays at 0.0, the start of the
    // loop, because the clock never moved from t0.
    void scrubMovesThePhaseOnlyWhilePaused()
    {
        MovementDiagramLogic logic;
        logic.setMove(QStringLiteral("truck"));
        logic.setScrub(0.3);
        QCOMPARE(logic.phase(), 0.0);
        logic.togglePlayingAt(at(0));
        logic.setScrub(0.3);
        QCOMPARE(logic.phase(), 0.3);
        logic.setScrub(1.0);
        // A scrub of 1.0 is held at 0.999, so the slider's end stays within the loop.
        QCOMPARE(logic.scrub(), 0.999);
        QCOMPARE(logic.phase(), 0.999);
        QVERIFY(logic.holdVisible()); // the slider's end shows the end hold
    }

    // A clock behind the loop's start gives a negative phase, -1.375 / 5.5 = -0.25, which is not
    // wrapped into the loop. It counts as the start hold.
    void clockSetBackShowsTheStartHold()
    {
        MovementDiagramLogic logic;
        logic.setMove(QStringLiteral("pushIn"));
        logic.advanceAt(at(-1.375));
        QCOMPARE_LT(std::abs(logic.phase() - -0.25), 1e-9);
        QVERIFY(logic.holdVisible());
    }

    // Push-in holds near both ends of its loop and moves in the middle. The other three moves show
    // no hold badge at the phases given here.
    void holdBadge_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<double>("phase");
        QTest::addColumn<bool>("visible");
        QTest::newRow("push-in start hold") << "pushIn" << 0.1 << true;
        QTest::newRow("push-in end hold") << "pushIn" << 0.9 << true;
        QTest::newRow("push-in moving") << "pushIn" << 0.5 << false;
        QTest::newRow("locked-off") << "lockedOff" << 0.1 << false;
        QTest::newRow("whip pan") << "whipPan" << 0.9 << false;
        QTest::newRow("handheld") << "handheld" << 0.1 << false;
    }
    void holdBadge()
    {
        QFETCH(QString, move);
        QFETCH(double, phase);
        QFETCH(bool, visible);
        MovementDiagramLogic logic;
        logic.setMove(move);
        // Pausing first, since only a paused diagram lets setScrub move the phase.
        logic.togglePlayingAt(at(0));
        logic.setScrub(phase);
        QCOMPARE(logic.holdVisible(), visible);
    }

    // One row for each MoveID in EnumTraits' list, named by its raw string, so a new move is
    // checked with no change here.
    void diagramKind_data()
    {
        QTest::addColumn<MoveID>("move");
        for (MoveID m : EnumTraits<MoveID>::all)
            QTest::newRow(EnumTraits<MoveID>::raw(m)) << m;
    }
    // setMove takes the raw string and move() gives back the same string. Only tilt and boom use
    // the side view, and whip pan alone loops in 3.5 s instead of 5.5 s.
    void diagramKind()
    {
        QFETCH(MoveID, move);
        MovementDiagramLogic logic;
        logic.setMove(rawValue(move));
        QCOMPARE(logic.move(), rawValue(move));
        QCOMPARE(logic.sideView(), move == MoveID::tilt || move == MoveID::boom);
        QCOMPARE(logic.period(), move == MoveID::whipPan ? 3.5 : 5.5);
    }

    // A 400 x 150 plan: 150/13 points per metre, origin at (200, 82.5).
    void topDownPlacesTheCamera()
    {
        const QSizeF size(400, 150);
        const QPointF camera = TopDownCanvas::map(0, -4.5, size);
        QCOMPARE_LT(std::abs(camera.x() - 200), 1e-9);
        // 4.5 m behind the origin at 150 / 13 points per metre is 51.92 points, so y = 82.5 +
        // 51.92 = 134.42. The next check pins that to about 134.4, which is why the blue pixel is
        // sampled on row 134.
        QCOMPARE_LT(std::abs(camera.y() - (82.5 + 4.5 * 150 / 13)), 1e-9);
        QCOMPARE_LT(std::abs(camera.y() - 134.4), 0.05);

        TopDownCanvas canvas;
        canvas.setMove(QStringLiteral("lockedOff"));
        const QImage image = render(canvas, size.toSize());
        QVERIFY2(close(image.pixelColor(200, 134), blue), qPrintable(describe(image.pixelColor(200, 134))));
        // The subject's disc at the origin.
        QVERIFY(close(image.pixelColor(200, 82), accent));
        // The drawn path of the locked-off move has exactly 51 points.
        QCOMPARE(canvas.path().size(), 51);
    }

    // Boom at phase 0 maps the camera to (180, 123) and at phase 1 to (180, 51), 72 points higher,
    // on a 400 x 150 side view.
    void sideViewWorkedExample_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<QPointF>("camera");
        QTest::newRow("low") << 0.0 << QPointF(180, 123);
        QTest::newRow("high") << 1.0 << QPointF(180, 51);
    }
    void sideViewWorkedExample()
    {
        QFETCH(double, phase);
        QFETCH(QPointF, camera);
        const QSizeF size(400, 150);
        const auto pose = MoveAnimations::frame(MoveID::boom, phase).camera;
        const QPointF mapped = SideViewCanvas::map(pose.y, pose.z, size);
        QCOMPARE_LT(QLineF(mapped, camera).length(), 1e-9);

        SideViewCanvas canvas;
        canvas.setMove(QStringLiteral("boom"));
        canvas.setPhase(phase);
        const QImage image = render(canvas, size.toSize());
        QVERIFY(close(image.pixelColor(camera.toPoint()), blue));
        // The subject bar spans x 282 ... 294 and y 85.5 ... 138.
        QVERIFY(close(image.pixelColor(288, 110), accent));
        // Pixels just left of the bar (x 280 against its left edge at 282) and just above it (y 84
        // against 85.5) must not be accent. This pins the bar's edges as well as its inside.
        QVERIFY(!close(image.pixelColor(280, 110), accent));
        QVERIFY(!close(image.pixelColor(288, 84), accent));
    }

    // pitch is in radians. Looking 1.5 down shows ground at both the top and the bottom rows.
    // Looking 1.5 up leaves an invalid bottom colour, which the test reads as sky with no exact
    // shade.
    void previewHorizonIsLimited_data()
    {
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        const QColor ground = QColor::fromRgbF(0.55f, 0.6f, 0.45f);
        QTest::newRow("looking far down") << -1.5 << ground << ground;
        QTest::newRow("looking far up") << 1.5 << QColor::fromRgbF(0.42f, 0.6f, 0.82f) << QColor();
        QTest::newRow("level") << 0.0 << QColor::fromRgbF(0.42f, 0.6f, 0.82f) << ground;
    }
    void previewHorizonIsLimited()
    {
        QFETCH(double, pitch);
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        CameraPreviewCanvas canvas;
        canvas.setFrame(MovementFrame{CameraPose{0, 0, 1.6, std::numbers::pi / 2, pitch, 60}, {}, 0});
        const QImage image = render(canvas, QSize(320, 180));
        // Rows 1 and 178 of a 180-pixel-high picture, sampled away from its exact edges.
        QVERIFY2(close(image.pixelColor(100, 1), top), qPrintable(describe(image.pixelColor(100, 1))));
        if (bottom.isValid())
            QVERIFY(close(image.pixelColor(100, 178), bottom));
        else // sky all the way down: blue stays the strongest channel
            QVERIFY(image.pixelColor(100, 178).blue() > image.pixelColor(100, 178).red());
    }

    void personColours_data()
    {
        QTest::addColumn<bool>("facingAway");
        QTest::addColumn<bool>("isSubject");
        QTest::addColumn<QColor>("head");
        QTest::addColumn<QColor>("body");
        const QColor face = QColor::fromRgbF(0.93f, 0.78f, 0.65f);
        const QColor back = QColor::fromRgbF(0.2f, 0.2f, 0.2f);
        QTest::newRow("subject facing the camera") << false << true << face << accent;
        QTest::newRow("subject facing away") << true << true << back << accent;
        QTest::newRow("bystander") << false << false << face << QColor(142, 142, 147);
    }
    // The person's on-screen box comes from Projector::project on the same frame the canvas
    // paints. The head is sampled half a head-height (d = 0.75 of the box width) below the top,
    // and the body 8 points below the head. For a box 40 wide, d = 30, so the head is sampled 15
    // below the top and the body 38 below. Both samples sit one point right of the box's centre
    // line.
    void personColours()
    {
        QFETCH(bool, facingAway);
        QFETCH(bool, isSubject);
        QFETCH(QColor, head);
        QFETCH(QColor, body);
        const MovementFrame frame = onePerson(facingAway, isSubject);
        const QRectF r = Projector::project(frame, QSizeF(320, 180)).objects.first().rect;
        CameraPreviewCanvas canvas;
        canvas.setFrame(frame);
        const QImage image = render(canvas, QSize(320, 180));
        const double d = 0.75 * r.width();
        const QColor headPixel = image.pixelColor(QPointF(r.center().x() + 1, r.top() + d / 2).toPoint());
        QVERIFY2(close(headPixel, head), qPrintable(describe(headPixel)));
        // The body is drawn at 95 % over the sky or ground behind it.
        const QColor bodyPixel = image.pixelColor(QPointF(r.center().x() + 1, r.top() + d + 8).toPoint());
        // The wider tolerance of 14 allows for the body's blend with what lies behind it.
        QVERIFY2(close(bodyPixel, body, 14), qPrintable(describe(bodyPixel)));
    }

    void whipPanBlursTheMiddleOnly()
    {
        const QSize size(320, 180);
        auto renderFrame = [&](const MovementFrame &f) {
            CameraPreviewCanvas canvas;
            canvas.setFrame(f);
            return render(canvas, size);
        };
        // The middle of a whip pan carries a blur above 11.9. The same frame with its blur set to
        // zero is the sharp reference, so any difference comes from the blur alone.
        MovementFrame middle = MoveAnimations::frame(MoveID::whipPan, 0.5);
        QCOMPARE_GT(middle.motionBlur, 11.9);
        const QImage blurred = renderFrame(middle);
        middle.motionBlur = 0;
        const QImage sharp = renderFrame(middle);
        QVERIFY(blurred != sharp);
        // The edges soften into the black behind the picture.
        QCOMPARE_LT(blurred.pixelColor(0, 90).lightness(), sharp.pixelColor(0, 90).lightness());

        // At phase 0.3 the whip pan has no blur. A canvas given a move and a phase paints exactly
        // what setFrame with MoveAnimations' frame at that phase paints.
        CameraPreviewCanvas canvas;
        canvas.setMove(QStringLiteral("whipPan"));
        canvas.setPhase(0.3);
        QCOMPARE(canvas.frame().motionBlur, 0.0);
        QCOMPARE(render(canvas, size), renderFrame(MoveAnimations::frame(MoveID::whipPan, 0.3)));
    }

    // A played-back frame is the picture the live canvas paints at the
    // frame's phase: the cards look as they did when they drew every tick.
    void loopFramesMatchTheLiveDrawing_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("push in, first frame") << "pushIn" << 0 << 1.0;
        QTest::newRow("orbit, late frame") << "orbit" << 41 << 1.0;
        QTest::newRow("whip pan, blurred middle") << "whipPan" << 27 << 1.0;
        QTest::newRow("whip pan, blurred, high density") << "whipPan" << 27 << 2.0;
    }
    // The key's size is in device pixels: 170 x 106 at a ratio of 2 is 340 x 212. Frame i stands
    // for phase i / 55, so index 27 is about 0.491. enumFromRaw falls back to lockedOff for a
    // string it does not know.
    void loopFramesMatchTheLiveDrawing()
    {
        QFETCH(QString, move);
        QFETCH(int, index);
        QFETCH(qreal, dpr);
        const int frames = 55;
        const QSizeF size(170, 106);
        const MoveID id = enumFromRaw(move, MoveID::lockedOff);
        auto set = PreviewLoopFrames::acquire({id, (size * dpr).toSize(), dpr, accent.rgba(), frames});
        const QImage played = set->frame(index);

        QImage live((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        // The live image carries the same pixel ratio, so the painter works in the same logical
        // 170 x 106 coordinates the frame set uses.
        live.setDevicePixelRatio(dpr);
        live.fill(Qt::transparent);
        QPainter painter(&live);
        CameraPreviewCanvas::render(&painter, MoveAnimations::frame(id, double(index) / frames), size, dpr, accent);
        painter.end();
        QCOMPARE(played, live);
    }

    // Every preview of a move at one size shares one set of frames, each
    // drawn once; the frames go with the last preview that shows them.
    void loopFramesAreDrawnOnceAndShared()
    {
        // Counted against whatever earlier tests still hold, since keptBytes is shared across the
        // process.
        const qsizetype before = PreviewLoopFrames::keptBytes();
        const PreviewLoopFrames::Key key{MoveID::orbit, QSize(160, 100), 1.0, accent.rgba(), 55};
        auto first = PreviewLoopFrames::acquire(key);
        auto second = PreviewLoopFrames::acquire(key);
        QCOMPARE(first.get(), second.get());
        QVERIFY(first->keeps());
        // 160 x 100 pixels x 4 bytes x 55 frames = 3,520,000 bytes, counted as soon as the set is
        // acquired, before any frame is drawn.
        QCOMPARE(PreviewLoopFrames::keptBytes(), before + 160 * 100 * 4 * 55);

        const qint64 drawn = PreviewLoopFrames::drawnFrames();
        for (int i = 0; i < 55; ++i)
            first->frame(i);
        const qint64 once = PreviewLoopFrames::drawnFrames() - drawn;
        // At least two frames and no more than 55 are drawn for a loop of 55. Held stretches can
        // share one drawing.
        QVERIFY(once > 1 && once <= 55);
        // The second loop and the other preview cost no drawing.
        for (int i = 0; i < 55; ++i)
            QCOMPARE(second->frame(i).cacheKey(), first->frame(i).cacheKey());
        QCOMPARE(PreviewLoopFrames::drawnFrames(), drawn + once);

        // Another size or colour is another set.
        auto larger = PreviewLoopFrames::acquire({MoveID::orbit, QSize(320, 200), 1.0, accent.rgba(), 55});
        auto blueSet = PreviewLoopFrames::acquire({MoveID::orbit, QSize(160, 100), 1.0, blue.rgba(), 55});
        QVERIFY(larger.get() != first.get() && blueSet.get() != first.get());

        // Only once every handle, those of the other sets included, is released does keptBytes
        // fall back to where it started.
        first.reset();
        second.reset();
        larger.reset();
        blueSet.reset();
        QCOMPARE(PreviewLoopFrames::keptBytes(), before);
    }

    // Where the camera holds still the loop draws one picture for the whole
    // stretch and each held frame shows it, as it would have drawn it.
    void loopFramesDrawStillStretchesOnce_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("holds");
        // The locked-off shot's subject keeps moving.
        QTest::newRow("locked off") << "lockedOff" << false;
        QTest::newRow("push in") << "pushIn" << true;
        QTest::newRow("orbit") << "orbit" << true;
        QTest::newRow("whip pan") << "whipPan" << true;
    }
    // changes counts the first frame plus every frame that differs from the one before. If frames
    // 10 to 14 were equal, those five would cost one draw, and the drawing count must match
    // exactly.
    void loopFramesDrawStillStretchesOnce()
    {
        QFETCH(QString, move);
        QFETCH(bool, holds);
        const int frames = 55;
        const MoveID id = enumFromRaw(move, MoveID::lockedOff);
        int changes = 1;
        for (int i = 1; i < frames; ++i)
            if (!(MoveAnimations::frame(id, double(i) / frames) == MoveAnimations::frame(id, double(i - 1) / frames)))
                ++changes;
        auto set = PreviewLoopFrames::acquire({id, QSize(120, 75), 1.0, accent.rgba(), frames});
        const qint64 drawn = PreviewLoopFrames::drawnFrames();
        QList<QImage> shown;
        for (int i = 0; i < frames; ++i)
            shown.append(set->frame(i));
        QCOMPARE(PreviewLoopFrames::drawnFrames(), drawn + changes);
        // A move holds when at least one pair of neighbouring frames is equal.
        QCOMPARE(changes < frames, holds);
        for (int i = 1; i < frames; ++i) {
            const bool still =
                MoveAnimations::frame(id, double(i) / frames) == MoveAnimations::frame(id, double(i - 1) / frames);
            if (still)
                QCOMPARE(shown[i].cacheKey(), shown[i - 1].cacheKey());
        }
        // A held frame is the picture drawn afresh at its own phase.
        const int last = frames - 1;
        QImage live(QSize(120, 75), QImage::Format_ARGB32_Premultiplied);
        live.fill(Qt::transparent);
        QPainter painter(&live);
        CameraPreviewCanvas::render(&painter, MoveAnimations::frame(id, double(last) / frames), QSizeF(120, 75), 1.0,
                                    accent);
        painter.end();
        QCOMPARE(shown[last], live);
    }

    // Past the memory budget a set keeps nothing and draws the frame asked
    // for, once for everyone who shares it.
    void loopFramesBeyondTheBudgetAreDrawnLive()
    {
        // Large enough that two sets cannot both keep their frames.
        const QSize huge(1600, 1000);
        // 1600 x 1000 x 4 x 55 x 2 = 704,000,000 bytes must exceed the budget. The small set is
        // acquired first, so it is the one that keeps its frames.
        QVERIFY(qsizetype(huge.width()) * huge.height() * 4 * 55 * 2 > PreviewLoopFrames::budget);
        auto kept = PreviewLoopFrames::acquire({MoveID::pan, QSize(100, 60), 1.0, accent.rgba(), 55});
        auto live = PreviewLoopFrames::acquire({MoveID::pan, huge, 1.0, accent.rgba(), 55});
        QVERIFY(kept->keeps());
        QVERIFY(!live->keeps());
        const qint64 drawn = PreviewLoopFrames::drawnFrames();
        const QImage a = live->frame(10);
        // Asking for the same index again costs no drawing. The next check shows that a different
        // index draws anew at full size.
        QCOMPARE(live->frame(10).cacheKey(), a.cacheKey());
        QCOMPARE(PreviewLoopFrames::drawnFrames(), drawn + 1);
        QCOMPARE(live->frame(11).size(), huge);
        QCOMPARE(PreviewLoopFrames::drawnFrames(), drawn + 2);
    }

    // The item in a window: the phase picks the frame, and the window shows it.
    void loopItemShowsTheFrameOfItsPhase_data()
    {
        // The frame index is the phase's place within the loop times 55, rounded down. For
        // example, 0.5 x 55 = 27.5 gives 27, 0.9999 x 55 = 54.99 gives 54, and 1.25 wraps to 0.25
        // x 55 = 13.75, which gives 13. Just below 1 / 55 still gives frame 0.
        QTest::addColumn<double>("phase");
        QTest::addColumn<int>("frame");
        QTest::newRow("start") << 0.0 << 0;
        QTest::newRow("just before the second frame") << 1.0 / 55 - 1e-9 << 0;
        QTest::newRow("middle") << 0.5 << 27;
        QTest::newRow("last") << 0.9999 << 54;
        QTest::newRow("next loop") << 1.25 << 13;
    }
    void loopItemShowsTheFrameOfItsPhase()
    {
        QFETCH(double, phase);
        QFETCH(int, frame);
        QQuickView view;
        view.resize(200, 125);
        CameraPreviewLoop loop(view.contentItem());
        loop.setSize(QSizeF(200, 125));
        loop.setAccentColor(accent);
        loop.setMove(QStringLiteral("pushIn"));
        loop.setPhase(phase);
        QCOMPARE(loop.frameIndex(), frame);
        // The same key the item uses, with the window's own pixel ratio, so equal cache keys show
        // that the item holds the shared image itself.
        auto set = PreviewLoopFrames::acquire(
            {MoveID::pushIn, QSize(200, 125), view.effectiveDevicePixelRatio(), accent.rgba(), 55});
        QCOMPARE(loop.currentImage().cacheKey(), set->frame(frame).cacheKey());
        view.show();
        // The window must be exposed before grabWindow() can return its rendered pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage shown = view.grabWindow();
        // A pixel of the picture, away from any line.
        QVERIFY2(close(shown.pixelColor(5, 5), set->frame(frame).pixelColor(5, 5), 2),
                 qPrintable(describe(shown.pixelColor(5, 5))));
    }

    // A card's width is seldom a whole number of pixels. Its frames are drawn
    // at the size rounded up and shown pixel for pixel, not scaled down by
    // the fraction, which would resample every frame of every card on each
    // tick and soften the picture.
    void loopItemShowsItsFramesUnscaled_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("whole pixels") << QSizeF(200, 125);
        QTest::newRow("fractional width and height") << QSizeF(170.4, 106.3);
        QTest::newRow("just over a pixel") << QSizeF(181.02, 113.1);
    }
    void loopItemShowsItsFramesUnscaled()
    {
        QFETCH(QSizeF, size);
        QQuickView view;
        view.resize(220, 140);
        view.setColor(Qt::white);
        CameraPreviewLoop loop(view.contentItem());
        loop.setSize(size);
        loop.setAccentColor(accent);
        loop.setMove(QStringLiteral("orbit"));
        loop.setPhase(0.3);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage frame = loop.currentImage();
        QVERIFY(!frame.isNull());
        // The size is rounded up on each side: 170.4 x 106.3 becomes 171 x 107, and 181.02 x 113.1
        // becomes 182 x 114.
        const QSize pixels(int(std::ceil(size.width())), int(std::ceil(size.height())));
        QCOMPARE(frame.size(), pixels);
        const QImage shown = view.grabWindow().copy(QRect(QPoint(0, 0), pixels));
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), frame.convertToFormat(QImage::Format_RGB32));
    }

    void screenLoadsAndPaints_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("diagram");
        QTest::newRow("push-in") << "pushIn"
                                 << "topDownDiagram";
        QTest::newRow("tilt") << "tilt"
                              << "sideViewDiagram";
        QTest::newRow("whip pan") << "whipPan"
                                  << "topDownDiagram";
    }
    void screenLoadsAndPaints()
    {
        QFETCH(QString, move);
        QFETCH(QString, diagram);
        // Any message logged while the screen loads or paints fails the test, since the pattern
        // matches every text.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        auto view = load(move);
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        auto *loader = root->findChild<QQuickItem *>(QStringLiteral("diagram"));
        QVERIFY(loader);
        // The diagram may be a descendant of the loader or its first child item; either passes.
        QVERIFY(loader->findChild<QQuickItem *>(diagram) || loader->childItems().value(0)->objectName() == diagram);

        auto *preview = root->findChild<CameraPreviewCanvas *>(QStringLiteral("cameraPreview"));
        QVERIFY(preview);
        QCOMPARE(preview->move(), move);
        QCOMPARE_GT(preview->width(), 0);
        // The preview keeps a 16:9 shape, so a width of 400 gives a height of 225.
        QCOMPARE(preview->height(), preview->width() * 9 / 16);

        // What reaches the window is what the canvas draws for the shown frame.
        const QImage shot = view->grabWindow();
        CameraPreviewCanvas reference;
        reference.setFrame(preview->frame());
        reference.setAccentColor(preview->accentColor());
        reference.setSize(preview->size());
        QImage expected(preview->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        // The reference is painted over black before sampling, matching the black behind the
        // picture.
        expected.fill(Qt::black);
        QPainter painter(&expected);
        reference.paint(&painter);
        painter.end();
        const double w = preview->width(), h = preview->height();
        // Three points in the preview's own coordinates: near the top centre, in the lower left
        // quarter and near the right edge. mapToScene turns each into the window pixel that was
        // grabbed.
        for (const QPointF at : {QPointF(w / 2, 4), QPointF(w / 4, h * 0.75), QPointF(w * 0.9, h / 2)}) {
            const QColor got = shot.pixelColor(preview->mapToScene(at).toPoint());
            QVERIFY2(close(got, expected.pixelColor(at.toPoint())), qPrintable(describe(got)));
        }
    }

    void scrubbingSetsThePhase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        auto [view, logic, button, slider] = pushIn();
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        auto *badge = root->findChild<QQuickItem *>(QStringLiteral("holdBadge"));
        auto *preview = root->findChild<CameraPreviewCanvas *>(QStringLiteral("cameraPreview"));
        QVERIFY(logic && button && slider && badge && preview);
        // While the move plays, the slider is disabled.
        QVERIFY(logic->playing());
        QVERIFY(!slider->isEnabled());

        // (16, 16) is a point inside the play and pause button.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(16, 16)).toPoint());
        QVERIFY(!logic->playing());
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->opacity(), 1.0);

        // Drag the handle to the middle of the track.
        const double y = slider->height() / 2;
        const QPoint middle = slider->mapToScene(QPointF(slider->width() / 2, y)).toPoint();
        // Pressing near the track's left end and releasing at its middle. The value is checked
        // within 0.3 to 0.7 rather than at exactly 0.5.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, slider->mapToScene(QPointF(8, y)).toPoint());
        QTest::mouseMove(view.get(), middle);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, middle);
        const double value = slider->property("value").toDouble();
        QCOMPARE_GT(value, 0.3);
        QCOMPARE_LT(value, 0.7);
        QCOMPARE(logic->scrub(), value);
        QCOMPARE(logic->phase(), value);
        QCOMPARE(preview->phase(), value);
        // 0.5 or so lies in the moving part of the push-in, where no hold badge shows.
        QVERIFY(!badge->isVisible());

        // A click near the track's right end reaches the end hold, so the badge shows.
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          slider->mapToScene(QPointF(slider->width() - 2, y)).toPoint());
        QCOMPARE(logic->phase(), slider->property("value").toDouble());
        QVERIFY(badge->isVisible());
    }

    void readerScrubSetsThePhase_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("value");
        // -1.0 is not used by the Increase rows. An empty action means the value 0.5 is set
        // directly.
        QTest::newRow("paused, Increase") << true << QAccessibleActionInterface::increaseAction() << -1.0;
        QTest::newRow("paused, value set") << true << QString() << 0.5;
        QTest::newRow("playing, Increase") << false << QAccessibleActionInterface::increaseAction() << -1.0;
        QTest::newRow("playing, value set") << false << QString() << 0.5;
    }

    // A screen reader moves the paused slider as the user's drag and keys
    // do, a step or to a value, and the diagram follows; while the move
    // plays the slider is disabled, and a reader's step or value leaves it.
    void readerScrubSetsThePhase()
    {
        QFETCH(bool, paused);
        QFETCH(QString, action);
        QFETCH(double, value);
        ControlAccessible::install();
        ScreenReader reader;
        ScreenReader::arrive();
        auto [view, logic, button, slider] = pushIn();
        QVERIFY(view && logic && button && slider);
        if (paused) {
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(16, 16)).toPoint());
            QVERIFY(slider->isEnabled());
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(slider);
        QVERIFY(iface && iface->actionInterface() && iface->valueInterface());
        const double before = slider->property("value").toDouble();
        const double scrubBefore = logic->scrub();
        if (action.isEmpty()) {
            iface->valueInterface()->setCurrentValue(value);
        } else {
            // Increase is offered only while the slider is enabled, that is, while paused.
            QCOMPARE(iface->actionInterface()->actionNames().contains(action), paused);
            iface->actionInterface()->doAction(action);
        }
        const double now = slider->property("value").toDouble();
        // While playing, neither a step nor a set value moves the slider or the logic's scrub.
        if (!paused) {
            QCOMPARE(now, before);
            QCOMPARE(logic->scrub(), scrubBefore);
            return;
        }
        // Paused, both a step and a set value raise the slider, and the logic and the shown phase
        // follow it.
        QCOMPARE_GT(now, before);
        QCOMPARE(logic->scrub(), now);
        QCOMPARE(logic->phase(), now);
    }

private:
    // The push-in diagram as it opens, playing: its logic, its play and
    // pause button and its slider.
    struct Diagram {
        // Owns the window. The three pointers point into its object tree and stay valid only as
        // long as the view lives; each is null when loading failed or the object was not found.
        std::unique_ptr<QQuickView> view;
        MovementDiagramLogic *logic = nullptr;
        QQuickItem *button = nullptr;
        QQuickItem *slider = nullptr;
    };
    Diagram pushIn()
    {
        // Only the view is given. The three pointers keep their null defaults when there is no
        // root, so callers can QVERIFY them.
        Diagram d{load(QStringLiteral("pushIn"))};
        if (QQuickItem *root = d.view ? d.view->rootObject() : nullptr) {
            d.logic = root->findChild<MovementDiagramLogic *>();
            d.button = root->findChild<QQuickItem *>(QStringLiteral("playPauseButton"));
            d.slider = root->findChild<QQuickItem *>(QStringLiteral("scrubSlider"));
        }
        return d;
    }

    std::unique_ptr<QQuickView> load(const QString &move)
    {
        auto view = std::make_unique<QQuickView>();
        // qrc:/ is added to the import paths so the QML's imports are looked up in the resources.
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        // The move is given before the component is created, so the view starts with the right
        // diagram instead of switching to it.
        view->setInitialProperties({{QStringLiteral("move"), move}});
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(400, 640);
        view->setSource(QUrl(QStringLiteral("qrc:/Lomvu/features/movement/MovementDiagramView.qml")));
        // Returns null rather than failing, so each caller checks the view with QVERIFY.
        if (view->status() != QQuickView::Ready || !view->rootObject())
            return nullptr;
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }
};

// Creates the application object and runs every private slot above in turn.
QTEST_MAIN(TestMovementDiagram)
#include "tst_movementdiagram.moc"
