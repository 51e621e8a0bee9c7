// The Kit tab driven through its screens inside the application shell.
#include "GearItem.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestKitScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    ModelContext *context() const { return m_env->app().mainContext(); }
    QList<GearItem *> gear() const { return context()->fetch<GearItem>(QStringLiteral("addedAt")); }

    // The main window on the Kit tab.
    QQuickWindow *openKit(QSize size)
    {
        QQuickWindow *window = m_env->loadMain(size);
        if (!window || !QmlTestEnv::openTab(window, 4))
            return nullptr;
        QTest::qWaitFor([&] { return QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("kitView"))); });
        return window;
    }

    static QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
    {
        return QmlTestEnv::findAll(root, name);
    }
    static QQuickItem *popupContent(QObject *popup)
    {
        return popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    }
    static bool click(QQuickItem *control) { return QmlTestEnv::click(control); }
    static QString text(QQuickItem *root, const QString &name) { return QmlTestEnv::text(root, name); }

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

    void addMakeMainEditAndDelete()
    {
        QQuickWindow *window = openKit({1280, 800});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        QVERIFY(kit);
        const qsizetype before = gear().size();
        QVERIFY(before > 0); // the starter kit

        // Add a catalogue body from the sheet.
        QVERIFY(click(QmlTestEnv::find(kit, QStringLiteral("addGearButton"))));
        QObject *sheet = kit->findChild<QObject *>(QStringLiteral("addGearView"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::findAll(window, QStringLiteral("searchField"), true).value(0),
                                     QStringLiteral("FX3")));
        QTRY_VERIFY(QmlTestEnv::find(popupContent(sheet), QStringLiteral("customSection"))->isVisible());
        QQuickItem *entry = QmlTestEnv::find(popupContent(sheet), QStringLiteral("entry_sony-fx3"));
        QVERIFY(entry);
        QVERIFY(click(entry));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(gear().size(), before + 1);
        GearItem *fx3 = gear().last();
        QCOMPARE(fx3->name(), QStringLiteral("Sony FX3"));
        QCOMPARE(fx3->modelIDText(), QStringLiteral("sony-fx3"));
        QVERIFY(!fx3->isPrimary()); // the starter body stays the main one

        // It is listed last among the bodies; "Make main" moves the badge to it.
        QList<QQuickItem *> rows =
            findAll(QmlTestEnv::find(kit, QStringLiteral("gearSection_camera")), QStringLiteral("gearRow"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(text(rows.last(), QStringLiteral("gearRowName")), QStringLiteral("Sony FX3"));
        QVERIFY(!QmlTestEnv::find(rows.last(), QStringLiteral("gearRowKind"))->isVisible());
        // A right click opens the row's menu.
        QVERIFY(QmlTestEnv::click(rows.last(), {-1, -1}, Qt::RightButton));
        QObject *menu = kit->findChild<QObject *>(QStringLiteral("gearRowMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *makeMain = kit->findChild<QQuickItem *>(QStringLiteral("makeMainItem"));
        QVERIFY(makeMain);
        QVERIFY(click(makeMain));
        QTRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(fx3->isPrimary());
        QVERIFY(!gear().first()->isPrimary());
        QVERIFY(QmlTestEnv::find(rows.last(), QStringLiteral("mainBadge"))->isVisible());
        QVERIFY(!QmlTestEnv::find(rows.first(), QStringLiteral("mainBadge"))->isVisible());

        // Its page opens beside the list; the switch and the notes write to the record.
        QVERIFY(click(rows.last()));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("gearDetailView"))));
        QCOMPARE(text(detail, QStringLiteral("detailTitle")), QStringLiteral("Sony FX3"));
        QQuickItem *mainSwitch = QmlTestEnv::find(detail, QStringLiteral("mainSwitch"));
        QVERIFY(mainSwitch->property("checked").toBool());
        QVERIFY(click(mainSwitch));
        QVERIFY(!fx3->isPrimary());
        QVERIFY(!gear().first()->isPrimary()); // nothing else becomes main
        QVERIFY(!mainSwitch->property("checked").toBool());
        fx3->setIsPrimary(true);
        QVERIFY(mainSwitch->property("checked").toBool()); // still follows the record
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::find(detail, QStringLiteral("notesField")),
                                     QStringLiteral("ND at 2 stops")));
        QCOMPARE(fx3->notes(), QStringLiteral("ND at 2 stops"));

        // Unlink, then match again through the picker, which opens on the body group.
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("unlinkButton"))));
        QCOMPARE(fx3->modelIDText(), QString());
        QTRY_COMPARE(text(detail, QStringLiteral("linkButton")), QStringLiteral("Match to a known model"));
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("linkButton"))));
        QObject *picker = detail->findChild<QObject *>(QStringLiteral("catalogPicker"));
        QTRY_VERIFY(picker->property("opened").toBool());
        QVERIFY(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx30")));
        QVERIFY(!QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-35-gm")));
        QVERIFY(click(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx30"))));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(fx3->modelIDText(), QStringLiteral("sony-fx30"));
        QCOMPARE(fx3->name(), QStringLiteral("Sony FX30"));
        QCOMPARE(fx3->notes(), QStringLiteral("ND at 2 stops"));

        // Swipe-to-delete on the row removes the record; the detail column
        // returns to its placeholder.
        QPointer<QQuickItem> shown = detail;
        QQuickItem *fx30Row =
            findAll(QmlTestEnv::find(kit, QStringLiteral("gearSection_camera")), QStringLiteral("gearRow")).last();
        QCOMPARE(text(fx30Row, QStringLiteral("gearRowName")), QStringLiteral("Sony FX30"));
        QVERIFY(QmlTestEnv::swipeLeft(fx30Row));
        QVERIFY(click(QmlTestEnv::find(fx30Row, QStringLiteral("deleteAction"))));
        QTRY_COMPARE(gear().size(), before);
        QVERIFY(!gear().first()->isPrimary()); // no new main body is chosen
        QTRY_VERIFY(!shown || !shown->isVisible());
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("splitPlaceholder")));
        QTRY_COMPARE(
            findAll(QmlTestEnv::find(kit, QStringLiteral("gearSection_camera")), QStringLiteral("gearRow")).size(), 1);
    }

    void suggestionsAndCalculator_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("calculatorTitle");
        QTest::newRow("en") << "en"
                            << "Suggested gear"
                            << "Spare batteries (NP-FZ100)"
                            << "Settings calculator";
        QTest::newRow("pt") << "pt"
                            << "Material sugerido"
                            << "Baterias extra (NP-FZ100)"
                            << "Calculadora de definições";
    }

    void suggestionsAndCalculator()
    {
        QFETCH(QString, language);
        QFETCH(QString, header);
        QFETCH(QString, added);
        QFETCH(QString, calculatorTitle);
        for (GearItem *item : gear())
            if (item->kindRaw() == QLatin1String("spareBatteries"))
                context()->remove(item);
        Preferences::instance().setAppLanguage(language);
        QQuickWindow *window = openKit({390, 844});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        // Built just after the tab's first frame.
        QQuickItem *section = nullptr;
        QTRY_VERIFY((section = QmlTestEnv::find(kit, QStringLiteral("suggestionsSection"))));
        QCOMPARE(text(section, QStringLiteral("sectionHeader")), header);

        // Open one suggestion, take another: the open one stays open.
        QQuickItem *cards = nullptr;
        QTRY_VERIFY((cards = QmlTestEnv::find(section, QStringLiteral("suggestion_cards"))));
        QTRY_VERIFY(QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")));
        QVERIFY(click(QmlTestEnv::find(cards, QStringLiteral("moreButton"))));
        QVERIFY(cards->property("expanded").toBool());
        QVERIFY(click(QmlTestEnv::find(QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")),
                                       QStringLiteral("haveThisButton"))));
        QCOMPARE(gear().last()->name(), added);
        QVERIFY(!gear().last()->modelID());
        QTRY_VERIFY(!QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")));
        QCOMPARE(QmlTestEnv::find(section, QStringLiteral("suggestion_cards")), cards);
        QVERIFY(cards->property("expanded").toBool());
        QList<QQuickItem *> power =
            findAll(QmlTestEnv::find(kit, QStringLiteral("gearSection_power")), QStringLiteral("gearRow"));
        QCOMPARE(text(power.last(), QStringLiteral("gearRowName")), added);
        QVERIFY(QmlTestEnv::find(power.last(), QStringLiteral("gearRowKind"))->isVisible());

        // The calculator row pushes the calculator for the main body and lens.
        QVERIFY(click(QmlTestEnv::find(kit, QStringLiteral("calculatorRow"))));
        QQuickItem *calculator = nullptr;
        QTRY_VERIFY((calculator = QmlTestEnv::find(window, QStringLiteral("calculatorView"))));
        QCOMPARE(text(calculator, QStringLiteral("calculatorTitle")), calculatorTitle);
        QCOMPARE(text(QmlTestEnv::find(calculator, QStringLiteral("bodyRow")), QStringLiteral("setupValue")),
                 QStringLiteral("Sony A7 V"));
        QVERIFY(QmlTestEnv::find(calculator, QStringLiteral("backButton"))->isVisible());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestKitScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kitscreens.moc"
