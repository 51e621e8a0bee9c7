#pragma once

#include <QLocalServer>
#include <QObject>
#include <QUrl>

// One running instance per user. A second launch hands its URL argument (if
// any) to the running one over a per-user local socket and exits.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);

    // Sends `message` to a running instance; true when one took it.
    static bool forward(const QString &message);
    // Starts listening; false when another instance already does.
    bool listen();
    static QString serverName();

signals:
    // A later launch asked to open this URL (empty: just show the window).
    void urlRequested(const QUrl &url);
    void activationRequested();

private:
    QLocalServer m_server;
};
