/*
 * Defines the Shoot record's column schema and its defaults, converts its stored microsecond times
 * to QDateTime, and lists the shots and checklist items it owns. Setters write through Record's
 * indexed slots and emit their signal only when setAt reports a change. Adding a child goes
 * through the child's own setShoot, which keeps the shoot's lists and store in step.
 */
#include "Shoot.h"

#include "ChecklistItem.h"
#include "Clock.h"
#include "Shot.h"
#include "store/ModelContext.h"

const RecordSchema &Shoot::staticSchema()
{
    // Column order fixes the slot indices used below: 3 is date, 10 createdAt, 11 deliverables, 13
    // mediumRaw. The last entry is the factory that makes a blank Shoot.
    static const RecordSchema schema{"Shoot",
                                     "shoot",
                                     {
                                         {"title", ColumnKind::text},
                                         {"client", ColumnKind::text},
                                         {"shootTypeRaw", ColumnKind::text},
                                         {"date", ColumnKind::date},
                                         {"locationName", ColumnKind::text},
                                         {"isIndoor", ColumnKind::boolean},
                                         {"wantsVertical", ColumnKind::boolean},
                                         {"goal", ColumnKind::text},
                                         {"audience", ColumnKind::text},
                                         {"notes", ColumnKind::text},
                                         {"createdAt", ColumnKind::date},
                                         {"deliverables", ColumnKind::blob},
                                         {"syncID", ColumnKind::optionalText},
                                         {"mediumRaw", ColumnKind::text},
                                     },
                                     nullptr,
                                     nullptr,
                                     []() -> Record * { return new Shoot(); }};
    return schema;
}

Shoot::Shoot() : Record(staticSchema())
{
    // A fresh shoot reads as video and holds an encoded empty deliverables list rather than
    // nothing.
    setAt(13, QStringLiteral("video"));
    setAt(11, Deliverable::encodeList({}));
}

QDateTime Shoot::date() const { return Clock::fromMicros(intAt(3)); }

void Shoot::setDate(const QDateTime &v)
{
    if (setAt(3, Clock::toMicros(v)))
        emit dateChanged();
}

QDateTime Shoot::createdAt() const { return Clock::fromMicros(intAt(10)); }

void Shoot::setCreatedAt(const QDateTime &v)
{
    if (setAt(10, Clock::toMicros(v)))
        emit createdAtChanged();
}

QVariantList Shoot::deliverablesForQml() const
{
    QVariantList out;
    for (const Deliverable &d : deliverables())
        out.append(QVariant::fromValue(d));
    return out;
}

// Membership is set from the child's side, so list updates, signals and store insertion all happen
// in the child's setShoot.
void Shoot::addShot(Shot *shot) { shot->setShoot(this); }

void Shoot::addChecklistItem(ChecklistItem *checklistItem) { checklistItem->setShoot(this); }

QList<Record *> Shoot::ownedRecords() const
{
    QList<Record *> out;
    for (Shot *r : m_shots)
        out.append(r);
    for (ChecklistItem *r : m_checklist)
        out.append(r);
    return out;
}
