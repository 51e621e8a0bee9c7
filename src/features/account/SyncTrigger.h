#pragma once

#include "services/sync/SyncLoop.h"

#include <QObject>
#include <QPointer>

// What asks the account service to sync while the application runs: once
// each time the application becomes active again (not for the state it starts
// in), and from the 60-second loop for as long as the trigger lives. The
// application object owns it; screens start nothing.
class SyncTrigger : public QObject {
    Q_OBJECT

public:
    // Starts the loop; `active` is the state the application is in now.
    explicit SyncTrigger(bool active, QObject *parent = nullptr);
    ~SyncTrigger() override;

    bool active() const { return *m_active; }
    void setActive(bool active);
    // Cancels the loop (a cancelled sleep still syncs once when active) and
    // starts a new one, whose first sync is a full minute away: what
    // rebuilding the window's tree does.
    void restartLoop();

    // Replaceable for tests: the sync to request and the clock the loop sleeps on.
    static void setSyncFunction(SyncLoop::SyncFunction fn);
    static void setClockFactory(std::function<std::unique_ptr<SleepClock>()> factory);
    static SyncLoop::SyncFunction syncFunction();

private:
    void startLoop();

    std::shared_ptr<bool> m_active = std::make_shared<bool>(false);
    QPointer<SyncLoop> m_loop;
};
