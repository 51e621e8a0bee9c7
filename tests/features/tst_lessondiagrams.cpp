// The teaching diagrams drawn to images at a phone card's width and a wide
// card's, checked at the points whose colours and labels they are meant to
// show; the panel in QML, and the lesson cards that name a diagram.
#include "LessonDiagrams.h"
#include "LessonLibrary.h"
#include "Preferences.h"
#include "QmlTestEnv.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

// Renders every LessonDiagram through LessonDiagrams::render, layout and paintPanel and checks the
// results three ways: pixel colours from images drawn onto a white card, the label and symbol
// rectangles in the layout's Drawn record, and the QML LessonDiagramView and LessonView that host
// the panel. Expected points are recomputed from the geometry the drawings use: a drawing area W =
// width − 2·margin wide and drawingHeight tall, offset by the margin on both axes. The helpers
// blend colours as source-over compositing does, so expected colours match what shows on the card.
// Most checks run at both a phone width and a wide one, several in both languages, and cleanup
// fails any test that logged QML warnings.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
// A phone card (390 less the screen's margins) and the widest card.
constexpr double phone = 358;
constexpr double wide = 760;
// Every coordinate inside the drawing area is offset by this margin on both axes.
constexpr double o = LessonDiagrams::margin;
constexpr double H = LessonDiagrams::drawingHeight;

// One default palette serves both the renders and the expected colours, so the two always agree.
const DiagramPalette palette;

// The enum's raw name, used in failure messages and as the QML diagram property.
QString raw(LessonDiagram d) { return QString::fromLatin1(EnumTraits<LessonDiagram>::raw(d)); }

// Source-over blend onto an opaque colour: each channel is t·a + b·(1 − a), scaled to 0–255 and
// rounded; e.g. pure red at alpha 0.5 over white gives red 255 and green and blue lround(127.5) =
// 128. The result is opaque.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    auto mix = [&](double t, double b) { return int(std::lround((t * a + b * (1 - a)) * 255)); };
    return QColor(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()), mix(top.blueF(), bottom.blueF()));
}
QColor faded(const QColor &c, double alpha) { return DiagramPalette::faded(c, alpha); }
const QColor white(255, 255, 255);
// The panel colour as it shows over the white card.
QColor panel() { return over(palette.panel, white); }
// A colour as it shows on the panel.
QColor onPanel(const QColor &c, double alpha = 1) { return over(faded(c, alpha), panel()); }

// The panel as it shows on a white card.
QImage onCard(LessonDiagram d, double width, bool pt, LessonDiagrams::Drawn *drawn = nullptr)
{
    // The panel image can be translucent; painting it onto opaque white gives the colours a
    // learner sees, which the expected values are built against.
    const QImage panelImage = LessonDiagrams::render(d, width, palette, pt, drawn);
    QImage card(panelImage.size(), QImage::Format_RGB32);
    card.fill(white);
    QPainter p(&card);
    p.drawImage(0, 0, panelImage);
    return card;
}

// First label with exactly this text, or nullptr when none matches.
const DrawnText *findText(const LessonDiagrams::Drawn &drawn, const QString &text)
{
    for (const DrawnText &t : drawn.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// Uses the English layout; returns an empty rect when the label is absent, which labelPositions
// checks with isNull.
QRectF textRect(LessonDiagram d, double width, const QString &text)
{
    const auto drawn = LessonDiagrams::layout(d, width, palette, false);
    const DrawnText *t = findText(drawn, text);
    return t ? t->rect : QRectF();
}

// The labels in layout order, used for the language checks.
QStringList texts(LessonDiagram d, double width, bool pt)
{
    QStringList out;
    for (const DrawnText &t : LessonDiagrams::layout(d, width, palette, pt).texts)
        out << t.text;
    return out;
}
} // namespace

class TestLessonDiagrams : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void init() { Preferences::instance().setAppLanguage(QStringLiteral("en")); }
    void cleanup()
    {
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Every combination of the two widths and the two languages.
    void eachCaseDrawsItsOwnPicture_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("pt");
        QTest::newRow("phone en") << phone << false;
        QTest::newRow("phone pt") << phone << true;
        QTest::newRow("wide en") << wide << false;
        QTest::newRow("wide pt") << wide << true;
    }
    void eachCaseDrawsItsOwnPicture()
    {
        QFETCH(double, width);
        QFETCH(bool, pt);
        // Maps each image's hash to the diagram that drew it, so two diagrams giving identical
        // pixels fail and name each other.
        QHash<QByteArray, QString> seen;
        for (LessonDiagram d : EnumTraits<LessonDiagram>::all) {
            const QImage image = onCard(d, width, pt);
            // The panel is 214 points tall at every width.
            QCOMPARE(image.height(), 214);
            int drawn = 0;
            // Samples every second pixel on both axes and counts those that are neither panel nor
            // card white; more than 200 means the diagram drew something.
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    drawn += QColor(image.pixel(x, y)) != panel() && QColor(image.pixel(x, y)) != white;
            QVERIFY2(drawn > 200, qPrintable(raw(d)));
            // SHA-256 over the raw pixel bytes, so only byte-identical images collide.
            const QByteArray hash = QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                                             QCryptographicHash::Sha256);
            QVERIFY2(!seen.contains(hash), qPrintable(raw(d) + QStringLiteral(" looks like ") + seen.value(hash)));
            seen.insert(hash, raw(d));
        }
    }

    // Colours at points the drawings fix, in panel coordinates.
    void colours_data()
    {
        // Diagrams travel as int and are cast back to LessonDiagram in colours().
        QTest::addColumn<int>("diagram");
        QTest::addColumn<double>("width");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QColor>("expected");
        const QColor accent = palette.accent;
        const QColor green = DiagramPalette::green();
        for (double width : {phone, wide}) {
            // Width of the drawing area inside the margins.
            const double W = width - 2 * o;
            const QByteArray size = width == phone ? "phone " : "wide ";
            // Prefixes each row name with its width, so phone and wide rows stay distinct.
            auto row = [&](const char *name, LessonDiagram d, QPointF p, const QColor &c) {
                QTest::newRow(size + name) << int(d) << width << p << c;
            };
            // Sampled at 0.31·W across and halfway between 18 and H − 30 down the drawing area.
            row("exposure triangle side", LessonDiagram::exposureTriangle, {o + 0.31 * W, o + (18 + H - 30) / 2},
                accent);
            row("three-point subject", LessonDiagram::threePoint, {o + 0.5 * W, o + 0.42 * H},
                onPanel(palette.primary, 0.8));
            // The microphone and its leader line are sampled at the same height, 0.32·W and 0.45·W
            // across.
            row("lavalier microphone", LessonDiagram::lavPlacement, {o + 0.32 * W, o + 112.86}, accent);
            row("lavalier leader line", LessonDiagram::lavPlacement, {o + 0.45 * W, o + 112.86}, accent);
            // The figure runs on past the drawing area and ends at the panel's edge.
            row("lavalier figure in the margin", LessonDiagram::lavPlacement, {o + 0.32 * W, o + H + 6},
                onPanel(palette.primary, 0.75));
            row("lavalier figure at the panel's edge", LessonDiagram::lavPlacement, {o + 0.32 * W, 213.5},
                onPanel(palette.primary, 0.75));
            row("lavalier panel corner", LessonDiagram::lavPlacement, {0.5, 213.5}, white);
            row("focal camera", LessonDiagram::focalLengths, {o + 0.5 * W, o + H - 8}, palette.primary);
            // The thirds frame is the largest 16:9 rectangle that fits: fw = min(W, H·16/9). When
            // W is the larger, the frame is bound by the height and centred with (W − fw)/2 on
            // each side. The dot sits a third of the way across and down.
            const double fw = std::min(W, H * 16 / 9);
            const double fh = fw * 9 / 16;
            row("thirds dot", LessonDiagram::thirds, {o + (W - fw) / 2 + fw / 3, o + (H - fh) / 2 + fh / 3}, accent);
            // A point 2 past the line's start is on the first dash and 5.5 past it falls in the
            // gap, so the line has to be dashed to pass.
            row("shot sizes CU dash", LessonDiagram::shotSizes, {o + 0.12 * W + 2, o + 0.27 * H}, onPanel(accent, 0.8));
            row("shot sizes CU gap", LessonDiagram::shotSizes, {o + 0.12 * W + 5.5, o + 0.27 * H}, panel());
            row("shot sizes MS dash", LessonDiagram::shotSizes, {o + 0.12 * W + 2, o + 0.58 * H}, onPanel(accent, 0.8));

            // The meter's height is found by backing up fixed point offsets from the "-12" scale
            // label's centre, so the sample follows wherever layout puts the scale.
            const QRectF scale = textRect(LessonDiagram::audioMeter, width, QStringLiteral("-12"));
            const double meter = scale.center().y() - 6 - 8 - 17;
            // On a scale running linearly from -48 to 0, -12 sits at (−12 + 48)/48 = 0.75 of W and
            // -6 at 0.875, the target box's edges.
            row("meter target box left edge", LessonDiagram::audioMeter, {o + 0.75 * W, meter}, green);
            row("meter target box right edge", LessonDiagram::audioMeter, {o + 0.875 * W, meter}, green);
            row("meter quiet end", LessonDiagram::audioMeter, {o + 0.1 * W, meter}, onPanel(green, 0.35));

            // The histogram's top is 4 + 90 above the "Good" label's top, 90 being the chart
            // height used below; three equal charts with two 12-point gaps share the width, so
            // each gets (W − 24)/3.
            const double top = textRect(LessonDiagram::histogram, width, QStringLiteral("Good")).top() - 4 - 90;
            const double share = (W - 24) / 3;
            row("histogram good peak", LessonDiagram::histogram, {o + share + 12 + share / 2, top + 9},
                onPanel(green, 0.6));
            // Two points in from the right chart's right wall: inked at half height, plain panel
            // at 0.15 of the height.
            row("histogram clipped at the right wall", LessonDiagram::histogram,
                {o + 2 * (share + 12) + share - 2, top + 0.5 * 90}, onPanel(accent, 0.6));
            row("histogram clipped above the curve", LessonDiagram::histogram,
                {o + 2 * (share + 12) + share - 2, top + 0.15 * 90}, panel());
            row("histogram under at the left wall", LessonDiagram::histogram, {o + 2, top + 0.75 * 90},
                onPanel(accent, 0.6));
            row("histogram under above the curve", LessonDiagram::histogram, {o + 2, top + 0.45 * 90}, panel());

            // The label column is at least 118 points wide and grows to the widest "25p" label;
            // the block strip starts 8 points after it.
            const auto shutter = LessonDiagrams::layout(LessonDiagram::shutterAngle, width, palette, false);
            double labelWidth = 118;
            for (const DrawnText &t : shutter.texts)
                if (t.text.startsWith(QLatin1String("25p")))
                    labelWidth = std::max(labelWidth, t.rect.width());
            const double strip = o + labelWidth + 8;
            // Five blocks share what is left after the label column and fixed gaps, and
            // consecutive blocks are block + 3 apart.
            const double block = (W - labelWidth - 8 - 8 - 18 - 12) / 5;
            const QColor unlit = onPanel(palette.secondary, 0.25);
            auto rowY = [&](const char *label) {
                return findText(shutter, QString::fromUtf8(label))->rect.center().y();
            };
            // At 360° every block is lit: sampled at 0.9 of the first block and of the fifth, at
            // 4·(block + 3) + 0.9·block.
            row("shutter 360 first block", LessonDiagram::shutterAngle,
                {strip + 0.9 * block, rowY("25p · 1/25 (360°)")}, accent);
            row("shutter 360 last block", LessonDiagram::shutterAngle,
                {strip + 4 * (block + 3) + 0.9 * block, rowY("25p · 1/25 (360°)")}, accent);
            // At 180° the first half of each block is lit: 0.25 is inside it, 0.75 is not.
            row("shutter 180 open half", LessonDiagram::shutterAngle, {strip + 0.25 * block, rowY("25p · 1/50 (180°)")},
                accent);
            row("shutter 180 closed half", LessonDiagram::shutterAngle,
                {strip + 0.75 * block, rowY("25p · 1/50 (180°)")}, unlit);
            // At 1/500 the block is unlit at 0.3 of its length.
            row("shutter 1/500 mostly closed", LessonDiagram::shutterAngle, {strip + 0.3 * block, rowY("25p · 1/500")},
                unlit);

            // The focus axis starts at o + 50 and is b long; points are fractions of b, sampled
            // either side of each zone's edges (6 % and 10 %, 64 % for f/8; 22 % and 28 % for
            // f/2.8).
            const double b = W - 42 - 8 - 8 - 110;
            const double f8 = textRect(LessonDiagram::depthOfField, width, QStringLiteral("f/8")).center().y();
            const double f28 = textRect(LessonDiagram::depthOfField, width, QStringLiteral("f/2.8")).center().y();
            const QColor axis = onPanel(palette.secondary, 0.2);
            // The zone is accent at 0.85 drawn over the axis, so its expected colour is blended
            // onto the axis colour, not the panel.
            const QColor zone = over(faded(accent, 0.85), axis);
            row("f/8 zone starts after 7.5 %", LessonDiagram::depthOfField, {o + 50 + 0.06 * b, f8}, axis);
            row("f/8 zone", LessonDiagram::depthOfField, {o + 50 + 0.1 * b, f8}, zone);
            row("f/8 zone ends before 62.5 %", LessonDiagram::depthOfField, {o + 50 + 0.64 * b, f8}, axis);
            row("f/2.8 zone", LessonDiagram::depthOfField, {o + 50 + 0.28 * b, f28}, zone);
            row("f/2.8 outside", LessonDiagram::depthOfField, {o + 50 + 0.22 * b, f28}, axis);

            // The Kelvin bar lies 8 + 17 above the top of the "2700K" label; it runs from orange
            // through white to blue.
            const double bar = textRect(LessonDiagram::kelvin, width, QStringLiteral("2700K")).top() - 8 - 17;
            row("kelvin warm end", LessonDiagram::kelvin, {o + 2, bar}, QColor(255, 140, 51));
            row("kelvin middle", LessonDiagram::kelvin, {o + W / 2, bar}, white);
            row("kelvin cool end", LessonDiagram::kelvin, {o + W - 2, bar}, QColor(140, 179, 255));

            // Five points in from the panel's top-left margin corner, on a tile's background.
            row("motion blur tile", LessonDiagram::motionBlur, {o + 5, o + 5}, onPanel(palette.secondary, 0.15));
        }
    }
    // Passes when no channel differs by more than 24, which absorbs antialiasing and rounding in
    // the blends.
    void colours()
    {
        QFETCH(int, diagram);
        QFETCH(double, width);
        QFETCH(QPointF, point);
        QFETCH(QColor, expected);
        const QImage image = onCard(LessonDiagram(diagram), width, false);
        // The sample point is truncated to whole pixels.
        const QColor got(image.pixel(int(point.x()), int(point.y())));
        const int distance = std::max({std::abs(got.red() - expected.red()), std::abs(got.green() - expected.green()),
                                       std::abs(got.blue() - expected.blue())});
        QVERIFY2(distance <= 24, qPrintable(QStringLiteral("got %1, expected %2").arg(got.name(), expected.name())));
    }

    // On a dense screen the panel is drawn at the device's resolution, not
    // scaled up from points.
    void denseScreensGetFullResolution()
    {
        // Two routes to a 2× device: an image with device pixel ratio 2 and an unscaled painter,
        // or a 1× image with a painter scaled by 2. Both must draw at full resolution.
        for (bool scaledPainter : {false, true}) {
            // Twice the phone panel in each dimension.
            QImage image(QSize(2 * int(phone), 2 * 214), QImage::Format_ARGB32_Premultiplied);
            image.fill(white);
            if (!scaledPainter)
                image.setDevicePixelRatio(2);
            {
                QPainter p(&image);
                if (scaledPainter)
                    p.scale(2, 2);
                LessonDiagrams::paintPanel(p, LessonDiagram::thirds, phone, palette, false);
            }
            // Drawn at one pixel per point and blown up, every 2 x 2 block would be
            // one colour; at full resolution edges fall inside blocks.
            int split = 0;
            // Counts 2 × 2 blocks whose top-left pixel differs from its right or lower neighbour.
            for (int y = 0; y + 1 < image.height(); y += 2)
                for (int x = 0; x + 1 < image.width(); x += 2)
                    split += image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1);
            QVERIFY2(split > 200, qPrintable(QString::number(split)));
        }
    }

    // Labels the drawings place by their centres.
    void labelPositions_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("centre");
        for (double width : {phone, wide}) {
            const double W = width - 2 * o;
            const QByteArray size = width == phone ? "phone " : "wide ";
            auto row = [&](const char *name, LessonDiagram d, const char *text, QPointF centre) {
                QTest::newRow(size + name) << int(d) << width << QString::fromUtf8(text) << centre;
            };
            // The shot-size labels sit at 0.58·W across, at the heights the row names give.
            row("ECU kept 8 below the top", LessonDiagram::shotSizes, "ECU", {o + 0.58 * W, o + 18.6});
            row("MS above its line", LessonDiagram::shotSizes, "MS", {o + 0.58 * W, o + 102.2});
            row("WS above its line", LessonDiagram::shotSizes, "WS", {o + 0.58 * W, o + 180.1});
            row("exposure word", LessonDiagram::exposureTriangle, "EXPOSURE", {o + W / 2, o + H / 2 + 18});
            row("subject label", LessonDiagram::threePoint, "subject", {o + 0.5 * W, o + 0.42 * H - 26});
            const double R = H - 20;
            const double a24 = 42 * M_PI / 180;
            row("24mm inside its tip", LessonDiagram::focalLengths, "24mm",
                {o + 0.5 * W + std::sin(a24) * R - 16, o + H - 8 - std::cos(a24) * R + 10});
            const double a50 = 23.5 * M_PI / 180;
            row("50mm outside its tip", LessonDiagram::focalLengths, "50mm",
                {o + 0.5 * W + std::sin(a50) * R + 18, o + H - 8 - std::cos(a50) * R + 10});
            const double fw = std::min(W, H * 16 / 9);
            const double fh = fw * 9 / 16;
            // Centred on the frame's first third across and 0.12 of the frame height down.
            row("eyes on the upper third", LessonDiagram::thirds, "eyes on the upper third",
                {o + (W - fw) / 2 + fw / 3, o + (H - fh) / 2 + 0.12 * fh});
        }
    }
    void labelPositions()
    {
        QFETCH(int, diagram);
        QFETCH(double, width);
        QFETCH(QString, text);
        QFETCH(QPointF, centre);
        // Both centre coordinates must land within 0.6 points.
        const QRectF rect = textRect(LessonDiagram(diagram), width, text);
        QVERIFY2(!rect.isNull(), qPrintable(text));
        QVERIFY2(std::abs(rect.center().x() - centre.x()) < 0.6 && std::abs(rect.center().y() - centre.y()) < 0.6,
                 qPrintable(QStringLiteral("%1 at (%2, %3)").arg(text).arg(rect.center().x()).arg(rect.center().y())));
    }

    // The meter's scale is linear from -48 at the leading edge to 0 at the
    // trailing one, whatever the width; its target box spans -12 to -6.
    void meterScaleFollowsTheWidth()
    {
        for (double width : {phone, wide}) {
            const double W = width - 2 * o;
            const auto drawn = LessonDiagrams::layout(LessonDiagram::audioMeter, width, palette, false);
            for (int m : {-48, -36, -24, -18, -12, -6, 0}) {
                const DrawnText *t = findText(drawn, QString::number(m));
                QVERIFY(t);
                // Compared to a tenth of a point against o + (m + 48)/48·W; e.g. -24 gives o + W/2
                // and 0 gives o + W.
                QCOMPARE(qRound(t->rect.center().x() * 10), qRound((o + (m + 48) / 48.0 * W) * 10));
            }
        }
    }

    // The lamps keep their offsets in points: a bulb over its label, the pair
    // centred on its spot.
    void lampsKeepTheirOffsets()
    {
        // Lamps are placed relative to the subject spot at (cx, cy), in the Portuguese layout.
        for (double width : {phone, wide}) {
            const double W = width - 2 * o;
            const double cx = o + 0.5 * W;
            const double cy = o + 0.42 * H;
            const auto drawn = LessonDiagrams::layout(LessonDiagram::threePoint, width, palette, true);
            const struct {
                const char *label;
                QPointF centre;
            } lamps[] = {{"Principal", {cx - 110, cy + 55}},
                         {"Enchimento ½", {cx + 110, cy + 55}},
                         {"Contraluz", {cx + 60, cy - 55}}};
            for (const auto &lamp : lamps) {
                const DrawnText *label = findText(drawn, QString::fromUtf8(lamp.label));
                QVERIFY(label);
                // A lamp's bulb is the lightbulb symbol whose centre lies within 0.5 points of its
                // label's centre across.
                const auto bulb = std::find_if(drawn.symbols.begin(), drawn.symbols.end(), [&](const DrawnSymbol &s) {
                    return s.name == QLatin1String("lightbulb.fill") &&
                           std::abs(s.rect.center().x() - label->rect.center().x()) < 0.5;
                });
                QVERIFY(bulb != drawn.symbols.end());
                QCOMPARE(qRound(label->rect.center().x() * 10), qRound(lamp.centre.x() * 10));
                // The midpoint between the bulb's top and the label's bottom is the lamp's centre
                // height.
                QCOMPARE(qRound((bulb->rect.top() + label->rect.bottom()) / 2 * 10), qRound(lamp.centre.y() * 10));
            }
        }
    }

    // The sharp runner is centred in its tile; the blurred one sits left by its blur.
    void runnersMoveByTheirBlur()
    {
        const double W = phone - 2 * o;
        // Three tiles with two 10-point gaps: each is (W − 20)/3 wide.
        const double share = (W - 20) / 3;
        const auto drawn = LessonDiagrams::layout(LessonDiagram::motionBlur, phone, palette, false);
        QCOMPARE(drawn.symbols.size(), 3);
        // Left shifts of the three runners from their tile centres, in order.
        const double shifts[] = {0, 2, 9};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(qRound(drawn.symbols[i].rect.center().x() * 10),
                     qRound((o + i * (share + 10) + share / 2 - shifts[i]) * 10));
    }

    // A tile label wraps onto a second line when its tile is too narrow, and
    // is cut short rather than take a third.
    void tileLabelsTakeAtMostTwoLines_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("wide") << wide << 1;
        QTest::newRow("phone") << phone << 2;
        QTest::newRow("narrow") << 200.0 << 2;
    }
    void tileLabelsTakeAtMostTwoLines()
    {
        QFETCH(double, width);
        QFETCH(int, lines);
        // Uses the Portuguese fiveShot layout and the label checked below.
        const auto drawn = LessonDiagrams::layout(LessonDiagram::fiveShot, width, palette, true);
        const DrawnText *label = findText(drawn, QStringLiteral("4 Por cima do ombro"));
        QVERIFY(label);
        // Line height from the caption font's metrics; the label's height over it, rounded, is its
        // line count.
        const double line = QFontMetricsF(DiagramPainter::font(DiagramStyle::caption2, QFont::DemiBold)).height();
        QCOMPARE(qRound(label->rect.height() / line), lines);
        // Five tiles share the width less the margins and four 6-point gaps; the label may not
        // exceed its tile by more than half a point.
        const double share = (width - 2 * o - 24) / 5;
        QVERIFY(label->rect.width() <= share + 0.5);
    }

    // Each list names labels that must appear in that language; a Portuguese list can hold labels
    // the English layout does not draw, such as Kelvin's extra sentence.
    void labelsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<QStringList>("en");
        QTest::addColumn<QStringList>("pt");
        auto row = [](LessonDiagram d, QStringList en, QStringList pt) {
            QTest::newRow(EnumTraits<LessonDiagram>::raw(d)) << int(d) << en << pt;
        };
        row(LessonDiagram::exposureTriangle,
            {"Aperture", "depth of field", "Shutter", "motion", "ISO", "noise", "EXPOSURE"},
            {"Abertura", "profundidade de campo", "Obturador", "movimento", "ISO", "ruído", "EXPOSIÇÃO"});
        row(LessonDiagram::shutterAngle,
            {"25p · 1/50 (180°)", "25p · 1/500", "25p · 1/25 (360°)",
             "Each block = one frame (1/25 s). Blue = time the shutter is open."},
            {"25p · 1/50 (180°)", "25p · 1/500", "25p · 1/25 (360°)",
             "Cada bloco = um fotograma (1/25 s). Azul = tempo com o obturador aberto."});
        row(LessonDiagram::motionBlur, {"1/1000", "frozen", "1/250", "sharp walk", "1/30", "motion blur"},
            {"1/1000", "congelado", "1/250", "andar nítido", "1/30", "arrastado"});
        row(LessonDiagram::kelvin,
            {"2700K", "candle / bulbs", "3200K", "tungsten", "5600K", "daylight", "7000K+", "shade"},
            {"2700K", "vela / lâmpadas", "3200K", "tungsténio", "5600K", "luz do dia", "7000K+", "sombra",
             "Põe o WB no número da luz: a câmara torna-a neutra."});
        row(LessonDiagram::shotSizes, {"WS", "MS", "MCU", "CU", "ECU", "Frame bottom edge for each size"},
            {"WS", "MS", "MCU", "CU", "ECU", "Limite inferior do quadro em cada tamanho",
             "WS corpo inteiro · MS cintura · MCU peito · CU ombros · ECU olhos"});
        row(LessonDiagram::thirds, {"look room", "eyes on the upper third"},
            {"espaço de olhar", "olhos no terço superior"});
        row(LessonDiagram::focalLengths, {"24mm", "50mm", "85mm"}, {"24mm", "50mm", "85mm"});
        row(LessonDiagram::depthOfField, {"f/1.4", "tiny sharp zone, creamy background", "f/8"},
            {"f/1.4", "f/8", "zona nítida mínima, fundo suave", "grupos, produtos, paisagens",
             "Azul = o que fica focado à volta do sujeito (●)."});
        row(LessonDiagram::threePoint, {"Key", "Fill ½", "Back", "subject", "camera"},
            {"Principal", "Enchimento ½", "Contraluz", "sujeito", "câmara"});
        row(LessonDiagram::lavPlacement, {"15–20 cm below the chin"}, {"15–20 cm abaixo do queixo"});
        row(LessonDiagram::audioMeter,
            {"-48", "0", "Aim speech peaks inside the green box (−12 to −6 dB). 0 dB = clipping."},
            {"-48", "0", "Aponta os picos de voz para dentro da caixa verde (−12 a −6 dB). 0 dB = saturação."});
        row(LessonDiagram::fiveShot, {"1 Hands", "2 Face", "3 Wide", "4 Over shoulder", "5 Creative"},
            {"1 Mãos", "2 Rosto", "3 Geral", "4 Por cima do ombro", "5 Criativo"});
        row(LessonDiagram::histogram, {"Under", "Good", "Clipped"}, {"Sub", "Bom", "Queimado"});
    }
    void labelsFollowTheLanguage()
    {
        QFETCH(int, diagram);
        QFETCH(QStringList, en);
        QFETCH(QStringList, pt);
        for (double width : {phone, wide}) {
            const QStringList english = texts(LessonDiagram(diagram), width, false);
            const QStringList portuguese = texts(LessonDiagram(diagram), width, true);
            for (const QString &t : en)
                QVERIFY2(english.contains(t), qPrintable(t + QStringLiteral(" in ") + english.join(u'|')));
            for (const QString &t : pt)
                QVERIFY2(portuguese.contains(t), qPrintable(t + QStringLiteral(" in ") + portuguese.join(u'|')));
            // Any English label that also shows in the Portuguese layout must be listed as
            // Portuguese too, as "ISO" is; otherwise it fails as untranslated.
            for (const QString &t : en)
                QVERIFY2(pt.contains(t) || !portuguese.contains(t), qPrintable(t + QStringLiteral(" left in English")));
        }
    }

    // Legible as a learner sees it: no label covers another, and none leaves the panel.
    void labelsNeitherOverlapNorLeaveThePanel()
    {
        // Every diagram at both widths in both languages.
        for (LessonDiagram d : EnumTraits<LessonDiagram>::all) {
            for (double width : {phone, wide}) {
                for (bool pt : {false, true}) {
                    const auto drawn = LessonDiagrams::layout(d, width, palette, pt);
                    const QString where = QStringLiteral("%1 %2 %3").arg(raw(d)).arg(width).arg(pt ? "pt" : "en");
                    // The whole panel, margins included, at the panel height.
                    const QRectF bounds(0, 0, width, LessonDiagrams::panelHeight);
                    for (int i = 0; i < drawn.texts.size(); ++i) {
                        // Shrinks each rect by half a point per side, so rects that only touch or
                        // overlap by rounding do not count.
                        const QRectF a = drawn.texts[i].rect.adjusted(0.5, 0.5, -0.5, -0.5);
                        QVERIFY2(bounds.contains(a), qPrintable(where + QStringLiteral(": ") + drawn.texts[i].text));
                        for (int j = i + 1; j < drawn.texts.size(); ++j)
                            QVERIFY2(!a.intersects(drawn.texts[j].rect.adjusted(0.5, 0.5, -0.5, -0.5)),
                                     qPrintable(where + QStringLiteral(": ") + drawn.texts[i].text +
                                                QStringLiteral(" / ") + drawn.texts[j].text));
                    }
                }
            }
        }
    }

    // The shutter rows' verdicts are spoken, not written, at their marks.
    void shutterMarksSpeakTheirNotes()
    {
        // Each mark carries a spoken verdict and shares the rect of the symbol at the same index;
        // the verdict must not also appear as drawn text.
        const QStringList en{"natural blur", "choppy, staccato", "smeared, dreamy"};
        const QStringList pt{"desfoque natural", "aos solavancos", "arrastado, onírico"};
        for (bool portuguese : {false, true}) {
            const auto drawn = LessonDiagrams::layout(LessonDiagram::shutterAngle, phone, palette, portuguese);
            QCOMPARE(drawn.marks.size(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(drawn.marks[i].name, (portuguese ? pt : en).at(i));
                QCOMPARE(drawn.marks[i].rect, drawn.symbols[i].rect);
                QVERIFY(!texts(LessonDiagram::shutterAngle, phone, portuguese).contains(drawn.marks[i].name));
            }
            // The first row's symbol is a checkmark and the second's a cross.
            QCOMPARE(drawn.symbols[0].name, QStringLiteral("checkmark.circle.fill"));
            QCOMPARE(drawn.symbols[1].name, QStringLiteral("xmark.circle"));
        }
    }

    // The shared figure scales with its frame: head a fifth of the height,
    // body the lower three quarters at full width with rounded shoulders.
    void personScalesWithItsFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        // Frames of quite different shapes, including a square one.
        QTest::newRow("shot sizes") << QSize(57, 190);
        QTest::newRow("lavalier") << QSize(103, 342);
        QTest::newRow("squat") << QSize(80, 80);
    }
    void personScalesWithItsFrame()
    {
        QFETCH(QSize, frame);
        // Starts transparent, so only the figure's own ink has alpha; "inked" means alpha above
        // 200.
        QImage image(frame, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            Person::draw(p, QRectF(QPointF(0, 0), QSizeF(frame)), Qt::black);
        }
        const double w = frame.width();
        const double h = frame.height();
        auto inked = [&](double x, double y) { return qAlpha(image.pixel(int(x), int(y))) > 200; };
        QVERIFY(inked(w / 2, 0.1 * h));                   // head
        QVERIFY(!inked(w / 2 - 0.5 * 0.21 * h, 0.1 * h)); // beside the head
        QVERIFY(inked(w / 2, 0.2 * h));                   // neck
        QVERIFY(inked(1, 0.7 * h));                       // body to the left edge
        QVERIFY(inked(w - 2, 0.7 * h));                   // and to the right
        QVERIFY(!inked(1, 0.25 * h + 1));                 // rounded shoulder
        QVERIFY(inked(w / 2, h - 2));                     // down to the frame's foot
    }

    // The panel in QML: 214 points tall for every case, the drawing area 190,
    // and a screen-reader name; an unknown name draws nothing.
    void panelInQml()
    {
        // A phone-sized window with the view at x 16 and 358 wide, the phone card width used
        // above.
        auto engine = m_env->engine();
        engine->loadData(R"(
            import QtQuick
            import Lomvu
            Window {
                width: 390; height: 300; visible: true
                property alias view: view
                LessonDiagramView { id: view; x: 16; width: 358 }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *view = window->property("view").value<QQuickItem *>();
        QQuickItem *canvas = QmlTestEnv::find(view, QStringLiteral("diagramCanvas"));
        QVERIFY(canvas);
        QSet<QString> names;
        for (LessonDiagram d : EnumTraits<LessonDiagram>::all) {
            // Setting the view's diagram by raw name must reach the canvas unchanged and be valid.
            view->setProperty("diagram", raw(d));
            QCOMPARE(canvas->property("diagram").toString(), raw(d));
            QVERIFY(canvas->property("valid").toBool());
            QCOMPARE(view->height(), 214.0);
            QCOMPARE(canvas->height(), 214.0);
            QCOMPARE(canvas->property("drawingHeight").toDouble(), 190.0);
            names.insert(canvas->property("accessibleName").toString());
        }
        // Accessible names are distinct across all diagrams: 13 different names.
        QCOMPARE(names.size(), 13);

        view->setProperty("diagram", QStringLiteral("shutterAngle"));
        // Waits for the canvas to publish its spoken marks, then checks the first one is the
        // English verdict.
        QTRY_COMPARE(canvas->property("spokenMarks").toList().size(), 3);
        QCOMPARE(canvas->property("spokenMarks").toList().first().toMap().value("name").toString(),
                 QStringLiteral("natural blur"));

        // A name that is not a LessonDiagram leaves the canvas invalid and its accessible name
        // empty.
        view->setProperty("diagram", QStringLiteral("pieChart"));
        QVERIFY(!canvas->property("valid").toBool());
        QVERIFY(canvas->property("accessibleName").toString().isEmpty());
    }

    // Every card of the course that names a diagram shows it in its panel.
    void lessonCardsShowTheirDiagrams()
    {
        int shown = 0;
        // Loads a fresh LessonView for each lesson and checks every card's diagram panel.
        for (const Lesson &lesson : LessonLibrary::all()) {
            auto engine = m_env->engine();
            engine->loadData(QStringLiteral(R"(
                import QtQuick
                import QtQuick.Controls
                import Lomvu
                ApplicationWindow {
                    width: 390; height: 844; visible: true
                    property alias page: page
                    LessonView { id: page; anchors.fill: parent; lessonId: "%1" }
                })")
                                 .arg(lesson.id)
                                 .toUtf8());
            auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            auto *page = window->property("page").value<QQuickItem *>();
            for (int i = 0; i < lesson.cards.size(); ++i) {
                QQuickItem *card = QmlTestEnv::find(page, QStringLiteral("card%1").arg(i));
                QVERIFY(card);
                QQuickItem *panel = QmlTestEnv::find(card, QStringLiteral("cardDiagram"));
                QVERIFY(panel);
                // Empty when the card names no diagram; the panel must then be hidden.
                const auto diagram = lesson.cards.at(i).visual.diagram();
                QCOMPARE(panel->isVisible(), diagram.has_value());
                if (!diagram)
                    continue;
                ++shown;
                QCOMPARE(panel->property("diagram").toString(), raw(*diagram));
                QCOMPARE(panel->height(), 214.0);
                // Inside a 390-wide window the card panel comes out at the phone card width, 358.
                QCOMPARE(panel->width(), 358.0);
            }
        }
        // At least one card must name a diagram, so the test cannot pass with no panel checked.
        QVERIFY(shown > 0);
    }
};

// Creates the application and runs every slot of TestLessonDiagrams.
QTEST_MAIN(TestLessonDiagrams)
#include "tst_lessondiagrams.moc"
