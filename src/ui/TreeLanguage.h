#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The language the window's tree is built for. It follows the stored
// "appLanguage" one event later: the tree is rebuilt after the input event
// that changed the language has returned, since destroying a control while
// it still handles its own click crashes Qt Quick.
//
// A rebuild takes with it every open sheet, dialog and editor and what was
// typed into them. The user's own pick (`pick`) applies at once; a language
// stored by anything else (a sync bringing another device's choice) waits
// while a popup is open or a text field has the keyboard, and the window
// keeps showing the old language whole until then.
class TreeLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString key READ key NOTIFY keyChanged)
    // A stored language waits for the user to finish what is open.
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)

public:
    explicit TreeLanguage(QObject *parent = nullptr);
    ~TreeLanguage() override;
    QString key() const { return m_key; }
    bool isWaiting() const { return m_waiting; }

    // The user picks a language (Settings): stored, and the window follows it
    // at once, whatever is open.
    Q_INVOKABLE void pick(const QString &language);

    // Whether a window of the application has a popup open (sheet, dialog,
    // cover, menu) or a text field that takes typing has the keyboard.
    static bool userIsBusy();

signals:
    void keyChanged();
    void waitingChanged();

private:
    void follow();
    void apply(const QString &language);
    void setWaiting(bool waiting);
    // Looks again once anything that might end the wait changes.
    void watch();
    void unwatch();
    void recheckSoon();

    QString m_key;
    bool m_picked = false;
    bool m_waiting = false;
    bool m_recheckQueued = false;
    QList<QMetaObject::Connection> m_watches;
};
