#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Plan files the application was asked to open from outside (file manager,
// command line, a later launch), waiting for the shoots list to import them.
class PlanOpenRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PlanOpenRequests &shared();
    static PlanOpenRequests *create(QQmlEngine *, QJSEngine *);

    // Whether a command-line argument or forwarded URL names a plan file.
    static bool isPlan(const QUrl &url);
    // The first argument after the program that names a plan file, as an
    // absolute file URL (a later launch may run in another folder), or empty.
    static QString planArgument(const QStringList &arguments);

    bool hasPending() const { return !m_paths.isEmpty(); }
    void request(const QUrl &file);
    // The oldest waiting path, removed from the queue; empty when none waits.
    Q_INVOKABLE QString take();

signals:
    void requested();

private:
    // One per process, also for QML (not default-constructible from outside, so
    // the engine takes `create`).
    PlanOpenRequests() = default;
    QStringList m_paths;
};
