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
    QQuickWindow *openKit(QQmlApplicationEngine &engine, QSize size)
    {
        engine.load(QUrl(QStringLiteral("qrc:/Lomvu/app/Main.qml")));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return nullptr;
        window->resize(size);
        QmlTestEnv::find(window, QStringLiteral("rootView"))->setProperty("currentTab", 4);
        QTest::qWait(50);
        return window;
    }

    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
    {
        if (item->objectName() == name)
            out << item;
        for (QQuickItem *child : item->childItems())
            collect(child, name, out);
    }
    static QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> out;
        if (root)
            collect(root, name, out);
        return out;
    }
    static QQuickItem *popupContent(QObject *popup)
    {
        return popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    }
    static void click(QObject *control) { QVERIFY(QMetaObject::invokeMethod(control, "clicked")); }
    static QString text(QQuickItem *root, const QString &name)
    {
        QQuickItem *item = QmlTestEnv::find(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }
    void init() { Preferences::instance().setAppLanguage(QStringLiteral("en")); }
    void cleanup()
    {
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void addMakeMainEditAndDelete()
    {
        auto engine = m_env->engine();
        QQuickWindow *window = openKit(*engine, {1280, 800});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        QVERIFY(kit);
        const qsizetype before = gear().size();
        QVERIFY(before > 0); // the starter kit

        // Add a catalogue body from the sheet.
        click(QmlTestEnv::find(kit, QStringLiteral("addGearButton")));
        QObject *sheet = kit->findChild<QObject *>(QStringLiteral("addGearView"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        sheet->setProperty("searchText", QStringLiteral("FX3"));
        QTRY_VERIFY(QmlTestEnv::find(popupContent(sheet), QStringLiteral("customSection"))->isVisible());
        QQuickItem *entry = QmlTestEnv::find(popupContent(sheet), QStringLiteral("entry_sony-fx3"));
        QVERIFY(entry);
        click(entry);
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
        QTest::mouseClick(window, Qt::RightButton, {},
                          rows.last()->mapToScene(rows.last()->boundingRect().center()).toPoint());
        QObject *menu = kit->findChild<QObject *>(QStringLiteral("gearRowMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *makeMain = kit->findChild<QQuickItem *>(QStringLiteral("makeMainItem"));
        QVERIFY(makeMain);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          makeMain->mapToScene(makeMain->boundingRect().center()).toPoint());
        QTRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(fx3->isPrimary());
        QVERIFY(!gear().first()->isPrimary());
        QVERIFY(QmlTestEnv::find(rows.last(), QStringLiteral("mainBadge"))->isVisible());
        QVERIFY(!QmlTestEnv::find(rows.first(), QStringLiteral("mainBadge"))->isVisible());

        // Its page opens beside the list; the switch and the notes write to the record.
        click(rows.last());
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("gearDetailView"))));
        QCOMPARE(text(detail, QStringLiteral("detailTitle")), QStringLiteral("Sony FX3"));
        QQuickItem *mainSwitch = QmlTestEnv::find(detail, QStringLiteral("mainSwitch"));
        QVERIFY(mainSwitch->property("checked").toBool());
        mainSwitch->setProperty("checked", false);
        QVERIFY(QMetaObject::invokeMethod(mainSwitch, "toggled"));
        QVERIFY(!fx3->isPrimary());
        QVERIFY(!gear().first()->isPrimary()); // nothing else becomes main
        QVERIFY(!mainSwitch->property("checked").toBool());
        fx3->setIsPrimary(true);
        QVERIFY(mainSwitch->property("checked").toBool()); // still follows the record
        QmlTestEnv::find(detail, QStringLiteral("notesField"))->setProperty("text", QStringLiteral("ND at 2 stops"));
        QCOMPARE(fx3->notes(), QStringLiteral("ND at 2 stops"));

        // Unlink, then match again through the picker, which opens on the body group.
        click(QmlTestEnv::find(detail, QStringLiteral("unlinkButton")));
        QCOMPARE(fx3->modelIDText(), QString());
        QTRY_COMPARE(text(detail, QStringLiteral("linkButton")), QStringLiteral("Match to a known model"));
        click(QmlTestEnv::find(detail, QStringLiteral("linkButton")));
        QObject *picker = detail->findChild<QObject *>(QStringLiteral("catalogPicker"));
        QTRY_VERIFY(picker->property("opened").toBool());
        QVERIFY(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx30")));
        QVERIFY(!QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-35-gm")));
        click(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx30")));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(fx3->modelIDText(), QStringLiteral("sony-fx30"));
        QCOMPARE(fx3->name(), QStringLiteral("Sony FX30"));
        QCOMPARE(fx3->notes(), QStringLiteral("ND at 2 stops"));

        // Swipe-to-delete on the row removes the record; the detail column
        // returns to its placeholder.
        QPointer<QQuickItem> shown = detail;
        QVERIFY(QMetaObject::invokeMethod(kit, "deleteRow", Q_ARG(QVariant, 0), Q_ARG(QVariant, 1)));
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
        auto engine = m_env->engine();
        QQuickWindow *window = openKit(*engine, {390, 844});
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
        click(QmlTestEnv::find(cards, QStringLiteral("moreButton")));
        QVERIFY(cards->property("expanded").toBool());
        click(QmlTestEnv::find(QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")),
                               QStringLiteral("haveThisButton")));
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
        click(QmlTestEnv::find(kit, QStringLiteral("calculatorRow")));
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
