#pragma once

#include "GearKind.h"
#include "L.h"
#include "RawEnum.h"
#include "ShootType.h"

#include <QList>
#include <QString>
#include <optional>

// The fifteen camera moves; the raw value doubles as the id of the move's technique.
enum class MoveID {
    lockedOff,
    pan,
    tilt,
    pushIn,
    pullOut,
    truck,
    parallax,
    follow,
    lead,
    orbit,
    boom,
    reveal,
    whipPan,
    handheld,
    dollyZoom,
};

template <> struct EnumTraits<MoveID> {
    static constexpr std::array<MoveID, 15> all = sequentialCases<MoveID, 15>();
    static const char *raw(MoveID id);
};

// How hard a move or technique is to do well; stored as 1..3.
enum class Difficulty { easy = 1, medium = 2, advanced = 3 };

// Accepts 1, 2 and 3 only.
std::optional<Difficulty> difficultyFromRaw(int raw);

// Where a move or technique serves, for one kind of shoot.
struct UseCase {
    ShootType shootType = ShootType::interview;
    L example;

    bool operator==(const UseCase &) const = default;
};

// One way of doing a move. No kind means it needs no gear, so it is always possible.
struct ToolOption {
    std::optional<GearKind> kind;
    L note;

    bool operator==(const ToolOption &) const = default;
};

// The description of one camera move. Written as an aggregate in the content tables.
struct CameraMove {
    enum class DiagramView { top, side };

    MoveID id = MoveID::lockedOff;
    L name;
    QString symbol;
    Difficulty difficulty = Difficulty::easy;
    L emotion;
    QList<UseCase> useCases;
    QList<ToolOption> tools; // in order of preference
    QList<L> settings;
    QList<L> steps;
    QList<L> mistakes;
    L drill;
    DiagramView diagram = DiagramView::top;
};

// A short lower-case name of a gear kind to use inside a sentence ("a tripod");
// kinds that tool options never name fall back to their raw value.
L shortName(GearKind kind);
