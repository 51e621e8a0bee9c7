#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QThreadPool;
class Shot;

// A picked storyboard file made into the shot's picture off the window's
// thread: reading, decoding, scaling and encoding a large photo takes
// seconds. Each pick belongs to its shot, not to the screen that started it:
// closing the editor leaves it to finish and store its result in the shot,
// and a shot deleted meanwhile takes the pick with it, so nothing is ever
// written into a record that is gone. Picks started one after the other each
// store their result as they finish, the last to finish staying. While it is
// under way a pick is an edit of its shot (EditUnderWay): a sync pass keeps
// the shot over its deletion on another device, as after any edit here.
class StoryboardPick : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shot READ shotObject WRITE setShot NOTIFY shotChanged)
    // Whether a pick of the shot is under way (from this screen or another).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit StoryboardPick(QObject *parent = nullptr);

    QObject *shotObject() const;
    void setShot(QObject *shot);
    bool busy() const;

    // Starts making `file` the shot's picture.
    Q_INVOKABLE void pick(const QUrl &file);

    // Whether a pick of `shot` is under way.
    static bool picking(const QObject *shot);
    // The threads picks are made on.
    static QThreadPool *pool();

signals:
    void shotChanged();
    void busyChanged();
    // A pick started here has finished: `message` is empty when the picture
    // was stored, else why it was not.
    void finished(const QString &message);

private:
    void update(QObject *shot);

    QPointer<Shot> m_shot;
    bool m_busy = false;
};

// Tells every StoryboardPick when a shot's picks start or end.
class StoryboardPicks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    static StoryboardPicks *instance();

signals:
    void changed(QObject *shot);
};
