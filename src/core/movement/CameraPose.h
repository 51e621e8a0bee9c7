#pragma once

// Where the virtual camera stands and how it is aimed. Yaw is measured from +x
// towards +y (pi/2 looks forward), pitch is positive upwards, fov is the
// horizontal angle of view in degrees.
struct CameraPose {
    double x = 0;
    double y = 0;
    double z = 0;
    double yaw = 0;
    double pitch = 0;
    double fov = 0;

    bool operator==(const CameraPose &) const = default;
};
