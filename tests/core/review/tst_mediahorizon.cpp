#include "MediaFiles.h"
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <random>

// The horizon of scenes that look like footage: level scenes full of slanted
// edges must not read as tilted, and a turned horizon reads its turn, at
// every size of the same picture, in photos and in clips.
using OptDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptDouble)

namespace {

const QString dataDir = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");

// Scenes are drawn on a 1600 x 900 canvas, scaled to the picture's size, so
// the same scene comes out at any size.
constexpr double canvasWidth = 1600;
constexpr double canvasHeight = 900;

// A deterministic scatter of points, strokes and tints.
struct Scatter {
    std::mt19937 rng;
    explicit Scatter(unsigned seed) : rng(seed) {}
    double operator()(double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng); }
};

void sky(QPainter &p, double horizonY, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, horizonY);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(-800, -800, canvasWidth + 1600, horizonY + 800), g);
}

// Open sea under a hazy sky, with wave crests and glints.
void sea(QPainter &p)
{
    const double y = 430;
    sky(p, y, QColor(120, 160, 205), QColor(205, 215, 225));
    QLinearGradient water(0, y, 0, canvasHeight);
    water.setColorAt(0, QColor(40, 75, 105));
    water.setColorAt(1, QColor(20, 45, 70));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), water);
    Scatter s(7);
    for (int i = 0; i < 2600; ++i) {
        const double depth = s(0, 1);
        const double cy = y + 4 + depth * depth * 900;
        const double cx = s(-700, canvasWidth + 700);
        const double len = 6 + 40 * depth * depth;
        p.setPen(QPen(QColor(120 + int(s(0, 80)), 150 + int(s(0, 70)), 175 + int(s(0, 60))), 1 + 3 * depth * depth));
        QPainterPath crest;
        crest.moveTo(cx, cy);
        crest.quadTo(cx + len / 2, cy - 2 - 4 * depth, cx + len, cy + s(-2, 2));
        p.drawPath(crest);
    }
}

// A field of gravel and grass under the sky, with a tree line on the horizon.
void field(QPainter &p)
{
    const double y = 380;
    sky(p, y, QColor(90, 140, 200), QColor(190, 205, 220));
    QImage gravel(dataDir + "gravel.png");
    QImage grass(dataDir + "grass.png");
    QBrush ground(gravel.convertToFormat(QImage::Format_RGB32));
    QTransform stretch;
    stretch.scale(0.8, 0.35);
    ground.setTransform(stretch);
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), QColor(95, 90, 70));
    p.setOpacity(0.8);
    p.fillRect(QRectF(-800, y + 160, canvasWidth + 1600, canvasHeight + 800), ground);
    QBrush turf(grass.convertToFormat(QImage::Format_RGB32));
    QTransform flat;
    flat.scale(0.5, 0.2);
    turf.setTransform(flat);
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, 170), turf);
    p.setOpacity(1);
    // Clumps of trees along the horizon, with open sky between them.
    Scatter s(11);
    p.setPen(Qt::NoPen);
    for (double x = -800; x < canvasWidth + 800; x += s(60, 160)) {
        if (s(0, 1) < 0.5)
            continue;
        p.setBrush(QColor(30 + int(s(0, 30)), 55 + int(s(0, 30)), 30));
        const double r = s(15, 40);
        p.drawEllipse(QPointF(x, y - r * 0.6), r, r * 0.8);
    }
}

// A city skyline at dusk: towers of many heights, lit windows, a river wall.
void skyline(QPainter &p)
{
    const double y = 620;
    sky(p, y, QColor(40, 60, 110), QColor(230, 150, 100));
    Scatter s(5);
    for (double x = -800; x < canvasWidth + 800;) {
        const double w = s(50, 150);
        const double top = y - s(80, 430);
        const int shade = 30 + int(s(0, 40));
        p.fillRect(QRectF(x, top, w - 4, y - top), QColor(shade, shade, shade + 10));
        for (double wy = top + 12; wy < y - 12; wy += 18)
            for (double wx = x + 8; wx < x + w - 16; wx += 14)
                if (s(0, 1) < 0.35)
                    p.fillRect(QRectF(wx, wy, 7, 9), QColor(240, 210, 130));
        if (s(0, 1) < 0.3) // a mast on the roof
            p.fillRect(QRectF(x + w / 2, top - 40, 3, 40), QColor(shade, shade, shade));
        x += w;
    }
    QLinearGradient river(0, y, 0, canvasHeight);
    river.setColorAt(0, QColor(60, 60, 80));
    river.setColorAt(1, QColor(20, 20, 35));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), river);
    for (int i = 0; i < 900; ++i) { // reflections
        const double ry = y + 10 + s(0, 1) * 400;
        p.fillRect(QRectF(s(-700, canvasWidth + 700), ry, s(4, 30), 2), QColor(200, 170, 110, 140));
    }
}

// A resolution and colour chart on a grey wall.
void chart(QPainter &p)
{
    p.fillRect(QRectF(-800, -800, canvasWidth + 1600, canvasHeight + 1600), QColor(120, 120, 118));
    const QRectF board(250, 120, 1100, 660);
    p.fillRect(board, QColor(235, 235, 230));
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.drawRect(board);
    const double cell = 55;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            if ((r + c) % 2 == 0)
                p.fillRect(QRectF(board.left() + 110 + c * cell, board.top() + 60 + r * cell, cell, cell),
                           QColor(25, 25, 25));
    const QColor patches[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(board.left() + 110 + i * 80, board.top() + 330, 70, 70), patches[i]);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    for (int i = 0; i < 24; ++i) // fan of lines
        p.drawLine(QPointF(board.right() - 200, board.bottom() - 80),
                   QPointF(board.right() - 200 + 170 * std::cos(i * M_PI / 24),
                           board.bottom() - 80 - 170 * std::sin(i * M_PI / 24)));
    p.drawEllipse(QPointF(board.left() + 780, board.top() + 160), 90, 90);
}

// A level garage: a wall of upright boards, shelves, a workbench whose top is
// seen at a slant, a stair with its rail, and a motorbike of long slanted
// tubes in front, on a concrete floor.
void garage(QPainter &p)
{
    Scatter s(3);
    p.fillRect(QRectF(-800, -800, canvasWidth + 1600, 1400), QColor(150, 115, 80));
    for (double x = -800; x < canvasWidth + 800; x += s(35, 60)) // boards
        p.fillRect(QRectF(x, -800, 3, 1400), QColor(95, 70, 45));
    QLinearGradient floor(0, 600, 0, canvasHeight);
    floor.setColorAt(0, QColor(165, 160, 150));
    floor.setColorAt(1, QColor(135, 130, 125));
    p.fillRect(QRectF(-800, 600, canvasWidth + 1600, 1200), floor);
    // Shelves on the right third, with boxes.
    for (int i = 0; i < 3; ++i) {
        const double sy = 180 + i * 130;
        p.fillRect(QRectF(1050, sy, 450, 10), QColor(70, 75, 85));
        for (double bx = 1060; bx < 1440; bx += s(60, 110)) {
            const double bh = s(40, 100);
            p.fillRect(QRectF(bx, sy - bh, s(30, 60), bh), QColor(190, 160, 110));
        }
    }
    p.fillRect(QRectF(1045, 120, 10, 500), QColor(70, 75, 85));
    p.fillRect(QRectF(1495, 120, 10, 500), QColor(70, 75, 85));
    // A stair rising to the left with its rail and balusters.
    p.setPen(QPen(QColor(60, 45, 30), 10));
    p.drawLine(QPointF(-50, 200), QPointF(520, 560));
    for (double x = 0; x < 500; x += 60)
        p.drawLine(QPointF(x, 230 + (x + 50) * 0.63), QPointF(x, 330 + (x + 50) * 0.63));
    // A workbench whose top edge runs at a slant across most of the width.
    QPolygonF top{{150, 640}, {1350, 500}, {1450, 540}, {200, 700}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 50));
    p.drawPolygon(top);
    p.fillRect(QRectF(210, 700, 18, 180), QColor(80, 60, 40));
    p.fillRect(QRectF(1420, 540, 18, 250), QColor(80, 60, 40));
    // The motorbike: wheels, and frame tubes, rails and fork at slants.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 34));
    p.drawEllipse(QPointF(450, 740), 130, 130);
    p.drawEllipse(QPointF(1100, 740), 130, 130);
    p.setPen(QPen(QColor(180, 30, 30), 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(450, 740), QPointF(760, 560));  // swing arm and frame
    p.drawLine(QPointF(760, 560), QPointF(1000, 470)); // tank, rising
    p.drawLine(QPointF(380, 560), QPointF(900, 450));  // seat rail, long and slanted
    p.drawLine(QPointF(760, 560), QPointF(1030, 740)); // down tube
    p.setPen(QPen(QColor(200, 200, 205), 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1100, 740), QPointF(990, 380)); // fork
    p.drawLine(QPointF(600, 700), QPointF(1180, 640)); // exhaust
    p.setPen(QPen(QColor(15, 15, 15), 40, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(420, 520), QPointF(800, 470)); // seat
}

// A level lake seen across a wooden deck: the far shore is one line across
// the whole width, while the deck's planks run off towards a vanishing point
// far to the left, so their seams fan out at slants of 2 to 9 degrees, one
// above the other.
void deck(QPainter &p)
{
    const double y = 385;
    sky(p, y - 25, QColor(130, 170, 210), QColor(215, 222, 230));
    // The far shore: wooded hills over a straight water line.
    QPainterPath hills;
    hills.moveTo(-800, y);
    Scatter s(13);
    for (double x = -800; x <= canvasWidth + 800; x += 40)
        hills.lineTo(x, y - 18 - s(0, 22));
    hills.lineTo(canvasWidth + 800, y);
    hills.closeSubpath();
    p.fillPath(hills, QColor(45, 70, 50));
    QLinearGradient water(0, y, 0, 640);
    water.setColorAt(0, QColor(95, 125, 145));
    water.setColorAt(1, QColor(55, 85, 105));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), water);
    for (int i = 0; i < 500; ++i) { // ripples
        const double ry = y + 6 + s(0, 1) * 250;
        p.fillRect(QRectF(s(-700, canvasWidth + 700), ry, s(4, 14), 1.5), QColor(150, 175, 190, 150));
    }
    // The planks, each seam on a line from the vanishing point, farther apart
    // as they come nearer.
    const QPointF vanishing(-4000, y);
    auto seam = [&](double yRight) { return QLineF(vanishing, QPointF(canvasWidth + 800, y + (yRight - y) * 1.143)); };
    std::vector<double> seams;
    for (double gap = 175; y + gap < 2000; gap *= 1.18)
        seams.push_back(y + gap);
    for (size_t i = 0; i + 1 < seams.size(); ++i) {
        const QLineF a = seam(seams[i]);
        const QLineF b = seam(seams[i + 1]);
        const int tone = 20 * int(i % 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150 + tone, 110 + tone, 70 + tone / 2));
        p.drawPolygon(QPolygonF{a.p1(), a.p2(), b.p2(), b.p1()});
        // Grain along the plank.
        for (int g = 1; g < 4; ++g) {
            const double t = g / 4.0;
            p.setPen(QPen(QColor(120 + tone, 85 + tone, 55), 1.5));
            p.drawLine(QLineF(a.p1(), a.p2() * (1 - t) + b.p2() * t));
        }
    }
    p.setPen(QPen(QColor(40, 28, 18), 5));
    for (const double yRight : seams)
        p.drawLine(seam(yRight));
}

// Grass from `y` down, seen at a slant.
void grassland(QPainter &p, double y)
{
    QImage grass(dataDir + "grass.png");
    QBrush turf(grass.convertToFormat(QImage::Format_RGB32));
    QTransform flat;
    flat.scale(0.6, 0.25);
    turf.setTransform(flat);
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), QColor(105, 125, 70));
    p.setOpacity(0.55);
    p.fillRect(QRectF(-800, y + 4, canvasWidth + 1600, canvasHeight + 800), turf);
    p.setOpacity(1);
}

// A level landscape: fields up to a soft line of far hills under a hazy sky,
// and a road with painted edges running from the near left into the
// distance, to its vanishing point on the horizon at the right. The road's
// far edge is a long straight line at a slant across most of the picture.
void road(QPainter &p)
{
    const double y = 400;
    sky(p, y, QColor(110, 150, 200), QColor(205, 212, 220));
    QPainterPath hills;
    hills.moveTo(-800, y + 2);
    for (double x = -800; x <= canvasWidth + 800; x += 20)
        hills.lineTo(x, y - 14 - 10 * std::sin(x / 130) - 6 * std::sin(x / 47));
    hills.lineTo(canvasWidth + 800, y + 2);
    hills.closeSubpath();
    p.fillPath(hills, QColor(115, 132, 125));
    grassland(p, y);
    const QPointF vanishing(1450, y);
    const QPointF nearLeft(-900, 1150);
    const QPointF nearRight(250, 1150);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(78, 78, 82));
    p.drawPolygon(QPolygonF{nearLeft, vanishing, nearRight});
    // Painted edge lines and a dashed middle line, narrowing with distance.
    for (const QPointF &from : {nearLeft, nearRight}) {
        QPainterPath edge;
        const QPointF side = QPointF(0, 9);
        edge.moveTo(from - side);
        edge.lineTo(vanishing);
        edge.lineTo(from + side);
        edge.closeSubpath();
        p.fillPath(edge, QColor(235, 235, 230));
    }
    const QPointF middle = (nearLeft + nearRight) / 2;
    p.setPen(QPen(QColor(235, 205, 80), 5));
    for (double t = 0; t < 0.97; t += 0.06 * (1 - t) + 0.01)
        p.drawLine(QLineF(middle + (vanishing - middle) * t, middle + (vanishing - middle) * (t + 0.03 * (1 - t))));
}

// Distant hills behind a meadow in haze: a soft, bumpy ridge, `roughness`
// canvas pixels high, behind clumps of trees standing in about `woods` of
// every hundred places along it. The ridge's edge comes and goes along its
// length, and the trees hide much of it.
void hazyHills(QPainter &p, double roughness, double woods)
{
    const double y = 420;
    sky(p, y, QColor(125, 160, 200), QColor(200, 208, 215));
    QPainterPath ridge;
    ridge.moveTo(-800, canvasHeight + 800);
    Scatter s(23);
    double bump = 0;
    for (double x = -800; x <= canvasWidth + 800; x += 8) {
        bump = 0.8 * bump + s(-0.5, 0.5) * roughness;
        ridge.lineTo(x, y - 6 - roughness * std::sin(x / 90) - 0.6 * roughness * std::sin(x / 37) + bump);
    }
    ridge.lineTo(canvasWidth + 800, canvasHeight + 800);
    ridge.closeSubpath();
    // The haze blurs the ridge over a few pixels: the hills laid on in thin
    // layers, each a little lower.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i)
        p.fillPath(ridge.translated(0, i * 1.2 - 4), QColor(150, 165, 160, 40));
    QLinearGradient meadow(0, y + 20, 0, canvasHeight);
    meadow.setColorAt(0, QColor(120, 140, 95));
    meadow.setColorAt(1, QColor(80, 110, 50));
    p.fillRect(QRectF(-800, y + 20, canvasWidth + 1600, canvasHeight + 800), meadow);
    QImage grass(dataDir + "grass.png");
    QBrush turf(grass.convertToFormat(QImage::Format_RGB32));
    QTransform flat;
    flat.scale(0.6, 0.3);
    turf.setTransform(flat);
    p.setOpacity(0.5);
    p.fillRect(QRectF(-800, y + 30, canvasWidth + 1600, canvasHeight + 800), turf);
    p.setOpacity(1);
    Scatter t(41);
    for (double x = -800; x < canvasWidth + 800; x += t(40, 120)) {
        if (t(0, 100) > woods)
            continue;
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor(45 + int(t(0, 25)), 70 + int(t(0, 25)), 45, 200));
            const double r = t(12, 30);
            p.drawEllipse(QPointF(x + t(-40, 40), y - t(0, 25)), r, r * 1.2);
        }
    }
}

void openHills(QPainter &p) { hazyHills(p, 6, 0); }
void hillsBehindWoods(QPainter &p) { hazyHills(p, 4, 30); }
void bumpyHillsBehindWoods(QPainter &p) { hazyHills(p, 10, 40); }
void softHillsBehindWoods(QPainter &p) { hazyHills(p, 7, 20); }
void sharpHills(QPainter &p) { hazyHills(p, 2, 0); }
void hillsBehindThickWoods(QPainter &p) { hazyHills(p, 5, 60); }

// Dusk over the sea: a dim sky over darker water and a low, dark headland
// on the left, with little contrast anywhere.
void dusk(QPainter &p)
{
    const double y = 450;
    sky(p, y, QColor(40, 45, 70), QColor(95, 80, 85));
    QLinearGradient water(0, y, 0, canvasHeight);
    water.setColorAt(0, QColor(72, 66, 76));
    water.setColorAt(1, QColor(25, 27, 38));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), water);
    QPainterPath headland;
    headland.moveTo(-800, y + 1);
    Scatter s(29);
    for (double x = -800; x <= 350; x += 25)
        headland.lineTo(x, y - 10 - 25 * std::max(0.0, (350 - x) / 1150) - s(0, 6));
    headland.lineTo(420, y + 1);
    headland.closeSubpath();
    p.fillPath(headland, QColor(35, 33, 42));
    for (int i = 0; i < 1200; ++i) { // faint ripples
        const double depth = s(0, 1);
        const double cy = y + 3 + depth * depth * 900;
        const double cx = s(-700, canvasWidth + 700);
        p.setPen(QPen(QColor(90, 80, 90, 120), 1 + 2 * depth * depth));
        p.drawLine(QLineF(cx, cy, cx + 5 + 30 * depth * depth, cy));
    }
}

// The sea meeting a pale sky in haze, with little contrast at the horizon.
void hazySea(QPainter &p)
{
    const double y = 470;
    sky(p, y, QColor(150, 175, 200), QColor(196, 202, 208));
    QLinearGradient water(0, y, 0, canvasHeight);
    water.setColorAt(0, QColor(176, 186, 194));
    water.setColorAt(0.08, QColor(110, 130, 150));
    water.setColorAt(1, QColor(45, 70, 95));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), water);
    Scatter s(31);
    for (int i = 0; i < 2400; ++i) {
        const double depth = s(0, 1);
        const double cy = y + 3 + depth * depth * 900;
        const double cx = s(-700, canvasWidth + 700);
        const double len = 5 + 40 * depth * depth;
        p.setPen(QPen(QColor(130 + int(s(0, 60)), 150 + int(s(0, 60)), 170 + int(s(0, 50))), 1 + 3 * depth * depth));
        p.drawLine(QLineF(cx, cy, cx + len, cy + s(-1.5, 1.5)));
    }
}

// A facade clad in diagonal slats, with no horizon at all: long parallel
// edges at 12 degrees, one above the other over the whole picture.
void slats(QPainter &p)
{
    p.fillRect(QRectF(-800, -800, canvasWidth + 1600, canvasHeight + 1600), QColor(40, 35, 30));
    p.rotate(-12);
    Scatter s(17);
    for (double y = -1200; y < 2000; y += 52) {
        const int tone = int(s(0, 40));
        p.fillRect(QRectF(-1200, y, canvasWidth + 2400, 40), QColor(175 + tone, 135 + tone, 90 + tone / 2));
    }
    p.rotate(12);
}

// A calm lake under an evening sky: the far shore, low wooded hills, runs
// across the whole width and stands mirrored in the water, so that the
// straight water line lies between the bumpy crest of the hills and the
// bumpy edge of their reflection, with little contrast of its own.
void eveningLake(QPainter &p)
{
    const double y = 470;
    sky(p, y, QColor(55, 65, 115), QColor(240, 165, 110));
    Scatter s(43);
    std::vector<double> crest;
    double bump = 0;
    for (double x = -800; x <= canvasWidth + 800; x += 10) {
        bump = 0.7 * bump + s(-3, 3);
        crest.push_back(36 + 12 * std::sin(x / 230) + 6 * std::sin(x / 71) + bump);
    }
    QPainterPath shore, mirrored;
    shore.moveTo(-800, y);
    mirrored.moveTo(-800, y);
    for (size_t i = 0; i < crest.size(); ++i) {
        shore.lineTo(-800 + 10.0 * double(i), y - crest[i]);
        mirrored.lineTo(-800 + 10.0 * double(i), y + crest[i] * 0.9);
    }
    shore.lineTo(canvasWidth + 800, y);
    mirrored.lineTo(canvasWidth + 800, y);
    QLinearGradient water(0, y, 0, canvasHeight);
    water.setColorAt(0, QColor(215, 150, 110));
    water.setColorAt(1, QColor(45, 50, 85));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), water);
    p.fillPath(shore, QColor(38, 36, 48));
    p.fillPath(mirrored, QColor(62, 52, 62));
    // A thin band of light where the water meets the shore.
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, 2), QColor(120, 95, 95));
    // Trees standing out of the crest here and there, on the shore.
    p.save();
    p.setClipRect(QRectF(-800, -800, canvasWidth + 1600, y + 800));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(33, 32, 44));
    for (size_t i = 0; i < crest.size(); i += 3)
        if (s(0, 1) < 0.3)
            p.drawEllipse(QPointF(-800 + 10.0 * double(i), y - crest[i]), s(6, 14), s(10, 22));
    p.restore();
    // Ripples breaking up the reflection and the glow on the water.
    for (int i = 0; i < 1500; ++i) {
        const double depth = s(0, 1);
        const double cy = y + 4 + depth * depth * 450;
        const double cx = s(-700, canvasWidth + 700);
        p.setPen(QPen(QColor(230, 170, 130, 90 + int(s(0, 80))), 1 + 2 * depth * depth));
        p.drawLine(QLineF(cx, cy, cx + 6 + 45 * depth * depth, cy));
    }
}

// A calm sea at sunset under long bands of cloud, with the sun's path
// glittering on the water below a flat water line.
void sunsetSea(QPainter &p)
{
    const double y = 500;
    sky(p, y, QColor(70, 80, 130), QColor(245, 190, 130));
    Scatter s(47);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) { // soft bands of cloud, thinner near the horizon
        const double cy = s(60, y - 40);
        const double thick = 6 + 0.08 * (y - cy) * s(0.3, 1);
        const double cx = s(-800, canvasWidth);
        QLinearGradient band(0, cy, 0, cy + thick);
        const QColor tone(120 + int(s(0, 60)), 90 + int(s(0, 40)), 110, 150);
        band.setColorAt(0, QColor(tone.red(), tone.green(), tone.blue(), 0));
        band.setColorAt(0.5, tone);
        band.setColorAt(1, QColor(tone.red(), tone.green(), tone.blue(), 0));
        p.setBrush(band);
        p.drawRoundedRect(QRectF(cx, cy, s(300, 900), thick), thick / 2, thick / 2);
    }
    QLinearGradient water(0, y, 0, canvasHeight);
    water.setColorAt(0, QColor(120, 95, 110));
    water.setColorAt(1, QColor(30, 35, 60));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), water);
    for (int i = 0; i < 2500; ++i) {
        const double depth = s(0, 1);
        const double cy = y + 3 + depth * depth * 900;
        const double spread = 60 + 300 * depth;
        const bool glitter = s(0, 1) < 0.5;
        const double cx = glitter ? 900 + s(-spread, spread) : s(-700, canvasWidth + 700);
        const QColor tone = glitter ? QColor(250, 200, 140) : QColor(150, 110, 120, 160);
        p.setPen(QPen(tone, 1 + 2.5 * depth * depth));
        p.drawLine(QLineF(cx, cy, cx + 4 + 35 * depth * depth, cy + s(-1, 1)));
    }
}

// A beach: the sea's flat line far out, lines of surf breaking nearer in,
// and wet sand up to a wavering edge of foam, all about level, one above the
// other.
void beach(QPainter &p)
{
    const double y = 360;
    sky(p, y, QColor(100, 150, 205), QColor(200, 215, 228));
    QLinearGradient sea(0, y, 0, 640);
    sea.setColorAt(0, QColor(45, 90, 120));
    sea.setColorAt(1, QColor(70, 130, 140));
    p.fillRect(QRectF(-800, y, canvasWidth + 1600, canvasHeight + 800), sea);
    Scatter s(53);
    for (int i = 0; i < 1200; ++i) { // small waves
        const double depth = s(0, 1);
        const double cy = y + 3 + depth * depth * 260;
        const double cx = s(-700, canvasWidth + 700);
        p.setPen(QPen(QColor(110, 160, 175, 170), 1 + 2 * depth * depth));
        p.drawLine(QLineF(cx, cy, cx + 5 + 30 * depth * depth, cy));
    }
    QImage gravel(dataDir + "gravel.png");
    QBrush grains(gravel.convertToFormat(QImage::Format_RGB32));
    QTransform flat;
    flat.scale(0.5, 0.2);
    grains.setTransform(flat);
    auto wavering = [&](double at, double wave, double phase) {
        QPainterPath edge;
        edge.moveTo(-800, canvasHeight + 800);
        for (double x = -800; x <= canvasWidth + 800; x += 12)
            edge.lineTo(x, at + wave * std::sin(x / 170 + phase) + 0.4 * wave * std::sin(x / 53 + 2 * phase));
        edge.lineTo(canvasWidth + 800, canvasHeight + 800);
        edge.closeSubpath();
        return edge;
    };
    for (int i = 0; i < 3; ++i) // lines of surf
        p.strokePath(wavering(520 + 45 * i, 4 + 3 * i, i), QPen(QColor(230, 235, 232), 3 + 3 * i));
    const QPainterPath sand = wavering(680, 14, 4);
    p.fillPath(sand, QColor(190, 170, 135));
    p.setOpacity(0.35);
    p.fillPath(sand, grains);
    p.setOpacity(1);
    p.strokePath(sand, QPen(QColor(240, 242, 240), 8));
}

// A road running into the distance across a plain to a belt of trees on
// the horizon, with a guard rail on posts along its left side: the rail's long straight
// band runs at a slant across most of the picture to the road's vanishing
// point on the horizon, as does the road's edge below it.
void guardRail(QPainter &p)
{
    const double y = 410;
    sky(p, y, QColor(105, 145, 200), QColor(210, 216, 222));
    // A plain as far as the eye reaches, with a low, dark belt of trees on it.
    QPainterPath trees;
    trees.moveTo(-800, y + 2);
    for (double x = -800; x <= canvasWidth + 800; x += 20)
        trees.lineTo(x, y - 6 - 1.5 * std::sin(x / 37) - std::sin(x / 13));
    trees.lineTo(canvasWidth + 800, y + 2);
    trees.closeSubpath();
    p.fillPath(trees, QColor(60, 75, 65));
    grassland(p, y);
    const QPointF vanishing(1250, y);
    // Everything along the road is a line from the vanishing point through
    // a point near the camera.
    auto towards = [&](double yAtLeft) { return QLineF(vanishing, QPointF(-300, yAtLeft)); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 84));
    p.drawPolygon(QPolygonF{vanishing, towards(700).p2(), QPointF(-300, 2000), QPointF(2600, 2000)});
    p.setBrush(QColor(235, 235, 230));
    p.drawPolygon(QPolygonF{vanishing, towards(690).p2(), towards(710).p2()});
    const QPointF middle = (towards(2000).p2() + QPointF(2600, 2000)) / 2;
    p.setPen(QPen(QColor(235, 205, 80), 5));
    for (double t = 0; t < 0.97; t += 0.06 * (1 - t) + 0.01)
        p.drawLine(QLineF(middle + (vanishing - middle) * t, middle + (vanishing - middle) * (t + 0.03 * (1 - t))));
    // Posts every few metres, nearer together as they recede, then the rail.
    const QLineF foot = towards(690);
    const QLineF railTop = towards(560);
    const QLineF railBottom = towards(610);
    for (double t = 0.98; t > 0.02; t *= 0.82) {
        const QPointF a = railTop.pointAt(t);
        const QPointF b = foot.pointAt(t);
        p.setPen(QPen(QColor(60, 60, 62), std::max(1.0, 14 * t)));
        p.drawLine(QLineF(QPointF(a.x(), a.y()), QPointF(a.x(), b.y())));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 210));
    p.drawPolygon(QPolygonF{vanishing, railTop.p2(), railBottom.p2()});
    p.setBrush(QColor(120, 125, 130));
    p.drawPolygon(QPolygonF{vanishing, towards(590).p2(), railBottom.p2()});
}

// A level plain whose far edge shows only on the left, the rest hidden by a
// wooded hill, and a guard rail running from the near left across the whole
// picture towards a vanishing point far off to the right: the rail's long
// straight band rises a little over a degree across the picture, the only
// long line in it, while the horizon it runs to is the short one.
void railBeforeHiddenHorizon(QPainter &p)
{
    const double y = 430;
    sky(p, y, QColor(110, 150, 200), QColor(212, 218, 224));
    grassland(p, y);
    QPainterPath wood;
    wood.moveTo(720, y + 40);
    Scatter s(59);
    for (double x = 720; x <= canvasWidth + 800; x += 16)
        wood.lineTo(x, y - 70 - 40 * std::min(1.0, (x - 720) / 300) - s(0, 18));
    wood.lineTo(canvasWidth + 800, y + 40);
    wood.closeSubpath();
    p.fillPath(wood, QColor(50, 66, 52));
    // Everything along the rail is a line towards a point 60 canvas widths
    // away, a little above the rail's near end.
    const double rise = std::tan(1.3 * M_PI / 180);
    auto along = [&](double yAtLeft) { return QLineF(-800, yAtLeft, canvasWidth + 800, yAtLeft - rise * 3200); };
    const QLineF railTop = along(640);
    const QLineF railBottom = along(668);
    for (double x = -760; x < canvasWidth + 800; x += 90) {
        const double top = railTop.pointAt((x + 800) / 3200).y();
        p.fillRect(QRectF(x, top, 9, 70), QColor(70, 70, 74));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 210, 215));
    p.drawPolygon(QPolygonF{railTop.p1(), railTop.p2(), railBottom.p2(), railBottom.p1()});
}

// A level room seen from above and to one side: the sill under a window of
// glass blocks runs level across most of the width, while the upright edges
// (a loudspeaker, the window's mullions, the legs of a low table) and the
// boards of the table, seen in perspective, all lean two degrees one way.
void roomFromAbove(QPainter &p)
{
    const double lean = std::tan(2 * M_PI / 180);
    p.fillRect(QRectF(-800, -800, canvasWidth + 1600, 1400), QColor(215, 205, 190));
    QLinearGradient floor(0, 560, 0, canvasHeight);
    floor.setColorAt(0, QColor(170, 130, 85));
    floor.setColorAt(1, QColor(150, 110, 70));
    p.fillRect(QRectF(-800, 560, canvasWidth + 1600, 1200), floor);
    // The window: blocks of glass above a level sill.
    p.fillRect(QRectF(250, -100, 1250, 290), QColor(175, 185, 190));
    p.fillRect(QRectF(240, 190, 1270, 14), QColor(120, 115, 110));
    // An upright from its foot at (x, y0) up to y1, leaning as they all do.
    auto upright = [&](double x, double y0, double y1, double width, QColor tone) {
        p.setPen(QPen(tone, width));
        p.drawLine(QLineF(x, y0, x - lean * (y0 - y1), y1));
    };
    for (double x = 330; x < 1500; x += 110)
        upright(x, 190, -100, 6, QColor(235, 238, 240));
    // The loudspeaker on the left.
    for (double x = 60; x <= 200; x += 140)
        upright(x, 600, 40, 8, QColor(90, 55, 30));
    upright(130, 600, 40, 120, QColor(150, 100, 60));
    // The low table: boards rising to the right, on legs.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const double y = 420 + 28 * i;
        const QPolygonF board{{380, y}, {1420, y - lean * 1040}, {1420, y + 20 - lean * 1040}, {380, y + 20}};
        p.setBrush(QColor(100 + 15 * i, 70 + 10 * i, 40));
        p.drawPolygon(board);
    }
    for (const double x : {400.0, 800.0, 1380.0})
        upright(x, 720 - lean * (x - 380), 440 - lean * (x - 380), 16, QColor(70, 45, 25));
}

using Draw = void (*)(QPainter &);

// The scene turned counter-clockwise by `turn` degrees, enlarged so that no
// corner of the turn shows.
QImage drawn(Draw draw, QSize size, double turn)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size.width() / canvasWidth, size.height() / canvasHeight);
    p.translate(canvasWidth / 2, canvasHeight / 2);
    p.rotate(-turn);
    const double cover =
        std::cos(std::abs(turn) * M_PI / 180) + std::sin(std::abs(turn) * M_PI / 180) * canvasWidth / canvasHeight;
    p.scale(cover, cover);
    p.translate(-canvasWidth / 2, -canvasHeight / 2);
    draw(p);
    return image;
}

// A photograph turned the same way, then the middle 70% of it at `width`.
QImage photographed(const QString &file, int width, double turn)
{
    QImage source(dataDir + file);
    source = source.convertToFormat(QImage::Format_RGB32);
    QTransform t;
    t.rotate(-turn);
    QImage turned = turn == 0 ? source : source.transformed(t, Qt::SmoothTransformation);
    const QSize keep = source.size() * 0.7;
    const QRect middle(QPoint((turned.width() - keep.width()) / 2, (turned.height() - keep.height()) / 2), keep);
    return turned.copy(middle).scaledToWidth(width, Qt::SmoothTransformation);
}

// Sensor grain: a few luma levels of noise on every pixel.
void grain(QImage &image, unsigned seed, double level)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, level);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(std::lround(noise(rng)));
            auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
            row[x] = qRgb(c(qRed(row[x])), c(qGreen(row[x])), c(qBlue(row[x])));
        }
    }
}

struct Scene {
    Draw draw = nullptr;
    QString photo;     // a photograph instead of a drawing
    bool soft = false; // a lens and a compression that blur every pixel with its neighbours
    double noise = 5;  // the sensor's grain, in luma levels on every pixel
};

QImage picture(const Scene &scene, int width, double turn)
{
    QImage image =
        scene.draw ? drawn(scene.draw, QSize(width, width * 9 / 16), turn) : photographed(scene.photo, width, turn);
    if (scene.soft)
        image = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    grain(image, unsigned(width), scene.noise);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class TestMediaHorizon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void photo_data();
    void photo();
    void video_data();
    void video();
    void sizes_data();
    void sizes();

private:
    void scenes();
    QTemporaryDir m_dir;
};

void TestMediaHorizon::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath("prefs.ini"));
}

// expected: the turn the horizon must read within 0.7 degrees; nothing for a
// level scene, which must read level (within a degree) or find no horizon.
void TestMediaHorizon::scenes()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<double>("turn");
    QTest::addColumn<OptDouble>("expected");
    const Scene seaScene{&sea, {}};
    const Scene fieldScene{&field, {}};
    const Scene cityScene{&skyline, {}};
    const Scene chartScene{&chart, {}};
    const Scene garageScene{&garage, {}};
    QTest::newRow("level garage with a motorbike, a bench and a stair") << garageScene << 0.0 << OptDouble();
    QTest::newRow("motorbike in a garage, photographed") << Scene{nullptr, "motorcycle_left.png"} << 0.0 << OptDouble();
    QTest::newRow("cameraman on a field, photographed") << Scene{nullptr, "camera.png"} << 0.0 << OptDouble();
    QTest::newRow("coffee cup on a table, photographed") << Scene{nullptr, "coffee.png"} << 0.0 << OptDouble();
    QTest::newRow("sea, level") << seaScene << 0.0 << OptDouble(0);
    QTest::newRow("sea, 2.5 degrees") << seaScene << 2.5 << OptDouble(2.5);
    QTest::newRow("sea, 6 degrees") << seaScene << 6.0 << OptDouble(6);
    QTest::newRow("sea, -12 degrees") << seaScene << -12.0 << OptDouble(-12);
    QTest::newRow("field, level") << fieldScene << 0.0 << OptDouble(0);
    QTest::newRow("field, -6 degrees") << fieldScene << -6.0 << OptDouble(-6);
    QTest::newRow("city, level") << cityScene << 0.0 << OptDouble(0);
    QTest::newRow("city, 2.5 degrees") << cityScene << 2.5 << OptDouble(2.5);
    QTest::newRow("city, 12 degrees") << cityScene << 12.0 << OptDouble(12);
    QTest::newRow("chart, 6 degrees") << chartScene << 6.0 << OptDouble(6);
    QTest::newRow("chart, -2.5 degrees") << chartScene << -2.5 << OptDouble(-2.5);
    // Parallel edges at many heights are perspective or texture, not a horizon.
    const Scene deckScene{&deck, {}};
    QTest::newRow("lake across a deck, level") << deckScene << 0.0 << OptDouble();
    QTest::newRow("lake across a deck, 1 degree") << deckScene << 1.0 << OptDouble(1);
    QTest::newRow("lake across a deck, -6 degrees") << deckScene << -6.0 << OptDouble(-6);
    QTest::newRow("facade of diagonal slats") << Scene{&slats, {}} << 0.0 << OptDouble();
    // A road running into the distance is no horizon, however straight its edges.
    const Scene roadScene{&road, {}};
    QTest::newRow("road into the distance, level") << roadScene << 0.0 << OptDouble();
    // A long line across the picture on another angle than a shorter one
    // leaves the horizon in doubt.
    QTest::newRow("rail before a hidden horizon, level") << Scene{&railBeforeHiddenHorizon, {}} << 0.0 << OptDouble();
    QTest::newRow("room from above, level") << Scene{&roomFromAbove, {}} << 0.0 << OptDouble();
}

void TestMediaHorizon::photo_data() { scenes(); }

// The same picture as a photo of every size from 960 px up: the same answer,
// and the same verdict.
void TestMediaHorizon::photo()
{
    QFETCH(Scene, scene);
    QFETCH(double, turn);
    QFETCH(OptDouble, expected);
    std::optional<std::optional<CheckStatus>> firstVerdict;
    for (const int width : {960, 1500, 1920, 4000}) {
        const QString path = m_dir.filePath(QStringLiteral("still-%1.jpg").arg(width));
        QVERIFY(picture(scene, width, turn).save(path, "JPG", 92));
        const ClipMetrics m = MediaAnalyzer::analyzePhoto(path).metrics;
        const QString seen =
            m.horizonDegrees.isEmpty() ? QStringLiteral("none") : QString::number(m.horizonDegrees.first(), 'f', 2);
        const QString where = QStringLiteral("%1 px: %2").arg(width).arg(seen);
        const std::optional<ReviewCheck> check = ReviewGrader{m, CameraContext(), Region::pal50Hz}.horizon();
        const std::optional<CheckStatus> verdict = check ? std::optional(check->status) : std::nullopt;
        if (!firstVerdict)
            firstVerdict = verdict;
        QVERIFY2(verdict == *firstVerdict, qPrintable(where));
        if (expected) {
            QVERIFY2(m.horizonDegrees.size() == 1, qPrintable(where));
            QVERIFY2(std::abs(m.horizonDegrees.first() - *expected) <= 0.7, qPrintable(where));
        } else {
            QVERIFY2(m.horizonDegrees.isEmpty() || std::abs(m.horizonDegrees.first()) <= 1, qPrintable(where));
        }
    }
}

void TestMediaHorizon::video_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<double>("turn");
    QTest::addColumn<OptDouble>("expected");
    QTest::newRow("level garage with a motorbike") << Scene{&garage, {}} << 0.0 << OptDouble();
    QTest::newRow("motorbike in a garage, photographed") << Scene{nullptr, "motorcycle_left.png"} << 0.0 << OptDouble();
    QTest::newRow("sea, 6 degrees") << Scene{&sea, {}} << 6.0 << OptDouble(6);
    QTest::newRow("city, -2.5 degrees") << Scene{&skyline, {}} << -2.5 << OptDouble(-2.5);
    QTest::newRow("chart, 12 degrees") << Scene{&chart, {}} << 12.0 << OptDouble(12);
    QTest::newRow("lake across a deck") << Scene{&deck, {}} << 0.0 << OptDouble();
    QTest::newRow("lake across a deck, -6 degrees") << Scene{&deck, {}} << -6.0 << OptDouble(-6);
    QTest::newRow("facade of diagonal slats") << Scene{&slats, {}} << 0.0 << OptDouble();
}

// A locked-off clip of the scene with grain that changes every frame: the
// horizon check reads the turn, and a level scene never fails.
void TestMediaHorizon::video()
{
    QFETCH(Scene, scene);
    QFETCH(double, turn);
    QFETCH(OptDouble, expected);
    const QString still = m_dir.filePath("scene.png");
    QImage image = picture(scene, 1920, turn);
    image = image.scaled(1920, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(image.save(still));
    const QString clip = m_dir.filePath("scene.mp4");
    QVERIFY(MediaFiles::ffmpeg(clip, {"-loop", "1", "-i", still, "-t", "2", "-r", "25", "-vf", "noise=alls=6:allf=t",
                                      "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p"}));
    const ClipMetrics m = MediaAnalyzer::analyzeVideo(clip, {}).metrics;
    const ReviewGrader grader{m, CameraContext(), Region::pal50Hz};
    const std::optional<ReviewCheck> check = grader.horizon();
    QStringList angles;
    for (const double a : m.horizonDegrees)
        angles << QString::number(a, 'f', 2);
    const QString seen = angles.join(u' ');
    if (expected) {
        QVERIFY2(m.horizonDegrees.size() >= 30, qPrintable(seen));
        const double median = ReviewMath::percentile(m.horizonDegrees, 0.5);
        QVERIFY2(std::abs(median - *expected) <= 0.7, qPrintable(seen));
        QVERIFY(check);
        const CheckStatus status = std::abs(*expected) > 3   ? CheckStatus::fail
                                   : std::abs(*expected) > 1 ? CheckStatus::warn
                                                             : CheckStatus::pass;
        QCOMPARE(check->status, status);
    } else {
        QVERIFY2(!check || check->status == CheckStatus::pass, qPrintable(seen));
        for (const double a : m.horizonDegrees)
            QVERIFY2(std::abs(a) <= 1, qPrintable(seen));
    }
}

void TestMediaHorizon::sizes_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<double>("turn");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("plain"); // a horizon no one could miss: it must be read
    const struct {
        const char *name;
        Scene scene;
        std::vector<double> turns;
        bool plain;
    } kinds[] = {
        {"sea", {&sea, {}}, {0, 1.5, -2.5, 4.5}, true},
        {"hazy sea", {&hazySea, {}}, {0, -2, 3.5}, true},
        {"soft, grainy sea", {&sea, {}, true, 10}, {0, 2.5}, true},
        {"open hills in haze", {&openHills, {}}, {0, 2, -4.5}, false},
        {"sharp hills", {&sharpHills, {}}, {0, -1.5, 3.5}, true},
        {"hills behind woods", {&hillsBehindWoods, {}}, {0, 2, -3.5}, false},
        {"soft hills behind woods", {&softHillsBehindWoods, {}, true}, {0, 1.5, -2.5}, false},
        {"bumpy hills behind woods", {&bumpyHillsBehindWoods, {}}, {0, 2, 4.5}, false},
        {"hills behind thick woods", {&hillsBehindThickWoods, {}}, {0, -2, 3.5}, false},
        {"field", {&field, {}}, {0, 1.5, -4.5}, false},
        {"road into the distance", {&road, {}}, {0, 2.5, -1.5}, false},
        {"city", {&skyline, {}}, {0, -1.5, 3.5}, true},
        {"garage", {&garage, {}}, {0}, false},
        {"lake across a deck", {&deck, {}}, {0, 2.5}, false},
        {"chart", {&chart, {}}, {0, -2.5}, false},
        {"facade of diagonal slats", {&slats, {}}, {0}, false},
        {"dusk", {&dusk, {}, false, 8}, {0, 2.5, -4.5}, false},
        {"cameraman on a field, photographed", {nullptr, "camera.png"}, {0, 2}, false},
        {"motorbike in a garage, photographed", {nullptr, "motorcycle_left.png"}, {0}, false},
        {"coffee cup on a table, photographed", {nullptr, "coffee.png"}, {0}, false},
        {"rocket on its pad, photographed", {nullptr, "rocket.jpg"}, {0}, false},
        {"evening lake", {&eveningLake, {}}, {0, 1.5, -1.5, 4, -4, 5, 6, 7, 10}, true},
        {"sunset sea under bands of cloud", {&sunsetSea, {}}, {0, 1.5, -1.5, 4, -4, 5, 6, 7, 10}, true},
        {"beach with surf", {&beach, {}}, {0, 1.5, -1.5, 4, -4, 5, 6, 7, 10}, true},
        {"road with a guard rail", {&guardRail, {}}, {0, 1.5, -1.5, 4, -4, 5, 6, 7, 10}, false},
    };
    for (const auto &kind : kinds)
        for (const double turn : kind.turns) {
            const QByteArray name = QByteArray(kind.name) + ", " + QByteArray::number(turn) + " degrees";
            QTest::newRow(name.constData()) << kind.scene << turn << 92 << kind.plain;
            if (kind.scene.soft)
                QTest::newRow((name + ", compressed hard").constData()) << kind.scene << turn << 60 << kind.plain;
        }
}

// The same photo 960, 1920 and 4000 px wide, of seas, lakes and beaches,
// hills soft, bumpy or half hidden, roads, cities, rooms and charts, level
// or turned, grainy or soft: a horizon found at one size is found at every
// size, on the same angle, with the same verdict, and it reads the turn; a
// level scene reads level or finds none, and a plain horizon is always found.
void TestMediaHorizon::sizes()
{
    QFETCH(Scene, scene);
    QFETCH(double, turn);
    QFETCH(int, quality);
    QFETCH(bool, plain);
    QStringList seen;
    QList<std::optional<double>> angles;
    QList<std::optional<CheckStatus>> verdicts;
    for (const int width : {960, 1920, 4000}) {
        const QString path = m_dir.filePath(QStringLiteral("size-%1.jpg").arg(width));
        QVERIFY(picture(scene, width, turn).save(path, "JPG", quality));
        const ClipMetrics m = MediaAnalyzer::analyzePhoto(path).metrics;
        QVERIFY(m.horizonDegrees.size() <= 1);
        angles << (m.horizonDegrees.isEmpty() ? std::nullopt : std::optional(m.horizonDegrees.first()));
        seen << QStringLiteral("%1 px: %2")
                    .arg(width)
                    .arg(angles.last() ? QString::number(*angles.last(), 'f', 2) : QStringLiteral("none"));
        const std::optional<ReviewCheck> check = ReviewGrader{m, CameraContext(), Region::pal50Hz}.horizon();
        verdicts << (check ? std::optional(check->status) : std::nullopt);
    }
    const QString where = seen.join(QStringLiteral(", "));
    for (qsizetype i = 1; i < angles.size(); ++i) {
        QVERIFY2(verdicts[i] == verdicts.first(), qPrintable(where));
        QVERIFY2(angles[i].has_value() == angles.first().has_value(), qPrintable(where));
        if (angles[i])
            QVERIFY2(std::abs(*angles[i] - *angles.first()) <= 0.5, qPrintable(where));
    }
    for (const std::optional<double> &a : angles) {
        QVERIFY2(a || !plain, qPrintable(where));
        if (a)
            QVERIFY2(std::abs(*a - turn) <= 0.7, qPrintable(where));
    }
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // fonts and painting for the drawn scenes
    TestMediaHorizon test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mediahorizon.moc"
