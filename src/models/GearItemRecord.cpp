/*
 * Builds the gear item's stored schema and converts its date column. The schema lists seven
 * columns in the index order the header's accessors use, names no owner schema, and gives a
 * factory for empty records.
 */
#include "GearItem.h"

#include "Clock.h"

const RecordSchema &GearItem::staticSchema()
{
    static const RecordSchema schema{"GearItem",
                                     "gear_item",
                                     {
                                         {"name", ColumnKind::text},
                                         {"kindRaw", ColumnKind::text},
                                         {"notes", ColumnKind::text},
                                         {"addedAt", ColumnKind::date},
                                         {"modelID", ColumnKind::optionalText},
                                         {"isPrimary", ColumnKind::boolean},
                                         {"syncID", ColumnKind::optionalText},
                                     },
                                     nullptr,
                                     nullptr,
                                     []() -> Record * { return new GearItem(); }};
    return schema;
}

GearItem::GearItem() : Record(staticSchema()) {}

QDateTime GearItem::addedAt() const { return Clock::fromMicros(intAt(3)); }

void GearItem::setAddedAt(const QDateTime &v)
{
    // The date is stored as microseconds, so an invalid QDateTime is stored as 0 and reads back as
    // the epoch, and only whole milliseconds survive.
    if (setAt(3, Clock::toMicros(v)))
        emit addedAtChanged();
}
