// The Kit tab driven through its screens inside the application shell.
#include "GearItem.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

// Links the statically built QML plugin so that "import Lomvu" resolves, both in the app's QML and
// in the inline window below.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestKitScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    // The tests work on the running app's main context, which starts with the starter kit; they
    // change records there and check what the screens show, and the reverse.
    ModelContext *context() const { return m_env->app().mainContext(); }
    // Items sorted by addedAt, oldest first, which is also the order of rows within a kit section.
    QList<GearItem *> gear() const { return context()->fetch<GearItem>(QStringLiteral("addedAt")); }

    // The main window on the Kit tab.
    QQuickWindow *openKit(QSize size)
    {
        // Returns nullptr if the window does not load, the tab does not open, kitView never shows
        // or the window never settles; callers then only need to QVERIFY the result.
        QQuickWindow *window = m_env->loadMain(size);
        if (!window || !QmlTestEnv::openTab(window, 4))
            return nullptr;
        if (!QTest::qWaitFor(
                [&] { return QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("kitView"))); }) ||
            !QmlTestEnv::waitStill(window))
            return nullptr;
        return window;
    }

    static QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
    {
        return QmlTestEnv::findAll(root, name);
    }
    // The rows of one kit section, top to bottom.
    static QList<QQuickItem *> rowsOf(QQuickItem *kit, const QString &section)
    {
        // Rows are found by objectName "gearRow_" plus the section id. Hidden ones are dropped,
        // and the rest are sorted by the scene y of their top edge, because the findChildren order
        // says nothing about screen order.
        QList<QQuickItem *> rows = findAll(kit, QStringLiteral("gearRow_") + section);
        rows.removeIf([](QQuickItem *row) { return !row->isVisible(); });
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return rows;
    }
    static bool badgeShown(QQuickItem *row)
    {
        // A row counts as badged only when a mainBadge child exists and is visible; a missing
        // badge reads as not shown.
        QQuickItem *badge = QmlTestEnv::find(row, QStringLiteral("mainBadge"));
        return badge && badge->isVisible();
    }
    // The item's centre in scene coordinates, for QTest mouse calls that take window points.
    static QPoint centre(QQuickItem *item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }
    // The open popup of that name, wherever it was made.
    static QObject *popupNamed(QQuickWindow *window, const QString &name)
    {
        // An open popup's visual item sits under the window's QQuickOverlay, and its QObject
        // parent carries the objectName. The search therefore looks for an overlay child whose
        // parent has the name and returns that parent, wherever the popup was declared.
        const QList<QQuickItem *> items = window->contentItem()->findChildren<QQuickItem *>();
        for (QQuickItem *item : items)
            if (item->inherits("QQuickOverlay"))
                for (QQuickItem *child : item->childItems())
                    if (child->parent() && child->parent()->objectName() == name)
                        return child->parent();
        return nullptr;
    }
    static QQuickItem *popupContent(QObject *popup)
    {
        // Content is read through the popup's contentItem property; a null popup gives null.
        return popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    }
    static bool click(QQuickItem *control) { return QmlTestEnv::click(control); }
    // The text a text item draws, as plain text: a label that marks a
    // shortcut key draws another text than the one it is given.
    static QString drawnText(QQuickItem *label)
    {
        // Climbs the meta-object chain to QQuickText and reads that class's own text property, so
        // a subclass that declares its own text cannot hide the string that is actually drawn.
        const QMetaObject *meta = label->metaObject();
        while (meta && qstrcmp(meta->className(), "QQuickText") != 0)
            meta = meta->superClass();
        if (!meta)
            return {};
        QString text = meta->property(meta->indexOfProperty("text")).read(label).toString();
        // Tags are stripped and "&amp;" is put back, so "<u>P</u>ower &amp; media" reads "Power &
        // media".
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        return text.remove(tag).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    static QString text(QQuickItem *root, const QString &name) { return QmlTestEnv::text(root, name); }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }
    // Every test starts in English; tests that need Portuguese switch after this runs.
    void init() { Preferences::instance().setAppLanguage(QStringLiteral("en")); }
    void cleanup()
    {
        // Unloads the QML after each test and fails the test if any QML warning was gathered along
        // the way, listing one warning per line.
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
        // The starter item count is kept so the final delete can be shown to bring the kit back to
        // it.
        const qsizetype before = gear().size();
        QVERIFY(before > 0); // the starter kit

        // Add a catalogue body from the sheet.
        QVERIFY(click(QmlTestEnv::find(kit, QStringLiteral("addGearButton"))));
        QObject *sheet = kit->findChild<QObject *>(QStringLiteral("addGearView"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        // The query "FX3" is typed into the first searchField found in the window.
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::findAll(window, QStringLiteral("searchField"), true).value(0),
                                     QStringLiteral("FX3")));
        // Waiting for the custom section gives the sheet time to apply the query before the FX3
        // entry is looked up.
        QTRY_VERIFY(QmlTestEnv::find(popupContent(sheet), QStringLiteral("customSection"))->isVisible());
        QQuickItem *entry = QmlTestEnv::find(popupContent(sheet), QStringLiteral("entry_sony-fx3"));
        QVERIFY(entry);
        QVERIFY(click(entry));
        // Picking an entry closes the sheet and adds exactly one item, linked to that model.
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(gear().size(), before + 1);
        GearItem *fx3 = gear().last();
        QCOMPARE(fx3->name(), QStringLiteral("Sony FX3"));
        QCOMPARE(fx3->modelIDText(), QStringLiteral("sony-fx3"));
        QVERIFY(!fx3->isPrimary()); // the starter body stays the main one

        // It is listed last among the bodies; "Make main" moves the badge to it.
        QList<QQuickItem *> rows;
        // The starter kit has one camera row; the new body makes two and is listed after it.
        QTRY_COMPARE((rows = rowsOf(kit, QStringLiteral("camera"))).size(), 2);
        QCOMPARE(text(rows.last(), QStringLiteral("gearRowName")), QStringLiteral("Sony FX3"));
        // The kind line stays hidden on this linked row; the unlinked batteries in
        // suggestionsAndCalculator show theirs.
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
        // "Make main" moves the flag in the records at once; the badges follow on screen later, so
        // they are polled.
        QVERIFY(fx3->isPrimary());
        QVERIFY(!gear().first()->isPrimary());
        QTRY_VERIFY(badgeShown(rows.last()));
        QVERIFY(!badgeShown(rows.first()));

        // Its page opens beside the list; the switch and the notes write to the record.
        QVERIFY(click(rows.last()));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("gearDetailView"))));
        QCOMPARE(text(detail, QStringLiteral("detailTitle")), QStringLiteral("Sony FX3"));
        QQuickItem *mainSwitch = QmlTestEnv::find(detail, QStringLiteral("mainSwitch"));
        QVERIFY(mainSwitch->property("checked").toBool());
        // Switching off clears only this item; the starter body, which lost its flag above, does
        // not get it back.
        QVERIFY(click(mainSwitch));
        QVERIFY(!fx3->isPrimary());
        QVERIFY(!gear().first()->isPrimary()); // nothing else becomes main
        QVERIFY(!mainSwitch->property("checked").toBool());
        // Setting the record from C++ flips the switch back on, so the switch follows the record
        // rather than the last click.
        fx3->setIsPrimary(true);
        QVERIFY(mainSwitch->property("checked").toBool()); // still follows the record
        // Typed notes reach the record with no save step.
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::find(detail, QStringLiteral("notesField")),
                                     QStringLiteral("ND at 2 stops")));
        QCOMPARE(fx3->notes(), QStringLiteral("ND at 2 stops"));

        // Unlink, then match again through the picker, which opens on the body group.
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("unlinkButton"))));
        QCOMPARE(fx3->modelIDText(), QString());
        // The id is cleared at once, but the button text follows later, hence the QTRY.
        QTRY_COMPARE(text(detail, QStringLiteral("linkButton")), QStringLiteral("Match to a known model"));
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("linkButton"))));
        // A sheet of the window, not of the page.
        QPointer<QObject> picker;
        // Held in a QPointer so the later check can see the picker destroyed once it closes.
        QTRY_VERIFY((picker = popupNamed(window, QStringLiteral("catalogPicker"))));
        QTRY_VERIFY(picker->property("opened").toBool());
        // The picker lists the FX30 but not the 35mm GM lens, showing that it opens on the body
        // group.
        QVERIFY(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx30")));
        QVERIFY(!QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-35-gm")));
        QVERIFY(click(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx30"))));
        // Closed, it goes.
        QTRY_VERIFY(!picker);
        // The match replaces the id and name, while the notes typed earlier stay.
        QCOMPARE(fx3->modelIDText(), QStringLiteral("sony-fx30"));
        QCOMPARE(fx3->name(), QStringLiteral("Sony FX30"));
        QCOMPARE(fx3->notes(), QStringLiteral("ND at 2 stops"));

        // The Delete key on the row whose page is open removes the record;
        // the detail column returns to its placeholder.
        QPointer<QQuickItem> shown = detail;
        rows = rowsOf(kit, QStringLiteral("camera"));
        // Clicking the row gives it active focus, which the Delete key needs in order to reach it.
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(rows.last()));
        QTRY_VERIFY(rows.last()->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Delete);
        QTRY_COMPARE(gear().size(), before);
        QVERIFY(!gear().first()->isPrimary()); // no new main body is chosen
        QTRY_VERIFY(!shown || !shown->isVisible());
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("splitPlaceholder")));
        QTRY_COMPARE(rowsOf(kit, QStringLiteral("camera")).size(), 1);
    }

    // Each way of deleting a row, with the row's page open beside the list.
    // A page that takes its item before it has a size, as a page built
    // ahead of its window does: laid out at the window's size afterwards,
    // with the item's rows, in both widths.
    void itemBeforeSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void itemBeforeSize()
    {
        QFETCH(QSize, size);
        // The first starter item is shown; the test then expects spec rows for it.
        GearItem *item = gear().value(0);
        QVERIFY(item);
        // place() sets the page's item first and anchors the page to the window only afterwards,
        // so the page gets its item before it has the window's size.
        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                visible: true
                property QtObject item
                function place() {
                    page.item = item
                    page.anchors.fill = contentItem
                }
                GearDetailView { id: page }
            })",
                                           size, {{QStringLiteral("item"), QVariant::fromValue<QObject *>(item)}});
        QVERIFY(window);
        QMetaObject::invokeMethod(window, "place");
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *page = QmlTestEnv::find(window, QStringLiteral("gearDetailView"));
        QVERIFY(page);
        // After place() the page spans the full window width at both sizes.
        QCOMPARE(page->width(), qreal(size.width()));
        // Spec rows must appear once the late layout is done, and the name row must show the
        // item's name.
        QTRY_VERIFY(!findAll(page, QStringLiteral("specValue")).isEmpty());
        QCOMPARE(QmlTestEnv::text(page, QStringLiteral("itemName")), item->name());
    }

    void deleteOpenItem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("context menu") << "menu";
        QTest::newRow("swipe") << "swipe";
    }

    void deleteOpenItem()
    {
        QFETCH(QString, how);
        // An extra unlinked camera is added so the deleted row is not the starter body; as the
        // newest camera it is the last camera row.
        context()->insert(new GearItem(QStringLiteral("Spare body"), GearKind::camera, QString(), std::nullopt, false));
        QQuickWindow *window = openKit({1280, 800});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        const qsizetype before = gear().size();
        QList<QQuickItem *> rows;
        QTRY_VERIFY(!(rows = rowsOf(kit, QStringLiteral("camera"))).isEmpty());
        QQuickItem *row = rows.last();
        // The name is kept so the test can check afterwards that no item with it remains.
        const QString name = text(row, QStringLiteral("gearRowName"));
        // At desktop width a left click opens the row's page beside the list.
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(row));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("gearDetailView"))));
        QCOMPARE(text(detail, QStringLiteral("detailTitle")), name);

        if (how == QLatin1String("menu")) {
            // A right click opens the row's menu, whose delete entry must read "Delete" in
            // English.
            QTest::mouseClick(window, Qt::RightButton, {}, centre(row));
            QObject *menu = kit->findChild<QObject *>(QStringLiteral("gearRowMenu"));
            QVERIFY(menu);
            QTRY_VERIFY(menu->property("opened").toBool());
            QQuickItem *remove = kit->findChild<QQuickItem *>(QStringLiteral("deleteItem"));
            QVERIFY(remove);
            QCOMPARE(remove->property("text").toString(), QStringLiteral("Delete"));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(remove));
        } else {
            // Dragged left, the row opens its delete action and stays inside its card.
            const QPoint start = centre(row) + QPoint(row->width() / 4, 0);
            QTest::mousePress(window, Qt::LeftButton, {}, start);
            for (int dx = 20; dx <= 400; dx += 20)
                QTest::mouseMove(window, start - QPoint(dx, 0));
            QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(400, 0));
            QObject *swipe = row->property("swipe").value<QObject *>();
            // A SwipeDelegate position of -1.0 means fully swiped to the left, with the right-hand
            // action showing.
            QTRY_COMPARE(swipe->property("position").toReal(), -1.0);
            QQuickItem *card = row->parentItem();
            // The card clips and has the row's width, and the action's rect, mapped into the card,
            // must lie between 0 and the card width, so the revealed action is neither cut off nor
            // drawn outside the card.
            QVERIFY(card->clip());
            QCOMPARE(card->width(), row->width());
            QQuickItem *action = QmlTestEnv::find(row, QStringLiteral("deleteAction"));
            QVERIFY(action && action->isVisible());
            const QRectF inCard = action->mapRectToItem(card, action->boundingRect());
            QVERIFY(inCard.left() >= 0 && inCard.right() <= card->width());
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(action));
        }
        // Either way of deleting must remove the item, leave no item with its name and bring the
        // placeholder back to the detail column.
        QTRY_COMPARE(gear().size(), before - 1);
        for (GearItem *item : gear())
            QVERIFY(item->name() != name);
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("splitPlaceholder")));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("gearDetailView")) ||
                    !QmlTestEnv::find(window, QStringLiteral("gearDetailView"))->isVisible());
    }

    // "Match to a known model" for an item of a group with no known models
    // says that typing searches the whole catalogue.
    void customTypeNamesTheKindOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("camera");
        QTest::newRow("en") << "en"
                            << "Other"
                            << "Camera: Camera body";
        QTest::newRow("pt") << "pt"
                            << "Outro"
                            << "Câmara: Corpo de câmara";
    }

    // The custom item's type picker opens on the catch-all kind, named once;
    // the other kinds keep their group in front.
    void customTypeNamesTheKindOnce()
    {
        QFETCH(QString, language);
        QFETCH(QString, other);
        QFETCH(QString, camera);
        Preferences::instance().setAppLanguage(language);
        // Phone width: the add sheet and its kind combo are checked in the narrow layout.
        QQuickWindow *window = openKit({390, 844});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        QVERIFY(click(QmlTestEnv::find(kit, QStringLiteral("addGearButton"))));
        QObject *sheet = kit->findChild<QObject *>(QStringLiteral("addGearView"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        // Typing "Apple box" brings up the custom section with its kind combo.
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::findAll(window, QStringLiteral("searchField"), true).value(0),
                                     QStringLiteral("Apple box")));
        QQuickItem *combo = nullptr;
        QTRY_VERIFY((combo = QmlTestEnv::find(popupContent(sheet), QStringLiteral("customKindCombo"))) &&
                    combo->isVisible());
        // While closed, the combo shows the catch-all kind under its plain name, such as "Other",
        // not in the doubled "Other: Other" form.
        QCOMPARE(combo->property("displayText").toString(), other);
        // The model holds 30 labels, starting with the camera label; the catch-all label appears
        // once and never in its doubled form.
        const QStringList choices = combo->property("model").toStringList();
        QCOMPARE(choices.size(), 30);
        QCOMPARE(choices.first(), camera);
        QCOMPARE(choices.count(other), 1);
        QVERIFY(!choices.contains(other + QStringLiteral(": ") + other));

        // Open, its rows draw the choices as they are: "Power & media" is
        // no shortcut mark in front of "media".
        QVERIFY(click(combo));
        QObject *popup = combo->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QStringList drawn;
        // Gathers, recursively, the plain text of every visible text item under the open popup's
        // content, delegates included.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->isVisible() && item->inherits("QQuickText"))
                drawn << drawnText(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(popupContent(popup));
        // At least five rows must be drawn, and each must equal one of the model's labels as
        // given, so a "&" turned into a shortcut mark would fail.
        QVERIFY(drawn.size() >= 5);
        for (const QString &text : std::as_const(drawn))
            QVERIFY2(choices.contains(text), qPrintable(text));
        // In English at least one drawn label must still contain "&"; the Portuguese labels are
        // not required to have one.
        if (language == QLatin1String("en"))
            QVERIFY(std::any_of(drawn.begin(), drawn.end(), [](const QString &t) { return t.contains(u'&'); }));
        // Escape closes the list, and the test waits until the popup is hidden.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    void matchOtherSaysToSearch()
    {
        // The kit is emptied, and then one unlinked item of kind other is added, so the other
        // section holds just that row.
        for (GearItem *item : gear())
            context()->remove(item);
        context()->insert(new GearItem(QStringLiteral("Gaffer tape"), GearKind::other, QString(), std::nullopt, false));
        QQuickWindow *window = openKit({1280, 800});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        QList<QQuickItem *> rows;
        QTRY_VERIFY(!(rows = rowsOf(kit, QStringLiteral("other"))).isEmpty());
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(rows.last()));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("gearDetailView"))));
        QQuickItem *link = QmlTestEnv::find(detail, QStringLiteral("linkButton"));
        QVERIFY(link);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(link));
        // A sheet of the window, not of the page.
        QPointer<QObject> picker;
        QTRY_VERIFY((picker = popupNamed(window, QStringLiteral("catalogPicker"))));
        QTRY_VERIFY(picker->property("opened").toBool());
        // For the other group the picker shows a hint that mentions the whole catalogue.
        QQuickItem *hint = QmlTestEnv::find(popupContent(picker), QStringLiteral("searchHint"));
        QVERIFY(hint);
        QTRY_VERIFY(hint->isVisible());
        QVERIFY(hint->property("text").toString().contains(QStringLiteral("whole catalogue")));

        // Typing two letters lists models of every group, and the hint goes.
        QQuickItem *field = nullptr;
        // The search field is found in the picker's header item, not in its content.
        if (auto *header = picker->property("header").value<QQuickItem *>())
            field = QmlTestEnv::find(header, QStringLiteral("searchField"));
        QVERIFY(field);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(field));
        // Two key presses reach the two-character mark: the hint hides, and the list holds models
        // from other groups, such as the FX3.
        QTest::keyClick(window, Qt::Key_F);
        QTest::keyClick(window, Qt::Key_X);
        QTRY_VERIFY(!hint->isVisible());
        QVERIFY(QmlTestEnv::find(popupContent(picker), QStringLiteral("model_sony-fx3")));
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
        // Batteries that the starter kit owns are removed first, so the batteries suggestion is
        // offered.
        for (GearItem *item : gear())
            if (item->kindRaw() == QLatin1String("spareBatteries"))
                context()->remove(item);
        Preferences::instance().setAppLanguage(language);
        QQuickWindow *window = openKit({390, 844});
        QVERIFY(window);
        QQuickItem *kit = QmlTestEnv::find(window, QStringLiteral("kitView"));
        // Built just after the tab's first frame.
        QQuickItem *section = nullptr;
        // Polled, as the section is built only after the tab's first frame.
        QTRY_VERIFY((section = QmlTestEnv::find(kit, QStringLiteral("suggestionsSection"))));
        QCOMPARE(text(section, QStringLiteral("sectionHeader")), header);

        // The list opens at its top: the calculator row shows whole under the
        // bar. Looked at before the suggestions below the rows are used, since
        // reaching them scrolls the list down to them.
        QQuickItem *list = QmlTestEnv::find(kit, QStringLiteral("kitList"));
        QQuickItem *calculatorRow = QmlTestEnv::find(kit, QStringLiteral("calculatorRow"));
        // The calculator row's top, mapped into the list, must have y ≥ 0, meaning it is not
        // scrolled above the list's top edge.
        QTRY_VERIFY(calculatorRow->mapToItem(list, {0, 0}).y() >= 0);

        // Open one suggestion, take another: the open one stays open.
        QQuickItem *cards = nullptr;
        QTRY_VERIFY((cards = QmlTestEnv::find(section, QStringLiteral("suggestion_cards"))));
        QTRY_VERIFY(QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")));
        // "More" expands the cards suggestion before the batteries suggestion is taken.
        QVERIFY(click(QmlTestEnv::find(cards, QStringLiteral("moreButton"))));
        QVERIFY(cards->property("expanded").toBool());
        QVERIFY(click(QmlTestEnv::find(QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")),
                                       QStringLiteral("haveThisButton"))));
        QCOMPARE(gear().last()->name(), added);
        // The added item has no model id, so it is unlinked even though its name mentions a
        // battery model.
        QVERIFY(!gear().last()->modelID());
        QTRY_VERIFY(!QmlTestEnv::find(section, QStringLiteral("suggestion_batteries")));
        // After the batteries row leaves, the cards delegate is the same object and still
        // expanded, so it was not rebuilt.
        QCOMPARE(QmlTestEnv::find(section, QStringLiteral("suggestion_cards")), cards);
        QVERIFY(cards->property("expanded").toBool());
        QList<QQuickItem *> power;
        QTRY_VERIFY(!(power = rowsOf(kit, QStringLiteral("power"))).isEmpty());
        // The new item is the last row of the power section and shows its kind line, being
        // unlinked.
        QCOMPARE(text(power.last(), QStringLiteral("gearRowName")), added);
        QVERIFY(QmlTestEnv::find(power.last(), QStringLiteral("gearRowKind"))->isVisible());

        // The calculator row pushes the calculator for the main body and lens.
        QVERIFY(click(QmlTestEnv::find(kit, QStringLiteral("calculatorRow"))));
        QQuickItem *calculator = nullptr;
        QTRY_VERIFY((calculator = QmlTestEnv::find(window, QStringLiteral("calculatorView"))));
        QCOMPARE(text(calculator, QStringLiteral("calculatorTitle")), calculatorTitle);
        // The body row names the starter kit's main body, the Sony A7 V.
        QCOMPARE(text(QmlTestEnv::find(calculator, QStringLiteral("bodyRow")), QStringLiteral("setupValue")),
                 QStringLiteral("Sony A7 V"));
        // The back button shows that the calculator was pushed on top of the Kit tab.
        QVERIFY(QmlTestEnv::find(calculator, QStringLiteral("backButton"))->isVisible());
    }
};

int main(int argc, char **argv)
{
    // The QApplication is built here, before the test object, and qExec then runs the slots with
    // the command-line arguments.
    QApplication app(argc, argv);
    TestKitScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kitscreens.moc"
