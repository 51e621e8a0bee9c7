#pragma once

#include "PlanFile.h"
#include "SyncBackend.h"

#include <QList>
#include <QString>
#include <optional>

// What the sync takes from the server at most. The documents hold the same
// shoots a plan file carries, so the plan files' limits bound them: an answer
// beyond these is no real account's, and reading it would take the memory or
// hold up the window. Such an answer is refused before anything is applied.
namespace SyncLimits {

// The answer holding every document, in bytes: what one plan file may be.
inline constexpr qint64 answerBytes = PlanFile::maxFileBytes;
// The objects and lists in that answer: those of a hundred of the largest plans.
inline constexpr qsizetype answerItems =
    100 * (PlanFile::maxShots + PlanFile::maxChecklistItems + PlanFile::maxDeliverables);

// The refusal of rows whose shoots document has a shoot with more shots,
// checklist items or deliverables than a plan may hold; none when within.
std::optional<QString> check(const QList<SyncRow> &rows);

} // namespace SyncLimits
