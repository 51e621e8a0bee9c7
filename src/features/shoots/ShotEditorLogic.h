#pragma once

#include "FieldText.h"
#include "PlanFile.h"
#include "Technique.h"
#include "TextBounds.h"
#include "store/RecordWatch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Shot;

// The shot editor's choices and the texts that follow the shot: size, angle,
// move and priority entries, the move's narrative and the minutes stepper.
//
// The text fields show a stored text up to a bound, as every screen does: a
// text of megabytes (kept by an older version or brought by a sync) would
// hold the window for seconds in a text field. A field showing part of its
// text says so in a note under it, and the stored text changes only when the
// user edits that field (FieldText).
class ShotEditorLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shot READ shotObject WRITE setShot NOTIFY shotChanged)
    // Each: {value, text}; the move list starts with "None" (value "").
    Q_PROPERTY(QVariantList sizes READ sizes CONSTANT)
    Q_PROPERTY(QVariantList angles READ angles CONSTANT)
    Q_PROPERTY(QVariantList priorities READ priorities CONSTANT)
    Q_PROPERTY(QVariantList moves READ moves CONSTANT)
    Q_PROPERTY(QString narrative READ narrative NOTIFY changed)
    Q_PROPERTY(QString minutesLabel READ minutesLabel NOTIFY changed)
    Q_PROPERTY(QString titlePlaceholder READ titlePlaceholder CONSTANT)
    // What each text field shows, and the note under it ("" when shown whole).
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString titleNote READ titleNote NOTIFY changed)
    Q_PROPERTY(QString segment READ segment NOTIFY changed)
    Q_PROPERTY(QString segmentNote READ segmentNote NOTIFY changed)
    Q_PROPERTY(QString lens READ lens NOTIFY changed)
    Q_PROPERTY(QString lensNote READ lensNote NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QString notesNote READ notesNote NOTIFY changed)

public:
    using QObject::QObject;

    // The camera-movement techniques by name in the current language: plain
    // code-point order after canonical normalisation, stable.
    static QList<Technique> moveTechniques();
    // One stepper step of 5 that stops at the ends of 1...120.
    static qint64 stepped(qint64 minutes, int direction);

    QObject *shotObject() const;
    void setShot(QObject *shot);
    QVariantList sizes() const;
    QVariantList angles() const;
    QVariantList priorities() const;
    QVariantList moves() const;
    QString narrative() const;
    QString minutesLabel() const;
    static QString titlePlaceholder();

    Q_INVOKABLE void stepMinutes(int direction);

    QString title() const;
    QString titleNote() const;
    QString segment() const;
    QString segmentNote() const;
    QString lens() const;
    QString lensNote() const;
    QString notes() const;
    QString notesNote() const;

    // What a field holds after a change: the shot takes the user's edit of
    // it, nothing when the field holds what it was given; an edit past the
    // field's limit is cut, and the field shows what was kept.
    Q_INVOKABLE void setTitle(const QString &text);
    Q_INVOKABLE void setSegment(const QString &text);
    Q_INVOKABLE void setLens(const QString &text);
    Q_INVOKABLE void setNotes(const QString &text);

signals:
    void shotChanged();
    void changed();

private:
    void refuseBeyondLimit(const FieldText &field, const QString &text, const QString &stored);

    QPointer<Shot> m_shot;
    RecordWatch m_watch;
    // Each takes no more than a plan file may hold of it, so that a plan
    // exported from here is never refused on import.
    FieldText m_title{TextBounds::lineLength, PlanFile::limit(PlanFile::Part::shotTitle)};
    FieldText m_segment{TextBounds::lineLength, PlanFile::limit(PlanFile::Part::shotSegment)};
    FieldText m_lens{TextBounds::lineLength, PlanFile::limit(PlanFile::Part::shotLens)};
    FieldText m_notes{TextBounds::notesLength, PlanFile::limit(PlanFile::Part::shotNotes)};
};
