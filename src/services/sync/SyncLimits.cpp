/*
 * Refuses server rows whose shoots document holds a shoot with more shots, checklist items or
 * deliverables than a plan file allows, giving a sentence in both languages for the first list
 * found over its bound and nothing otherwise.
 */
#include "SyncLimits.h"

#include "L.h"
#include "NumberFormat.h"

#include <QJsonArray>
#include <QJsonObject>

namespace SyncLimits {

namespace {
struct ListLimit {
    const char *member;
    qsizetype most;
    L what; // the list's name in a sentence
};
} // namespace

std::optional<QString> check(const QList<SyncRow> &rows)
{
    // Checked in this order for each shoot, so a shoot over several bounds is reported by its
    // shots first.
    const ListLimit limits[] = {
        {"shots", PlanFile::maxShots, L("shots", "planos")},
        {"checklist", PlanFile::maxChecklistItems, L("checklist items", "itens de checklist")},
        {"deliverables", PlanFile::maxDeliverables, L("deliverables", "entregas")},
    };
    for (const SyncRow &row : rows) {
        if (row.key != QLatin1String("shoots") || !row.value.isArray())
            continue;
        for (const QJsonValue &element : row.value.toArray()) {
            // An element that is no object reads as an empty one, and a missing or non-array
            // member counts as zero items, so both pass.
            const QJsonObject shoot = element.toObject();
            for (const ListLimit &limit : limits) {
                // A list of exactly `most` items passes; one more is refused.
                if (shoot.value(QLatin1String(limit.member)).toArray().size() <= limit.most)
                    continue;
                const L text("A shoot on the server has more than %1 %2, more than a plan may hold, so nothing was "
                             "synchronised. Nothing on this device was changed.",
                             "Uma filmagem no servidor tem mais de %1 %2, mais do que um plano pode ter, por isso "
                             "nada foi sincronizado. Nada foi alterado neste dispositivo.");
                const L most = NumberFormat::grouped(limit.most);
                // Each language's sentence gets that language's grouped number and list name.
                return L(text.en.arg(most.en, limit.what.en), text.pt.arg(most.pt, limit.what.pt)).text();
            }
        }
    }
    return std::nullopt;
}

} // namespace SyncLimits
