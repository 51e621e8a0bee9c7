// The review screens loaded in QML and driven by mouse and keys: the Review
// tab with an import through the real file dialog, the report's open rows and
// fixes, the drill goals, the charts' scales, the batch summary and the drill's
// review part.
#include "LessonProgress.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewLogic.h"
#include "ReviewRecord.h"
#include "StoredPreference.h"
#include "services/review/ReviewRunner.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

namespace {
// Builds a ReviewCheck without real measurements: its value, "what" and "why" texts are the raw id
// plus a fixed suffix, the same in both languages. The fix defaults to none, which gives rows with
// no fix box, as the "file" info rows below.
ReviewCheck check(CheckID id, CheckStatus status, std::optional<L> fix = std::nullopt)
{
    const QString raw = rawValue(id);
    return {id, status, L::both(raw + " value"), L::both(raw + " what"), L::both(raw + " why"), fix};
}
} // namespace

// A Qt Test case: QTest::qExec runs each private slot as a test, with init before and cleanup
// after each one. Tests that take a _data slot run once per data row. The QML environment lasts
// the whole run, while the window and stack belong to the screen each test opens.
class TestReviewUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    // The window loaded by open(). Cleanup sets it back to null, so current() is only meaningful
    // after open().
    QQuickWindow *m_window = nullptr;
    // The navigation stack read from the window's "stack" property. Tests poll its "busy" flag so
    // they don't click while a page transition is running.
    QObject *m_stack = nullptr;
    // Holds media made for the tests and lives for the whole run, so a file made by one test or
    // data row is reused by later ones through the exists checks.
    QTemporaryDir m_files;

    // Every record is inserted into and removed from this shared context. Cleanup empties its
    // ReviewRecord and LessonProgress entries after each test, so each test starts with an empty
    // store.
    static ModelContext *context() { return ModelContext::main(); }
    // Set only while progressBarTellsItsValue records samples. noteProgress calls it only when it
    // is set, so a signal arriving after it is cleared does nothing.
    std::function<void()> m_noteProgress;

    // `screen` inside a navigation stack, as a tab shows it.
    void open(const QString &screen, QSize size = {390, 844})
    {
        // Shows the screen as the top page of a stack at the given size; 390×844 is the phone
        // layout used throughout, and 1280×800 the desktop one.
        m_window = m_env->loadInStack(screen, size);
        QVERIFY(m_window);
        m_stack = m_window->property("stack").value<QObject *>();
        QVERIFY(m_stack);
    }
    // The stack's top page as QmlTestEnv reports it; it can be null while a page loads, so the
    // timed waits test current() before reading its name.
    QQuickItem *current() const { return QmlTestEnv::currentPage(m_window); }
    static QQuickItem *visible(QObject *root, const QString &name)
    {
        // Null stands for both an absent and a hidden item, so the QVERIFY(visible(...)) and
        // !visible(...) checks cover either case.
        QQuickItem *item = QmlTestEnv::find(root, name);
        return item && item->isVisible() ? item : nullptr;
    }
    static bool click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        // Passes {-1, -1} as the point and leaves the choice of where to press to
        // QmlTestEnv::click.
        return QmlTestEnv::click(item, {-1, -1}, button);
    }
    static ReviewRecord *addRecord(const QString &title, ReviewKind kind, const QList<ReviewCheck> &checks,
                                   const std::optional<QString> &lesson = std::nullopt,
                                   const ReviewTimeline &timeline = {})
    {
        // Every record gets the same frame size, camera id, note and device name. Only the title,
        // kind, checks, lesson and timeline vary, so a test controls exactly what the screens
        // compute from.
        auto *r = new ReviewRecord(
            title, kind, lesson, QStringLiteral("640×360"), std::nullopt, checks, timeline, QStringLiteral("ILCE-7M4"),
            L("Written for your A7 IV.", "Escrito para a tua A7 IV."), QStringLiteral("Sony A7 IV"));
        // Inserted and saved at once, so screens and logic that read the store see the record
        // before the test opens them.
        context()->insert(r);
        context()->save();
        return r;
    }

public slots:
    // Called by the progress bar; not a test.
    void noteProgress()
    {
        // Guarded because the slot stays connected until the test disconnects it, and the callback
        // may already be cleared.
        if (m_noteProgress)
            m_noteProgress();
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<QmlTestEnv>();
        // Makes a two-second generated clip once for the whole run; importFromFilesOpensTheReport
        // types this path into the file panel.
        QVERIFY(MediaFiles::ffmpeg(m_files.filePath("Beach pan.mp4"),
                                   {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-c:v", "libx264",
                                    "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
    }
    void init()
    {
        // Preferences is one shared instance, and several tests change the language and mode, so
        // both are reset before every test.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        Preferences::instance().setAppMode(AppMode::video);
    }
    void cleanup()
    {
        // The screen is unloaded first, before the records it may show are removed and the removal
        // is saved.
        m_env->unload();
        m_window = nullptr;
        for (ReviewRecord *r : context()->fetch<ReviewRecord>())
            context()->remove(r);
        for (LessonProgress *p : context()->fetch<LessonProgress>())
            context()->remove(p);
        context()->save();
        // The file dialog's notes about the offscreen platform are not ours.
        QStringList warnings = m_env->takeWarnings();
        // Only messages starting with this text are dropped. Any other message, including other
        // platform notes, still fails the test.
        warnings.removeIf([](const QString &w) { return w.startsWith(QLatin1String("This plugin does not support")); });
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Each row gives a stored mode, a language, the header expected above the measured checks, and
    // how many are listed.
    void measuredChecksFollowTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("count");
        QTest::newRow("video") << "video"
                               << "en"
                               << "What gets checked in a clip" << 15;
        // A mode the app does not know falls back to the clip list, like video: the same header
        // and 15 checks.
        QTest::newRow("unknown mode") << "cinema"
                                      << "en"
                                      << "What gets checked in a clip" << 15;
        QTest::newRow("photo") << "photo"
                               << "en"
                               << "What gets checked in a photo" << 7;
        QTest::newRow("photo pt") << "photo"
                                  << "pt"
                                  << "O que se verifica numa fotografia" << 7;
    }
    void measuredChecksFollowTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, language);
        QFETCH(QString, header);
        QFETCH(int, count);
        // The mode is written as raw preference text rather than through setAppMode, so an unknown
        // value such as "cinema" can reach the screen.
        storePreferenceText(QStringLiteral("appMode"), mode);
        Preferences::instance().setAppLanguage(language);
        open(QStringLiteral("ReviewHomeView {}"));
        // Retried until the page has loaded and shown the header.
        QTRY_VERIFY(visible(current(), "checksHeader"));
        QCOMPARE(QmlTestEnv::find(current(), "checksHeader")->property("text").toString(), header);
        QCOMPARE(QmlTestEnv::find(current(), "measuredChecks")->property("count").toInt(), count);
        // The store is empty after cleanup, so the empty state shows and the recent list's header
        // does not.
        QVERIFY(visible(current(), "reviewEmpty"));
        QVERIFY(!visible(current(), "recentHeader"));
    }

    // Files button, the file panel, a typed path: the clip is reviewed, its
    // report opens, and the row it left can be deleted with a right click.
    static bool mediaModuleMapped()
    {
        // Linux only: the process's memory map lists every mapped shared object. The check passes
        // once the media module's library has been loaded.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("lomvu-media.so");
    }

    void importFromFilesOpensTheReport()
    {
        open(QStringLiteral("ReviewHomeView {}"));
        // The Files button opens the file panel; its name field is waited for because the panel
        // appears after the click.
        QVERIFY(click(visible(current(), "filesButton")));
        QQuickItem *name = QmlTestEnv::waitFor(m_window, QStringLiteral("reviewFileName"));
        QVERIFY(name);
        QCOMPARE(QmlTestEnv::text(m_window, QStringLiteral("reviewFileTitle")), QStringLiteral("Files"));
        // The media readers load while the user is still choosing.
        QTRY_VERIFY(mediaModuleMapped());
        // Waits for the panel's animations to stop before typing, so the keys reach a settled
        // field.
        QVERIFY(QmlTestEnv::waitStill(m_window));
        QVERIFY(QmlTestEnv::typeInto(name, m_files.filePath("Beach pan.mp4")));
        // Return accepts the typed path, and the panel must then close.
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(!visible(m_window, "reviewFileName"));

        // Measuring a real clip can be slow, hence the 60 s timeout. The report page is recognised
        // by its objectName.
        QTRY_VERIFY_WITH_TIMEOUT(current() && current()->objectName() == QLatin1String("reviewReportView"), 60000);
        // The title is the file name without its extension: "Beach pan.mp4" gives "Beach pan".
        // Exactly one record is stored.
        QCOMPARE(current()->property("title").toString(), QStringLiteral("Beach pan"));
        QCOMPARE(context()->fetchCount<ReviewRecord>(), 1);

        // The back button is clicked only after the push transition ends, and the row is looked
        // for only after the pop ends.
        QTRY_VERIFY(!m_stack->property("busy").toBool());
        QVERIFY(click(visible(current(), "backButton")));
        QTRY_COMPARE(current()->objectName(), QStringLiteral("reviewHomeView"));
        QTRY_VERIFY(!m_stack->property("busy").toBool());
        QQuickItem *row = nullptr;
        // The assignment sits inside the retried expression, so row holds the found item once the
        // loop ends.
        QTRY_VERIFY((row = visible(current(), "reviewRow")));
        QCOMPARE(row->property("text").toString(), QStringLiteral("Beach pan"));
        QVERIFY(!visible(current(), "reviewEmpty"));
        QVERIFY(visible(current(), "recentHeader"));

        // A right click on the row opens its context menu with the delete item.
        QVERIFY(click(row, Qt::RightButton));
        QQuickItem *remove = nullptr;
        QTRY_VERIFY((remove = visible(m_window, "deleteReviewItem")));
        // The menu fades in; clicking before it is fully opaque could land before it accepts
        // input.
        QTRY_VERIFY(remove->property("opacity").toDouble() > 0.99); // the menu has finished opening
        QVERIFY(click(remove));
        // Deletion is checked in the store first, then on screen: the empty state returns and the
        // header goes.
        QTRY_COMPARE(context()->fetchCount<ReviewRecord>(), 0);
        QTRY_VERIFY(visible(current(), "reviewEmpty"));
        QVERIFY(!visible(current(), "recentHeader"));
    }

    // While a clip picked in the file dialog is measured, what the progress
    // bar tells assistive technology follows what it shows, step by step.
    void progressBarTellsItsValue_data()
    {
        // The same check runs in the phone and the desktop layout.
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void progressBarTellsItsValue()
    {
        QFETCH(QSize, size);
        // Eight seconds long so measuring takes several progress steps. The data rows share it: it
        // is made only if it does not exist yet.
        const QString clip = m_files.filePath("Long pan.mp4");
        if (!QFileInfo::exists(clip))
            QVERIFY(MediaFiles::ffmpeg(clip, {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=8", "-c:v",
                                              "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
        open(QStringLiteral("ReviewHomeView {}"), size);
        // The bar is found and connected before the import starts, so no change during measuring
        // is missed.
        QQuickItem *bar = QmlTestEnv::find(current(), "progressBar");
        QVERIFY(bar);
        // What the bar shows and what it tells, read together at every change.
        QList<QPair<double, QVariant>> seen;
        QStringList roles;
        // A string-based connection, because valueChanged belongs to the QML bar and is not a
        // signal of QQuickItem known at compile time. This is why noteProgress is a public slot.
        connect(bar, SIGNAL(valueChanged()), this, SLOT(noteProgress()));
        // Captures the locals seen, roles and bar by reference. It must therefore be cleared
        // before they go out of scope, which happens after the report opens.
        m_noteProgress = [&] {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar);
            QAccessibleValueInterface *v = a ? a->valueInterface() : nullptr;
            // Pairs the bar's shown position with the accessible value read at the same change. An
            // invalid QVariant is recorded when the bar has no value interface, which fails the
            // check below.
            seen.append({bar->property("position").toDouble(), v ? v->currentValue() : QVariant()});
            if (v)
                roles << QString::number(v->minimumValue().toDouble()) + QStringLiteral("..") +
                             QString::number(v->maximumValue().toDouble());
        };

        QVERIFY(click(visible(current(), "filesButton")));
        QQuickItem *name = QmlTestEnv::waitFor(m_window, QStringLiteral("reviewFileName"));
        QVERIFY(name);
        QVERIFY(QmlTestEnv::waitStill(m_window));
        QVERIFY(QmlTestEnv::typeInto(name, clip));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(current() && current()->objectName() == QLatin1String("reviewReportView"), 60000);
        // Cleared and disconnected before the checks, so later signals cannot reach the reference
        // captures.
        m_noteProgress = {};
        disconnect(bar, SIGNAL(valueChanged()), this, SLOT(noteProgress()));

        // Counts samples with a position above zero. At least two means the bar advanced in
        // visible steps rather than jumping once.
        const auto rising = std::count_if(seen.begin(), seen.end(), [](const auto &s) { return s.first > 0; });
        QVERIFY2(rising >= 2, qPrintable(QString::number(rising)));
        // At every sample the value told to assistive technology must equal the shown position
        // exactly, and be present.
        for (const auto &[shown, told] : seen) {
            QVERIFY2(told.isValid(), "no value told");
            QCOMPARE(told.toDouble(), shown);
        }
        // The accessible range must be 0..1 every time, the same range as the position it reports.
        for (const QString &range : roles)
            QCOMPARE(range, QStringLiteral("0..1"));
    }

    // Failing and warning rows open first; a problem's fix shows below its row
    // even closed; a pass's fix only inside its open row.
    void reportOpensTheProblems()
    {
        // All rows except "file" carry the same fix, so where a fix shows depends only on the
        // row's status.
        const L fix("Do this.", "Faz isto.");
        ReviewRecord *r = addRecord(
            QStringLiteral("Rows"), ReviewKind::photo,
            {check(CheckID::exposure, CheckStatus::fail, fix), check(CheckID::highlights, CheckStatus::warn, fix),
             check(CheckID::horizon, CheckStatus::pass, fix), check(CheckID::file, CheckStatus::info)});
        open(QStringLiteral("ReviewReportView {}"), {1280, 800});
        // The record is set after the page is shown, so the page must react to the property
        // change.
        current()->setProperty("record", QVariant::fromValue<QObject *>(r));
        QQuickItem *page = current();
        // True when the row's detail part is visible, that is, when the row is open.
        auto detail = [page](const char *id) {
            return visible(QmlTestEnv::find(page, QStringLiteral("checkRow_") + id), "checkDetail") != nullptr;
        };
        // True when the named fix box, "fixBelow" or "fixInside", is visible within the row.
        auto box = [page](const char *id, const char *where) {
            return visible(QmlTestEnv::find(page, QStringLiteral("checkRow_") + id), where) != nullptr;
        };
        // At first the fail and warn rows are open and the pass and info rows closed. Only the
        // warning row has a fix below it, and the info row has no fix at all.
        QTRY_VERIFY(detail("exposure"));
        QVERIFY(detail("highlights"));
        QVERIFY(!detail("horizon") && !detail("file"));
        QVERIFY(box("highlights", "fixBelow"));
        QVERIFY(!box("horizon", "fixBelow"));
        QVERIFY(!box("file", "fixBelow"));

        // Closing the warning row hides its detail, yet its fix stays below the row.
        QVERIFY(click(visible(page, "checkToggle_highlights")));
        QTRY_VERIFY(!detail("highlights"));
        QVERIFY(box("highlights", "fixBelow"));
        // Opening the pass row shows its fix inside the row, not below it.
        QVERIFY(click(visible(page, "checkToggle_horizon")));
        QTRY_VERIFY(detail("horizon"));
        QVERIFY(box("horizon", "fixInside"));

        // Everything closed, then back on screen: the problems open again.
        QVERIFY(click(visible(page, "checkToggle_horizon")));
        QVERIFY(click(visible(page, "checkToggle_exposure")));
        QTRY_VERIFY(!detail("exposure") && !detail("horizon"));
        // Hiding and showing the page stands for leaving the screen and coming back. The problem
        // rows reopen even though the user closed the warning row earlier.
        page->setVisible(false);
        page->setVisible(true);
        QTRY_VERIFY(detail("exposure") && detail("highlights"));
        // A photo record shows no charts. This record's device and note give the camera symbol, as
        // the camera-body row in deviceSymbol does.
        QVERIFY(!visible(page, "chartsLoader")); // a photo has no charts
        QCOMPARE(QmlTestEnv::find(page, "deviceSymbol")->property("symbol").toString(), QStringLiteral("camera"));
    }

    void deviceSymbol_data()
    {
        // Each row gives a device name, whether the record carries a note, and the symbol
        // expected. In these rows a phone name gives "iphone" only with a note, and the camera id
        // gives "camera" even with one.
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("pixel") << "Pixel 7 Pro" << true << "iphone";
        QTest::newRow("pixel without note") << "Pixel 7 Pro" << false << "camera";
        QTest::newRow("galaxy") << "GALAXY S24" << true << "iphone";
        QTest::newRow("iphone") << "iPhone 15" << true << "iphone";
        QTest::newRow("camera body") << "ILCE-7M4" << true << "camera";
    }
    void deviceSymbol()
    {
        QFETCH(QString, device);
        QFETCH(bool, note);
        QFETCH(QString, symbol);
        // Built on the stack and never inserted; the logic only reads it through setRecord.
        ReviewRecord r(QStringLiteral("x"), ReviewKind::video, std::nullopt, {}, std::nullopt, {}, {}, device,
                       note ? std::optional<L>(L("n", "n")) : std::nullopt, std::nullopt);
        // The report logic runs without QML, so the symbol choice is checked on its own.
        ReviewReportLogic logic(context());
        logic.setRecord(&r);
        QCOMPARE(logic.deviceSymbol(), symbol);
    }

    // One met goal and none missed lets the drill be marked done: exactly one
    // progress record, keeping what it held.
    void drillGoalsMarkTheDrillDone_data()
    {
        // Whether a progress record for the lesson exists before the drill is marked done.
        QTest::addColumn<bool>("existing");
        QTest::newRow("no progress yet") << false;
        QTest::newRow("progress kept") << true;
    }
    void drillGoalsMarkTheDrillDone()
    {
        QFETCH(bool, existing);
        if (existing) {
            // These values must still be there after marking the drill done: cards read and best
            // score 3.
            auto *p = context()->insert(new LessonProgress(QStringLiteral("composition")));
            p->setCardsRead(true);
            p->setBestScore(3);
            p->setQuizTotal(4);
        }
        // A single passing horizon check tied to the "composition" lesson.
        ReviewRecord *r = addRecord(QStringLiteral("Drill take"), ReviewKind::photo,
                                    {check(CheckID::horizon, CheckStatus::pass)}, QStringLiteral("composition"));
        open(QStringLiteral("ReviewReportView {}"), {1280, 800});
        current()->setProperty("record", QVariant::fromValue<QObject *>(r));
        QQuickItem *page = current();
        QTRY_VERIFY(visible(page, "drillGoalsSection"));
        QCOMPARE(QmlTestEnv::find(page, "drillHeader")->property("text").toString(),
                 QStringLiteral("Drill · Composition & shot sizes"));
        // Framing has no check in the record, so it is "notMeasured" rather than missed. Horizon
        // passed, so it is met.
        QCOMPARE(QmlTestEnv::find(page, "goal_framing")->property("outcome").toString(), QStringLiteral("notMeasured"));
        QCOMPARE(QmlTestEnv::find(page, "goal_horizon")->property("outcome").toString(), QStringLiteral("met"));
        QCOMPARE(QmlTestEnv::find(page, "drillFooter")->property("text").toString(),
                 QStringLiteral("Goals met. Nice work."));
        QQuickItem *button = visible(page, "markDrillDone");
        // One goal met and none missed: the button is shown and enabled.
        QVERIFY(button && button->isEnabled());
        QVERIFY(click(button));
        QTRY_VERIFY(visible(page, "drillCompleted"));
        QVERIFY(!visible(page, "markDrillDone"));
        const QList<LessonProgress *> all = context()->fetch<LessonProgress>();
        // Exactly one progress record: the existing one is updated, or one new record is made,
        // never a second.
        QCOMPARE(all.size(), 1);
        QVERIFY(all.first()->drillDone());
        QCOMPARE(all.first()->cardsRead(), existing);
        // A newly made record starts with cards not read and a best score of 0. An existing one
        // keeps 3.
        QCOMPARE(all.first()->bestScore(), existing ? 3 : 0);
    }

    void missedGoalKeepsTheButtonDisabled()
    {
        // The smoothness warning makes its goal missed, while the passing shake and holds checks
        // make theirs met.
        ReviewRecord *r =
            addRecord(QStringLiteral("Shaky"), ReviewKind::video,
                      {check(CheckID::shake, CheckStatus::pass), check(CheckID::smoothness, CheckStatus::warn),
                       check(CheckID::holds, CheckStatus::pass)},
                      QStringLiteral("video-movement"));
        ReviewReportLogic logic(context());
        logic.setRecord(r);
        QStringList outcomes;
        for (const QVariant &g : logic.goals())
            outcomes << g.toMap().value("outcome").toString();
        QCOMPARE(outcomes, (QStringList{"met", "missed", "met"}));
        // One missed goal means not passed, and markDrillDone then stores no progress at all.
        QVERIFY(!logic.passed());
        logic.markDrillDone();
        QCOMPARE(context()->fetchCount<LessonProgress>(), 0);
    }

    // Charts draw with fixed brightness and sound scales and a motion scale
    // from its largest value; a series of one point leaves no chart.
    void chartsUseTheirScales()
    {
        ReviewTimeline timeline;
        // Points are (time, value) pairs: three for brightness, three for motion with a largest
        // value of 20, and one for sound.
        timeline.exposure = {{0, 40}, {1, 45}, {2, 50}};
        timeline.motion = {{0.5, 4}, {1, 20}, {1.5, 8}};
        // A single point is too few for a chart, so the sound chart is hidden.
        timeline.audio = {{0, -20}};
        ReviewRecord *r = addRecord(QStringLiteral("Charted"), ReviewKind::video,
                                    {check(CheckID::file, CheckStatus::info)}, std::nullopt, timeline);
        open(QStringLiteral("ReviewReportView {}"), {1280, 800});
        current()->setProperty("record", QVariant::fromValue<QObject *>(r));
        QQuickItem *charts = nullptr;
        QTRY_VERIFY((charts = visible(current(), "reviewCharts")));
        auto axis = [charts](const char *key, const char *which) {
            QQuickItem *view = QmlTestEnv::find(QmlTestEnv::find(charts, QStringLiteral("chart_") + key), "chartView");
            auto *a = view->property(which).value<QObject *>();
            return std::pair(a->property("min").toDouble(), a->property("max").toDouble());
        };
        QVERIFY(visible(charts, "chart_exposure"));
        QVERIFY(visible(charts, "chart_motion"));
        // The hidden sound chart's view can still be found, so its axis is read below.
        QVERIFY(!visible(charts, "chart_audio"));
        // Brightness always runs 0..100 and sound −60..0, whatever the data.
        QCOMPARE(axis("exposure", "yAxis"), std::pair(0.0, 100.0));
        QCOMPARE(axis("motion", "yAxis").first, 0.0);
        // The motion top is 1.1 × the largest value: 1.1 × 20 = 22.
        QCOMPARE(axis("motion", "yAxis").second, 22.0);
        QCOMPARE(axis("audio", "yAxis"), std::pair(-60.0, 0.0));
        // With a peak of 4 the bound is 10, not 1.1 × 4 = 4.4.
        QCOMPARE(ReviewReportLogic::motionUpperBound({{0, 4}}), 10.0);
    }

    // Axis labels fall on round steps whatever the clip's length or the
    // largest motion value.
    void axisTicksAreRound_data()
    {
        // Each row gives the axis range, the number of intervals asked for, and the expected step
        // and label decimals.
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        // In every row the step is the first round value not below span/intervals: 33.99/4 ≈ 8.5
        // gives 10, 599.9/4 ≈ 150 gives 200, and 100/3 ≈ 33.3 gives 50.
        QTest::newRow("34 s clip") << 0.0 << 33.9921 << 4 << 10.0 << 0;
        QTest::newRow("ten minutes") << 0.0 << 599.9 << 4 << 200.0 << 0;
        QTest::newRow("motion to 150") << 0.0 << 149.975 << 3 << 50.0 << 0;
        QTest::newRow("motion to 10") << 0.0 << 10.0 << 3 << 5.0 << 0;
        QTest::newRow("brightness") << 0.0 << 100.0 << 3 << 50.0 << 0;
        QTest::newRow("audio") << -60.0 << 0.0 << 3 << 20.0 << 0;
        // Small spans need decimals to print the step: 1.5/4 = 0.375 gives 0.5 with one decimal,
        // and 0.9/4 = 0.225 gives 0.25 with two.
        QTest::newRow("1.5 s clip") << 0.0 << 1.5 << 4 << 0.5 << 1;
        QTest::newRow("under a second") << 0.0 << 0.9 << 4 << 0.25 << 2;
        // 40/4 = 10 is already round and kept. A zero span still gets a step of 1.
        QTest::newRow("exact step") << 0.0 << 40.0 << 4 << 10.0 << 0;
        QTest::newRow("no span") << 0.0 << 0.0 << 4 << 1.0 << 0;
    }
    void axisTicksAreRound()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, intervals);
        QFETCH(double, step);
        QFETCH(int, decimals);
        // axisTicks is static, so it is checked without any screen.
        const ReviewReportLogic::AxisTicks ticks = ReviewReportLogic::axisTicks(low, high, intervals);
        QCOMPARE(ticks.step, step);
        QCOMPARE(ticks.decimals, decimals);
    }

    // The charts label their axes on those steps, in the app's number format.
    void chartLabelsAreRoundInBothLanguages_data()
    {
        // Each language's expected decimal separator for the chart labels.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("decimalPoint");
        QTest::newRow("en") << "en"
                            << ".";
        QTest::newRow("pt") << "pt"
                            << ",";
    }
    void chartLabelsAreRoundInBothLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, decimalPoint);
        Preferences::instance().setAppLanguage(language);
        ReviewTimeline timeline;
        // The clip lasts 1.5 s, as in the "1.5 s clip" tick row: a 0.5 s step with one decimal.
        timeline.exposure = {{0, 40}, {0.7, 45}, {1.5, 50}};
        timeline.motion = {{0.5, 4}, {1.0, 136.34}};
        ReviewRecord *r = addRecord(QStringLiteral("Short"), ReviewKind::video,
                                    {check(CheckID::file, CheckStatus::info)}, std::nullopt, timeline);
        open(QStringLiteral("ReviewReportView {}"), {390, 844});
        current()->setProperty("record", QVariant::fromValue<QObject *>(r));
        QQuickItem *charts = nullptr;
        QTRY_VERIFY((charts = visible(current(), "reviewCharts")));
        auto view = [charts](const char *key) {
            return QmlTestEnv::find(QmlTestEnv::find(charts, QStringLiteral("chart_") + key), "chartView");
        };
        QQuickItem *exposure = view("exposure");
        // Labels are printed in the app's locale, so Portuguese shows a comma as the decimal
        // separator.
        QVERIFY(exposure->property("localizeNumbers").toBool());
        QCOMPARE(exposure->property("locale").toLocale().decimalPoint(), decimalPoint);
        auto *x = exposure->property("xAxis").value<QObject *>();
        QCOMPARE(x->property("tickInterval").toDouble(), 0.5);
        // The label format is printf-style, with the decimals axisTicks chose for the step.
        QCOMPARE(x->property("labelFormat").toString(), QStringLiteral("%.1f"));
        auto *y = view("motion")->property("yAxis").value<QObject *>();
        // 1.1 × 136.34 ≈ 149.97. Over three intervals that gives the 50 step of the "motion to
        // 150" row and labels with no decimals.
        QCOMPARE(y->property("max").toDouble(), 1.1 * 136.34);
        QCOMPARE(y->property("tickInterval").toDouble(), 50.0);
        QCOMPARE(y->property("labelFormat").toString(), QStringLiteral("%.0f"));
    }

    // Five photos, two with the same exposure fix and one with a highlights
    // warning: three need fixing, the exposure fix first; a photo opens its report.
    void batchSummaryRanksTheFixes()
    {
        const L exposureFix("Open up.", "Abre.");
        QList<QObject *> records;
        // Every photo passes horizon. Photos 3 and 5 (i = 2 and 4) fail exposure with the same
        // fix, and photo 2 (i = 1) has a highlights warning with its own fix.
        for (int i = 0; i < 5; ++i) {
            QList<ReviewCheck> checks{check(CheckID::horizon, CheckStatus::pass)};
            if (i == 1)
                checks.prepend(check(CheckID::highlights, CheckStatus::warn, L("Pull back.", "Recua.")));
            if (i == 2 || i == 4)
                checks.prepend(check(CheckID::exposure, CheckStatus::fail, exposureFix));
            records << addRecord(QStringLiteral("Photo %1").arg(i + 1), ReviewKind::photo, checks);
        }
        open(QStringLiteral("ReviewBatchView {}"));
        // The batch page takes its records as a QList<QObject *>.
        current()->setProperty("records", QVariant::fromValue(records));
        QQuickItem *page = current();
        QTRY_COMPARE(QmlTestEnv::find(page, "batchHeadline")->property("text").toString(),
                     QStringLiteral("3 of 5 photos have something to fix."));
        QCOMPARE(page->property("title").toString(), QStringLiteral("5 photos"));
        // The exposure fix, shared by two photos, ranks first. The highlights fix, on one photo,
        // comes second, and there is no third.
        QCOMPARE(QmlTestEnv::find(QmlTestEnv::find(page, "commonFix0"), "fixCount")->property("text").toString(),
                 QStringLiteral("2 of 5"));
        QCOMPARE(QmlTestEnv::find(QmlTestEnv::find(page, "commonFix1"), "fixCount")->property("text").toString(),
                 QStringLiteral("1 of 5"));
        QVERIFY(!QmlTestEnv::find(page, "commonFix2"));

        // Photo rows are numbered from 0, so batchPhoto2 is the third photo and opens "Photo 3".
        QVERIFY(click(visible(page, "batchPhoto2")));
        QTRY_COMPARE(current()->objectName(), QStringLiteral("reviewReportView"));
        QCOMPARE(current()->property("title").toString(), QStringLiteral("Photo 3"));
    }

    // Where an icon's picture is drawn (it may be smaller or larger than the
    // item), in scene coordinates.
    static QRectF paintedRect(QQuickItem *icon)
    {
        // The painted size can differ from the item's. The alignment flags place it: at 0 for left
        // or top, at the far edge for right or bottom, centred otherwise. For example, a width of
        // 24 with 20 painted and centred gives x = 2.
        const qreal w = icon->property("paintedWidth").toReal();
        const qreal h = icon->property("paintedHeight").toReal();
        const int hAlign = icon->property("horizontalAlignment").toInt();
        const int vAlign = icon->property("verticalAlignment").toInt();
        const qreal x = hAlign & Qt::AlignLeft    ? 0
                        : hAlign & Qt::AlignRight ? icon->width() - w
                                                  : (icon->width() - w) / 2;
        const qreal y = vAlign & Qt::AlignTop      ? 0
                        : vAlign & Qt::AlignBottom ? icon->height() - h
                                                   : (icon->height() - h) / 2;
        return icon->mapRectToScene(QRectF(x, y, w, h));
    }
    // The box a left-aligned text's first letter is drawn in, in scene
    // coordinates: the first line starts at the text's padding.
    static QRectF firstGlyph(QQuickItem *text)
    {
        // An empty text or one not aligned left gives an empty rectangle, which symbolFault
        // reports as no letters laid out.
        const QString t = text->property("text").toString();
        if (t.isEmpty() || text->property("effectiveHorizontalAlignment").toInt() != Qt::AlignLeft)
            return {};
        // An estimate of the first letter's box: it starts at the padding, is one character's
        // advance wide and one line tall, in the item's own font.
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        return text->mapRectToScene(QRectF(text->property("leftPadding").toReal(),
                                           text->property("topPadding").toReal(), metrics.horizontalAdvance(t.left(1)),
                                           metrics.height()));
    }

    // What is wrong with the camera box's symbol, as drawn: empty when its
    // picture is drawn whole inside the box, left of the title's first letter
    // and above the fix's.
    static QString symbolFault(QQuickItem *box)
    {
        QQuickItem *symbol = QmlTestEnv::find(box, "cameraBoxSymbol");
        QQuickItem *title = QmlTestEnv::find(box, "cameraBoxTitle");
        QQuickItem *text = QmlTestEnv::find(box, "cameraBoxText");
        // A missing part is reported as a fault rather than left to crash on null.
        if (!symbol || !title || !text)
            return QStringLiteral("parts missing");
        // The first 12 characters of the fix label each fault, so a message tells which box it
        // came from.
        const QString fix = text->property("text").toString().left(12);
        // Status 1 is Image.Ready in Qt Quick. A painted width under 10 also counts as not drawn.
        if (symbol->property("status").toInt() != 1 || symbol->property("paintedWidth").toReal() < 10)
            return fix + QStringLiteral(": symbol not drawn");
        const QRectF painted = paintedRect(symbol);
        const QRectF titleGlyph = firstGlyph(title);
        const QRectF fixGlyph = firstGlyph(text);
        const QRectF whole = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        auto describe = [](const QRectF &r) {
            return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        // The checks run in order: inside the box, letters laid out, clear of the title's first
        // letter, above the fix's first letter. The first failure is the one reported.
        if (!whole.contains(painted))
            return fix + QStringLiteral(": symbol %1 outside its box %2").arg(describe(painted), describe(whole));
        if (titleGlyph.width() <= 0 || fixGlyph.width() <= 0)
            return fix + QStringLiteral(": no letters laid out");
        if (painted.right() > titleGlyph.left() || painted.intersects(titleGlyph))
            return fix + QStringLiteral(": symbol %1 over the title's first letter %2")
                             .arg(describe(painted), describe(titleGlyph));
        if (painted.bottom() > fixGlyph.top() || painted.intersects(fixGlyph))
            return fix + QStringLiteral(": symbol %1 over the fix's first letter %2")
                             .arg(describe(painted), describe(fixGlyph));
        return {};
    }

    // The shown camera boxes of the page, each with its symbol fault, if any.
    static QStringList symbolFaults(QQuickItem *page, const QString &boxName, int expected)
    {
        QStringList faults;
        // A wrong count is reported as a fault, but every box found is still checked.
        const QList<QQuickItem *> boxes = QmlTestEnv::findAll(page, boxName, true);
        if (boxes.size() != expected)
            faults << QStringLiteral("%1 boxes instead of %2").arg(boxes.size()).arg(expected);
        for (QQuickItem *box : boxes)
            if (const QString fault = symbolFault(box); !fault.isEmpty())
                faults << fault;
        return faults;
    }

    // Runs the event loop until the window has drawn its next frame, so that
    // what is checked is what the user is shown.
    static bool nextFrame(QQuickWindow *window)
    {
        bool drawn = false;
        // The slot uses a local by reference, so the connection is removed before returning.
        const auto c = connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
        // update() asks for a frame even when nothing changed; without it the wait could time out
        // on a still window.
        window->update();
        // Waits up to 5 s for the frame; false means no frame was shown in that time.
        const bool ok = QTest::qWaitFor([&drawn] { return drawn; }, 5000);
        disconnect(c);
        return ok;
    }

    void fixBoxKeepsItsSymbolApart_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // Two screens × two sizes × two languages make eight rows, named for example "report
        // desktop pt".
        for (const char *screen : {"batch", "report"})
            for (const auto &[name, size] :
                 {std::pair("phone", QSize(390, 844)), std::pair("desktop", QSize(1280, 800))})
                for (const char *language : {"en", "pt"})
                    QTest::addRow("%s %s %s", screen, name, language) << screen << size << language;
    }

    // The camera boxes under the fixes, in a batch summary ("How to fix it"
    // under each common fix) and a single report (under each problem): the
    // wrench is drawn beside the title and above the fix, never over their
    // first letters, in the first frame, after the window changes width and
    // after it changes back; for a short fix and one that wraps on every width.
    void fixBoxKeepsItsSymbolApart()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        // A short fix and one long enough to wrap at both widths, so boxes with one line and with
        // several lines are both checked.
        const L shakeFix("Use a tripod.", "Usa um tripé.");
        const L horizonFix(
            "Tilt the camera until the horizon lines up with the level, then lock the head; on a gimbal, recalibrate "
            "it on a flat surface before the next take and check the roll axis again after each battery change.",
            "Inclina a câmara até o horizonte alinhar com o nível e trava a cabeça; num estabilizador, recalibra-o "
            "numa "
            "superfície plana antes do próximo take e volta a verificar o eixo de rotação a cada troca de bateria.");
        const QList<ReviewCheck> checks{check(CheckID::shake, CheckStatus::fail, shakeFix),
                                        check(CheckID::horizon, CheckStatus::warn, horizonFix)};
        // A batch of three photos with the same two problems gives two common fixes, each with its
        // box. A single report shows one box below each of its two problem rows, so both screens
        // expect two.
        const bool batch = screen == QLatin1String("batch");
        QList<QObject *> records;
        for (int i = 0; i < (batch ? 3 : 1); ++i)
            records << addRecord(QStringLiteral("Photo %1").arg(i + 1), ReviewKind::photo, checks);
        open(batch ? QStringLiteral("ReviewBatchView {}") : QStringLiteral("ReviewReportView {}"), size);
        QQuickItem *page = current();
        if (batch)
            page->setProperty("records", QVariant::fromValue(records));
        else
            page->setProperty("record", QVariant::fromValue(records.first()));
        const QString boxName = batch ? QStringLiteral("commonFixBox") : QStringLiteral("fixBelow");

        // The first frame that shows them.
        QTRY_COMPARE(QmlTestEnv::findAll(page, boxName, true).size(), 2);
        QVERIFY(nextFrame(m_window));
        QStringList faults = symbolFaults(page, boxName, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("first frame: ") + faults.join(QStringLiteral("; "))));

        // The other width, then back.
        const QSize other = size.width() < 700 ? QSize(1280, 800) : QSize(390, 844);
        for (const QSize &s : {other, size}) {
            m_window->resize(s);
            // The page must take the new width before the frame is awaited, so the checks see the
            // new layout.
            QTRY_COMPARE(page->width(), qreal(s.width()));
            QVERIFY(nextFrame(m_window));
            faults = symbolFaults(page, boxName, 2);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("at %1 wide: ").arg(s.width()) + faults.join(QStringLiteral("; "))));
        }
        // And once everything has settled.
        QVERIFY(QmlTestEnv::waitStill(page->window()));
        faults = symbolFaults(page, boxName, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("settled: ") + faults.join(QStringLiteral("; "))));
    }

    // The same, as a user gets there: two dark photos picked in the real
    // file dialog, reviewed, and their summary opened in the window.
    void fixBoxFromAnImportKeepsItsSymbolApart_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
    }
    void fixBoxFromAnImportKeepsItsSymbolApart()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        QStringList photos;
        // Two one-frame solid images, made only if they don't exist yet, so both data rows share
        // them.
        for (const char *name : {"Night one.jpg", "Night two.jpg"}) {
            photos << m_files.filePath(QString::fromLatin1(name));
            if (!QFile::exists(photos.last()))
                QVERIFY(MediaFiles::ffmpeg(photos.last(),
                                           {"-f", "lavfi", "-i", "color=c=0x101010:size=640x480", "-frames:v", "1"}));
        }
        open(QStringLiteral("ReviewHomeView {}"), size);
        QVERIFY(click(visible(current(), "filesButton")));
        // To the photos' folder by its path, then both ticked and opened.
        QVERIFY(QmlTestEnv::showInReviewPanel(m_window, m_files.path(), {"Night one.jpg", "Night two.jpg"}));
        QVERIFY(click(visible(m_window, "reviewFileOpen")));
        // The file list closing shows that the Open button was accepted.
        QTRY_VERIFY(!visible(m_window, "reviewFileList"));

        QQuickItem *summary = nullptr;
        // Reviewing both photos can be slow, hence the 60 s timeout.
        QTRY_VERIFY_WITH_TIMEOUT((summary = visible(m_window, "reviewBatchView")), 60000);
        QTRY_VERIFY(!QmlTestEnv::findAll(summary, QStringLiteral("commonFixBox"), true).isEmpty());
        QVERIFY(nextFrame(m_window));
        // The review decides how many fixes are common, so the number seen in the first frame
        // becomes the count expected after the resize.
        const int boxes = QmlTestEnv::findAll(summary, QStringLiteral("commonFixBox"), true).size();
        QStringList faults = symbolFaults(summary, QStringLiteral("commonFixBox"), boxes);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        m_window->resize(size.width() < 700 ? QSize(1280, 800) : QSize(390, 844));
        // A content width different from the starting one shows the resize has applied.
        QTRY_VERIFY(m_window->contentItem()->width() != size.width());
        QVERIFY(QmlTestEnv::waitStill(m_window));
        // Looked up again after the resize; the summary must still be shown.
        summary = visible(m_window, "reviewBatchView");
        QVERIFY(summary);
        faults = symbolFaults(summary, QStringLiteral("commonFixBox"), boxes);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("after the width change: ") + faults.join(QStringLiteral("; "))));
    }

    void batchWithoutProblems()
    {
        QList<ReviewRecord *> records{
            addRecord(QStringLiteral("A"), ReviewKind::photo, {check(CheckID::horizon, CheckStatus::pass)}),
            addRecord(QStringLiteral("B"), ReviewKind::photo, {check(CheckID::file, CheckStatus::info)})};
        // Unreadable checks data on the second record: it must still count as fine, not as a photo
        // to fix.
        records.last()->setChecksData("not json");
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        // The batch logic runs without QML, after Portuguese is set, so the headline is in
        // Portuguese.
        ReviewBatchLogic logic;
        logic.setRecords({records.first(), records.last()});
        // Neither photo has a failing or warning check, so the headline says both are fine and
        // there are no common fixes.
        QCOMPARE(logic.headline(), QStringLiteral("As 2 fotografias estão bem."));
        QVERIFY(logic.commonFixes().isEmpty());
    }

    void batchCountsItsPhotos_data()
    {
        QTest::addColumn<int>("photos");
        QTest::addColumn<int>("toFix");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("headline");
        // Each row gives the photos made, how many need fixing, how many are deleted after the
        // page opens, the language, and the expected title and headline.
        QTest::newRow("two good") << 2 << 0 << 0 << "en"
                                  << "2 photos"
                                  << "All 2 photos look good.";
        QTest::newRow("two, one to fix") << 2 << 1 << 0 << "en"
                                         << "2 photos"
                                         << "1 of 2 photos has something to fix.";
        QTest::newRow("two good pt") << 2 << 0 << 0 << "pt"
                                     << "2 fotografias"
                                     << "As 2 fotografias estão bem.";
        QTest::newRow("two, both to fix pt") << 2 << 2 << 0 << "pt"
                                             << "2 fotografias"
                                             << "2 de 2 fotografias têm algo a corrigir.";
        // The verb agrees with the one photo to fix.
        QTest::newRow("three, one to fix") << 3 << 1 << 0 << "en"
                                           << "3 photos"
                                           << "1 of 3 photos has something to fix.";
        QTest::newRow("three, two to fix") << 3 << 2 << 0 << "en"
                                           << "3 photos"
                                           << "2 of 3 photos have something to fix.";
        QTest::newRow("three, one to fix pt") << 3 << 1 << 0 << "pt"
                                              << "3 fotografias"
                                              << "1 de 3 fotografias tem algo a corrigir.";
        // One photo left after the other was deleted from the Review tab.
        QTest::newRow("one left, good") << 2 << 0 << 1 << "en"
                                        << "1 photo"
                                        << "1 photo looks good.";
        QTest::newRow("one left, to fix") << 2 << 1 << 1 << "en"
                                          << "1 photo"
                                          << "1 of 1 photo has something to fix.";
        QTest::newRow("one left, good pt") << 2 << 0 << 1 << "pt"
                                           << "1 fotografia"
                                           << "1 fotografia está bem.";
        QTest::newRow("one left, to fix pt") << 2 << 1 << 1 << "pt"
                                             << "1 fotografia"
                                             << "1 de 1 fotografia tem algo a corrigir.";
        QTest::newRow("one") << 1 << 0 << 0 << "en"
                             << "1 photo"
                             << "1 photo looks good.";
    }

    // The summary's title and headline agree with the number of photos it
    // still holds, in the singular for one.
    void batchCountsItsPhotos()
    {
        QFETCH(int, photos);
        QFETCH(int, toFix);
        QFETCH(int, deleted);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, headline);
        Preferences::instance().setAppLanguage(language);
        QList<QObject *> records;
        // The photos to fix come first, and the deleted ones are taken from the end.
        for (int i = 0; i < photos; ++i)
            records << addRecord(QStringLiteral("Photo %1").arg(i + 1), ReviewKind::photo,
                                 {i < toFix ? check(CheckID::exposure, CheckStatus::fail, L("Open up.", "Abre."))
                                            : check(CheckID::horizon, CheckStatus::pass)});
        open(QStringLiteral("ReviewBatchView {}"));
        // The page gets all the records before any deletion, so the deletions must show as changes
        // to records it already holds.
        current()->setProperty("records", QVariant::fromValue(records));
        QQuickItem *page = current();
        for (int i = 0; i < deleted; ++i)
            context()->remove(qobject_cast<ReviewRecord *>(records.at(photos - 1 - i)));
        context()->save();
        // Retried because the page updates only after the removals reach it.
        QTRY_COMPARE(QmlTestEnv::find(page, "batchHeadline")->property("text").toString(), headline);
        QCOMPARE(QmlTestEnv::find(page, "batchTitle")->property("text").toString(), title);
        // Rows are numbered from 0: the last one left (photos − deleted − 1) is shown and the next
        // index is absent. With 2 photos and 1 deleted, batchPhoto0 remains and batchPhoto1 is
        // gone.
        QTRY_VERIFY(visible(page, QStringLiteral("batchPhoto%1").arg(photos - deleted - 1)));
        QVERIFY(!QmlTestEnv::find(page, QStringLiteral("batchPhoto%1").arg(photos - deleted)));
    }

    // The drill's review part names what the review measures for the lesson.
    void drillNamesItsGoals()
    {
        // The drill is placed in a Flickable at phone width for the "composition" lesson.
        open(QStringLiteral("Flickable { DrillView { width: 390; lessonId: \"composition\" } }"));
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = visible(m_window, "drillReviewText")));
        // The text lists the names of the two goals the review measures for this lesson, in this
        // order.
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral(
                     "Import the clip or photo from this drill. Review measures: Headroom & eye line, Level horizon."));
        QVERIFY(visible(m_window, "drillImport"));
    }
};

int main(int argc, char **argv)
{
    // The application object exists before the test object. qExec gets argc and argv, so
    // command-line arguments can pick which tests and rows run.
    QApplication app(argc, argv);
    TestReviewUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewui.moc"
