// The On Set home and the field guide on screen, on a machine without a
// session bus: the next shoot starts On Set mode, which opens and closes
// cleanly; the field guide searches as typed, in both languages.
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QDBusConnection>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Registers the statically linked LomvuPlugin QML module, so the screens loaded by name below can
// resolve its types.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestOnSetHomeUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_nowhere;
    // Created only in initTestCase, after the session bus address has been pointed at an empty
    // path, and destroyed in cleanupTestCase; until then context() and every helper that uses it
    // would dereference null.
    std::unique_ptr<QmlTestEnv> m_env;

    ModelContext *context() { return m_env->app().mainContext(); }

    // The date is counted from today and the time is fixed at 10:00, so days = -1 gives yesterday
    // at 10:00 and days = 3 gives three days ahead; the shoot is owned by the main context, and
    // init removes it before the next test.
    Shoot *addShoot(const QString &title, int days)
    {
        return context()->insert(new Shoot(title, QString(), ShootType::event,
                                           QDateTime(QDate::currentDate().addDays(days), QTime(10, 0)),
                                           QStringLiteral("Porto"), false, false, {}, {}, {}));
    }

    // `screen` in a plain navigation stack, as a tab holds it.
    QQuickWindow *open(const QString &screen, QSize size)
    {
        // Appending " {}" turns a type name into a QML object declaration, e.g. "OnSetHomeView
        // {}", which the environment then places in its stack at the given size.
        return m_env->loadInStack(screen + QStringLiteral(" {}"), size);
    }
    // Depth-first walk in child order that records the part of each matching objectName after the
    // prefix. isVisible is the effective visibility, so items under a hidden parent are still
    // walked but never recorded; the order of the result is the on-screen tree order the tests
    // compare against.
    static void collect(QQuickItem *item, const QString &prefix, QStringList &out)
    {
        if (item->objectName().startsWith(prefix) && item->isVisible())
            out << item->objectName().mid(prefix.size());
        for (QQuickItem *child : item->childItems())
            collect(child, prefix, out);
    }
    // A null root yields an empty list, so a QTRY_COMPARE on an absent list keeps retrying instead
    // of crashing.
    static QStringList named(QQuickItem *root, const QString &prefix)
    {
        QStringList out;
        if (root)
            collect(root, prefix, out);
        return out;
    }
    // Uses the full name as the prefix, so an exact match leaves an empty suffix: counting empty
    // strings counts only items named exactly `name`. An item named "fieldGuideSectionX" would
    // leave "X" and is not counted. Unlike named, the root must not be null.
    static int countNamed(QQuickItem *root, const QString &name)
    {
        QStringList all;
        collect(root, name, all);
        return int(all.count(QString()));
    }

private slots:
    // The variable must be set before QmlTestEnv and the first sessionBus() call, because the
    // connection reads the address when it is first made; the QVERIFY proves nothing answered.
    void initTestCase()
    {
        // No session bus at all: an address where nothing listens.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_nowhere.filePath(QStringLiteral("none")).toUtf8());
        m_env = std::make_unique<QmlTestEnv>();
        QVERIFY(!QDBusConnection::sessionBus().isConnected());
    }
    void cleanupTestCase() { m_env.reset(); }
    // fieldGuideSearch and the detail test switch the language, so it is reset to English here.
    // Removing every shoot gives each test an empty store, which emptyHome depends on.
    void init()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        for (Shoot *s : context()->fetch<Shoot>())
            context()->remove(s);
    }
    void cleanup()
    {
        // Unloading and then spinning the event loop for 20 ms lets queued work from the teardown
        // run, so warnings it logs are collected too; any warning from the test fails it.
        m_env->unload();
        QTest::qWait(20);
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // With no shoots the home shows its empty state and no next-shoot button, but both tool links
    // stay visible.
    void emptyHome()
    {
        QQuickWindow *window = open(QStringLiteral("OnSetHomeView"), QSize(390, 844));
        QVERIFY(window);
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("onSetHomeEmpty")));
        QVERIFY(!QmlTestEnv::find(window, QStringLiteral("nextShootButton")));
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("fieldGuideLink"))->isVisible());
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("calculatorLink"))->isVisible());
    }

    // Yesterday's shoot and one in three days: the later is next; starting it
    // opens On Set mode for it, and it closes cleanly without a bus.
    void nextShootStartsOnSet_data()
    {
        // The same flow is run at a phone size and a desktop size.
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void nextShootStartsOnSet()
    {
        QFETCH(QSize, size);
        // A shoot from yesterday and one three days ahead: the future one must be offered as next
        // and the past one as the other row.
        addShoot(QStringLiteral("Yesterday's gala"), -1);
        addShoot(QStringLiteral("Book launch"), 3);
        QQuickWindow *window = open(QStringLiteral("OnSetHomeView"), size);
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("nextShootButton")));
        QQuickItem *next = QmlTestEnv::find(window, QStringLiteral("nextShootButton"));
        QCOMPARE(next->property("shoot").value<QObject *>()->property("title").toString(),
                 QStringLiteral("Book launch"));
        QQuickItem *other = QmlTestEnv::find(window, QStringLiteral("otherShootButton"));
        QVERIFY(other);
        QCOMPARE(other->property("shoot").value<QObject *>()->property("title").toString(),
                 QStringLiteral("Yesterday's gala"));

        QVERIFY(QmlTestEnv::click(next));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("onSetMain")));
        QQuickItem *cover = QmlTestEnv::find(window, QStringLiteral("onSetMain"));
        QTRY_COMPARE(QmlTestEnv::find(cover, QStringLiteral("onSetTitle"))->property("text").toString(),
                     QStringLiteral("Book launch"));
        QCOMPARE(QmlTestEnv::find(cover, QStringLiteral("checklistTitle"))->property("text").toString(),
                 QStringLiteral("Night before")); // a future shoot opens on prep
        // The close button is clicked only after waitStill returns true; the test then requires
        // onSetMain to leave the window.
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(cover, QStringLiteral("onSetClose"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("onSetMain")));

        // A row of the other list opens the same mode for its own shoot.
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("otherShootButton"))));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("onSetMain")));
        QCOMPARE(QmlTestEnv::find(window, QStringLiteral("onSetTitle"))->property("text").toString(),
                 QStringLiteral("Yesterday's gala"));
    }

    // Each link must push its own screen; the calculator is left with its back button before the
    // field guide link is used.
    void toolsOpenTheirScreens()
    {
        QQuickWindow *window = open(QStringLiteral("OnSetHomeView"), QSize(390, 844));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("calculatorLink"))));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("calculatorView")));
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(QmlTestEnv::find(window, QStringLiteral("calculatorView")),
                                                   QStringLiteral("backButton"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("calculatorView")));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("fieldGuideLink"))));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("fieldGuideView")));
    }

    // Typed into the search field: the problem and symptom in the language in use, untrimmed.
    void fieldGuideSearch_data()
    {
        // cards are the objectName suffixes of visible rows in on-screen order; sections are the
        // distinct areas in the order they first appear.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QStringList>("sections");
        const QStringList all = {"backlit",       "mixed",   "flicker", "harsh-sun",   "wall",       "echo",
                                 "hvac",          "rustle",  "wind",    "overheat",    "focus-hunt", "nervous",
                                 "no-permission", "battery", "card",    "running-late"};
        const QStringList areas = {"light", "sound", "camera", "people", "logistics"};
        // An empty query and a single space both expect every card and every area.
        QTest::newRow("empty") << "en"
                               << "" << all << areas;
        // "wind" in English matches backlit and wind, which fall under light and sound; in
        // Portuguese the same query matches nothing, and "WIND" matches the same as "wind".
        QTest::newRow("wind, English") << "en"
                                       << "wind" << QStringList{"backlit", "wind"} << QStringList{"light", "sound"};
        QTest::newRow("WIND in capitals") << "en"
                                          << "WIND" << QStringList{"backlit", "wind"} << QStringList{"light", "sound"};
        QTest::newRow("wind, Portuguese") << "pt"
                                          << "wind" << QStringList{} << QStringList{};
        // "reflector" appears only in fixes, which the search does not cover.
        QTest::newRow("only in fixes") << "en"
                                       << "reflector" << QStringList{} << QStringList{};
        QTest::newRow("one space") << "en"
                                   << " " << all << areas;
        // "câmara" matches overheat but "camara" matches nothing, so accents are not folded.
        QTest::newRow("accent kept") << "pt"
                                     << "câmara" << QStringList{"overheat"} << QStringList{"camera"};
        QTest::newRow("accent missing") << "pt"
                                        << "camara" << QStringList{} << QStringList{};
        QTest::newRow("sound cards only") << "en"
                                          << "sound" << QStringList{"echo", "rustle"} << QStringList{"sound"};
        QTest::newRow("voice") << "en"
                               << "voice" << QStringList{"echo"} << QStringList{"sound"};
    }
    void fieldGuideSearch()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, sections);
        Preferences::instance().setAppLanguage(language);
        // The window is 3000 pixels tall so that every expected row fits on screen at once.
        QQuickWindow *window = open(QStringLiteral("FieldGuideView"), QSize(1280, 3000));
        QQuickItem *search = QmlTestEnv::find(window, QStringLiteral("fieldGuideSearch"));
        QVERIFY(QmlTestEnv::click(search));
        QTRY_VERIFY(search->hasActiveFocus());
        // Each character is sent as its own key event carrying only text, so accented letters
        // reach the field without a key code; the following compare checks the field holds the
        // query exactly, spaces included.
        for (QChar c : query) // typed one key at a time, accented letters included
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(search->property("text").toString(), query);
        QQuickItem *list = QmlTestEnv::find(window, QStringLiteral("fieldGuideList"));
        QTRY_COMPARE(named(list, QStringLiteral("fieldGuideRow_")), cards);
        QStringList shown;
        // Adds an area only when it differs from the previous row's, so model rows with areas
        // light, sound, sound give [light, sound]. This counts groups, so the model must list rows
        // grouped by area.
        for (const QVariant &row : list->property("model").toList())
            if (shown.isEmpty() || shown.last() != row.toMap().value(QStringLiteral("area")).toString())
                shown << row.toMap().value(QStringLiteral("area")).toString();
        QCOMPARE(shown, sections);
        // Every section in the model must also have exactly one visible header item.
        QCOMPARE(countNamed(list, QStringLiteral("fieldGuideSection")), int(sections.size()));
    }

    void fieldGuideDetailNumbersItsFixes()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QQuickWindow *window = open(QStringLiteral("FieldGuideView"), QSize(390, 844));
        // The language is Portuguese, so the title and symptom are compared with their Portuguese
        // text.
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("fieldGuideRow_mixed")));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("fieldGuideRow_mixed"))));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("fieldGuideDetail")));
        QQuickItem *detail = QmlTestEnv::find(window, QStringLiteral("fieldGuideDetail"));
        QCOMPARE(detail->property("title").toString(), QStringLiteral("Luz de cores misturadas"));
        QStringList numbers;
        // std::function lets the lambda call itself; unlike collect it ignores visibility and
        // gathers every fixNumber text in tree order, which must read 1, 2, 3.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (i->objectName() == QLatin1String("fixNumber"))
                numbers << i->property("text").toString();
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(detail);
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        QCOMPARE(QmlTestEnv::find(detail, QStringLiteral("fieldGuideSymptom"))->property("text").toString(),
                 QStringLiteral("Rosto meio azul, meio laranja."));
    }
};

// The moc include that follows supplies the meta-object code for this class, since it is declared
// only in this .cpp.
QTEST_MAIN(TestOnSetHomeUi)
#include "tst_onsethomeui.moc"
