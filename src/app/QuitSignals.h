#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so
// the store saves its last changes on the way out. The handler only writes a
// byte to a socket pair; the event loop reads it.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up.
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void received(int signal);

private:
    QSocketNotifier *m_notifier = nullptr;
};
