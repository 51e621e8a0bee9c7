/*
 * Draws the side elevation of a camera move: a ground line, the subject as a rounded bar, and the
 * camera as a dot with a wedge for its vertical field of view aimed along its pitch. Every point
 * goes through map, whose scale follows the item's height alone, so a wider strip only moves the
 * subject right.
 */
#include "SideViewCanvas.h"

#include "models/L.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {
// A quarter of the height per metre: a 120-point-high strip draws 30 points per metre.
double pointsPerMetre(QSizeF size) { return 0.25 * size.height(); }
double groundLine(QSizeF size) { return size.height() - 12; }
double subjectX(QSizeF size) { return 0.72 * size.width(); }
} // namespace

SideViewCanvas::SideViewCanvas(QQuickItem *parent) : MovementCanvas(parent) {}

QString SideViewCanvas::accessibleLabel() const
{
    return L("Side view of the camera move", "Vista lateral do movimento de câmara").text();
}

// Distances are drawn a little wider than heights so the short vertical
// moves still read clearly in a wide, low strip.
QPointF SideViewCanvas::map(double y, double z, QSizeF size)
{
    const double s = pointsPerMetre(size);
    // y grows right from the subject and z up from the ground line; at 30 points per metre, y = -2
    // lands 54 points left of the subject.
    return QPointF(subjectX(size) + 0.9 * s * y, groundLine(size) - 0.8 * s * z);
}

void SideViewCanvas::paint(QPainter *p)
{
    const QSizeF size(width(), height());
    if (size.isEmpty())
        return;
    const double s = pointsPerMetre(size);
    const double g = groundLine(size);
    p->setRenderHint(QPainter::Antialiasing);

    p->setPen(QPen(secondaryColor(), 1));
    p->drawLine(QPointF(0, g), QPointF(size.width(), g));

    p->setPen(Qt::NoPen);
    p->setBrush(accentColor());
    // The subject stands 1.4 m tall and 12 points wide, its foot on the ground line.
    p->drawRoundedRect(QRectF(subjectX(size) - 6, g - 1.4 * s, 12, 1.4 * s), 5, 5);

    const CameraPose &cam = frame().camera;
    // A 16:9 frame's vertical angle, taken as 9/16 of the horizontal one.
    const double half = (cam.fov * 9 / 16) * std::numbers::pi / 360;
    const QPointF C = map(cam.y, cam.z, size);
    // Wedge edges reach 3 m from the camera, with angles counted from the forward axis upward.
    auto reach = [&](double angle) { return map(cam.y + 3 * std::cos(angle), cam.z + 3 * std::sin(angle), size); };
    const QPolygonF wedge{C, reach(cam.pitch + half), reach(cam.pitch - half), C};
    p->setBrush(MovementColors::faded(MovementColors::blue(), 0.15));
    p->setPen(QPen(MovementColors::faded(MovementColors::blue(), 0.6), 1));
    p->drawPolygon(wedge);

    p->setPen(Qt::NoPen);
    p->setBrush(MovementColors::blue());
    p->drawEllipse(C, 6.0, 6.0);
}
