#pragma once

#include "ShootType.h"
#include "ShootVocabulary.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ModelContext;
class Shoot;

// The new-shoot form's answers, the texts that follow its medium and type,
// and the creation of the planned shoot from them.
class NewShootLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString medium READ mediumRaw WRITE setMediumRaw NOTIFY mediumChanged)
    Q_PROPERTY(QString type READ typeRaw WRITE setTypeRaw NOTIFY typeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString client READ client WRITE setClient NOTIFY clientChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString place MEMBER m_place NOTIFY placeChanged)
    Q_PROPERTY(bool isIndoor MEMBER m_isIndoor NOTIFY isIndoorChanged)
    Q_PROPERTY(bool wantsVertical MEMBER m_wantsVertical NOTIFY wantsVerticalChanged)
    Q_PROPERTY(QString goal READ goal WRITE setGoal NOTIFY goalChanged)
    Q_PROPERTY(QString audience READ audience WRITE setAudience NOTIFY audienceChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY titleChanged)
    // Texts that depend on the medium or type: typeHeader, intro, verticalLabel, goalPrompt.
    Q_PROPERTY(QVariantMap choiceTexts READ choiceTexts NOTIFY choiceTextsChanged)
    // {medium, label, symbol} per medium; {type, label, symbol} per shoot type.
    Q_PROPERTY(QVariantList media READ media CONSTANT)
    Q_PROPERTY(QVariantList types READ types CONSTANT)
    Q_PROPERTY(QStringList places READ places CONSTANT)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(int hour READ hour NOTIFY dateChanged)
    Q_PROPERTY(int minute READ minute NOTIFY dateChanged)
    // The field whose last edit was cut at its limit ("title", "client",
    // "goal", "audience" or "notes"; "" when none), and the note saying so.
    Q_PROPERTY(QString cutField READ cutField NOTIFY cutChanged)
    Q_PROPERTY(QString cutNote READ cutNote NOTIFY cutChanged)

public:
    explicit NewShootLogic(QObject *parent = nullptr);

    // Seven calendar days from `now` at 10:00 local time (the next existing time on a
    // day that skips 10:00); `now` itself when that day cannot be formed.
    static QDateTime initialDate(const QDateTime &now);
    // Spaces and tabs at both ends removed; line breaks stay.
    static QString trimmedTitle(const QString &title);

    ShootMedium medium() const { return m_medium; }
    void setMedium(ShootMedium medium);
    ShootType type() const { return m_type; }
    // Choosing a different type sets its usual conditions; nothing is switched back.
    void setType(ShootType type);
    QString mediumRaw() const;
    void setMediumRaw(const QString &raw);
    QString typeRaw() const;
    void setTypeRaw(const QString &raw);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    // The texts take no more than a plan file holds of them: what a change
    // adds past that is cut, and the field is given back what was kept.
    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString client() const { return m_client; }
    void setClient(const QString &text);
    QString goal() const { return m_goal; }
    void setGoal(const QString &text);
    QString audience() const { return m_audience; }
    void setAudience(const QString &text);
    QString notes() const { return m_notes; }
    void setNotes(const QString &text);
    bool canCreate() const { return !trimmedTitle(m_title).isEmpty(); }
    QString cutField() const { return m_cutField; }
    QString cutNote() const;
    QVariantMap choiceTexts() const;
    QVariantList media() const;
    QVariantList types() const;
    QStringList places() const;
    QString dateText() const;
    int hour() const { return m_date.toLocalTime().time().hour(); }
    int minute() const { return m_date.toLocalTime().time().minute(); }

    // Reads the medium from the "appMode" preference.
    Q_INVOKABLE void appeared();
    // Year, month (1-12) and day apart: a script date would cross midnight through UTC.
    Q_INVOKABLE void setDay(int year, int month, int day);
    Q_INVOKABLE void setTime(int hour, int minute);
    // Creates and plans the shoot with every kit item; nothing when the title is blank.
    Q_INVOKABLE QObject *create();
    Shoot *create(ModelContext *context);

signals:
    void mediumChanged();
    void typeChanged();
    void titleChanged();
    void clientChanged();
    void dateChanged();
    void placeChanged();
    void isIndoorChanged();
    void wantsVerticalChanged();
    void goalChanged();
    void audienceChanged();
    void notesChanged();
    void choiceTextsChanged();
    void cutChanged();

private:
    void setText(QString &field, const QString &text, qsizetype limit, void (NewShootLogic::*changed)(),
                 const QString &name);

    ShootMedium m_medium = ShootMedium::video;
    ShootType m_type = ShootType::interview;
    QString m_title;
    QString m_client;
    QDateTime m_date;
    QString m_place = QStringLiteral("Lisboa");
    bool m_isIndoor = true;
    bool m_wantsVertical = false;
    QString m_goal;
    QString m_audience;
    QString m_notes;
    QString m_cutField;
    qsizetype m_cutLimit = 0;
};
