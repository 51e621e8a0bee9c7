// The light and sound diagrams: three-point lighting, lavalier placement and
// the audio meter.
#include "LessonDiagrams.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace {
QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath path;
    // The radius is capped at half the shorter side so a short rect becomes a pill. The 34-high
    // meter keeps its 6, but a 10-high rect would get 5.
    const double k = std::min({radius, r.width() / 2, r.height() / 2});
    path.addRoundedRect(r, k, k);
    return path;
}

// A lamp seen from above: a bulb whose opacity says how strong it is, over its
// name; the pair is centred on `at`.
void light(DiagramPainter &d, const QString &label, QPointF at, double strength)
{
    const double symbol = DiagramPainter::symbolSize(DiagramStyle::title2);
    const QFont font = DiagramPainter::font(DiagramStyle::caption2, QFont::DemiBold);
    // The stack is the symbol, a 2-point gap and one caption line, and `top` is placed so the
    // stack's middle lands on `at`.
    const double height = symbol + 2 + QFontMetricsF(font).height();
    const double top = at.y() - height / 2;
    d.symbol(QStringLiteral("lightbulb.fill"), QPointF(at.x(), top + symbol / 2), symbol,
             DiagramPalette::faded(d.palette().accent, 0.35 + 0.65 * strength));
    d.textBlock(label, font, d.palette().primary, at.x(), top + symbol + 2, 0);
}
} // namespace

void ThreePointDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    const double cx = 0.5 * W;
    // With H = 190 the subject sits at y ≈ 79.8. The key and fill lamps are at y ≈ 134.8, 110
    // points to each side, and the back lamp is at y ≈ 24.8. These offsets are fixed points, so a
    // narrow area pushes the side lamps past its edges, where the panel cuts them off.
    const double cy = 0.42 * H;
    light(d, d.pick({"Key", "Principal"}), QPointF(cx - 110, cy + 55), 1.0);
    light(d, d.pick({"Fill ½", "Enchimento ½"}), QPointF(cx + 110, cy + 55), 0.5);
    light(d, d.pick({"Back", "Contraluz"}), QPointF(cx + 60, cy - 55), 0.7);

    QPainterPath subject;
    subject.addEllipse(QPointF(cx, cy), 15, 15);
    d.p().fillPath(subject, DiagramPalette::faded(d.palette().primary, 0.8));
    const QFont small = DiagramPainter::font(DiagramStyle::caption2);
    // Placed 26 above the centre, which clears the disk of radius 15.
    d.textCentred(d.pick({"subject", "sujeito"}), small, d.palette().primary, QPointF(cx, cy - 26));

    const double symbol = 18;
    const double height = symbol + 2 + QFontMetricsF(small).height();
    // The camera's symbol-and-label stack is centred 14 points above the bottom of the area.
    const double top = H - 14 - height / 2;
    d.symbol(QStringLiteral("video.fill"), QPointF(cx, top + symbol / 2), symbol, d.palette().primary);
    d.textBlock(d.pick({"camera", "câmara"}), small, d.palette().primary, cx, top + symbol + 2, 0);
}

L ThreePointDiagram::description() const
{
    return L("Three-point lighting from above: key light and half-strength fill in front of the subject on either "
             "side, back light behind, camera facing the subject",
             "Iluminação de três pontos vista de cima: luz principal e enchimento a meia força à frente do sujeito, "
             "um de cada lado, contraluz atrás, câmara virada para o sujeito");
}

void LavDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    // The figure is drawn much taller than the area: only head and chest show,
    // and the panel cuts it off at its lower edge.
    const double figure = 1.8 * H;
    const double x = 0.32 * W;
    Person::draw(d.p(), QRectF(x - 0.15 * figure, 4, 0.3 * figure, figure),
                 DiagramPalette::faded(d.palette().primary, 0.75));
    QPainterPath mic;
    // The microphone dot sits at 0.33 of the figure's height (≈ 112.9 for H = 190). The cable
    // starts 8 to its right, just outside the radius-6 dot, and runs to 0.55 W.
    mic.addEllipse(QPointF(x, 0.33 * figure), 6, 6);
    d.p().fillPath(mic, d.palette().accent);
    d.p().setPen(QPen(d.palette().accent, 1.5));
    d.p().drawLine(QPointF(x + 8, 0.33 * figure), QPointF(0.55 * W, 0.33 * figure));

    const QFont headFont = DiagramPainter::font(DiagramStyle::caption, QFont::Bold);
    const QFont bodyFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString head = d.pick({"15–20 cm below the chin", "15–20 cm abaixo do queixo"});
    const QString body = d.pick({"Centred, capsule up, hidden under clothing; tape a loop of cable to stop rustle.",
                                 "Ao centro, cápsula para cima, escondida na roupa; prende um laço de cabo para evitar "
                                 "o roçar."});
    const double width = 0.42 * W;
    // Both blocks are measured at the column width, plus the 4-point gap between them, so the pair
    // can be centred vertically on 0.5 H.
    const double height = DiagramPainter::measure(head, headFont, width).height() + 4 +
                          DiagramPainter::measure(body, bodyFont, width).height();
    // The column is 0.42 W wide and centred on 0.77 W, so it spans 0.56 W to 0.98 W, just right of
    // where the cable ends.
    const double left = 0.77 * W - width / 2;
    const QRectF first = d.text(head, headFont, d.palette().primary, QPointF(left, 0.5 * H - height / 2), width);
    // The body starts 4 below the rect the heading actually took, not below its measured height.
    d.text(body, bodyFont, d.palette().secondary, QPointF(left, first.bottom() + 4), width);
}

L LavDiagram::description() const
{
    return L("Lavalier microphone on the chest, 15 to 20 cm below the chin",
             "Microfone de lapela no peito, 15 a 20 cm abaixo do queixo");
}

void AudioMeterDiagram::draw(DiagramPainter &d, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    const QFont scaleFont = DiagramPainter::font(DiagramStyle::caption2, QFont::Normal, true);
    const QFont captionFont = DiagramPainter::font(DiagramStyle::caption2);
    const QString caption =
        d.pick({"Aim speech peaks inside the green box (−12 to −6 dB). 0 dB = clipping.",
                "Aponta os picos de voz para dentro da caixa verde (−12 a −6 dB). 0 dB = saturação."});
    const double captionHeight = DiagramPainter::measure(caption, captionFont, W).height();
    // The stack is the 34-high bar, an 8 gap, a 12-high scale row, an 8 gap and the caption, and
    // it is centred vertically. A 30-high caption gives 92 in total, so top = (190 − 92) / 2 = 49.
    const double top = (H - (34 + 8 + 12 + 8 + captionHeight)) / 2;

    // The fill runs across the full width: faded green up to one third, blending to yellow at two
    // thirds and to red at the right edge.
    QLinearGradient gradient(0, 0, W, 0);
    gradient.setColorAt(0.0, DiagramPalette::faded(DiagramPalette::green(), 0.35));
    gradient.setColorAt(1.0 / 3, DiagramPalette::faded(DiagramPalette::green(), 0.35));
    gradient.setColorAt(2.0 / 3, DiagramPalette::faded(DiagramPalette::yellow(), 0.6));
    gradient.setColorAt(1.0, DiagramPalette::red());
    d.p().fillPath(rounded(QRectF(0, top, W, 34), 6), gradient);
    // On the linear scale below, 0.75 W is (−12 + 48) / 48 = −12 dB and 0.875 W is (−6 + 48) / 48
    // = −6 dB, so the outlined box spans the target stated in the caption.
    d.p().strokePath(rounded(QRectF(0.75 * W, top, 0.125 * W, 34), 6), QPen(DiagramPalette::green(), 3));

    // The scale runs linearly from -48 dB at the leading edge to 0 dB at the trailing one.
    for (int m : marks)
        d.textCentred(QString::number(m), scaleFont, d.palette().primary,
                      QPointF((m + 48) / 48.0 * W, top + 34 + 8 + 6));
    // The caption starts below the bar, the scale row and both gaps (62 under `top`) and wraps to
    // the full width.
    d.textBlock(caption, captionFont, d.palette().secondary, W / 2, top + 34 + 8 + 12 + 8, W);
}

L AudioMeterDiagram::description() const
{
    return L("Audio meter from -48 to 0 dB with the target for speech peaks between -12 and -6 dB",
             "Medidor de áudio de -48 a 0 dB com o alvo dos picos de voz entre -12 e -6 dB");
}
