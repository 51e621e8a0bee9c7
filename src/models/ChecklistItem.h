#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <optional>

// --- includes: hand-written below this line ---
#include "ShootVocabulary.h"
// --- end includes ---

class Shoot;
Q_MOC_INCLUDE("Shoot.h")

class ChecklistItem : public Record {
    Q_OBJECT
    Q_PROPERTY(QString phaseRaw READ phaseRaw WRITE setPhaseRaw NOTIFY phaseRawChanged)
    Q_PROPERTY(QString syncID READ syncIDText WRITE setSyncIDText NOTIFY syncIDChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)
    Q_PROPERTY(qint64 order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(Shoot *shoot READ shoot NOTIFY shootChanged)

public:
    static const RecordSchema &staticSchema();
    const RecordSchema &schema() const override { return staticSchema(); }
    // The store materialises fetched records through this; it applies the field defaults.
    ChecklistItem();

    QString phaseRaw() const { return textAt(0); }
    void setPhaseRaw(const QString &v)
    {
        if (setAt(0, v))
            emit phaseRawChanged();
    }
    std::optional<QString> syncID() const { return optionalTextAt(1); }
    void setSyncID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(1, v))
            emit syncIDChanged();
    }
    QString syncIDText() const { return syncID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setSyncIDText(const QString &v) { setSyncID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    QString text() const { return textAt(2); }
    void setText(const QString &v)
    {
        if (setAt(2, v))
            emit textChanged();
    }
    bool done() const { return boolAt(3); }
    void setDone(bool v)
    {
        if (setAt(3, v))
            emit doneChanged();
    }
    qint64 order() const { return intAt(4); }
    void setOrder(qint64 v)
    {
        if (setAt(4, v))
            emit orderChanged();
    }

    // The owning shoot; setting it moves the record into that shoot's list.
    Shoot *shoot() const { return m_shoot; }
    void setShoot(Shoot *shoot);

    // --- initializers and derived views: hand-written below this line ---
    // Designated initializer: does not insert the record.
    ChecklistItem(ChecklistPhase phase, const QString &text, qint64 order);

    // Derived views
    // An unknown or empty phase reads as prep.
    ChecklistPhase phase() const;
    // --- end derived views ---

signals:
    void phaseRawChanged();
    void syncIDChanged();
    void textChanged();
    void doneChanged();
    void orderChanged();
    void shootChanged();

private:
    friend class ModelContext;
    friend class Shoot;
    Record *owner() const override;
    void linkOwner(Record *owner) override;
    void unlinkOwner() override;
    Shoot *m_shoot = nullptr;
};
