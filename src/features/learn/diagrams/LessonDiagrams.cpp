/*
 * Turns a diagram case into a drawing and puts it in its panel. make returns a new stateless
 * drawing object for each case. paintContent fills the rounded panel, moves the origin into the
 * margins, draws the diagram, and shifts the records the DiagramPainter kept back into panel
 * coordinates. paintPanel runs that on a transparent layer at the device pixel ratio, masks the
 * layer to the antialiased panel shape, and then draws it. layout runs the same content into a
 * QPicture so it gets the records without rasterising. render wraps paintPanel to return a
 * standalone image.
 */
#include "LessonDiagrams.h"

#include <QPainterPath>
#include <QPicture>

namespace LessonDiagrams {

std::unique_ptr<LessonDiagramDrawing> make(LessonDiagram diagram)
{
    switch (diagram) {
    case LessonDiagram::exposureTriangle:
        return std::make_unique<ExposureTriangleDiagram>();
    case LessonDiagram::shutterAngle:
        return std::make_unique<ShutterAngleDiagram>();
    case LessonDiagram::motionBlur:
        return std::make_unique<MotionBlurDiagram>();
    case LessonDiagram::kelvin:
        return std::make_unique<KelvinDiagram>();
    case LessonDiagram::shotSizes:
        return std::make_unique<ShotSizesDiagram>();
    case LessonDiagram::thirds:
        return std::make_unique<ThirdsDiagram>();
    case LessonDiagram::focalLengths:
        return std::make_unique<FocalLengthDiagram>();
    case LessonDiagram::depthOfField:
        return std::make_unique<DepthOfFieldDiagram>();
    case LessonDiagram::threePoint:
        return std::make_unique<ThreePointDiagram>();
    case LessonDiagram::lavPlacement:
        return std::make_unique<LavDiagram>();
    case LessonDiagram::audioMeter:
        return std::make_unique<AudioMeterDiagram>();
    case LessonDiagram::fiveShot:
        return std::make_unique<FiveShotDiagram>();
    case LessonDiagram::histogram:
        return std::make_unique<HistogramDiagram>();
    }
    // Reached only for a value outside the listed cases, which falls back to the exposure
    // triangle.
    return std::make_unique<ExposureTriangleDiagram>();
}

namespace {
QPainterPath panelShape(double width)
{
    QPainterPath shape;
    // For width 300 this is a 300 × 214 rectangle with corners of radius 14.
    shape.addRoundedRect(QRectF(0, 0, width, panelHeight), panelRadius, panelRadius);
    return shape;
}

// Draws background and diagram with the diagram moved into the margins;
// returns what was drawn in panel coordinates.
Drawn paintContent(QPainter &p, LessonDiagram diagram, double width, const DiagramPalette &palette, bool portuguese)
{
    // save/restore keeps the translation from reaching the caller, so paintPanel's mask below is
    // filled at the panel origin.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(panelShape(width), palette.panel);
    p.translate(margin, margin);
    DiagramPainter painter(p, palette, portuguese);
    // For width 300 the drawing area is 276 × 190; widths under 24 clamp to an empty width instead
    // of a negative one.
    make(diagram)->draw(painter, QSizeF(std::max(0.0, width - 2 * margin), drawingHeight));
    p.restore();

    Drawn out;
    // The painter recorded rects relative to the translated origin, so each rect moves by the
    // margin. Copies are taken by value and changed before being stored.
    const QPointF shift(margin, margin);
    for (DrawnText t : painter.texts()) {
        t.rect.translate(shift);
        out.texts << t;
    }
    for (DrawnSymbol s : painter.symbols()) {
        s.rect.translate(shift);
        out.symbols << s;
    }
    for (SpokenMark m : painter.marks()) {
        m.rect.translate(shift);
        out.marks << m;
    }
    return out;
}
} // namespace

Drawn paintPanel(QPainter &painter, LessonDiagram diagram, double width, const DiagramPalette &palette, bool portuguese)
{
    // Drawn on a layer and masked with the antialiased panel shape: a clip path
    // on the painter would leave jagged corners. Anything a diagram draws past
    // its area (the lavalier figure, lamps in a narrow panel) ends at the
    // panel's edge.
    const double dpr = DiagramPainter::pixelRatio(painter);
    // The size is rounded up so fractional widths are covered: width 300 at ratio 2 gives 600 ×
    // 428 pixels.
    QImage layer(QSize(int(std::ceil(width * dpr)), int(std::ceil(panelHeight * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    // A zero-sized or failed image returns empty records and paints nothing.
    if (layer.isNull())
        return {};
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    Drawn drawn;
    {
        QPainter lp(&layer);
        drawn = paintContent(lp, diagram, width, palette, portuguese);
        lp.setRenderHint(QPainter::Antialiasing);
        // DestinationIn keeps the layer only where the mask covers it and scales alpha by the
        // mask's edge coverage, which gives smooth corners.
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.fillPath(panelShape(width), Qt::black);
    }
    painter.drawImage(QPointF(0, 0), layer);
    return drawn;
}

Drawn layout(LessonDiagram diagram, double width, const DiagramPalette &palette, bool portuguese)
{
    // Recording into a QPicture runs every drawing call and fills the records without touching any
    // pixels.
    QPicture picture;
    QPainter p(&picture);
    return paintContent(p, diagram, width, palette, portuguese);
}

QImage render(LessonDiagram diagram, double width, const DiagramPalette &palette, bool portuguese, Drawn *drawn)
{
    // Sized at one pixel per unit: for width 300.4 the image is 301 × 214.
    QImage image(QSize(int(std::ceil(width)), int(panelHeight)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const Drawn d = paintPanel(p, diagram, width, palette, portuguese);
    // The records are optional; a null pointer skips the copy.
    if (drawn)
        *drawn = d;
    return image;
}

} // namespace LessonDiagrams
