#pragma once

#include "ShootListModel.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ModelContext;
class Shoot;

// The Shoots tab's list: shoots whose day has not passed, then the past ones
// latest first, and their deletion.
class ShootsListLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The shoots as one list model, each row with its section's key; views group by "section".
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    // The key of the first section shown ("" when none).
    Q_PROPERTY(QString firstSection READ firstSection NOTIFY sectionsChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY sectionsChanged)
    Q_PROPERTY(int count READ count NOTIFY sectionsChanged)

public:
    explicit ShootsListLogic(QObject *parent = nullptr);
    explicit ShootsListLogic(ModelContext *context, QObject *parent = nullptr);

    // `shoots` in date order; a shoot is upcoming when its local day is today or later.
    static QList<Shoot *> upcoming(const QList<Shoot *> &shoots, const QDateTime &now);
    // The rest, latest first.
    static QList<Shoot *> past(const QList<Shoot *> &shoots, const QDateTime &now);

    const QList<Shoot *> &currentUpcoming() const { return m_upcoming; }
    const QList<Shoot *> &currentPast() const { return m_past; }
    bool isEmpty() const { return m_upcoming.isEmpty() && m_past.isEmpty(); }
    int count() const { return int(m_upcoming.size() + m_past.size()); }
    ShootListModel *model() { return &m_model; }
    QString firstSection() const;
    // A section's heading by its key.
    Q_INVOKABLE static QString sectionTitle(const QString &key);

    Q_INVOKABLE void deleteShoot(QObject *shoot);
    Q_INVOKABLE void refresh();

signals:
    void sectionsChanged();

private:
    QPointer<ModelContext> m_context;
    QList<Shoot *> m_upcoming;
    QList<Shoot *> m_past;
    ShootListModel m_model;
};

// What one shoot row shows, kept current as the shoot and its shots change.
class ShootRowLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shoot READ shoot WRITE setShoot NOTIFY shootChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    // The symbol's picture, for an image's source.
    Q_PROPERTY(QString symbolSource READ symbolSource NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // Empty for a shoot without shots.
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(bool allDone READ allDone NOTIFY changed)
    // What a screen reader hears after the title: the date, the place and
    // how many shots are done, as words ("3 of 10 shots done" for "3/10").
    Q_PROPERTY(QString spokenDetail READ spokenDetail NOTIFY changed)

public:
    explicit ShootRowLogic(QObject *parent = nullptr);

    QObject *shoot() const;
    void setShoot(QObject *shoot);
    QString symbol() const;
    QString symbolSource() const;
    QString title() const;
    QString subtitle() const;
    QString count() const;
    bool allDone() const;
    QString spokenDetail() const;

signals:
    void shootChanged();
    void changed();

private:
    // Follows this row's shoot and its shots only, so a change elsewhere costs this row nothing.
    void follow();

    QPointer<Shoot> m_shoot;
    QList<QMetaObject::Connection> m_connections;
};
