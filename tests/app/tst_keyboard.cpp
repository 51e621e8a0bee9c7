// The whole window from the keyboard alone: every list is reached with Tab,
// moved through with the arrows, opened with Enter or Space and left with Tab;
// a shot or a shoot is deleted with the Delete key or the row's menu; the
// new-shoot form is walked with Tab without typing tabs into its fields.
#include "GearItem.h"
#include "InSight.h"
#include "Journey.h"
#include "LongLists.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>
#include <tuple>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

// The nearest item with an object name at or above `item`.
QString nameAt(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return {};
}

bool within(QQuickItem *item, QQuickItem *ancestor)
{
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

Shoot *seedShoot(ModelContext *context, const QString &title, int daysAhead, const QStringList &shots)
{
    auto *shoot = new Shoot(title, QStringLiteral("Lumen"), ShootType::interview,
                            QDateTime(QDate::currentDate().addDays(daysAhead), QTime(9, 0)), QStringLiteral("Porto"),
                            true, false, {}, {}, {});
    int order = 0;
    for (const QString &s : shots)
        shoot->addShot(new Shot(order++, QStringLiteral("Interview"), s, ShotSize::medium, ShotAngle::eye, std::nullopt,
                                QStringLiteral("35mm"), ShotPriority::niceToHave, 10, false));
    return context->insert(shoot);
}

// The record a row shows: its content's shoot, shot or gear item.
QObject *recordOf(QQuickItem *row)
{
    auto *content = row ? row->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return nullptr;
    for (const char *name : {"shoot", "shot", "item", "record"})
        if (auto *record = content->property(name).value<QObject *>())
            return record;
    return nullptr;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    static QQuickItem *focused(const Journey &j) { return j.focused(); }

    static bool tabTo(Journey &j, const std::function<bool(QQuickItem *)> &wanted, bool backwards = false,
                      int presses = 120)
    {
        return j.tabTo(wanted, presses, backwards);
    }
    static bool tabToName(Journey &j, const QString &prefix) { return j.tabToName(prefix); }

    static bool openTabByKeys(Journey &j, const QString &title) { return j.openTabByKeys(title); }

    // The row the keyboard is on shows a mark of its own.
    static bool marked(QQuickItem *row)
    {
        auto *background = row ? row->property("background").value<QQuickItem *>() : nullptr;
        return background && background->property("border").value<QObject *>() &&
               background->property("border").value<QObject *>()->property("width").toReal() >= 2;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void listsOpenFromTheKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // A shoot, one of its shots, a kit item, a lesson and a technique, each
    // opened with Tab, an arrow and Enter or Space; the row the keyboard is
    // on is marked, and only it.
    void listsOpenFromTheKeyboard()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        const bool pt = language == QLatin1String("pt");
        seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2, {QStringLiteral("Wide"), QStringLiteral("Hands")});
        Shoot *second = seedShoot(j.context(), QStringLiteral("Studio day"), 5,
                                  {QStringLiteral("Portrait"), QStringLiteral("Detail"), QStringLiteral("Close")});

        // Shoots: the first row, then the second with the arrow.
        QVERIFY(openTabByKeys(j, pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.waitFor(QStringLiteral("shootRow")));
        QVERIFY(tabToName(j, QStringLiteral("shootRow")));
        j.key(Qt::Key_Down);
        QQuickItem *row = focused(j);
        QCOMPARE(row->objectName(), QStringLiteral("shootRow"));
        QVERIFY(marked(row));
        QCOMPARE(recordOf(row), second);
        int markedRows = 0;
        for (QQuickItem *r : j.findAll(QStringLiteral("shootRow")))
            markedRows += marked(r) ? 1 : 0;
        QCOMPARE(markedRows, 1);
        j.key(Qt::Key_Return);
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QTRY_COMPARE(detail->property("shoot").value<QObject *>(), second);

        // A shot of it: the second, opened with Space.
        QVERIFY(tabTo(j, [&](QQuickItem *item) {
            return item->objectName() == QLatin1String("shotDelegate") && within(item, detail);
        }));
        j.key(Qt::Key_Down);
        QVERIFY(marked(focused(j)));
        j.key(Qt::Key_Space);
        QQuickItem *titleField = j.waitFor(QStringLiteral("shotTitleField"));
        QVERIFY(titleField);
        QTRY_COMPARE(titleField->property("text").toString(), QStringLiteral("Detail"));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("shotTitleField")));

        // Kit: the second owned item.
        QVERIFY(openTabByKeys(j, QStringLiteral("Kit")));
        QVERIFY(j.waitFor(QStringLiteral("kitList")));
        QVERIFY(tabToName(j, QStringLiteral("gearRow_")));
        j.key(Qt::Key_Down);
        row = focused(j);
        QVERIFY(row->objectName().startsWith(QLatin1String("gearRow_")));
        QVERIFY(marked(row));
        QObject *gearItem = recordOf(row);
        QVERIFY(gearItem);
        j.key(Qt::Key_Return);
        QQuickItem *gear = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(gear);
        QTRY_COMPARE(gear->property("item").value<QObject *>(), gearItem);

        // Learn: the second lesson, then a technique from the library.
        QVERIFY(openTabByKeys(j, pt ? QStringLiteral("Aprender") : QStringLiteral("Learn")));
        QVERIFY(tabToName(j, QStringLiteral("lessonRow_")));
        const QString firstLesson = focused(j)->objectName();
        j.key(Qt::Key_Down);
        row = focused(j);
        QVERIFY(row->objectName().startsWith(QLatin1String("lessonRow_")));
        QVERIFY(row->objectName() != firstLesson);
        QVERIFY(marked(row));
        const QString lessonId = row->objectName().mid(QStringLiteral("lessonRow_").size());
        j.key(Qt::Key_Return);
        QQuickItem *lesson = j.waitFor(QStringLiteral("lessonView"));
        QVERIFY(lesson);
        QTRY_COMPARE(lesson->property("lessonId").toString(), lessonId);

        if (size.width() < 700) { // back to the list
            QVERIFY(tabToName(j, QStringLiteral("backButton")));
            j.key(Qt::Key_Space);
        }
        QTRY_VERIFY(j.find(QStringLiteral("techniqueLibraryRow")));
        QVERIFY(tabToName(j, QStringLiteral("techniqueLibraryRow")));
        j.key(Qt::Key_Return);
        QVERIFY(j.waitFor(QStringLiteral("techniqueLibraryView")));
        QVERIFY(tabToName(j, QStringLiteral("card_")));
        const QString firstCard = focused(j)->objectName();
        j.key(Qt::Key_Down);
        j.key(Qt::Key_Right);
        QQuickItem *card = focused(j);
        QVERIFY(card->objectName().startsWith(QLatin1String("card_")));
        QVERIFY(card->objectName() != firstCard);
        const QString techniqueId = card->objectName().mid(5);
        j.key(Qt::Key_Enter);
        QQuickItem *technique = j.waitFor(QStringLiteral("techniqueDetailView"));
        QVERIFY(technique);
        QTRY_COMPARE(technique->property("techniqueId").toString(), techniqueId);
    }

    // After a search the arrows walk the grid as it now stands: the cards
    // that stayed moved to new places, and Down lands on the card below.
    void shotEditorTakesTypingAtOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    // The shot editor opened from its row with the keyboard: what is typed at
    // once goes into the title.
    void shotEditorTakesTypingAtOnce()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2, {QStringLiteral("Wide")});
        QVERIFY(openTabByKeys(j, QStringLiteral("Shoots")));
        QVERIFY(j.waitFor(QStringLiteral("shootRow")));
        QVERIFY(tabToName(j, QStringLiteral("shootRow")));
        j.key(Qt::Key_Return);
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QVERIFY(tabTo(j, [&](QQuickItem *item) {
            return item->objectName() == QLatin1String("shotDelegate") && within(item, detail);
        }));
        j.key(Qt::Key_Return);
        QQuickItem *titleField = j.waitFor(QStringLiteral("shotTitleField"));
        QVERIFY(titleField);
        QTRY_COMPARE(focused(j), titleField);
        j.type(QStringLiteral("Pier "));
        QTRY_VERIFY(titleField->property("text").toString().contains(QLatin1String("Pier ")));
        QTRY_VERIFY(shoot->shots().first()->title().contains(QLatin1String("Pier ")));
    }

    void libraryArrowsAfterSearch()
    {
        Journey j;
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(QStringLiteral("Learn")));
        QQuickItem *link = j.waitFor(QStringLiteral("techniqueLibraryRow"));
        QVERIFY(j.reveal(link));
        QVERIFY(j.click(link));
        QQuickItem *library = j.waitFor(QStringLiteral("techniqueLibraryView"));
        QVERIFY(library);
        QObject *logic = library->property("logic").value<QObject *>();
        QVERIFY(j.click(QStringLiteral("techniqueSearch")));
        j.type(QStringLiteral("pu"));
        QTRY_VERIFY(!j.find(QStringLiteral("card_lockedOff"), library));

        QVERIFY(tabToName(j, QStringLiteral("card_")));
        QString at = focused(j)->objectName().mid(5);
        auto step = [logic](const QString &from, int dx, int dy) {
            QVariantMap to;
            QMetaObject::invokeMethod(logic, "step", Q_RETURN_ARG(QVariantMap, to), Q_ARG(QString, from),
                                      Q_ARG(int, dx), Q_ARG(int, dy));
            return to.value(QStringLiteral("id")).toString();
        };
        QCOMPARE(at, step(QString(), 0, 0)); // the first card shown
        for (const auto &[key, dx, dy] :
             {std::tuple{Qt::Key_Down, 0, 1}, std::tuple{Qt::Key_Right, 1, 0}, std::tuple{Qt::Key_Down, 0, 1},
              std::tuple{Qt::Key_Left, -1, 0}, std::tuple{Qt::Key_Up, 0, -1}}) {
            const QString expected = step(at, dx, dy);
            QVERIFY(!expected.isEmpty());
            j.key(key);
            QTRY_COMPARE(focused(j)->objectName(), QStringLiteral("card_") + expected);
            // The card with the focus shows whole in the list.
            QQuickItem *card = focused(j);
            QQuickItem *list = j.find(QStringLiteral("techniqueList"), library);
            const QRectF shown = list->mapRectToScene(list->boundingRect());
            QTRY_VERIFY(shown.contains(card->mapRectToScene(card->boundingRect())));
            at = expected;
        }
    }

    void tabLeavesEveryList_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("row");
        QTest::newRow("shoots") << QStringLiteral("Shoots") << QStringLiteral("shootRow");
        QTest::newRow("kit") << QStringLiteral("Kit") << QStringLiteral("gearRow_");
        QTest::newRow("lessons") << QStringLiteral("Learn") << QStringLiteral("lessonRow_");
        QTest::newRow("shots") << QStringLiteral("Shoots") << QStringLiteral("shotDelegate");
        QTest::newRow("techniques") << QStringLiteral("Learn") << QStringLiteral("card_");
    }

    // Focus that enters a list leaves it again both ways, after moving
    // inside it, and is one stop for the whole list.
    void tabLeavesEveryList()
    {
        QFETCH(QString, tab);
        QFETCH(QString, row);
        Journey j;
        QVERIFY(j.start({1280, 800}));
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2,
                                 {QStringLiteral("Wide"), QStringLiteral("Hands"), QStringLiteral("Close")});
        seedShoot(j.context(), QStringLiteral("Studio day"), 5, {});
        QVERIFY(j.openTab(tab));
        if (row == QLatin1String("shotDelegate")) {
            QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
            QTRY_COMPARE(j.waitFor(QStringLiteral("shootDetailView"))->property("shoot").value<QObject *>(), shoot);
        } else if (row == QLatin1String("card_")) {
            QQuickItem *link = j.waitFor(QStringLiteral("techniqueLibraryRow"));
            QVERIFY(j.reveal(link));
            QVERIFY(j.click(link));
        }
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, row));
        QQuickItem *firstRow = focused(j);
        j.key(Qt::Key_Down);
        QVERIFY(focused(j)->objectName().startsWith(row));
        QVERIFY(focused(j) != firstRow);

        // On a row, or on one of the row's own buttons.
        auto inRow = [&](QQuickItem *item) {
            for (; item; item = item->parentItem())
                if (item->objectName().startsWith(row))
                    return true;
            return false;
        };
        // Out of the rows, after at most the row's own buttons.
        auto leave = [&](bool backwards) {
            for (int i = 0; i < 3; ++i) {
                j.key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
                if (!inRow(focused(j)))
                    return true;
            }
            return false;
        };
        QVERIFY2(leave(false), qPrintable(nameAt(focused(j))));
        // Backwards: back at the row it left, then out again.
        QVERIFY(tabTo(
            j, [&](QQuickItem *item) { return item->objectName().startsWith(row); }, true, 6));
        QVERIFY2(leave(true), qPrintable(nameAt(focused(j))));
    }

    void tabEntersAScrolledList_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("backwards");
        const QSize desktop(1280, 800);
        const QSize phone(390, 844);
        QTest::newRow("shoots desktop") << QStringLiteral("Shoots") << QStringLiteral("shootRow")
                                        << QStringLiteral("shootsList") << desktop << false;
        QTest::newRow("shoots phone") << QStringLiteral("Shoots") << QStringLiteral("shootRow")
                                      << QStringLiteral("shootsList") << phone << false;
        QTest::newRow("kit desktop") << QStringLiteral("Kit") << QStringLiteral("gearRow_") << QStringLiteral("kitList")
                                     << desktop << false;
        QTest::newRow("kit phone") << QStringLiteral("Kit") << QStringLiteral("gearRow_") << QStringLiteral("kitList")
                                   << phone << false;
        QTest::newRow("kit phone, backwards")
            << QStringLiteral("Kit") << QStringLiteral("gearRow_") << QStringLiteral("kitList") << phone << true;
        QTest::newRow("shots") << QStringLiteral("Shoots") << QStringLiteral("shotDelegate")
                               << QStringLiteral("detailList") << desktop << false;
        // Backwards from below the shots, Tab reaches the rows before the
        // shoot's fields above them, which would scroll the list back up.
        QTest::newRow("shots, backwards") << QStringLiteral("Shoots") << QStringLiteral("shotDelegate")
                                          << QStringLiteral("detailList") << desktop << true;
        QTest::newRow("shots phone, backwards") << QStringLiteral("Shoots") << QStringLiteral("shotDelegate")
                                                << QStringLiteral("detailList") << phone << true;
        QTest::newRow("techniques") << QStringLiteral("Learn") << QStringLiteral("card_")
                                    << QStringLiteral("techniqueList") << desktop << false;
    }

    // The row the keyboard left is scrolled away with the wheel while the
    // focus is elsewhere: Tab still enters the list, on a row the user can
    // see, without scrolling it; the arrows move from there and Enter opens
    // the row.
    void tabEntersAScrolledList()
    {
        QFETCH(QString, tab);
        QFETCH(QString, row);
        QFETCH(QString, list);
        QFETCH(QSize, size);
        QFETCH(bool, backwards);
        Journey j;
        QVERIFY(j.start(size));
        const bool shots = row == QLatin1String("shotDelegate");
        const bool cards = row == QLatin1String("card_");
        if (shots) {
            QStringList titles;
            for (int i = 0; i < 60; ++i)
                titles << QStringLiteral("Shot %1").arg(i + 1);
            seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2, titles);
        } else if (row == QLatin1String("gearRow_")) {
            // More gear than the starter kit: rows stay in sight once the
            // first is scrolled away.
            for (int i = 0; i < 80; ++i)
                j.context()->insert(
                    new GearItem(QStringLiteral("Prime %1").arg(i + 1), GearKind::primeLens, {}, std::nullopt, false));
        } else {
            for (int i = 0; i < 40; ++i)
                seedShoot(j.context(), QStringLiteral("Shoot %1").arg(i + 1), i + 1, {});
        }
        QVERIFY(j.openTab(tab));
        if (shots) {
            QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
            QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
        } else if (cards) {
            QQuickItem *link = j.waitFor(QStringLiteral("techniqueLibraryRow"));
            QVERIFY(j.reveal(link));
            QVERIFY(j.click(link));
        }
        QQuickItem *view = j.waitFor(list);
        QVERIFY(view);
        QVERIFY(j.settle());

        // The keyboard visits the list and leaves it: the row it left is the
        // list's stop.
        QVERIFY(tabToName(j, row));
        // The row's record (a card has none: its name is its own): the view
        // hands the row itself to other records as it scrolls.
        QPointer<QQuickItem> left = rowOf(focused(j), row);
        QVERIFY(left);
        const QString leftName = left->objectName();
        const QPointer<QObject> leftRecord = recordOf(left);
        for (int i = 0; i < 3 && rowOf(focused(j), row); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY(!rowOf(focused(j), row));

        // The wheel takes that row out of the view.
        auto leftShows = [&] {
            for (QQuickItem *r : j.findAll(leftName))
                if ((cards || recordOf(r) == leftRecord) && partInView(r, view))
                    return true;
            return false;
        };
        // Out of sight and no further: at rest, the list hands its stop on.
        QVERIFY(scrollAway(j, view, leftShows, 0));
        const qreal scrolled = view->property("contentY").toReal();
        QVERIFY(!view->property("atYBeginning").toBool());

        // Backwards, a row's own buttons come before the row.
        QVERIFY2(tabTo(
                     j, [&](QQuickItem *item) { return item->objectName().startsWith(row); }, backwards),
                 "Tab passed over the list");
        QPointer<QQuickItem> entered = rowOf(focused(j), row);
        QVERIFY(entered);
        const QPointer<QObject> enteredRecord = recordOf(entered);
        const QString techniqueId = entered->objectName().mid(5);
        // Where the row stood before the key, in the view's own terms.
        auto *content = view->property("contentItem").value<QQuickItem *>();
        const QRectF enteredAt = entered->mapRectToItem(content, QRectF(0, 0, entered->width(), entered->height()));
        QVERIFY(j.settle());
        QVERIFY(wholeInView(entered, view));
        QVERIFY(marked(entered) || cards);
        // Forward, Tab passes through the controls the lists hold above
        // their rows (the shoot's fields, the library's filters, the Kit's
        // calculator link), which scroll the list back up to show them.
        // Backwards, the row entered is one the user saw whole, and the list
        // stays where it was, but for the few pixels that keep a focused row
        // off the view's edge.
        if (backwards || list == QLatin1String("shootsList")) {
            QVERIFY2(enteredAt.top() >= scrolled && enteredAt.bottom() <= scrolled + view->height(),
                     qPrintable(QStringLiteral("row at %1..%2, view at %3..%4")
                                    .arg(enteredAt.top())
                                    .arg(enteredAt.bottom())
                                    .arg(scrolled)
                                    .arg(scrolled + view->height())));
            QVERIFY2(qAbs(view->property("contentY").toReal() - scrolled) < entered->height() / 2,
                     qPrintable(
                         QStringLiteral("contentY %1, was %2").arg(view->property("contentY").toReal()).arg(scrolled)));
        }

        // The arrows move on from the row entered, and back to it (up when
        // entered from below: that may be the last row).
        j.key(backwards ? Qt::Key_Up : Qt::Key_Down);
        QTRY_VERIFY(rowOf(focused(j), row) && rowOf(focused(j), row) != entered);
        QTRY_VERIFY(wholeInView(rowOf(focused(j), row), view));
        j.key(backwards ? Qt::Key_Down : Qt::Key_Up);
        // The same record: the view may have built its row anew.
        QTRY_VERIFY(rowOf(focused(j), row) &&
                    (cards ? rowOf(focused(j), row) == entered : recordOf(rowOf(focused(j), row)) == enteredRecord));

        QObject *record = enteredRecord;
        QVERIFY(record || cards);
        j.key(Qt::Key_Return);
        if (row == QLatin1String("shootRow")) {
            QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
            QVERIFY(detail);
            QTRY_COMPARE(detail->property("shoot").value<QObject *>(), record);
        } else if (row == QLatin1String("gearRow_")) {
            QQuickItem *gear = j.waitFor(QStringLiteral("gearDetailView"));
            QVERIFY(gear);
            QTRY_COMPARE(gear->property("item").value<QObject *>(), record);
        } else if (shots) {
            QQuickItem *titleField = j.waitFor(QStringLiteral("shotTitleField"));
            QVERIFY(titleField);
            QTRY_COMPARE(titleField->property("text").toString(), record->property("title").toString());
        } else {
            QQuickItem *technique = j.waitFor(QStringLiteral("techniqueDetailView"));
            QVERIFY(technique);
            QTRY_COMPARE(technique->property("techniqueId").toString(), techniqueId);
        }
    }

    void deleteFromTheKeyboard_data()
    {
        QTest::addColumn<bool>("shots");
        QTest::addColumn<int>("how"); // 0 the Delete key, 1 the menu key, 2 a right click, 3 a long press
        QTest::newRow("shot, Delete key") << true << 0;
        QTest::newRow("shot, menu key") << true << 1;
        QTest::newRow("shot, right click") << true << 2;
        QTest::newRow("shot, long press") << true << 3;
        QTest::newRow("shoot, Delete key") << false << 0;
        QTest::newRow("shoot, menu key") << false << 1;
        QTest::newRow("shoot, right click") << false << 2;
    }

    // The row's Delete, as the swipe's: gone at once, no question asked; the
    // keyboard stays in the list on a neighbour.
    void deleteFromTheKeyboard()
    {
        QFETCH(bool, shots);
        QFETCH(int, how);
        Journey j;
        QVERIFY(j.start({1280, 800}));
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2,
                                 {QStringLiteral("Wide"), QStringLiteral("Hands"), QStringLiteral("Close")});
        seedShoot(j.context(), QStringLiteral("Studio day"), 5, {});
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        const QString rowName = shots ? QStringLiteral("shotDelegate") : QStringLiteral("shootRow");
        if (shots) {
            QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
            QTRY_COMPARE(j.waitFor(QStringLiteral("shootDetailView"))->property("shoot").value<QObject *>(), shoot);
        }
        QVERIFY(j.waitFor(rowName));
        QVERIFY(tabToName(j, rowName));
        j.key(Qt::Key_Down);
        QQuickItem *row = focused(j);
        QPointer<QObject> gone = recordOf(row);
        QVERIFY(gone);
        const int before = shots ? int(shoot->orderedShots().size()) : int(j.context()->fetchCount<Shoot>());

        if (how == 0) {
            j.key(Qt::Key_Delete);
        } else {
            if (how == 1) {
                j.key(Qt::Key_Menu);
            } else if (how == 2) {
                QVERIFY(QmlTestEnv::click(row, {-1, -1}, Qt::RightButton));
            } else {
                const QPoint at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
                // Held until the menu shows, as a hand holds.
                QTest::mousePress(j.window(), Qt::LeftButton, {}, at);
                QVERIFY(j.waitFor(shots ? QStringLiteral("deleteShotItem") : QStringLiteral("deleteShootItem")));
                QTest::mouseRelease(j.window(), Qt::LeftButton, {}, at);
            }
            QQuickItem *item = j.waitFor(shots ? QStringLiteral("deleteShotItem") : QStringLiteral("deleteShootItem"));
            QVERIFY(item);
            if (how == 1) {
                // The menu from the keyboard is worked with the keyboard.
                j.key(Qt::Key_Down);
                j.key(Qt::Key_Return);
            } else {
                QVERIFY(j.click(item));
            }
        }
        if (shots)
            QTRY_COMPARE(int(shoot->orderedShots().size()), before - 1);
        else
            QTRY_COMPARE(int(j.context()->fetchCount<Shoot>()), before - 1);
        QVERIFY(j.settle());
        // That very record went, not another.
        if (shots)
            QVERIFY(!gone || !shoot->orderedShots().contains(qobject_cast<Shot *>(gone.data())));
        else
            QVERIFY(!gone || !j.context()->fetch<Shoot>().contains(qobject_cast<Shoot *>(gone.data())));
        for (QQuickItem *r : j.findAll(rowName))
            QVERIFY(recordOf(r) != nullptr);
        if (how < 2) {
            // Still in the list, on another row: the next key works on.
            QTRY_VERIFY(focused(j) && focused(j)->objectName() == rowName);
            QVERIFY(recordOf(focused(j)));
        }
    }

    void focusedRowScrolledAway_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        for (const char *list : {"shots", "kit", "review", "shoots"}) {
            QTest::addRow("%s desktop", list) << QString::fromLatin1(list) << QSize(1280, 800);
            QTest::addRow("%s phone", list) << QString::fromLatin1(list) << QSize(390, 844);
        }
    }

    // The wheel takes the row the keyboard is on out of sight (a list that
    // reuses its rows hands that row to other records): no key acts on the
    // record the user no longer sees. Delete removes nothing and Enter opens
    // nothing; an arrow goes to a row on screen, where the keys work again.
    void focusedRowScrolledAway()
    {
        QFETCH(QString, list);
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        const LongList filled = fillLongList(j.context(), list);
        const QString &tab = filled.tab;
        const QString &viewName = filled.view;
        const QString &rowName = filled.row;
        Shoot *shoot = filled.shoot;
        const std::function<int()> &count = filled.count;
        QVERIFY(j.openTab(tab));
        if (shoot)
            QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QQuickItem *view = j.waitFor(viewName);
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 0);
        QVERIFY(j.settle());
        // The record an open page or sheet shows, if any.
        auto opened = [&]() -> QObject * {
            if (QQuickItem *title = j.find(QStringLiteral("shotTitleField"))) {
                for (Shot *shot : shoot->orderedShots())
                    if (shot->title() == title->property("text").toString())
                        return shot;
            }
            for (const auto &[name, property] :
                 {std::pair{"gearDetailView", "item"}, std::pair{"reviewReportView", "record"},
                  std::pair{"shootDetailView", "shoot"}})
                for (QQuickItem *page : j.findAll(QString::fromLatin1(name)))
                    if (QObject *record = page->property(property).value<QObject *>(); record && record != shoot)
                        return record;
            return nullptr;
        };

        QVERIFY(tabToName(j, rowName));
        j.key(Qt::Key_Down);
        const QPointer<QObject> chosen = recordOf(rowOf(focused(j), rowName));
        QVERIFY(chosen);
        auto chosenShows = [&] {
            for (QQuickItem *r : j.findAll(rowName))
                if (recordOf(r) == chosen && partInView(r, view))
                    return true;
            return false;
        };
        QVERIFY(scrollAway(j, view, chosenShows, 2));
        // The keyboard stays on the record it was on, or on the list.
        if (QQuickItem *row = rowOf(focused(j), rowName))
            QCOMPARE(recordOf(row), chosen.data());

        const int before = count();
        j.key(Qt::Key_Delete);
        QVERIFY(j.settle());
        QCOMPARE(count(), before);
        j.key(Qt::Key_Return);
        QVERIFY(j.settle());
        QVERIFY(!opened());
        j.key(Qt::Key_Menu);
        QVERIFY(j.settle());
        for (const char *menu : {"deleteShotItem", "deleteItem", "deleteReviewItem", "deleteShootItem"})
            QVERIFY2(!j.find(QString::fromLatin1(menu)), menu);

        // An arrow goes to a row on screen, and Enter opens that row's record.
        j.key(Qt::Key_Down);
        QTRY_VERIFY(rowOf(focused(j), rowName));
        QQuickItem *row = rowOf(focused(j), rowName);
        QVERIFY(wholeInView(row, view));
        QVERIFY(marked(row));
        QPointer<QObject> now = recordOf(row);
        QVERIFY(now);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(opened(), now.data());
    }

    void onSetBacktabFromTheTop_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // On Set, Shift+Tab from its first control comes round to the list's
    // one stop, a row in sight, also once the wheel has scrolled the rows
    // away; the next Shift+Tab past the row's controls leaves the rows.
    void onSetBacktabFromTheTop()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QStringList titles;
        for (int i = 1; i <= 30; ++i)
            titles << QStringLiteral("Shot %1").arg(i);
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2, titles);
        // A shot done: the day is rolling, and every shot is a row.
        shoot->orderedShots().first()->setDone(true);
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QVERIFY(j.click(QStringLiteral("onSetButton")));
        QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(cover);
        QVERIFY(j.settle());
        QQuickItem *list = j.find(QStringLiteral("onSetScroll"), cover);
        QVERIFY(list);
        auto *content = list->property("contentItem").value<QQuickItem *>();
        const int count = list->property("count").toInt();
        QVERIFY(count > 30);
        // The list's row holding the focus, by its index; -1 outside the rows
        // (in the list's header, say).
        auto rowIndex = [&]() {
            for (QQuickItem *item = focused(j); item; item = item->parentItem())
                if (item->parentItem() == content)
                    return item->property("index").isValid() ? item->property("index").toInt() : -1;
            return -1;
        };
        auto inView = [&]() {
            QQuickItem *item = focused(j);
            const QRectF at = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
            return at.top() >= -0.5 && at.bottom() <= list->height() + 0.5;
        };

        // At the top: the stop is the first shot, in sight.
        QVERIFY(tabToName(j, QStringLiteral("onSetClose")));
        j.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(rowIndex() >= 0);
        QTRY_VERIFY(inView());
        // The list is one stop: past the row's own controls, the rows are left.
        for (int i = 0; i < 3 && rowIndex() >= 0; ++i)
            j.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(rowIndex(), -1);

        // The wheel takes the rows to their end: the stop comes into sight
        // with them, and Shift+Tab from the top lands there.
        // Turned over the rows, where a person scrolls them.
        auto lowestRow = [&]() -> QQuickItem * {
            QQuickItem *lowest = nullptr;
            const QRectF shown = sceneRect(list);
            for (QQuickItem *item : content->childItems()) {
                const QRectF at = sceneRect(item);
                if (item->property("index").isValid() && item->isVisible() && shown.contains(at.center()) &&
                    (!lowest || at.top() > lowest->mapToScene(QPointF()).y()))
                    lowest = item;
            }
            return lowest;
        };
        for (int i = 0; i < 100 && !list->property("atYEnd").toBool() && lowestRow(); ++i)
            j.wheel(lowestRow(), 3);
        QVERIFY(j.settle());
        QVERIFY(list->property("atYEnd").toBool());
        const qreal scrolled = list->property("contentY").toReal();
        QVERIFY(tabToName(j, QStringLiteral("onSetClose")));
        j.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(rowIndex() > 1);
        QVERIFY(j.settle());
        QVERIFY(inView());
        // Where the rows were left, not back at the top.
        QVERIFY(qAbs(list->property("contentY").toReal() - scrolled) < list->height() / 4);
    }

    // Tab walks the new-shoot form to its end: the multi-line fields pass
    // Tab on instead of typing it, and the form scrolls to the field.
    void newShootFormTabs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void newShootFormTabs()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QQuickItem *title = j.waitFor(QStringLiteral("titleField"));
        QVERIFY(j.click(title));
        j.type(QStringLiteral("Harbour"));
        const QStringList fields = {QStringLiteral("goalField"), QStringLiteral("audienceField"),
                                    QStringLiteral("notesField")};
        QQuickItem *form = j.find(QStringLiteral("newShootForm"));
        for (const QString &field : fields) {
            QVERIFY2(tabTo(
                         j, [&](QQuickItem *item) { return item->objectName() == field; }, false, 40),
                     qPrintable(field));
            // Shown whole inside the form's view.
            QQuickItem *item = focused(j);
            const QRectF shown = item->mapRectToItem(form, QRectF(0, 0, item->width(), item->height()));
            QVERIFY2(shown.top() >= 0 && shown.bottom() <= form->height(), qPrintable(field));
            j.type(QStringLiteral("x"));
        }
        j.key(Qt::Key_Tab);
        QVERIFY(focused(j) && focused(j)->objectName() != QLatin1String("notesField"));
        for (const QString &field : fields) {
            const QString text = j.find(field) ? j.find(field)->property("text").toString() : QString();
            QCOMPARE(text, QStringLiteral("x"));
        }
        // And back with Shift+Tab from the notes to the audience.
        QVERIFY(tabTo(
            j, [](QQuickItem *item) { return item->objectName() == QLatin1String("notesField"); }, true, 40));
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(j)->objectName(), QStringLiteral("audienceField"));
        QCOMPARE(j.find(QStringLiteral("notesField"))->property("text").toString(), QStringLiteral("x"));
        QCOMPARE(j.find(QStringLiteral("titleField"))->property("text").toString(), QStringLiteral("Harbour"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
