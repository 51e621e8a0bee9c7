#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlComponent;
class QQmlEngine;

// Screens opened by name: one table from a screen's name to its file, and one
// component per screen, compiled the first time it is asked for (so a tab
// compiles only what it shows) and shared from then on.
class Pages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Pages *create(QQmlEngine *engine, QJSEngine *);

    // Every registered name.
    static QStringList names();
    // The file of a name; empty for an unknown one.
    static QUrl fileOf(const QString &name);

    Q_INVOKABLE QUrl url(const QString &name) const;
    // Null, with a warning, for an unknown name or a file that does not compile.
    Q_INVOKABLE QQmlComponent *component(const QString &name);

private:
    explicit Pages(QQmlEngine *engine);

    QQmlEngine *m_engine;
    QHash<QString, QQmlComponent *> m_components;
};
