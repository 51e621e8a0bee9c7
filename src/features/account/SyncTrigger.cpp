/*
 * Starts one SyncLoop per trigger and asks for one extra sync each time the activity flag turns
 * on. The sync function and clock factory are kept in process-wide statics, so a replacement set
 * by a test applies to every loop started afterwards. When a slot is empty, the account service's
 * sync and a timer clock are used instead.
 */
#include "SyncTrigger.h"

#include "AccountService.h"

namespace {
SyncLoop::SyncFunction &syncSlot()
{
    static SyncLoop::SyncFunction fn;
    return fn;
}

std::function<std::unique_ptr<SleepClock>()> &clockSlot()
{
    static std::function<std::unique_ptr<SleepClock>()> fn;
    return fn;
}

// Fire-and-forget: the caller keeps no handle and never cancels it.
QCoro::Task<> requestSync(SyncLoop::SyncFunction fn) { co_await fn(); }
} // namespace

SyncTrigger::SyncTrigger(bool active, QObject *parent) : QObject(parent)
{
    *m_active = active;
    startLoop();
}

SyncTrigger::~SyncTrigger()
{
    if (m_loop)
        m_loop->cancel();
}

void SyncTrigger::setSyncFunction(SyncLoop::SyncFunction fn) { syncSlot() = std::move(fn); }

void SyncTrigger::setClockFactory(std::function<std::unique_ptr<SleepClock>()> factory)
{
    clockSlot() = std::move(factory);
}

SyncLoop::SyncFunction SyncTrigger::syncFunction()
{
    if (syncSlot())
        return syncSlot();
    return [] { return AccountService::shared().sync(); };
}

void SyncTrigger::setActive(bool active)
{
    if (*m_active == active)
        return;
    *m_active = active;
    // Only changes after the initial state count.
    if (active)
        requestSync(syncFunction());
}

void SyncTrigger::restartLoop()
{
    if (m_loop)
        m_loop->cancel();
    startLoop();
}

void SyncTrigger::startLoop()
{
    auto clock = clockSlot() ? clockSlot()() : std::make_unique<TimerSleepClock>();
    // The loop gets the shared flag itself, not a copy, so later setActive calls reach it without
    // a restart.
    m_loop = new SyncLoop(std::move(clock), m_active, syncFunction());
}
