/*
 * Checks the app's root view through one QmlTestEnv shared by the whole run. It covers tab titles
 * in English and Portuguese, and which navigation (tab bar or sidebar) is built at phone and wide
 * sizes, with the open tab carried across a resize. It also checks that a language change rebuilds
 * the tree, that every page in the Pages registry opens with what it needs, and that a stored
 * shoot reaches the Shoots list. Before each test, init sets the language back to English. After
 * each test, cleanup unloads the window and fails the test on any warning collected while it ran.
 */
#include "GearItem.h"
#include "LomvuApp.h"
#include "Pages.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built Lomvu QML plugin in, so that "import Lomvu" resolves in both the main
// window and the inline window below.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestRootView : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    QString textOf(QObject *root, const QString &name) { return QmlTestEnv::text(root, name); }

    // Clicks a tab's button (sidebar or tab bar) by its object name.
    static void openTab(QQuickWindow *window, const QString &button)
    {
        // QVERIFY here returns only from this helper, not from the calling test, so a missing
        // button shows up as a failure while the caller's later checks still run.
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, button)));
    }

    // Every registered page, with what it is opened with.
    struct PageCase {
        QString name;
        QString property; // the record or id it shows, when it takes one
    };
    // This list must name exactly the pages that Pages::names() returns, which
    // everyRegisteredPageHasACase checks after sorting both. The property value chooses what
    // everyRegisteredPageOpens builds: "shoot", "item" or "shot" build a record, "lessonId" or
    // "techniqueId" pass a fixed id, and an empty value passes no properties.
    static QList<PageCase> pageCases()
    {
        return {{"HomeView", {}},
                {"LearnHomeView", {}},
                {"ShootsListView", {}},
                {"ReviewHomeView", {}},
                {"KitView", {}},
                {"AdaptiveSplit", {}},
                {"RootTabBar", {}},
                {"LessonView", "lessonId"},
                {"ShootDetailView", "shoot"},
                {"CalculatorView", {}},
                {"TechniqueLibraryView", {}},
                {"TechniqueMediaView", "techniqueId"},
                {"FieldGuideView", {}},
                {"OnSetHomeView", {}},
                {"OnSetView", "shoot"},
                {"AccountView", {}},
                {"AppSettingsView", {}},
                {"AddGearView", {}},
                {"GearDetailView", "item"},
                {"ShotEditorSheet", "shot"},
                {"ClientShareSheet", "shoot"},
                {"PlanExportDialog", "shoot"},
                {"CatalogPicker", "item"},
                {"DrillReview", "lessonId"}};
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }
    // Tests that switch to "pt" don't switch back, so the language is reset here before every
    // test.
    void init() { Preferences::instance().setAppLanguage(QStringLiteral("en")); }
    void cleanup()
    {
        // The window is unloaded before the warnings are taken, so warnings printed while it is
        // torn down also fail the test that caused them.
        m_env->unload();
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void tabsInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("en") << "en" << QStringList{"Home", "Learn", "Shoots", "Review", "Kit"};
        QTest::newRow("pt") << "pt" << QStringList{"Início", "Aprender", "Filmagens", "Rever", "Kit"};
    }

    void tabsInBothLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        Preferences::instance().setAppLanguage(language);
        // At phone width the tab bar is the navigation shown, which the visibility check below
        // relies on.
        QQuickWindow *window = m_env->loadMain({390, 844});
        QVERIFY(window);
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(textOf(window, QStringLiteral("tabButton%1").arg(i)), titles.at(i));
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("tabBar"))->isVisible());
        // Every label fits its button whole on a phone: none is cut to "Filmag…".
        for (int i = 0; i < titles.size(); ++i) {
            QQuickItem *button = QmlTestEnv::find(window, QStringLiteral("tabButton%1").arg(i));
            // Each label is measured in the button's own font against availableWidth, the room
            // inside its padding. For example, if "Filmagens" measured 80 against 72, the test
            // would fail with "Filmagens: 80 > 72".
            const QFontMetricsF metrics(button->property("font").value<QFont>());
            const qreal text = metrics.horizontalAdvance(titles.at(i));
            const qreal room = button->property("availableWidth").toReal();
            QVERIFY2(text <= room, qPrintable(QStringLiteral("%1: %2 > %3").arg(titles.at(i)).arg(text).arg(room)));
        }
    }

    void wideShowsPlaceholderBesideList()
    {
        QQuickWindow *window = m_env->loadMain({1280, 800});
        QVERIFY(window);
        // Only the navigation the width shows is built.
        QVERIFY(!QmlTestEnv::find(window, QStringLiteral("tabBar")));
        QCOMPARE(textOf(window, QStringLiteral("sidebarTab2")), QStringLiteral("Shoots"));
        QQuickItem *shootsTab = QmlTestEnv::find(window, QStringLiteral("tab2"));
        QVERIFY(shootsTab);
        // Tabs other than the first are built on their first visit.
        QVERIFY(!QmlTestEnv::find(shootsTab, QStringLiteral("shootsListView")));
        openTab(window, QStringLiteral("sidebarTab2"));
        // QTRY waits for the tab's content to appear after the click, rather than expecting it in
        // the same event-loop turn.
        QTRY_VERIFY(QmlTestEnv::find(shootsTab, QStringLiteral("shootsListView")));
        QCOMPARE(textOf(shootsTab, QStringLiteral("placeholderTitle")), QStringLiteral("Pick a shoot"));

        // Narrow: the list alone, no placeholder, and the tab bar (built now)
        // shows the same tab open.
        window->resize(390, 844);
        // The window must first report the new width and go still before the tree is searched, or
        // the narrow layout may not be built yet.
        QTRY_COMPARE(window->contentItem()->width(), 390.0);
        QVERIFY(QmlTestEnv::waitStill(window));
        shootsTab = QmlTestEnv::find(window, QStringLiteral("tab2"));
        QVERIFY(QmlTestEnv::find(shootsTab, QStringLiteral("shootsListView")));
        QVERIFY(!QmlTestEnv::find(shootsTab, QStringLiteral("placeholderTitle")));
        QTRY_VERIFY(QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("tabBar"))));
        QVERIFY(!QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("tabSidebar"))));
        // The tab bar, built only now, must start with the Shoots button checked, because Shoots
        // was the tab opened in the sidebar.
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("tabButton2"))->property("checked").toBool());
        QVERIFY(shootsTab->isVisible());

        // Another tab picked in the tab bar is the one the sidebar shows once wide again.
        openTab(window, QStringLiteral("tabButton4"));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("tab4"))->isVisible());
        window->resize(1280, 800);
        // Coming back to wide, the sidebar must highlight tab 4, the one picked in the tab bar,
        // and not the earlier tab 2.
        QTRY_VERIFY(QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("sidebarTab4"))));
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("sidebarTab4"))->property("highlighted").toBool());
        QVERIFY(!QmlTestEnv::find(window, QStringLiteral("sidebarTab2"))->property("highlighted").toBool());
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("tab4"))->isVisible());
        QVERIFY(!QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("tabBar"))));
    }

    void languageChangeRebuildsTheTree()
    {
        QQuickWindow *window = m_env->loadMain({390, 844});
        QVERIFY(window);
        // A QPointer turns null if the old root item is deleted. The check below passes either
        // when the old item is gone or when a different rootView now stands in its place.
        QPointer<QQuickItem> before = QmlTestEnv::find(window, QStringLiteral("rootView"));
        QVERIFY(before);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        // Gives the event loop time to run the rebuild that the language change triggers.
        QTest::qWait(20);
        QVERIFY(before.isNull() || before != QmlTestEnv::find(window, QStringLiteral("rootView")));
        QCOMPARE(textOf(window, QStringLiteral("tabButton0")), QStringLiteral("Início"));
    }

    // A page added to the registry needs a row above, and every one opens.
    void everyRegisteredPageHasACase()
    {
        QStringList cases;
        for (const PageCase &c : pageCases())
            cases.append(c.name);
        QStringList names = Pages::names();
        cases.sort();
        names.sort();
        QCOMPARE(names, cases);
        // A name that isn't registered gives an empty file, not a default page.
        QVERIFY(Pages::fileOf(QStringLiteral("NoSuchView")).isEmpty());
    }

    void everyRegisteredPageOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        for (const PageCase &c : pageCases())
            QTest::newRow(qPrintable(c.name)) << c.name << c.property;
    }
    void everyRegisteredPageOpens()
    {
        QFETCH(QString, name);
        QFETCH(QString, property);
        ModelContext *ctx = m_env->app().mainContext();
        QVariantMap properties;
        Record *record = nullptr;
        // For example, "GearDetailView" takes "item", so an FX3 GearItem is inserted and passed as
        // {"item": record}.
        if (property == QLatin1String("shoot"))
            record = ctx->insert(new Shoot(QStringLiteral("Studio day"), QStringLiteral("Lumen"), ShootType::product,
                                           QDateTime::currentDateTimeUtc(), QStringLiteral("Porto"), true, false, {},
                                           {}, {}));
        else if (property == QLatin1String("item"))
            record = ctx->insert(new GearItem(QStringLiteral("FX3"), GearKind::camera, {}, std::nullopt, false));
        else if (property == QLatin1String("shot")) {
            // The shot of a stored shoot; the shoot is removed afterwards, and its shot with it.
            auto *shoot = new Shoot(QStringLiteral("Studio day"), QStringLiteral("Lumen"), ShootType::product,
                                    QDateTime::currentDateTimeUtc(), QStringLiteral("Porto"), true, false, {}, {}, {});
            auto *shot = new Shot(0, QStringLiteral("Extra"), QStringLiteral("Wide"), ShotSize::wide, ShotAngle::eye,
                                  std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 5, false);
            shoot->addShot(shot);
            record = ctx->insert(shoot);
            // For "shot" the page gets the Shot itself, while record holds the shoot. The contains
            // check below then keeps the Shot rather than overwriting it with the shoot, and
            // removing the shoot takes its shot with it.
            properties.insert(property, QVariant::fromValue<QObject *>(shot));
        } else if (property == QLatin1String("lessonId"))
            properties.insert(property, QStringLiteral("video-audio"));
        else if (property == QLatin1String("techniqueId"))
            properties.insert(property, QStringLiteral("pushIn"));
        // Only record-backed cases reach this line with a record. The lessonId and techniqueId
        // cases carry plain ids and leave record null.
        if (record && !properties.contains(property))
            properties.insert(property, QVariant::fromValue<QObject *>(record));
        // The other tests see the store as it was.
        const auto removeRecord = qScopeGuard([&] {
            m_env->unload();
            if (record) {
                ctx->remove(record);
                ctx->save();
            }
        });

        // make creates the page under the window's content item with the given properties, and
        // returns null when the registry has no component for that name. shared checks that two
        // lookups of the same name give the same component object.
        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                id: w
                width: 390; height: 844; visible: true
                function make(name, properties) {
                    const page = Pages.component(name)
                    return page ? page.createObject(w.contentItem, properties) : null
                }
                function shared(name) { return Pages.component(name) === Pages.component(name) }
            })");
        QVERIFY(window);
        QVariant made;
        QVERIFY(QMetaObject::invokeMethod(window, "make", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, name),
                                          Q_ARG(QVariant, properties)));
        // A null result means the component was missing or createObject failed, for example
        // because a required property was rejected.
        QVERIFY2(made.value<QObject *>(), qPrintable(name));
        // Compiled once, then shared.
        QVariant shared;
        // If this call fails, shared stays invalid and toBool() gives false, so the check below
        // fails too.
        QMetaObject::invokeMethod(window, "shared", Q_RETURN_ARG(QVariant, shared), Q_ARG(QVariant, name));
        QVERIFY(shared.toBool());
    }

    void listShowsStoredShoots()
    {
        ModelContext *ctx = m_env->app().mainContext();
        // The test expects a count of 1, so it relies on no other shoot being left in the store by
        // earlier tests.
        ctx->insert(new Shoot(QStringLiteral("Studio day"), QStringLiteral("Lumen"), ShootType::product,
                              QDateTime::currentDateTimeUtc(), QStringLiteral("Porto"), true, false, {}, {}, {}));
        QQuickWindow *window = m_env->loadMain({390, 844});
        QVERIFY(window);
        openTab(window, QStringLiteral("tabButton2"));
        QQuickItem *list = nullptr;
        // The assignment inside the double parentheses keeps the found list for the count check,
        // and QTRY repeats the lookup until the tab has been built.
        QTRY_VERIFY((list = QmlTestEnv::find(window, QStringLiteral("shootsList"))));
        QTRY_COMPARE(list->property("count").toInt(), 1);

        // The tab stays built when another one is shown.
        openTab(window, QStringLiteral("tabButton0"));
        // Checked at once, without QTRY: the list must still exist immediately after switching to
        // Home, not be rebuilt later.
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("shootsList")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestRootView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rootview.moc"
