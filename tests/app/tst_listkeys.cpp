// Keys in every list of the window act only on rows the user can see: a row
// given the keyboard and then scrolled away with the wheel takes no Space or
// Return (nothing picked, opened or ticked), and an arrow lands on a row in
// sight. A width change leaves the keyboard on something on screen.
#include "ChecklistItem.h"
#include "Deliverable.h"
#include "FilePickers.h"
#include "GearItem.h"
#include "InSight.h"
#include "Journey.h"
#include "PlanHome.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

QString nameAt(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return QStringLiteral("(nothing)");
}

// Every showing item under `root` whose objectName starts with `prefix`.
QList<QQuickItem *> prefixed(QQuickItem *root, const QString &prefix)
{
    QList<QQuickItem *> out;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName().startsWith(prefix) && QmlTestEnv::showing(item))
            out << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

Shoot *seedShoot(ModelContext *context, const QString &title, int daysAhead, int shots)
{
    auto *shoot = new Shoot(title, QStringLiteral("Lumen"), ShootType::interview,
                            QDateTime(QDate::currentDate().addDays(daysAhead), QTime(9, 0)), QStringLiteral("Porto"),
                            true, false, {}, {}, {});
    for (int i = 0; i < shots; ++i)
        shoot->addShot(new Shot(i, QStringLiteral("Interview"), QStringLiteral("Shot %1").arg(i + 1), ShotSize::medium,
                                ShotAngle::eye, std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 10,
                                false));
    return context->insert(shoot);
}

// Gives `shoot` a gear checklist and deliverables of `count` lines each.
void seedShootLists(Shoot *shoot, int count)
{
    QList<Deliverable> deliverables;
    for (int i = 0; i < count; ++i) {
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::gear, QStringLiteral("Gear %1").arg(i + 1), i));
        Deliverable d;
        d.title = QStringLiteral("Deliverable %1").arg(i + 1);
        d.length = QStringLiteral("60s");
        d.aspect = QStringLiteral("16:9");
        deliverables << d;
    }
    shoot->setDeliverables(deliverables);
}

// Opens the first shoot's page, on its tab `tab` ("shots", "gear",
// "deliver"), as the app does; returns the page's list.
QQuickItem *openShootTab(Journey &j, const QString &tab)
{
    if (!j.openTab(QStringLiteral("Shoots")) || !j.click(j.waitFor(QStringLiteral("shootRow"))))
        return nullptr;
    QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
    if (!detail || !j.settle())
        return nullptr;
    if (tab != QLatin1String("shots") && !j.click(j.waitFor(QStringLiteral("tab_") + tab, detail)))
        return nullptr;
    QQuickItem *list = j.find(QStringLiteral("detailList"), detail);
    return list && j.settle() ? list : nullptr;
}

// What the row holding `item` shows: its shot or checklist item, or its
// deliverable's title; invalid outside the rows.
QVariant shownBy(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        for (const char *record : {"shot", "checklistItem"})
            if (QObject *shown = item->property(record).value<QObject *>())
                return QVariant::fromValue(shown);
        if (const QString title = item->property("deliverableTitle").toString(); !title.isEmpty())
            return title;
    }
    return {};
}

// Its Documents holds a few plans under more folders than a dialog shows at once.
class ManyPlanFolders : public PlanHome {
public:
    ManyPlanFolders() : PlanHome(folders(), {"plan 1.lomvu.json", "plan 2.lomvu.json", "plan 3.lomvu.json"}) {}

private:
    static QStringList folders()
    {
        QStringList out;
        for (int i = 0; i < 80; ++i)
            out << QStringLiteral("Folder %1").arg(i + 10);
        return out;
    }
};

// Opens the list `list` the way the app does: the field guide from the home
// screen's tool card, the export dialog from a shoot's menu.
bool openList(Journey &j, const QString &list, const QString &language = QStringLiteral("en"))
{
    if (list == QLatin1String("field guide")) {
        QQuickItem *tile = j.waitFor(QStringLiteral("toolFieldGuide"));
        return tile && j.reveal(tile) && j.click(tile) && j.waitFor(QStringLiteral("fieldGuideList"));
    }
    const QString shoots = language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
    return j.planShoot(QStringLiteral("Harbour"), shoots) && j.click(QStringLiteral("shootMenuButton")) &&
           j.click(QStringLiteral("exportPlanItem")) && j.waitFor(QStringLiteral("fileNameTextField"));
}

// The shot of the row holding `item`, or null outside the shot rows.
QObject *shotOf(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (QObject *shot = item->property("shot").value<QObject *>())
            return shot;
    return nullptr;
}

// The row of `view` holding `item`.
QQuickItem *rowIn(QQuickItem *view, QQuickItem *item)
{
    auto *content = view->property("contentItem").value<QQuickItem *>();
    for (; item; item = item->parentItem())
        if (item->parentItem() == content)
            return item;
    return nullptr;
}

// A shoot on its day with a shot done: On Set opens rolling, every shot a row.
Shoot *seedRollingShoot(ModelContext *context, int shots)
{
    Shoot *shoot = seedShoot(context, QStringLiteral("Harbour at dawn"), 0, shots);
    shoot->orderedShots().first()->setDone(true);
    return shoot;
}

// Opens On Set mode from the shoot's page, as the app does.
QQuickItem *openOnSet(Journey &j)
{
    if (!j.openTab(QStringLiteral("Shoots")) || !j.click(j.waitFor(QStringLiteral("shootRow"))))
        return nullptr;
    QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
    if (!detail || !j.click(j.waitFor(QStringLiteral("onSetButton"), detail)))
        return nullptr;
    QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
    return cover && j.settle() ? cover : nullptr;
}

// Opens the On Set home from the home screen's tool.
QQuickItem *openOnSetHome(Journey &j)
{
    if (!j.click(j.waitFor(QStringLiteral("toolOnSet"))))
        return nullptr;
    QQuickItem *home = j.waitFor(QStringLiteral("onSetHomeView"));
    return home && j.settle() ? home : nullptr;
}

} // namespace

// Where a view came to rest at the end of the user's last movement of it.
class ViewRest : public QObject {
    Q_OBJECT
public:
    explicit ViewRest(QQuickItem *view) : m_view(view) { connect(view, SIGNAL(movementEnded()), this, SLOT(ended())); }
    int ends = 0;
    qreal contentY = 0;
public slots:
    void ended()
    {
        ++ends;
        contentY = m_view->property("contentY").toReal();
    }

private:
    QQuickItem *m_view;
};

class TestListKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The gear page's picker of known models: a model row given the keyboard
    // and scrolled away is not picked by Space or Return; the item keeps its
    // name, kind and model in the store, and the picker stays open.
    void unseenModelIsNotPicked()
    {
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({1280, 800}));
        auto *handle = j.context()->insert(
            new GearItem(QStringLiteral("SmallRig handle"), GearKind::handle, {}, std::nullopt, false));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.waitFor(QStringLiteral("kitList")));
        // The handle's own row, found by the item it shows.
        auto handleRow = [&]() -> QQuickItem * {
            for (QQuickItem *r : prefixed(j.window()->contentItem(), QStringLiteral("gearRow_"))) {
                auto *content = r->property("contentItem").value<QQuickItem *>();
                if (content && content->property("item").value<QObject *>() == handle)
                    return r;
            }
            return nullptr;
        };
        QTRY_VERIFY(handleRow());
        QVERIFY(j.reveal(handleRow()));
        QVERIFY(j.settle());
        QVERIFY(j.click(handleRow()));
        QQuickItem *detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QTRY_COMPARE(detail->property("item").value<QObject *>(), handle);
        QQuickItem *search = j.openKnownModels(detail);
        QVERIFY(search);
        // The sheet opens on its field: typing goes there at once.
        QTRY_VERIFY(search->hasActiveFocus());
        j.type(QStringLiteral("on"));
        QTRY_COMPARE(search->property("text").toString(), QStringLiteral("on"));
        QQuickItem *list = j.waitFor(QStringLiteral("modelList"));
        QVERIFY(list);
        QTRY_VERIFY(!prefixed(list, QStringLiteral("model_")).isEmpty());
        QVERIFY(j.settle());

        // Tab from the field enters the list on a row in sight; Down moves on.
        j.key(Qt::Key_Tab);
        QTRY_VERIFY(rowOf(j.focused(), QStringLiteral("model_")));
        j.key(Qt::Key_Down);
        QPointer<QQuickItem> chosen = rowOf(j.focused(), QStringLiteral("model_"));
        QVERIFY(chosen);
        const QString chosenName = chosen->objectName();
        auto chosenShows = [&] {
            for (QQuickItem *r : prefixed(list, chosenName))
                if (partInView(r, list))
                    return true;
            return false;
        };
        QVERIFY(scrollAway(j, list, chosenShows));

        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            j.key(key);
            QVERIFY(j.settle());
            QVERIFY2(j.find(QStringLiteral("modelList")), "the picker closed on a row out of sight");
            QCOMPARE(handle->name(), QStringLiteral("SmallRig handle"));
            QCOMPARE(handle->kindRaw(), QStringLiteral("handle"));
            QCOMPARE(handle->modelIDText(), QString());
        }

        // An arrow goes to a row in sight, and Space there picks its model.
        j.key(Qt::Key_Down);
        QTRY_VERIFY(rowOf(j.focused(), QStringLiteral("model_")));
        QQuickItem *now = rowOf(j.focused(), QStringLiteral("model_"));
        QVERIFY2(wholeInView(now, list), qPrintable(now->objectName()));
        const QString modelId = now->objectName().mid(6);
        j.key(Qt::Key_Space);
        QTRY_COMPARE(handle->modelIDText(), modelId);
        QTRY_VERIFY(!j.find(QStringLiteral("modelList")));
    }

    void unseenLessonIsNotOpened_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone en") << QSize(390, 844) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The Learn tab's lessons: a lesson row scrolled away (under the tool
    // bar) is not opened by Return; an arrow lands on a lesson in sight.
    void unseenLessonIsNotOpened()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Aprender") : QStringLiteral("Learn")));
        QQuickItem *list = j.waitFor(QStringLiteral("learnList"));
        QVERIFY(list);
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(QStringLiteral("lessonRow_")));
        QPointer<QQuickItem> row = rowOf(j.focused(), QStringLiteral("lessonRow_"));
        QVERIFY(row);
        const QString rowName = row->objectName();
        auto rowShows = [&] {
            for (QQuickItem *r : prefixed(list, rowName))
                if (partInView(r, list))
                    return true;
            return false;
        };
        QVERIFY(scrollAway(j, list, rowShows));
        j.key(Qt::Key_Return);
        QVERIFY(j.settle());
        QVERIFY2(!j.find(QStringLiteral("lessonView")), "a lesson out of sight opened");

        j.key(Qt::Key_Up);
        QTRY_VERIFY(rowOf(j.focused(), QStringLiteral("lessonRow_")));
        QQuickItem *now = rowOf(j.focused(), QStringLiteral("lessonRow_"));
        QVERIFY2(wholeInView(now, list), qPrintable(now->objectName()));
        const QString lessonId = now->objectName().mid(QStringLiteral("lessonRow_").size());
        j.key(Qt::Key_Return);
        QQuickItem *lesson = j.waitFor(QStringLiteral("lessonView"));
        QVERIFY(lesson);
        QTRY_COMPARE(lesson->property("lessonId").toString(), lessonId);
    }

    void unseenChipIsNotChosen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("phone en, Space") << QSize(390, 844) << QStringLiteral("en") << Qt::Key_Space;
        QTest::newRow("desktop pt, Return") << QSize(1280, 800) << QStringLiteral("pt") << Qt::Key_Return;
    }
    // The technique library's category chips: a chip given the keyboard and
    // scrolled away with the cards is not chosen.
    void unseenChipIsNotChosen()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(Qt::Key, key);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Aprender") : QStringLiteral("Learn")));
        QQuickItem *link = j.waitFor(QStringLiteral("techniqueLibraryRow"));
        QVERIFY(j.reveal(link));
        QVERIFY(j.click(link));
        QQuickItem *list = j.waitFor(QStringLiteral("techniqueList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() > 0);
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(QStringLiteral("chip_")));
        QCOMPARE(rowOf(j.focused(), QStringLiteral("chip_"))->objectName(), QStringLiteral("chip_all"));
        // The next chip: the picker's arrow, or Tab where each chip is a stop.
        j.key(Qt::Key_Right);
        if (rowOf(j.focused(), QStringLiteral("chip_all")))
            j.key(Qt::Key_Tab);
        QPointer<QQuickItem> chip = rowOf(j.focused(), QStringLiteral("chip_"));
        QVERIFY2(chip && chip->objectName() != QLatin1String("chip_all"), qPrintable(nameAt(j.focused())));
        QVERIFY(j.settle());
        QVERIFY(scrollAway(j, list, chip));

        j.key(key);
        QVERIFY(j.settle());
        QVERIFY(chip);
        QVERIFY2(!chip->property("selected").toBool(), "a chip out of sight was chosen");
        QVERIFY(!j.find(QStringLiteral("techniqueDetailView")));
    }

    void unseenFileIsNotTaken_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // The Review tab's file panel: a file given the keyboard and scrolled
    // away is neither ticked by Space nor reviewed by Return (nothing is
    // stored); an arrow lands on a file in sight, which Space ticks.
    void unseenFileIsNotTaken()
    {
        QFETCH(QSize, size);
        QTemporaryDir footage;
        for (int i = 0; i < 40; ++i) {
            QFile file(footage.filePath(QStringLiteral("Clip %1.mp4").arg(i + 10)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not really a clip");
        }
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), footage.path(), {QStringLiteral("Clip 10.mp4")}, false));
        QTRY_COMPARE(list->property("count").toInt(), 40);
        QVERIFY(j.settle());
        QQuickItem *open = j.find(QStringLiteral("reviewFileOpen"));
        QVERIFY(open);
        QVERIFY(!open->isEnabled());

        // The keyboard goes into the list and down a row.
        QVERIFY(j.tabToName(QStringLiteral("reviewFileRow")));
        j.key(Qt::Key_Down);
        QPointer<QQuickItem> row = rowOf(j.focused(), QStringLiteral("reviewFileRow"));
        QVERIFY(row);
        const QString fileName = row->property("fileName").toString();
        auto rowShows = [&] {
            for (QQuickItem *r : prefixed(list, QStringLiteral("reviewFileRow")))
                if (r->property("fileName").toString() == fileName && partInView(r, list))
                    return true;
            return false;
        };
        QVERIFY(scrollAway(j, list, rowShows));
        j.key(Qt::Key_Space);
        QVERIFY(j.settle());
        QVERIFY2(!open->isEnabled(), "a file out of sight was ticked");
        j.key(Qt::Key_Return);
        QVERIFY(j.settle());
        QVERIFY2(j.find(QStringLiteral("reviewFileList")), "the panel took a file out of sight");
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 0);

        j.key(Qt::Key_Down);
        QTRY_VERIFY(rowOf(j.focused(), QStringLiteral("reviewFileRow")));
        QQuickItem *now = rowOf(j.focused(), QStringLiteral("reviewFileRow"));
        QVERIFY2(wholeInView(now, list), qPrintable(now->property("fileName").toString()));
        j.key(Qt::Key_Space);
        QTRY_VERIFY(open->isEnabled());
        QTRY_VERIFY(now->property("ticked").toBool());
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }

    void arrowAfterTheWheel_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        for (const char *list :
             {"kit", "shoots", "techniques", "on set", "on set home", "gear checklist", "deliverables"}) {
            QTest::addRow("%s desktop", list) << QString::fromLatin1(list) << QSize(1280, 800);
            QTest::addRow("%s small window", list) << QString::fromLatin1(list) << QSize(760, 640);
            QTest::addRow("%s phone", list) << QString::fromLatin1(list) << QSize(390, 844);
        }
    }

    // A row given the keyboard is scrolled away with the wheel: Down puts
    // the keyboard on a row in sight, without scrolling back to the old one,
    // and the next Down moves on from there.
    void arrowAfterTheWheel()
    {
        QFETCH(QString, list);
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QString viewName;
        QString rowName;
        if (list == QLatin1String("kit")) {
            for (int i = 0; i < 80; ++i)
                j.context()->insert(
                    new GearItem(QStringLiteral("Prime %1").arg(i + 1), GearKind::primeLens, {}, std::nullopt, false));
            QVERIFY(j.openTab(QStringLiteral("Kit")));
            viewName = QStringLiteral("kitList");
            rowName = QStringLiteral("gearRow_");
        } else if (list == QLatin1String("shoots")) {
            for (int i = 0; i < 40; ++i)
                seedShoot(j.context(), QStringLiteral("Shoot %1").arg(i + 1), i + 1, 0);
            QVERIFY(j.openTab(QStringLiteral("Shoots")));
            viewName = QStringLiteral("shootsList");
            rowName = QStringLiteral("shootRow");
        } else if (list == QLatin1String("on set")) {
            seedRollingShoot(j.context(), 40);
            QVERIFY(openOnSet(j));
            viewName = QStringLiteral("onSetScroll");
            rowName = QStringLiteral("shotDoneToggle");
        } else if (list == QLatin1String("on set home")) {
            for (int i = 0; i < 40; ++i)
                seedShoot(j.context(), QStringLiteral("Shoot %1").arg(i + 1), i + 1, 0);
            QVERIFY(openOnSetHome(j));
            viewName = QStringLiteral("onSetHomeList");
            rowName = QStringLiteral("otherShootButton");
        } else if (list == QLatin1String("gear checklist") || list == QLatin1String("deliverables")) {
            const bool gear = list == QLatin1String("gear checklist");
            seedShootLists(seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2, 0), 60);
            QVERIFY(openShootTab(j, gear ? QStringLiteral("gear") : QStringLiteral("deliver")));
            viewName = QStringLiteral("detailList");
            rowName = gear ? QStringLiteral("checklistRow") : QStringLiteral("deliveredSwitch");
        } else {
            QVERIFY(j.openTab(QStringLiteral("Learn")));
            QQuickItem *link = j.waitFor(QStringLiteral("techniqueLibraryRow"));
            QVERIFY(j.reveal(link));
            QVERIFY(j.click(link));
            viewName = QStringLiteral("techniqueList");
            rowName = QStringLiteral("card_");
        }
        QQuickItem *view = j.waitFor(viewName);
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 0);
        QVERIFY(j.settle());
        QVERIFY(
            j.tabToName(rowName == QLatin1String("otherShootButton") ? QStringLiteral("nextShootButton") : rowName));
        j.key(Qt::Key_Down);
        QPointer<QQuickItem> row = rowOf(j.focused(), rowName);
        QVERIFY(row);
        const QString name = row->objectName();
        // The shoot page's rows are reused for other records: the record's row.
        const QVariant record = viewName == QLatin1String("detailList") ? shownBy(row) : QVariant();
        auto rowShows = [&] {
            if (record.isValid()) {
                for (QQuickItem *shown : prefixed(view, rowName))
                    if (shownBy(shown) == record && sceneRect(shown).intersects(shownPart(view)))
                        return true;
                return false;
            }
            if (rowName == QLatin1String("card_"))
                return !prefixed(view, name).isEmpty() && partInView(prefixed(view, name).first(), view);
            return row && QmlTestEnv::showing(row) && partInView(row, view);
        };
        QVERIFY(scrollAway(j, view, rowShows));
        const qreal scrolled = view->property("contentY").toReal();
        j.key(Qt::Key_Down);
        QTRY_VERIFY2(rowOf(j.focused(), rowName), qPrintable(nameAt(j.focused())));
        QVERIFY(j.settle());
        QQuickItem *now = rowOf(j.focused(), rowName);
        QVERIFY2(wholeInView(now, view), qPrintable(now->objectName()));
        QVERIFY2(
            qAbs(view->property("contentY").toReal() - scrolled) < now->height(),
            qPrintable(QStringLiteral("contentY %1, was %2").arg(view->property("contentY").toReal()).arg(scrolled)));
        // The next arrow moves on from the row in sight.
        const QRectF at = sceneRect(now);
        j.key(Qt::Key_Down);
        QTRY_VERIFY(rowOf(j.focused(), rowName) && sceneRect(rowOf(j.focused(), rowName)).top() > at.top());
        QVERIFY(j.settle());
        QVERIFY(wholeInView(rowOf(j.focused(), rowName), view));
    }

    void stopKeptByRecord_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QSize>("size");
        const QStringList shotChanges{"shot added above", "shot removed above", "shot moved above",
                                      "shot ticked elsewhere"};
        const QStringList lineChanges{"line added above", "line removed above"};
        for (const char *where : {"on set", "shoot page", "gear checklist", "deliverables"}) {
            const bool shots = qstrcmp(where, "on set") == 0 || qstrcmp(where, "shoot page") == 0;
            for (const QString &change : shots ? shotChanges : lineChanges) {
                QTest::addRow("%s, %s, desktop", where, qPrintable(change))
                    << QString::fromLatin1(where) << change << QSize(1280, 800);
                QTest::addRow("%s, %s, phone", where, qPrintable(change))
                    << QString::fromLatin1(where) << change << QSize(390, 844);
            }
        }
    }

    // On Set and on the shoot's page, with the keyboard on the 4th shot,
    // checklist line or deliverable, the shoot's records change under it (a
    // sync, say): the keyboard stays on that record, and Tab out of the list
    // and Shift+Tab back come to the same record, in sight.
    void stopKeptByRecord()
    {
        QFETCH(QString, where);
        QFETCH(QString, change);
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        Shoot *shoot = seedRollingShoot(j.context(), 12);
        if (where == QLatin1String("gear checklist") || where == QLatin1String("deliverables"))
            seedShootLists(shoot, 12);
        const QList<Shot *> shots = shoot->orderedShots();
        const QList<ChecklistItem *> gear = shoot->items(ChecklistPhase::gear);
        QVariantList records;
        QQuickItem *list = nullptr;
        if (where == QLatin1String("on set")) {
            QQuickItem *cover = openOnSet(j);
            QVERIFY(cover);
            list = j.find(QStringLiteral("onSetScroll"), cover);
            QVERIFY(list);
            QVERIFY(j.tabToName(QStringLiteral("shotDoneToggle")));
        } else {
            const QString tab = where == QLatin1String("gear checklist") ? QStringLiteral("gear")
                                : where == QLatin1String("deliverables") ? QStringLiteral("deliver")
                                                                         : QStringLiteral("shots");
            list = openShootTab(j, tab);
            QVERIFY(list);
            QVERIFY(j.tabToName(tab == QLatin1String("gear")      ? QStringLiteral("checklistRow")
                                : tab == QLatin1String("deliver") ? QStringLiteral("deliveredSwitch")
                                                                  : QStringLiteral("shotDelegate")));
        }
        if (where == QLatin1String("gear checklist")) {
            for (ChecklistItem *item : gear)
                records << QVariant::fromValue<QObject *>(item);
        } else if (where == QLatin1String("deliverables")) {
            for (const Deliverable &d : shoot->deliverables())
                records << d.title;
        } else {
            for (Shot *shot : shots)
                records << QVariant::fromValue<QObject *>(shot);
        }
        QCOMPARE(shownBy(j.focused()), records.first());
        for (int i = 0; i < 3; ++i)
            j.key(Qt::Key_Down);
        QTRY_COMPARE(shownBy(j.focused()), records.at(3));
        QVERIFY(j.settle());
        const QVariant kept = records.at(3);
        const int countBefore = list->property("count").toInt();

        if (change == QLatin1String("shot added above")) {
            shoot->addShot(new Shot(-1, QStringLiteral("Interview"), QStringLiteral("Shot 0"), ShotSize::medium,
                                    ShotAngle::eye, std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 10,
                                    false));
            QTRY_COMPARE(list->property("count").toInt(), countBefore + 1);
        } else if (change == QLatin1String("shot removed above")) {
            j.context()->remove(shots.at(1));
            QTRY_COMPARE(list->property("count").toInt(), countBefore - 1);
        } else if (change == QLatin1String("shot moved above")) {
            // The same number of rows, in another order.
            shots.at(8)->setOrder(-1);
            // The first shot the list shows, past any heading.
            auto firstShot = [&] {
                QObject *rows = list->property("model").value<QObject *>();
                QObject *record = nullptr;
                for (int i = 0; i < 3 && !record; ++i)
                    QMetaObject::invokeMethod(rows, "recordAt", Q_RETURN_ARG(QObject *, record), Q_ARG(int, i));
                return record;
            };
            QTRY_COMPARE(firstShot(), shots.at(8));
        } else if (change == QLatin1String("shot ticked elsewhere")) {
            shots.at(1)->setDone(true);
        } else if (where == QLatin1String("gear checklist")) {
            if (change == QLatin1String("line added above"))
                shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::gear, QStringLiteral("Gear 0"), -1));
            else
                j.context()->remove(gear.at(1));
            QTRY_COMPARE(list->property("count").toInt(),
                         countBefore + (change == QLatin1String("line added above") ? 1 : -1));
        } else {
            QList<Deliverable> deliverables = shoot->deliverables();
            if (change == QLatin1String("line added above")) {
                Deliverable d;
                d.title = QStringLiteral("Deliverable 0");
                deliverables.prepend(d);
            } else {
                deliverables.removeAt(1);
            }
            shoot->setDeliverables(deliverables);
            QTRY_COMPARE(list->property("count").toInt(),
                         countBefore + (change == QLatin1String("line added above") ? 1 : -1));
        }
        QVERIFY(j.settle());
        QTRY_COMPARE(shownBy(j.focused()), kept);

        // Out of the list (past the row's own controls), and back.
        for (int i = 0; i < 4 && shownBy(j.focused()).isValid(); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY2(!shownBy(j.focused()).isValid(), qPrintable(nameAt(j.focused())));
        QVERIFY(j.tabTo([](QQuickItem *item) { return shownBy(item).isValid(); }, 10, true));
        QVERIFY(j.settle());
        QCOMPARE(shownBy(j.focused()), kept);
        QVERIFY(wholeInView(rowIn(list, j.focused()), list));
    }

    void unseenOnSetShotIsNotTicked_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // On Set: a shot given the keyboard and scrolled away with the wheel is
    // not ticked by Space; Down goes to a shot in sight, which Space ticks.
    void unseenOnSetShotIsNotTicked()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        Shoot *shoot = seedRollingShoot(j.context(), 40);
        QQuickItem *cover = openOnSet(j);
        QVERIFY(cover);
        QQuickItem *list = j.find(QStringLiteral("onSetScroll"), cover);
        QVERIFY(list);
        QVERIFY(j.tabToName(QStringLiteral("shotDoneToggle")));
        j.key(Qt::Key_Down);
        QPointer<QQuickItem> row = j.focused();
        QTRY_COMPARE(shotOf(row), shoot->orderedShots().at(1));
        QVERIFY(scrollAway(j, list, [&] { return row && QmlTestEnv::showing(row) && partInView(row, list); }));
        auto doneCount = [&] {
            int done = 0;
            for (Shot *shot : shoot->orderedShots())
                done += shot->done() ? 1 : 0;
            return done;
        };
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            j.key(key);
            QVERIFY(j.settle());
            QCOMPARE(doneCount(), 1);
            QVERIFY2(!j.find(QStringLiteral("shotEditorView")), "a shot out of sight was opened");
        }

        j.key(Qt::Key_Down);
        QTRY_VERIFY(shotOf(j.focused()));
        QVERIFY(j.settle());
        QObject *seen = shotOf(j.focused());
        QVERIFY2(wholeInView(j.focused(), list), qPrintable(nameAt(j.focused())));
        QVERIFY(!seen->property("done").toBool());
        j.key(Qt::Key_Space);
        QTRY_VERIFY(seen->property("done").toBool());
        QCOMPARE(doneCount(), 2);
    }

    void shootTypeTiles_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop, en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone, en") << QSize(390, 844) << QStringLiteral("en");
        QTest::newRow("phone, pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The new-shoot form's kinds of shoot are one grid with one Tab stop (the
    // chosen kind's tile), moved across and down with the arrows; Tab leaves
    // the grid and Shift+Tab comes back to the same tile; a tile the page
    // scrolled away is not chosen by Space or Return.
    void shootTypeTiles()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QQuickItem *form = j.waitFor(QStringLiteral("newShootForm"));
        QVERIFY(form);
        auto *logic = form->property("logic").value<QObject *>();
        QQuickItem *grid = j.waitFor(QStringLiteral("typeTiles"), form);
        QVERIFY(logic && grid && j.settle());
        const QString tile = QStringLiteral("typeTile_");
        const QVariantList types = logic->property("types").toList();
        const int columns = grid->property("columns").toInt();
        QVERIFY(columns > 1 && columns < types.size());
        auto typeAt = [&](int i) { return types.at(i).toMap().value(QStringLiteral("type")).toString(); };
        auto focusedType = [&] {
            QQuickItem *at = rowOf(j.focused(), tile);
            return at ? at->objectName().mid(tile.size()) : QString();
        };

        // Tab comes to the chosen kind (the first, when the form opens).
        const QString chosen = logic->property("type").toString();
        QCOMPARE(chosen, typeAt(0));
        QVERIFY(j.tabToName(tile));
        QCOMPARE(focusedType(), chosen);
        QVERIFY(wholeInView(rowOf(j.focused(), tile), grid));

        // Across and down, and Space chooses.
        j.key(Qt::Key_Right);
        QTRY_COMPARE(focusedType(), typeAt(1));
        j.key(Qt::Key_Left);
        QTRY_COMPARE(focusedType(), typeAt(0));
        j.key(Qt::Key_Down);
        QTRY_COMPARE(focusedType(), typeAt(columns));
        QCOMPARE(logic->property("type").toString(), chosen);
        j.key(Qt::Key_Space);
        QTRY_COMPARE(logic->property("type").toString(), typeAt(columns));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(j.focused());
        QVERIFY(iface && iface->state().checked);
        QCOMPARE(iface->text(QAccessible::Name), types.at(columns).toMap().value(QStringLiteral("label")).toString());

        // One Tab stop: Tab leaves the tiles, Shift+Tab comes back to the same one.
        j.key(Qt::Key_Tab);
        QTRY_VERIFY2(!rowOf(j.focused(), tile), qPrintable(nameAt(j.focused())));
        j.key(Qt::Key_Backtab);
        QTRY_COMPARE(focusedType(), typeAt(columns));

        // Back to the first tile, then the page scrolled until it is gone.
        j.key(Qt::Key_Up);
        QTRY_COMPARE(focusedType(), typeAt(0));
        QQuickItem *page = j.find(QStringLiteral("newShootScroll"), form);
        QVERIFY(page);
        auto firstShows = [&] {
            QQuickItem *first = j.find(tile + typeAt(0), form);
            return first && sceneRect(first).intersects(shownPart(page));
        };
        // A phone's sheet is too short for its page to scroll a tile away.
        if (size.width() < 700)
            return;
        QVERIFY(scrollAway(j, page, firstShows));
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            j.key(key);
            QVERIFY(j.settle());
            QCOMPARE(logic->property("type").toString(), typeAt(columns));
            QVERIFY(j.find(QStringLiteral("newShootForm")));
        }
        // An arrow goes to a tile in sight, if any shows; none is chosen.
        j.key(Qt::Key_Down);
        QVERIFY(j.settle());
        QVERIFY2(focusedType() == typeAt(0) || wholeInView(rowOf(j.focused(), tile), page),
                 qPrintable(nameAt(j.focused())));
        QCOMPARE(logic->property("type").toString(), typeAt(columns));
    }

    void focusSurvivesAWidthChange_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        const struct {
            const char *name, *where;
        } places[] = {{"lesson row", "learn"},
                      {"shot row of an open shoot", "shoot"},
                      {"kind of shoot in the new-shoot sheet", "new shoot"}};
        for (const auto &place : places) {
            QTest::addRow("%s, narrowed", place.name)
                << QString::fromLatin1(place.where) << QSize(1280, 800) << QSize(390, 844);
            QTest::addRow("%s, widened", place.name)
                << QString::fromLatin1(place.where) << QSize(390, 844) << QSize(1280, 800);
        }
    }

    // With the keyboard in a list, the window crosses between a desktop's
    // width and a phone's, either way: the keyboard is on something the
    // user sees.
    void focusSurvivesAWidthChange()
    {
        QFETCH(QString, where);
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        Journey j;
        QVERIFY(j.start(from));
        if (where == QLatin1String("learn")) {
            QVERIFY(j.openTab(QStringLiteral("Learn")));
            QVERIFY(j.waitFor(QStringLiteral("learnList")));
            QVERIFY(j.settle());
            QVERIFY(j.tabToName(QStringLiteral("lessonRow_")));
        } else if (where == QLatin1String("new shoot")) {
            QVERIFY(j.openTab(QStringLiteral("Shoots")));
            QVERIFY(j.click(QStringLiteral("planShootButton")));
            QVERIFY(j.waitFor(QStringLiteral("typeTiles")));
            QVERIFY(j.settle());
            QVERIFY(j.tabToName(QStringLiteral("typeTile_")));
            j.key(Qt::Key_Right);
            QTRY_VERIFY(rowOf(j.focused(), QStringLiteral("typeTile_wedding")));
        } else {
            seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2, 30);
            QVERIFY(j.openTab(QStringLiteral("Shoots")));
            QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
            QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
            QVERIFY(j.settle());
            QVERIFY(j.tabToName(QStringLiteral("shotDelegate")));
        }
        j.window()->resize(to);
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(to.width()));
        QVERIFY(j.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY2(j.focused() && QmlTestEnv::showing(j.focused()) && j.focused() != j.window()->contentItem() &&
                         QRectF(QPointF(0, 0), QSizeF(to)).intersects(sceneRect(j.focused())),
                     qPrintable(nameAt(j.focused())));
        // The sheet keeps its tile.
        if (where == QLatin1String("new shoot"))
            QVERIFY2(rowOf(j.focused(), QStringLiteral("typeTile_wedding")), qPrintable(nameAt(j.focused())));
        // And the keys work on from there: Tab reaches a control on screen.
        j.key(Qt::Key_Tab);
        QTRY_VERIFY(j.focused() && QmlTestEnv::showing(j.focused()));
    }

    void keyboardRowKeptAcrossWidths_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("kit") << "kit";
        QTest::newRow("shoots") << "shoots";
    }
    // The keyboard on a row below the first: the window goes from a
    // phone's width to a small window's and a desktop's, and back. At each
    // width the keyboard is on the same record's row, where the user sees it.
    void keyboardRowKeptAcrossWidths()
    {
        QFETCH(QString, list);
        Journey j;
        QVERIFY(j.start(QSize(390, 844)));
        QString viewName = QStringLiteral("kitList");
        QString rowName = QStringLiteral("gearRow_");
        if (list == QLatin1String("shoots")) {
            for (int i = 0; i < 6; ++i)
                seedShoot(j.context(), QStringLiteral("Shoot %1").arg(i + 1), i + 1, 0);
            viewName = QStringLiteral("shootsList");
            rowName = QStringLiteral("shootRow");
        }
        QVERIFY(j.openTab(list == QLatin1String("kit") ? QStringLiteral("Kit") : QStringLiteral("Shoots")));
        QQuickItem *view = j.waitFor(viewName);
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 3);
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(rowName));
        j.key(Qt::Key_Down);
        j.key(Qt::Key_Down);
        // The record a row shows.
        auto recordAt = [&](QQuickItem *item) -> QObject * {
            QQuickItem *row = rowOf(item, rowName);
            auto *content = row ? row->property("contentItem").value<QObject *>() : nullptr;
            for (const char *field : {"item", "shoot"})
                if (QObject *record = content ? content->property(field).value<QObject *>() : nullptr)
                    return record;
            return nullptr;
        };
        const QPointer<QObject> record = recordAt(j.focused());
        QVERIFY(record);

        for (const QSize size : {QSize(760, 640), QSize(1280, 800), QSize(760, 640), QSize(390, 844)}) {
            j.window()->resize(size);
            QTRY_COMPARE(j.window()->contentItem()->width(), qreal(size.width()));
            QVERIFY(j.settle());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY2(recordAt(j.focused()) == record,
                         qPrintable(QStringLiteral("%1 px: %2").arg(size.width()).arg(nameAt(j.focused()))));
            QVERIFY(wholeInView(j.focused(), view));
        }
    }

    void pageScrolledAwayHandsTheKeyboardOn_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QSize>("size");
        QTest::newRow("lesson row, phone") << "lesson" << QSize(390, 844);
        QTest::newRow("suggestion, phone") << "suggestion" << QSize(390, 844);
        QTest::newRow("suggestion, desktop") << "suggestion" << QSize(1280, 800);
    }
    // A control in a list that its page (or the list around it) scrolls
    // wholly away with the wheel: the keyboard goes to what the user sees,
    // as from a row its own list scrolls away, and a screen reader is told
    // of it by name.
    void pageScrolledAwayHandsTheKeyboardOn()
    {
        QFETCH(QString, where);
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QString pageName = QStringLiteral("learnList");
        QString rowName = QStringLiteral("lessonRow_");
        if (where == QLatin1String("suggestion")) {
            QVERIFY(j.openTab(QStringLiteral("Kit")));
            QVERIFY(j.waitFor(QStringLiteral("suggestionsSection")));
            pageName = QStringLiteral("kitList");
            rowName = QStringLiteral("haveThisButton");
        } else {
            QVERIFY(j.openTab(QStringLiteral("Learn")));
        }
        QQuickItem *page = j.waitFor(pageName);
        QVERIFY(page);
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(rowName));
        QPointer<QQuickItem> control = j.focused();
        QVERIFY(j.settle());
        QVERIFY(scrollAway(j, page, control));

        // Some of what holds the keyboard shows inside the window and inside
        // every view around it.
        auto inSight = [&](QQuickItem *item) {
            if (!item || !QmlTestEnv::showing(item))
                return false;
            QRectF sight(QPointF(0, 0), j.window()->size());
            for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
                if (up->inherits("QQuickFlickable"))
                    sight &= sceneRect(up);
            return sight.intersects(sceneRect(item));
        };
        QTRY_VERIFY2(j.focused() != control && inSight(j.focused()), qPrintable(nameAt(j.focused())));
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(j.focused());
        QVERIFY2(heard && !heard->text(QAccessible::Name).isEmpty(), qPrintable(nameAt(j.focused())));
        QVERIFY(j.settle());
        // The view stays where the wheel left it, and the keys go on from there.
        QVERIFY(!partInView(control, page));
        j.key(Qt::Key_Tab);
        QTRY_VERIFY2(inSight(j.focused()), qPrintable(nameAt(j.focused())));
    }

    void listStaysWhereTheWheelLeftIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    // The wheel scrolls the kit list notch by notch from a suggestion's
    // button, past the owned gear and so past the list's Tab stop, which
    // moves to a row in sight: the list stays where each notch left it.
    void listStaysWhereTheWheelLeftIt()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.waitFor(QStringLiteral("suggestionsSection")));
        QQuickItem *page = j.waitFor(QStringLiteral("kitList"));
        QVERIFY(page);
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(QStringLiteral("haveThisButton")));
        QPointer<QQuickItem> control = j.focused();
        QVERIFY(j.settle());
        ViewRest rest(page);
        for (int i = 0; i < 200 && partInView(control, page) && !page->property("atYEnd").toBool(); ++i) {
            j.wheel(page, 1);
            QVERIFY(j.settle());
            if (rest.ends == 0)
                continue;
            QCOMPARE(page->property("contentY").toReal(), rest.contentY);
        }
        QVERIFY(rest.ends > 0);
    }

    void everyListIsTheOneList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QSize>("size");
        const struct {
            const char *list, *view, *row;
        } lists[] = {
            {"kit", "kitList", "gearRow_"},
            {"add gear", "catalogList", "entry_"},
            {"known models", "modelList", "model_"},
            {"shoots", "shootsList", "shootRow"},
            {"shots", "detailList", "shotDelegate"},
            {"gear checklist", "detailList", "checklistRow"},
            {"deliverables", "detailList", "deliveredSwitch"},
            {"review", "reviewList", "reviewRow"},
            {"file panel", "reviewFileList", "reviewFileRow"},
            {"photos of a batch", "batchList", "batchPhoto"},
            {"lessons", "lessonList", "lessonRow_"},
            {"techniques", "techniqueList", "card_"},
            {"field guide", "fieldGuideList", "fieldGuideRow_"},
            {"export dialog", "fileDialogListView", "fileDialogDelegate"},
            {"on set", "onSetScroll", "shotDoneToggle"},
            {"on set home", "onSetHomeList", "nextShootButton|otherShootButton"},
            {"shoot types", "typeTiles", "typeTile_"},
        };
        for (const auto &l : lists) {
            for (const QSize size : {QSize(1280, 800), QSize(760, 640), QSize(390, 844)})
                QTest::addRow("%s %dpx", l.list, size.width())
                    << QString::fromLatin1(l.list) << QString::fromLatin1(l.view) << QString::fromLatin1(l.row) << size;
        }
    }

    // Every list of the window is the one list block: Tab enters it on a row
    // in sight, marked; Down goes to the next row of the same list; Tab
    // leaves the rows; a screen reader hears each row as one named element.
    void everyListIsTheOneList()
    {
        QFETCH(QString, list);
        QFETCH(QString, view);
        QFETCH(QString, row);
        QFETCH(QSize, size);
        QTemporaryDir footage;
        for (int i = 0; i < 5; ++i) {
            QFile file(footage.filePath(QStringLiteral("Clip %1.mp4").arg(i + 10)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not really a clip");
        }
        ManyPlanFolders home;
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(size));
        for (int i = 0; i < 3; ++i)
            seedShootLists(seedShoot(j.context(), QStringLiteral("Shoot %1").arg(i + 1), i + 1, 4), 8);
        for (int i = 0; i < 3; ++i)
            j.context()->insert(new ReviewRecord(QStringLiteral("Clip %1").arg(i + 1), ReviewKind::video, std::nullopt,
                                                 QStringLiteral("640×360"), std::nullopt, {}, {}, std::nullopt,
                                                 std::nullopt, std::nullopt));
        if (list == QLatin1String("kit") || list == QLatin1String("add gear") ||
            list == QLatin1String("known models")) {
            QVERIFY(j.openTab(QStringLiteral("Kit")));
            QVERIFY(j.waitFor(QStringLiteral("kitList")));
            if (list == QLatin1String("add gear")) {
                QVERIFY(j.click(QStringLiteral("addGearButton")));
            } else if (list == QLatin1String("known models")) {
                QVERIFY(j.click(QStringLiteral("gearRow_camera")));
                QVERIFY(j.openKnownModels(j.waitFor(QStringLiteral("gearDetailView"))));
            }
        } else if (list == QLatin1String("shoots")) {
            QVERIFY(j.openTab(QStringLiteral("Shoots")));
        } else if (list == QLatin1String("shots") || list == QLatin1String("gear checklist") ||
                   list == QLatin1String("deliverables")) {
            QVERIFY(openShootTab(j, list == QLatin1String("shots")            ? QStringLiteral("shots")
                                    : list == QLatin1String("gear checklist") ? QStringLiteral("gear")
                                                                              : QStringLiteral("deliver")));
        } else if (list == QLatin1String("on set")) {
            j.context()->fetch<Shoot>().first()->orderedShots().first()->setDone(true);
            QVERIFY(openOnSet(j));
        } else if (list == QLatin1String("on set home")) {
            QVERIFY(openOnSetHome(j));
        } else if (list == QLatin1String("review") || list == QLatin1String("file panel")) {
            QVERIFY(j.openTab(QStringLiteral("Review")));
            if (list == QLatin1String("file panel")) {
                QVERIFY(j.click(QStringLiteral("filesButton")));
                QVERIFY(j.waitFor(QStringLiteral("reviewFileList")));
                QVERIFY(
                    QmlTestEnv::showInReviewPanel(j.window(), footage.path(), {QStringLiteral("Clip 10.mp4")}, false));
            }
        } else if (list == QLatin1String("photos of a batch")) {
            // Several photos reviewed together, through the Review tab's panel.
            const QStringList photos{QStringLiteral("dock.jpg"), QStringLiteral("quay.jpg"),
                                     QStringLiteral("pier.jpg")};
            for (const QString &name : photos) {
                QImage photo(320, 240, QImage::Format_RGB32);
                photo.fill(QColor(90, 120, 150));
                QVERIFY(photo.save(j.folder() + u'/' + name));
            }
            QVERIFY(j.openTab(QStringLiteral("Review")));
            QVERIFY(j.click(QStringLiteral("filesButton")));
            QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), photos));
            QVERIFY(j.click(QStringLiteral("reviewFileOpen")));
            QVERIFY(j.waitFor(QStringLiteral("reviewBatchView"), nullptr, 120000));
        } else if (list == QLatin1String("field guide") || list == QLatin1String("export dialog")) {
            QVERIFY(openList(j, list));
        } else if (list == QLatin1String("shoot types")) {
            QVERIFY(j.openTab(QStringLiteral("Shoots")));
            QVERIFY(j.click(QStringLiteral("planShootButton")));
        } else {
            QVERIFY(j.openTab(QStringLiteral("Learn")));
            if (list == QLatin1String("techniques")) {
                QQuickItem *link = j.waitFor(QStringLiteral("techniqueLibraryRow"));
                QVERIFY(j.reveal(link));
                QVERIFY(j.click(link));
            }
        }
        QQuickItem *listView = j.waitFor(view);
        QVERIFY(listView);
        const QString kind = QString::fromLatin1(listView->metaObject()->className());
        QVERIFY2(kind.startsWith(QLatin1String("RowList")) || kind.startsWith(QLatin1String("RowGrid")),
                 qPrintable(kind));
        QTRY_VERIFY(listView->property("count").toInt() > 1);
        QVERIFY(j.settle());
        // A row's name, or one of its kinds' names.
        const QStringList rowNames = row.split(u'|');
        auto named = [&](QQuickItem *item, const QString &) -> QQuickItem * {
            for (const QString &name : rowNames)
                if (QQuickItem *found = rowOf(item, name))
                    return found;
            return nullptr;
        };
        // Inside a sheet, Tab starts from the sheet's field.
        QVERIFY2(j.tabTo([&](QQuickItem *item) { return named(item, row) != nullptr; }),
                 qPrintable(nameAt(j.focused())));
        QQuickItem *entered = named(j.focused(), row);
        QVERIFY(j.settle());
        QVERIFY2(wholeInView(entered, listView), qPrintable(entered->objectName()));
        QVERIFY(listView->isAncestorOf(entered));

        // One element, named, with no child heard saying the same name.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(j.focused());
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(j.focused()->objectName()));
        std::function<void(QAccessibleInterface *)> noEcho = [&](QAccessibleInterface *parent) {
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface *child = parent->child(i);
                if (!child || child->state().invisible)
                    continue;
                QVERIFY2(child->text(QAccessible::Name) != name,
                         qPrintable(QStringLiteral("\"%1\" heard twice").arg(name)));
                noEcho(child);
            }
        };
        noEcho(iface);

        j.key(Qt::Key_Down);
        QTRY_VERIFY(named(j.focused(), row) && named(j.focused(), row) != entered);
        QVERIFY(listView->isAncestorOf(j.focused()));
        QVERIFY(j.settle());
        QVERIFY(wholeInView(named(j.focused(), row), listView));

        // Tab leaves the rows (a row's own buttons come first).
        for (int i = 0; i < 4 && named(j.focused(), row); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY2(!named(j.focused(), row), qPrintable(nameAt(j.focused())));
    }

    void unseenRowIsNotOpened_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("field guide phone pt") << "field guide" << QSize(390, 844) << "pt";
        QTest::newRow("field guide desktop en") << "field guide" << QSize(1280, 800) << "en";
        QTest::newRow("export dialog phone en") << "export dialog" << QSize(390, 844) << "en";
        QTest::newRow("export dialog desktop pt") << "export dialog" << QSize(1280, 800) << "pt";
    }

    // A row given the keyboard and scrolled away with the wheel: Return and
    // Space open nothing (no card, no folder) and choose nothing (the file
    // name stays); an arrow lands on a row in sight, which Return opens.
    void unseenRowIsNotOpened()
    {
        QFETCH(QString, list);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool guide = list == QLatin1String("field guide");
        const QString viewName = guide ? QStringLiteral("fieldGuideList") : QStringLiteral("fileDialogListView");
        const QString rowName = guide ? QStringLiteral("fieldGuideRow_") : QStringLiteral("fileDialogDelegate");
        ManyPlanFolders home;
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(openList(j, list, language));
        QQuickItem *view = j.waitFor(viewName);
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 10);
        QVERIFY(j.settle());
        const QUrl folder = guide ? QUrl() : listedFolder(view);
        QQuickItem *nameField = guide ? nullptr : j.find(QStringLiteral("fileNameTextField"));

        QVERIFY2(j.tabToName(rowName), qPrintable(nameAt(j.focused())));
        j.key(Qt::Key_Down);
        QPointer<QQuickItem> row = rowOf(j.focused(), rowName);
        QVERIFY(row);
        const QString name = row->objectName();
        // An arrow chooses the row: the dialog names the file after it.
        const QString fileName = nameField ? nameField->property("text").toString() : QString();
        auto rowShows = [&] {
            for (QQuickItem *r : prefixed(view, name))
                if (r->objectName() == name && partInView(r, view))
                    return true;
            return false;
        };
        QVERIFY(scrollAway(j, view, rowShows));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            j.key(key);
            QVERIFY(j.settle());
            if (guide) {
                QVERIFY2(!j.find(QStringLiteral("fieldGuideDetail")), "a card out of sight opened");
            } else {
                QVERIFY2(j.find(viewName), "the dialog closed on a row out of sight");
                QCOMPARE(listedFolder(view), folder);
                QCOMPARE(nameField->property("text").toString(), fileName);
            }
        }

        // An arrow goes to a row in sight; Return opens it.
        j.key(Qt::Key_Down);
        QTRY_VERIFY2(rowOf(j.focused(), rowName), qPrintable(nameAt(j.focused())));
        QVERIFY(j.settle());
        QQuickItem *now = rowOf(j.focused(), rowName);
        QVERIFY2(wholeInView(now, view), qPrintable(now->objectName()));
        if (guide) {
            const QString cardId = now->objectName().mid(rowName.size());
            j.key(Qt::Key_Return);
            QQuickItem *detail = j.waitFor(QStringLiteral("fieldGuideDetail"));
            QVERIFY(detail);
            QTRY_COMPARE(detail->property("cardId").toString(), cardId);
        } else {
            // Folders come first: the row in sight is a folder.
            QVERIFY(now->property("fileIsDir").toBool());
            const QUrl opened = now->property("fileUrl").toUrl();
            j.key(Qt::Key_Return);
            QTRY_COMPARE(listedFolder(view), opened);
        }
    }

    void arrowOnAPhaseTile_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
    }

    // On Set, an arrow on a phase tile leaves the keyboard on a control the
    // user sees.
    void arrowOnAPhaseTile()
    {
        QFETCH(int, key);
        Journey j;
        QVERIFY(j.start({1280, 800}));
        seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 0, 12);
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QVERIFY(j.click(j.waitFor(QStringLiteral("onSetButton"), detail)));
        QVERIFY(j.waitFor(QStringLiteral("onSetStack")));
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(QStringLiteral("phase_")));
        j.key(Qt::Key(key));
        QVERIFY(j.settle());
        QQuickItem *focused = j.focused();
        QVERIFY(focused);
        QVERIFY2(QmlTestEnv::showing(focused) && focused->activeFocusOnTab() &&
                     QRectF(0, 0, 1280, 800).intersects(sceneRect(focused)),
                 qPrintable(nameAt(focused)));
    }

    void phaseTileLeavesThePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("byKeys");
        // The phases chosen in turn, from the one the cover opens on.
        QTest::addColumn<QStringList>("phases");
        const QList<std::pair<const char *, QStringList>> changes{
            {"night before to rolling", {QStringLiteral("rolling")}},
            {"arrival to rolling", {QStringLiteral("arrival"), QStringLiteral("rolling")}},
            {"wrap to rolling", {QStringLiteral("wrap"), QStringLiteral("rolling")}},
            {"rolling to setup", {QStringLiteral("rolling"), QStringLiteral("setup")}},
        };
        for (const QSize size : {QSize(1280, 800), QSize(390, 844)})
            for (const bool byKeys : {false, true})
                for (const auto &[name, phases] : changes)
                    QTest::addRow("%d, %s, %s", size.width(), byKeys ? "keys" : "click", name)
                        << size << byKeys << phases;
    }

    // On Set at its top, a phase tile chosen by a click or by Space leaves
    // the page where it was and the keyboard on the tile: the new phase's
    // rows do not pull the list down to them, and the tiles stay in sight.
    void phaseTileLeavesThePage()
    {
        QFETCH(QSize, size);
        QFETCH(bool, byKeys);
        QFETCH(QStringList, phases);
        Journey j;
        QVERIFY(j.start(size));
        // Tomorrow, nothing done: the cover opens on the night before.
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 1, 12);
        const ChecklistPhase onSet[] = {ChecklistPhase::prep, ChecklistPhase::arrival, ChecklistPhase::setup,
                                        ChecklistPhase::rolling, ChecklistPhase::wrap};
        for (ChecklistPhase phase : onSet)
            for (int i = 0; i < 6; ++i)
                shoot->addChecklistItem(new ChecklistItem(phase, QStringLiteral("Line %1").arg(i + 1), i));
        QQuickItem *cover = openOnSet(j);
        QVERIFY(cover);
        QQuickItem *list = j.find(QStringLiteral("onSetScroll"), cover);
        QVERIFY(list);
        // How far the page is scrolled from its top (the blocks above the
        // rows change with the phase, and the list's origin with them).
        auto scrolled = [list] { return list->property("contentY").toReal() - list->property("originY").toReal(); };
        const qreal top = -list->property("topMargin").toReal();
        QCOMPARE(scrolled(), top);

        for (const QString &phase : phases) {
            QQuickItem *tile = j.find(QStringLiteral("phase_") + phase, cover);
            QVERIFY(tile);
            // A phone shows the first tiles: the others are a swipe away.
            QVERIFY(byKeys ? j.tabToName(tile->objectName()) : j.reveal(tile));
            QVERIFY(j.settle());
            const qreal before = scrolled();
            const QPointF shown = tile->mapToScene(QPointF());
            if (byKeys)
                j.key(Qt::Key_Space);
            else
                QVERIFY(j.click(tile));
            QTRY_VERIFY(tile->property("selected").toBool());
            QVERIFY(j.settle());
            QVERIFY2(j.focused() == tile, qPrintable(nameAt(j.focused())));
            QCOMPARE(scrolled(), before);
            QCOMPARE(tile->mapToScene(QPointF()), shown);
            QVERIFY(wholeInView(tile, list));
            QVERIFY(wholeInView(j.find(QStringLiteral("phasePicker"), cover), list));
        }
    }

    void backtabLeavesTheReviewList_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // In the Review tab, Shift+Tab from a row reached with the arrows leaves
    // the list for the controls above it, without scrolling the list.
    void backtabLeavesTheReviewList()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        for (int i = 0; i < 30; ++i)
            j.context()->insert(new ReviewRecord(QStringLiteral("Clip %1").arg(i + 1), ReviewKind::video, std::nullopt,
                                                 QStringLiteral("640×360"), std::nullopt, {}, {}, std::nullopt,
                                                 std::nullopt, std::nullopt));
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() == 30);
        QVERIFY(j.settle());
        QVERIFY(j.tabToName(QStringLiteral("reviewRow")));
        for (int i = 0; i < 8; ++i)
            j.key(Qt::Key_Down);
        QVERIFY(j.settle());
        QQuickItem *row = rowOf(j.focused(), QStringLiteral("reviewRow"));
        QVERIFY(row);
        const qreal scrolled = list->property("contentY").toReal();
        j.key(Qt::Key_Backtab);
        QVERIFY(j.settle());
        QVERIFY2(!rowOf(j.focused(), QStringLiteral("reviewRow")), qPrintable(nameAt(j.focused())));
        QVERIFY2(QmlTestEnv::showing(j.focused()), qPrintable(nameAt(j.focused())));
        // The import buttons sit above the rows: the list shows them, and
        // nothing else moved it.
        QVERIFY(list->property("contentY").toReal() <= scrolled);
    }
};

QTEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"
