/*
 * Paints five named status marks with QPainter inside the largest centred square that fits the
 * item. draws() decides both what paint() accepts and, for callers, which symbols are supported,
 * so an empty or unknown symbol paints nothing. Setters repaint and emit the shared changed signal
 * only on a real change.
 */
#include "StatusMark.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

StatusMark::StatusMark(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(18, 18);
}

bool StatusMark::draws(const QString &symbol)
{
    return symbol == QLatin1String("checkmark.circle.fill") || symbol == QLatin1String("checkmark.circle") ||
           symbol == QLatin1String("xmark.circle") || symbol == QLatin1String("circle.dashed") ||
           symbol == QLatin1String("xmark");
}

void StatusMark::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
    emit changed();
}

void StatusMark::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit changed();
}

void StatusMark::setInnerColor(const QColor &color)
{
    if (color == m_inner)
        return;
    m_inner = color;
    update();
    emit changed();
}

void StatusMark::paint(QPainter *painter)
{
    if (!draws(m_symbol))
        return;
    const double side = std::min(width(), height());
    // The stroke scales with size but never drops below 1.2: the default 18×18 item gives side 18
    // and line max(1.2, 1.5) = 1.5.
    const double line = std::max(1.2, side / 12);
    const QRectF circle(QPointF((width() - side) / 2 + line / 2, (height() - side) / 2 + line / 2),
                        QSizeF(side - line, side - line));
    const QPointF c = circle.center();
    const double r = circle.width() / 2;
    painter->setRenderHint(QPainter::Antialiasing);

    // A bare cross fills the whole square, drawn bold.
    if (m_symbol == QLatin1String("xmark")) {
        // Each arm stops one line short of the square's edge, so the round caps of the 1.6× pen
        // (reaching 0.8 line further) still fit inside.
        const double d = side / 2 - line;
        const QPointF m(width() / 2, height() / 2);
        painter->setPen(QPen(m_color, line * 1.6, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(m + QPointF(-d, -d), m + QPointF(d, d));
        painter->drawLine(m + QPointF(-d, d), m + QPointF(d, -d));
        return;
    }

    const bool filled = m_symbol == QLatin1String("checkmark.circle.fill");
    QPen ring(m_color, line);
    if (m_symbol == QLatin1String("circle.dashed"))
        ring.setDashPattern({2.2, 1.6});
    painter->setPen(filled ? Qt::NoPen : ring);
    painter->setBrush(filled ? QBrush(m_color) : Qt::NoBrush);
    // A filled disc has no stroke, so it is grown by half a line to the full square, matching the
    // outer edge of the stroked rings.
    painter->drawEllipse(filled ? circle.adjusted(-line / 2, -line / 2, line / 2, line / 2) : circle);

    // Inside a filled disc the mark takes the inner colour so it shows against the fill; on a ring
    // it takes the ring's colour.
    QPen mark(filled ? m_inner : m_color, line * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(mark);
    painter->setBrush(Qt::NoBrush);
    // Both checkmark symbols share one tick placed as fractions of r, so it scales with the
    // circle; "circle.dashed" gets no inner mark.
    if (m_symbol.startsWith(QLatin1String("checkmark"))) {
        QPainterPath check;
        check.moveTo(c + QPointF(-0.45 * r, 0.02 * r));
        check.lineTo(c + QPointF(-0.12 * r, 0.35 * r));
        check.lineTo(c + QPointF(0.45 * r, -0.3 * r));
        painter->drawPath(check);
    } else if (m_symbol == QLatin1String("xmark.circle")) {
        const double d = 0.35 * r;
        painter->drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
        painter->drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    }
}
