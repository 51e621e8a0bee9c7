// The designated initializers of the six records. None of them inserts the
// record; the caller inserts it (and links shots and checklist items to their shoot).
#include "ChecklistItem.h"
#include "Clock.h"
#include "GearItem.h"
#include "LessonProgress.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"

// Delegating to GearItem() first applies the field defaults, and the setters below then overwrite
// them; the kind is stored as its case name through rawValue, so it reads back only by an exact,
// case-sensitive match.
GearItem::GearItem(const QString &name, GearKind kind, const QString &notes, const std::optional<QString> &modelID,
                   bool isPrimary)
    : GearItem()
{
    setName(name);
    setKindRaw(rawValue(kind));
    setNotes(notes);
    // The added time is the moment of construction, taken from Clock::nowMicros, not the moment
    // the caller inserts the record.
    setAddedAtMicros(Clock::nowMicros());
    setModelID(modelID);
    setIsPrimary(isPrimary);
}

// Each argument overwrites a default from Shoot(), and the shoot type is stored as its raw case
// name.
Shoot::Shoot(const QString &title, const QString &client, ShootType shootType, const QDateTime &date,
             const QString &locationName, bool isIndoor, bool wantsVertical, const QString &goal,
             const QString &audience, const QString &notes)
    : Shoot()
{
    setTitle(title);
    setClient(client);
    setShootTypeRaw(rawValue(shootType));
    setDate(date);
    setLocationName(locationName);
    setIsIndoor(isIndoor);
    setWantsVertical(wantsVertical);
    setGoal(goal);
    setAudience(audience);
    setNotes(notes);
    // The creation stamp is set here as well, so it is always the time of this call.
    setCreatedAtMicros(Clock::nowMicros());
}

// Size, angle and priority are each stored as their raw case names, and a nullopt moveID stores an
// absent value.
Shot::Shot(qint64 order, const QString &segment, const QString &title, ShotSize size, ShotAngle angle,
           const std::optional<QString> &moveID, const QString &lens, ShotPriority priority, qint64 minutes,
           bool isVertical)
    : Shot()
{
    setOrder(order);
    setSegment(segment);
    setTitle(title);
    setSizeRaw(rawValue(size));
    setAngleRaw(rawValue(angle));
    setMoveID(moveID);
    setLens(lens);
    setPriorityRaw(rawValue(priority));
    setMinutes(minutes);
    setIsVertical(isVertical);
}

// This sets only the phase, text and order; the caller links the item to its shoot.
ChecklistItem::ChecklistItem(ChecklistPhase phase, const QString &text, qint64 order) : ChecklistItem()
{
    setPhaseRaw(rawValue(phase));
    setText(text);
    setOrder(order);
}

// Only the lesson ID is set, and every other field keeps the default from LessonProgress().
LessonProgress::LessonProgress(const QString &lessonID) : LessonProgress() { setLessonID(lessonID); }

ReviewRecord::ReviewRecord(const QString &title, ReviewKind kind, const std::optional<QString> &lessonID,
                           const QString &mediaSummary, const std::optional<QByteArray> &thumbnail,
                           const QList<ReviewCheck> &checks, const ReviewTimeline &timeline,
                           const std::optional<QString> &deviceName, const std::optional<L> &adviceNote,
                           const std::optional<QString> &adviceCameraName)
    : ReviewRecord()
{
    setTitle(title);
    // The literals match EnumTraits<ReviewKind>::raw, so any kind other than photo is written as
    // "video".
    setKindRaw(kind == ReviewKind::photo ? QStringLiteral("photo") : QStringLiteral("video"));
    setLessonID(lessonID);
    setMediaSummary(mediaSummary);
    setThumbnail(thumbnail);
    // An encoding failure leaves the field empty; readers then see no checks.
    setChecksData(ReviewCheck::listToJsonBytes(checks));
    // A timeline that holds a NaN or infinite point encodes to empty bytes, and those empty bytes
    // are stored as they are.
    setTimelineData(timeline.toJsonBytes());
    setDeviceName(deviceName);
    // An absent advice note stays absent; a present one is stored as L's JSON bytes.
    setAdviceNoteData(adviceNote ? std::optional<QByteArray>(adviceNote->toJsonBytes()) : std::nullopt);
    setAdviceCameraName(adviceCameraName);
}
