// The controls of the shoot and kit screens from the keyboard alone: each is
// reached with Tab, worked with Enter, Space or the arrows, marks the focus
// and has a name; after a dialog closes the focus is on a control in sight.
#include "FilePickers.h"
#include "GearItem.h"
#include "Journey.h"
#include "KnownPlace.h"
#include "PlanFile.h"
#include "PlanOpenRequests.h"
#include "Preferences.h"
#include "Shoot.h"
#include "ShootDetailLogic.h"
#include "Shot.h"
#include "SunCalculator.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

// Registers the statically linked QML plugin with the test executable, so the app's QML types can
// be loaded when a Journey starts its window.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

// Builds an interview shoot dated three days from today at 9:00 in Porto, with one Shot per string
// in the given order, and stores it in the context. For example, {"Wide", "Hands"} gives two shots
// with orders 0 and 1.
Shoot *seedShoot(ModelContext *context, const QString &title, const QStringList &shots)
{
    auto *shoot = new Shoot(title, QStringLiteral("Lumen"), ShootType::interview,
                            QDateTime(QDate::currentDate().addDays(3), QTime(9, 0)), QStringLiteral("Porto"), true,
                            false, {}, {}, {});
    // Post-increment numbers the shots from zero, so the first string gets order 0.
    int order = 0;
    for (const QString &s : shots)
        shoot->addShot(new Shot(order++, QStringLiteral("Interview"), s, ShotSize::medium, ShotAngle::eye, std::nullopt,
                                QStringLiteral("35mm"), ShotPriority::niceToHave, 10, false));
    // Callers keep the pointer that insert returns. openShootByKeys later compares the detail
    // view's shoot property against it.
    return context->insert(shoot);
}

// The focus mark the app's rows and buttons draw: an accent border.
bool marked(QQuickItem *control)
{
    // Each step can be missing: no control, no background, or no border. Any gap gives false, so a
    // control without a bordered background counts as unmarked.
    auto *background = control ? control->property("background").value<QQuickItem *>() : nullptr;
    auto *border = background ? background->property("border").value<QObject *>() : nullptr;
    // Only a border of width 2 or more counts as the mark. A border of width 1 is read as an
    // ordinary outline, not focus.
    return border && border->property("width").toReal() >= 2;
}

// What a screen reader calls the control.
QString nameOf(QQuickItem *item)
{
    // A null item, or one with no accessible interface, gives an empty name. Trimming makes a name
    // of only spaces empty as well, so exact comparisons and isEmpty checks see the text alone.
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

QByteArray contents(const QString &path)
{
    // A file that cannot be opened reads as an empty array rather than as an error.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds its own Journey, but Preferences is one shared instance. For that reason most
// tests set the app language before starting, so an earlier row's language does not carry over.
class TestControlKeys : public QObject {
    Q_OBJECT

    static QQuickItem *focused(const Journey &j) { return j.focused(); }

    // Passes the predicate and the press limit on to Journey. The default allows 80 presses before
    // giving up.
    static bool tabTo(Journey &j, const std::function<bool(QQuickItem *)> &wanted, int presses = 80)
    {
        return j.tabTo(wanted, presses);
    }
    // The name is a prefix. "entry_", "model_" and "gearRow_" therefore stop at whichever matching
    // row the Tab order reaches first.
    static bool tabToName(Journey &j, const QString &prefix, int presses = 80) { return j.tabToName(prefix, presses); }
    // Tab to the button, then Space.
    static bool pressByKeys(Journey &j, const QString &name)
    {
        // If the button is not reached, Space is never pressed. This way the caller's QVERIFY
        // fails instead of pressing whatever control happens to hold the focus.
        if (!tabToName(j, name))
            return false;
        j.key(Qt::Key_Space);
        return true;
    }
    // Callers pass the title in the current language, for example "Filmagens" for Portuguese and
    // "Shoots" for English.
    static bool openTabByKeys(Journey &j, const QString &title) { return j.openTabByKeys(title); }
    // The focus is on a control the user sees: a visible Tab stop inside the
    // window, not a page or the window's own content.
    static bool focusInSight(const Journey &j)
    {
        // Rejects a focus that is null, hidden or not a Tab stop, that is the window's content
        // item or its direct child (the page level), or that has zero width or height.
        QQuickItem *item = focused(j);
        if (!item || !item->isVisible() || !item->activeFocusOnTab() || item == j.window()->contentItem() ||
            item->parentItem() == j.window()->contentItem() || item->width() <= 0 || item->height() <= 0)
            return false;
        // Scene coordinates of a QQuickWindow match the window's own, so a rectangle from (0,0) of
        // the window's size is the visible area. An item mapped to x 1300 fails in a 1280-wide
        // window.
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(QPointF(0, 0), j.window()->size()).intersects(at);
    }

    // Opens the shoot by its row from the keyboard.
    static QQuickItem *openShootByKeys(Journey &j, bool pt, Shoot *shoot)
    {
        // Waits for a shoot row before tabbing, because the list may not be built when the tab
        // opens. Any failed step returns null, which callers turn into a failure with QVERIFY.
        if (!openTabByKeys(j, pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")) ||
            !j.waitFor(QStringLiteral("shootRow")) || !tabToName(j, QStringLiteral("shootRow")))
            return nullptr;
        j.key(Qt::Key_Return);
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        // The detail view must show the very shoot that was seeded, compared by pointer, and the
        // screen must settle before the view is handed back.
        if (!detail || detail->property("shoot").value<QObject *>() != shoot || !j.settle())
            return nullptr;
        return detail;
    }

    // Two rows: a 1280×800 desktop in English and a 390×844 phone in Portuguese. Each test whose
    // _data calls this runs once per row.
    static void sizes()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

private slots:
    // Test mode points QStandardPaths at test locations, so the stores and files the app writes
    // stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void addShot_data() { sizes(); }
    // "Add shot" below the shots: Tab reaches it, Enter adds a shot and
    // opens it in the editor.
    void addShot()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        // The language is set before start, so the window opens already in that language.
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        Shoot *shoot =
            seedShoot(j.context(), QStringLiteral("Harbour"), {QStringLiteral("Wide"), QStringLiteral("Hands")});
        // Opening by keys leaves the keyboard inside the detail view, which is where the Tab
        // search below starts.
        QVERIFY(openShootByKeys(j, language == QLatin1String("pt"), shoot));

        QVERIFY(tabToName(j, QStringLiteral("addShotButton")));
        QQuickItem *button = focused(j);
        QVERIFY(marked(button));
        // The accessible name is compared exactly per language, so a change to the button's label
        // text breaks this check.
        QCOMPARE(nameOf(button),
                 language == QLatin1String("pt") ? QStringLiteral("Adicionar plano") : QStringLiteral("Add shot"));
        j.key(Qt::Key_Return);
        // Two shots were seeded, so the count goes from 2 to 3.
        QTRY_COMPARE(int(shoot->orderedShots().size()), 3);
        QVERIFY(j.waitFor(QStringLiteral("shotTitleField")));
        // Escape closes the editor, and the keyboard is back on the button.
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("shotTitleField")));
        // Compared by pointer: the same button object must get the focus back, so it must not be
        // rebuilt when the shot list grows.
        QTRY_COMPARE(focused(j), button);
    }

    void shareSwitches_data() { sizes(); }
    // The share sheet's two switches: reached with Tab, one turned by
    // Space, the other by Enter.
    void shareSwitches()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour"), {QStringLiteral("Wide")});
        QVERIFY(openShootByKeys(j, language == QLatin1String("pt"), shoot));
        QVERIFY(pressByKeys(j, QStringLiteral("shootMenuButton")));
        QVERIFY(j.waitFor(QStringLiteral("shareClientItem")));
        // The menu holds few items, so four presses are the limit.
        QVERIFY(tabToName(j, QStringLiteral("shareClientItem"), 4));
        j.key(Qt::Key_Return);
        QQuickItem *view = j.waitFor(QStringLiteral("clientShareView"));
        QVERIFY(view);
        QObject *logic = view->property("logic").value<QObject *>();
        QVERIFY(logic);
        QVERIFY(j.settle());
        // The switches' starting values are read after settling. The test then checks that each
        // one flips, whether it starts on or off.
        const bool gear = logic->property("includeGear").toBool();
        const bool onSet = logic->property("includeOnSet").toBool();

        QVERIFY(tabToName(j, QStringLiteral("includeGearSwitch"), 20));
        QVERIFY(marked(focused(j)));
        QCOMPARE(nameOf(focused(j)), language == QLatin1String("pt") ? QStringLiteral("Incluir lista de material")
                                                                     : QStringLiteral("Include gear list"));
        j.key(Qt::Key_Space);
        // Space flips only the gear switch.
        QTRY_COMPARE(logic->property("includeGear").toBool(), !gear);
        QVERIFY(tabToName(j, QStringLiteral("includeOnSetSwitch"), 4));
        QVERIFY(marked(focused(j)));
        j.key(Qt::Key_Return);
        QTRY_COMPARE(logic->property("includeOnSet").toBool(), !onSet);
        // Gear is checked again, which shows that Enter on the second switch did not turn the
        // first one back.
        QCOMPARE(logic->property("includeGear").toBool(), !gear);
    }

    void pickerTypeAhead_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("place");
        // Rows with a non-zero count first move the picker away from its starting place. The
        // type-ahead must still land on Porto from there.
        QTest::addColumn<int>("down"); // places passed with the arrow first
        const QSize desktop(1280, 800);
        const QSize phone(390, 844);
        // The rows cover a plain prefix, lower case ("ponta" to "Ponta Delgada"), a missing accent
        // ("setu" to "Setúbal") and a space inside the typed text.
        QTest::newRow("Port") << desktop << QStringLiteral("Port") << false << QStringLiteral("Porto") << 0;
        QTest::newRow("Port, from Peso da Régua")
            << desktop << QStringLiteral("Port") << false << QStringLiteral("Porto") << 11;
        QTest::newRow("Port, from Peso da Régua, its list open")
            << phone << QStringLiteral("Port") << true << QStringLiteral("Porto") << 11;
        QTest::newRow("ponta, in lower case")
            << phone << QStringLiteral("ponta") << false << QStringLiteral("Ponta Delgada") << 0;
        QTest::newRow("setu, the accent left out")
            << desktop << QStringLiteral("setu") << true << QStringLiteral("Setúbal") << 0;
        QTest::newRow("Peso da, a space inside")
            << desktop << QStringLiteral("Peso da") << false << QStringLiteral("Peso da Régua (Douro)") << 0;
    }
    // Typing in the new-shoot Location picker, closed or with its list open,
    // goes to the first place that starts with what was typed so far; Return
    // takes it, and the shoot gets that place and its sun times.
    void pickerTypeAhead()
    {
        QFETCH(QSize, size);
        QFETCH(QString, typed);
        QFETCH(bool, open);
        QFETCH(QString, place);
        QFETCH(int, down);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        // The setup uses clicks. Only the picker itself is worked from the keyboard.
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        // The form gets a title before the picker. The shoot found later is checked by its place,
        // not by this title.
        QVERIFY(j.click(j.waitFor(QStringLiteral("titleField"))));
        j.type(QStringLiteral("Harbour"));
        QVERIFY(tabToName(j, QStringLiteral("placeCombo"), 30));
        QQuickItem *combo = focused(j);
        // The combo's popup is the list whose opened and visible states the test checks.
        QObject *list = combo->property("popup").value<QObject *>();
        for (int i = 0; i < down; ++i)
            j.key(Qt::Key_Down);
        if (open) {
            // For rows marked open, Space opens the list before anything is typed.
            j.key(Qt::Key_Space);
            QTRY_VERIFY(list->property("opened").toBool());
        }
        j.type(typed);
        j.key(Qt::Key_Return);
        // In both cases Return must take the entry and leave the list hidden.
        QTRY_VERIFY(!list->property("visible").toBool());
        QCOMPARE(combo->property("displayText").toString(), place);

        QVERIFY(j.click(QStringLiteral("createButton")));
        // Exactly one shoot in the store makes first() the one just created.
        QTRY_COMPARE(int(j.context()->fetchCount<Shoot>()), 1);
        Shoot *shoot = j.context()->fetch<Shoot>().first();
        QCOMPARE(shoot->locationName(), place);
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        const std::optional<KnownPlace> known = KnownPlace::named(place);
        QVERIFY(known);
        const QTimeZone zone = SunCalculator::zone(known->timeZone);
        // The expected sun times come from the place's own latitude, longitude and time zone on
        // the shoot's date, computed apart from the screen.
        const auto sun = SunCalculator::times(known->latitude, known->longitude, shoot->date(), zone);
        QVERIFY(sun);
        QStringList shown;
        for (const QVariant &item : j.waitFor(QStringLiteral("sunTimesRow"), detail)->property("items").toList())
            shown << item.toMap().value(QStringLiteral("time")).toString();
        // The row's items are compared in order, by their "time" strings, with what
        // ShootDetailLogic::sunLine formats for the same times and zone.
        QCOMPARE(shown, ShootDetailLogic::sunLine(*sun, zone));
    }

    void pickerTypeAheadSpaces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<bool>("open"); // its list opened first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        const QSize desktop(1280, 800);
        const QSize phone(390, 844);
        // Each row pairs a calculator picker with typed text that holds a space, and with the full
        // entry that text must reach.
        const QString look = QStringLiteral("lookPicker");
        const QString light = QStringLiteral("lightPicker");
        QTest::newRow("slow motion 4") << desktop << QStringLiteral("en") << look << false
                                       << QStringLiteral("slow motion 4") << QStringLiteral("Slow motion 4×");
        QTest::newRow("slow motion 4, its list open")
            << phone << QStringLiteral("en") << look << true << QStringLiteral("slow motion 4")
            << QStringLiteral("Slow motion 4×");
        QTest::newRow("câmara lenta 4") << phone << QStringLiteral("pt") << look << false
                                        << QStringLiteral("câmara lenta 4") << QStringLiteral("Câmara lenta 4×");
        QTest::newRow("bright i") << phone << QStringLiteral("en") << light << false << QStringLiteral("bright i")
                                  << QStringLiteral("Bright interior / office");
        QTest::newRow("interior e, its list open")
            << desktop << QStringLiteral("pt") << light << true << QStringLiteral("interior e")
            << QStringLiteral("Interior escuro / igreja");
    }
    // A space that goes on a name typed into a picker is part of the name:
    // the list neither opens nor closes on it, and the entry named is the
    // one taken. After the pause a space opens and closes the list again.
    void pickerTypeAheadSpaces()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, picker);
        QFETCH(bool, open);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        // A pause the typing below cannot reach on a busy machine, and that
        // the test waits out.
        QStyleHints *hints = QGuiApplication::styleHints();
        // keyboardInputInterval is the gap within which keystrokes count as one typed run. Raising
        // it to 1500 ms keeps the spaced text in a single run.
        const int interval = hints->keyboardInputInterval();
        // The style hints are application-wide. The guard puts the old interval back however the
        // test ends, so later tests are unaffected.
        auto restore = qScopeGuard([&] { hints->setKeyboardInputInterval(interval); });
        const int pause = 1500;
        hints->setKeyboardInputInterval(pause);

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(tabToName(j, QStringLiteral("toolCalculator")));
        j.key(Qt::Key_Space);
        QQuickItem *calculator = j.waitFor(QStringLiteral("calculatorView"));
        QVERIFY(calculator);
        QVERIFY(j.settle());
        // The picker's row is looked up inside the calculator, then the combo named "picker"
        // inside that row.
        QQuickItem *row = j.waitFor(picker, calculator);
        QQuickItem *combo = j.find(QStringLiteral("picker"), row);
        QVERIFY(combo);
        // The Tab stop is matched by pointer, because "picker" was only searched for within this
        // row.
        QVERIFY(tabTo(j, [combo](QQuickItem *item) { return item == combo; }));
        QObject *list = combo->property("popup").value<QObject *>();
        QVERIFY(list);
        if (open) {
            j.key(Qt::Key_Space);
            QTRY_VERIFY(list->property("opened").toBool());
        }

        j.type(typed);
        QElapsedTimer sinceTyped;
        // The timer starts as soon as typing ends. The wait at the end measures the pause from
        // here.
        sinceTyped.start();
        QVERIFY(j.settle());
        // The list's visibility must still equal its state before typing, so no space in the text
        // opened or closed it.
        QCOMPARE(list->property("visible").toBool(), open);
        if (open) {
            QString highlighted;
            // textAt at the highlighted index gives the entry the open list points to, which must
            // be the one named by the typed text.
            QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, highlighted),
                                      Q_ARG(int, combo->property("highlightedIndex").toInt()));
            QCOMPARE(highlighted, entry);
            j.key(Qt::Key_Return);
            QTRY_VERIFY(!list->property("visible").toBool());
        }
        QCOMPARE(combo->property("displayText").toString(), entry);
        // The screen took it as a pick.
        QCOMPARE(row->property("selected").toInt(), combo->property("currentIndex").toInt());

        // After the pause a space is the picker's own again.
        QVERIFY(QTest::qWaitFor([&] { return sinceTyped.elapsed() > pause; }, 2 * pause));
        j.key(Qt::Key_Space);
        QTRY_VERIFY(list->property("opened").toBool());
        j.key(Qt::Key_Space);
        QTRY_VERIFY(!list->property("visible").toBool());
        QCOMPARE(combo->property("displayText").toString(), entry);
        // Opening and closing the list must neither change the entry nor take the focus off the
        // combo.
        QCOMPARE(focused(j), combo);
    }

    void addCatalogueGear_data() { sizes(); }
    // Kit, Add gear, a search, a result reached with Tab and the arrows and
    // added with Enter.
    void addCatalogueGear()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(openTabByKeys(j, QStringLiteral("Kit")));
        QVERIFY(j.waitFor(QStringLiteral("kitList")));
        // The count before adding, so the check below needs exactly one more item.
        const int before = int(j.context()->fetchCount<GearItem>());
        QVERIFY(pressByKeys(j, QStringLiteral("addGearButton")));
        QQuickItem *sheet = j.waitFor(QStringLiteral("catalogList"));
        QVERIFY(sheet);
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, QStringLiteral("searchField"), 10));
        // A short search, so that at least two results are expected for the arrow step.
        j.type(QStringLiteral("GM"));
        QVERIFY(j.settle());

        // The first result, then the next with the arrow.
        QVERIFY(tabToName(j, QStringLiteral("entry_"), 10));
        const QString first = focused(j)->objectName();
        j.key(Qt::Key_Down);
        QQuickItem *row = focused(j);
        QVERIFY(row->objectName().startsWith(QLatin1String("entry_")));
        // Down must move the focus to a different result row, not leave it on the first one.
        QVERIFY(row->objectName() != first);
        QVERIFY(marked(row));
        QVERIFY(!nameOf(row).isEmpty());
        // mid(6) drops the six characters of "entry_", leaving the model ID. For example,
        // "entry_abc" gives "abc".
        const QString modelId = row->objectName().mid(6);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(int(j.context()->fetchCount<GearItem>()), before + 1);
        QTRY_VERIFY(!j.find(QStringLiteral("catalogList")));
        bool stored = false;
        for (GearItem *item : j.context()->fetch<GearItem>())
            stored = stored || item->modelIDText() == modelId;
        QVERIFY(stored);
    }

    void addCustomGear_data() { sizes(); }
    // A custom item of a chosen type, from the keyboard alone.
    void addCustomGear()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(openTabByKeys(j, QStringLiteral("Kit")));
        QVERIFY(j.waitFor(QStringLiteral("kitList")));
        QVERIFY(pressByKeys(j, QStringLiteral("addGearButton")));
        QVERIFY(j.waitFor(QStringLiteral("catalogList")));
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, QStringLiteral("searchField"), 10));
        // No catalogue result is used here. The test waits for the custom item's type picker that
        // this search brings up.
        j.type(QStringLiteral("Qwzx rig"));
        QVERIFY(j.waitFor(QStringLiteral("customKindCombo")));
        QVERIFY(j.settle());

        // The type: its list opened with Space, one up from "Other", Enter.
        QVERIFY(tabToName(j, QStringLiteral("customKindCombo"), 6));
        QCOMPARE(nameOf(focused(j)), language == QLatin1String("pt") ? QStringLiteral("Tipo") : QStringLiteral("Type"));
        // Space opens the type list, Up moves one entry, and Return takes it.
        j.key(Qt::Key_Space);
        QVERIFY(j.settle());
        j.key(Qt::Key_Up);
        j.key(Qt::Key_Return);
        QVERIFY(j.settle());
        // The combo's index is compared with the enum's integer value, so the combo's entries must
        // follow GearKind's order.
        QTRY_COMPARE(j.find(QStringLiteral("customKindCombo"))->property("currentIndex").toInt(),
                     int(GearKind::postVFX));

        QVERIFY(tabToName(j, QStringLiteral("addCustomButton"), 6));
        j.key(Qt::Key_Return);
        QTRY_VERIFY(!j.find(QStringLiteral("catalogList")));
        GearItem *added = nullptr;
        // Items are found by name. If several match, the last one in the fetch is kept.
        for (GearItem *item : j.context()->fetch<GearItem>())
            if (item->name() == QLatin1String("Qwzx rig"))
                added = item;
        QVERIFY(added);
        QCOMPARE(added->kindRaw(), QStringLiteral("postVFX"));
    }

    void cataloguePicker_data() { sizes(); }
    // A kit item matched to a catalogue model: the picker's rows reached
    // with Tab, moved through with the arrows, one picked with Enter.
    void cataloguePicker()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(openTabByKeys(j, QStringLiteral("Kit")));
        QVERIFY(j.waitFor(QStringLiteral("kitList")));
        // The Kit list must already hold a row here, because nothing in this test adds one.
        QVERIFY(tabToName(j, QStringLiteral("gearRow_")));
        auto *content = focused(j)->property("contentItem").value<QQuickItem *>();
        // The focused row's contentItem carries the GearItem in its "item" property. A missing
        // link leaves null, and the QVERIFY fails.
        auto *item = content ? qobject_cast<GearItem *>(content->property("item").value<QObject *>()) : nullptr;
        QVERIFY(item);
        j.key(Qt::Key_Return);
        QVERIFY(j.waitFor(QStringLiteral("gearDetailView")));
        QVERIFY(j.settle());
        QVERIFY(pressByKeys(j, QStringLiteral("linkButton")));
        const QString heading =
            language == QLatin1String("pt") ? QStringLiteral("Modelos conhecidos") : QStringLiteral("Known models");
        // The picker is recognised by its heading text in the current language.
        QTRY_VERIFY(j.findText(heading));
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, QStringLiteral("model_"), 10));
        const QString first = focused(j)->objectName();
        j.key(Qt::Key_Down);
        QQuickItem *row = focused(j);
        QVERIFY(row->objectName().startsWith(QLatin1String("model_")));
        QVERIFY(row->objectName() != first);
        QVERIFY(marked(row));
        QVERIFY(!nameOf(row).isEmpty());
        // mid(6) drops the six characters of "model_", leaving the model ID.
        const QString modelId = row->objectName().mid(6);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(item->modelIDText(), modelId);
        // Picking links the item to that model and closes the picker, so the heading disappears.
        QTRY_VERIFY(!j.findText(heading));
    }

    void dayGrid_data() { sizes(); }
    // The new shoot's date picker: it opens on the days, the arrows move
    // from day to day (into the next month too), Enter or Space picks one.
    void dayGrid()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(
            openTabByKeys(j, language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(pressByKeys(j, QStringLiteral("planShootButton")));
        QQuickItem *form = j.waitFor(QStringLiteral("newShootForm"));
        QVERIFY(form);
        QVERIFY(j.settle());
        QObject *logic = nullptr;
        // The date logic is found as a child with a setDay(int,int,int) method. If several
        // children have it, the last one found wins.
        for (QObject *o : form->findChildren<QObject *>())
            if (o->metaObject()->indexOfMethod("setDay(int,int,int)") >= 0)
                logic = o;
        QVERIFY(logic);
        const QDate start = logic->property("date").toDateTime().date();
        // The time is kept so the test can show that picking a day leaves the time alone.
        const QTime time = logic->property("date").toDateTime().time();

        QVERIFY(pressByKeys(j, QStringLiteral("dateButton")));
        QQuickItem *grid = j.waitFor(QStringLiteral("dayGrid"));
        QVERIFY(grid);
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, QStringLiteral("cursorDay"), 10));
        // The grid carries the accessible name, while cursorDay is the day that holds the
        // keyboard.
        QCOMPARE(nameOf(grid), language == QLatin1String("pt") ? QStringLiteral("Dia") : QStringLiteral("Day"));
        QVERIFY(marked(j.find(QStringLiteral("cursorDay"), grid)));
        // Five weeks on and a day back: another month.
        for (int i = 0; i < 5; ++i)
            j.key(Qt::Key_Down);
        j.key(Qt::Key_Left);
        QQuickItem *cursor = j.waitFor(QStringLiteral("cursorDay"), grid);
        QVERIFY(cursor);
        QVERIFY(marked(cursor));
        // Five Downs move 35 days and Left moves back one, giving 34 days. From 10 March that is
        // 13 April; since 34 exceeds any month's length, the day always lands in a later month.
        const QDate wanted = start.addDays(34);
        // The cell shows only the day of the month, so only the number is compared.
        QCOMPARE(cursor->property("text").toString(), QString::number(wanted.day()));
        j.key(Qt::Key_Return);
        QTRY_COMPARE(logic->property("date").toDateTime().date(), wanted);
        QCOMPARE(logic->property("date").toDateTime().time(), time);
        // Right and Space act on the grid again, so the grid must keep the keyboard after Return.
        j.key(Qt::Key_Right);
        j.key(Qt::Key_Space);
        QTRY_COMPARE(logic->property("date").toDateTime().date(), wanted.addDays(1));
    }

    void focusAfterWidthChange_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        // Each row starts at one width and switches to the other while the sheet is open.
        QTest::newRow("narrowed") << QSize(1280, 800) << QSize(390, 844);
        QTest::newRow("widened") << QSize(390, 844) << QSize(1280, 800);
    }
    // The share sheet opened from a shoot's page, the window's width
    // changed under it, the sheet closed with Escape: the focus is on a
    // control in sight, and Tab goes on from there.
    void focusAfterWidthChange()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(from));
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Harbour"), {QStringLiteral("Wide")});
        QVERIFY(openShootByKeys(j, false, shoot));
        QVERIFY(pressByKeys(j, QStringLiteral("shootMenuButton")));
        QVERIFY(j.waitFor(QStringLiteral("shareClientItem")));
        QVERIFY(tabToName(j, QStringLiteral("shareClientItem"), 4));
        j.key(Qt::Key_Return);
        QVERIFY(j.waitFor(QStringLiteral("clientShareView")));
        QVERIFY(j.settle());

        j.window()->resize(to);
        // Waits until the content item has taken the new width, so the layout has switched before
        // Escape.
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(to.width()));
        QVERIFY(j.settle());
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("clientShareView")));
        QVERIFY(j.settle());
        // If the check fails, the message gives the class of the focused item, or "none".
        QTRY_VERIFY2(focusInSight(j), qPrintable(focused(j) ? focused(j)->metaObject()->className() : "none"));
        QQuickItem *at = focused(j);
        j.key(Qt::Key_Tab);
        QVERIFY(focusInSight(j));
        // Tab must then move to another control in sight, which shows the focus is in the Tab
        // chain and not stuck.
        QVERIFY(focused(j) != at);
    }

    void focusAfterReplace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("importing");
        QTest::newRow("import desktop en") << QSize(1280, 800) << QStringLiteral("en") << true;
        QTest::newRow("import phone pt") << QSize(390, 844) << QStringLiteral("pt") << true;
        QTest::newRow("export phone en") << QSize(390, 844) << QStringLiteral("en") << false;
    }
    // "Replace" from the keyboard: a plan opened from outside whose shoot
    // is here already, or an export over a plan file that exists. The
    // focus is then on a control in sight.
    void focusAfterReplace()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(bool, importing);
        QTemporaryDir home;
        // HOME is pointed at a temporary folder with a Documents directory, where the plan file is
        // written below.
        const QByteArray oldHome = qgetenv("HOME");
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restoreHome = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            // The remembered plan folder is forgotten both before the test and in the guard, so no
            // folder from an earlier test is reused and none from this test lingers.
            FilePickers::forgetPlanFolder();
        });
        FilePickers::forgetPlanFolder();
        const QString path = home.filePath(QStringLiteral("Documents/wedding.lomvu.json"));

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        Shoot *shoot = seedShoot(j.context(), QStringLiteral("Wedding"), {QStringLiteral("Rings")});
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // For import the file holds this very shoot, so opening it finds a duplicate. For
            // export it holds "{}", so the save meets an existing file and the overwrite shows as
            // changed contents.
            file.write(importing ? *PlanFile::exportShoot(shoot) : QByteArray("{}"));
        }
        QVERIFY(openShootByKeys(j, language == QLatin1String("pt"), shoot));
        if (importing) {
            // The keyboard on the shoot's page, which the replaced shoot takes with it.
            QVERIFY(tabToName(j, QStringLiteral("addShotButton")));
            // The plan is requested by file URL, the same way as a plan opened from outside the
            // app.
            PlanOpenRequests::shared().request(QUrl::fromLocalFile(path));
            QVERIFY(j.waitFor(QStringLiteral("duplicateMessage")));
            QVERIFY(j.settle());
            QVERIFY(tabToName(j, QStringLiteral("replaceButton"), 6));
            j.key(Qt::Key_Return);
            QTRY_VERIFY(!j.find(QStringLiteral("duplicateMessage")));
            // Replacing leaves one shoot in the store, not two.
            QTRY_COMPARE(int(j.context()->fetchCount<Shoot>()), 1);
        } else {
            QVERIFY(pressByKeys(j, QStringLiteral("shootMenuButton")));
            QVERIFY(j.waitFor(QStringLiteral("exportPlanItem")));
            QVERIFY(tabToName(j, QStringLiteral("exportPlanItem"), 4));
            j.key(Qt::Key_Return);
            QQuickItem *field = j.waitFor(QStringLiteral("fileNameTextField"));
            QVERIFY(field);
            QVERIFY(j.settle());
            // The suggested file name matches the file written above, so saving hits the existing
            // file.
            QTRY_COMPARE(field->property("text").toString(), QStringLiteral("wedding.lomvu.json"));
            const QString save = language == QLatin1String("pt") ? QStringLiteral("Guardar") : QStringLiteral("Save");
            // The save button is found by its translated text, so the predicate matches "Guardar"
            // in Portuguese.
            QVERIFY(tabTo(
                j, [&](QQuickItem *item) { return item->property("text").toString() == save; }, 30));
            j.key(Qt::Key_Return);
            QVERIFY(j.waitFor(QStringLiteral("replaceFileTitle")));
            QVERIFY(j.settle());
            QVERIFY(tabToName(j, QStringLiteral("replaceFileButton"), 6));
            j.key(Qt::Key_Return);
            // The file's contents must no longer be "{}" once the replace has gone through.
            QTRY_VERIFY(contents(path) != QByteArray("{}"));
            QTRY_VERIFY(!j.find(QStringLiteral("replaceFileTitle")));
            QTRY_VERIFY(!j.find(QStringLiteral("fileNameTextField")));
        }
        QVERIFY(j.settle());
        QTRY_VERIFY2(focusInSight(j), qPrintable(focused(j) ? focused(j)->metaObject()->className() : "none"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, each data-driven test once per
// row.
QTEST_MAIN(TestControlKeys)
#include "tst_controlkeys.moc"
