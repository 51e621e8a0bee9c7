// The Kit tab in the real window: from the keyboard, Tab from the calculator
// link enters the list on a marked row the user can see, the arrows go on
// from that row, and Tab and Shift+Tab leave the list again; a gear page's
// model picker stays open across a width change and links what is picked.
#include "GearItem.h"
#include "InSight.h"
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

GearItem *storedNamed(const Journey &j, const QString &name)
{
    for (GearItem *item : j.context()->fetch<GearItem>())
        if (item->name() == name)
            return item;
    return nullptr;
}

// The kit list's row drawing `item` (built, in the list), if any.
QQuickItem *rowShowing(QQuickItem *list, const GearItem *item)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        if (found)
            return;
        if (at->objectName().startsWith(QLatin1String("gearRow_")) && at->isVisible()) {
            auto *content = at->property("contentItem").value<QQuickItem *>();
            if (content && content->property("item").value<GearItem *>() == item) {
                found = at;
                return;
            }
        }
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    walk(list);
    return found;
}

} // namespace

class TestKitTab : public QObject {
    Q_OBJECT

    // The Kit tab in English at `size`, once its suggestions have arrived;
    // returns its list.
    static QQuickItem *openKitWithSuggestions(Journey &j, QSize size)
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        if (!j.start(size) || !j.openTab(QStringLiteral("Kit")))
            return nullptr;
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        if (!list || !j.waitFor(QStringLiteral("suggestionsSection")) || !j.settle())
            return nullptr;
        return list;
    }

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
        QPointer<QQuickItem> search = j.openKnownModelsOf();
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
        QVERIFY(rowOf(focused(j), QStringLiteral("gearRow_")));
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

    void unlinkedItemStaysUnlinked_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
    }
    // "Unlink model" lasts: adding gear links the kit again by name, and so
    // does every start, but an item the user unlinked is left unlinked.
    void unlinkedItemStaysUnlinked()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const QString camera = QStringLiteral("Sony A7 V");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(storedNamed(j, camera) && storedNamed(j, camera)->modelID());

        QVERIFY(j.click(QStringLiteral("gearRow_camera")));
        QQuickItem *detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QQuickItem *unlink = j.find(QStringLiteral("unlinkButton"), detail);
        QVERIFY(unlink);
        QVERIFY(j.reveal(unlink));
        QVERIFY(j.click(unlink));
        QTRY_VERIFY(!j.find(QStringLiteral("unlinkButton"), detail));

        // Add a microphone from the catalogue: the sheet links the kit.
        if (QQuickItem *back = j.find(QStringLiteral("backButton")))
            QVERIFY(j.click(back));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QQuickItem *search = j.waitFor(QStringLiteral("searchField"));
        QVERIFY(search);
        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("NTG")));
        QVERIFY(j.click(QStringLiteral("entry_rode-videomic-ntg")));
        QTRY_VERIFY(storedNamed(j, QStringLiteral("RØDE VideoMic NTG")));
        QCOMPARE(storedNamed(j, camera)->modelID(), std::optional<QString>(QString()));

        // And start again: the camera is still unlinked, and reads so.
        QVERIFY(j.restart());
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        GearItem *item = storedNamed(j, camera);
        QVERIFY(item);
        QCOMPARE(item->modelID(), std::optional<QString>(QString()));
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = rowShowing(list, item)));
        QVERIFY2(j.find(QStringLiteral("gearRowKind"), row), "the unlinked camera's row shows no kind");
        QVERIFY(j.click(row));
        detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QVERIFY(!j.find(QStringLiteral("modelSummary"), detail));
        QVERIFY(!j.find(QStringLiteral("unlinkButton"), detail));
        QVERIFY(!j.find(QStringLiteral("quickSpecsSection"), detail));
    }

    void mainBodyMatchedToAMic_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
        QTest::newRow("phone en") << QSize(390, 844) << "en";
    }
    // The main body matched to a microphone is a microphone: no "Main" in
    // Audio, and the other body is the main one at once.
    void mainBodyMatchedToAMic()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        GearItem *body = storedNamed(j, QStringLiteral("Sony A7 V"));
        QVERIFY(body && body->isPrimary());

        // A second body, not main.
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QQuickItem *search = j.waitFor(QStringLiteral("searchField"));
        QVERIFY(search);
        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("FX3")));
        QVERIFY(j.click(QStringLiteral("entry_sony-fx3")));
        GearItem *second = nullptr;
        QTRY_VERIFY((second = storedNamed(j, QStringLiteral("Sony FX3"))));
        QVERIFY(!second->isPrimary());

        // The main body's page: match it to a shotgun microphone.
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = rowShowing(list, body)));
        QVERIFY(j.click(row));
        QQuickItem *detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QQuickItem *link = j.find(QStringLiteral("linkButton"), detail);
        QVERIFY(j.reveal(link));
        QVERIFY(j.click(link));
        search = j.waitFor(QStringLiteral("searchField"));
        QVERIFY(search);
        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("ntg")));
        QVERIFY(j.click(QStringLiteral("model_rode-videomic-ntg")));
        QTRY_COMPARE(body->kindRaw(), QStringLiteral("shotgunMic"));
        QVERIFY(!body->isPrimary());
        QVERIFY(second->isPrimary());
        QTRY_VERIFY(!j.find(QStringLiteral("mainSwitch"), detail));

        // In the list: no badge on the microphone, the badge on the other body.
        if (QQuickItem *back = j.find(QStringLiteral("backButton")))
            QVERIFY(j.click(back));
        list = j.waitFor(QStringLiteral("kitList"));
        QTRY_VERIFY((row = rowShowing(list, body)));
        QCOMPARE(row->objectName(), QStringLiteral("gearRow_audio"));
        QVERIFY(!j.find(QStringLiteral("mainBadge"), row));
        QTRY_VERIFY((row = rowShowing(list, second)));
        QVERIFY(j.reveal(row));
        QTRY_VERIFY(j.find(QStringLiteral("mainBadge"), row));
    }

    void clearedSearchLeavesOneHeadingPerGroup_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
    }
    // A search typed into Add gear and cleared again shows the whole
    // catalogue with one heading over each group, clear of its rows: no
    // heading the list put aside for later is drawn over them.
    void clearedSearchLeavesOneHeadingPerGroup()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QQuickItem *search = j.waitFor(QStringLiteral("searchField"));
        QVERIFY(search);
        QQuickItem *list = j.waitFor(QStringLiteral("catalogList"));
        QVERIFY(list);
        const int all = list->property("count").toInt();
        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("FX3")));
        QTRY_VERIFY(list->property("count").toInt() < all);
        QVERIFY(j.settle());
        for (int i = 0; i < 3; ++i)
            j.key(Qt::Key_Backspace);
        QTRY_COMPARE(search->property("text").toString(), QString());
        QTRY_COMPARE(list->property("count").toInt(), all);
        QVERIFY(j.settle());

        const QRectF shown = sceneRect(list);
        QList<QQuickItem *> headings;
        QList<QQuickItem *> rows;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (shown.intersects(sceneRect(item))) {
                if (item->objectName() == QLatin1String("sectionHeader"))
                    headings << item;
                else if (item->objectName().startsWith(QLatin1String("entry_")))
                    rows << item;
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(list);
        QVERIFY(!headings.isEmpty());
        QVERIFY(!rows.isEmpty());
        QStringList titles;
        for (QQuickItem *heading : std::as_const(headings)) {
            const QString title = heading->property("text").toString();
            QVERIFY2(!titles.contains(title), qPrintable(title + QStringLiteral(" drawn twice")));
            titles << title;
            for (QQuickItem *row : std::as_const(rows))
                QVERIFY2(!sceneRect(heading).intersects(sceneRect(row)),
                         qPrintable(title + QStringLiteral(" over ") + row->objectName()));
        }
    }

    void haveThisKeepsThePlace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
    }
    // "I have this" on a suggestion near the end of the list adds the item
    // and leaves the list where the user was: the suggestion above the one
    // taken stays in sight.
    void haveThisKeepsThePlace()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(list);
        QQuickItem *section = j.waitFor(QStringLiteral("suggestionsSection"));
        QVERIFY(section);
        QVERIFY(j.settle());
        for (int i = 0; i < 40 && !list->property("atYEnd").toBool(); ++i) {
            j.wheel(list, 3);
            QVERIFY(j.settle());
        }
        QVERIFY(list->property("atYEnd").toBool());

        // The last two suggestions, in sight.
        QList<QQuickItem *> suggestions;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName().startsWith(QLatin1String("suggestion_")) && item->isVisible())
                suggestions << item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(section);
        std::sort(suggestions.begin(), suggestions.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        QVERIFY(suggestions.size() >= 2);
        QPointer<QQuickItem> above = suggestions.at(suggestions.size() - 2);
        QQuickItem *taken = suggestions.last();
        const QRectF shown = sceneRect(list);
        QVERIFY(shown.contains(sceneRect(above)));
        const qsizetype before = j.context()->fetchCount<GearItem>();

        QQuickItem *haveThis = j.find(QStringLiteral("haveThisButton"), taken);
        QVERIFY(haveThis);
        QVERIFY(j.click(haveThis));
        QTRY_COMPARE(j.context()->fetchCount<GearItem>(), before + 1);
        QVERIFY(j.settle());
        QVERIFY(above);
        QVERIFY2(shown.intersects(sceneRect(above)),
                 qPrintable(QStringLiteral("the suggestion above went to y ") + QString::number(sceneRect(above).y()) +
                            QStringLiteral(", contentY ") + list->property("contentY").toString()));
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
        QQuickItem *entered = rowOf(focused(j), QStringLiteral("gearRow_"));
        QVERIFY2(entered, qPrintable(QStringLiteral("Tab went to ") + nameOf(focused(j))));
        QCOMPARE(entered, rows.first());
        QVERIFY(marked(entered));

        // Down: the second row, not the third.
        j.key(Qt::Key_Down);
        QTRY_COMPARE(rowOf(focused(j), QStringLiteral("gearRow_")), rows.at(1));
        QVERIFY(marked(rows.at(1)));
        QVERIFY(!marked(entered));

        // Tab leaves the list forward: neither a row nor the list itself.
        j.key(Qt::Key_Tab);
        QVERIFY2(!rowOf(focused(j), QStringLiteral("gearRow_")) && focused(j) != list, qPrintable(nameOf(focused(j))));

        // Shift+Tab comes back to a marked row in sight: the row it left
        // when the suggestion's focus left it on screen, else the one the
        // list's Tab stop moved to as the suggestion scrolled into view.
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QQuickItem *back = rowOf(focused(j), QStringLiteral("gearRow_"));
        QVERIFY2(back, qPrintable(QStringLiteral("Shift+Tab went to ") + nameOf(focused(j))));
        QVERIFY(marked(back));
        QTRY_VERIFY(rowsInView(list).contains(back));
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(j), calculator);
    }

    void suggestionsAreOnTheTabWay_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("after");
        QTest::newRow("desktop") << QSize(1280, 800) << "sidebarTab";
        QTest::newRow("phone") << QSize(390, 844) << "tabButton";
    }
    // Tab from the gear rows goes on to the suggestions below them (one row
    // of them, with its two buttons), then out of the list: on a phone to
    // the tab bar below it.
    void suggestionsAreOnTheTabWay()
    {
        QFETCH(QSize, size);
        QFETCH(QString, after);
        Journey j;
        QQuickItem *list = openKitWithSuggestions(j, size);
        QVERIFY(list);
        QVERIFY(j.tabToName(QStringLiteral("gearRow_")));

        j.key(Qt::Key_Tab);
        QQuickItem *suggestion = rowOf(focused(j), QStringLiteral("suggestion_"));
        QVERIFY2(suggestion, qPrintable(QStringLiteral("Tab went to ") + nameOf(focused(j))));
        QTRY_VERIFY(wholeInView(focused(j), list));
        QStringList heard;
        for (int i = 0; i < 4 && rowOf(focused(j), QStringLiteral("suggestion_")); ++i) {
            QCOMPARE(rowOf(focused(j), QStringLiteral("suggestion_")), suggestion);
            heard << nameOf(focused(j));
            j.key(Qt::Key_Tab);
        }
        QCOMPARE(heard, QStringList({suggestion->objectName(), "moreButton", "haveThisButton"}));
        QVERIFY2(nameOf(focused(j)).startsWith(after), qPrintable(QStringLiteral("then ") + nameOf(focused(j))));

        // And back: Shift+Tab returns through the suggestion to the gear.
        for (int i = 0; i < 3; ++i)
            j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(rowOf(focused(j), QStringLiteral("suggestion_")), suggestion);
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(rowOf(focused(j), QStringLiteral("gearRow_")), qPrintable(nameOf(focused(j))));

        // Return on the row's button presses the button, not the row.
        QVERIFY(j.tabToName(QStringLiteral("haveThisButton")));
        const qsizetype before = j.context()->fetchCount<GearItem>();
        j.key(Qt::Key_Return);
        QTRY_COMPARE(j.context()->fetchCount<GearItem>(), before + 1);
    }

    void suggestionOutOfSightTakesNoKey_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
            const char *width = size.width() > 700 ? "desktop" : "phone";
            QTest::addRow("%s, I have this, Space", width) << size << "haveThisButton" << Qt::Key_Space;
            QTest::addRow("%s, I have this, Return", width) << size << "haveThisButton" << Qt::Key_Return;
        }
    }
    // A suggestion given the keyboard and then scrolled away with the wheel
    // takes no key: no gear is added, no details open.
    void suggestionOutOfSightTakesNoKey()
    {
        QFETCH(QSize, size);
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        Journey j;
        QQuickItem *list = openKitWithSuggestions(j, size);
        QVERIFY(list);
        QVERIFY(j.tabToName(control));
        QPointer<QQuickItem> suggestion = rowOf(focused(j), QStringLiteral("suggestion_"));
        QVERIFY(suggestion);
        QVERIFY(j.settle());
        QVERIFY(scrollAway(j, list, focused(j)));
        const qsizetype before = j.context()->fetchCount<GearItem>();

        j.key(key);
        QVERIFY(j.settle());
        QCOMPARE(j.context()->fetchCount<GearItem>(), before);
        QVERIFY(suggestion);
        for (QQuickItem *open : j.findAll(QStringLiteral("suggestionDetails")))
            QVERIFY2(open->height() == 0, "details opened out of sight");
    }
};

QTEST_MAIN(TestKitTab)
#include "tst_kittab.moc"
