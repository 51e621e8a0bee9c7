#pragma once

#include "SceneObject.h"

#include <QRectF>

// A scene object as it lands in a view: rect in view points (origin top-left,
// y down) and the foot's distance along the viewing axis in metres.
struct ProjectedObject {
    SceneObject object;
    QRectF rect;
    double depth = 0;

    bool operator==(const ProjectedObject &) const = default;
};
