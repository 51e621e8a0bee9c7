#include "SyncTrigger.h"
#include "services/sync/SyncLoop.h"

#include <QTest>
#include <qcoro/qcorotask.h>

namespace {
// A clock on virtual time: a sleep ends when the test advances past it.
class ManualClock : public SleepClock {
public:
    static inline QList<ManualClock *> clocks;
    ManualClock() { clocks.append(this); }
    ~ManualClock() override { clocks.removeOne(this); }
    void start(std::chrono::milliseconds d) override
    {
        m_remaining = d;
        m_running = true;
    }
    void stop() override { m_running = false; }
    void advance(std::chrono::milliseconds d)
    {
        if (!m_running)
            return;
        m_remaining -= d;
        if (m_remaining <= std::chrono::milliseconds(0)) {
            m_running = false;
            emit fired();
        }
    }
    bool running() const { return m_running; }

private:
    std::chrono::milliseconds m_remaining{0};
    bool m_running = false;
};

int syncs = 0;
QCoro::Task<> countingSync()
{
    ++syncs;
    co_return;
}

void advanceAll(std::chrono::milliseconds d)
{
    for (ManualClock *c : QList<ManualClock *>(ManualClock::clocks))
        c->advance(d);
    // The loop wakes through a queued signal.
    QCoreApplication::processEvents();
}
} // namespace

using namespace std::chrono_literals;

class TestSyncLoop : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        syncs = 0;
        SyncTrigger::setSyncFunction(countingSync);
        SyncTrigger::setClockFactory([] { return std::make_unique<ManualClock>(); });
    }

    void cleanup()
    {
        // Let loops cancelled by the test finish before the next one counts.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loopSyncsEveryMinuteOnlyWhileActive()
    {
        auto trigger = std::make_unique<SyncTrigger>();
        trigger->setActive(true); // the state the window starts in
        trigger->componentComplete();
        QCOMPARE(syncs, 0); // nothing at launch
        advanceAll(59s);
        QCOMPARE(syncs, 0);
        advanceAll(1s);
        QCOMPARE(syncs, 1);
        advanceAll(60s);
        QCOMPARE(syncs, 2);

        trigger->setActive(false);
        advanceAll(60s);
        advanceAll(60s);
        QCOMPARE(syncs, 2); // inactive: the loop keeps running but requests nothing
        QCOMPARE(ManualClock::clocks.size(), 1);
        QVERIFY(ManualClock::clocks.first()->running());
    }

    void eachReturnToActiveSyncsOnce()
    {
        auto trigger = std::make_unique<SyncTrigger>();
        trigger->setActive(false);
        trigger->componentComplete();
        trigger->setActive(true);
        QCOMPARE(syncs, 1);
        trigger->setActive(false); // inactive or background: nothing
        QCOMPARE(syncs, 1);
        trigger->setActive(true);
        QCOMPARE(syncs, 2);
    }

    void rebuildingRestartsTheLoop()
    {
        auto first = std::make_unique<SyncTrigger>();
        first->setActive(true);
        first->componentComplete();
        advanceAll(30s);
        // The language changes: the old view goes, a new one comes.
        first.reset();
        QCoreApplication::processEvents();
        // Cancelled during its sleep while active, the old loop still syncs once.
        const int afterCancel = syncs;
        QCOMPARE(afterCancel, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ManualClock::clocks.size(), 0); // the old loop has ended

        auto second = std::make_unique<SyncTrigger>();
        second->setActive(true);
        second->componentComplete();
        advanceAll(59s);
        QCOMPARE(syncs, afterCancel);
        advanceAll(1s);
        QCOMPARE(syncs, afterCancel + 1);
    }
};

QTEST_GUILESS_MAIN(TestSyncLoop)
#include "tst_syncloop.moc"
