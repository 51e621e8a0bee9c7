#pragma once

#include "MovementFrame.h"
#include "ProjectedObject.h"

#include <QList>
#include <QSizeF>

namespace Projector {

struct Projection {
    QList<ProjectedObject> objects; // far first; equal depths keep scene order
    double horizonY = 0;
};

// Pinhole projection of the frame's objects into a view of the given size.
// Objects whose foot or top is within 0.15 m of the camera plane (or behind it)
// and objects far outside the view are left out.
Projection project(const MovementFrame &frame, QSizeF size);

} // namespace Projector
