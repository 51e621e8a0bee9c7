#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

// What the loop waits on: a single-shot wait that reports `fired`. The real one
// is a QTimer; tests drive a manual one so that a minute passes at once.
class SleepClock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void start(std::chrono::milliseconds duration) = 0;
    virtual void stop() = 0;

signals:
    void fired();

    friend class SyncLoop;
};

class TimerSleepClock : public SleepClock {
    Q_OBJECT

public:
    explicit TimerSleepClock(QObject *parent = nullptr);
    void start(std::chrono::milliseconds duration) override;
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

// While the root view is on screen: sleep 60 s, then sync if the window is
// active, and again, each sleep starting after the previous sync returned.
// Cancelling wakes the sleep; that last wake still syncs once if active.
// The loop owns itself and is deleted when it ends.
class SyncLoop : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds interval{60};

    using SyncFunction = std::function<QCoro::Task<>()>;
    SyncLoop(std::unique_ptr<SleepClock> clock, std::shared_ptr<const bool> active, SyncFunction sync);

    void cancel();
    bool isCancelled() const { return m_cancelled; }

private:
    QCoro::Task<> run();

    std::unique_ptr<SleepClock> m_clock;
    std::shared_ptr<const bool> m_active;
    SyncFunction m_sync;
    bool m_cancelled = false;
};
