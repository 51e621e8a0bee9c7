// The whole application operated as a person does: the real Main.qml on a
// throwaway profile, driven only by mouse and key events on the window.
#include "ChecklistItem.h"
#include "GearItem.h"
#include "Journey.h"
#include "LessonLibrary.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoredPreference.h"
#include "StoryboardBound.h"
#include "Theme.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

// Links in the statically built QML module so that Main.qml and its types resolve when a journey
// starts the window.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestJourneys : public QObject {
    Q_OBJECT

    static QString storedLanguage(const Journey &j)
    {
        // A fresh QSettings on the journey's own prefs.ini reads what the app has written to disk
        // by now; with no stored language the invalid value turns into an empty string.
        return QSettings(j.folder() + QStringLiteral("/prefs.ini"), QSettings::IniFormat)
            .value(QStringLiteral("appLanguage"))
            .toString();
    }

    // Settings sheet from the Kit tab, then the language combo's row.
    static bool pickLanguage(Journey &j, const QString &kitTitle, const QString &row)
    {
        // Each step returns false rather than going on, so a missing tab or button fails the
        // caller's QVERIFY and is not reported as a click on nothing.
        if (!j.openTab(kitTitle) || !j.click(QStringLiteral("settingsButton")))
            return false;
        QQuickItem *combo = j.waitFor(QStringLiteral("languagePickerCombo"));
        if (!j.click(combo) || !j.settle()) // the list's opening transition
            return false;
        // The row is looked up by its shown text, so `row` must be spelled as the list writes it
        // in the language currently on screen.
        return j.click(j.findText(row));
    }

    // A picture of `size`; `quality` 100 stores a PNG without compression.
    static QString writeImage(const Journey &j, QSize size = {32, 18}, int quality = -1)
    {
        // One flat colour is enough: the tests compare only the stored size and byte bound, not
        // the content.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        // The file name is always the same, so a second call in one journey overwrites the first
        // picture.
        const QString path = j.folder() + QStringLiteral("/board.png");
        // `quality` goes straight to QImage::save; -1 keeps the writer's default, and a failed
        // save yields an empty path that callers test with isEmpty.
        return image.save(path, "PNG", quality) ? path : QString();
    }

    // A short real clip, made by ffmpeg from its test pattern.
    static QString writeClip(const Journey &j, const QString &name)
    {
        // The clip lives in the journey's folder, so it is removed with the profile; the name may
        // hold spaces, as "Harbour walk.mp4" does.
        const QString path = j.folder() + u'/' + name;
        QProcess p;
        // Two seconds at 25 frames per second gives 50 frames of 320x240 H.264 in yuv420p; -y
        // overwrites an earlier file and -v error keeps ffmpeg's output to errors only.
        p.start(QStringLiteral("ffmpeg"),
                {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-c:v",
                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
        // If ffmpeg cannot start, waitForFinished returns false, and a non-zero exit or more than
        // 60 s also give an empty path instead of a half-written file.
        return p.waitForFinished(60000) && p.exitCode() == 0 ? path : QString();
    }

private slots:
    // Every tool tile of Home opens its screen, whose back button returns Home.
    void homeTilesOpenTheirScreens_data()
    {
        // Each row runs the whole journey once in a window of that size.
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void homeTilesOpenTheirScreens()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        // Each pair is a tile's object name and the object name of the page the tile must open.
        const QList<std::pair<QString, QString>> tiles{
            {QStringLiteral("toolCalculator"), QStringLiteral("calculatorView")},
            {QStringLiteral("toolTechniques"), QStringLiteral("techniqueLibraryView")},
            {QStringLiteral("toolFieldGuide"), QStringLiteral("fieldGuideView")},
            {QStringLiteral("toolOnSet"), QStringLiteral("onSetHomeView")}};
        for (const auto &[tile, screen] : tiles) {
            // Home is waited for again on each round, since the previous round's back button has
            // only just returned there, and the tile is searched inside it.
            QQuickItem *button = j.waitFor(tile, j.waitFor(QStringLiteral("homeView")));
            // Revealing first matters for tiles that lie below the visible part of the page; a
            // click on an item outside the window would miss.
            QVERIFY2(j.reveal(button), qPrintable(tile));
            QVERIFY2(j.click(button), qPrintable(tile));
            QQuickItem *page = j.waitFor(screen);
            QVERIFY2(page, qPrintable(screen));
            // The back button is searched inside the opened page only, so a back button of another
            // page cannot be clicked by mistake.
            QVERIFY2(j.click(j.find(QStringLiteral("backButton"), page)), qPrintable(screen));
            // Retried until the page is gone, so the next round starts from Home and not during
            // the closing transition.
            QTRY_VERIFY2(!j.find(screen), qPrintable(screen));
        }
    }

    // A real clip through the Review tab's Files button and the system file
    // dialog: one record titled after the file, its report on screen.
    void reviewAClipFromFiles_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void reviewAClipFromFiles()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        const QString clip = writeClip(j, QStringLiteral("Harbour walk.mp4"));
        QVERIFY(!clip.isEmpty());
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        // The field of the file dialog where the path is typed; waiting for it shows the dialog
        // has opened.
        QQuickItem *name = j.waitFor(QStringLiteral("reviewFileName"));
        QVERIFY(name);
        QVERIFY(j.settle());
        // The whole path is typed, then Return accepts it as a person would in the dialog.
        QVERIFY(QmlTestEnv::typeInto(name, clip));
        j.key(Qt::Key_Return);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileName")));

        // Up to 120 000 ms are allowed for the report page to appear after the clip was taken.
        QQuickItem *report = j.waitFor(QStringLiteral("reviewReportView"), nullptr, 120000);
        QVERIFY(report);
        // The title is the file name without its ".mp4" suffix.
        QCOMPARE(j.find(QStringLiteral("reportTitle"), report)->property("text").toString(),
                 QStringLiteral("Harbour walk"));
        // Exactly one record: taking the file once must store it once.
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);
        QCOMPARE(j.context()->fetch<ReviewRecord>().first()->title(), QStringLiteral("Harbour walk"));

        // The record is listed under the tab after a restart.
        QVERIFY(j.restart());
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QQuickItem *row = j.waitFor(QStringLiteral("reviewRow"));
        QVERIFY(row);
        QCOMPARE(row->property("text").toString(), QStringLiteral("Harbour walk"));
    }

    void languageBothWaysFromTheSettingsSheet_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    void languageBothWaysFromTheSettingsSheet()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));

        // Picking a row destroys the whole tree once the click has returned.
        QVERIFY(pickLanguage(j, QStringLiteral("Kit"), QStringLiteral("Português")));
        // Compared at once, not retried: the choice must already be on disk when pickLanguage
        // returns.
        QCOMPARE(storedLanguage(j), QStringLiteral("pt"));
        // Retried because the tree is rebuilt after the click; the absence of "Home" then shows no
        // English label survived.
        QTRY_VERIFY(j.findText(QStringLiteral("Início")));
        QVERIFY(!j.findText(QStringLiteral("Home")));

        QVERIFY(pickLanguage(j, QStringLiteral("Kit"), QStringLiteral("English")));
        QCOMPARE(storedLanguage(j), QStringLiteral("en"));
        QTRY_VERIFY(j.findText(QStringLiteral("Home")));

        // The keyboard works as well: open the list, move down to "Português", confirm.
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("settingsButton")));
        QQuickItem *combo = j.waitFor(QStringLiteral("languagePickerCombo"));
        QVERIFY(j.click(combo));
        QVERIFY(j.settle());
        // Down moves from the current row, English, to the next row, which this test expects to be
        // "Português".
        j.key(Qt::Key_Down);
        j.key(Qt::Key_Return);
        // Retried here, unlike after the click, since the keyboard path is only checked to reach
        // the same stored value.
        QTRY_COMPARE(storedLanguage(j), QStringLiteral("pt"));
        QTRY_VERIFY(j.findText(QStringLiteral("Início")));

        // The choice outlives the window.
        QVERIFY(j.restart());
        // Not retried: the window must open in Portuguese from the stored choice on its first
        // check after the restart.
        QVERIFY(j.findText(QStringLiteral("Início")));
    }

    // A language, mode or region this version does not know selects no row
    // of the settings sheet, and stays stored as it is until a row is picked.
    void settingsSelectNoRowForAnUnknownValue_data()
    {
        // `key` names the stored preference, `stored` the unknown value written before launch,
        // `combo` the picker, `pick` the row index chosen and `picked` the value that row stores.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("picked");
        QTest::newRow("mode, phone") << QSize(390, 844) << "appMode"
                                     << "cinema"
                                     << "modePickerCombo" << 0 << "video";
        // "Photo" differs from "photo" only in case, and still must select no row.
        QTest::newRow("mode in another case, desktop") << QSize(1280, 800) << "appMode"
                                                       << "Photo"
                                                       << "modePickerCombo" << 1 << "photo";
        QTest::newRow("region, phone") << QSize(390, 844) << "region"
                                       << "secam"
                                       << "regionPickerCombo" << 0 << "pal50Hz";
        QTest::newRow("language, desktop") << QSize(1280, 800) << "appLanguage"
                                           << "klingon"
                                           << "languagePickerCombo" << 1 << "en";
    }
    void settingsSelectNoRowForAnUnknownValue()
    {
        QFETCH(QSize, size);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, combo);
        QFETCH(int, pick);
        QFETCH(QString, picked);
        Journey j;
        // Written before start, so the app reads the unknown value at launch instead of its
        // default.
        storePreferenceText(key, stored);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("settingsButton")));
        QQuickItem *box = j.waitFor(combo);
        QVERIFY(box);
        // currentIndex -1 with empty display text is how the combo shows no row selected.
        QCOMPARE(box->property("currentIndex").toInt(), -1);
        QCOMPARE(box->property("displayText").toString(), QString());
        // Merely opening the sheet must not replace the unknown value.
        QCOMPARE(storedPreferenceText(key), stored);

        // Choosing row `pick` is the only step that may change the stored text, e.g. row 1 of the
        // language combo stores "en".
        QVERIFY(QmlTestEnv::choose(box, pick));
        QTRY_COMPARE(storedPreferenceText(key), picked);
    }

    // The quiz marks the right answer in green and a wrong pick in red, and
    // its buttons read as written, as every other button does.
    void quizMarksAndButtons_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone, en") << QSize(390, 844) << "en";
        QTest::newRow("desktop, pt") << QSize(1280, 800) << "pt";
    }
    void quizMarksAndButtons()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        // The lesson is read from the library too, so the test knows which option is right without
        // reading the screen.
        const Lesson lesson = *LessonLibrary::lesson(QStringLiteral("video-exposure"));
        Journey j;
        // Set before start, so the window opens in that language and tab titles are looked up
        // translated.
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(pt ? QStringLiteral("Aprender") : QStringLiteral("Learn")));
        QQuickItem *row = j.waitFor(QStringLiteral("lessonRow_video-exposure"));
        QVERIFY(row && j.reveal(row) && j.click(row));
        QQuickItem *page = j.waitFor(QStringLiteral("lessonView"));
        QVERIFY(page);
        QVERIFY(j.click(j.find(QStringLiteral("segment1"), j.find(QStringLiteral("sectionPicker"), page))));

        // Waits afresh each time, since option items may be replaced when the question changes.
        auto option = [&](int i) { return j.waitFor(QStringLiteral("option%1").arg(i), page); };
        auto readsAsWritten = [](QQuickItem *button) {
            return button && button->property("font").value<QFont>().capitalization() == QFont::MixedCase;
        };
        const int answer = lesson.quiz.first().answer;
        // The next option round the list, e.g. answer 3 of 4 options gives 0, so it differs from
        // the answer whenever there are at least two options.
        const int wrong = (answer + 1) % int(lesson.quiz.first().options.size());
        QVERIFY(j.reveal(option(wrong)) && j.click(option(wrong)));
        // The next button appears once an option is picked, and its font must not force a case.
        QVERIFY(readsAsWritten(j.waitFor(QStringLiteral("nextButton"), page)));

        // The marks as drawn: a point inside each disc, clear of its tick or cross.
        const Theme theme;
        for (const auto &[index, colour] : {std::pair{answer, theme.pass()}, std::pair{wrong, theme.fail()}}) {
            QQuickItem *mark = j.find(QStringLiteral("mark"), option(index));
            QVERIFY(mark && j.reveal(mark));
            QVERIFY(j.settle());
            const QImage drawn = j.window()->grabWindow();
            // Middle of the disc across, a fifth of its height down, to miss the tick or cross;
            // scaled by the pixel ratio because grabWindow returns device pixels, e.g. y 4.8
            // becomes 9.6 at ratio 2.
            const QPointF at = mark->mapToScene(QPointF(mark->width() / 2, mark->height() * 0.2)) *
                               j.window()->effectiveDevicePixelRatio();
            const QColor seen = drawn.pixelColor(at.toPoint());
            // The largest difference over the three channels, so the colour passes only if each
            // channel is within 39 of the theme's.
            const int off = std::max({qAbs(seen.red() - colour.red()), qAbs(seen.green() - colour.green()),
                                      qAbs(seen.blue() - colour.blue())});
            QVERIFY2(
                off < 40,
                qPrintable(QStringLiteral("option %1 drawn %2, not %3").arg(index).arg(seen.name(), colour.name())));
        }

        // To the end of the quiz, where "Try again" waits.
        QVERIFY(j.click(j.find(QStringLiteral("nextButton"), page)));
        // Starts at the second question, since the first was answered above.
        for (qsizetype q = 1; q < lesson.quiz.size(); ++q) {
            QQuickItem *right = option(lesson.quiz.at(q).answer);
            QVERIFY(right && j.reveal(right) && j.click(right));
            QQuickItem *next = j.waitFor(QStringLiteral("nextButton"), page);
            QVERIFY(readsAsWritten(next));
            QVERIFY(j.reveal(next) && j.click(next));
        }
        // After the last question only "Try again" is left, checked for the same letter case.
        QVERIFY(readsAsWritten(j.waitFor(QStringLiteral("tryAgainButton"), page)));
    }

    // A count inside a text has its thousands grouped as the language shown
    // writes them, and a count of one reads in the singular: the shoot's row
    // tells how many shots are done, and On Set's phase tile how many items remain.
    void countsReadAsTheLanguageWritesThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("shots");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("remaining");
        // English groups with commas: 1,500 of 2,000 done; Portuguese has one shot, so the
        // singular "plano feito", and 10 000 items grouped with a no-break space.
        QTest::newRow("en") << "en" << 2000 << 1500 << 1500 << "1,500 of 2,000 shots done"
                            << "1,500";
        QTest::newRow("pt") << "pt" << 1 << 1 << 10000 << "1 de 1 plano feito" << QStringLiteral("10\u00A0000");
    }
    void countsReadAsTheLanguageWritesThem()
    {
        QFETCH(QString, language);
        QFETCH(int, shots);
        QFETCH(int, done);
        QFETCH(int, items);
        QFETCH(QString, told);
        QFETCH(QString, remaining);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        // Fixed desktop size: only the wording of the counts varies between rows.
        QVERIFY(j.start({1280, 800}));
        auto *shoot = new Shoot(QStringLiteral("Harbour festival"), QStringLiteral("Port"), ShootType::event,
                                QDateTime(QDate::currentDate().addDays(3), QTime(9, 0)), QStringLiteral("Porto"), true,
                                false, {}, {}, {});
        for (int i = 0; i < shots; ++i) {
            auto *shot =
                new Shot(i, QStringLiteral("Crowd"), QStringLiteral("Shot %1").arg(i + 1), ShotSize::wide,
                         ShotAngle::eye, std::nullopt, QStringLiteral("24mm"), ShotPriority::niceToHave, 5, false);
            // The first `done` shots are ticked, e.g. 1500 of 2000.
            shot->setDone(i < done);
            shoot->addShot(shot);
        }
        // All items are in the prep phase, so the prep tile is the one that counts them.
        for (int i = 0; i < items; ++i)
            shoot->addChecklistItem(
                new ChecklistItem(ChecklistPhase::prep, QStringLiteral("Battery %1").arg(i + 1), i));
        j.context()->insert(shoot);

        QVERIFY(j.openTab(pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QQuickItem *row = j.waitFor(QStringLiteral("shootRow"));
        QVERIFY(row);
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(row);
        QVERIFY(heard);
        // Only the end of the description is compared, since the row speaks other things before
        // the count.
        QTRY_VERIFY2(heard->text(QAccessible::Description).endsWith(told),
                     qPrintable(heard->text(QAccessible::Description)));

        // Opening the shoot first, since the On Set button belongs to its detail page.
        QVERIFY(j.click(row));
        QVERIFY(j.click(QStringLiteral("onSetButton")));
        QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(cover);
        QQuickItem *tile = j.waitFor(QStringLiteral("phase_prep"), cover);
        QVERIFY(tile);
        QTRY_COMPARE(QmlTestEnv::text(tile, QStringLiteral("phaseRemaining")), remaining);
    }

    void catalogueBodySurvivesARestart()
    {
        Journey j;
        QVERIFY(j.start());
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        // The field is clicked so the typed text goes into it.
        QVERIFY(j.click(j.waitFor(QStringLiteral("searchField"))));
        j.type(QStringLiteral("FX3"));
        QVERIFY(j.click(j.waitFor(QStringLiteral("entry_sony-fx3"))));
        // The picker closing shows the pick was taken before the restart.
        QTRY_VERIFY(!j.find(QStringLiteral("searchField")));

        QVERIFY(j.restart());
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        bool listed = false;
        // Any row may carry the name, so all rows are checked.
        for (QQuickItem *name : j.findAll(QStringLiteral("gearRowName")))
            listed = listed || name->property("text") == QStringLiteral("Sony FX3");
        QVERIFY(listed);
        const QList<GearItem *> gear = j.context()->fetch<GearItem>();
        // Exactly one item with that model: the pick adds one and the restart adds none.
        QCOMPARE(std::count_if(gear.begin(), gear.end(),
                               [](GearItem *g) { return g->modelIDText() == QLatin1String("sony-fx3"); }),
                 1);
    }

    void tickedShotSurvivesARestart()
    {
        Journey j;
        QVERIFY(j.start());
        QQuickItem *detail = j.planShoot(QStringLiteral("Rooftop session"));
        QVERIFY(detail);
        // The toggle is looked up inside the shot row of the planned shoot's detail page.
        QQuickItem *toggle = j.find(QStringLiteral("shotDoneToggle"), j.find(QStringLiteral("shotDelegate"), detail));
        QVERIFY(j.click(toggle));
        QCOMPARE(j.context()->fetchCount<Shoot>(), 1);
        // Retried until the stored first shot reads done after the click.
        QTRY_VERIFY(j.context()->fetch<Shoot>().first()->orderedShots().first()->done());

        QVERIFY(j.restart());
        // Still one shoot after the restart, so loading does not add a copy.
        QCOMPARE(j.context()->fetchCount<Shoot>(), 1);
        Shoot *shoot = j.context()->fetch<Shoot>().first();
        QCOMPARE(shoot->title(), QStringLiteral("Rooftop session"));
        QVERIFY(shoot->orderedShots().first()->done());
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("shootRow")));
        QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
    }

    void storyboardImageThroughTheFileDialog_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("quality");
        // -1 keeps the writer's default compression, giving a small file well under the bound.
        QTest::newRow("small PNG") << QSize(32, 18) << -1;
        // Over the bound's 32 MB: stored made to fit, as a JPEG.
        QTest::newRow("33 MiB PNG") << QSize(2900, 3000) << 100;
    }

    void storyboardImageThroughTheFileDialog()
    {
        QFETCH(QSize, size);
        QFETCH(int, quality);
        Journey j;
        QVERIFY(j.start());
        const QString image = writeImage(j, size, quality);
        QVERIFY(!image.isEmpty());
        if (quality == 100)
            QVERIFY(QFileInfo(image).size() > StoryboardBound::maxBytes);
        QQuickItem *detail = j.planShoot(QStringLiteral("Boards"));
        QVERIFY(detail);
        QQuickItem *title = j.find(QStringLiteral("shotTitle"), j.find(QStringLiteral("shotDelegate"), detail));
        // Clicked 4 px in from the left at half height, on the title's text rather than beside it.
        QVERIFY(j.click(title, {4, title->height() / 2}));
        QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
        QVERIFY(editor);
        QQuickItem *pick = j.find(QStringLiteral("pickImageButton"), editor);
        QVERIFY(j.reveal(pick));
        QVERIFY(j.click(pick));
        // Qt's own file dialog: Ctrl+L edits the path, Return takes the file,
        // once the dialog has opened with the keyboard in it.
        auto inDialog = [&] {
            // True when the focus sits inside a popup other than one holding the editor, that is,
            // inside the dialog.
            for (QQuickItem *i = j.window()->activeFocusItem(); i; i = i->parentItem())
                if (i->inherits("QQuickPopupItem") && !i->isAncestorOf(editor))
                    return true;
            return false;
        };
        QTRY_VERIFY(inDialog());
        QVERIFY(j.settle());
        j.key(Qt::Key_L, Qt::ControlModifier);
        j.type(image);
        j.key(Qt::Key_Return);
        QTRY_VERIFY(j.find(QStringLiteral("storyboardPreview"), editor));
        Shot *shot = j.context()->fetch<Shoot>().first()->orderedShots().first();
        QVERIFY(shot->hasStoryboard());
        // Whatever was picked, the stored bytes fit StoryboardBound.
        QVERIFY(StoryboardBound::fits(shot->storyboard().value_or(QByteArray())));

        QVERIFY(j.restart());
        const Shot *stored = j.context()->fetch<Shoot>().first()->orderedShots().first();
        QVERIFY(stored->hasStoryboard());
        QVERIFY(StoryboardBound::fits(stored->storyboard().value_or(QByteArray())));
        // Re-encoding keeps the pixel size, e.g. 2900x3000 for the large row.
        QCOMPARE(QImage::fromData(stored->storyboard().value_or(QByteArray())).size(), size);
    }
};

// Builds the application and runs each private slot, once per data row for those with a _data
// function.
QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
