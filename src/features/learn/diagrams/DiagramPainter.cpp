/*
 * Draws the Learn diagrams through a QPainter it holds by reference: wrapped text, named icons and
 * a person silhouette. The text calls (text, textBlock, textCentred) all pass through wrap, which
 * word-wraps with QTextLayout and can cap the line count, and then through drawLines, which paints
 * each line. Each drawn string is logged in m_texts with the union of its line rectangles, each
 * icon in m_symbols with its box, and each speak call in m_marks. DiagramSymbols::draw paints the
 * icons by hand from paths scaled to the box; any name outside names() falls back to a plain ring.
 */
#include "DiagramPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

// Scales the colour's own alpha rather than replacing it: a colour at alpha 0.8 faded by 0.5 ends
// at 0.4. The colour is taken by value, so the caller's copy keeps its alpha.
QColor DiagramPalette::faded(QColor c, double alpha)
{
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

// The painter is held by reference, so it must outlive this object. The render hints set here stay
// on the painter after this object is gone.
DiagramPainter::DiagramPainter(QPainter &painter, const DiagramPalette &palette, bool portuguese)
    : m_p(painter), m_palette(palette), m_pt(portuguese)
{
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::TextAntialiasing);
}

// Multiplies the device pixel ratio by the length of the transform's x axis, so rotation does not
// hide the scale. For example, a ratio of 2 under a 1.5× transform gives 3. A painter with no
// device counts as 1, a zero scale is ignored, and the result is never below 1.
double DiagramPainter::pixelRatio(const QPainter &p)
{
    const double device = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QTransform &t = p.transform();
    const double scale = std::hypot(t.m11(), t.m12());
    return std::max(1.0, device * (scale > 0 ? scale : 1.0));
}

// Sizes are set in pixels, so a style gives the same text height on any screen DPI. The
// "monospace" family plus the Monospace style hint let font matching fall back to a fixed-pitch
// face.
QFont DiagramPainter::font(DiagramStyle style, QFont::Weight weight, bool monospaced)
{
    QFont f;
    if (monospaced) {
        f.setFamily(QStringLiteral("monospace"));
        f.setStyleHint(QFont::Monospace);
    }
    switch (style) {
    case DiagramStyle::caption:
        f.setPixelSize(12);
        break;
    case DiagramStyle::caption2:
        f.setPixelSize(11);
        break;
    case DiagramStyle::title3:
        f.setPixelSize(18);
        break;
    case DiagramStyle::title2:
        f.setPixelSize(20);
        break;
    }
    f.setWeight(weight);
    // MixedCase clears any capitalisation the default font might carry.
    f.setCapitalization(QFont::MixedCase);
    return f;
}

// Each icon is a little larger than the pixel size font() gives the same style (13 against 12, 22
// against 20). The 16 is reached only for a value outside the four styles.
double DiagramPainter::symbolSize(DiagramStyle style)
{
    switch (style) {
    case DiagramStyle::caption:
        return 13;
    case DiagramStyle::caption2:
        return 12;
    case DiagramStyle::title3:
        return 20;
    case DiagramStyle::title2:
        return 22;
    }
    return 16;
}

// A width of zero or less returns the text unwrapped as one line. Each laid-out line is cut from
// the source text and trimmed of the space it broke at. A maxLines of zero or less means no cap.
QStringList DiagramPainter::wrap(const QString &text, const QFont &font, double width, int maxLines)
{
    if (width <= 0)
        return {text};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (maxLines > 0 && lines.size() > maxLines) {
        // The kept last line takes the rest of the text, cut with an ellipsis.
        QString rest = lines.mid(maxLines - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, maxLines - 1);
        lines << QFontMetricsF(font).elidedText(rest + QStringLiteral(" …"), Qt::ElideRight, width);
    }
    return lines;
}

// Uses the same wrap as the drawing calls, so the size matches what text() paints. The width is
// the widest line and the height is the line count times the font height, so 3 lines at height 15
// give 45.
QSizeF DiagramPainter::measure(const QString &text, const QFont &font, double width, int maxLines)
{
    const QFontMetricsF fm(font);
    const QStringList lines = wrap(text, font, width, maxLines);
    double w = 0;
    for (const QString &line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    return {w, lines.size() * fm.height()};
}

// The box is the given width, or the widest line when the width is 0. Lines are centred in the box
// only when AlignHCenter is set; otherwise they start at the left edge. The returned rect is the
// whole layout box, while m_texts gets the unwrapped string with the union of the inked line
// rects.
QRectF DiagramPainter::drawLines(const QStringList &lines, const QString &whole, const QFont &font, const QColor &color,
                                 QPointF topLeft, double width, Qt::Alignment align)
{
    const QFontMetricsF fm(font);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    const double box = width > 0 ? width : widest;
    // save and restore keep this call's font and pen from leaking to later drawing.
    m_p.save();
    m_p.setFont(font);
    m_p.setPen(color);
    double y = topLeft.y();
    QRectF inked;
    for (const QString &line : lines) {
        const double w = fm.horizontalAdvance(line);
        const double x = topLeft.x() + ((align & Qt::AlignHCenter) ? (box - w) / 2 : 0);
        // drawText takes a baseline point, so the ascent is added to each line's top.
        m_p.drawText(QPointF(x, y + fm.ascent()), line);
        inked |= QRectF(x, y, w, fm.height());
        y += fm.height();
    }
    m_p.restore();
    m_texts.append({whole, inked});
    return QRectF(topLeft.x(), topLeft.y(), box, y - topLeft.y());
}

// Wraps and lays out with the same width. A width of 0 means one unwrapped line and a box as wide
// as the text.
QRectF DiagramPainter::text(const QString &text, const QFont &font, const QColor &color, QPointF topLeft, double width,
                            Qt::Alignment align, int maxLines)
{
    return drawLines(wrap(text, font, width, maxLines), text, font, color, topLeft, width, align);
}

// Wraps at maxWidth with no line cap, then centres the block as a whole on centreX by its widest
// line, keeping lines left-aligned inside it. With the widest line at 80 and centreX at 100, the
// block starts at x 60. Passing width 0 makes the returned box only as wide as the widest line.
QRectF DiagramPainter::textBlock(const QString &text, const QFont &font, const QColor &color, double centreX,
                                 double top, double maxWidth)
{
    const QStringList lines = wrap(text, font, maxWidth);
    const QFontMetricsF fm(font);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return drawLines(lines, text, font, color, QPointF(centreX - widest / 2, top), 0, Qt::AlignLeft);
}

// Measures with no width, so the text is one line, then offsets by half its size. A 60×15 text
// centred at (100, 50) is drawn from (70, 42.5).
QRectF DiagramPainter::textCentred(const QString &text, const QFont &font, const QColor &color, QPointF centre)
{
    const QSizeF size = measure(text, font);
    return this->text(text, font, color, centre - QPointF(size.width() / 2, size.height() / 2));
}

// The box is a square of side size around the centre. The same box is logged in m_symbols.
QRectF DiagramPainter::symbol(const QString &name, QPointF centre, double size, const QColor &color)
{
    const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
    DiagramSymbols::draw(m_p, name, box, color);
    m_symbols.append({name, box});
    return box;
}

// Only logs the rectangle under the name; nothing is drawn.
void DiagramPainter::speak(const QString &name, const QRectF &rect) { m_marks.append({name, rect}); }

namespace Person {
// b, the head height, is 21% of the frame height. The head is 0.85b wide and centred, a short neck
// joins it, and the body is a rounded rect filling the lower 75%. The path is built at the origin
// and translated to the frame.
void draw(QPainter &p, const QRectF &frame, const QColor &color)
{
    const double w = frame.width();
    const double h = frame.height();
    const double b = 0.21 * h;
    QPainterPath path;
    path.addEllipse(QRectF((w - 0.85 * b) / 2, 0, 0.85 * b, b));
    path.addRect(QRectF(w / 2 - 0.18 * b, 0.85 * b, 0.36 * b, 0.3 * b));
    path.addRoundedRect(QRectF(0, 0.25 * h, w, 0.75 * h), 0.3 * w, 0.3 * w);
    // The default odd-even rule would punch holes where the head, neck and body overlap; winding
    // fills them as one solid shape.
    path.setFillRule(Qt::WindingFill);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(frame.topLeft());
    p.fillPath(path, color);
    p.restore();
}
} // namespace Person

namespace DiagramSymbols {
namespace {
// A four-pointed star centred at c with arm length r.
QPainterPath sparkle(QPointF c, double r)
{
    // Each arm is a quadratic curve whose control point sits 0.084r from the centre on the
    // diagonal. This pinches the sides inward into a star instead of a diamond.
    QPainterPath s;
    const double k = 0.28 * r;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x() + k * 0.3, c.y() - k * 0.3, c.x() + r, c.y());
    s.quadTo(c.x() + k * 0.3, c.y() + k * 0.3, c.x(), c.y() + r);
    s.quadTo(c.x() - k * 0.3, c.y() + k * 0.3, c.x() - r, c.y());
    s.quadTo(c.x() - k * 0.3, c.y() - k * 0.3, c.x(), c.y() - r);
    s.closeSubpath();
    return s;
}

// Head and shoulders of a person in a unit box.
QPainterPath bust(double x, double y, double s)
{
    // The head is a 0.4s circle centred at the top. The shoulders are a cubic arch from the
    // bottom-left to the bottom-right corner, closed by a straight base. The arch peaks at 0.625s,
    // below the head's bottom at 0.4s, so the two do not touch.
    QPainterPath b;
    b.addEllipse(QRectF(x + 0.3 * s, y, 0.4 * s, 0.4 * s));
    QPainterPath body;
    body.moveTo(x, y + s);
    body.cubicTo(x, y + 0.5 * s, x + s, y + 0.5 * s, x + s, y + s);
    body.closeSubpath();
    b.addPath(body);
    return b;
}

void strokeShape(QPainter &p, const QPainterPath &path, const QColor &color, double width)
{
    // strokePath uses the pen it is given and leaves the painter's own pen and brush unchanged.
    p.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
} // namespace

QStringList names()
{
    // The fourteen names match, one for one, the named branches of draw below.
    return {QStringLiteral("camera.aperture"), QStringLiteral("timer"),
            QStringLiteral("sparkles"),        QStringLiteral("checkmark.circle.fill"),
            QStringLiteral("xmark.circle"),    QStringLiteral("figure.run"),
            QStringLiteral("lightbulb.fill"),  QStringLiteral("video.fill"),
            QStringLiteral("arrow.right"),     QStringLiteral("hands.sparkles"),
            QStringLiteral("face.smiling"),    QStringLiteral("person.and.background.dotted"),
            QStringLiteral("person.2"),        QStringLiteral("camera.viewfinder")};
}

// Everything is drawn in local coordinates from the box's top-left and scaled by s, the shorter
// side. A non-square box is therefore drawn into its top-left square.
void draw(QPainter &p, const QString &name, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    const double s = std::min(box.width(), box.height());
    // The stroke width is 9% of the size with a floor of 1.2. At s 20 it is 1.8; at s 12, 1.08 is
    // raised to 1.2.
    const double lw = std::max(1.2, s * 0.09);
    const QPointF c(s / 2, s / 2);

    if (name == QLatin1String("camera.aperture")) {
        QPainterPath ring;
        ring.addEllipse(c, s * 0.44, s * 0.44);
        strokeShape(p, ring, color, lw);
        // Six blades: chords from the rim toward a smaller inner hexagon.
        QPainterPath blades;
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            const QPointF rim(c.x() + s * 0.44 * std::cos(a), c.y() + s * 0.44 * std::sin(a));
            // Each inner end is turned 60° plus 0.35 rad past its rim point, so every chord slants
            // and the blades read as an iris.
            const double b = a + M_PI / 3 + 0.35;
            const QPointF inner(c.x() + s * 0.17 * std::cos(b), c.y() + s * 0.17 * std::sin(b));
            blades.moveTo(rim);
            blades.lineTo(inner);
        }
        strokeShape(p, blades, color, lw * 0.8);
    } else if (name == QLatin1String("timer")) {
        QPainterPath dial;
        // The dial sits below the box centre, so its top at 0.18 meets the stem that runs down
        // from the button at 0.07.
        dial.addEllipse(QPointF(c.x(), s * 0.56), s * 0.38, s * 0.38);
        dial.moveTo(c.x(), s * 0.56);
        dial.lineTo(c.x() + s * 0.16, s * 0.40);
        dial.moveTo(s * 0.40, s * 0.07);
        dial.lineTo(s * 0.60, s * 0.07);
        dial.moveTo(c.x(), s * 0.07);
        dial.lineTo(c.x(), s * 0.18);
        strokeShape(p, dial, color, lw);
    } else if (name == QLatin1String("sparkles")) {
        QPainterPath stars = sparkle(QPointF(s * 0.42, s * 0.56), s * 0.38);
        stars.addPath(sparkle(QPointF(s * 0.80, s * 0.20), s * 0.17));
        stars.addPath(sparkle(QPointF(s * 0.82, s * 0.80), s * 0.12));
        p.fillPath(stars, color);
    } else if (name == QLatin1String("checkmark.circle.fill")) {
        QPainterPath disc;
        disc.addEllipse(c, s * 0.46, s * 0.46);
        QPainterPath tick;
        tick.moveTo(s * 0.29, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.67);
        tick.lineTo(s * 0.72, s * 0.36);
        // The tick is cut out of the disc so the panel shows through.
        QPainterPathStroker stroker(QPen(color, lw * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick's stroke outline is removed from the disc, leaving a gap in the fill rather
        // than a painted mark.
        p.fillPath(disc.subtracted(stroker.createStroke(tick)), color);
    } else if (name == QLatin1String("xmark.circle")) {
        QPainterPath ring;
        ring.addEllipse(c, s * 0.42, s * 0.42);
        ring.moveTo(s * 0.34, s * 0.34);
        ring.lineTo(s * 0.66, s * 0.66);
        ring.moveTo(s * 0.66, s * 0.34);
        ring.lineTo(s * 0.34, s * 0.66);
        strokeShape(p, ring, color, lw);
    } else if (name == QLatin1String("figure.run")) {
        // A runner leaning forward, one arm and one leg swung back.
        QPainterPath head;
        head.addEllipse(QPointF(s * 0.62, s * 0.13), s * 0.1, s * 0.1);
        p.fillPath(head, color);
        QPainterPath limbs;
        limbs.moveTo(s * 0.56, s * 0.28); // torso
        limbs.lineTo(s * 0.44, s * 0.56);
        limbs.moveTo(s * 0.55, s * 0.32); // front arm
        limbs.lineTo(s * 0.70, s * 0.45);
        limbs.lineTo(s * 0.82, s * 0.36);
        limbs.moveTo(s * 0.53, s * 0.33); // back arm
        limbs.lineTo(s * 0.36, s * 0.36);
        limbs.lineTo(s * 0.24, s * 0.48);
        limbs.moveTo(s * 0.44, s * 0.56); // front leg
        limbs.lineTo(s * 0.62, s * 0.70);
        limbs.lineTo(s * 0.58, s * 0.92);
        limbs.moveTo(s * 0.44, s * 0.56); // back leg
        limbs.lineTo(s * 0.34, s * 0.76);
        limbs.lineTo(s * 0.14, s * 0.80);
        // The limbs use a width tied to s instead of lw, so the figure keeps thick strokes at
        // small sizes.
        strokeShape(p, limbs, color, s * 0.11);
    } else if (name == QLatin1String("lightbulb.fill")) {
        QPainterPath bulb;
        bulb.addEllipse(QPointF(c.x(), s * 0.38), s * 0.30, s * 0.30);
        bulb.addRoundedRect(QRectF(s * 0.34, s * 0.52, s * 0.32, s * 0.22), s * 0.04, s * 0.04);
        bulb.setFillRule(Qt::WindingFill);
        p.fillPath(bulb, color);
        QPainterPath base;
        base.addRoundedRect(QRectF(s * 0.36, s * 0.78, s * 0.28, s * 0.07), s * 0.03, s * 0.03);
        base.addRoundedRect(QRectF(s * 0.40, s * 0.88, s * 0.20, s * 0.07), s * 0.03, s * 0.03);
        p.fillPath(base, color);
    } else if (name == QLatin1String("video.fill")) {
        QPainterPath cam;
        cam.addRoundedRect(QRectF(s * 0.04, s * 0.26, s * 0.62, s * 0.48), s * 0.1, s * 0.1);
        QPainterPath lens;
        lens.moveTo(s * 0.70, s * 0.44);
        lens.lineTo(s * 0.96, s * 0.28);
        lens.lineTo(s * 0.96, s * 0.72);
        lens.lineTo(s * 0.70, s * 0.56);
        lens.closeSubpath();
        cam.addPath(lens);
        p.fillPath(cam, color);
    } else if (name == QLatin1String("arrow.right")) {
        QPainterPath arrow;
        arrow.moveTo(s * 0.1, c.y());
        arrow.lineTo(s * 0.88, c.y());
        arrow.moveTo(s * 0.56, s * 0.2);
        arrow.lineTo(s * 0.88, c.y());
        arrow.lineTo(s * 0.56, s * 0.8);
        strokeShape(p, arrow, color, lw * 1.1);
    } else if (name == QLatin1String("hands.sparkles")) {
        // Two raised palms with a sparkle between them.
        QPainterPath hands;
        for (double x0 : {0.04, 0.56}) {
            hands.addRoundedRect(QRectF(s * x0, s * 0.50, s * 0.40, s * 0.42), s * 0.12, s * 0.12);
            // Four fingers per hand step by 0.095. The outer two start at 0.34, lower than the
            // middle two at 0.26.
            for (int f = 0; f < 4; ++f)
                hands.addRoundedRect(
                    QRectF(s * (x0 + 0.02 + f * 0.095), s * (f == 0 || f == 3 ? 0.34 : 0.26), s * 0.08, s * 0.34),
                    s * 0.04, s * 0.04);
        }
        hands.setFillRule(Qt::WindingFill);
        p.fillPath(hands, color);
        p.fillPath(sparkle(QPointF(c.x(), s * 0.14), s * 0.13), color);
    } else if (name == QLatin1String("face.smiling")) {
        QPainterPath face;
        face.addEllipse(c, s * 0.42, s * 0.42);
        face.moveTo(s * 0.30, s * 0.58);
        face.quadTo(c.x(), s * 0.82, s * 0.70, s * 0.58);
        strokeShape(p, face, color, lw);
        QPainterPath eyes;
        eyes.addEllipse(QPointF(s * 0.37, s * 0.40), s * 0.05, s * 0.07);
        eyes.addEllipse(QPointF(s * 0.63, s * 0.40), s * 0.05, s * 0.07);
        p.fillPath(eyes, color);
    } else if (name == QLatin1String("person.and.background.dotted")) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.16, s * 0.16);
        // The pen is set directly because strokeShape always draws solid lines. NoBrush keeps
        // drawPath from filling the frame.
        p.setPen(QPen(color, lw * 0.8, Qt::DotLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame);
        p.fillPath(bust(s * 0.28, s * 0.24, s * 0.44), color);
    } else if (name == QLatin1String("person.2")) {
        QPainterPath back = bust(s * 0.44, s * 0.16, s * 0.52);
        QPainterPath front = bust(s * 0.04, s * 0.30, s * 0.58);
        // The back figure is trimmed by the front one, so its outline stays hidden behind it. The
        // front figure is stroked whole.
        strokeShape(p, back.subtracted(front), color, lw * 0.9);
        strokeShape(p, front, color, lw * 0.9);
    } else if (name == QLatin1String("camera.viewfinder")) {
        QPainterPath corners;
        // a and b are the corner insets, and l is the arm length of each bracket.
        const double a = 0.06, b = 0.94, l = 0.22;
        corners.moveTo(s * a, s * (a + l));
        corners.lineTo(s * a, s * a);
        corners.lineTo(s * (a + l), s * a);
        corners.moveTo(s * (b - l), s * a);
        corners.lineTo(s * b, s * a);
        corners.lineTo(s * b, s * (a + l));
        corners.moveTo(s * b, s * (b - l));
        corners.lineTo(s * b, s * b);
        corners.lineTo(s * (b - l), s * b);
        corners.moveTo(s * (a + l), s * b);
        corners.lineTo(s * a, s * b);
        corners.lineTo(s * a, s * (b - l));
        strokeShape(p, corners, color, lw);
        QPainterPath body;
        body.addRoundedRect(QRectF(s * 0.28, s * 0.36, s * 0.44, s * 0.32), s * 0.06, s * 0.06);
        body.addRect(QRectF(s * 0.40, s * 0.30, s * 0.18, s * 0.08));
        body.setFillRule(Qt::WindingFill);
        QPainterPath lens;
        lens.addEllipse(QPointF(c.x(), s * 0.52), s * 0.09, s * 0.09);
        // The lens is cut from the body, so the background shows through as the lens.
        p.fillPath(body.subtracted(lens), color);
    } else {
        // Any name not matched above is drawn as a plain ring.
        QPainterPath dot;
        dot.addEllipse(c, s * 0.4, s * 0.4);
        strokeShape(p, dot, color, lw);
    }
    p.restore();
}
} // namespace DiagramSymbols
