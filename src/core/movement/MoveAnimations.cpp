/*
 * Builds each frame of a camera-move diagram from the move and the loop phase alone. Every case
 * starts from one default camera, places the subject where the move needs it, then moves or turns
 * the camera. Most moves are driven by the eased progress p, so they rest during the holds; the
 * locked-off, whip-pan and handheld cases use the raw phase instead.
 */
#include "MoveAnimations.h"

#include "Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MoveAnimations {

namespace {
constexpr double pi = std::numbers::pi;

// Builds a SceneObject in field order; both flags default to false, so background pieces need only
// a position and a size.
SceneObject object(int id, SceneObject::Kind kind, double x, double y, double width, double height,
                   bool facingAway = false, bool isSubject = false)
{
    return SceneObject{id, kind, x, y, width, height, facingAway, isSubject};
}

// The whip pan swings from the first subject to the second person in the
// middle fifth of the loop; the two yaws are the bearings from its camera.
constexpr double whipStartYaw = 2.131959739083249; // atan2(3.5, -2.2)
// Equals the start yaw minus atan2(4.0, 2.4), so the yaw lands on the second person when the swing
// ends.
constexpr double whipSwing = 1.1015829125589365;   // down to atan2(4.0, 2.4)
constexpr double whipMaxBlur = 12;
} // namespace

// Ids 1 to 7 are background and 10 is the subject; the reveal adds 20 and the whip pan adds 11.
QList<SceneObject> baseScene(double subjectX, double subjectY, bool facingAway)
{
    using K = SceneObject::Kind;
    return {
        object(1, K::tree, -4.5, 9, 2.2, 4.5),
        object(2, K::tree, 3.5, 10, 2.6, 5),
        object(3, K::pillar, -1.8, 4.5, 0.5, 3.2),
        object(4, K::pillar, 2.2, 5, 0.5, 3.2),
        object(5, K::tree, 0.5, 12, 2.4, 5.5),
        object(6, K::plant, -1.4, -2.4, 0.6, 1.0),
        object(7, K::plant, 1.6, -2.2, 0.6, 0.9),
        object(10, K::person, subjectX, subjectY, 0.55, 1.75, facingAway, true),
    };
}

MovementFrame frame(MoveID move, double phase)
{
    // With a hold of 0.18, p stays 0 until phase 0.18 and is 1 from 0.82 on; phase 0.5 gives p =
    // 0.5.
    const double p = Easing::heldProgress(phase, hold);
    MovementFrame f;
    CameraPose &cam = f.camera;
    // The default camera: at the origin, 1.6 m high, level, looking along +y, with a 60 degree
    // view.
    cam = CameraPose{0, 0, 1.6, pi / 2, 0, 60};
    // When no case places the scene, the default scene is set after the switch.
    bool sceneSet = false;
    auto scene = [&](double sx, double sy, bool away) {
        f.objects = baseScene(sx, sy, away);
        sceneSet = true;
    };

    switch (move) {
    case MoveID::lockedOff:
        // The subject sways 0.8 m either side on the raw phase, so it is back at x = 0 when the
        // loop wraps.
        scene(0.8 * std::sin(2 * pi * phase), 0, false);
        cam.y = -4.5;
        break;
    case MoveID::pan: {
        const double sx = 5 * p - 2.5;
        scene(sx, 0, false);
        cam.y = -4.5;
        // This keeps the aim on the subject 4.5 m ahead; at sx = 0 the yaw is pi / 2.
        cam.yaw = std::atan2(4.5, sx);
        break;
    }
    case MoveID::tilt:
        cam.y = -2.8;
        cam.z = 1.5;
        // The pitch runs from -0.42 rad (looking down) to level.
        cam.pitch = 0.42 * p - 0.42;
        cam.fov = 45;
        break;
    case MoveID::pushIn:
        // Push-in goes from y = -5.5 to -1.8; the pull-out below runs the same span back.
        cam.y = 3.7 * p - 5.5;
        break;
    case MoveID::pullOut:
        cam.y = -3.7 * p - 1.8;
        break;
    case MoveID::truck:
        cam.x = 4.4 * p - 2.2;
        cam.y = -4;
        break;
    case MoveID::parallax:
        cam.x = 4.8 * p - 2.4;
        cam.y = -3.6;
        // The camera slides from x = -2.4 to 2.4 while staying aimed at the subject at the origin,
        // 3.6 m ahead.
        cam.yaw = std::atan2(3.6, -cam.x);
        break;
    case MoveID::follow:
        scene(0, 5 * p, true);
        cam.y = 5 * p - 2.6;
        cam.z = 1.5;
        break;
    case MoveID::lead: {
        // The subject walks toward the camera from y = 3 to -2, and the camera backs away 2.6 m in
        // front.
        const double sy = 3 - 5 * p;
        scene(0, sy, false);
        cam.y = sy - 2.6;
        cam.z = 1.5;
        break;
    }
    case MoveID::orbit: {
        // The camera sweeps a 1.8 rad arc of radius 3.2 m centred on theta = -pi/2 (straight
        // behind), with the yaw pointing at the origin.
        const double theta = -(pi / 2 + 0.9) + 1.8 * p;
        cam.x = 3.2 * std::cos(theta);
        cam.y = 3.2 * std::sin(theta);
        cam.yaw = std::atan2(-cam.y, -cam.x);
        cam.fov = 50;
        break;
    }
    case MoveID::boom:
        cam.y = -3.2;
        cam.z = 0.5 + 2.4 * p;
        // As the camera rises from 0.5 to 2.9 m, it keeps aiming at 1.55 m high on the subject 3.2
        // m away, first looking up and then down.
        cam.pitch = std::atan2(1.55 - cam.z, 3.2);
        cam.fov = 55;
        break;
    case MoveID::reveal:
        scene(0, 0, false);
        // The wall stands between the camera at x = 0.1 and the subject; sliding to x = 2.3
        // uncovers the subject.
        f.objects.append(object(20, SceneObject::Kind::wall, 0.1, -2.7, 1.3, 3.2));
        cam.x = 0.1 + 2.2 * p;
        cam.y = -4.4;
        cam.yaw = std::atan2(4.4, -cam.x);
        break;
    case MoveID::whipPan: {
        scene(-2.2, 0, false);
        f.objects.append(object(11, SceneObject::Kind::person, 2.4, 0.5, 0.55, 1.7, false, true));
        // m runs from 0 to 1 over phases 0.4 to 0.6, and s is its smoothstep; phase 0.5 gives a
        // half swing.
        const double m = std::clamp((phase - 0.4) / 0.2, 0.0, 1.0);
        const double s = m * m * (3 - 2 * m);
        cam.y = -3.5;
        cam.yaw = whipStartYaw - whipSwing * s;
        cam.fov = 45;
        // The blur peaks at 12 when m = 0.5 and is 0 before and after the swing.
        f.motionBlur = (m > 0 && m < 1) ? whipMaxBlur * std::sin(pi * m) : 0;
        break;
    }
    case MoveID::handheld: {
        // Frequencies are deliberately not whole numbers so the wobble never
        // looks like a repeating pattern.
        const double a = 2 * pi * phase;
        cam.x = 0.05 * std::sin(3.1 * a) + 0.02 * std::sin(7.3 * a);
        cam.y = -3 + 0.04 * std::sin(2.3 * a);
        cam.z = 1.6 + 0.02 * std::sin(5.1 * a);
        cam.yaw = pi / 2 + 0.015 * std::sin(4.7 * a);
        cam.pitch = 0.01 * std::sin(3.7 * a);
        break;
    }
    case MoveID::dollyZoom: {
        // Back away while zooming in so a 2.5 m slice at the subject keeps filling the width.
        const double d = 2.2 + 4.8 * p;
        cam.y = -d;
        cam.fov = 2 * std::atan(1.25 / d) * 180 / pi;
        break;
    }
    }

    // The default scene puts the subject at the origin, facing the camera.
    if (!sceneSet)
        f.objects = baseScene(0, 0, false);
    return f;
}

} // namespace MoveAnimations
