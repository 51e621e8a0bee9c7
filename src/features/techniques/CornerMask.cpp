/*
 * Fills the item's whole box, minus a rounded rectangle with the same bounds, in one colour. Each
 * setter repaints and emits the shared changed signal only when the value really changes.
 */
#include "CornerMask.h"

#include <QPainter>
#include <QPainterPath>

CornerMask::CornerMask(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void CornerMask::setRadius(double radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    emit changed();
}

void CornerMask::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit changed();
}

void CornerMask::paint(QPainter *painter)
{
    const QRectF bounds = boundingRect();
    QPainterPath outside;
    outside.addRect(bounds);
    QPainterPath inside;
    // With radius 10 on a 100×60 item, only four 10×10 corner pieces outside the curves get
    // painted.
    inside.addRoundedRect(bounds, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outside.subtracted(inside), m_color);
}
