#pragma once

#include "CameraPose.h"
#include "models/CameraMove.h"

#include <QList>

// Timing of a looping move diagram: the loop period, the phase shown at a
// moment, which phases sit in a still hold, and the sampled camera path.
namespace MovementLoop {

// The slider stops short of 1 so its end shows the end hold, not phase 0 again.
constexpr double scrubMaximum = 0.999;
constexpr int pathSampleCount = 51;

// Seconds per loop: the whip pan is quicker than every other move.
double period(MoveID move);

// The phase of a running loop `elapsed` seconds after it was at phase 0. A
// negative elapsed time (the clock was set back) gives a phase in (-1, 0],
// which every move draws as its start.
double runningPhase(double elapsed, double period);

// Whether the move holds still at both ends of its loop; the locked-off shot,
// the whip pan and the handheld shot run on the raw phase instead.
bool hasHolds(MoveID move);

// Whether `phase` lies in one of the held ends of the move's loop.
bool isHolding(MoveID move, double phase);

// The slider value that freezes a running loop at the phase shown `elapsed`
// seconds after its start, kept within the slider's range.
double scrubOnPause(double elapsed, double period);

// How long before `now` a loop must have started to show `scrub` now.
double startOffsetForScrub(double scrub, double period);

// Camera poses at phases 0, 0.02, ... 1.0 (51 in phase order).
QList<CameraPose> pathSamples(MoveID move);

} // namespace MovementLoop
