// The whole application operated as a person does: the real Main.qml on a
// throwaway profile, driven only by mouse and key events on the window.
#include "FilePickers.h"
#include "GearItem.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardBound.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestJourneys : public QObject {
    Q_OBJECT

    static QString storedLanguage(const Journey &j)
    {
        return QSettings(j.folder() + QStringLiteral("/prefs.ini"), QSettings::IniFormat)
            .value(QStringLiteral("appLanguage"))
            .toString();
    }

    // Settings sheet from the Kit tab, then the language combo's row.
    static bool pickLanguage(Journey &j, const QString &kitTitle, const QString &row)
    {
        if (!j.openTab(kitTitle) || !j.click(QStringLiteral("settingsButton")))
            return false;
        QQuickItem *combo = j.waitFor(QStringLiteral("languagePickerCombo"));
        if (!j.click(combo) || !j.settle()) // the list's opening transition
            return false;
        return j.click(j.findText(row));
    }

    // A picture of `size`; `quality` 100 stores a PNG without compression.
    static QString writeImage(const Journey &j, QSize size = {32, 18}, int quality = -1)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        const QString path = j.folder() + QStringLiteral("/board.png");
        return image.save(path, "PNG", quality) ? path : QString();
    }

    // A short real clip, made by ffmpeg from its test pattern.
    static QString writeClip(const Journey &j, const QString &name)
    {
        const QString path = j.folder() + u'/' + name;
        QProcess p;
        p.start(QStringLiteral("ffmpeg"),
                {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-c:v",
                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
        return p.waitForFinished(60000) && p.exitCode() == 0 ? path : QString();
    }

private slots:
    void cleanup() { FilePickers::setRequiredModules({}); }

    // Every tool tile of Home opens its screen, whose back button returns Home.
    void homeTilesOpenTheirScreens_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void homeTilesOpenTheirScreens()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        const QList<std::pair<QString, QString>> tiles{
            {QStringLiteral("toolCalculator"), QStringLiteral("calculatorView")},
            {QStringLiteral("toolTechniques"), QStringLiteral("techniqueLibraryView")},
            {QStringLiteral("toolFieldGuide"), QStringLiteral("fieldGuideView")},
            {QStringLiteral("toolOnSet"), QStringLiteral("onSetHomeView")}};
        for (const auto &[tile, screen] : tiles) {
            QQuickItem *button = j.waitFor(tile, j.waitFor(QStringLiteral("homeView")));
            QVERIFY2(j.reveal(button), qPrintable(tile));
            QVERIFY2(j.click(button), qPrintable(tile));
            QQuickItem *page = j.waitFor(screen);
            QVERIFY2(page, qPrintable(screen));
            QVERIFY2(j.click(j.find(QStringLiteral("backButton"), page)), qPrintable(screen));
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
        QQuickItem *name = j.waitFor(QStringLiteral("reviewFileName"));
        QVERIFY(name);
        QVERIFY(j.settle());
        QVERIFY(QmlTestEnv::typeInto(name, clip));
        j.key(Qt::Key_Return);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileName")));

        QQuickItem *report = j.waitFor(QStringLiteral("reviewReportView"), nullptr, 120000);
        QVERIFY(report);
        QCOMPARE(j.find(QStringLiteral("reportTitle"), report)->property("text").toString(),
                 QStringLiteral("Harbour walk"));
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
        QCOMPARE(storedLanguage(j), QStringLiteral("pt"));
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
        j.key(Qt::Key_Down);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(storedLanguage(j), QStringLiteral("pt"));
        QTRY_VERIFY(j.findText(QStringLiteral("Início")));

        // The choice outlives the window.
        QVERIFY(j.restart());
        QVERIFY(j.findText(QStringLiteral("Início")));
    }

    void catalogueBodySurvivesARestart()
    {
        Journey j;
        QVERIFY(j.start());
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("searchField"))));
        j.type(QStringLiteral("FX3"));
        QVERIFY(j.click(j.waitFor(QStringLiteral("entry_sony-fx3"))));
        QTRY_VERIFY(!j.find(QStringLiteral("searchField")));

        QVERIFY(j.restart());
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        bool listed = false;
        for (QQuickItem *name : j.findAll(QStringLiteral("gearRowName")))
            listed = listed || name->property("text") == QStringLiteral("Sony FX3");
        QVERIFY(listed);
        const QList<GearItem *> gear = j.context()->fetch<GearItem>();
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
        QQuickItem *toggle = j.find(QStringLiteral("shotDoneToggle"), j.find(QStringLiteral("shotDelegate"), detail));
        QVERIFY(j.click(toggle));
        QCOMPARE(j.context()->fetchCount<Shoot>(), 1);
        QTRY_VERIFY(j.context()->fetch<Shoot>().first()->orderedShots().first()->done());

        QVERIFY(j.restart());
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
        QVERIFY(j.click(title, {4, title->height() / 2}));
        QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
        QVERIFY(editor);
        QQuickItem *pick = j.find(QStringLiteral("pickImageButton"), editor);
        QVERIFY(j.reveal(pick));
        QVERIFY(j.click(pick));
        // Qt's own file dialog: Ctrl+L edits the path, Return takes the file,
        // once the dialog has opened with the keyboard in it.
        auto inDialog = [&] {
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
        QVERIFY(StoryboardBound::fits(shot->storyboard().value_or(QByteArray())));

        QVERIFY(j.restart());
        const Shot *stored = j.context()->fetch<Shoot>().first()->orderedShots().first();
        QVERIFY(stored->hasStoryboard());
        QVERIFY(StoryboardBound::fits(stored->storyboard().value_or(QByteArray())));
        QCOMPARE(QImage::fromData(stored->storyboard().value_or(QByteArray())).size(), size);
    }

    void missingFileDialogIsAMessage()
    {
        FilePickers::setRequiredModules({QStringLiteral("Lomvu.NoSuchDialogModule")});
        Journey j;
        QVERIFY(j.start());
        QQuickItem *detail = j.planShoot(QStringLiteral("No dialog"));
        QVERIFY(detail);
        QQuickItem *title = j.find(QStringLiteral("shotTitle"), j.find(QStringLiteral("shotDelegate"), detail));
        QVERIFY(j.click(title, {4, title->height() / 2}));
        QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
        QQuickItem *pick = j.find(QStringLiteral("pickImageButton"), editor);
        QVERIFY(j.reveal(pick));
        QVERIFY(j.click(pick));
        QQuickItem *message = j.waitFor(QStringLiteral("storyboardMessage"), editor);
        QVERIFY(message);
        QVERIFY(message->property("text").toString().contains(QLatin1String("Lomvu.NoSuchDialogModule")));
    }
};

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
