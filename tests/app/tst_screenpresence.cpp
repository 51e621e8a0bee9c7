// Whether an animated item can be seen: scrolled out of a clipping list,
// hidden by a page or tab, or in a hidden window, it counts as not shown.
// Previews that run step together on one shared tick.
#include "PreviewClock.h"
#include "QmlTestEnv.h"

#include <QApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestScreenPresence : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void followsScrollingHidingAndTheWindow()
    {
        auto engine = m_env->engine();
        QQmlComponent component(engine.get());
        component.setData(R"qml(
import QtQuick
import QtQuick.Window
import Lomvu
Window {
    width: 300
    height: 300
    visible: true
    property alias presence: presence
    property alias flick: flick
    property alias page: page
    Item {
        id: page
        anchors.fill: parent
        Flickable {
            id: flick
            width: 300
            height: 200
            clip: true
            contentHeight: 1000
            Rectangle {
                id: target
                y: 100
                width: 100
                height: 50
                color: "red"
            }
        }
    }
    ScreenPresence { id: presence; item: target }
}
)qml",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *presence = window->property("presence").value<QObject *>();
        QObject *flick = window->property("flick").value<QObject *>();
        QObject *page = window->property("page").value<QObject *>();
        QTRY_VERIFY(presence->property("shown").toBool());

        // Scrolled above the list's clip, then partly back into view.
        flick->setProperty("contentY", 160);
        QTRY_VERIFY(!presence->property("shown").toBool());
        flick->setProperty("contentY", 120);
        QTRY_VERIFY(presence->property("shown").toBool());

        // A page hidden above it (another tab, a page pushed on top).
        page->setProperty("visible", false);
        QTRY_VERIFY(!presence->property("shown").toBool());
        page->setProperty("visible", true);
        QTRY_VERIFY(presence->property("shown").toBool());

        window->hide();
        QTRY_VERIFY(!presence->property("shown").toBool());
    }

    void previewClocksTickTogether()
    {
        PreviewClock a, b, stopped;
        QSignalSpy ticksA(&a, &PreviewClock::triggered);
        QSignalSpy ticksB(&b, &PreviewClock::triggered);
        QSignalSpy ticksStopped(&stopped, &PreviewClock::triggered);
        a.setRunning(true);
        b.setRunning(true);
        // Both fire from the same timer event: as `a` ticks, `b` is one tick behind, never more.
        const auto inStep =
            connect(&a, &PreviewClock::triggered, this, [&] { QCOMPARE(ticksB.size(), ticksA.size() - 1); });
        QTRY_VERIFY(ticksA.size() >= 3);
        QCOMPARE(ticksStopped.size(), 0);
        disconnect(inStep);
        b.setRunning(false);
        const qsizetype bAtStop = ticksB.size();
        QTRY_VERIFY(ticksA.size() >= 6);
        QCOMPARE(ticksB.size(), bAtStop);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestScreenPresence test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenpresence.moc"
