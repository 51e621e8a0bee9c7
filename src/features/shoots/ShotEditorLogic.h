#pragma once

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
// user edits that field: then it becomes what the field shows, and the field
// goes on showing the user's own text whole, however long they make it.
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

    // The first `length` UTF-16 units of `text` (a surrogate pair never
    // split): what a field shows of it.
    static QString shownPart(const QString &text, qsizetype length);
    // The note under a field showing `shown` of `stored` characters.
    static QString shortenedNote(qsizetype shown, qsizetype stored);

    QString title() const;
    QString titleNote() const;
    QString segment() const;
    QString segmentNote() const;
    QString lens() const;
    QString lensNote() const;
    QString notes() const;
    QString notesNote() const;

    // What a field holds after the user typed: the shot takes it unless it is
    // what the field was shown, so a field that only showed part of its text
    // leaves the stored text as it is.
    Q_INVOKABLE void setTitle(const QString &text);
    Q_INVOKABLE void setSegment(const QString &text);
    Q_INVOKABLE void setLens(const QString &text);
    Q_INVOKABLE void setNotes(const QString &text);

signals:
    void shotChanged();
    void changed();

private:
    // One text field: its bound, and the last text the user typed into it.
    // The stored text is shown whole while it is that text.
    struct Field {
        qsizetype bound;
        QString typed;
        QString shown(const QString &stored) const;
        QString note(const QString &stored) const;
        // Whether `text` from the field is an edit to store.
        bool take(const QString &text, const QString &stored);
    };

    QPointer<Shot> m_shot;
    RecordWatch m_watch;
    Field m_title{TextBounds::lineLength, {}};
    Field m_segment{TextBounds::lineLength, {}};
    Field m_lens{TextBounds::lineLength, {}};
    Field m_notes{TextBounds::notesLength, {}};
};
