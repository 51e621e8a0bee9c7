/*
 * Fuzz entry for the plan file reader: each input goes through both the single-pass parse and the
 * whole parse. It traps unless exactly one of a plan or a failure message comes back, an accepted
 * plan has a non-blank title, every count, text and storyboard stays within PlanFile's limits, and
 * the two parses agree on acceptance and on the shots, checklist, deliverables and title.
 */
#include "PlanFile.h"
#include "PlanFileScan.h"
#include "StoryboardBound.h"
#include "TextBounds.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

using PlanFile::Part;

// A text fits when its TextBounds::characters count is at most its part's limit; a count equal to
// the limit fits.
bool fits(Part part, const QString &text) { return TextBounds::characters(text) <= PlanFile::limit(part); }

// Both language halves must fit the same part's limit.
bool fits(Part part, const L &text) { return fits(part, text.en) && fits(part, text.pt); }

// Every list, text and picture of an accepted plan within its limit, measured
// here on its own from the limits' definitions.
bool withinLimits(const PlanFile::Plan &plan)
{
    if (plan.shots.size() > PlanFile::limit(Part::shots) || plan.checklist.size() > PlanFile::limit(Part::checklist) ||
        plan.deliverables.size() > PlanFile::limit(Part::deliverables))
        return false;
    if (!fits(Part::title, plan.title) || !fits(Part::client, plan.client) || !fits(Part::type, plan.type) ||
        !fits(Part::locationName, plan.locationName) || !fits(Part::goal, plan.goal) ||
        !fits(Part::audience, plan.audience) || !fits(Part::notes, plan.notes))
        return false;
    // Storyboards are also bounded together: their byte sizes are summed across all shots and
    // checked once against maxStoryboardBytes after the loop.
    qint64 storyboardBytes = 0;
    for (const PlanFile::ShotData &shot : plan.shots) {
        if (!fits(Part::shotTitle, shot.title) || !fits(Part::shotSegment, shot.segment) ||
            !fits(Part::shotSize, shot.size) || !fits(Part::shotAngle, shot.angle) ||
            !fits(Part::shotMoveID, shot.moveID.value_or(QString())) || !fits(Part::shotLens, shot.lens) ||
            !fits(Part::shotNotes, shot.notes))
            return false;
        if (shot.storyboard) {
            storyboardBytes += shot.storyboard->data.size();
            // Kept only when it fits, or when no reader knows it.
            const StoryboardBound::Verdict verdict = StoryboardBound::judge(shot.storyboard->data);
            if (verdict != StoryboardBound::Verdict::fits && verdict != StoryboardBound::Verdict::notAPicture)
                return false;
        }
    }
    if (storyboardBytes > PlanFile::maxStoryboardBytes)
        return false;
    for (const PlanFile::ChecklistData &item : plan.checklist)
        if (!fits(Part::checklistText, item.text) || !fits(Part::checklistPhase, item.phase))
            return false;
    for (const PlanFile::DeliverableData &d : plan.deliverables)
        if (!fits(Part::deliverableTitle, d.title) || !fits(Part::deliverableLength, d.length) ||
            !fits(Part::deliverableAspect, d.aspect))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    PlanFile::Failure failure;
    const std::optional<PlanFile::Plan> plan = PlanFile::parse(bytes, &failure);
    // Either a plan or a message, never both and never neither.
    if (plan.has_value() == !failure.message.en.isEmpty())
        __builtin_trap();
    if (plan && plan->title.trimmed().isEmpty())
        __builtin_trap();
    if (plan && !withinLimits(*plan))
        __builtin_trap();
    // The first pass refuses early only what the parsed plan would refuse.
    PlanFile::Failure wholeFailure;
    const std::optional<PlanFile::Plan> whole = PlanFile::parseWhole(bytes, &wholeFailure);
    // Only acceptance must match; the failure messages of the two parses are not compared.
    if (whole.has_value() != plan.has_value())
        __builtin_trap();
    // Only these four fields are compared; the other plan fields are not checked against each
    // other.
    if (plan && (whole->shots != plan->shots || whole->checklist != plan->checklist ||
                 whole->deliverables != plan->deliverables || whole->title != plan->title))
        __builtin_trap();
    return 0;
}
