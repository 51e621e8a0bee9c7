/*
 * Projects each object's foot and top through a pinhole camera. The yaw splits the offset into
 * forward and right components, the pitch turns forward into depth and up, and the focal length
 * divided by the depth scales the result to view points. Objects are then ordered far first, so
 * painting them in order draws near ones over far ones.
 */
#include "Projector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Projector {

namespace {
constexpr double nearLimit = 0.15;
}

Projection project(const MovementFrame &frame, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const double x0 = w / 2;
    const double y0 = h / 2;
    const CameraPose &cam = frame.camera;
    // The focal length comes from the half-width and half the view angle; for example, 400 points
    // wide at 60 degrees gives f = 200 / tan 30 ≈ 346.
    const double f = x0 / std::tan(cam.fov * std::numbers::pi / 360);
    const double sY = std::sin(cam.yaw), cY = std::cos(cam.yaw);
    const double sP = std::sin(cam.pitch), cP = std::cos(cam.pitch);

    Projection result;
    result.objects.reserve(frame.objects.size());
    for (const SceneObject &object : frame.objects) {
        const double dx = object.x - cam.x;
        const double dy = object.y - cam.y;
        const double fwd = dx * cY + dy * sY;
        const double right = dx * sY - dy * cY;

        // This is the depth of the foot on the ground (z = 0); written as !(> limit), the test
        // also drops a NaN.
        const double baseDepth = fwd * cP + (0 - cam.z) * sP;
        if (!(baseDepth > nearLimit))
            continue;
        // The top gets its own depth because pitching gives the top and the foot different
        // distances.
        const double topDepth = fwd * cP + (object.height - cam.z) * sP;
        if (!(topDepth > nearLimit))
            continue;

        const double baseUp = (0 - cam.z) * cP - fwd * sP;
        const double topUp = (object.height - cam.z) * cP - fwd * sP;
        const double centreX = x0 + f * right / baseDepth;
        const double footY = y0 - f * baseUp / baseDepth;
        const double topY = y0 - f * topUp / topDepth;
        // The width is scaled at the foot's depth.
        const double width = f * object.width / baseDepth;

        const QRectF rect(centreX - width / 2, topY, width, footY - topY);
        // Keep what is on screen or just beside it; the canvas clips the rest.
        if (!(rect.x() + rect.width() > -w && rect.x() < 2 * w))
            continue;
        result.objects.append(ProjectedObject{object, rect, baseDepth});
    }

    std::stable_sort(result.objects.begin(), result.objects.end(),
                     [](const ProjectedObject &a, const ProjectedObject &b) { return a.depth > b.depth; });
    // A level, distant point lands at y0 + f·tan(pitch), so pitching up moves the horizon down.
    result.horizonY = y0 + f * std::tan(cam.pitch);
    return result;
}

} // namespace Projector
