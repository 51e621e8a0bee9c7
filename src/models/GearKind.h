#pragma once

#include "L.h"
#include "RawEnum.h"

#include <array>
#include <vector>

// The 30 kinds of equipment, in declaration order; kinds are contiguous by category.
enum class GearKind {
    camera,
    zoomLens,
    primeLens,
    tripod,
    slider,
    gimbal,
    handle,
    shoulderRig,
    drone,
    carMount,
    motionControl,
    lavMic,
    shotgunMic,
    wirelessMic,
    recorder32bit,
    headphones,
    ledPanel,
    softbox,
    reflector,
    practicalLight,
    flash,
    variableND,
    diffusionFilter,
    spareBatteries,
    memoryCards,
    sandbags,
    greyCard,
    monitor,
    postVFX,
    other,
};

// The 8 kit sections, in display order.
enum class GearCategory { camera, lens, support, audio, lighting, filters, power, other };

template <> struct EnumTraits<GearKind> {
    static constexpr std::array<GearKind, 30> all = sequentialCases<GearKind, 30>();
    static const char *raw(GearKind kind);
};

template <> struct EnumTraits<GearCategory> {
    static constexpr std::array<GearCategory, 8> all = sequentialCases<GearCategory, 8>();
    static const char *raw(GearCategory category);
};

L label(GearKind kind);
GearCategory category(GearKind kind);
L title(GearCategory category);
// Kinds of one category, in declaration order.
std::vector<GearKind> kinds(GearCategory category);
// A stored kind string read the way the kit reads it: unknown text is `other`.
inline GearKind gearKindOrOther(QStringView raw) { return enumFromRaw(raw, GearKind::other); }
