// The Kit tab in the real window: from the keyboard, Tab from the calculator
// link enters the list on a marked row the user can see, the arrows go on
// from that row, and Tab and Shift+Tab leave the list again; a gear page's
// model picker stays open across a width change and links what is picked.
#include "GearItem.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "store/ModelContext.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

QQuickItem *focused(const Journey &j) { return j.window() ? j.window()->activeFocusItem() : nullptr; }

// The gear row at or above `item`, if any.
QQuickItem *rowOf(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (item->objectName().startsWith(QLatin1String("gearRow_")))
            return item;
    return nullptr;
}

QString nameOf(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return QStringLiteral("(nothing)");
}

// The row the keyboard is on shows a mark of its own.
bool marked(QQuickItem *row)
{
    auto *background = row ? row->property("background").value<QQuickItem *>() : nullptr;
    auto *border = background ? background->property("border").value<QObject *>() : nullptr;
    return border && border->property("width").toReal() >= 2;
}

QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

} // namespace

class TestKitTab : public QObject {
    Q_OBJECT

    // The gear rows lying wholly inside the list, top to bottom.
    static QList<QQuickItem *> rowsInView(QQuickItem *list)
    {
        const QRectF shown = sceneRect(list);
        QList<QQuickItem *> out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName().startsWith(QLatin1String("gearRow_")) && item->isVisible() &&
                shown.contains(sceneRect(item)))
                out << item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(list);
        std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return out;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void modelPickerStaysAcrossWidths_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("narrowing") << QSize(1280, 800) << QSize(390, 844);
        QTest::newRow("widening") << QSize(390, 844) << QSize(1280, 800);
    }
    // The picker is a sheet of the window, not of the gear page (which
    // narrowing takes away): a search typed into it stays, and the model
    // picked after the width change is linked to the item.
    void modelPickerStaysAcrossWidths()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(from));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("gearRow_camera")));
        QQuickItem *detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QVERIFY(j.reveal(j.find(QStringLiteral("linkButton"), detail)));
        QVERIFY(j.click(j.find(QStringLiteral("linkButton"), detail)));
        QPointer<QQuickItem> search = j.waitFor(QStringLiteral("searchField"));
        QVERIFY(search);
        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("fx30")));
        QVERIFY(j.waitFor(QStringLiteral("model_sony-fx30")));

        j.window()->resize(to);
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(to.width()));
        QVERIFY(j.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(search && j.find(QStringLiteral("searchField")) == search, "the picker closed");
        QCOMPARE(search->property("text").toString(), QStringLiteral("fx30"));
        QVERIFY(j.click(QStringLiteral("model_sony-fx30")));
        QTRY_VERIFY(!j.find(QStringLiteral("model_sony-fx30")));
        const QList<GearItem *> gear = j.context()->fetch<GearItem>();
        QVERIFY(std::any_of(gear.begin(), gear.end(),
                            [](GearItem *g) { return g->modelIDText() == QLatin1String("sony-fx30"); }));
    }

    void rowsKeepTheirHeightOutOfSight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
    }
    // The list hides the rows it scrolls out of sight: a row showing its
    // kind under its name (a tripod, a microphone) is as tall there as on
    // screen, so the suggestions below the gear stay where they were.
    void rowsKeepTheirHeightOutOfSight()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(list);
        QVERIFY(j.waitFor(QStringLiteral("suggestionsSection")));
        QVERIFY(j.settle());
        const QPointer<QQuickItem> footer = list->property("footerItem").value<QQuickItem *>();
        QVERIFY(footer);
        const qreal below = footer->y();

        j.wheel(list, 6);
        QVERIFY(j.settle());
        QVERIFY(!list->property("atYBeginning").toBool());
        QVERIFY(footer);
        QCOMPARE(footer->y(), below);
    }

    void deletedRowLeavesTheOthersDrawn_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
    }
    // Deleting a row from the keyboard leaves every other row drawn where it
    // stands: no heading the list keeps spare for later shows over them.
    void deletedRowLeavesTheOthersDrawn()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(list);
        QTRY_VERIFY(rowsInView(list).size() >= 3);
        const qsizetype before = j.context()->fetchCount<GearItem>();

        // Tab into the list, down to its fourth row, and delete it.
        QQuickItem *calculator = j.find(QStringLiteral("calculatorRow"), list);
        for (int i = 0; i < 60 && focused(j) != calculator; ++i)
            j.key(Qt::Key_Tab);
        QCOMPARE(focused(j), calculator);
        j.key(Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            j.key(Qt::Key_Down);
        QVERIFY(rowOf(focused(j)));
        j.key(Qt::Key_Delete);
        QTRY_COMPARE(j.context()->fetchCount<GearItem>(), before - 1);
        QVERIFY(j.settle());

        // A row out of sight goes too (another device removed it): the rows
        // in sight stay drawn.
        j.wheel(list, 4);
        QVERIFY(j.settle());
        const qsizetype inSight = rowsInView(list).size();
        GearItem *first = nullptr;
        std::function<void(QQuickItem *)> findFirst = [&](QQuickItem *item) {
            if (!first && item->property("index").toInt() == 0 && item->property("item").value<GearItem *>())
                first = item->property("item").value<GearItem *>();
            for (QQuickItem *child : item->childItems())
                findFirst(child);
        };
        findFirst(list);
        QVERIFY(first);
        j.context()->remove(first);
        QTRY_COMPARE(j.context()->fetchCount<GearItem>(), before - 2);
        QVERIFY(j.settle());
        {
            const QRectF shown = sceneRect(list);
            std::function<void(QQuickItem *)> walkRows = [&](QQuickItem *item) {
                if (item->objectName().startsWith(QLatin1String("gearRow_")) && item->width() > 0 &&
                    item->height() > 0 && shown.intersects(sceneRect(item)))
                    QVERIFY2(item->isVisible(), qPrintable(item->objectName() + QStringLiteral(" hidden in sight")));
                for (QQuickItem *child : item->childItems())
                    walkRows(child);
            };
            walkRows(list);
        }
        QVERIFY2(rowsInView(list).size() >= inSight - 1,
                 qPrintable(QString::number(rowsInView(list).size()) + QStringLiteral(" rows in sight, were ") +
                            QString::number(inSight)));

        // Every heading shown lies clear of every row shown.
        QList<QQuickItem *> headings;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName().startsWith(QLatin1String("gearSection_")) && item->isVisible())
                headings << item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(list);
        QVERIFY(!headings.isEmpty());
        const QList<QQuickItem *> rows = rowsInView(list);
        for (QQuickItem *heading : std::as_const(headings))
            for (QQuickItem *row : rows)
                QVERIFY2(!sceneRect(heading).intersects(sceneRect(row)),
                         qPrintable(heading->objectName() + QStringLiteral(" over ") +
                                    row->property("Accessible.name").toString() + row->objectName()));
    }

    void tabEntersOnAMarkedRowAndLeaves_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
        QTest::newRow("phone en") << QSize(390, 844) << "en";
    }

    void tabEntersOnAMarkedRowAndLeaves()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(list);
        // The starter kit is listed.
        QTRY_VERIFY(rowsInView(list).size() >= 3);
        const QList<QQuickItem *> rows = rowsInView(list);

        // From the calculator link, as a person gets there: Tab through the window.
        QQuickItem *calculator = j.find(QStringLiteral("calculatorRow"), list);
        QVERIFY(calculator);
        for (int i = 0; i < 60 && focused(j) != calculator; ++i)
            j.key(Qt::Key_Tab);
        QCOMPARE(focused(j), calculator);

        // Tab: on the first row, marked.
        j.key(Qt::Key_Tab);
        QQuickItem *entered = rowOf(focused(j));
        QVERIFY2(entered, qPrintable(QStringLiteral("Tab went to ") + nameOf(focused(j))));
        QCOMPARE(entered, rows.first());
        QVERIFY(marked(entered));

        // Down: the second row, not the third.
        j.key(Qt::Key_Down);
        QTRY_COMPARE(rowOf(focused(j)), rows.at(1));
        QVERIFY(marked(rows.at(1)));
        QVERIFY(!marked(entered));

        // Tab leaves the list forward: neither a row nor the list itself.
        j.key(Qt::Key_Tab);
        QVERIFY2(!rowOf(focused(j)) && focused(j) != list, qPrintable(nameOf(focused(j))));

        // Shift+Tab comes back to a marked row in sight: the row it left
        // when the suggestion's focus left it on screen, else the one the
        // list's Tab stop moved to as the suggestion scrolled into view.
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QQuickItem *back = rowOf(focused(j));
        QVERIFY2(back, qPrintable(QStringLiteral("Shift+Tab went to ") + nameOf(focused(j))));
        QVERIFY(marked(back));
        QTRY_VERIFY(rowsInView(list).contains(back));
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(j), calculator);
    }
};

QTEST_MAIN(TestKitTab)
#include "tst_kittab.moc"
