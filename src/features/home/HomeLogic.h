#pragma once

#include "AccountService.h"
#include "AppMode.h"
#include "Lesson.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class GearItem;
class LessonProgress;
class ModelContext;
class Shoot;

// The home dashboard: greeting, camera line, the track's next lesson, the two
// figures and the next shoot, all derived afresh from the store, the mode
// preference and the clock at each read, and announced when any of them moves.
class HomeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString cameraLine READ cameraLine NOTIFY changed)
    // Empty without a next lesson; else {id, number, total, overline, title,
    // summary, symbol, completion, action, clip, techniqueId}.
    Q_PROPERTY(QVariantMap nextLesson READ nextLesson NOTIFY changed)
    Q_PROPERTY(QString lessonsDone READ lessonsDone NOTIFY changed)
    Q_PROPERTY(QString lessonsTotal READ lessonsTotal NOTIFY changed)
    Q_PROPERTY(QString upcomingCount READ upcomingCount NOTIFY changed)
    Q_PROPERTY(QObject *nextShoot READ nextShootObject NOTIFY changed)
    // The account service's state, "unavailable", "signedOut" or "signedIn",
    // and the signed-in user's picture (empty without one).
    Q_PROPERTY(QString accountState READ accountState NOTIFY accountChanged)
    Q_PROPERTY(QUrl avatarURL READ avatarURL NOTIFY accountChanged)

public:
    explicit HomeLogic(QObject *parent = nullptr);
    explicit HomeLogic(ModelContext *context, QObject *parent = nullptr);

    // By the hour of `now`: morning to 11, afternoon 12 to 19, evening from 20.
    static QString greeting(const QDateTime &now);
    // The main body and lens when the kit holds a camera, else the coach line.
    static QString cameraLine(const QList<GearItem *> &items);
    // The first of the lesson's drill techniques that has a video clip: {techniqueId, clip}, or none.
    static std::optional<std::pair<QString, QString>> clip(const Lesson &lesson);
    // Position of the first lesson not yet done, or -1.
    static int nextLessonIndex(const QList<Lesson> &lessons, const QList<LessonProgress *> &progress);

    QString greeting() const;
    QString cameraLine() const;
    QVariantMap nextLesson() const;
    QString lessonsDone() const;
    QString lessonsTotal() const;
    QString upcomingCount() const;
    QObject *nextShootObject() const;
    QString accountState() const;
    QUrl avatarURL() const;

signals:
    void changed();
    void accountChanged();

private:
    AppMode mode() const;
    QList<LessonProgress *> progress() const;
    // The shoots whose local day is today or later: how many, and the earliest.
    struct Upcoming {
        qsizetype count = 0;
        Shoot *next = nullptr;
    };
    const Upcoming &upcoming() const;

    QPointer<ModelContext> m_context;
    mutable Upcoming m_upcoming;
    // The local day m_upcoming was worked out for, and whether no shoot changed since.
    mutable qint64 m_upcomingDay = 0;
    mutable bool m_upcomingKnown = false;
    QPointer<AccountService> m_account;
};
