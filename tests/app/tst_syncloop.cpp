// Who asks for syncs and when: the application object, following its active
// state and a 60-second loop; the screens start nothing.
#include "AccountService.h"
#include "BackendStandIn.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "SyncTrigger.h"
#include "TaskRunner.h"
#include "backend/SessionStore.h"
#include "services/sync/SyncLoop.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtQml/qqmlextensionplugin.h>
#include <qcoro/qcorotask.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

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

// What the window system reports when the user switches to or away from Lomvu.
void setApplicationState(Qt::ApplicationState state)
{
    QWindowSystemInterface::handleApplicationStateChanged<QWindowSystemInterface::SynchronousDelivery>(state);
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
        SyncTrigger trigger(true); // the state the application starts in
        QCOMPARE(syncs, 0);        // nothing at launch
        advanceAll(59s);
        QCOMPARE(syncs, 0);
        advanceAll(1s);
        QCOMPARE(syncs, 1);
        advanceAll(60s);
        QCOMPARE(syncs, 2);

        trigger.setActive(false);
        advanceAll(60s);
        advanceAll(60s);
        QCOMPARE(syncs, 2); // inactive: the loop keeps running but requests nothing
        QCOMPARE(ManualClock::clocks.size(), 1);
        QVERIFY(ManualClock::clocks.first()->running());
    }

    void eachReturnToActiveSyncsOnce()
    {
        SyncTrigger trigger(false);
        trigger.setActive(true);
        QCOMPARE(syncs, 1);
        trigger.setActive(false); // inactive or background: nothing
        QCOMPARE(syncs, 1);
        trigger.setActive(true);
        QCOMPARE(syncs, 2);
    }

    void rebuildingRestartsTheLoop()
    {
        SyncTrigger trigger(true);
        advanceAll(30s);
        // The language changes: the window's tree is built again.
        trigger.restartLoop();
        QCoreApplication::processEvents();
        // Cancelled during its sleep while active, the old loop still syncs once.
        const int afterCancel = syncs;
        QCOMPARE(afterCancel, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ManualClock::clocks.size(), 1); // the old loop has ended, the new one sleeps

        advanceAll(59s);
        QCOMPARE(syncs, afterCancel);
        advanceAll(1s);
        QCOMPARE(syncs, afterCancel + 1);
    }

    // The application object runs the requests beside the account service:
    // the loop from its start, a sync on each return to the foreground, a
    // fresh minute after a language change, nothing once it is gone.
    void applicationRunsTheSyncRequests()
    {
        QTemporaryDir dir;
        Preferences::useFile(dir.filePath(QStringLiteral("prefs.ini")));
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        setApplicationState(Qt::ApplicationInactive);
        auto app = std::make_unique<LomvuApp>(dir.filePath(QStringLiteral("default.store")));
        QVERIFY(app->isOpen());
        QVERIFY(ManualClock::clocks.isEmpty()); // opening the store starts nothing
        app->startServices();
        QCOMPARE(ManualClock::clocks.size(), 1);
        advanceAll(60s);
        QCOMPARE(syncs, 0); // in the background

        setApplicationState(Qt::ApplicationActive);
        QCOMPARE(syncs, 1);
        advanceAll(60s);
        QCOMPARE(syncs, 2);
        setApplicationState(Qt::ApplicationInactive);
        advanceAll(60s);
        QCOMPARE(syncs, 2);
        setApplicationState(Qt::ApplicationActive);
        QCOMPARE(syncs, 3);

        // A second window's start keeps the one loop.
        app->startServices();
        QCOMPARE(ManualClock::clocks.size(), 1);

        advanceAll(30s);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QTRY_COMPARE(syncs, 4); // the cancelled loop's last look
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ManualClock::clocks.size(), 1);
        advanceAll(59s);
        QCOMPARE(syncs, 4);
        advanceAll(1s);
        QCOMPARE(syncs, 5);

        app.reset();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ManualClock::clocks.isEmpty());
        Preferences::useFile({});
    }

    // A screen only shows: the root view, loaded with a signed-in account and
    // brought to the foreground, asks the backend for nothing.
    void rootViewStartsNoNetworkWork()
    {
        // The account's own requests go to the real pass here.
        SyncTrigger::setSyncFunction({});
        QmlTestEnv env;
        BackendStandIn server;
        QVERIFY(server.start());
        const QString email = QStringLiteral("rita@example.pt");
        server.addUser(email);
        MemorySessionStore store;
        AccountService service(BackendConfig::make(server.url().toString(), server.key()), &store);
        AccountService::setShared(&service);
        const auto restoreShared = qScopeGuard([] { AccountService::setShared(nullptr); });
        // Signed in, and the sync that the sign-in brings is over.
        service.start(env.app().mainContext());
        QVERIFY(TaskRunner::run(service.sendEmailLink(email)).ok());
        service.handle(server.emailLink(email).toString());
        QTRY_COMPARE(service.state(), AccountService::signedIn);
        QTRY_VERIFY_WITH_TIMEOUT(service.lastSync().isValid() && !service.isSyncing(), 20000);
        server.clearRequests();
        QSignalSpy syncing(&service, &AccountService::syncingChanged);

        setApplicationState(Qt::ApplicationInactive);
        QQuickWindow *window = env.load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                visible: true
                RootView { anchors.fill: parent }
            })");
        QVERIFY(window);
        QVERIFY(QmlTestEnv::waitFor(window, QStringLiteral("rootView")));
        setApplicationState(Qt::ApplicationActive);
        QCoreApplication::processEvents();

        QCOMPARE(syncing.count(), 0);
        QVERIFY(!service.isSyncing());
        QVERIFY(ManualClock::clocks.isEmpty()); // and no loop waits to sync later
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(server.violations(), QStringList());
        env.unload();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSyncLoop test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_syncloop.moc"
