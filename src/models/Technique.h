#pragma once

#include "CameraMove.h"
#include "GearKind.h"
#include "L.h"
#include "RawEnum.h"
#include "ShootType.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The sections of the technique library, in display order.
enum class TechniqueCategory {
    movement,
    framing,
    angles,
    lenses,
    lighting,
    composition,
    color,
    timeMotion,
    optical,
    editing
};

template <> struct EnumTraits<TechniqueCategory> {
    static constexpr std::array<TechniqueCategory, 10> all = sequentialCases<TechniqueCategory, 10>();
    static const char *raw(TechniqueCategory category);
};

// Symbol image name of a section.
QString symbol(TechniqueCategory category);
L title(TechniqueCategory category);

// How a technique differs from another one.
struct Comparison {
    QString techniqueID;
    L difference;

    bool operator==(const Comparison &) const = default;
};

// An alternative demonstration clip (a direction of the move); identified by its clip.
struct MediaVariant {
    L label;
    QString clip;

    bool operator==(const MediaVariant &) const = default;
};

// A technique's main demonstration: a looping clip, a still image, or nothing.
struct TechniqueMedia {
    enum class Kind { none, video, image };

    Kind kind = Kind::none;
    QString name; // resource name; empty for none

    static TechniqueMedia video(QString clip) { return {Kind::video, std::move(clip)}; }
    static TechniqueMedia image(QString image) { return {Kind::image, std::move(image)}; }
    static TechniqueMedia none() { return {}; }

    bool isNone() const { return kind == Kind::none; }
    // Any two `none` values are equal, whatever name they carry.
    bool operator==(const TechniqueMedia &o) const { return kind == o.kind && (kind == Kind::none || name == o.name); }
};

// One entry of the technique library. A plain aggregate: the content tables write
// the camera-move entries from their moves, the catalogue entries through move(...).
struct Technique {
    QString id;
    TechniqueCategory category = TechniqueCategory::movement;
    L name;
    QStringList aliases;
    L definition;
    L narrative;
    QList<L> howItWorks;
    QList<UseCase> whenToUse;
    QList<Comparison> comparedWith;
    QList<L> inFilm;
    QList<L> mistakes;
    QList<L> settings;
    QList<ToolOption> tools; // preferred first
    L drill;
    TechniqueMedia media;
    QList<MediaVariant> variants;
    std::optional<MoveID> moveID; // the move the animated diagram plays
    QStringList related;
    Difficulty difficulty = Difficulty::easy;

    // The first tool option that needs no gear or whose gear is owned; stored order decides.
    std::optional<ToolOption> bestOption(const QSet<GearKind> &owned) const;

    // The factory every catalogue technique is written with. Category is movement and
    // there is no move; media is `clip`, else the first variant's clip, else none.
    // Pairs are written as braces: uses {ShootType, L}, tools {optional GearKind, L}
    // (std::nullopt for no gear), variants {label, clip}, compared {id, difference}.
    // A list of texts takes one brace pair per text: {{"en", "pt"}} is one text, while
    // {"en", "pt"} would be two texts that each fill both languages.
    static Technique move(QString id, L name, QStringList aliases, Difficulty difficulty, L definition, L narrative,
                          QList<L> how, QList<UseCase> uses, QList<ToolOption> tools, QList<L> settings,
                          QList<L> mistakes, L drill, std::optional<QString> clip, QList<MediaVariant> variants,
                          QStringList related, QList<Comparison> compared, QList<L> inFilm);
};
