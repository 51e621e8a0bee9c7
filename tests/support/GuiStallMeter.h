#pragma once

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <time.h>

// How long the calling (GUI) thread was kept busy without returning to its
// event loop: a 5 ms timer ticks on that thread, and between two ticks the
// meter takes the CPU time this thread itself spent. Work done on the thread
// shows up in full; time the scheduler gave to other processes does not,
// so the figure holds on a loaded machine where wall-clock gaps would not.
class GuiStallMeter : public QObject {
public:
    GuiStallMeter()
    {
        m_tick.setInterval(5);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] {
            const qint64 now = threadCpuMs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }

    void start()
    {
        m_longest = 0;
        m_last = m_started = threadCpuMs();
        m_tick.start();
    }
    // The longest busy stretch, in milliseconds of this thread's CPU time.
    qint64 stop()
    {
        m_tick.stop();
        const qint64 now = threadCpuMs();
        m_longest = std::max(m_longest, now - m_last);
        m_total = now - m_started;
        return m_longest;
    }
    qint64 longestMs() const { return m_longest; }
    // All the CPU time the thread spent between start() and stop().
    qint64 totalMs() const { return m_total; }

    static qint64 threadCpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }

private:
    QTimer m_tick;
    qint64 m_started = 0;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_total = 0;
};
