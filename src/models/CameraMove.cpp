/*
 * Supplies the stored names of camera moves, range-checked decoding of difficulty, and short
 * two-language gear names for use inside sentences.
 */
#include "CameraMove.h"

const char *EnumTraits<MoveID>::raw(MoveID id)
{
    static const char *const names[] = {"lockedOff", "pan",      "tilt",    "pushIn",   "pullOut",
                                        "truck",     "parallax", "follow",  "lead",     "orbit",
                                        "boom",      "reveal",   "whipPan", "handheld", "dollyZoom"};
    // The array is indexed by the enum's value, so names must stay in MoveID declaration order
    // with exactly one per move.
    return names[int(id)];
}

std::optional<Difficulty> difficultyFromRaw(int raw)
{
    // Values outside 1..3, such as 0 or 4, are rejected rather than clamped.
    if (raw < int(Difficulty::easy) || raw > int(Difficulty::advanced))
        return std::nullopt;
    return Difficulty(raw);
}

L shortName(GearKind kind)
{
    switch (kind) {
    case GearKind::tripod:
        return L("tripod", "tripé");
    case GearKind::slider:
        return L("slider");
    case GearKind::gimbal:
        return L("gimbal");
    case GearKind::handle:
        return L("handle", "pega");
    case GearKind::shoulderRig:
        return L("shoulder rig", "rig de ombro");
    case GearKind::drone:
        return L("drone");
    case GearKind::carMount:
        return L("car mount", "suporte para carro");
    case GearKind::motionControl:
        return L("motion control rig", "rig de motion control");
    case GearKind::postVFX:
        return L("VFX workflow", "fluxo de VFX");
    // For example lavMic is not listed above and reaches this branch, reading "lavMic".
    default:
        return L::both(rawValue(kind));
    }
}
