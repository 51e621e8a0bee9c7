#pragma once

#include "CameraPose.h"
#include "SceneObject.h"

#include <QList>

// One animation frame of a camera move: the camera, the scene in scene order,
// and the blur radius (view points) of the camera view; 0 means sharp.
struct MovementFrame {
    CameraPose camera;
    QList<SceneObject> objects;
    double motionBlur = 0;

    bool operator==(const MovementFrame &) const = default;
};
