#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QDBusPendingCallWatcher;

// Keeps the display from dimming or locking while held, through the desktop's
// screen-saver service (org.freedesktop.ScreenSaver on the session bus).
// Where there is no session bus or no such service nothing happens: the
// calls are asynchronous and a failure is only noted in the debug log.
//
// The hold ends with release(), with the object's destruction, and when the
// application quits, whichever comes first.
class IdleInhibitor : public QObject {
    Q_OBJECT

public:
    explicit IdleInhibitor(QObject *parent = nullptr);
    ~IdleInhibitor() override;

    // Asks the service to keep the display awake; a second call while held does nothing.
    void inhibit(const QString &reason);
    // Lets the display sleep again; does nothing when not held.
    void release();
    bool isHeld() const { return m_held; }

    static constexpr const char *service = "org.freedesktop.ScreenSaver";
    static constexpr const char *path = "/org/freedesktop/ScreenSaver";
    static constexpr const char *interface = "org.freedesktop.ScreenSaver";

private:
    void replied(QDBusPendingCallWatcher *watcher);

    bool m_held = false;
    std::optional<uint> m_cookie;                 // the service's token for our hold
    QDBusPendingCallWatcher *m_pending = nullptr; // an Inhibit call not yet answered
};
