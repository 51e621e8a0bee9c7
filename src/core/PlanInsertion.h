#pragma once

#include "PlanFile.h"

#include <QList>
#include <QString>
#include <optional>

class Shoot;

// A read plan made into records.
namespace PlanInsertion {

// The plan's shoot with its shots, checklist and deliverables, in no context
// yet, so that inserting it tells the screens once per record type instead of
// once per shot. `boardFiles` may name, for each shot in the plan's order, the
// stored file its picture was written to ahead of time (see
// ModelContext::storedFiles()); a shot without one keeps its picture's bytes.
Shoot *make(const PlanFile::Plan &plan, const std::optional<QString> &replacementTitle = std::nullopt,
            const QList<QString> &boardFiles = {});

} // namespace PlanInsertion
