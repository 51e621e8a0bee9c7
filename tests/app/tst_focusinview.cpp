// The keyboard focus in the whole window: wherever Tab takes it, on every
// root tab and the pages opened from them, the focused control shows inside
// the window and inside every page or list that scrolls it, and a screen
// reader can name it; Enter presses a focused button as Space does.
#include "InSight.h"
#include "Journey.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>
#include <utility>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

const QSize desktop{1280, 800};
const QSize phone{390, 844};

// Whether `item` shows inside `area` along one axis: whole, or, when it is
// larger than the area, filling it.
bool within(qreal start, qreal end, qreal areaStart, qreal areaEnd)
{
    constexpr qreal slack = 1;
    if (end - start > areaEnd - areaStart)
        return start <= areaStart + slack && end >= areaEnd - slack;
    return start >= areaStart - slack && end <= areaEnd + slack;
}

bool within(const QRectF &item, const QRectF &area)
{
    return within(item.top(), item.bottom(), area.top(), area.bottom()) &&
           within(item.left(), item.right(), area.left(), area.right());
}

// Where an item sits: the object names of it and its ancestors.
QString where(QQuickItem *item)
{
    QStringList path;
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName());
    return path.join(QLatin1Char('/'));
}

// What a screen reader says for the focused control: its own name or, for a
// part of a control (a combo box's or a spin box's text line, a row's
// content), the name of the control it belongs to.
QString spokenName(QQuickItem *item)
{
    for (int depth = 0; item && depth < 4; item = item->parentItem(), ++depth) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface)
            continue;
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// Why the focused control cannot be seen or heard, or nothing.
QString fault(QQuickWindow *window, QQuickItem *item)
{
    if (!item)
        return QStringLiteral("no focus");
    const QString at = QStringLiteral("\"%1\" at %2").arg(spokenName(item), where(item));
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return QStringLiteral("hidden control %1").arg(at);
    const QRectF shown = sceneRect(item);
    if (!within(shown, QRectF(QPointF(0, 0), window->size())))
        return QStringLiteral("outside the window: %1").arg(at);
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable") && !within(shown, sceneRect(up)))
            return QStringLiteral("outside %1: %2").arg(where(up), at);
    if (spokenName(item).isEmpty())
        return QStringLiteral("focused control without a name at %1").arg(where(item));
    return {};
}

Shoot *addShoot(ModelContext *context)
{
    auto *shoot = new Shoot(QStringLiteral("Harbour dawn"), QStringLiteral("Lumen"), ShootType::product,
                            QDateTime::currentDateTime().addDays(3), QStringLiteral("Porto"), true, false, {}, {}, {});
    for (int i = 0; i < 30; ++i)
        shoot->addShot(new Shot(i, QStringLiteral("Harbour"), QStringLiteral("Shot %1").arg(i + 1), ShotSize::wide,
                                ShotAngle::eye, std::nullopt, QStringLiteral("24mm"), ShotPriority::mustHave, 10,
                                false));
    return context->insert(shoot);
}

} // namespace

class TestFocusInView : public QObject {
    Q_OBJECT

    static QQuickItem *focused(const Journey &j) { return j.window() ? j.window()->activeFocusItem() : nullptr; }

    // Opens a screen as a person does: its tab, then its row or button.
    static QQuickItem *open(Journey &j, const QString &screen)
    {
        struct Way {
            QString tab, opener, page;
        };
        static const QHash<QString, Way> ways{
            {"home", {"Home", "", "homeView"}},
            {"shoots", {"Shoots", "", "shootsListView"}},
            {"shoot page", {"Shoots", "shootRow", "shootDetailView"}},
            {"kit", {"Kit", "", "kitView"}},
            {"gear page", {"Kit", "gearRow_", "gearDetailView"}},
            {"learn", {"Learn", "", "learnHomeView"}},
            {"lesson", {"Learn", "lessonRow_", "lessonView"}},
            {"review", {"Review", "", "reviewHomeView"}},
            {"settings", {"Kit", "settingsButton", "settingsStack"}},
        };
        const Way way = ways.value(screen);
        if (!j.openTab(way.tab))
            return nullptr;
        if (!way.opener.isEmpty()) {
            // Rows are named by their kind: the first one.
            QQuickItem *opener = nullptr;
            const bool found = QTest::qWaitFor(
                [&] { return (opener = QmlTestEnv::findPrefixed(j.window()->contentItem(), way.opener)); }, 15000);
            if (!found)
                return nullptr;
            // A row may lie below the window; a toolbar button does not.
            bool inList = false;
            for (QQuickItem *up = opener->parentItem(); up && !inList; up = up->parentItem())
                inList = up->inherits("QQuickFlickable");
            if ((inList && !j.reveal(opener)) || !j.click(opener))
                return nullptr;
        }
        return j.waitFor(way.page);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // As when a screen reader is running: controls publish their names.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void tabKeepsTheFocusInSight_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QSize>("size");
        // A control the walk must reach on the way: the gear rows between the
        // calculator link and the suggestions, the account behind Settings.
        const QList<std::pair<const char *, const char *>> screens{
            {"home", ""},        {"shoots", "shootRow"}, {"shoot page", "shotDelegate"},
            {"kit", "gearRow_"}, {"gear page", ""},      {"learn", "lessonRow_"},
            {"lesson", ""},      {"review", ""},         {"settings", "accountLink"},
        };
        for (const auto &[screen, reached] : screens)
            for (const QSize size : {phone, desktop})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(screen, size == phone ? "phone" : "desktop")))
                    << QString::fromLatin1(screen) << QString::fromLatin1(reached) << size;
    }

    // Tab all the way round, and Shift+Tab back: every control the focus
    // lands on is in sight and named.
    void tabKeepsTheFocusInSight()
    {
        QFETCH(QString, screen);
        QFETCH(QString, reached);
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        addShoot(j.context());
        QVERIFY(open(j, screen));
        QVERIFY(j.settle());

        QStringList faults;
        for (const bool backwards : {false, true}) {
            QList<QPointer<QQuickItem>> seen;
            bool wasReached = reached.isEmpty();
            for (int i = 0; i < 160; ++i) {
                j.key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
                QPointer<QQuickItem> item = focused(j);
                // Brought into view once the key has been handled.
                (void)QTest::qWaitFor([&] { return !item || fault(j.window(), item).isEmpty(); }, 1000);
                if (const QString f = fault(j.window(), item); !f.isEmpty() && !faults.contains(f))
                    faults << f;
                for (QQuickItem *up = item; up && !wasReached; up = up->parentItem())
                    wasReached = up->objectName().startsWith(reached);
                // Round once: the focus is back where the walk began.
                if (seen.size() > 1 && item == seen.first())
                    break;
                seen << item;
            }
            QVERIFY2(seen.size() > 1, "Tab moved nowhere");
            QVERIFY2(wasReached,
                     qPrintable(QStringLiteral("%1 never reached %2").arg(backwards ? "Shift+Tab" : "Tab", reached)));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<Qt::Key>("key");
        for (const QSize size : {phone, desktop}) {
            const QString width = size == phone ? QStringLiteral("phone") : QStringLiteral("desktop");
            const QString tab = size == phone ? QStringLiteral("tabButton4") : QStringLiteral("sidebarTab4");
            QTest::newRow(qPrintable(width + ", root tab, Return")) << size << tab << "kitView" << Qt::Key_Return;
            QTest::newRow(qPrintable(width + ", root tab, Enter")) << size << tab << "kitView" << Qt::Key_Enter;
            QTest::newRow(qPrintable(width + ", toolbar button")) << size << "settingsButton"
                                                                  << "settingsStack" << Qt::Key_Return;
            QTest::newRow(qPrintable(width + ", settings row")) << size << "accountLink"
                                                                << "accountView" << Qt::Key_Return;
        }
    }

    // Tab to a root tab, a toolbar button or a settings row, then Return or
    // the keypad's Enter: it does what a click does.
    void enterPressesTheFocusedButton()
    {
        QFETCH(QSize, size);
        QFETCH(QString, control);
        QFETCH(QString, opens);
        QFETCH(Qt::Key, key);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.waitFor(QStringLiteral("homeView")));
        if (control != QLatin1String("tabButton4") && control != QLatin1String("sidebarTab4")) {
            QVERIFY(open(j, QStringLiteral("kit")));
            if (control == QLatin1String("accountLink"))
                QVERIFY(open(j, QStringLiteral("settings")));
        }
        QVERIFY(j.settle());
        QQuickItem *target = j.waitFor(control);
        QVERIFY(target);
        for (int i = 0; i < 60 && focused(j) != target; ++i)
            j.key(Qt::Key_Tab);
        QCOMPARE(focused(j), target);
        QVERIFY(!j.find(opens));
        j.key(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(j.waitFor(opens));
    }
};

QTEST_MAIN(TestFocusInView)
#include "tst_focusinview.moc"
