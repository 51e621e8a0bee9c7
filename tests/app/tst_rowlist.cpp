// The list block on its own (RowList with ListRow rows, and the window's key
// filter): keys act only on a row in sight, an arrow starts among the rows
// in sight, the stop follows its record when the model changes, Tab runs
// header, stop row, footer, and a row is heard by its name and description.
#include "QmlTestEnv.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

const QByteArray listQml = R"(
    import QtQuick
    import QtQuick.Controls
    import Lomvu
    ApplicationWindow {
        id: window
        visible: true
        property alias list: list
        property string clicked: ""
        property string menu: ""
        property var names: Array.from({ length: 60 }, (_, i) => "r" + i)
        Column {
            Button { objectName: "before"; text: "Before" }
            RowList {
                id: list
                objectName: "list"
                width: 390
                height: 400
                model: window.names
                recordAt: i => window.names[i]
                header: Button { objectName: "headerButton"; text: "Header" }
                footer: Button { objectName: "footerButton"; text: "Footer" }
                delegate: ListRow {
                    required property string modelData
                    objectName: "row_" + modelData
                    text: modelData
                    description: "about " + modelData
                    onClicked: window.clicked = modelData
                    onMenuRequested: window.menu = modelData
                }
            }
            Button { objectName: "after"; text: "After" }
        }
    })";

// A row made by hand, as a screen makes one around a control of its own:
// it writes nothing of the list's stop or of the view's pool.
const QByteArray handMadeQml = R"(
    import QtQuick
    import QtQuick.Controls
    import Lomvu
    ApplicationWindow {
        id: window
        visible: true
        property alias list: list
        function keepFirst(n) { rows.remove(n, rows.count - n) }
        ListModel { id: rows }
        Component.onCompleted: {
            for (let i = 0; i < 60; ++i)
                rows.append({ name: "r" + i })
        }
        Column {
            Button { objectName: "before"; text: "Before" }
            RowList {
                id: list
                objectName: "list"
                width: 390
                height: 400
                reuseItems: true
                model: rows
                delegate: FocusScope {
                    id: entry
                    required property string name
                    required property int index
                    objectName: "row_" + name
                    width: ListView.view ? ListView.view.width : 0
                    height: 48
                    RowInView.tracked: true
                    Button {
                        anchors.fill: parent
                        text: entry.name
                        focus: true
                    }
                }
            }
            Button { objectName: "after"; text: "After" }
        }
    })";

// A list of rows made by hand as a screen makes them: the delegate (%1)
// carries RowInView.tracked and nothing more of the list's.
const char *ownRowsQml = R"(
    import QtQuick
    import QtQuick.Controls
    import Lomvu
    ApplicationWindow {
        id: window
        visible: true
        property alias list: list
        Column {
            Button { objectName: "before"; text: "Before" }
            RowList {
                id: list
                objectName: "list"
                width: 390
                height: 400
                model: Array.from({ length: 40 }, (_, i) => "r" + i)
                header: Button { objectName: "headerButton"; text: "Header" }
                footer: Button { objectName: "footerButton"; text: "Footer" }
                delegate: %1
            }
            Button { objectName: "after"; text: "After" }
        }
    })";

// A list that can be taken away while its window stays.
const QByteArray goingQml = R"(
    import QtQuick
    import QtQuick.Controls
    import Lomvu
    ApplicationWindow {
        id: window
        visible: true
        property bool listShown: true
        Loader {
            active: window.listShown
            sourceComponent: RowList {
                width: 390
                height: 400
                cacheBuffer: 800
                model: 60
                delegate: ListRow {
                    required property int index
                    objectName: "row_" + index
                    text: "r" + index
                }
            }
        }
    })";

// The rows a screen reader is told were shown or hidden.
QStringList &toldRows()
{
    static QStringList told;
    return told;
}
void recordRow(QAccessibleEvent *event)
{
    const bool shownOrHidden = event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
    if (shownOrHidden && event->object() && event->object()->objectName().startsWith(QLatin1String("row_")))
        toldRows() << event->object()->objectName();
}

QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QQuickItem *rowAt(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (item->objectName().startsWith(QLatin1String("row_")))
            return item;
    return nullptr;
}

} // namespace

class TestRowList : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    static bool wholeInView(QQuickItem *row, QQuickItem *view)
    {
        return row && row->isVisible() && sceneRect(view).adjusted(-1, -1, 1, 1).contains(sceneRect(row));
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<QmlTestEnv>();
        // As when a screen reader is running: rows tell it when they show.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void cleanupTestCase() { m_env.reset(); }

    void keysOnlyOnRowsInSight_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("notches");
        QTest::newRow("Space, just out of sight") << int(Qt::Key_Space) << 3;
        QTest::newRow("Return, far away") << int(Qt::Key_Return) << 15;
        QTest::newRow("Enter, far away") << int(Qt::Key_Enter) << 15;
        QTest::newRow("menu key, far away") << int(Qt::Key_Menu) << 15;
    }

    // A row given the keyboard, then scrolled away with the wheel: its key
    // does nothing; Down puts the keyboard on a row wholly in sight without
    // scrolling, and the key works there.
    void keysOnlyOnRowsInSight()
    {
        QFETCH(int, key);
        QFETCH(int, notches);
        QQuickWindow *window = m_env->load(listQml, {390, 600});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *first = QmlTestEnv::find(window, QStringLiteral("row_r0"));
        QVERIFY(QmlTestEnv::click(first));
        QTRY_VERIFY(rowAt(window->activeFocusItem()) == first);
        window->setProperty("clicked", QString());
        QmlTestEnv::key(window, Qt::Key_Down);
        QTRY_COMPARE(rowAt(window->activeFocusItem())->objectName(), QStringLiteral("row_r1"));

        // Away with the wheel, until the row is out of the view.
        QQuickItem *focusedRow = rowAt(window->activeFocusItem());
        for (int i = 0; i < 50 && sceneRect(focusedRow).intersects(sceneRect(view)); ++i)
            QmlTestEnv::wheel(view, 1);
        QmlTestEnv::wheel(view, notches - 3);
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(!sceneRect(focusedRow).intersects(sceneRect(view)) || !focusedRow->isVisible());
        QmlTestEnv::key(window, Qt::Key(key));
        QVERIFY(QmlTestEnv::waitStill(window));
        QCOMPARE(window->property("clicked").toString(), QString());
        QCOMPARE(window->property("menu").toString(), QString());

        const qreal scrolled = view->property("contentY").toReal();
        QmlTestEnv::key(window, Qt::Key_Down);
        QTRY_VERIFY(rowAt(window->activeFocusItem()));
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *now = rowAt(window->activeFocusItem());
        QVERIFY2(wholeInView(now, view), qPrintable(now->objectName()));
        QVERIFY(qAbs(view->property("contentY").toReal() - scrolled) < now->height());
        QCOMPARE(view->property("currentItem").value<QQuickItem *>(), now);
        QmlTestEnv::key(window, Qt::Key(key));
        if (key == Qt::Key_Menu)
            QTRY_COMPARE(window->property("menu").toString(), now->property("modelData").toString());
        else
            QTRY_COMPARE(window->property("clicked").toString(), now->property("modelData").toString());
    }

    // The stop is the record's: rows put before it leave the keyboard's row
    // on the same record.
    void stopKeptByRecord()
    {
        QQuickWindow *window = m_env->load(listQml, {390, 600});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("row_r3"))));
        QTRY_COMPARE(view->property("currentIndex").toInt(), 3);
        QStringList names{QStringLiteral("n0"), QStringLiteral("n1")};
        for (int i = 0; i < 60; ++i)
            names << QStringLiteral("r%1").arg(i);
        window->setProperty("names", names);
        QTRY_COMPARE(view->property("currentIndex").toInt(), 5);
        QCOMPARE(view->property("currentItem").value<QQuickItem *>()->property("modelData").toString(),
                 QStringLiteral("r3"));
    }

    // Tab runs the control before, the header, the stop row, the footer and
    // the control after; Shift+Tab back the same way, through a row in sight. The rows the view
    // builds as it scrolls do not change the order.
    void tabOrder()
    {
        QQuickWindow *window = m_env->load(listQml, {390, 600});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(QmlTestEnv::waitStill(window));
        // The view builds more rows (added after its header and footer).
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, 30), Q_ARG(int, 0));
        QMetaObject::invokeMethod(view, "positionViewAtBeginning");
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("before"))));
        const QStringList forward{QStringLiteral("headerButton"), QStringLiteral("row_r0"),
                                  QStringLiteral("footerButton"), QStringLiteral("after")};
        for (const QString &name : forward) {
            QmlTestEnv::key(window, Qt::Key_Tab);
            QTRY_COMPARE(window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(), name);
        }
        // Back: the footer scrolled the first row away, so the stop is now a
        // row in sight.
        QmlTestEnv::key(window, Qt::Key_Backtab);
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QStringLiteral("footerButton"));
        QmlTestEnv::key(window, Qt::Key_Backtab);
        QTRY_VERIFY(rowAt(window->activeFocusItem()));
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(wholeInView(rowAt(window->activeFocusItem()), view));
        QmlTestEnv::key(window, Qt::Key_Backtab);
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QStringLiteral("headerButton"));
        QmlTestEnv::key(window, Qt::Key_Backtab);
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QStringLiteral("before"));
    }

    // A row made by hand that writes none of the list's protocol keeps it
    // all the same: scrolled away with the stop, it hands the stop on to a
    // row in sight, where Shift+Tab comes back into the list; rows the view
    // puts aside for reuse are not shown where they last stood.
    void handMadeRowsKeepTheProtocol()
    {
        QQuickWindow *window = m_env->load(handMadeQml, {390, 600});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("before"))));
        QmlTestEnv::key(window, Qt::Key_Tab);
        QTRY_COMPARE(rowAt(window->activeFocusItem()), QmlTestEnv::find(window, QStringLiteral("row_r0")));
        QmlTestEnv::key(window, Qt::Key_Tab);
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QStringLiteral("after"));

        QmlTestEnv::wheel(view, 15);
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(view->property("contentY").toReal() > 4 * 48);
        QmlTestEnv::key(window, Qt::Key_Backtab);
        QTRY_VERIFY(rowAt(window->activeFocusItem()));
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY2(wholeInView(rowAt(window->activeFocusItem()), view),
                 qPrintable(rowAt(window->activeFocusItem())->objectName()));

        QMetaObject::invokeMethod(view, "positionViewAtBeginning");
        QVERIFY(QmlTestEnv::waitStill(window));
        QMetaObject::invokeMethod(window, "keepFirst", Q_ARG(QVariant, 3));
        QVERIFY(QmlTestEnv::waitStill(window));
        QStringList shown;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *row : content->childItems())
            if (row->objectName().startsWith(QLatin1String("row_")) && row->isVisible())
                shown << row->objectName();
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("row_r0"), QStringLiteral("row_r1"), QStringLiteral("row_r2")}));
    }

    void ownRowsAreOneStop_data()
    {
        QTest::addColumn<QString>("delegate");
        // The Tab stops of the stop row: its controls.
        QTest::addColumn<int>("stops");
        QTest::newRow("a control inside a focus scope") << QStringLiteral(R"(FocusScope {
                    id: entry
                    required property string modelData
                    objectName: "row_" + modelData
                    width: ListView.view ? ListView.view.width : 0
                    height: 48
                    RowInView.tracked: true
                    Button {
                        anchors.fill: parent
                        text: entry.modelData
                        focus: true
                    }
                })") << 1;
        QTest::newRow("a swipe row") << QStringLiteral(R"(SwipeDelegate {
                    required property string modelData
                    objectName: "row_" + modelData
                    width: ListView.view ? ListView.view.width : 0
                    text: modelData
                    RowInView.tracked: true
                })") << 1;
        // A second control, written as any control is: the row writes
        // nothing of the stop for it either.
        QTest::newRow("a focus scope with a second button") << QStringLiteral(R"(FocusScope {
                    id: entry
                    required property string modelData
                    objectName: "row_" + modelData
                    width: ListView.view ? ListView.view.width : 0
                    height: 48
                    RowInView.tracked: true
                    Row {
                        anchors.fill: parent
                        Button {
                            width: 300
                            height: parent.height
                            text: entry.modelData
                            focus: true
                        }
                        Button {
                            width: 90
                            height: parent.height
                            text: "More"
                        }
                    }
                })") << 2;
        QTest::newRow("a list row with a button inside") << QStringLiteral(R"(ListRow {
                    id: row
                    required property string modelData
                    objectName: "row_" + modelData
                    text: modelData
                    contentItem: Row {
                        Label {
                            width: 300
                            text: row.text
                        }
                        Button { text: "More" }
                    }
                })") << 2;
    }

    // Rows made by hand are one Tab stop between the list's header and
    // footer, and a row the mouse gives the keyboard to becomes that stop.
    void ownRowsAreOneStop()
    {
        QFETCH(QString, delegate);
        QFETCH(int, stops);
        QQuickWindow *window = m_env->load(QString::fromUtf8(ownRowsQml).arg(delegate).toUtf8(), {390, 600});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(QmlTestEnv::waitStill(window));
        auto focusName = [&] {
            QQuickItem *focus = window->activeFocusItem();
            QQuickItem *row = rowAt(focus);
            return row ? row->objectName() : focus ? focus->objectName() : QString();
        };
        QQuickItem *third = QmlTestEnv::find(window, QStringLiteral("row_r3"));
        QVERIFY(QmlTestEnv::click(third));
        QTRY_COMPARE(focusName(), QStringLiteral("row_r3"));
        QCOMPARE(view->property("currentIndex").toInt(), 3);
        QList<std::pair<Qt::Key, const char *>> steps{
            {Qt::Key_Backtab, "headerButton"}, {Qt::Key_Backtab, "before"}, {Qt::Key_Tab, "headerButton"}};
        for (int i = 0; i < stops; ++i)
            steps.append({Qt::Key_Tab, "row_r3"});
        steps.append({{Qt::Key_Tab, "footerButton"}, {Qt::Key_Tab, "after"}});
        for (const auto &[key, name] : steps) {
            const QQuickItem *was = window->activeFocusItem();
            QmlTestEnv::key(window, key);
            QTRY_VERIFY(window->activeFocusItem() != was);
            QCOMPARE(focusName(), QLatin1String(name));
        }
    }

    void rowsLeftAloneAsTheyGo_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("the list goes") << false;
        QTest::newRow("the window goes") << true;
    }

    // A list or window being taken apart takes its rows one by one: the rows
    // it built ahead, out of sight and hidden, are neither shown nor told of
    // to a screen reader on the way out (those in sight Qt itself tells of).
    void rowsLeftAloneAsTheyGo()
    {
        QFETCH(bool, window);
        QQuickWindow *shown = m_env->load(goingQml, {390, 600});
        QVERIFY(shown);
        QVERIFY(QmlTestEnv::waitStill(shown));
        QStringList ahead;
        for (QQuickItem *row :
             QmlTestEnv::findAll(shown, QStringLiteral("row_12"), false).value(0)->parentItem()->childItems())
            if (row->objectName().startsWith(QLatin1String("row_")) && !row->isVisible())
                ahead << row->objectName();
        QVERIFY(ahead.contains(QStringLiteral("row_12")));
        toldRows().clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordRow);
        if (window) {
            m_env->unload();
        } else {
            shown->setProperty("listShown", false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QAccessible::installUpdateHandler(previous);
        QStringList told;
        for (const QString &row : std::as_const(toldRows()))
            if (ahead.contains(row))
                told << row;
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u' ')));
    }

    // A row is one element: named by its text, described, a list item.
    void rowIsHeardOnce()
    {
        QQuickWindow *window = m_env->load(listQml, {390, 600});
        QVERIFY(window);
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *row = QmlTestEnv::find(window, QStringLiteral("row_r2"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("r2"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("about r2"));
        QCOMPARE(iface->role(), QAccessible::ListItem);
        for (int i = 0; i < iface->childCount(); ++i)
            QVERIFY(iface->child(i)->text(QAccessible::Name) != QStringLiteral("r2"));
    }
};

QTEST_MAIN(TestRowList)
#include "tst_rowlist.moc"
