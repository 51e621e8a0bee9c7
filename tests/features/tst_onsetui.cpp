// On Set mode on screen, opened from a shoot's toolbar, with a stand-in
// screen-saver service on a private session bus that this test starts: the
// display is held once while the cover is shown and released with the same
// cookie; the phases, the settings card and ticking shots off as the day goes.
#include "CalculatorLogic.h"
#include "ChecklistItem.h"
#include "ExposureCalculator.h"
#include "GearItem.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPointer>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Imports the statically linked QML plugin so `import Lomvu` resolves in the loaded QML.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

// Answers as a desktop's screen saver does and remembers every call.
class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Cookies handed out by Inhibit, in call order.
    QList<uint> inhibited;
    // Cookies passed to UnInhibit, in call order.
    QList<uint> released;
    // One "application|reason" entry per Inhibit call.
    QStringList reasons;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        reasons << application + QLatin1Char('|') + reason;
        // The cookie is 4000 plus the number handed out before, so the first call gets 4000 and
        // the second 4001, and a repeat hold shows as a new cookie.
        inhibited << uint(4000 + inhibited.size());
        return inhibited.last();
    }
    // Only records the cookie; the tests compare it with the one handed out.
    void UnInhibit(uint cookie) { released << cookie; }
};

// One bus, one screen-saver object and one QML environment serve every test; init() clears the
// shoots and the call records between tests.
class TestOnSetUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_busDir;
    // The dbus-daemon process started in initTestCase and stopped in cleanupTestCase.
    QProcess m_bus;
    // Exported on the private bus as the screen saver the app calls.
    ScreenSaverStandIn m_standIn;
    std::unique_ptr<QmlTestEnv> m_env;

    // The app's main store, which the loaded QML reads.
    ModelContext *context() { return m_env->app().mainContext(); }

    Shoot *interviewToday()
    {
        // Dated today at 08:00 and indoors, so the default phase is arrival until a shot is done.
        auto *shoot =
            new Shoot(QStringLiteral("Founder interview"), QStringLiteral("Lumen"), ShootType::interview,
                      QDateTime(QDate::currentDate(), QTime(8, 0)), QStringLiteral("Porto"), true, false, {}, {}, {});
        const struct {
            const char *title;
            ShotPriority priority;
        } shots[] = {{"Wide establishing", ShotPriority::niceToHave},
                     {"Main interview", ShotPriority::mustHave},
                     {"Hands detail", ShotPriority::mustHave}};
        int order = 0;
        for (const auto &s : shots)
            shoot->addShot(new Shot(order++, QStringLiteral("Interview"), QString::fromLatin1(s.title),
                                    ShotSize::medium, ShotAngle::eye, std::nullopt, QStringLiteral("35mm"), s.priority,
                                    10, false));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::arrival, QStringLiteral("Find the quiet room"), 0));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::rolling, QStringLiteral("Room tone"), 1));
        // Inserted into the app's store so the QML sees it.
        return context()->insert(shoot);
    }

    QQuickWindow *openDetail(Shoot *shoot, QSize size)
    {
        // Wraps ShootDetailView in a NavigationStack so On Set and the field guide can be pushed
        // from it; the shoot comes in as the window's initial "shoot" property.
        return m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                id: window
                property QtObject shoot
                visible: true
                NavigationStack {
                    anchors.fill: parent
                    initialItem: ShootDetailView { shoot: window.shoot }
                }
            })",
                           size, {{QStringLiteral("shoot"), QVariant::fromValue<QObject *>(shoot)}});
    }

    // Null while On Set is not shown.
    QQuickItem *cover(QQuickWindow *window) { return QmlTestEnv::find(window, QStringLiteral("onSetMain")); }
    static QString text(QObject *root, const char *name) { return QmlTestEnv::text(root, QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        // A private session bus in a folder of our own, before anything touches D-Bus.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                     QStringLiteral("--address=unix:path=") + m_busDir.filePath(QStringLiteral("bus"))});
        // The daemon is started with its own socket in the temporary folder, so the tests never
        // reach a desktop's session bus.
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is needed (package dbus-daemon)");
        // --print-address makes the daemon write its address as the first line, read here.
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Set before m_env is made at 538, so the app's session-bus connection goes to this
        // daemon.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // A separate named connection, "standin", owns the screen-saver service, so the app's
        // calls cross the bus as from another client.
        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("standin"));
        QVERIFY(service.isConnected());
        // ExportAllSlots makes Inhibit and UnInhibit callable over D-Bus.
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_standIn,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

        m_env = std::make_unique<QmlTestEnv>();
    }
    void cleanupTestCase()
    {
        // The app goes first so it can release its hold while the bus still runs, then the service
        // connection, then the daemon.
        m_env.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("standin"));
        m_bus.terminate();
        m_bus.waitForFinished();
    }
    void init()
    {
        // Each test starts in English, since a data row can switch the language.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        // Removes every shoot left by the previous test.
        for (Shoot *s : context()->fetch<Shoot>())
            context()->remove(s);
        m_standIn.inhibited.clear();
        m_standIn.released.clear();
        m_standIn.reasons.clear();
    }
    void cleanup()
    {
        // After unloading, a short wait lets deferred work run, and any QML warning raised in the
        // test fails it.
        m_env->unload();
        QTest::qWait(20);
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Held once for the whole cover, pages pushed inside it or not; released with the same cookie.
    void keepsTheDisplayAwakeWhileShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        // The reason text follows the app language: English on phone and desktop sizes, Portuguese
        // in the last row.
        QTest::newRow("phone") << QSize(390, 844) << "en"
                               << "On Set mode";
        QTest::newRow("desktop") << QSize(1280, 800) << "en"
                                 << "On Set mode";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt"
                                  << "Modo Em rodagem";
    }
    void keepsTheDisplayAwakeWhileShown()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        Preferences::instance().setAppLanguage(language);
        Shoot *shoot = interviewToday();
        QQuickWindow *window = openDetail(shoot, size);
        QVERIFY(window);
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetButton"))));
        QTRY_VERIFY(cover(window) && cover(window)->isVisible());
        QTRY_COMPARE(m_standIn.inhibited.size(), 1);
        // The reason is the part after '|' in the recorded entry.
        QCOMPARE(m_standIn.reasons.first().section(u'|', 1), reason);

        // Into the field guide and back: no call either way.
        QVERIFY(QmlTestEnv::waitStill(window)); // the cover's opening transition
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetFieldGuide"))));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("fieldGuideView")));
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *guide = QmlTestEnv::find(window, QStringLiteral("fieldGuideView"));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(guide, QStringLiteral("backButton"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("fieldGuideView")));
        QVERIFY(QmlTestEnv::waitStill(window));
        // Pushing and popping the field guide makes neither a new hold nor a release.
        QCOMPARE(m_standIn.inhibited.size(), 1);
        QCOMPARE(m_standIn.released.size(), 0);

        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetClose"))));
        QTRY_COMPARE(m_standIn.released.size(), 1);
        // The release carries the very cookie Inhibit handed out.
        QCOMPARE(m_standIn.released.first(), m_standIn.inhibited.first());
        QTRY_VERIFY(!cover(window));
        QVERIFY(QmlTestEnv::waitStill(window));
        // Closing makes no second hold.
        QCOMPARE(m_standIn.inhibited.size(), 1);
    }

    // A screen torn down with the cover still up lets the display sleep again too.
    void releasedWhenDestroyed()
    {
        Shoot *shoot = interviewToday();
        QQuickWindow *window = openDetail(shoot, QSize(390, 844));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetButton"))));
        QTRY_COMPARE(m_standIn.inhibited.size(), 1);
        // Unloads the screen with the cover still up, without pressing close.
        m_env->unload();
        QTRY_COMPARE(m_standIn.released.size(), 1);
        QCOMPARE(m_standIn.released.first(), m_standIn.inhibited.first());
    }

    // An indoor interview today with nothing done: arrival, the counts, the
    // video engine's settings in setup only; ticking shots moves "next up".
    void aDayOnSet()
    {
        Shoot *shoot = interviewToday();
        QQuickWindow *window = openDetail(shoot, QSize(600, 1400)); // every phase tile in view
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetButton"))));
        QTRY_VERIFY(cover(window) && cover(window)->isVisible());
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *page = cover(window);
        // Today, indoor, nothing done: the cover opens in arrival with the counts at zero and no
        // settings card.
        QCOMPARE(text(page, "onSetTitle"), QStringLiteral("Founder interview"));
        QCOMPARE(text(page, "shotCount"), QStringLiteral("0/3"));
        QCOMPARE(text(page, "mustHaveCount"), QStringLiteral("★ 0/2"));
        QCOMPARE(text(page, "checklistTitle"), QStringLiteral("Arrival"));
        QVERIFY(!QmlTestEnv::find(page, QStringLiteral("settingsCard"))->isVisible());

        // The phase tiles live through every choice: the one tapped is chosen, the one before is not.
        QList<QPointer<QQuickItem>> phaseTiles;
        // QPointer turns a destroyed tile into null, which the loop at 668 checks; positions are
        // prep 0, arrival 1, setup 2, rolling 3, wrap 4.
        for (const char *phase : {"prep", "arrival", "setup", "rolling", "wrap"})
            phaseTiles << QmlTestEnv::find(page, QStringLiteral("phase_") + QLatin1String(phase));
        QVERIFY(phaseTiles.at(1)->property("chosen").toBool());

        // Setup: the card shows what the video engine gives for the (starter) kit indoors.
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(page, QStringLiteral("phase_setup"))));
        QTRY_VERIFY(QmlTestEnv::find(page, QStringLiteral("settingsCard"))->isVisible());
        QVERIFY(phaseTiles.at(2)->property("chosen").toBool());
        QVERIFY(!phaseTiles.at(1)->property("chosen").toBool());
        // Finding the tile again gives the same object, so the choice did not rebuild it.
        QCOMPARE(QmlTestEnv::find(page, QStringLiteral("phase_setup")), phaseTiles.at(2).data());
        const QList<GearItem *> kit = context()->fetch<GearItem>();
        // The expected tiles come from the kit in the app's store; every input field except light
        // and aperture keeps its default.
        const ExposureCalculator::Setup setup = ExposureCalculator::Setup::from(kit);
        CalculatorInput input;
        input.light = LightCondition::brightInterior;
        input.aperture = setup.lens.maxAperture;
        const QVariantList tiles = CalculatorTexts::settingsTiles(ExposureCalculator::calculate(input, setup));
        QQuickItem *grid = QmlTestEnv::find(page, QStringLiteral("onSetSettingsGrid"));
        QCOMPARE(grid->property("tiles").toList(), tiles);
        QCOMPARE(QmlTestEnv::find(page, QStringLiteral("lightPicker"))->property("currentText").toString(),
                 QStringLiteral("Bright interior / office"));
        // Prep, arrival and wrap each hide the card.
        for (const char *phase : {"prep", "arrival", "wrap"}) {
            QVERIFY(QmlTestEnv::click(QmlTestEnv::find(page, QStringLiteral("phase_") + QLatin1String(phase))));
            QTRY_VERIFY(!QmlTestEnv::find(page, QStringLiteral("settingsCard"))->isVisible());
        }

        // Rolling: the first must-have is next; ticking it moves on, live.
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(page, QStringLiteral("phase_rolling"))));
        // After all the choices every tile is still alive, and only rolling is chosen.
        for (qsizetype i = 0; i < phaseTiles.size(); ++i) {
            QVERIFY(phaseTiles.at(i));
            QCOMPARE(phaseTiles.at(i)->property("chosen").toBool(), i == 3);
        }
        // "Main interview" is the first open must-have, ahead of the open nice-to-have at order 0.
        QTRY_COMPARE(text(page, "nextTitle"), QStringLiteral("Main interview"));
        QCOMPARE(text(page, "checklistTitle"), QStringLiteral("Don't forget"));
        const QList<Shot *> shots = shoot->orderedShots();
        // The done toggle of the row showing that shot.
        auto toggleOf = [&](int index) -> QQuickItem * {
            for (QQuickItem *toggle : QmlTestEnv::findAll(QmlTestEnv::find(page, QStringLiteral("onSetScroll")),
                                                          QStringLiteral("shotDoneToggle"))) {
                QQuickItem *row = toggle->parentItem();
                if (row && row->property("shot").value<QObject *>() == shots.at(index))
                    return toggle;
            }
            return nullptr;
        };
        // Ticks both must-haves; reveal brings each toggle into view before the click.
        for (int i : {1, 2}) {
            QQuickItem *toggle = toggleOf(i);
            QmlTestEnv::reveal(toggle);
            QVERIFY(QmlTestEnv::click(toggle));
            QTRY_VERIFY(shots.at(i)->done());
        }
        QTRY_COMPARE(text(page, "mustHaveCount"), QStringLiteral("★ 2/2"));
        // With both must-haves done, the remaining nice-to-have becomes next.
        QTRY_COMPARE(text(page, "nextTitle"), QStringLiteral("Wide establishing"));
        QCOMPARE(text(page, "shotCount"), QStringLiteral("2/3"));
        QmlTestEnv::reveal(toggleOf(0));
        QVERIFY(QmlTestEnv::click(toggleOf(0)));
        // With every shot done the done card replaces the next-up card.
        QTRY_VERIFY(QmlTestEnv::find(page, QStringLiteral("allShotsDone"))->isVisible());
        QVERIFY(!QmlTestEnv::find(page, QStringLiteral("nextUpCard"))->isVisible());
        QCOMPARE(text(page, "shotCount"), QStringLiteral("3/3"));

        // Reopened, it starts where the day is: rolling, since shots are done.
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(page, QStringLiteral("onSetClose"))));
        QTRY_VERIFY(!cover(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetButton"))));
        QTRY_VERIFY(cover(window) && cover(window)->isVisible());
        QCOMPARE(text(cover(window), "checklistTitle"), QStringLiteral("Don't forget"));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(cover(window), QStringLiteral("onSetClose"))));
        QTRY_VERIFY(!cover(window));
    }
};

QTEST_MAIN(TestOnSetUi)
#include "tst_onsetui.moc"
