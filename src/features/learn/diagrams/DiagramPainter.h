#pragma once

#include "L.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// The colours a diagram is drawn in. Screens pass the theme's colours; the
// defaults are the same values so that a diagram drawn from C++ looks alike.
struct DiagramPalette {
    QColor accent = QColor(0x2F, 0x7B, 0xD6);
    QColor primary = QColor(0x1C, 0x1C, 0x1E);
    QColor secondary = QColor(0x6C, 0x6C, 0x70);
    QColor background = QColor(0xFF, 0xFF, 0xFF);
    // The panel behind every diagram.
    QColor panel = QColor(0x1C, 0x1C, 0x1E, 23);

    static QColor green() { return QColor(52, 199, 89); }
    static QColor yellow() { return QColor(255, 204, 0); }
    static QColor red() { return QColor(255, 59, 48); }
    // `c` with its opacity multiplied by `alpha`.
    static QColor faded(QColor c, double alpha);
};

// The text styles of the diagrams.
enum class DiagramStyle { caption, caption2, title3, title2 };

// One text as it was drawn, kept so that callers can tell what a diagram says
// and where (screen readers, layout checks).
struct DrawnText {
    QString text;
    QRectF rect;
};

// One symbol as it was drawn.
struct DrawnSymbol {
    QString name;
    QRectF rect;
};

// A region of a diagram with words of its own for a screen reader.
struct SpokenMark {
    QString name;
    QRectF rect;
};

// A painter for one diagram: the language it speaks, its colours, text and
// symbol drawing that measures before it draws, and a record of what it drew.
// All positions are in the diagram's own coordinates (its drawing area).
class DiagramPainter {
public:
    DiagramPainter(QPainter &painter, const DiagramPalette &palette, bool portuguese);

    QPainter &p() { return m_p; }
    const DiagramPalette &palette() const { return m_palette; }
    bool portuguese() const { return m_pt; }
    // The half of a text in the diagram's language.
    QString pick(const L &text) const { return text.in(m_pt); }

    // Device pixels per point where `p` draws, so that layers drawn apart
    // (a blurred symbol, the masked panel) stay sharp on dense screens.
    static double pixelRatio(const QPainter &p);

    static QFont font(DiagramStyle style, QFont::Weight weight = QFont::Normal, bool monospaced = false);
    // The edge length of a symbol drawn in a text style.
    static double symbolSize(DiagramStyle style);

    // Lines of `text` wrapped to `width` (no limit when width <= 0); with
    // maxLines > 0 the last kept line is elided.
    static QStringList wrap(const QString &text, const QFont &font, double width, int maxLines = 0);
    // The size the wrapped text takes.
    static QSizeF measure(const QString &text, const QFont &font, double width = 0, int maxLines = 0);

    // Draws wrapped text with its block's top-left at `topLeft`; lines are
    // aligned inside `width` (or inside the widest line when width <= 0) by
    // `align` (Qt::AlignLeft or Qt::AlignHCenter). Returns the block's rect.
    QRectF text(const QString &text, const QFont &font, const QColor &color, QPointF topLeft, double width = 0,
                Qt::Alignment align = Qt::AlignLeft, int maxLines = 0);
    // Text wrapped to `maxWidth` as one block centred on `centreX`, its lines
    // aligned to the block's leading edge.
    QRectF textBlock(const QString &text, const QFont &font, const QColor &color, double centreX, double top,
                     double maxWidth);
    // A single-line text centred at `centre`.
    QRectF textCentred(const QString &text, const QFont &font, const QColor &color, QPointF centre);
    // A symbol in a square of `size` centred at `centre`.
    QRectF symbol(const QString &name, QPointF centre, double size, const QColor &color);
    // Records a symbol drawn some other way (on a layer of its own).
    void placed(const QString &name, const QRectF &rect) { m_symbols.append({name, rect}); }
    // Remembers a region with its own spoken words.
    void speak(const QString &name, const QRectF &rect);

    const QList<DrawnText> &texts() const { return m_texts; }
    const QList<DrawnSymbol> &symbols() const { return m_symbols; }
    const QList<SpokenMark> &marks() const { return m_marks; }

private:
    QRectF drawLines(const QStringList &lines, const QString &whole, const QFont &font, const QColor &color,
                     QPointF topLeft, double width, Qt::Alignment align);

    QPainter &m_p;
    DiagramPalette m_palette;
    bool m_pt;
    QList<DrawnText> m_texts;
    QList<DrawnSymbol> m_symbols;
    QList<SpokenMark> m_marks;
};

// The stylised standing figure three diagrams share; it fills whatever frame
// it is given.
namespace Person {
void draw(QPainter &p, const QRectF &frame, const QColor &color);
}

// The symbols the diagrams use, drawn as vector shapes so that they scale and
// tint like text. An unknown name draws a plain circle.
namespace DiagramSymbols {
void draw(QPainter &p, const QString &name, const QRectF &box, const QColor &color);
QStringList names();
} // namespace DiagramSymbols
