/*
 * Draws the plan view of a camera move: the camera's whole path as a dashed line, the scene's
 * objects as discs coloured by kind, and the camera as a dot with a wedge for its horizontal field
 * of view aimed along its yaw. The path is sampled once per move through moveSet, while objects
 * and camera come from the current frame, so a phase change repaints without sampling again.
 */
#include "TopDownCanvas.h"

#include "core/movement/MovementLoop.h"
#include "models/L.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// At least 12 m across and 13 m deep stay in view.
double pointsPerMetre(QSizeF size) { return std::min(size.width() / 12, size.height() / 13); }
} // namespace

// The base constructor cannot reach this override, so the default move's path is sampled here.
TopDownCanvas::TopDownCanvas(QQuickItem *parent) : MovementCanvas(parent) { moveSet(); }

QString TopDownCanvas::accessibleLabel() const
{
    return L("Top-down diagram of the camera path", "Diagrama visto de cima do percurso da câmara").text();
}

void TopDownCanvas::setPath(const QList<CameraPose> &path)
{
    m_path = path;
    update();
}

// The path depends on the move only, so it is sampled when the move changes.
void TopDownCanvas::moveSet() { setPath(MovementLoop::pathSamples(moveId())); }

QPointF TopDownCanvas::map(double x, double y, QSizeF size)
{
    const double s = pointsPerMetre(size);
    // Origin centred across and 55% of the height down, y growing up the screen; a 240 by 260 view
    // has 20 points per metre, so (1, 2) lands at (140, 103).
    return QPointF(size.width() / 2 + x * s, 0.55 * size.height() - y * s);
}

void TopDownCanvas::paint(QPainter *p)
{
    const QSizeF size(width(), height());
    if (size.isEmpty())
        return;
    const double s = pointsPerMetre(size);
    p->setRenderHint(QPainter::Antialiasing);

    // An empty path draws no line; objects and camera still draw.
    if (!m_path.isEmpty()) {
        QPainterPath line;
        line.moveTo(map(m_path.first().x, m_path.first().y, size));
        for (qsizetype i = 1; i < m_path.size(); ++i)
            line.lineTo(map(m_path[i].x, m_path[i].y, size));
        QPen pen(MovementColors::faded(accentColor(), 0.6), 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        // A raised miter limit keeps sharper turns of the path pointed instead of bevelled.
        pen.setMiterLimit(10);
        pen.setDashPattern({4 / 1.5, 3 / 1.5}); // dash lengths are in pen widths
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawPath(line);
    }

    p->setPen(Qt::NoPen);
    for (const SceneObject &o : frame().objects) {
        QColor c;
        switch (o.kind) {
        case SceneObject::Kind::person:
            // Only the subject person takes the accent; other people are grey.
            c = o.isSubject ? accentColor() : MovementColors::grey();
            break;
        case SceneObject::Kind::tree:
        case SceneObject::Kind::plant:
            c = MovementColors::faded(MovementColors::green(), 0.6);
            break;
        case SceneObject::Kind::pillar:
        case SceneObject::Kind::wall:
            c = secondaryColor();
            break;
        }
        // Discs never shrink below 6 points across: a 0.2 m plant at 20 points per metre still
        // draws 6 points wide, not 4.
        const double d = std::max(6.0, o.width * s);
        p->setBrush(c);
        p->drawEllipse(map(o.x, o.y, size), d / 2, d / 2);
    }

    const CameraPose &cam = frame().camera;
    const QPointF P = map(cam.x, cam.y, size);
    // Half the horizontal field of view in radians: 60 degrees gives pi over 6.
    const double half = cam.fov * std::numbers::pi / 360;
    // Edges reach 3.5 m from the camera, with angles counted from the x axis toward y, so yaw 0
    // faces right.
    auto reach = [&](double angle) { return map(cam.x + 3.5 * std::cos(angle), cam.y + 3.5 * std::sin(angle), size); };
    const QPolygonF wedge{P, reach(cam.yaw + half), reach(cam.yaw - half), P};
    p->setBrush(MovementColors::faded(MovementColors::blue(), 0.15));
    p->setPen(QPen(MovementColors::faded(MovementColors::blue(), 0.6), 1));
    p->drawPolygon(wedge);

    p->setPen(Qt::NoPen);
    p->setBrush(MovementColors::blue());
    p->drawEllipse(P, 6.0, 6.0);
}
