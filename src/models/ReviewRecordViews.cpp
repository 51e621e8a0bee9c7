/*
 * These derived views decode ReviewRecord's stored columns on every call and never cache the
 * result. A decoding failure falls back to an empty value instead of reporting an error.
 */
#include "ReviewRecord.h"

#include <algorithm>

// Each getter decodes the stored bytes afresh; unreadable data reads as empty.

ReviewKind ReviewRecord::kind() const
{
    return kindRaw() == QLatin1String("photo") ? ReviewKind::photo : ReviewKind::video;
}

QList<ReviewCheck> ReviewRecord::checks() const
{
    // One bad element empties the whole list, because listFromJsonBytes is all or nothing.
    return ReviewCheck::listFromJsonBytes(checksData()).value_or(QList<ReviewCheck>());
}

ReviewTimeline ReviewRecord::timeline() const
{
    return ReviewTimeline::fromJsonBytes(timelineData()).value_or(ReviewTimeline());
}

std::optional<L> ReviewRecord::adviceNote() const
{
    const std::optional<QByteArray> data = adviceNoteData();
    if (!data)
        return std::nullopt;
    return L::fromJsonBytes(*data);
}

int ReviewRecord::count(CheckStatus status) const
{
    // The checks are decoded once per call, so counting all four statuses decodes the bytes four
    // times.
    const QList<ReviewCheck> all = checks();
    return int(std::count_if(all.begin(), all.end(), [status](const ReviewCheck &c) { return c.status == status; }));
}
