/*
 * Keeps a fixed table from lesson ids to the review checks each drill targets, and judges a
 * reviewed take against it. goals finds a lesson's row, outcome reduces the first matching check's
 * status to met, missed or not measured, and passed combines the outcomes of all that lesson's
 * goals.
 */
#include "DrillGoals.h"

#include "Lesson.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace DrillGoals {
namespace {
struct GoalRow {
    const char *lessonID;
    std::initializer_list<CheckID> goals;
};

using C = CheckID;
namespace ids = LessonIDs;
// Rows are searched linearly from the top, so if an id appeared twice only its first row would
// count.
const GoalRow goalRows[] = {
    {ids::videoExposure, {C::exposure, C::highlights, C::exposureStability}},
    {ids::videoColour, {C::exposure, C::highlights, C::whiteBalance}},
    {ids::videoMovement, {C::shake, C::smoothness, C::holds}},
    {ids::videoCoverage, {C::duration, C::shake, C::exposure}},
    {ids::videoAudio, {C::audioClipping, C::audioLevel, C::audioNoise}},
    {ids::composition, {C::framing, C::horizon}},
    {ids::lenses, {C::framing, C::faceFocus}},
    {ids::focus, {C::faceFocus}},
    {ids::lighting, {C::exposure, C::highlights, C::faceFocus}},
    {ids::photoExposure, {C::exposure, C::highlights, C::handheldShutter}},
    {ids::photoColour, {C::exposure, C::highlights}},
    {ids::photoStorytelling, {C::horizon, C::exposure, C::highlights}},
};
} // namespace

QList<CheckID> goals(const QString &lessonID)
{
    // The comparison is exact and case-sensitive against each row's id.
    for (const GoalRow &row : goalRows)
        if (lessonID == QLatin1String(row.lessonID))
            return QList<CheckID>(row.goals);
    return {};
}

Outcome outcome(CheckID goal, const QList<ReviewCheck> &checks)
{
    const auto it = std::find_if(checks.begin(), checks.end(), [goal](const ReviewCheck &c) { return c.id == goal; });
    if (it == checks.end())
        return Outcome::notMeasured;
    switch (it->status) {
    case CheckStatus::fail:
    case CheckStatus::warn:
        // A warning counts as a miss, just like a failure.
        return Outcome::missed;
    case CheckStatus::pass:
        return Outcome::met;
    case CheckStatus::info:
        // The level check reports a missing or silent track as information: no level was met.
        return goal == CheckID::audioLevel ? Outcome::notMeasured : Outcome::met;
    }
    // Reached only for a status value outside the four handled cases.
    return Outcome::notMeasured;
}

bool passed(const QString &lessonID, const QList<ReviewCheck> &checks)
{
    bool anyMet = false;
    for (CheckID goal : goals(lessonID)) {
        // A single missed goal decides the result at once, whatever else was met.
        switch (outcome(goal, checks)) {
        case Outcome::missed:
            return false;
        case Outcome::met:
            anyMet = true;
            break;
        case Outcome::notMeasured:
            break;
        }
    }
    // For audio with audioClipping pass, audioLevel info and no audioNoise check, the outcomes are
    // met, notMeasured, notMeasured, so it passes; an unknown lesson has no goals and fails.
    return anyMet;
}
} // namespace DrillGoals
