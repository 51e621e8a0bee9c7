#pragma once

#include "ReviewTypes.h"

#include <QList>
#include <QString>

// Which review checks each lesson's drill aims at, and whether a reviewed
// take meets them.
namespace DrillGoals {
enum class Outcome { met, missed, notMeasured };

// The goals of a lesson in display order; none for an unknown id (exact match).
QList<CheckID> goals(const QString &lessonID);
// Judged by the first check with that id; later ones are ignored.
Outcome outcome(CheckID goal, const QList<ReviewCheck> &checks);
// No goal missed and at least one met.
bool passed(const QString &lessonID, const QList<ReviewCheck> &checks);
} // namespace DrillGoals
