// The framing and optics diagrams: shot sizes, thirds, focal lengths, depth
// of field and the five-shot sequence.
#include "LessonDiagrams.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace {
// Clamps the corner radius to half the shorter side, as in the exposure diagrams' helper.
QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath path;
    const double k = std::min({radius, r.width() / 2, r.height() / 2});
    path.addRoundedRect(r, k, k);
    return path;
}

// A radius of half the shorter side makes both ends fully round.
QPainterPath capsule(const QRectF &r) { return rounded(r, std::min(r.width(), r.height()) / 2); }
} // namespace

void ShotSizesDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    // The figure's frame is 0.3H wide and H high, centred at 0.3W, so each `bottom` fraction below
    // maps directly onto the body.
    Person::draw(d.p(), QRectF(0.3 * W - 0.15 * H, 0, 0.3 * H, H), DiagramPalette::faded(d.palette().primary, 0.75));

    const QFont labelFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold, true);
    QPen dashed(DiagramPalette::faded(d.palette().accent, 0.8), 1.5, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths are in units of the pen's width: 4 points on, 3 off.
    dashed.setDashPattern({4 / 1.5, 3 / 1.5});
    for (const Size &s : sizes) {
        const double y = s.bottom * H;
        d.p().setPen(dashed);
        d.p().drawLine(QPointF(0.12 * W, y), QPointF(0.5 * W, y));
        // The label sits 8 points above its line, but never higher than 8 points from the top, so
        // a line near the top keeps its label in view.
        d.textCentred(QString::fromLatin1(s.label), labelFont, d.palette().accent,
                      QPointF(0.58 * W, std::max(8.0, y - 8)));
    }

    const QFont headFont = DiagramPainter::font(DiagramStyle::caption2, QFont::DemiBold);
    const QFont bodyFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString head = d.pick({"Frame bottom edge for each size", "Limite inferior do quadro em cada tamanho"});
    const QString body = d.pick({"WS full body · MS waist · MCU chest · CU shoulders · ECU eyes",
                                 "WS corpo inteiro · MS cintura · MCU peito · CU ombros · ECU olhos"});
    // The explanation is a 0.32W-wide column centred at 0.83W; the head, a 3-point gap and the
    // body are measured together to centre them vertically.
    const double width = 0.32 * W;
    const double height = DiagramPainter::measure(head, headFont, width).height() + 3 +
                          DiagramPainter::measure(body, bodyFont, width).height();
    const double x = 0.83 * W - width / 2;
    const QRectF first = d.text(head, headFont, d.palette().primary, QPointF(x, 0.5 * H - height / 2), width);
    d.text(body, bodyFont, d.palette().secondary, QPointF(x, first.bottom() + 3), width);
}

L ShotSizesDiagram::description() const
{
    return L("Where the frame's bottom edge cuts the body for each shot size, from wide shot to extreme close-up",
             "Onde o limite inferior do quadro corta o corpo em cada tamanho de plano, do plano geral ao grande "
             "plano de pormenor");
}

void ThirdsDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    // Fits the largest 16:9 frame inside the diagram and centres it; e.g. 400 × 180 gives a 320 ×
    // 180 frame offset 40 from the left.
    const double w = std::min(W, H * 16 / 9);
    const double h = w * 9 / 16;
    const QPointF o((W - w) / 2, (H - h) / 2);
    auto at = [&](double x, double y) { return QPointF(o.x() + x, o.y() + y); };

    QPainter &p = d.p();
    p.save();
    const QPainterPath frame = rounded(QRectF(o, QSizeF(w, h)), 6);
    // Clipping to the rounded frame cuts the lines and the 1.3h-tall figure at the frame's edge;
    // the `save`/`restore` pair undoes the clip and pen afterwards.
    p.setClipPath(frame);
    p.strokePath(frame, QPen(d.palette().secondary, 1.5));
    p.setPen(QPen(DiagramPalette::faded(d.palette().secondary, 0.5), 1));
    p.drawLine(at(w / 3, 0), at(w / 3, h));
    p.drawLine(at(2 * w / 3, 0), at(2 * w / 3, h));
    p.drawLine(at(0, h / 3), at(w, h / 3));
    p.drawLine(at(0, 2 * h / 3), at(w, 2 * h / 3));

    const double figure = 1.3 * h;
    // The point 0.39 × figure above the figure's centre lands on the upper-left thirds
    // intersection, where the dot is drawn.
    const QPointF centre = at(w / 3, h / 3 + 0.39 * figure);
    Person::draw(p, QRectF(centre.x() - 0.15 * figure, centre.y() - 0.5 * figure, 0.3 * figure, figure),
                 DiagramPalette::faded(d.palette().primary, 0.75));
    QPainterPath dot;
    dot.addEllipse(at(w / 3, h / 3), 4.5, 4.5);
    p.fillPath(dot, d.palette().accent);

    // The look-room label: an arrow before the words, centred as one.
    const QFont lookFont = DiagramPainter::font(DiagramStyle::caption2, QFont::DemiBold);
    const QString look = d.pick({"look room", "espaço de olhar"});
    const double arrow = DiagramPainter::symbolSize(DiagramStyle::caption2);
    const QSizeF lookSize = DiagramPainter::measure(look, lookFont);
    // Arrow, a 4-point gap and text are measured as one width and centred together on
    // `lookCentre`.
    const double labelWidth = arrow + 4 + lookSize.width();
    const QPointF lookCentre = at(0.68 * w, 0.42 * h);
    const double left = lookCentre.x() - labelWidth / 2;
    d.symbol(QStringLiteral("arrow.right"), QPointF(left + arrow / 2, lookCentre.y()), arrow, d.palette().accent);
    d.text(look, lookFont, d.palette().accent, QPointF(left + arrow + 4, lookCentre.y() - lookSize.height() / 2));

    d.textCentred(d.pick({"eyes on the upper third", "olhos no terço superior"}),
                  DiagramPainter::font(DiagramStyle::caption2), d.palette().secondary, at(w / 3, 0.12 * h));
    p.restore();
}

L ThirdsDiagram::description() const
{
    return L("Rule of thirds: the eyes on the upper third line, with look room in front of the subject",
             "Regra dos terços: os olhos na linha do terço superior, com espaço de olhar à frente do sujeito");
}

void FocalLengthDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    const double cx = 0.5 * W;
    // The camera sits 8 points above the bottom, and each wedge's tips lie R = H − 20 away from
    // it.
    const double y0 = H - 8;
    const double R = H - 20;
    const QFont labelFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold);
    QList<QRectF> placed;
    for (int i = 0; i < lenses.size(); ++i) {
        // Half the lens angle in radians sets each tip; e.g. an angle of 60 gives 30°, placing the
        // tips at cx ± 0.5R and 0.87R above the camera.
        const double a = lenses[i].angle * 0.5 * M_PI / 180;
        const double s = std::sin(a);
        const double c = std::cos(a);
        QPainterPath wedge;
        wedge.moveTo(cx, y0);
        wedge.lineTo(cx - s * R, y0 - c * R);
        wedge.lineTo(cx + s * R, y0 - c * R);
        wedge.closeSubpath();
        // Index i is filled at 0.12 + 0.12i opacity, so later wedges are drawn more strongly.
        d.p().fillPath(wedge, DiagramPalette::faded(d.palette().accent, 0.12 + 0.12 * i));
        d.p().strokePath(wedge, QPen(DiagramPalette::faded(d.palette().accent, 0.7), 1));
        // The first label moves 16 points left of its tip, the others 18 right; all sit 10 points
        // below the tip.
        const double shift = i == 0 ? -16 : 18;
        const QString label = QString::fromLatin1(lenses[i].label);
        const QSizeF labelSize = DiagramPainter::measure(label, labelFont);
        QRectF rect(QPointF(cx + s * R + shift - labelSize.width() / 2, y0 - c * R + 10 - labelSize.height() / 2),
                    labelSize);
        // Neighbouring tips lie only a few points apart (50mm and 85mm): a label
        // that would cover an earlier one moves up beside its own tip instead.
        for (const QRectF &earlier : placed) {
            // An overlapping label is moved so that its bottom is 1 point above the earlier
            // label's top.
            if (rect.intersects(earlier))
                rect.moveBottom(earlier.top() - 1);
        }
        d.text(label, labelFont, d.palette().primary, rect.topLeft());
        placed << rect;
    }
    QPainterPath camera;
    camera.addEllipse(QPointF(cx, y0), 6, 6);
    d.p().fillPath(camera, d.palette().primary);
}

L FocalLengthDiagram::description() const
{
    return L("Fields of view from one camera: 24mm wide, 50mm normal, 85mm narrow",
             "Campos de visão a partir da mesma câmara: 24mm largo, 50mm normal, 85mm estreito");
}

void DepthOfFieldDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    struct Row {
        const char *fNumber;
        double zone;
        QString note;
    };
    const Row rows[] = {
        {"f/1.4", 0.08, d.pick({"tiny sharp zone, creamy background", "zona nítida mínima, fundo suave"})},
        {"f/2.8", 0.18, d.pick({"portraits, interviews", "retratos, entrevistas"})},
        {"f/8", 0.55, d.pick({"groups, products, landscapes", "grupos, produtos, paisagens"})},
    };
    const double W = size.width();
    const double H = size.height();
    const QFont fFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold, true);
    const QFont noteFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString caption =
        d.pick({"Blue = what's in focus around the subject (●).", "Azul = o que fica focado à volta do sujeito (●)."});
    // The bar takes what is left after the 42-point f-number column, two 8-point gaps and the
    // 110-point note column.
    const double b = std::max(0.0, W - 42 - 8 - 8 - 110);
    double heights[3];
    double total = 0;
    for (int i = 0; i < 3; ++i) {
        // A row is at least 14 points (the bar) and grows with the f-number font or the note
        // wrapped to 110.
        heights[i] = std::max(
            {14.0, QFontMetricsF(fFont).height(), DiagramPainter::measure(rows[i].note, noteFont, 110).height()});
        total += heights[i] + 10;
    }
    total += DiagramPainter::measure(caption, noteFont, W).height();
    double y = (H - total) / 2;
    for (int i = 0; i < 3; ++i) {
        const Row &row = rows[i];
        const double mid = y + heights[i] / 2;
        const QString f = QString::fromLatin1(row.fNumber);
        d.text(f, fFont, d.palette().primary, QPointF(0, mid - QFontMetricsF(fFont).height() / 2));
        const double x = 42 + 8;
        d.p().fillPath(capsule(QRectF(x, mid - 7, b, 14)), DiagramPalette::faded(d.palette().secondary, 0.2));
        // The sharp zone is centred on the subject at 0.35 of the bar; e.g. zone 0.55 spans 0.075b
        // to 0.625b.
        d.p().fillPath(capsule(QRectF(x + (0.35 - row.zone / 2) * b, mid - 7, row.zone * b, 14)),
                       DiagramPalette::faded(d.palette().accent, 0.85));
        QPainterPath subject;
        subject.addEllipse(QPointF(x + 0.35 * b, mid), 4, 4);
        d.p().fillPath(subject, d.palette().primary);
        const double noteHeight = DiagramPainter::measure(row.note, noteFont, 110).height();
        d.text(row.note, noteFont, d.palette().secondary, QPointF(x + b + 8, mid - noteHeight / 2), 110);
        y += heights[i] + 10;
    }
    d.text(caption, noteFont, d.palette().secondary, QPointF(0, y), W);
}

L DepthOfFieldDiagram::description() const
{
    return L("Depth of field at f/1.4, f/2.8 and f/8: the sharp zone around the subject grows as the aperture closes",
             "Profundidade de campo a f/1.4, f/2.8 e f/8: a zona nítida à volta do sujeito cresce ao fechar a "
             "abertura");
}

void FiveShotDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    const int n = int(shots.size());
    // n equal columns separated by 6-point gaps.
    const double share = std::max(0.0, (W - 6 * (n - 1)) / n);
    const QFont labelFont = DiagramPainter::font(DiagramStyle::caption2, QFont::DemiBold);
    const double symbol = DiagramPainter::symbolSize(DiagramStyle::title2);
    for (int i = 0; i < n; ++i) {
        const QString label = d.portuguese() ? shots[i].label.pt : shots[i].label.en;
        // The label is measured with the same width and two-line limit used to draw it, so the box
        // leaves exactly its room.
        const double labelHeight = DiagramPainter::measure(label, labelFont, share, 2).height();
        // The 16:9 box is limited by the column width or by the height left above the label,
        // whichever is smaller; e.g. a 60-wide column allows at most 33.75 high.
        const double boxHeight = std::min(share * 9 / 16, std::max(0.0, H - 6 - labelHeight));
        const double boxWidth = boxHeight * 16 / 9;
        const double x = i * (share + 6);
        // Box, 6-point gap and label are centred together vertically.
        const double top = (H - (boxHeight + 6 + labelHeight)) / 2;
        const QRectF box(x + (share - boxWidth) / 2, top, boxWidth, boxHeight);
        d.p().fillPath(rounded(box, 6), DiagramPalette::faded(d.palette().secondary, 0.15));
        d.symbol(QString::fromLatin1(shots[i].symbol), box.center(), symbol, d.palette().accent);
        d.text(label, labelFont, d.palette().primary, QPointF(x, box.bottom() + 6), share, Qt::AlignHCenter, 2);
    }
}

L FiveShotDiagram::description() const
{
    return L("The five-shot sequence: hands, face, wide, over the shoulder, creative",
             "A sequência de cinco planos: mãos, rosto, geral, por cima do ombro, criativo");
}
