#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The language the window's tree is built for. It follows the stored
// "appLanguage" one event later: the tree is rebuilt after the input event
// that changed the language has returned, since destroying a control while
// it still handles its own click crashes Qt Quick.
class TreeLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString key READ key NOTIFY keyChanged)

public:
    explicit TreeLanguage(QObject *parent = nullptr);
    QString key() const { return m_key; }

signals:
    void keyChanged();

private:
    QString m_key;
};
