/*
 * Shoot keeps one planned shoot as a Record with fourteen columns, reached by position 0 through
 * 13. It also holds two lists of child Shot and ChecklistItem pointers kept in insertion order.
 * Property setters emit their change signal only when the setAt variant returns true. Dates are
 * stored as microseconds behind QDateTime wrappers, and deliverables as bytes through
 * Deliverable's encode and decode. The children are appended through addShot and addChecklistItem
 * and reported through ownedRecords. ModelContext, Shot and ChecklistItem are friends and can
 * reach the two lists.
 */
#pragma once

#include "store/Record.h"

#include "Deliverable.h"
#include <QDateTime>
#include <optional>

// --- includes: hand-written below this line ---
#include "ShootType.h"
#include "ShootVocabulary.h"

// --- end includes ---

class Shot;
class ChecklistItem;
// The forward declarations are enough for this header, but moc needs the full Shot and
// ChecklistItem types for the QList properties.
Q_MOC_INCLUDE("Shot.h")
Q_MOC_INCLUDE("ChecklistItem.h")

class Shoot : public Record {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString client READ client WRITE setClient NOTIFY clientChanged)
    Q_PROPERTY(QString shootTypeRaw READ shootTypeRaw WRITE setShootTypeRaw NOTIFY shootTypeRawChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString locationName READ locationName WRITE setLocationName NOTIFY locationNameChanged)
    Q_PROPERTY(bool isIndoor READ isIndoor WRITE setIsIndoor NOTIFY isIndoorChanged)
    Q_PROPERTY(bool wantsVertical READ wantsVertical WRITE setWantsVertical NOTIFY wantsVerticalChanged)
    Q_PROPERTY(QString goal READ goal WRITE setGoal NOTIFY goalChanged)
    Q_PROPERTY(QString audience READ audience WRITE setAudience NOTIFY audienceChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY createdAtChanged)
    Q_PROPERTY(QVariantList deliverables READ deliverablesForQml NOTIFY deliverablesChanged)
    Q_PROPERTY(QString syncID READ syncIDText WRITE setSyncIDText NOTIFY syncIDChanged)
    Q_PROPERTY(QString mediumRaw READ mediumRaw WRITE setMediumRaw NOTIFY mediumRawChanged)
    Q_PROPERTY(QList<Shot *> shots READ shots NOTIFY shotsChanged)
    Q_PROPERTY(QList<ChecklistItem *> checklist READ checklist NOTIFY checklistChanged)

public:
    // This is the single schema shared by all Shoot instances; schema() forwards to it.
    static const RecordSchema &staticSchema();
    const RecordSchema &schema() const override { return staticSchema(); }
    // The store materialises fetched records through this; it applies the field defaults.
    Shoot();

    // Column indices are positional, and each getter must use the same index as its setter.
    QString title() const { return textAt(0); }
    void setTitle(const QString &v)
    {
        if (setAt(0, v))
            emit titleChanged();
    }
    QString client() const { return textAt(1); }
    void setClient(const QString &v)
    {
        if (setAt(1, v))
            emit clientChanged();
    }
    // This is the raw text; shootType() reads any unknown value as interview.
    QString shootTypeRaw() const { return textAt(2); }
    void setShootTypeRaw(const QString &v)
    {
        if (setAt(2, v))
            emit shootTypeRawChanged();
    }
    // The QDateTime form of column 3, which is stored as microseconds; dateMicros and
    // setDateMicros skip the conversion.
    QDateTime date() const;
    void setDate(const QDateTime &v);
    qint64 dateMicros() const { return intAt(3); }
    void setDateMicros(qint64 v)
    {
        if (setAt(3, v))
            emit dateChanged();
    }
    QString locationName() const { return textAt(4); }
    void setLocationName(const QString &v)
    {
        if (setAt(4, v))
            emit locationNameChanged();
    }
    // Columns 5 and 6 are boolean, read with boolAt.
    bool isIndoor() const { return boolAt(5); }
    void setIsIndoor(bool v)
    {
        if (setAt(5, v))
            emit isIndoorChanged();
    }
    bool wantsVertical() const { return boolAt(6); }
    void setWantsVertical(bool v)
    {
        if (setAt(6, v))
            emit wantsVerticalChanged();
    }
    QString goal() const { return textAt(7); }
    void setGoal(const QString &v)
    {
        if (setAt(7, v))
            emit goalChanged();
    }
    QString audience() const { return textAt(8); }
    void setAudience(const QString &v)
    {
        if (setAt(8, v))
            emit audienceChanged();
    }
    QString notes() const { return textAt(9); }
    void setNotes(const QString &v)
    {
        if (setAt(9, v))
            emit notesChanged();
    }
    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &v);
    // Column 10 holds microseconds, which the designated initializer sets to the time of its call.
    qint64 createdAtMicros() const { return intAt(10); }
    void setCreatedAtMicros(qint64 v)
    {
        if (setAt(10, v))
            emit createdAtChanged();
    }
    // The list is decoded from the bytes on every call.
    QList<Deliverable> deliverables() const { return Deliverable::decodeList(bytesAt(11)); }
    // The deliverables as stored, for decoding away from the GUI thread.
    QByteArray deliverablesData() const { return bytesAt(11); }
    // The list is encoded before setAt runs, so whether the signal fires depends on setAt's result
    // for the encoded bytes.
    void setDeliverables(const QList<Deliverable> &v)
    {
        if (setAt(11, Deliverable::encodeList(v)))
            emit deliverablesChanged();
    }
    // This backs the QML deliverables property, which is read-only and notified by
    // deliverablesChanged.
    QVariantList deliverablesForQml() const;
    std::optional<QString> syncID() const { return optionalTextAt(12); }
    void setSyncID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(12, v))
            emit syncIDChanged();
    }
    // An absent sync ID shows as an empty string, which setSyncIDText turns back into absent.
    QString syncIDText() const { return syncID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setSyncIDText(const QString &v) { setSyncID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    // This is the raw text; medium() reads only exactly "photo" as photo.
    QString mediumRaw() const { return textAt(13); }
    void setMediumRaw(const QString &v)
    {
        if (setAt(13, v))
            emit mediumRawChanged();
    }

    // Relationship order (insertion order); display order comes from `order`.
    const QList<Shot *> &shots() const { return m_shots; }
    // The checklist list is in insertion order, like shots; items() selects one phase and sorts it
    // by order.
    const QList<ChecklistItem *> &checklist() const { return m_checklist; }
    void addShot(Shot *shot);
    void addChecklistItem(ChecklistItem *checklistItem);

    // --- initializers and derived views: hand-written below this line ---
    // Designated initializer: does not insert the record.
    Shoot(const QString &title, const QString &client, ShootType shootType, const QDateTime &date,
          const QString &locationName, bool isIndoor, bool wantsVertical, const QString &goal, const QString &audience,
          const QString &notes);

    // Derived views
    // The medium; anything but exactly "photo" reads as video.
    ShootMedium medium() const;
    // An unknown shoot type reads as interview.
    ShootType shootType() const;
    // The shots by `order`, ascending; equal orders keep the relationship's order.
    QList<Shot *> orderedShots() const;
    // The checklist lines of one phase (an unknown phase counts as prep), by `order` with a stable sort.
    QList<ChecklistItem *> items(ChecklistPhase phase) const;
    // --- end derived views ---

signals:
    void titleChanged();
    void clientChanged();
    void shootTypeRawChanged();
    void dateChanged();
    void locationNameChanged();
    void isIndoorChanged();
    void wantsVerticalChanged();
    void goalChanged();
    void audienceChanged();
    void notesChanged();
    void createdAtChanged();
    void deliverablesChanged();
    void syncIDChanged();
    void mediumRawChanged();
    // These two signals notify the read-only shots and checklist properties, which have no
    // setters.
    void shotsChanged();
    void checklistChanged();

private:
    // The friends have direct access to m_shots and m_checklist.
    friend class ModelContext;
    friend class Shot;
    friend class ChecklistItem;
    // This is the Record override, declared here and defined elsewhere.
    QList<Record *> ownedRecords() const override;
    // Both child lists are non-const, and only addShot, addChecklistItem and the friends can
    // change them.
    QList<Shot *> m_shots;
    QList<ChecklistItem *> m_checklist;
};
