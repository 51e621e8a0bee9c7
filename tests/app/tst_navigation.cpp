// What the window has open, driven as a person drives it: width changes that
// keep lists, details and covers, and Escape taking one step back at a time.
#include "Journey.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>
#include <tuple>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

const QSize desktop{1280, 800};
const QSize phone{390, 844};

// Shown: visible all the way up and inside the window.
bool onScreen(QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->window())
        return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.width() > 0 && box.intersects(QRectF(QPointF(0, 0), item->window()->size()));
}

Shoot *addShoot(ModelContext *context, const QString &title, const QDateTime &date)
{
    auto *shoot = new Shoot(title, QStringLiteral("Lumen"), ShootType::product, date, QStringLiteral("Porto"), true,
                            false, {}, {}, {});
    shoot->addShot(new Shot(0, QStringLiteral("Harbour"), QStringLiteral("Wide of the harbour"), ShotSize::wide,
                            ShotAngle::eye, std::nullopt, QStringLiteral("24mm"), ShotPriority::mustHave, 10, false));
    context->insert(shoot);
    return shoot;
}

// Waits for a view to come to rest: a wheel turn glides on after its last
// notch, and a width change lays the rows out over a few frames.
bool settled(QQuickItem *view) { return QmlTestEnv::waitStill(view->window()); }

// Whether some of `item` shows inside `view`'s visible area.
bool inView(QQuickItem *view, QQuickItem *item)
{
    const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    return shown.intersects(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

// The row at the top of a list's visible area: the highest row (a shoot, a
// gear item, a suggestion, a review, a lesson, a technique card; of cards
// side by side, the leftmost) that shows, what it shows, and how far above
// the view's top it starts.
struct TopRow {
    QPointer<QQuickItem> row;
    QString identity;
    qreal offset = 0;
};

// Rows are told apart by what they show: views reuse them.
QString identityOf(QQuickItem *row)
{
    auto *content = row->property("contentItem").value<QObject *>();
    QObject *record = nullptr;
    for (const char *field : {"shoot", "item", "record"})
        if (!record && content)
            record = content->property(field).value<QObject *>();
    return record ? record->property(record->property("title").isValid() ? "title" : "name").toString()
                  : row->objectName();
}

TopRow topRow(QQuickItem *view)
{
    TopRow top;
    const qreal viewTop = view->mapToScene(QPointF(0, 0)).y();
    QPointF best;
    QList<QQuickItem *> rows;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        rows.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(view);
    for (QQuickItem *item : std::as_const(rows)) {
        const QString name = item->objectName();
        static const QStringList kinds{"shootRow", "gearRow_", "suggestion_", "reviewRow", "lessonRow_", "card_"};
        if (std::none_of(kinds.begin(), kinds.end(), [&](const QString &kind) { return name.startsWith(kind); }))
            continue;
        if (!item->isVisible() || !inView(view, item))
            continue;
        const QPointF at = item->mapToScene(QPointF(0, 0));
        if (top.row && (at.y() > best.y() || (at.y() == best.y() && at.x() >= best.x())))
            continue;
        best = at;
        top.row = item;
        top.offset = viewTop - at.y();
        top.identity = identityOf(item);
    }
    return top;
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT

    static void resize(Journey &j, QSize size)
    {
        j.window()->resize(size);
        QTRY_COMPARE(QmlTestEnv::rootOf(j.window())->width(), qreal(size.width()));
    }

    // A shoot in the store, its screen open from the Shoots list.
    static QQuickItem *openShoot(Journey &j)
    {
        if (!j.openTab(QStringLiteral("Shoots")))
            return nullptr;
        QQuickItem *row = j.waitFor(QStringLiteral("shootRow"));
        if (!j.click(row))
            return nullptr;
        return j.waitFor(QStringLiteral("shootDetailView"));
    }

private slots:
    // Each list tab, 1280 -> 390 -> 1280, with and without a record open: the
    // list is the same (not built again: it keeps its place), narrowing leaves
    // the list alone, and a record open on the phone stack stays open in the
    // detail column once wide again.
    void widthChangeKeepsTheList_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("listPage");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("openDetail");
        const QList<QStringList> tabs{
            {"Learn", "learnHomeView", "lessonRow_", "lessonView"},
            {"Shoots", "shootsListView", "shootRow", "shootDetailView"},
            {"Review", "reviewHomeView", "reviewRow", "reviewReportView"},
            {"Kit", "kitView", "gearRow_", "gearDetailView"},
        };
        for (const QStringList &t : tabs) {
            QTest::newRow(qPrintable(t[0] + QStringLiteral(" list"))) << t[0] << t[1] << t[2] << t[3] << false;
            QTest::newRow(qPrintable(t[0] + QStringLiteral(" detail"))) << t[0] << t[1] << t[2] << t[3] << true;
        }
    }
    void widthChangeKeepsTheList()
    {
        QFETCH(QString, tab);
        QFETCH(QString, listPage);
        QFETCH(QString, row);
        QFETCH(QString, detail);
        QFETCH(bool, openDetail);
        Journey j;
        QVERIFY(j.start(desktop));
        addShoot(j.context(), QStringLiteral("Harbour dawn"), QDateTime::currentDateTime().addDays(3));
        j.context()->insert(new ReviewRecord(QStringLiteral("clip.mp4"), ReviewKind::video, std::nullopt,
                                             QStringLiteral("640×360"), std::nullopt, {}, {}, std::nullopt,
                                             std::nullopt, std::nullopt));
        QVERIFY(j.openTab(tab));
        const QPointer<QQuickItem> list = j.waitFor(listPage);
        QVERIFY(list);
        QTRY_VERIFY(QmlTestEnv::findPrefixed(list, row));
        if (openDetail) {
            QVERIFY(j.click(QmlTestEnv::findPrefixed(list, row)));
            QVERIFY(j.waitFor(detail));
        }

        resize(j, phone);
        // The open detail does not carry over to the phone stack; the list does.
        QTRY_VERIFY(onScreen(list));
        QCOMPARE(j.find(listPage), list.data());
        QVERIFY(QmlTestEnv::findPrefixed(list, row));
        QVERIFY(!j.find(detail));
        QVERIFY(!j.find(QStringLiteral("splitPlaceholder")));

        QPointer<QQuickItem> opened;
        if (openDetail) {
            QVERIFY(j.click(QmlTestEnv::findPrefixed(list, row)));
            QVERIFY((opened = j.waitFor(detail)));
        }
        resize(j, desktop);
        QTRY_VERIFY(onScreen(list));
        QVERIFY(QmlTestEnv::findPrefixed(list, row));
        if (openDetail) {
            // The very page the phone showed, now beside the list.
            QTRY_VERIFY(onScreen(opened));
            QCOMPARE(j.find(detail), opened.data());
            QVERIFY(!j.find(QStringLiteral("splitPlaceholder")));
        } else {
            QVERIFY(j.waitFor(QStringLiteral("splitPlaceholder")));
        }

        // Other tabs and back, and through the widths once more.
        QVERIFY(j.openTab(QStringLiteral("Home")));
        QVERIFY(j.waitFor(QStringLiteral("homeView")));
        QVERIFY(j.openTab(tab));
        QTRY_VERIFY(onScreen(list));
        resize(j, phone);
        QTRY_VERIFY(onScreen(list));
        resize(j, desktop);
        QTRY_VERIFY(onScreen(list));
        QVERIFY(QmlTestEnv::findPrefixed(list, row));
    }

    // The list scrolled on a phone is where it was after a trip through the
    // desktop width.
    void widthChangeKeepsTheScroll_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("first");
        QTest::addColumn<int>("notches");
        // One notch stays among the gear; twelve reach the suggestions below
        // it. The lists of shoots and reviews end in a tall footer; Learn's
        // page is one column of lessons and links; the technique library
        // regroups its cards into as many columns as the width takes.
        const QList<std::tuple<const char *, QString, QString, QString, QSize, int>> rows{
            {"kit phone, rows", "Kit", "", "kitList", phone, 1},
            {"kit phone, suggestions", "Kit", "", "kitList", phone, 12},
            {"kit desktop, rows", "Kit", "", "kitList", desktop, 1},
            {"kit desktop, suggestions", "Kit", "", "kitList", desktop, 12},
            {"shoots phone", "Shoots", "", "shootsList", phone, 3},
            {"shoots phone, at the end", "Shoots", "", "shootsList", phone, 12},
            {"shoots desktop", "Shoots", "", "shootsList", desktop, 3},
            {"shoots desktop, at the end", "Shoots", "", "shootsList", desktop, 12},
            {"review phone", "Review", "", "reviewList", phone, 3},
            {"review phone, at the end", "Review", "", "reviewList", phone, 30},
            {"review desktop", "Review", "", "reviewList", desktop, 3},
            {"review desktop, at the end", "Review", "", "reviewList", desktop, 30},
            {"learn phone", "Learn", "", "learnList", phone, 2},
            {"learn desktop", "Learn", "", "learnList", desktop, 2},
            // An open page goes with the list only from the phone to the
            // desktop: narrowing leaves the list alone on the stack.
            {"techniques phone", "Learn", "techniqueLibraryRow", "techniqueList", phone, 3},
            {"techniques phone, far down", "Learn", "techniqueLibraryRow", "techniqueList", phone, 14},
        };
        for (const auto &[name, tab, link, list, first, notches] : rows)
            QTest::newRow(name) << tab << link << list << first << notches;
    }

    // A list scrolled with the wheel to somewhere between its rows, then the
    // window to the other width and back: the list shows the same row at the
    // top, at the same offset, as before; at the other width that row is
    // still in sight. A page opened from a list (the technique library) makes
    // the trip one way: at the other width the first card it showed is in
    // the top grid row shown, though the cards sit in other columns.
    void widthChangeKeepsTheScroll()
    {
        QFETCH(QString, tab);
        QFETCH(QString, link);
        QFETCH(QString, list);
        QFETCH(QSize, first);
        QFETCH(int, notches);
        const QSize second = first == desktop ? phone : desktop;
        // A row the list hides keeps its size: no loop through its visibility.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/Lomvu/.*Binding loop")));
        Journey j;
        QVERIFY(j.start(first));
        for (int i = 0; i < 40; ++i) {
            addShoot(j.context(), QStringLiteral("Shoot %1").arg(i + 1), QDateTime::currentDateTime().addDays(i + 1));
            j.context()->insert(new ReviewRecord(QStringLiteral("Clip %1").arg(i + 1), ReviewKind::video, std::nullopt,
                                                 QStringLiteral("640×360"), std::nullopt, {}, {}, std::nullopt,
                                                 std::nullopt, std::nullopt));
        }
        QVERIFY(j.openTab(tab));
        if (!link.isEmpty()) {
            QQuickItem *opener = j.waitFor(link);
            QVERIFY(j.reveal(opener));
            QVERIFY(j.click(opener));
        }
        QQuickItem *view = j.waitFor(list);
        QVERIFY(view);
        QVERIFY(j.settle());
        j.wheel(view, notches);
        QVERIFY(settled(view));
        // Measured from the content's start: a view that rebuilds the rows
        // above the ones shown may move its origin, which nobody sees.
        const auto position = [view] {
            return view->property("contentY").toReal() - view->property("originY").toReal();
        };
        const qreal scrolled = position();
        QVERIFY(!view->property("atYBeginning").toBool());
        const TopRow before = topRow(view);
        QVERIFY(before.row);
        const QString rowName = before.row->objectName();

        resize(j, second);
        QTRY_VERIFY(onScreen(view));
        QVERIFY(settled(view));
        // The row showing the same record: the view may have handed the
        // row itself to another.
        QPointer<QQuickItem> again;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            if (!again && item->objectName() == rowName && item->isVisible() && identityOf(item) == before.identity)
                again = item;
            for (QQuickItem *child : item->childItems())
                look(child);
        };
        look(view);
        QVERIFY2(again && onScreen(again) && inView(view, again),
                 qPrintable(QStringLiteral("%1 at %2 px").arg(before.identity).arg(second.width())));
        if (!link.isEmpty()) {
            const TopRow shown = topRow(view);
            QVERIFY(shown.row);
            QCOMPARE(again->mapToScene(QPointF()).y(), shown.row->mapToScene(QPointF()).y());
            return;
        }

        resize(j, first);
        QTRY_VERIFY(onScreen(view));
        QVERIFY(settled(view));
        const TopRow after = topRow(view);
        QCOMPARE(after.identity, before.identity);
        // Within a few pixels, which a reader cannot tell from the same
        // place; a lost place is a whole row or more away.
        constexpr qreal samePlace = 8;
        QVERIFY2(qAbs(after.offset - before.offset) <= samePlace,
                 qPrintable(QStringLiteral("%1 px into the row, was %2").arg(after.offset).arg(before.offset)));
        QVERIFY2(qAbs(position() - scrolled) <= samePlace,
                 qPrintable(QStringLiteral("%1 px down the content, was %2").arg(position()).arg(scrolled)));
    }

    // Start wide on Home, narrow, visit Shoots, go Home, widen, visit Shoots.
    void listBuiltNarrowShowsWide()
    {
        Journey j;
        QVERIFY(j.start(desktop));
        addShoot(j.context(), QStringLiteral("Harbour dawn"), QDateTime::currentDateTime().addDays(3));
        QVERIFY(j.waitFor(QStringLiteral("homeView")));
        resize(j, phone);
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.waitFor(QStringLiteral("shootRow")));
        QVERIFY(j.openTab(QStringLiteral("Home")));
        QVERIFY(j.waitFor(QStringLiteral("homeView")));
        resize(j, desktop);
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.waitFor(QStringLiteral("shootRow")));
        QVERIFY(j.waitFor(QStringLiteral("splitPlaceholder")));
    }

    // On Set belongs to the window: no width change closes it, wherever it
    // was opened from.
    void onSetSurvivesWidthChanges_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QSize>("first");
        QTest::newRow("shoot screen, desktop first") << "shoot" << desktop;
        QTest::newRow("shoot screen, phone first") << "shoot" << phone;
        QTest::newRow("home") << "home" << desktop;
    }
    void onSetSurvivesWidthChanges()
    {
        QFETCH(QString, from);
        QFETCH(QSize, first);
        const QSize second = first == desktop ? phone : desktop;
        Journey j;
        QVERIFY(j.start(first));
        addShoot(j.context(), QStringLiteral("Harbour dawn"), QDateTime::currentDateTime().addDays(3));
        if (from == QLatin1String("shoot")) {
            QVERIFY(openShoot(j));
            QVERIFY(j.click(QStringLiteral("onSetButton")));
        } else {
            QQuickItem *go = j.waitFor(QStringLiteral("goOnSetButton"));
            QVERIFY(j.reveal(go));
            QVERIFY(j.click(go));
        }
        const QPointer<QQuickItem> onSet = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(onSet);

        const QList<QSize> sizes{second, first, second};
        for (const QSize &size : sizes) {
            resize(j, size);
            QVERIFY(j.settle());
            QVERIFY2(onSet && onScreen(onSet), qPrintable(QStringLiteral("%1 px").arg(size.width())));
            // Widening from the phone: the shoot under the cover is open beside
            // the list. (While the cover shows, the screens under it are hidden
            // from a screen reader, so the page is looked for hidden or not.)
            if (from == QLatin1String("shoot") && first == phone && &size == &sizes.first())
                QVERIFY(!QmlTestEnv::findAll(j.window(), QStringLiteral("shootDetailView")).isEmpty());
        }

        QVERIFY(j.click(QStringLiteral("onSetClose")));
        QTRY_VERIFY(!onSet || !onSet->isVisible());
        QVERIFY(j.waitFor(from == QLatin1String("shoot") ? QStringLiteral("shootsList") : QStringLiteral("homeView")));
    }

    // Escape in the new-shoot form closes the innermost popup only; what was
    // typed stays. The next Escape closes the form.
    void escapeClosesTheInnermostPopup_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("opener");
        QTest::newRow("date popup, desktop") << desktop << "dateButton";
        QTest::newRow("date popup, phone") << phone << "dateButton";
        QTest::newRow("place list, desktop") << desktop << "placeCombo";
    }
    void escapeClosesTheInnermostPopup()
    {
        QFETCH(QSize, size);
        QFETCH(QString, opener);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QQuickItem *title = j.waitFor(QStringLiteral("titleField"));
        QVERIFY(j.click(title));
        j.type(QStringLiteral("Harbour dawn"));
        QQuickItem *button = j.waitFor(opener);
        QVERIFY(j.reveal(button));
        QVERIFY(j.click(button));
        QObject *popup = nullptr;
        if (opener == QLatin1String("dateButton")) {
            QQuickItem *grid = j.waitFor(QStringLiteral("dayGrid"));
            QVERIFY(grid);
            popup = grid;
        } else {
            popup = button->property("popup").value<QObject *>();
            QVERIFY(popup);
            QTRY_VERIFY(popup->property("opened").toBool());
        }

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(j.settle()); // anything else the key might close would be closing now
        QVERIFY(onScreen(j.find(QStringLiteral("newShootForm"))));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Harbour dawn"));

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("newShootForm")));
        QVERIFY(j.find(QStringLiteral("shootsListView")));
    }

    // Inside On Set, Escape goes back one page; on its first page it closes
    // On Set and leaves the shoot's screen as it was.
    void escapeInOnSet_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        QTest::newRow("field guide, desktop") << desktop << "onSetFieldGuide"
                                              << "fieldGuideView";
        QTest::newRow("field guide, phone") << phone << "onSetFieldGuide"
                                            << "fieldGuideView";
        QTest::newRow("calculator") << desktop << "openCalculator"
                                    << "calculatorView";
        QTest::newRow("shot editor") << desktop << "shotTextBlock"
                                     << "shotEditorView";
    }
    void escapeInOnSet()
    {
        QFETCH(QSize, size);
        QFETCH(QString, opener);
        QFETCH(QString, page);
        Journey j;
        QVERIFY(j.start(size));
        addShoot(j.context(), QStringLiteral("Harbour dawn"), QDateTime::currentDateTime().addDays(3));
        QVERIFY(openShoot(j));
        QVERIFY(j.click(QStringLiteral("onSetButton")));
        QVERIFY(j.waitFor(QStringLiteral("onSetMain")));
        // The settings card and the shot rows show while rolling.
        QVERIFY(j.click(QStringLiteral("phase_rolling")));
        QQuickItem *button = j.waitFor(opener, j.find(QStringLiteral("onSetMain")));
        QVERIFY(button);
        j.reveal(button); // the toolbar's button needs no scrolling
        QVERIFY(j.click(button));
        QVERIFY(j.waitFor(page));

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(page));
        QVERIFY(j.settle());
        QVERIFY(onScreen(j.find(QStringLiteral("onSetMain"))));

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("onSetMain")));
        QVERIFY(j.find(QStringLiteral("shootDetailView")));
    }

    // On a phone the shoot is pushed over its list: Escape closes its menu
    // first, then goes back to the list.
    void escapeClosesAMenuThenThePage()
    {
        Journey j;
        QVERIFY(j.start(phone));
        addShoot(j.context(), QStringLiteral("Harbour dawn"), QDateTime::currentDateTime().addDays(3));
        QQuickItem *shootPage = openShoot(j);
        QVERIFY(shootPage);
        QVERIFY(j.click(QStringLiteral("shootMenuButton")));
        QObject *popup = shootPage->findChild<QObject *>(QStringLiteral("shootMenu"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(j.settle());
        QVERIFY(onScreen(j.find(QStringLiteral("shootDetailView"))));

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("shootDetailView")));
        QVERIFY(onScreen(j.find(QStringLiteral("shootsList"))));
    }

    // A page pushed in a tab goes back with Escape; the tab's first page stays.
    void escapeGoesBackOnePage()
    {
        Journey j;
        QVERIFY(j.start(phone));
        QQuickItem *tile = j.waitFor(QStringLiteral("toolFieldGuide"));
        QVERIFY(j.reveal(tile));
        QVERIFY(j.click(tile));
        QVERIFY(j.waitFor(QStringLiteral("fieldGuideView")));
        QVERIFY(j.click(
            QmlTestEnv::findPrefixed(j.find(QStringLiteral("fieldGuideView")), QStringLiteral("fieldGuideRow_"))));
        QVERIFY(j.waitFor(QStringLiteral("fieldGuideDetail")));

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fieldGuideDetail")));
        QVERIFY(j.find(QStringLiteral("fieldGuideView")));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fieldGuideView")));
        QVERIFY(j.find(QStringLiteral("homeView")));
        j.key(Qt::Key_Escape);
        QVERIFY(j.settle());
        QVERIFY(j.find(QStringLiteral("homeView")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestNavigation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_navigation.moc"
