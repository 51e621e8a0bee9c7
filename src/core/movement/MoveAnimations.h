#pragma once

#include "MovementFrame.h"
#include "models/CameraMove.h"

#include <QList>

// Each camera move acted out in the small scene as a closed-form function of
// the loop phase, so any phase can be drawn directly and in any order.
namespace MoveAnimations {

// Length of the still hold at each end of the loop, as a fraction of it.
constexpr double hold = 0.18;

// The eight objects of the scene: five pieces of background, two foreground
// plants, and the subject (id 10) at the given position.
QList<SceneObject> baseScene(double subjectX, double subjectY, bool facingAway);

// The frame of `move` at loop phase 0...1.
MovementFrame frame(MoveID move, double phase);

} // namespace MoveAnimations
