// The exposure and tonality diagrams: exposure triangle, shutter angle,
// motion blur, colour temperature and histogram.
#include "LessonDiagrams.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace {
// The theme's secondary colour with its opacity scaled by `alpha`, used for frame backgrounds and
// outlines.
QColor secondaryAt(const DiagramPainter &d, double alpha)
{
    return DiagramPalette::faded(d.palette().secondary, alpha);
}

// Clamps the corner radius to half the shorter side, so a rect smaller than twice the radius
// becomes a capsule rather than a distorted shape; e.g. radius 8 on a 10-high rect gives radius 5.
QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath path;
    const double k = std::min({radius, r.width() / 2, r.height() / 2});
    path.addRoundedRect(r, k, k);
    return path;
}

// A blur that spreads past the source's edges: three box passes each way on
// a premultiplied image, close to a Gaussian of the given radius.
QImage blurred(QImage image, int halfWidth)
{
    // A half width of 0 or less returns the image unchanged, which is how the 1/1000 sample (blur
    // 0) stays sharp.
    if (halfWidth <= 0)
        return image;
    // Premultiplied pixels let the channels be averaged directly, so transparent neighbours add
    // nothing and the figure's colour does not pick up a dark fringe.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<int> sums(4);
    // One box-blur pass over every row (horizontal) or every column (vertical), written back in
    // place.
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        std::vector<QRgb> line(length);
        for (int l = 0; l < lines; ++l) {
            // Returns pixel `i` along line `l`: along the row when horizontal, down the column
            // when vertical.
            auto at = [&](int i) -> QRgb & {
                return horizontal ? reinterpret_cast<QRgb *>(image.scanLine(l))[i]
                                  : reinterpret_cast<QRgb *>(image.scanLine(i))[l];
            };
            // The line is copied first because the writes below go back into the image, and later
            // windows must still read the unblurred values.
            for (int i = 0; i < length; ++i)
                line[i] = at(i);
            const int span = 2 * halfWidth + 1;
            for (int i = 0; i < length; ++i) {
                int a = 0, r = 0, g = 0, b = 0;
                for (int k = i - halfWidth; k <= i + halfWidth; ++k) {
                    if (k < 0 || k >= length)
                        continue;
                    const QRgb c = line[k];
                    a += qAlpha(c);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
                // Dividing by the full span even where the window runs past the image treats the
                // outside as transparent, so the edges fade out; e.g. half width 2, span 5, the
                // first pixel sums only 3 real pixels and keeps 3/5 of their mean.
                at(i) = qRgba(r / span, g / span, b / span, a / span);
            }
        }
    };
    // Three passes each way bring the box blur close to a Gaussian; each pass widens the reach by
    // `halfWidth`, so colour spreads up to 3 × halfWidth pixels from its source.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    return image;
}

// Corner label of the exposure triangle: symbol, title and subtitle on a
// rounded patch of the background that hides the line beneath.
struct Corner {
    const char *symbol;
    QString title;
    QString subtitle;
};

// The size must match the layout in `corner`: the widest of symbol, title and subtitle plus 4
// points of padding each side, and the stacked heights with 1-point gaps plus 4 points top and
// bottom.
QSizeF cornerSize(const Corner &c)
{
    const QSizeF t = DiagramPainter::measure(c.title, DiagramPainter::font(DiagramStyle::caption, QFont::Bold));
    const QSizeF s = DiagramPainter::measure(c.subtitle, DiagramPainter::font(DiagramStyle::caption2));
    const double symbol = DiagramPainter::symbolSize(DiagramStyle::title3);
    return {std::max({symbol, t.width(), s.width()}) + 8, symbol + 1 + t.height() + 1 + s.height() + 8};
}

void corner(DiagramPainter &d, const Corner &c, QPointF topLeft)
{
    const QSizeF size = cornerSize(c);
    const QRectF box(topLeft, size);
    // The background patch is filled before anything else so that it hides the triangle's stroke
    // under the label.
    d.p().fillPath(rounded(box, 8), d.palette().background);
    const double symbol = DiagramPainter::symbolSize(DiagramStyle::title3);
    const double cx = box.center().x();
    double y = box.top() + 4;
    d.symbol(QString::fromLatin1(c.symbol), QPointF(cx, y + symbol / 2), symbol, d.palette().accent);
    y += symbol + 1;
    const QFont titleFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold);
    // A max width of 0 means no wrapping; each next item starts 1 point below the previous block's
    // bottom.
    y = d.textBlock(c.title, titleFont, d.palette().primary, cx, y, 0).bottom() + 1;
    d.textBlock(c.subtitle, DiagramPainter::font(DiagramStyle::caption2), d.palette().secondary, cx, y, 0);
}
} // namespace

// The triangle's apex sits 18 points below the top and its base 30 points above the bottom; the
// corner labels are drawn afterwards so that their background patches cover the vertices.
void ExposureTriangleDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    QPainterPath triangle;
    triangle.moveTo(0.5 * W, 18);
    triangle.lineTo(0.12 * W, H - 30);
    triangle.lineTo(0.88 * W, H - 30);
    triangle.closeSubpath();
    d.p().strokePath(triangle, QPen(d.palette().accent, 2.5));

    const Corner top{"camera.aperture", d.pick({"Aperture", "Abertura"}),
                     d.pick({"depth of field", "profundidade de campo"})};
    const Corner left{"timer", d.pick({"Shutter", "Obturador"}), d.pick({"motion", "movimento"})};
    const Corner right{"sparkles", QStringLiteral("ISO"), d.pick({"noise", "ruído"})};
    const QSizeF topSize = cornerSize(top);
    const QSizeF leftSize = cornerSize(left);
    const QSizeF rightSize = cornerSize(right);
    // Both bottom labels share one row as tall as the taller of the two and are centred in it;
    // e.g. heights 50 and 46 give a row of 50 with the shorter one set 2 points lower.
    const double rowHeight = std::max(leftSize.height(), rightSize.height());
    corner(d, top, QPointF((W - topSize.width()) / 2, 0));
    corner(d, left, QPointF(0, H - rowHeight + (rowHeight - leftSize.height()) / 2));
    corner(d, right, QPointF(W - rightSize.width(), H - rowHeight + (rowHeight - rightSize.height()) / 2));

    // The word sits 18 points below the diagram's centre, which lowers it into the wider part of
    // the triangle.
    d.textCentred(d.pick({"EXPOSURE", "EXPOSIÇÃO"}), DiagramPainter::font(DiagramStyle::caption, QFont::Black),
                  d.palette().accent, QPointF(W / 2, H / 2 + 18));
}

L ExposureTriangleDiagram::description() const
{
    return L("Exposure triangle: aperture sets depth of field, shutter sets motion, ISO sets noise",
             "Triângulo da exposição: a abertura define a profundidade de campo, o obturador o movimento, o ISO o "
             "ruído");
}

void ShutterAngleDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    struct Row {
        const char *label;
        double fill;
        QString note;
        bool good;
    };
    const Row rows[] = {
        {"25p · 1/50 (180°)", 0.5, d.pick({"natural blur", "desfoque natural"}), true},
        {"25p · 1/500", 0.05, d.pick({"choppy, staccato", "aos solavancos"}), false},
        {"25p · 1/25 (360°)", 1.0, d.pick({"smeared, dreamy", "arrastado, onírico"}), false},
    };
    const double W = size.width();
    const double H = size.height();
    const QFont labelFont = DiagramPainter::font(DiagramStyle::caption, QFont::Normal, true);
    const QFont captionFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString caption = d.pick({"Each block = one frame (1/25 s). Blue = time the shutter is open.",
                                    "Cada bloco = um fotograma (1/25 s). Azul = tempo com o obturador aberto."});
    // The label column is 118 wide, or as wide as the widest label where the
    // monospaced face is wider, so that no label is cut.
    double labelWidth = 118;
    for (const Row &row : rows)
        labelWidth = std::max(labelWidth, DiagramPainter::measure(QString::fromUtf8(row.label), labelFont).width());
    const double symbol = 18;
    // A row is at least 18 points high (the bars and the mark), and grows with the label font.
    const double rowHeight = std::max({18.0, symbol, QFontMetricsF(labelFont).height()});
    const double captionHeight = DiagramPainter::measure(caption, captionFont, W).height();
    // Three rows each followed by a 10-point gap, then the caption; `y` starts so that this whole
    // block is centred vertically.
    const double total = 3 * rowHeight + 3 * 10 + captionHeight;
    double y = (H - total) / 2;

    const double stripX = labelWidth + 8;
    // The strip takes the width between the label column plus 8 and the mark column (8 gap plus
    // the symbol), clamped at 0 so a narrow diagram gives no negative widths.
    const double stripWidth = std::max(0.0, W - labelWidth - 8 - 8 - symbol);
    // Five frames separated by four 3-point gaps; e.g. a 200-wide strip gives blocks of (200 − 12)
    // / 5 = 37.6.
    const double block = std::max(0.0, (stripWidth - 4 * 3) / 5);
    for (const Row &row : rows) {
        const double mid = y + rowHeight / 2;
        const QString label = QString::fromUtf8(row.label);
        const QSizeF labelSize = DiagramPainter::measure(label, labelFont);
        d.text(label, labelFont, d.palette().primary, QPointF(0, mid - labelSize.height() / 2));
        for (int i = 0; i < 5; ++i) {
            const QRectF frame(stripX + i * (block + 3), mid - 9, block, 18);
            d.p().fillPath(rounded(frame, 3), secondaryAt(d, 0.25));
            // The open-shutter part is drawn over the grey frame from its left edge, `fill ×
            // block` wide.
            d.p().fillPath(rounded(QRectF(frame.topLeft(), QSizeF(row.fill * block, 18)), 3), d.palette().accent);
        }
        // The mark sits flush with the right edge: a green check for the good row, a
        // secondary-coloured cross otherwise.
        const QRectF mark = row.good ? d.symbol(QStringLiteral("checkmark.circle.fill"), QPointF(W - symbol / 2, mid),
                                                symbol, DiagramPalette::green())
                                     : d.symbol(QStringLiteral("xmark.circle"), QPointF(W - symbol / 2, mid), symbol,
                                                d.palette().secondary);
        // The note is never drawn as text; it is only attached to the mark's rect as spoken words.
        d.speak(row.note, mark);
        y += rowHeight + 10;
    }
    // `y` already includes the last row's 10-point gap, so the caption starts just below it and
    // wraps to the full width.
    d.text(caption, captionFont, d.palette().secondary, QPointF(0, y), W);
}

L ShutterAngleDiagram::description() const
{
    return L("Shutter angle at 25 frames per second: 1/50 gives natural blur, 1/500 looks choppy, 1/25 smears",
             "Ângulo de obturador a 25 fotogramas por segundo: 1/50 dá desfoque natural, 1/500 fica aos solavancos, "
             "1/25 arrasta");
}

void MotionBlurDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    struct Sample {
        const char *shutter;
        double blur;
        QString caption;
    };
    const Sample samples[] = {
        {"1/1000", 0, d.pick({"frozen", "congelado"})},
        {"1/250", 2, d.pick({"sharp walk", "andar nítido"})},
        {"1/30", 9, d.pick({"motion blur", "arrastado"})},
    };
    const double W = size.width();
    const double H = size.height();
    // Three equal columns with two 10-point gaps between them.
    const double share = std::max(0.0, (W - 2 * 10) / 3);
    const QFont shutterFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold, true);
    const QFont captionFont = DiagramPainter::font(DiagramStyle::caption2);
    // The runner layer is rasterised at the device pixel ratio so it stays sharp once scaled back
    // to points.
    const double dpr = DiagramPainter::pixelRatio(d.p());
    for (int i = 0; i < 3; ++i) {
        const Sample &s = samples[i];
        const double x = i * (share + 10);
        const double cx = x + share / 2;
        const QString shutter = QString::fromLatin1(s.shutter);
        const double shutterHeight = DiagramPainter::measure(shutter, shutterFont).height();
        const double captionHeight = DiagramPainter::measure(s.caption, captionFont, share).height();
        // The box takes whatever height is left after the shutter label and caption, each preceded
        // by a 6-point gap.
        const double boxHeight = std::max(0.0, H - 6 - shutterHeight - 6 - captionHeight);
        d.p().fillPath(rounded(QRectF(x, 0, share, boxHeight), 8), secondaryAt(d, 0.15));

        // The runner is drawn on a layer of its own so that the blur can spread past it.
        const double glyph = 44;
        // The padding leaves room for the blur to spread beyond the glyph; e.g. blur 9 gives pad
        // 29 and a layer side of 44 + 58 = 102 points.
        const double pad = std::ceil(3 * s.blur) + 2;
        const double side = glyph + 2 * pad;
        QImage layer(QSize(int(std::ceil(side * dpr)), int(std::ceil(side * dpr))),
                     QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            DiagramSymbols::draw(lp, QStringLiteral("figure.run"), QRectF(pad, pad, glyph, glyph), d.palette().accent);
        }
        // The radius is converted to device pixels; at blur 9 and ratio 2 it is lround(10.44) =
        // 10, so three passes spread up to 30 pixels (15 points), inside the 29-point pad.
        layer = blurred(layer, int(std::lround(s.blur * dpr * 0.58)));
        // Setting the ratio on the returned image makes `drawImage` draw it at `side × side`
        // points rather than at its pixel size.
        layer.setDevicePixelRatio(dpr);
        // The runner is shifted left by its blur amount, e.g. 9 points at 1/30.
        const QPointF centre(cx - s.blur, boxHeight / 2);
        d.p().drawImage(QPointF(centre.x() - side / 2, centre.y() - side / 2), layer);
        // The glyph's own square is recorded, not the padded layer, so the record matches what
        // `symbol` would have stored.
        d.placed(QStringLiteral("figure.run"), QRectF(centre.x() - glyph / 2, centre.y() - glyph / 2, glyph, glyph));

        double y = boxHeight + 6;
        y = d.textBlock(shutter, shutterFont, d.palette().primary, cx, y, share).bottom() + 6;
        d.textBlock(s.caption, captionFont, d.palette().secondary, cx, y, share);
    }
}

L MotionBlurDiagram::description() const
{
    return L("A runner at three shutter speeds: frozen at 1/1000, sharp at 1/250, blurred at 1/30",
             "Um corredor a três velocidades: congelado a 1/1000, nítido a 1/250, arrastado a 1/30");
}

void KelvinDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    struct Mark {
        const char *value;
        QString label;
    };
    const Mark marks[] = {
        {"2700K", d.pick({"candle / bulbs", "vela / lâmpadas"})},
        {"3200K", d.pick({"tungsten", "tungsténio"})},
        {"5600K", d.pick({"daylight", "luz do dia"})},
        {"7000K+", d.pick({"shade", "sombra"})},
    };
    const double W = size.width();
    const double H = size.height();
    const QFont valueFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold, true);
    const QFont labelFont = DiagramPainter::font(DiagramStyle::caption2);
    const QFont captionFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString caption = d.pick({"Set WB to the light's number: the camera then makes it neutral.",
                                    "Põe o WB no número da luz: a câmara torna-a neutra."});

    double widths[4];
    double marksWidth = 0;
    double rowHeight = 0;
    // Each mark's column is as wide as the wider of its value and label; the row height is the
    // tallest value-plus-label stack.
    for (int i = 0; i < 4; ++i) {
        const QSizeF v = DiagramPainter::measure(QString::fromLatin1(marks[i].value), valueFont);
        const QSizeF l = DiagramPainter::measure(marks[i].label, labelFont);
        widths[i] = std::max(v.width(), l.width());
        marksWidth += widths[i];
        rowHeight = std::max(rowHeight, v.height() + 1 + l.height());
    }
    const double captionHeight = DiagramPainter::measure(caption, captionFont, W).height();
    // The bar (34), an 8 gap, the mark row, another 8 gap and the caption are centred together
    // vertically.
    double y = (H - (34 + 8 + rowHeight + 8 + captionHeight)) / 2;

    // The gradient runs across the full width, from warm at the left through white at the middle
    // to blue at the right.
    QLinearGradient gradient(0, 0, W, 0);
    gradient.setColorAt(0.0, QColor::fromRgbF(1.0f, 0.55f, 0.2f));
    gradient.setColorAt(0.25, QColor::fromRgbF(1.0f, 0.85f, 0.6f));
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(0.75, QColor::fromRgbF(0.75f, 0.85f, 1.0f));
    gradient.setColorAt(1.0, QColor::fromRgbF(0.55f, 0.7f, 1.0f));
    d.p().fillPath(rounded(QRectF(0, y, W, 34), 8), gradient);
    y += 34 + 8;

    // The spare width is shared by the three gaps between the four marks, so the first starts at 0
    // and the last ends at W; e.g. W 320 and marks 200 wide give gaps of 40.
    const double gap = (W - marksWidth) / 3;
    double x = 0;
    for (int i = 0; i < 4; ++i) {
        const double cx = x + widths[i] / 2;
        const double labelTop =
            d.textBlock(QString::fromLatin1(marks[i].value), valueFont, d.palette().primary, cx, y, 0).bottom() + 1;
        d.textBlock(marks[i].label, labelFont, d.palette().secondary, cx, labelTop, 0);
        x += widths[i] + gap;
    }
    y += rowHeight + 8;
    d.textBlock(caption, captionFont, d.palette().secondary, W / 2, y, W);
}

L KelvinDiagram::description() const
{
    return L("Colour temperature from warm 2700K candles and bulbs to blue 7000K shade",
             "Temperatura de cor, da vela e lâmpadas quentes a 2700K à sombra azul a 7000K");
}

void HistogramDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    struct Curve {
        QString label;
        double peak;
        bool good;
    };
    const Curve curves[] = {
        {d.pick({"Under", "Sub"}), 0.15, false},
        {d.pick({"Good", "Bom"}), 0.5, true},
        {d.pick({"Clipped", "Queimado"}), 0.92, false},
    };
    const double W = size.width();
    const double H = size.height();
    const QFont labelFont = DiagramPainter::font(DiagramStyle::caption, QFont::DemiBold);
    const QFont captionFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString caption =
        d.pick({"Shadows on the left, highlights on the right. Avoid piling up against either wall.",
                "Sombras à esquerda, altas luzes à direita. Evita encostar a qualquer uma das paredes."});
    // Three equal plots with two 12-point gaps.
    const double share = std::max(0.0, (W - 2 * 12) / 3);
    const double labelHeight = QFontMetricsF(labelFont).height();
    const double captionHeight = DiagramPainter::measure(caption, captionFont, W).height();
    // Plots (90), a 4 gap, a label line, a 6 gap and the caption are centred together vertically;
    // the caption's top below uses the same sum.
    const double top = (H - (90 + 4 + labelHeight + 6 + captionHeight)) / 2;

    for (int i = 0; i < 3; ++i) {
        const Curve &c = curves[i];
        const double x0 = i * (share + 12);
        const double w = share;
        const double h = 90;
        QPainterPath path;
        path.moveTo(x0, top + h);
        // Samples a Gaussian bump exp(−((x − peak) / 0.16)²) at 41 points, x = 0, 1/40, …, 1, with
        // its top at 0.95 of the plot height; the 0.92 peak is cut by the right wall.
        for (int k = 0; k <= 40; ++k) {
            const double x = k / 40.0;
            const double g = std::exp(-std::pow((x - c.peak) / 0.16, 2));
            path.lineTo(x0 + x * w, top + h - 0.95 * g * h);
        }
        // Dropping back to the baseline at the right closes the area under the curve for the fill.
        path.lineTo(x0 + w, top + h);
        path.setFillRule(Qt::WindingFill);
        // The good curve is green, the others use the accent colour, both at 60% opacity.
        d.p().fillPath(path, DiagramPalette::faded(c.good ? DiagramPalette::green() : d.palette().accent, 0.6));
        d.p().setPen(QPen(secondaryAt(d, 0.5), 1));
        d.p().setBrush(Qt::NoBrush);
        d.p().drawRect(QRectF(x0, top, w, h));
        d.textBlock(c.label, labelFont, d.palette().primary, x0 + w / 2, top + h + 4, w);
    }
    d.textBlock(caption, captionFont, d.palette().secondary, W / 2, top + 90 + 4 + labelHeight + 6, W);
}

L HistogramDiagram::description() const
{
    return L("Three histograms: underexposed piled on the left, good in the middle, clipped against the right",
             "Três histogramas: subexposto encostado à esquerda, bom ao centro, queimado encostado à direita");
}
