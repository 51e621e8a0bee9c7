#include "GuiStallMeter.h"
#include "SyncDevice.h"

#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

const QString user = QStringLiteral("5f0c6a52-8d1e-4c1b-9a8e-3b2f6d7c9e01");

QString titleOf(int i) { return QStringLiteral("Shoot %1").arg(i); }

// `count` shoots of `shots` shots each, created a minute apart so that the last
// one is also last in every document.
void fill(SyncDevice &d, int count, int shots)
{
    d.use();
    const QDateTime first(QDate(2026, 1, 5), QTime(9, 0));
    for (int s = 0; s < count; ++s) {
        auto *shoot = new Shoot(titleOf(s), QStringLiteral("Client"), ShootType::wedding,
                                QDateTime(QDate(2026, 6, 1 + s % 28), QTime(10, 0)), QStringLiteral("Lisbon"), false,
                                true, QStringLiteral("goal"), QStringLiteral("audience"), QStringLiteral("notes"));
        shoot->setCreatedAt(first.addSecs(60 * s));
        for (int i = 0; i < shots; ++i) {
            auto *shot = new Shot(i, QStringLiteral("Ceremony"), QStringLiteral("Shot %1 of shoot %2").arg(i).arg(s),
                                  ShotSize::medium, ShotAngle::eye, std::nullopt, QStringLiteral("24-70mm"),
                                  ShotPriority::mustHave, 5, false);
            shot->setShoot(shoot);
        }
        d.context()->insert(shoot);
    }
    QVERIFY(d.context()->save());
}

Shoot *shootTitled(SyncDevice &d, const QString &title)
{
    for (Shoot *s : d.context()->fetch<Shoot>()) {
        if (s->title() == title)
            return s;
    }
    return nullptr;
}

// The longest stretch, in the GUI thread's own CPU time, that one pass holds
// it, and in `total` all the CPU time the pass took on that thread.
qint64 longestStretch(SyncDevice &d, bool *ok, qint64 *total)
{
    GuiStallMeter meter;
    meter.start();
    *ok = d.sync();
    const qint64 longest = meter.stop();
    *total = meter.totalMs();
    return longest;
}

} // namespace

// Sync passes over an account too large to handle in one go: the GUI thread keeps
// turning its event loop, and what the user does meanwhile is neither undone nor lost.
class TestSyncSlices : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void largeAccountKeepsTheEventLoopTurning();
    void editDuringThePassIsKept_data();
    void editDuringThePassIsKept();

private:
    std::unique_ptr<MemorySyncServer> m_server;
};

void TestSyncSlices::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_server = std::make_unique<MemorySyncServer>(user);
}

void TestSyncSlices::cleanup()
{
    if (m_server)
        QVERIFY2(m_server->violations.isEmpty(), qPrintable(m_server->violations.join(QLatin1Char('\n'))));
    m_server.reset();
}

void TestSyncSlices::largeAccountKeepsTheEventLoopTurning()
{
    // 500 shoots of 40 shots: the first pass of each device, a pass with nothing
    // to do, and passes that pull and merge one edit from the other device. The
    // goal is 50 ms (bench/sync reports it). On a machine loaded well beyond its
    // cores even the thread's own CPU time stretches, so a slice may take
    // longer than that as long as it stays a small share of the pass: a pass
    // done in one go (about a second) is one stretch as long as the whole.
    constexpr qint64 limitMs = 100;
    constexpr int fewestSlices = 5;
    SyncDevice a(m_server->client()), b(m_server->client());
    QVERIFY(a.isOpen() && b.isOpen());
    fill(a, 500, 40);

    struct Step {
        const char *what;
        SyncDevice *device;
        std::function<void()> edit;
    };
    const Step steps[] = {
        {"first pass of the device holding the shoots", &a, {}},
        {"first pass of a new device", &b, {}},
        {"pass with nothing changed", &a, {}},
        {"pass with an edit here", &b,
         [&] { b.context()->fetch<Shot>().at(12345)->setTitle(QStringLiteral("Edited on B")); }},
        {"pass pulling the edit and sending one", &a, [&] { a.context()->fetch<Shot>().at(54)->setDone(true); }},
    };
    for (const Step &step : steps) {
        step.device->use();
        if (step.edit)
            step.edit();
        bool ok = false;
        qint64 total = 0;
        const qint64 longest = longestStretch(*step.device, &ok, &total);
        QVERIFY2(ok, qPrintable(step.device->pass().failure()));
        QVERIFY2(longest <= limitMs || longest * fewestSlices <= total,
                 qPrintable(QStringLiteral("%1: the GUI thread was held for %2 ms of %3")
                                .arg(QLatin1String(step.what))
                                .arg(longest)
                                .arg(total)));
    }

    QVERIFY(b.sync());
    QCOMPARE(b.context()->fetchCount<Shot>(), 20000);
    QVERIFY(shootTitled(b, titleOf(499)));
    for (const QString &key : SyncDocuments::keys())
        QCOMPARE(b.document(key), a.document(key));
}

void TestSyncSlices::editDuringThePassIsKept_data()
{
    QTest::addColumn<bool>("removedElsewhere");
    QTest::newRow("changed on the other device") << false;
    QTest::newRow("removed on the other device") << true;
}

void TestSyncSlices::editDuringThePassIsKept()
{
    // B pulls A's changes to every shoot; while B applies them, a slice at a time,
    // the user edits the shoot that comes last. The pass must keep that edit (not
    // overwrite or remove the shoot) and send it to A.
    QFETCH(bool, removedElsewhere);
    constexpr int count = 250;
    const QString last = titleOf(count - 1);
    SyncDevice a(m_server->client()), b(m_server->client());
    fill(a, count, 40);
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    QVERIFY(a.sync()); // both in step with the server

    a.use();
    for (Shoot *shoot : a.context()->fetch<Shoot>())
        shoot->setNotes(QStringLiteral("from A"));
    if (removedElsewhere)
        a.context()->remove(shootTitled(a, last));
    QVERIFY(a.context()->save());
    QVERIFY(a.sync());

    b.use();
    bool edited = false;
    bool editedBeforeItsTurn = false;
    QObject receiver;
    QObject::connect(b.context(), &ModelContext::didChange, &receiver, [&](const RecordSchema *) {
        if (edited)
            return;
        edited = true;
        // The pass has begun applying; the edit comes at the event loop's next turn.
        QTimer::singleShot(0, &receiver, [&] {
            Shoot *shoot = shootTitled(b, last);
            QVERIFY(shoot);
            editedBeforeItsTurn = shoot->notes() == QLatin1String("notes");
            shoot->setNotes(QStringLiteral("mine on B"));
        });
    });
    QVERIFY(b.sync());
    QObject::disconnect(b.context(), nullptr, &receiver, nullptr);
    QVERIFY(edited);
    QVERIFY2(editedBeforeItsTurn, "the edit came after the pass reached the shoot");

    Shoot *kept = shootTitled(b, last);
    QVERIFY(kept);
    QCOMPARE(kept->notes(), QStringLiteral("mine on B"));
    QCOMPARE(shootTitled(b, titleOf(0))->notes(), QStringLiteral("from A"));

    QVERIFY(a.sync());
    QVERIFY(b.sync());
    a.use();
    QVERIFY(shootTitled(a, last));
    QCOMPARE(shootTitled(a, last)->notes(), QStringLiteral("mine on B"));
    QCOMPARE(a.context()->fetchCount<Shoot>(), count);
    for (const QString &key : SyncDocuments::keys())
        QCOMPARE(a.document(key), b.document(key));
}

QTEST_MAIN(TestSyncSlices)
#include "tst_syncslices.moc"
