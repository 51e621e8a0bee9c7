#include "PreviewClock.h"

#include <QList>
#include <QTimer>

namespace {

// The running clocks and their one timer, on the GUI thread.
struct Shared {
    QTimer timer;
    QList<PreviewClock *> running;

    Shared()
    {
        timer.setInterval(PreviewClock::interval);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (PreviewClock *clock : QList<PreviewClock *>(running))
                if (running.contains(clock))
                    emit clock->triggered();
        });
    }
};

Shared &shared()
{
    // Kept for the life of the process: no timer outlives the application object's teardown.
    static Shared *s = new Shared;
    return *s;
}

} // namespace

PreviewClock::PreviewClock(QObject *parent) : QObject(parent) {}

PreviewClock::~PreviewClock() { setRunning(false); }

void PreviewClock::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Shared &s = shared();
    if (running)
        s.running.append(this);
    else
        s.running.removeOne(this);
    if (s.running.isEmpty())
        s.timer.stop();
    else if (!s.timer.isActive())
        s.timer.start();
    emit runningChanged();
}
