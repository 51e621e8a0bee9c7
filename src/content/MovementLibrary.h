#pragma once

#include "CameraMove.h"

#include <QList>
#include <optional>

// The fifteen camera-move descriptions. The two groups are the raw content (every move
// drawn top-down); all() is what readers use: the same moves in MoveID order, with the
// vertical moves (tilt, boom) turned to the side view.
namespace MovementLibrary {
const QList<CameraMove> &groupA(); // lockedOff .. parallax
const QList<CameraMove> &groupB(); // follow .. dollyZoom
const QList<CameraMove> &all();
// The first move of all() with that id.
std::optional<CameraMove> move(MoveID id);
} // namespace MovementLibrary
