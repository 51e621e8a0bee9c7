// The whole application operated as a person does: the real Main.qml on a
// throwaway profile, driven only by mouse and key events on the window.
#include "FilePickers.h"
#include "GearItem.h"
#include "Journey.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <algorithm>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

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
        if (!j.click(combo))
            return false;
        QTest::qWait(300); // the list's opening transition
        return j.click(j.findText(row));
    }

    // A new shoot through the form; leaves its detail on screen.
    static QQuickItem *planShoot(Journey &j, const QString &title)
    {
        if (!j.openTab(QStringLiteral("Shoots")) || !j.click(QStringLiteral("planShootButton")))
            return nullptr;
        if (!j.click(j.waitFor(QStringLiteral("titleField"))))
            return nullptr;
        j.type(title);
        if (!j.click(QStringLiteral("createButton")))
            return nullptr;
        return j.waitFor(QStringLiteral("shootDetailView"));
    }

    static QString writeImage(const Journey &j)
    {
        QImage image(32, 18, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = j.folder() + QStringLiteral("/board.png");
        return image.save(path) ? path : QString();
    }

private slots:
    void cleanup() { FilePickers::setRequiredModules({}); }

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
        QTest::qWait(300);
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
        QQuickItem *detail = planShoot(j, QStringLiteral("Rooftop session"));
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

    void storyboardImageThroughTheFileDialog()
    {
        Journey j;
        QVERIFY(j.start());
        const QString image = writeImage(j);
        QVERIFY(!image.isEmpty());
        QQuickItem *detail = planShoot(j, QStringLiteral("Boards"));
        QVERIFY(detail);
        QQuickItem *title = j.find(QStringLiteral("shotTitle"), j.find(QStringLiteral("shotDelegate"), detail));
        QVERIFY(j.click(title, {4, title->height() / 2}));
        QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
        QVERIFY(editor);
        QQuickItem *pick = j.find(QStringLiteral("pickImageButton"), editor);
        QVERIFY(j.reveal(pick));
        QVERIFY(j.click(pick));
        // Qt's own file dialog: Ctrl+L edits the path, Return takes the file.
        QTest::qWait(400);
        j.key(Qt::Key_L, Qt::ControlModifier);
        j.type(image);
        j.key(Qt::Key_Return);
        QTRY_VERIFY(j.find(QStringLiteral("storyboardPreview"), editor));
        Shot *shot = j.context()->fetch<Shoot>().first()->orderedShots().first();
        QVERIFY(shot->hasStoryboard());

        QVERIFY(j.restart());
        QVERIFY(j.context()->fetch<Shoot>().first()->orderedShots().first()->hasStoryboard());
    }

    void missingFileDialogIsAMessage()
    {
        FilePickers::setRequiredModules({QStringLiteral("Lomvu.NoSuchDialogModule")});
        Journey j;
        QVERIFY(j.start());
        QQuickItem *detail = planShoot(j, QStringLiteral("No dialog"));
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
