#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestRootView : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    QString textOf(QObject *root, const QString &name) { return QmlTestEnv::text(root, name); }

    // Clicks a tab's button (sidebar or tab bar) by its object name.
    static void openTab(QQuickWindow *window, const QString &button)
    {
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, button)));
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }
    void init() { Preferences::instance().setAppLanguage(QStringLiteral("en")); }
    void cleanup()
    {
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
        QQuickWindow *window = m_env->loadMain({390, 844});
        QVERIFY(window);
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(textOf(window, QStringLiteral("tabButton%1").arg(i)), titles.at(i));
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("tabBar"))->isVisible());
        // Every label fits its button whole on a phone: none is cut to "Filmag…".
        for (int i = 0; i < titles.size(); ++i) {
            QQuickItem *button = QmlTestEnv::find(window, QStringLiteral("tabButton%1").arg(i));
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
        QTRY_VERIFY(QmlTestEnv::find(shootsTab, QStringLiteral("shootsListView")));
        QCOMPARE(textOf(shootsTab, QStringLiteral("placeholderTitle")), QStringLiteral("Pick a shoot"));

        // Narrow: the list alone, no placeholder, and the tab bar (built now)
        // shows the same tab open.
        window->resize(390, 844);
        QTest::qWait(50);
        shootsTab = QmlTestEnv::find(window, QStringLiteral("tab2"));
        QVERIFY(QmlTestEnv::find(shootsTab, QStringLiteral("shootsListView")));
        QVERIFY(!QmlTestEnv::find(shootsTab, QStringLiteral("placeholderTitle")));
        QTRY_VERIFY(QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("tabBar"))));
        QVERIFY(!QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("tabSidebar"))));
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("tabButton2"))->property("checked").toBool());
        QVERIFY(shootsTab->isVisible());

        // Another tab picked in the tab bar is the one the sidebar shows once wide again.
        openTab(window, QStringLiteral("tabButton4"));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("tab4"))->isVisible());
        window->resize(1280, 800);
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
        QPointer<QQuickItem> before = QmlTestEnv::find(window, QStringLiteral("rootView"));
        QVERIFY(before);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QTest::qWait(20);
        QVERIFY(before.isNull() || before != QmlTestEnv::find(window, QStringLiteral("rootView")));
        QCOMPARE(textOf(window, QStringLiteral("tabButton0")), QStringLiteral("Início"));
    }

    void listShowsStoredShoots()
    {
        ModelContext *ctx = m_env->app().mainContext();
        ctx->insert(new Shoot(QStringLiteral("Studio day"), QStringLiteral("Lumen"), ShootType::product,
                              QDateTime::currentDateTimeUtc(), QStringLiteral("Porto"), true, false, {}, {}, {}));
        QQuickWindow *window = m_env->loadMain({390, 844});
        QVERIFY(window);
        openTab(window, QStringLiteral("tabButton2"));
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = QmlTestEnv::find(window, QStringLiteral("shootsList"))));
        QTRY_COMPARE(list->property("count").toInt(), 1);

        // The tab stays built when another one is shown.
        openTab(window, QStringLiteral("tabButton0"));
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
