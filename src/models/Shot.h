/*
 * Declares the Shot record: one planned shot of a shoot, each field a slot of Record addressed by
 * its column index, exposed to QML as properties whose NOTIFY signal fires only when the stored
 * value changes. Vocabulary fields are kept as raw strings and read as typed values through
 * size(), angle() and priority(). Optional texts have a plain-text twin for screens. The owning
 * Shoot is held as a raw pointer that setShoot and the private owner hooks keep in step with the
 * shoot's shot list.
 */
#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <optional>

// --- includes: hand-written below this line ---
#include "ShootVocabulary.h"
#include "Technique.h"
// --- end includes ---

class Shoot;
// Lets moc see the full Shoot type behind the shoot property while this header only
// forward-declares it.
Q_MOC_INCLUDE("Shoot.h")

class Shot : public Record {
    Q_OBJECT
    Q_PROPERTY(qint64 order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString segment READ segment WRITE setSegment NOTIFY segmentChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString sizeRaw READ sizeRaw WRITE setSizeRaw NOTIFY sizeRawChanged)
    Q_PROPERTY(QString angleRaw READ angleRaw WRITE setAngleRaw NOTIFY angleRawChanged)
    Q_PROPERTY(QString moveID READ moveIDText WRITE setMoveIDText NOTIFY moveIDChanged)
    Q_PROPERTY(QString lens READ lens WRITE setLens NOTIFY lensChanged)
    Q_PROPERTY(QString priorityRaw READ priorityRaw WRITE setPriorityRaw NOTIFY priorityRawChanged)
    Q_PROPERTY(qint64 minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    Q_PROPERTY(bool isVertical READ isVertical WRITE setIsVertical NOTIFY isVerticalChanged)
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QString syncID READ syncIDText WRITE setSyncIDText NOTIFY syncIDChanged)
    Q_PROPERTY(bool hasStoryboard READ hasStoryboard NOTIFY storyboardChanged)
    Q_PROPERTY(Shoot *shoot READ shoot NOTIFY shootChanged)

public:
    static const RecordSchema &staticSchema();
    // Every instance answers with the one shared static schema, whose column order fixes the
    // indices used by the accessors below.
    const RecordSchema &schema() const override { return staticSchema(); }
    // The store materialises fetched records through this; it applies the field defaults.
    Shot();

    qint64 order() const { return intAt(0); }
    void setOrder(qint64 v)
    {
        // setAt reports whether the value changed; emitting only then keeps bindings from
        // refreshing on writes of the same value.
        if (setAt(0, v))
            emit orderChanged();
    }
    QString segment() const { return textAt(1); }
    void setSegment(const QString &v)
    {
        if (setAt(1, v))
            emit segmentChanged();
    }
    QString title() const { return textAt(2); }
    void setTitle(const QString &v)
    {
        if (setAt(2, v))
            emit titleChanged();
    }
    QString sizeRaw() const { return textAt(3); }
    void setSizeRaw(const QString &v)
    {
        if (setAt(3, v))
            emit sizeRawChanged();
    }
    QString angleRaw() const { return textAt(4); }
    void setAngleRaw(const QString &v)
    {
        if (setAt(4, v))
            emit angleRawChanged();
    }
    std::optional<QString> moveID() const { return optionalTextAt(5); }
    void setMoveID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(5, v))
            emit moveIDChanged();
    }
    // Absent reads as empty text, so a screen that writes the text back unchanged keeps it absent:
    // moveIDText() gives "", and setMoveIDText("") stores nullopt.
    QString moveIDText() const { return moveID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setMoveIDText(const QString &v) { setMoveID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    QString lens() const { return textAt(6); }
    void setLens(const QString &v)
    {
        if (setAt(6, v))
            emit lensChanged();
    }
    QString priorityRaw() const { return textAt(7); }
    void setPriorityRaw(const QString &v)
    {
        if (setAt(7, v))
            emit priorityRawChanged();
    }
    qint64 minutes() const { return intAt(8); }
    void setMinutes(qint64 v)
    {
        if (setAt(8, v))
            emit minutesChanged();
    }
    bool isVertical() const { return boolAt(9); }
    void setIsVertical(bool v)
    {
        if (setAt(9, v))
            emit isVerticalChanged();
    }
    bool done() const { return boolAt(10); }
    void setDone(bool v)
    {
        if (setAt(10, v))
            emit doneChanged();
    }
    QString notes() const { return textAt(11); }
    void setNotes(const QString &v)
    {
        if (setAt(11, v))
            emit notesChanged();
    }
    std::optional<QString> syncID() const { return optionalTextAt(12); }
    void setSyncID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(12, v))
            emit syncIDChanged();
    }
    QString syncIDText() const { return syncID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setSyncIDText(const QString &v) { setSyncID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    // Kept in a file beside the store; read on first use.
    std::optional<QByteArray> storyboard() const { return externalAt(13); }
    void setStoryboard(const std::optional<QByteArray> &v)
    {
        // Passing nullopt clears the picture; hasStoryboard follows through the same
        // storyboardChanged signal.
        if (setExternalAt(13, v))
            emit storyboardChanged();
    }
    // Goes through storyboard(), so asking only for presence still reads the stored value.
    bool hasStoryboard() const { return storyboard().has_value(); }

    // The owning shoot; setting it moves the record into that shoot's list.
    Shoot *shoot() const { return m_shoot; }
    // Beyond the pointer and list, it inserts the shot into the shoot's context when the shoot is
    // stored and the shot is not, and marks the relationship as changed.
    void setShoot(Shoot *shoot);

    // --- initializers and derived views: hand-written below this line ---
    // Designated initializer: does not insert the record.
    Shot(qint64 order, const QString &segment, const QString &title, ShotSize size, ShotAngle angle,
         const std::optional<QString> &moveID, const QString &lens, ShotPriority priority, qint64 minutes,
         bool isVertical);

    // Derived views
    // Unknown or empty raw values read as medium, eye level and nice to have.
    ShotSize size() const;
    ShotAngle angle() const;
    ShotPriority priority() const;
    // --- end derived views ---

signals:
    void orderChanged();
    void segmentChanged();
    void titleChanged();
    void sizeRawChanged();
    void angleRawChanged();
    void moveIDChanged();
    void lensChanged();
    void priorityRawChanged();
    void minutesChanged();
    void isVerticalChanged();
    void doneChanged();
    void notesChanged();
    void syncIDChanged();
    void storyboardChanged();
    // Emitted by setShoot after the pointer and both shoots' lists are updated.
    void shootChanged();

private:
    // ModelContext and Shoot may call the owner hooks and touch m_shoot directly.
    friend class ModelContext;
    friend class Shoot;
    Record *owner() const override;
    // linkOwner attaches without signals or relationship marking and expects a non-null Shoot;
    // unlinkOwner removes the shot from its shoot's list and notifies.
    void linkOwner(Record *owner) override;
    void unlinkOwner() override;
    // Null while unowned; shoot() then gives QML a null object.
    Shoot *m_shoot = nullptr;
};
