// The Shoots tab on screen: the empty state, planning a shoot through the form
// and opening it, the detail tabs, adding a shot into the editor, in both languages.
#include "ChecklistItem.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"
#include "Storyboard.h"
#include "store/ModelContext.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links in the statically registered LomvuPlugin, so the `import Lomvu` in the QML this test loads
// resolves without a plugin search.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestShootsUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    // The main window on the Shoots tab.
    QQuickWindow *loadShootsTab(QSize size)
    {
        // Each step can fail (no window, tab not opened, title never shown, window never still),
        // and every failure returns nullptr, so callers only need QVERIFY(window).
        QQuickWindow *window = m_env->loadMain(size);
        if (!window || !QmlTestEnv::openTab(window, 2))
            return nullptr;
        // Waits for the tab's title to show and then for the window to stop moving, so later
        // clicks and geometry reads don't land mid-transition.
        if (!QTest::qWaitFor(
                [&] { return QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("shootsTitle"))); }) ||
            !QmlTestEnv::waitStill(window))
            return nullptr;
        return window;
    }
    static bool click(QQuickItem *button) { return QmlTestEnv::click(button); }
    // Converts a Latin-1 object name for QmlTestEnv::text, so tests can pass plain string
    // literals.
    static QString text(QObject *root, const char *name) { return QmlTestEnv::text(root, QString::fromLatin1(name)); }
    // A shoot's detail screen alone, in a window of `size`.
    QQuickWindow *openDetail(Shoot *shoot, QSize size)
    {
        // Puts ShootDetailView as the initial page of a NavigationStack, so it can be tested
        // without the Shoots list; the shoot arrives as the window's `shoot` property and is
        // forwarded to the view.
        return m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                id: window
                property QtObject shoot
                visible: true
                NavigationStack {
                    anchors.fill: parent
                    initialItem: ShootDetailView { shoot: window.shoot }
                }
            })",
                           size, {{QStringLiteral("shoot"), QVariant::fromValue<QObject *>(shoot)}});
    }
    // The list row showing `shot`: rows are made and reused in any order.
    static QQuickItem *rowOf(QQuickItem *detail, const Shot *shot)
    {
        // Matches on the delegate's content item's `shot` property rather than on position,
        // because a delegate may show any shot; a shot whose row isn't built gets nullptr.
        for (QQuickItem *row : QmlTestEnv::findAll(detail, QStringLiteral("shotDelegate"), true))
            if (row->property("contentItem").value<QQuickItem *>()->property("shot").value<QObject *>() == shot)
                return row;
        return nullptr;
    }
    // Scene coordinates let items under different parents be compared: above, below, or inside the
    // window.
    static QRectF sceneRect(QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); }
    void removeAllShoots()
    {
        // Removes every stored shoot from the main context without saving, which leaves the list
        // empty for the next test.
        ModelContext *ctx = m_env->app().mainContext();
        for (Shoot *s : ctx->fetch<Shoot>())
            ctx->remove(s);
    }

private slots:
    // One environment serves every test function; cleanupTestCase destroys it after the last one.
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }
    // Runs before each test function and each data row, so every test starts in English, in video
    // mode and with no shoots.
    void init()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        Preferences::instance().setAppMode(AppMode::video);
        removeAllShoots();
    }
    void cleanup()
    {
        // Unloads first so warnings raised during teardown are also collected; any QML warning
        // fails the test, one per line in the message.
        m_env->unload();
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Each row gives a language and the three strings expected in it; QTEST below compares against
    // the column of the same name.
    void emptyStateInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("plan");
        QTest::newRow("en") << "en"
                            << "Shoots"
                            << "No shoots yet"
                            << "Plan a shoot";
        QTest::newRow("pt") << "pt"
                            << "Filmagens"
                            << "Ainda sem filmagens"
                            << "Planear filmagem";
    }

    // The language is set before the window loads, so the Shoots tab is built in it from the
    // start.
    void emptyStateInBothLanguages()
    {
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        QQuickWindow *window = loadShootsTab({390, 844});
        QVERIFY(window);
        QTEST(text(window, "shootsTitle"), "title");
        QTEST(text(window, "emptyTitle"), "empty");
        QTEST(text(window, "emptyPlanButton"), "plan");
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("shootsEmpty"))->isVisible());
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("planShootButton"))->isVisible());
    }

    // Runs the same journey at a phone size and a desktop size.
    void planThroughTheFormAndOpen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    void planThroughTheFormAndOpen()
    {
        QFETCH(QSize, size);
        QQuickWindow *window = loadShootsTab(size);
        QVERIFY(window);
        QVERIFY(click(QmlTestEnv::find(window, QStringLiteral("planShootButton"))));
        QQuickItem *form = nullptr;
        QTRY_VERIFY((form = QmlTestEnv::find(window, QStringLiteral("newShootForm"))));
        QQuickItem *create = QmlTestEnv::find(form, QStringLiteral("createButton"));
        // Create starts disabled while the title is empty.
        QVERIFY(!create->property("enabled").toBool());

        // The spaces around the title are typed on purpose: the detail title checked below is the
        // trimmed "Rooftop session".
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::find(form, QStringLiteral("titleField")),
                                     QStringLiteral("  Rooftop session ")));
        QVERIFY(create->property("enabled").toBool());
        // Picks the wedding type; the indoor switch must still be off after that choice.
        QVERIFY(click(QmlTestEnv::find(form, QStringLiteral("typeTile_wedding"))));
        QVERIFY(!QmlTestEnv::find(form, QStringLiteral("indoorSwitch"))->property("checked").toBool());
        QVERIFY(click(create));

        QQuickItem *detail = nullptr;
        // The detail view appears and the form goes away; both are polled because the change is
        // animated.
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("shootDetailView"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("newShootForm")));
        QCOMPARE(text(detail, "detailTitle"), QStringLiteral("Rooftop session"));
        // init emptied the store, so a count of exactly one means Create stored one shoot, not
        // two.
        QCOMPARE(m_env->app().mainContext()->fetchCount<Shoot>(), 1);
        // endsWith because the type line can carry a prefix before the type, as the Portuguese
        // test's "Vídeo · Produto" shows.
        QVERIFY(text(detail, "typeLine").endsWith(QStringLiteral("Wedding")));
        QVERIFY(QmlTestEnv::find(detail, QStringLiteral("segmentHeader")));

        // The Client tab shows its footer; back on Shots, "Add shot" opens the editor.
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("tab_client"))));
        // Polled because the Client tab's content shows only after the tab switch.
        QTRY_COMPARE(QmlTestEnv::find(detail, QStringLiteral("clientSection"))
                         ->findChild<QQuickItem *>(QStringLiteral("sectionFooter"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("Do these before the shoot day."));
        // Switching back must keep the tab picker in view: its centre has to stay inside the
        // window's content item.
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("tab_shots"))));
        // Coming back to the shots leaves the header and the picker where they were.
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(
            window->contentItem()->contains(sceneRect(QmlTestEnv::find(detail, QStringLiteral("tabPicker"))).center()));
        // The only shoot in the store, since the count was checked to be one.
        Shoot *shoot = m_env->app().mainContext()->fetch<Shoot>().first();
        // Adding a shot changes the model at once, so this is a plain compare; only the editor's
        // appearance is polled.
        const qsizetype before = shoot->shots().size();
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("addShotButton"))));
        QCOMPARE(shoot->shots().size(), before + 1);
        QQuickItem *editor = nullptr;
        QTRY_VERIFY((editor = QmlTestEnv::find(window, QStringLiteral("shotEditorView"))));
        // A fresh shot opens titled "New shot".
        QCOMPARE(text(editor, "shotTitleField"), QStringLiteral("New shot"));
        // One press of minutesUp leaves the new shot, the last in order, at 10 minutes.
        QVERIFY(click(QmlTestEnv::find(editor, QStringLiteral("minutesUp"))));
        Shot *added = shoot->orderedShots().last();
        QCOMPARE(added->minutes(), 10);

        // An image set for the shot shows in the editor's preview with "Replace" and "Remove".
        QImage image(9, 16, QImage::Format_RGB32);
        // A 9 by 16 blue image is encoded as PNG into an in-memory buffer and set on the shot
        // directly; an empty result from setFromBytes means the bytes were taken.
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QVERIFY(StoryboardLogic::setFromBytes(added, png).isEmpty());
        // The editor must react to the model change on its own: preview shown, pick button reading
        // "Replace".
        QTRY_VERIFY(QmlTestEnv::find(editor, QStringLiteral("storyboardPreview"))->isVisible());
        QCOMPARE(text(editor, "pickImageButton"), QStringLiteral("Replace"));
        // Remove clears the storyboard in the model at once, and the placeholder then returns.
        QVERIFY(click(QmlTestEnv::find(editor, QStringLiteral("removeImageButton"))));
        QVERIFY(!added->hasStoryboard());
        QTRY_VERIFY(QmlTestEnv::find(editor, QStringLiteral("storyboardPlaceholder"))->isVisible());
        // Done closes the editor; the sheet is polled until it is gone.
        QVERIFY(click(QmlTestEnv::find(editor, QStringLiteral("doneButton"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("shotEditorView")));

        // A tap on a shot's mark ticks it off; a tap on its text opens the editor.
        QVERIFY(QmlTestEnv::waitStill(window)); // the sheet's closing transition
        // Back at the top of the list (the add button sits below the last shot).
        QVERIFY(QmlTestEnv::reveal(QmlTestEnv::find(detail, QStringLiteral("tabPicker"))));
        // Polled because the row for the first shot may only be built once the list is back at the
        // top.
        QQuickItem *firstShot = nullptr;
        QTRY_VERIFY((firstShot = rowOf(detail, shoot->orderedShots().first())));
        // Clicking the mark must tick the shot and must not open the editor as well.
        QQuickItem *mark = QmlTestEnv::find(firstShot, QStringLiteral("shotDoneToggle"));
        QVERIFY(click(mark));
        QTRY_VERIFY(shoot->orderedShots().first()->done());
        QVERIFY(!QmlTestEnv::find(window, QStringLiteral("shotEditorView")));
        QQuickItem *title = QmlTestEnv::find(firstShot, QStringLiteral("shotTitle"));
        // The click lands 4 px into the title, vertically centred, so it hits the text rather than
        // the mark.
        QVERIFY(QmlTestEnv::click(title, {4, title->height() / 2}));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("shotEditorView")));
    }

    // Enters through the empty state's button, not the toolbar's planShootButton used above.
    void cancelCreatesNothing()
    {
        QQuickWindow *window = loadShootsTab({390, 844});
        QVERIFY(window);
        QVERIFY(click(QmlTestEnv::find(window, QStringLiteral("emptyPlanButton"))));
        QQuickItem *form = nullptr;
        QTRY_VERIFY((form = QmlTestEnv::find(window, QStringLiteral("newShootForm"))));
        QVERIFY(QmlTestEnv::typeInto(QmlTestEnv::find(form, QStringLiteral("titleField")), QStringLiteral("Kept?")));
        // The day and time picker opens over the form.
        QVERIFY(click(QmlTestEnv::find(form, QStringLiteral("dateButton"))));
        // The grid is checked for null first, since it may not exist until the picker opens.
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("dayGrid")) &&
                    QmlTestEnv::find(window, QStringLiteral("dayGrid"))->isVisible());
        // A tap beside the picker puts it away; the form's Cancel then drops the plan.
        QVERIFY(click(QmlTestEnv::find(form, QStringLiteral("cancelButton"))));
        // This first Cancel click only dismisses the picker; the form must still be there
        // afterwards.
        QTRY_VERIFY(!QmlTestEnv::showing(QmlTestEnv::find(window, QStringLiteral("dayGrid"))));
        QVERIFY(QmlTestEnv::find(window, QStringLiteral("newShootForm")));
        // The second Cancel closes the form, and nothing may have been stored.
        QVERIFY(click(QmlTestEnv::find(form, QStringLiteral("cancelButton"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("newShootForm")));
        QCOMPARE(m_env->app().mainContext()->fetchCount<Shoot>(), 0);
    }

    // The list groups shoots under their section headers; a row swiped
    // left offers "Delete", which removes that shoot and only its row.
    void swipeDeletesOneRow()
    {
        // Three product shoots at +2, +4 and -3 days, titled "Shoot 2", "Shoot 4" and "Shoot -3":
        // two upcoming and one past, so both section headers appear.
        ModelContext *ctx = m_env->app().mainContext();
        const QDateTime now = QDateTime::currentDateTime();
        for (int days : {2, 4, -3})
            ctx->insert(new Shoot(QStringLiteral("Shoot %1").arg(days), QString(), ShootType::product,
                                  now.addDays(days), QStringLiteral("Porto"), true, false, {}, {}, {}));
        QQuickWindow *window = loadShootsTab({390, 844});
        QVERIFY(window);
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = QmlTestEnv::find(window, QStringLiteral("shootsList"))));
        // Polled until all three rows are in the list.
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QCOMPARE(text(window, "sectionHeader_upcoming"), QStringLiteral("Upcoming"));
        QCOMPARE(text(window, "sectionHeader_past"), QStringLiteral("Past"));

        // The first row found is "Shoot 2", as the survivors checked below show; swiping it left
        // reveals its delete action.
        QQuickItem *row = QmlTestEnv::find(list, QStringLiteral("shootRow"));
        QVERIFY(row);
        QVERIFY(QmlTestEnv::swipeLeft(row));
        QQuickItem *action = nullptr;
        QTRY_VERIFY((action = QmlTestEnv::find(row, QStringLiteral("deleteAction"))) && action->isVisible());
        QVERIFY(click(action));
        // Both the list and the store must drop by exactly one.
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QCOMPARE(ctx->fetchCount<Shoot>(), 2);
        QStringList left;
        // Fetched by date, the survivors read "Shoot -3" then "Shoot 4".
        for (Shoot *s : ctx->fetch<Shoot>(QStringLiteral("date")))
            left << s->title();
        QCOMPARE(left, QStringList({"Shoot -3", "Shoot 4"}));
        // Saves the deletion, then lets the event loop run 20 ms before cleanup unloads.
        ctx->save();
        QTest::qWait(20);
    }

    // A shot row on a phone: a wrapped title stays above its chips, the lens chip shows whole
    // (and empty, for an empty lens), the notes show to their end, the row shrinks when its technique goes, a drag from
    // the text swipes it open, and a tap on the text opens the editor.
    void shotRowAtPhoneWidth_data()
    {
        // The same row checks run in English and in Portuguese.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("pt") << "pt";
    }
    void shotRowAtPhoneWidth()
    {
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        ModelContext *ctx = m_env->app().mainContext();
        // A wedding shoot two days ahead with one shot whose long title, lens, technique "orbit"
        // and long notes fill a phone-width row.
        auto *shoot =
            new Shoot(QStringLiteral("Quinta"), QString(), ShootType::wedding, QDateTime::currentDateTime().addDays(2),
                      QStringLiteral("Porto"), false, false, {}, {}, {});
        auto *shot = new Shot(0, QStringLiteral("Ceremony"),
                              QStringLiteral("Bride and groom walk down the old stone stairs at golden hour"),
                              ShotSize::wide, ShotAngle::eye, QStringLiteral("orbit"), QStringLiteral("24-70mm f/2.8"),
                              ShotPriority::mustHave, 10, false);
        shot->setNotes(QStringLiteral("Start on the rings, then pull out slowly. Keep the light behind them and "
                                      "leave room for the titles on the left."));
        shoot->addShot(shot);
        ctx->insert(shoot);
        // Opens the detail view by itself, without going through the Shoots tab.
        QQuickWindow *window = openDetail(shoot, {390, 844});
        QVERIFY(window);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = QmlTestEnv::find(window, QStringLiteral("shotDelegate"))));
        QQuickItem *title = QmlTestEnv::find(row, QStringLiteral("shotTitle"));
        QQuickItem *lens = QmlTestEnv::find(row, QStringLiteral("lensChip"));
        QQuickItem *notes = QmlTestEnv::find(row, QStringLiteral("shotNotes"));
        QQuickItem *technique = QmlTestEnv::find(row, QStringLiteral("techniqueChip"));
        QVERIFY(title && lens && notes && technique);
        // Lets pending layout run before any geometry is read.
        QTest::qWait(20);

        // The title must wrap to two lines or more, sit above the lens chip, and neither the lens
        // nor the notes may be truncated.
        QVERIFY(title->property("lineCount").toInt() >= 2);
        QVERIFY(sceneRect(title).bottom() <= sceneRect(lens).top());
        QVERIFY(!lens->property("truncated").toBool());
        QVERIFY(sceneRect(technique).bottom() <= sceneRect(notes).top());
        QVERIFY(!notes->property("truncated").toBool());
        // The notes must end inside the row.
        QVERIFY(sceneRect(notes).bottom() <= sceneRect(row).bottom());

        // Technique set to none: the row closes up under the notes.
        const qreal before = row->height();
        shot->setMoveIDText(QString());
        QTRY_VERIFY(!technique->isVisible());
        QTRY_VERIFY(row->height() < before - technique->height() / 2);
        QVERIFY(sceneRect(row).bottom() - sceneRect(notes).bottom() <= row->property("bottomPadding").toReal() + 4);

        // An empty lens text keeps its chip, an empty capsule beside the size.
        shot->setLens(QString());
        QTRY_COMPARE(lens->property("text").toString(), QString());
        QVERIFY(QmlTestEnv::showing(lens));
        QVERIFY(lens->width() > 0 && lens->height() > 0);

        // A drag that starts on the title swipes the row open.
        const QPoint at = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, at - QPoint(step * 20, 0), 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at - QPoint(200, 0), 10);
        QQuickItem *action = nullptr;
        QTRY_VERIFY((action = QmlTestEnv::find(row, QStringLiteral("deleteShotAction"))) && action->isVisible());
        // A position of -1.0 means the swipe is fully open to the left.
        QTRY_COMPARE(row->property("swipe").value<QObject *>()->property("position").toReal(), -1.0);

        // Closed again, a tap on the text opens the editor.
        QMetaObject::invokeMethod(row->property("swipe").value<QObject *>(), "close");
        QTRY_COMPARE(row->property("swipe").value<QObject *>()->property("position").toReal(), 0.0);
        // The tap lands on the centre of the notes, text that is not the title.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          notes->mapToScene(QPointF(notes->width() / 2, notes->height() / 2)).toPoint());
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("shotEditorView")));
        // Tears down in this order: window unloaded, shoot removed, removal saved.
        m_env->unload();
        ctx->remove(shoot);
        ctx->save();
        QTest::qWait(20);
    }

    // The new-shoot sheet's title keeps clear of its two buttons on a phone, in both languages.
    void newShootTitleClearOfButtons_data()
    {
        // The same geometry check in English and Portuguese.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("pt") << "pt";
    }
    void newShootTitleClearOfButtons()
    {
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        // Loads straight through the engine, since the form needs no initial properties; the
        // ApplicationWindow is the first root object.
        auto engine = m_env->engine();
        engine->loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                width: 390; height: 844; visible: true
                NewShootForm { anchors.fill: parent }
            })");
        // value(0) gives nullptr if loading produced no root object, which the QVERIFY then
        // catches.
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *title = QmlTestEnv::find(window, QStringLiteral("formTitle"));
        QQuickItem *create = QmlTestEnv::find(window, QStringLiteral("createButton"));
        QQuickItem *cancel = QmlTestEnv::find(window, QStringLiteral("cancelButton"));
        QVERIFY(title && create && cancel);
        // The label must not be truncated, because contentWidth is only the width of the drawn
        // words when the text fits.
        QVERIFY(!title->property("truncated").toBool());
        // The drawn words, centred in the label.
        const QRectF box = sceneRect(title);
        // The words are centred in the label, so they span its centre plus or minus half of
        // contentWidth. For example, a label from 95 to 295 holding 120 px of words draws them
        // from 135 to 255; Create must then start at 263 or later and Cancel end at 127 or
        // earlier.
        const qreal words = title->property("contentWidth").toReal();
        const qreal left = box.center().x() - words / 2, right = box.center().x() + words / 2;
        // Each message prints the actual gap, so a failure shows by how much the title overlaps.
        QVERIFY2(right + 8 <= sceneRect(create).left(), qPrintable(QString::number(sceneRect(create).left() - right)));
        QVERIFY2(left - 8 >= sceneRect(cancel).right(), qPrintable(QString::number(left - sceneRect(cancel).right())));
    }

    // A tap on a gear line ticks it: that line's row reports new data and
    // no other; no row of either checklist is built again.
    void tickChangesOneChecklistRow()
    {
        // Three gear lines at positions 0, 1 and 2, plus one client line, so a tick in one
        // checklist can be checked against the other.
        ModelContext *ctx = m_env->app().mainContext();
        auto *shoot =
            new Shoot(QStringLiteral("Quinta"), QString(), ShootType::wedding, QDateTime::currentDateTime().addDays(2),
                      QStringLiteral("Porto"), false, false, {}, {}, {});
        const QStringList gear{QStringLiteral("Batteries"), QStringLiteral("Cards"), QStringLiteral("Lens cloth")};
        for (qsizetype i = 0; i < gear.size(); ++i)
            shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::gear, gear.at(i), i));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::client, QStringLiteral("Send the call sheet"), 0));
        ctx->insert(shoot);
        QQuickWindow *window = openDetail(shoot, {390, 844});
        QVERIFY(window);
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("shootDetailView"))));
        // Opens the Gear tab and polls until its section shows.
        QVERIFY(click(QmlTestEnv::find(detail, QStringLiteral("tab_gear"))));
        QQuickItem *section = QmlTestEnv::find(detail, QStringLiteral("gearSection"));
        QTRY_VERIFY(section->isVisible());
        QList<QQuickItem *> rows;
        // The lines are rows of the page's list, above the section's footer.
        QTRY_COMPARE((rows = QmlTestEnv::findAll(detail, QStringLiteral("checklistRow"), true)).size(), gear.size());
        // QPointer copies become null if a row is destroyed, so the loop at the end proves that no
        // row was rebuilt.
        QList<QPointer<QQuickItem>> built(rows.cbegin(), rows.cend());

        // Both checklist models come from the detail view's `logic` object; the spies watch gear
        // for change, reset and removal, and client for change.
        auto *logic = detail->property("logic").value<QObject *>();
        auto *gearModel = logic->property("gearItems").value<QAbstractItemModel *>();
        auto *clientModel = logic->property("clientItems").value<QAbstractItemModel *>();
        QVERIFY(gearModel && clientModel);
        QSignalSpy changed(gearModel, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(gearModel, &QAbstractItemModel::modelReset);
        QSignalSpy removed(gearModel, &QAbstractItemModel::rowsRemoved);
        QSignalSpy clientChanged(clientModel, &QAbstractItemModel::dataChanged);

        // Picks the row whose item reads "Cards", the second gear line, at model row 1.
        QQuickItem *cards = nullptr;
        for (QQuickItem *row : rows)
            if (row->property("item").value<QObject *>()->property("text").toString() == gear.at(1))
                cards = row;
        QVERIFY(cards);
        // The click sets done in the model at once; the row's signal is then polled.
        QVERIFY(click(cards));
        QVERIFY(shoot->items(ChecklistPhase::gear).at(1)->done());
        // Exactly one dataChanged, with its first and last index both on row 1, so only the Cards
        // row is reported.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1);
        // The role number is looked up by its name "done" in roleNames.
        QVERIFY(gearModel->data(gearModel->index(1, 0), gearModel->roleNames().key("done")).toBool());
        QVERIFY(cards->property("checked").toBool());
        // Waits 20 ms so that a late second signal, a reset, a removal or a client change would
        // still be counted.
        QTest::qWait(20);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(clientChanged.size(), 0);
        for (const QPointer<QQuickItem> &row : built)
            QVERIFY(row);
        // Removes the shoot and saves the removal, so no checklist rows are left for later tests.
        ctx->remove(shoot);
        ctx->save();
    }

    // In Portuguese and at desktop size, one upcoming product shoot named "Estúdio".
    void portugueseDetail()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        m_env->app().mainContext()->insert(new Shoot(QStringLiteral("Estúdio"), QString(), ShootType::product,
                                                     QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"),
                                                     true, false, {}, {}, {}));
        QQuickWindow *window = loadShootsTab({1280, 800});
        QVERIFY(window);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = QmlTestEnv::find(window, QStringLiteral("shootRow"))));
        // The upcoming section's header is translated too.
        QCOMPARE(text(window, "sectionHeader_upcoming"), QString::fromUtf8("Próximas"));
        QVERIFY(click(row));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = QmlTestEnv::find(window, QStringLiteral("shootDetailView"))));
        // The type line in this language and mode reads exactly "Vídeo · Produto".
        QCOMPARE(text(detail, "typeLine"), QString::fromUtf8("Vídeo · Produto"));
        QVERIFY(QmlTestEnv::find(detail, QStringLiteral("sunTimesRow"))->isVisible());

        // Deleting the open shoot closes its screen and leaves the empty list.
        ModelContext *ctx = m_env->app().mainContext();
        // The shoot is deleted through the model while its page is open; the view must close on
        // its own and show the empty state.
        ctx->remove(ctx->fetch<Shoot>().first());
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("shootDetailView")));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("shootsEmpty"))->isVisible());
        ctx->save();
        QTest::qWait(20);
    }
};

// A QApplication, not a QGuiApplication, is created before the test object, and qExec runs every
// private slot with the command-line arguments.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestShootsUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shootsui.moc"
