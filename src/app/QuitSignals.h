#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so
// the store saves its last changes on the way out. A file the user chose
// that is being saved is waited for first, as closing the window does
// (SaveStatus::waitBeforeQuit); a second signal meanwhile quits at once. The
// handler only writes a byte to a socket pair; the event loop reads it.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up.
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void received(int signal);
    // Just before the event loop is asked to quit.
    void quitting();

private:
    void quit();

    QSocketNotifier *m_notifier = nullptr;
};

// Declared right after the application object, so that it ends just before
// it: by then the window, the screens and the store are gone, the store
// saved. Work that must not hold the process up is stopped when the event
// loop ends (pictures being decoded stop at their next read); what is still
// going when this ends (a review whose reader waits on a drive that stopped
// answering, a picture in a decoder that cannot stop midway) ends with the
// process here, with the status given to finish(), since the application
// object's own end would wait for it.
class ProcessEnd {
public:
    ProcessEnd() = default;
    ~ProcessEnd();
    ProcessEnd(const ProcessEnd &) = delete;
    ProcessEnd &operator=(const ProcessEnd &) = delete;

    // The event loop has ended with `status`.
    int finish(int status);

private:
    int m_status = 0;
};
