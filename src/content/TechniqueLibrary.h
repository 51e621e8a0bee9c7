#pragma once

#include "Technique.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class Shot;

// The fixed, ordered library of built-in techniques: the fifteen camera moves first,
// then catalogues A, B and C. Read-only after its first use; safe from any thread.
namespace TechniqueLibrary {

// Demonstration clips of one camera-move technique.
struct MoveClips {
    QString clip;                 // the primary clip
    QList<MediaVariant> variants; // direction picker entries, in display order
};

const QList<Technique> &all();
// The first technique whose id equals `id` exactly (case-sensitive).
std::optional<Technique> technique(const QString &id);
// The technique a shot's moveID names; none when absent or unknown.
std::optional<Technique> technique(const Shot &shot);
// The techniques of one section, in library order.
QList<Technique> byCategory(TechniqueCategory category);
// Clips of the camera-move techniques keyed by the MoveID raw value.
const QHash<QString, MoveClips> &movementMedia();

} // namespace TechniqueLibrary
