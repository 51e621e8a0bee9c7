/*
 * Runs a loop that deletes itself when it ends: it waits on a single-shot clock and, after each
 * wake, awaits the sync function if the shared active flag is set. cancel() stops the clock and
 * wakes it so the loop ends.
 */
#include "SyncLoop.h"
#include "AccountLog.h"

#include <qcoro/qcorosignal.h>

TimerSleepClock::TimerSleepClock(QObject *parent) : SleepClock(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SleepClock::fired);
}

void TimerSleepClock::start(std::chrono::milliseconds duration) { m_timer.start(duration); }

SyncLoop::SyncLoop(std::unique_ptr<SleepClock> clock, std::shared_ptr<const bool> active, SyncFunction sync)
    : m_clock(std::move(clock)), m_active(std::move(active)), m_sync(std::move(sync))
{
    // The loop runs up to its first wait and the constructor then returns.
    run();
}

void SyncLoop::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_clock->stop();
    // Wake the sleep now; the loop then makes its last check and ends.
    emit m_clock->fired();
}

QCoro::Task<> SyncLoop::run()
{
    while (!m_cancelled) {
        // Restarted only after the previous sync has returned, so two syncs never overlap.
        m_clock->start(interval);
        co_await qCoro(m_clock.get(), &SleepClock::fired);
        if (*m_active && m_sync) {
            qCDebug(lcAccount) << "sync requested by the loop";
            co_await m_sync();
        }
    }
    deleteLater();
}
