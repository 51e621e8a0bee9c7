/*
 * Turns elapsed seconds into loop phases and slider values and back, and samples a move's camera
 * path from MoveAnimations::frame.
 */
#include "MovementLoop.h"

#include "MoveAnimations.h"

#include <algorithm>
#include <cmath>

namespace MovementLoop {

double period(MoveID move) { return move == MoveID::whipPan ? 3.5 : 5.5; }

double runningPhase(double elapsed, double period) { return std::fmod(elapsed / period, 1.0); }

bool hasHolds(MoveID move) { return move != MoveID::lockedOff && move != MoveID::whipPan && move != MoveID::handheld; }

bool isHolding(MoveID move, double phase)
{
    if (!hasHolds(move))
        return false;
    // These bounds match MoveAnimations::hold and 1 - hold, where heldProgress is flat; they must
    // change together.
    return phase < 0.18 || phase > 0.82;
}

double scrubOnPause(double elapsed, double period)
{
    // A negative phase from a clock set back is clamped to 0.
    return std::clamp(runningPhase(elapsed, period), 0.0, scrubMaximum);
}

double startOffsetForScrub(double scrub, double period) { return scrub * period; }

QList<CameraPose> pathSamples(MoveID move)
{
    QList<CameraPose> poses;
    poses.reserve(pathSampleCount);
    for (int i = 0; i < pathSampleCount; ++i)
        poses.append(MoveAnimations::frame(move, double(i) / (pathSampleCount - 1)).camera);
    return poses;
}

} // namespace MovementLoop
