#pragma once

#include "DiagramPainter.h"
#include "models/Lesson.h"

#include <QImage>
#include <QSizeF>
#include <memory>

// One teaching diagram: a fixed picture drawn from the size of its area, the
// palette and the language. Diagrams keep no state.
class LessonDiagramDrawing {
public:
    virtual ~LessonDiagramDrawing() = default;
    // Draws into the area (0, 0, size); may spill past it where the figure is
    // meant to be cut off by the panel.
    virtual void draw(DiagramPainter &d, QSizeF size) const = 0;
    // What the picture shows, for a screen reader.
    virtual L description() const = 0;
};

// The panel every diagram sits in, and the choice of drawing by case.
namespace LessonDiagrams {
constexpr double drawingHeight = 190;
constexpr double margin = 12;
constexpr double panelHeight = drawingHeight + 2 * margin;
constexpr double panelRadius = 14;

std::unique_ptr<LessonDiagramDrawing> make(LessonDiagram diagram);

// What one panel drew: the texts, symbols and spoken marks in panel coordinates.
struct Drawn {
    QList<DrawnText> texts;
    QList<DrawnSymbol> symbols;
    QList<SpokenMark> marks;
};

// Paints the rounded panel `width` wide with the diagram inside, clipped to
// the panel's shape.
Drawn paintPanel(QPainter &painter, LessonDiagram diagram, double width, const DiagramPalette &palette,
                 bool portuguese);
// The same without drawing: what the panel would show.
Drawn layout(LessonDiagram diagram, double width, const DiagramPalette &palette, bool portuguese);
// The panel as an image (transparent outside its rounded shape).
QImage render(LessonDiagram diagram, double width, const DiagramPalette &palette, bool portuguese,
              Drawn *drawn = nullptr);
} // namespace LessonDiagrams

// The diagrams, one type each; the panel creates them with their fixed tables.
class ExposureTriangleDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class ShutterAngleDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class MotionBlurDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class KelvinDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class HistogramDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class ShotSizesDiagram : public LessonDiagramDrawing {
public:
    struct Size {
        const char *label;
        double bottom; // where the frame's lower edge falls, as a fraction of the height
    };
    QList<Size> sizes{{"WS", 0.99}, {"MS", 0.58}, {"MCU", 0.38}, {"CU", 0.27}, {"ECU", 0.14}};

    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class ThirdsDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class FocalLengthDiagram : public LessonDiagramDrawing {
public:
    struct Lens {
        const char *label;
        double angle; // horizontal angle of view in degrees
    };
    QList<Lens> lenses{{"24mm", 84}, {"50mm", 47}, {"85mm", 28}};

    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class DepthOfFieldDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class FiveShotDiagram : public LessonDiagramDrawing {
public:
    struct Shot {
        const char *symbol;
        L label;
    };
    QList<Shot> shots{{"hands.sparkles", L("1 Hands", "1 Mãos")},
                      {"face.smiling", L("2 Face", "2 Rosto")},
                      {"person.and.background.dotted", L("3 Wide", "3 Geral")},
                      {"person.2", L("4 Over shoulder", "4 Por cima do ombro")},
                      {"camera.viewfinder", L("5 Creative", "5 Criativo")}};

    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class ThreePointDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class LavDiagram : public LessonDiagramDrawing {
public:
    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};

class AudioMeterDiagram : public LessonDiagramDrawing {
public:
    QList<int> marks{-48, -36, -24, -18, -12, -6, 0};

    void draw(DiagramPainter &d, QSizeF size) const override;
    L description() const override;
};
