/*
 * This defines ReviewRecord's schema: the class name, the table name, the eleven columns with
 * their kinds, and a factory. It also defines the default constructor, which stamps defaults into
 * fresh records. The order of the column list fixes the indices the header's accessors use, so
 * moving an entry shifts every index after it.
 */
#include "ReviewRecord.h"

#include "Clock.h"

const RecordSchema &ReviewRecord::staticSchema()
{
    // This is a function-local static, built once on first call and shared by every ReviewRecord.
    static const RecordSchema schema{"ReviewRecord",
                                     "review_record",
                                     {
                                         {"createdAt", ColumnKind::date},
                                         {"title", ColumnKind::text},
                                         {"kindRaw", ColumnKind::text},
                                         {"lessonID", ColumnKind::optionalText},
                                         {"mediaSummary", ColumnKind::text},
                                         {"thumbnail", ColumnKind::external},
                                         {"checksData", ColumnKind::blob},
                                         {"timelineData", ColumnKind::blob},
                                         {"deviceName", ColumnKind::optionalText},
                                         {"adviceNoteData", ColumnKind::optionalBlob},
                                         {"adviceCameraName", ColumnKind::optionalText},
                                     },
                                     nullptr,
                                     nullptr,
                                     []() -> Record * { return new ReviewRecord(); }};
    return schema;
}

// The constructor writes through setAt directly, so no change signals fire while the defaults are
// applied.
ReviewRecord::ReviewRecord() : Record(staticSchema())
{
    setAt(0, Clock::nowMicros());
    // "video" is the default kind, which agrees with kind() reading anything but "photo" as video.
    setAt(2, QStringLiteral("video"));
}

QDateTime ReviewRecord::createdAt() const { return Clock::fromMicros(intAt(0)); }

void ReviewRecord::setCreatedAt(const QDateTime &v)
{
    // The QDateTime is converted to microseconds first, so the signal depends on the converted
    // value.
    if (setAt(0, Clock::toMicros(v)))
        emit createdAtChanged();
}
