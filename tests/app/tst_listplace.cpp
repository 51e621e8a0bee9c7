// A list keeps its place across width changes: the rows wrap anew at each
// width, the view passes through no size at all as a layout adopts it, and
// its current row (the list's Tab stop) would pull the view after it.
#include "QmlTestEnv.h"

#include <QApplication>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

// Forty rows of texts that wrap to a different number of lines at each
// width, in sections, under a header and above a tall footer.
const QByteArray listQml = R"(
    import QtQuick
    import QtQuick.Controls
    import Lomvu
    ApplicationWindow {
        visible: true
        property alias list: list
        ListView {
            id: list
            objectName: "list"
            width: 390
            height: 600
            clip: true
            ListPlace.kept: true
            model: 40
            section.property: "modelData"
            section.criteria: ViewSection.FullString
            section.delegate: Label {
                required property string section
                width: ListView.view.width
                text: Number(section) % 7 === 0 ? "Group " + section : ""
                height: Number(section) % 7 === 0 ? implicitHeight + 12 : 0
            }
            header: Label {
                width: ListView.view.width
                wrapMode: Text.WordWrap
                text: "A header whose words wrap onto more lines as the list narrows, ".repeat(3)
            }
            delegate: Label {
                required property int index
                objectName: "row" + index
                width: ListView.view.width
                wrapMode: Text.WordWrap
                padding: 8
                text: index + " " + "word ".repeat(10 + (index * 7) % 40)
            }
            footer: Label {
                width: ListView.view.width
                wrapMode: Text.WordWrap
                text: "What the list shows below its rows, long enough to scroll through. ".repeat(30)
            }
        }
    })";

// The same wrapping rows in a plain Flickable: a column of them.
const QByteArray flickableQml = R"(
    import QtQuick
    import QtQuick.Controls
    import Lomvu
    ApplicationWindow {
        visible: true
        property alias list: flick
        Flickable {
            id: flick
            width: 390
            height: 600
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight
            ListPlace.kept: true
            ListPlace.rows: column
            Column {
                id: column
                width: flick.width
                Repeater {
                    model: 40
                    delegate: Label {
                        required property int index
                        width: column.width
                        wrapMode: Text.WordWrap
                        padding: 8
                        text: index + " " + "word ".repeat(10 + (index * 7) % 40)
                    }
                }
            }
        }
    })";

// The view has come to rest once a frame leaves it where it was.
bool settled(QQuickItem *view) { return QmlTestEnv::waitStill(view->window()); }

// The view's attached ListPlace.
QObject *placeOf(QQuickItem *view)
{
    for (QObject *child : view->children())
        if (child->inherits("ListPlace"))
            return child;
    return nullptr;
}

// Where the footer's bottom is in the view.
qreal footerBottom(QQuickItem *view)
{
    auto *footer = view->property("footerItem").value<QQuickItem *>();
    return footer ? footer->mapToItem(view, QPointF(0, footer->height())).y() : -1;
}

} // namespace

class TestListPlace : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void widthChangeKeepsThePlace_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("current");
        // The widths the view passes through when its page moves from a
        // phone stack to a desktop sidebar, and back.
        const QList<int> toSidebar{1280, 0, 380};
        const QList<int> back{0, 170, 390};
        const QList<int> both = toSidebar + back;
        for (const QString &where :
             {QStringLiteral("top"), QStringLiteral("between rows"), QStringLiteral("footer"), QStringLiteral("end")}) {
            QTest::newRow(qPrintable(where)) << where << both << false;
            QTest::newRow(qPrintable(where + QStringLiteral(", current row low"))) << where << both << true;
        }
        QTest::newRow("between rows, much narrower") << QStringLiteral("between rows") << QList<int>{120, 390} << true;
    }

    // Scrolled somewhere, the view goes through other widths and comes back:
    // the same row (or the footer) at the top at the same offset; among the
    // rows, the same contentY.
    void widthChangeKeepsThePlace()
    {
        QFETCH(QString, where);
        QFETCH(QList<int>, widths);
        QFETCH(bool, current);
        QQuickWindow *window = m_env->load(listQml, {1280, 800});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(view);
        QVERIFY(settled(view));
        if (where == QLatin1String("between rows")) {
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, 17), Q_ARG(int, 0));
            view->setProperty("contentY", view->property("contentY").toReal() + 23.5);
        } else if (where == QLatin1String("footer")) {
            QMetaObject::invokeMethod(view, "positionViewAtEnd");
            view->setProperty("contentY", view->property("contentY").toReal() - 150.25);
        } else if (where == QLatin1String("end")) {
            QMetaObject::invokeMethod(view, "positionViewAtEnd");
        }
        QVERIFY(settled(view));
        // The current row sits low in the view: a view follows it when it moves.
        if (current) {
            int low = -1;
            QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, low), Q_ARG(qreal, 10),
                                      Q_ARG(qreal, view->property("contentY").toReal() + view->height() - 20));
            if (low >= 0)
                view->setProperty("currentIndex", low);
            QVERIFY(settled(view));
        }
        const qreal contentY = view->property("contentY").toReal();
        QObject *place = placeOf(view);
        QVERIFY(place);
        const int topIndex = place->property("topIndex").toInt();
        const qreal topOffset = place->property("topOffset").toReal();
        QVERIFY(topIndex >= 0);
        const qreal footerBottomBefore = footerBottom(view);

        for (int width : widths)
            view->setWidth(width);
        QVERIFY(settled(view));
        QCOMPARE(place->property("topIndex").toInt(), topIndex);
        QVERIFY2(qAbs(place->property("topOffset").toReal() - topOffset) <= 1,
                 qPrintable(QStringLiteral("%1 px into the row, was %2")
                                .arg(place->property("topOffset").toReal())
                                .arg(topOffset)));
        // Below the rows, the footer shows where it showed.
        if (where == QLatin1String("footer") || where == QLatin1String("end")) {
            const qreal bottom = footerBottom(view);
            QVERIFY2(qAbs(bottom - footerBottomBefore) <= 1,
                     qPrintable(QStringLiteral("%1, was %2").arg(bottom).arg(footerBottomBefore)));
        }
        // Below the rows, the view may have rebuilt the rows above from its
        // estimates on the way (at no width at all every word takes a line):
        // what it shows is the same, though its coordinates have moved.
        if (where == QLatin1String("footer") || where == QLatin1String("end"))
            return;
        QVERIFY2(
            qAbs(view->property("contentY").toReal() - contentY) <= 1,
            qPrintable(QStringLiteral("contentY %1, was %2").arg(view->property("contentY").toReal()).arg(contentY)));
        if (where == QLatin1String("top"))
            QVERIFY(view->property("atYBeginning").toBool());
    }

    // A Flickable that is no list keeps the row at its top the same way.
    void flickableKeepsThePlace()
    {
        QQuickWindow *window = m_env->load(flickableQml, {1280, 800});
        QVERIFY(window);
        auto *view = window->property("list").value<QQuickItem *>();
        QVERIFY(view);
        QVERIFY(settled(view));
        view->setProperty("contentY", 1234.5);
        QVERIFY(settled(view));
        QObject *place = placeOf(view);
        QVERIFY(place);
        const int topIndex = place->property("topIndex").toInt();
        const qreal topOffset = place->property("topOffset").toReal();
        QVERIFY(topIndex > 0);
        for (int width : {0, 170, 1280, 390})
            view->setWidth(width);
        QVERIFY(settled(view));
        QCOMPARE(place->property("topIndex").toInt(), topIndex);
        QVERIFY2(qAbs(view->property("contentY").toReal() - 1234.5) <= 1,
                 qPrintable(QStringLiteral("contentY %1").arg(view->property("contentY").toReal())));
        QVERIFY(qAbs(place->property("topOffset").toReal() - topOffset) <= 1);
    }
};

QTEST_MAIN(TestListPlace)
#include "tst_listplace.moc"
