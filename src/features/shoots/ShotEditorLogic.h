#pragma once

#include "Technique.h"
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

signals:
    void shotChanged();
    void changed();

private:
    QPointer<Shot> m_shot;
    RecordWatch m_watch;
};
