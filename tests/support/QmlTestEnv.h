#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class LomvuApp;

// A profile of its own (store and preferences in a temporary folder) and a
// record of every QML warning, for tests that load screens.
class QmlTestEnv {
public:
    QmlTestEnv();
    ~QmlTestEnv();

    LomvuApp &app() { return *m_app; }
    QString folder() const { return m_dir.path(); }
    std::unique_ptr<QQmlApplicationEngine> engine() const;

    // Warnings and errors printed since the last call.
    QStringList takeWarnings();

    static QQuickItem *find(QObject *root, const QString &objectName);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LomvuApp> m_app;
};
