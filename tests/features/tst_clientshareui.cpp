// Plan files and the client PDF on screen: the share sheet from the shoot
// screen's menu making a PDF into the private folder in either document
// language, a change of choice asking for a new one; and a plan file handed
// over from outside reaching the shoots list, with the duplicate question, its
// answers, and the failure alert.
#include "ClientShareLogic.h"
#include "LomvuApp.h"
#include "PDFMakerLoader.h"
#include "PlanFile.h"
#include "PlanOpenRequests.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardPictures.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links the app's static QML plugin into this test binary so that the inline QML's `import Lomvu`
// resolves without a plugin on disk.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestClientShareUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    // Holds the plan files that the import tests write and hand over as if from outside; the
    // folder and its files go when the test object is destroyed.
    QTemporaryDir m_files;

    // The tests insert, fetch and count shoots through the application's own main context. The
    // import tests read their results back from it, so it has to be the store the views change.
    ModelContext *context() const { return m_env->app().mainContext(); }

    // Each shoot made here is set three days ahead and carries exactly one must-have shot numbered
    // 0. The cancel test counts on that one shot when it adds 39 more to reach 40 pictures.
    Shoot *addShoot(const QString &title)
    {
        auto *shoot = new Shoot(title, QStringLiteral("Ana"), ShootType::wedding,
                                QDateTime::currentDateTime().addDays(3), QStringLiteral("Lisboa"), false, false,
                                QStringLiteral("Goal"), QStringLiteral("Family"), QString());
        context()->insert(shoot);
        (new Shot(0, QStringLiteral("Ceremony"), QStringLiteral("Rings"), ShotSize::closeUp, ShotAngle::eye,
                  std::nullopt, QStringLiteral("85mm"), ShotPriority::mustHave, 3, false))
            ->setShoot(shoot);
        // Saved at once, so the views opened afterwards and the later fetches in each test start
        // from stored data.
        context()->save();
        return shoot;
    }

    // A real press and release at the middle of the item.
    static bool click(QQuickItem *item) { return QmlTestEnv::click(item); }
    // Gives null both when no item of that name exists and when one exists but is hidden. A
    // `!visible(...)` check therefore passes in either case, and a QTRY loop on it keeps waiting
    // until the item is actually shown.
    static QQuickItem *visible(QObject *root, const char *name)
    {
        QQuickItem *item = QmlTestEnv::find(root, QString::fromLatin1(name));
        return item && item->isVisible() ? item : nullptr;
    }

    // The engine's own start-up notes under the offscreen platform are not ours.
    QStringList screenWarnings()
    {
        QStringList out;
        // Any warning containing one of these five phrases is dropped; every other warning is
        // returned so that cleanup() can fail the test on it.
        for (const QString &w : m_env->takeWarnings())
            if (!w.contains(QLatin1String("WebEngineContext")) && !w.contains(QLatin1String("GL Type")) &&
                !w.contains(QLatin1String("initialized from a plugin")) && !w.contains(QLatin1String("Sandboxing")) &&
                !w.contains(QLatin1String("graphics backend")))
                out << w;
        return out;
    }

    // The shoot's page in a window of `size`, and its client-share sheet opened
    // from the page's menu as the user opens it, once the sheet stands still.
    QQuickItem *openShareSheet(Shoot *shoot, QSize size, QQuickWindow **window)
    {
        *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                property alias detail: detail
                ShootDetailView { id: detail; anchors.fill: parent }
            })",
                              size);
        // When the QML fails to load, null goes back to the caller, whose QVERIFY(view) reports
        // it.
        if (!*window)
            return nullptr;
        (*window)->property("detail").value<QObject *>()->setProperty("shoot", QVariant::fromValue<QObject *>(shoot));
        // The wait predicates below assign the pointer they find, so the item that made the wait
        // succeed is the one that gets clicked.
        QQuickItem *item = nullptr;
        // The steps run short-circuited in the user's order: click the menu button, wait for the
        // share entry to show, then click it. If any step fails, the function gives null instead
        // of a half-opened sheet.
        if (!click(visible(*window, "shootMenuButton")) ||
            !QTest::qWaitFor([&] { return (item = visible(*window, "shareClientItem")) != nullptr; }) || !click(item))
            return nullptr;
        QQuickItem *view = nullptr;
        if (!QTest::qWaitFor([&] { return (view = visible(*window, "clientShareView")) != nullptr; }))
            return nullptr;
        // The sheet's opening transition.
        return QmlTestEnv::waitStill(*window) ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        // One environment serves every test in turn; each test only loads and unloads windows in
        // it.
        m_env = std::make_unique<QmlTestEnv>();
        // As the application does: the renderer module loads on the first PDF.
        PDFMakerLoader::install();
    }
    // The environment is torn down after the last test, while the QApplication made in main()
    // still exists.
    void cleanupTestCase() { m_env.reset(); }
    void init()
    {
        // Every test starts in English; data-driven tests switch to their row's language after
        // this.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        // Removing every stored shoot before the save gives each test an empty shoots list. The
        // import tests depend on this to count shoots exactly.
        for (Shoot *s : context()->fetch<Shoot>())
            context()->remove(s);
        context()->save();
    }
    void cleanup()
    {
        // The window is unloaded first, so warnings raised while it is torn down are also
        // collected below.
        m_env->unload();
        const QStringList warnings = screenWarnings();
        // Any warning left after filtering fails the test, and the failure message lists the
        // warnings one per line.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void shareSheetMakesThePdf_data()
    {
        // Each row sets the language, a window size (390×844 for a phone, 1280×800 for a desktop),
        // and the button label and sheet title expected in that language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("title");
        QTest::newRow("en phone") << "en" << QSize(390, 844) << "Create PDF"
                                  << "Share with client";
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800) << "Criar PDF"
                                    << "Partilhar com o cliente";
    }
    void shareSheetMakesThePdf()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, create);
        QFETCH(QString, title);
        Preferences::instance().setAppLanguage(language);
        Shoot *shoot = addShoot(QStringLiteral("Ana & Rui: Wedding"));
        // The test expects "Ana & Rui: Wedding" to become "ana-rui-wedding-plan.pdf": lower case,
        // with the ampersand, colon and spaces between words each run together into one hyphen,
        // and "-plan.pdf" added. Any old copy is removed first, so the later open proves that this
        // run wrote the file.
        const QString expected = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("ana-rui-wedding-plan.pdf"));
        QFile::remove(expected);

        QQuickWindow *window = nullptr;
        QQuickItem *view = openShareSheet(shoot, size, &window);
        QVERIFY(view);
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("shareTitle"))->property("text").toString(), title);
        // The document starts in the application's language.
        const char *start = language == QLatin1String("pt") ? "languagePortuguese" : "languageEnglish";
        // The language chooser starts on the application's language, so a Portuguese app
        // preselects the Portuguese document.
        QVERIFY(QmlTestEnv::find(view, QString::fromLatin1(start))->property("chosen").toBool());

        QQuickItem *createButton = visible(view, "createPdfButton");
        QCOMPARE(createButton->property("text").toString(), create);
        QVERIFY(click(createButton));
        // Once the PDF exists, the actions replace the create button. The 45-second limit allows
        // for the renderer loading on first use.
        QTRY_VERIFY_WITH_TIMEOUT(visible(view, "pdfActions"), 45000);
        QVERIFY(!visible(view, "createPdfButton"));
        QFile pdf(expected);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(expected));
        // Every PDF file begins with the "%PDF-" header, so this confirms the bytes are a PDF and
        // not an empty or partial file.
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("pdfFileName"))->property("text").toString(),
                 QStringLiteral("ana-rui-wedding-plan.pdf"));
        // Only the owner can look into the folder.
        QCOMPARE(QFileInfo(ClientShareLogic::folder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions());

        // Another choice asks for a new PDF.
        QVERIFY(click(visible(view, "includeGearSwitch")));
        // Switching the gear option invalidates the PDF just made: the actions go and the create
        // button comes back.
        QTRY_VERIFY(visible(view, "createPdfButton"));
        QVERIFY(!visible(view, "pdfActions"));
        // The other document language, made again, replaces the same file.
        const char *other = language == QLatin1String("pt") ? "languageEnglish" : "languagePortuguese";
        // Clicking the language opposite to the row's start exercises the other document language.
        QVERIFY(click(visible(view, other)));
        QVERIFY(click(visible(view, "createPdfButton")));
        QTRY_VERIFY_WITH_TIMEOUT(visible(view, "pdfActions"), 45000);
        // Exactly one file matching the prefix after two builds in two languages shows that both
        // languages write the same file name, so the second build overwrites the first.
        QCOMPARE(QDir(ClientShareLogic::folder()).entryList({QStringLiteral("ana-rui-wedding*")}, QDir::Files).size(),
                 1);

        // Done closes the whole sheet, not just the PDF part.
        QVERIFY(click(visible(view, "shareDoneButton")));
        QTRY_VERIFY(!visible(window, "clientShareView"));
    }

    // A plan of many costly pictures: the sheet counts them as they are made,
    // the window keeps answering, and Cancel stops the build and leaves the
    // sheet ready for another, with no alert and no file.
    void cancelStopsAPdfOfManyPictures_data()
    {
        // The progress pattern accepts any running count, for example "7 of 40 pictures". The 40
        // is addShoot's shot 0 plus the 39 added below.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("create");
        QTest::newRow("en phone") << "en" << QSize(390, 844) << R"(^\d+ of 40 pictures$)"
                                  << "Create PDF";
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800) << R"(^\d+ de 40 imagens$)"
                                    << "Criar PDF";
    }
    void cancelStopsAPdfOfManyPictures()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, progress);
        QFETCH(QString, create);
        Preferences::instance().setAppLanguage(language);
        Shoot *shoot = addShoot(QStringLiteral("Many pictures"));
        // At the bound: 24 MP, each of its hundred scans a pass over the whole picture.
        const QByteArray costly = StoryboardPictures::progressiveJpeg({6000, 4000}, 100);
        // Shots 1 to 39, added to addShoot's shot 0, make 40 shots in all.
        for (int i = 1; i < 40; ++i)
            (new Shot(i, QStringLiteral("Day"), QStringLiteral("Shot %1").arg(i), ShotSize::wide, ShotAngle::eye,
                      std::nullopt, QString(), ShotPriority::niceToHave, 2, false))
                ->setShoot(shoot);
        // Every shot, the first included, gets the same costly picture, so each of the 40 pictures
        // takes real work to make.
        for (Shot *shot : shoot->orderedShots())
            shot->setStoryboard(costly);
        // The save is checked here, so a failed save shows up at this line and not later as a
        // wrong count or an empty build.
        QVERIFY(context()->save());
        const QString target = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("many-pictures-plan.pdf"));
        // Removed now so that the final QFile::exists check proves the cancelled builds left no
        // file behind.
        QFile::remove(target);

        QQuickWindow *window = nullptr;
        QQuickItem *view = openShareSheet(shoot, size, &window);
        QVERIFY(view);

        QVERIFY(click(visible(view, "createPdfButton")));
        QQuickItem *counted = nullptr;
        // The count appears only once building has started, so the test waits for it and keeps the
        // item to read its text.
        QTRY_VERIFY((counted = visible(view, "pdfProgressText")));
        const QString shown = counted->property("text").toString();
        QVERIFY2(QRegularExpression(progress).match(shown).hasMatch(), qPrintable(shown));
        QVERIFY(visible(view, "pdfProgressBar"));
        // The create button stays visible during the build but is disabled, so a second build
        // cannot start on top of the first.
        QVERIFY(!visible(view, "createPdfButton")->property("enabled").toBool());
        // The window answers while the pictures are made.
        QVERIFY(click(visible(view, "includeGearSwitch")));
        // The switch turning checked while pictures are still being made shows that the window
        // still takes input during the build.
        QTRY_VERIFY(QmlTestEnv::find(view, QStringLiteral("includeGearSwitch"))->property("checked").toBool());

        QVERIFY(click(visible(view, "cancelPdfButton")));
        QTRY_VERIFY(!visible(view, "pdfProgress"));
        QQuickItem *createButton = visible(view, "createPdfButton");
        QVERIFY(createButton);
        QVERIFY(createButton->property("enabled").toBool());
        QCOMPARE(createButton->property("text").toString(), create);
        // findChild is used here and not visible(), because the sheet holds this alert even while
        // it is closed. Only its `opened` property can show that a cancel raised no failure.
        QVERIFY(!view->findChild<QObject *>(QStringLiteral("pdfFailureAlert"))->property("opened").toBool());
        QVERIFY(!visible(view, "pdfActions"));

        // Ready for another: made again, and cancelled again from the keyboard.
        QVERIFY(click(createButton));
        QTRY_VERIFY(visible(view, "cancelPdfButton"));
        // True only while keyboard focus sits on the cancel button itself.
        const auto onCancel = [window] {
            QQuickItem *f = window->activeFocusItem();
            return f && f->objectName() == QLatin1String("cancelPdfButton");
        };
        // Tabs at most 30 times and stops as soon as focus reaches the cancel button. If focus
        // never gets there, the check that follows fails.
        for (int presses = 0; presses < 30 && !onCancel(); ++presses)
            QmlTestEnv::key(window, Qt::Key_Tab);
        QVERIFY(onCancel());
        // Space presses the focused button, the same way a keyboard user would cancel.
        QmlTestEnv::key(window, Qt::Key_Space);
        QTRY_VERIFY(!visible(view, "pdfProgress"));
        QVERIFY(visible(view, "createPdfButton")->property("enabled").toBool());
        // After two cancelled builds there is still no PDF at the target path.
        QVERIFY(!QFile::exists(target));
    }

    // A PDF that cannot be written where it goes (a folder stands there): the
    // alert says why, in the application's language, and the user can try again.
    void aPdfThatCannotBeMadeSaysWhy_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Each row gives the failure alert's title and message in its language. The message
        // wording is the generic one for an error reported by the system.
        QTest::newRow("en phone") << "en" << QSize(390, 844) << "Couldn't create the PDF"
                                  << "The PDF couldn't be written: the system reported an error.";
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800) << "Não foi possível criar o PDF"
                                    << "Não foi possível escrever o PDF: o sistema comunicou um erro.";
    }
    void aPdfThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QString, message);
        Preferences::instance().setAppLanguage(language);
        Shoot *shoot = addShoot(QStringLiteral("Blocked"));
        const QString target = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("blocked-plan.pdf"));
        QFile::remove(target);
        // Creating a folder with a child inside it, at the exact path the PDF would take, makes
        // writing the file fail.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
        // The guard removes the blocking folder even when a QVERIFY leaves the test early, so
        // later runs start clear.
        auto unblock = qScopeGuard([&] { QDir(target).removeRecursively(); });

        QQuickWindow *window = nullptr;
        QQuickItem *view = openShareSheet(shoot, size, &window);
        QVERIFY(view);
        // A click on the create button is the only trigger here; the failure arrives later,
        // through the alert.
        QVERIFY(click(visible(view, "createPdfButton")));
        // The sheet's own alert (it holds others, closed).
        QObject *alert = view->findChild<QObject *>(QStringLiteral("pdfFailureAlert"));
        // The alert must exist before the test waits on its opened property.
        QVERIFY(alert);
        QTRY_VERIFY_WITH_TIMEOUT(alert->property("opened").toBool(), 45000);
        QCOMPARE(QmlTestEnv::find(alert, QStringLiteral("alertMessage"))->property("text").toString(), message);
        QCOMPARE(QmlTestEnv::find(alert, QStringLiteral("alertTitle"))->property("text").toString(), title);
        // The test waits for the alert's opening transition to finish, so the OK click lands on a
        // button that has settled.
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(click(QmlTestEnv::find(alert, QStringLiteral("alertOkButton"))));
        QTRY_VERIFY(!alert->property("visible").toBool());
        // Once the way is clear, the same button makes it.
        unblock.dismiss();
        // The test removes the folder itself and checks the removal, which is why the guard was
        // dismissed just above.
        QVERIFY(QDir(target).removeRecursively());
        QVERIFY(click(visible(view, "createPdfButton")));
        QTRY_VERIFY_WITH_TIMEOUT(visible(view, "pdfActions"), 45000);
        // The second build, with nothing blocking, leaves a real file where the folder stood.
        QVERIFY(QFileInfo(target).isFile());
    }

    // A desktop that opens nothing: "Open" and "Show in Folder" each say so,
    // with the file's whole path to copy; once the desktop takes it, the
    // failure goes, and the sheet still says where the PDF is saved (a
    // desktop may take it and show nothing). Through the whole window, from
    // the shoot's menu.
    void desktopThatOpensNothingSaysWhereThePdfIs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("openMessage");
        QTest::addColumn<QString>("folderMessage");
        QTest::addColumn<QString>("savedMessage");
        // Each row holds three messages: for a failed open, for a failed folder view, and for an
        // open the desktop accepted. All three end by leading into the file's path.
        QTest::newRow("en phone") << "en" << QSize(390, 844)
                                  << "Couldn't open the PDF: no app on this computer opens it. It is saved here:"
                                  << "Couldn't show the folder: no file manager on this computer opens it. The PDF "
                                     "is saved here:"
                                  << "Asked this computer to open the PDF. It is saved here:";
        QTest::newRow("pt desktop")
            << "pt" << QSize(1280, 800)
            << "Não foi possível abrir o PDF: nenhuma aplicação deste computador o abre. Está guardado aqui:"
            << "Não foi possível mostrar a pasta: nenhum gestor de ficheiros deste computador a abre. O PDF está "
               "guardado aqui:"
            << "Pedido a este computador que abra o PDF. Está guardado aqui:";
    }
    void desktopThatOpensNothingSaysWhereThePdfIs()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, openMessage);
        QFETCH(QString, folderMessage);
        QFETCH(QString, savedMessage);
        // Records, in order, every URL that the fake desktop is asked to open.
        QList<QUrl> asked;
        // The value the fake opener reports back through done. It starts as failure and is
        // switched to success near the end.
        bool opens = false;
        // The first callable takes a URL, records it and reports `opens`. The second takes a
        // string and always reports failure. The folder view below still shows up in `asked`, so
        // it goes through the first callable.
        ClientShareLogic::setDesktop({[&](const QUrl &url, std::function<void(bool)> done) {
                                          asked << url;
                                          done(opens);
                                      },
                                      [](const QString &, std::function<void(bool)> done) { done(false); }});
        // An empty desktop is set back even if the test fails early, so no later test runs with
        // the fakes installed.
        const auto restore = qScopeGuard([] { ClientShareLogic::setDesktop({}); });
        Preferences::instance().setAppLanguage(language);
        // The returned pointer is not kept; the shoot is reached through the window, as a user
        // would reach it.
        addShoot(QStringLiteral("Harbour tour"));
        const QString pdf = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("harbour-tour-plan.pdf"));

        // The full main window is loaded, not a single view, so the path goes through the real
        // navigation.
        QQuickWindow *window = m_env->loadMain(size);
        QVERIFY(window);
        QQuickItem *tab = nullptr;
        // The tab's object name depends on the layout: sidebarTab2 in one layout and tabButton2 in
        // the other. Either one at index 2 opens the shoots list.
        QTRY_VERIFY((tab = visible(window, "sidebarTab2")) || (tab = visible(window, "tabButton2")));
        QVERIFY(click(tab));
        QQuickItem *row = nullptr;
        // Since init() removed all other shoots, the first row found is this test's shoot.
        QTRY_VERIFY((row = visible(window, "shootRow")));
        QVERIFY(click(row));
        QQuickItem *menu = nullptr;
        QTRY_VERIFY((menu = visible(window, "shootMenuButton")));
        QVERIFY(click(menu));
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = visible(window, "shareClientItem")));
        QVERIFY(click(item));
        QQuickItem *view = QmlTestEnv::waitFor(window, QStringLiteral("clientShareView"));
        QVERIFY(view);
        QVERIFY(click(visible(view, "createPdfButton")));
        QTRY_VERIFY_WITH_TIMEOUT(visible(view, "pdfActions"), 45000);
        // No failure note shows before anything has been opened.
        QVERIFY(!visible(view, "pdfOpenFailure"));

        QVERIFY(click(visible(view, "openPdfButton")));
        // Exactly one request has been made, and it carries the PDF's own file URL.
        QCOMPARE(asked, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        QQuickItem *message = nullptr;
        QTRY_VERIFY((message = visible(view, "pdfOpenFailureText")));
        QCOMPARE(message->property("text").toString(), openMessage);
        QQuickItem *path = visible(view, "pdfFullPath");
        QVERIFY(path);
        QCOMPARE(path->property("text").toString(), pdf);
        // The path field is read-only and selectable, so it can be copied but not edited.
        QVERIFY(path->property("readOnly").toBool());
        QVERIFY(path->property("selectByMouse").toBool());
        // The path can be taken whole: select it all from the keyboard.
        QVERIFY(click(path));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(path->property("selectedText").toString(), pdf);

        // The file manager shows nothing, and the folder opens nowhere.
        QVERIFY(click(visible(view, "showPdfButton")));
        QTRY_COMPARE(message->property("text").toString(), folderMessage);
        // The folder view adds a second request, for the folder that holds the PDF. The message
        // changes, and the full path stays on screen.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last(), QUrl::fromLocalFile(QFileInfo(pdf).absolutePath()));
        QCOMPARE(visible(view, "pdfFullPath")->property("text").toString(), pdf);

        // A desktop that takes it: no failure, and where the PDF is saved.
        opens = true;
        // With the opener now reporting success, a third open replaces the failure with the saved
        // note, and the path still shows.
        QVERIFY(click(visible(view, "openPdfButton")));
        QTRY_VERIFY(!visible(view, "pdfOpenFailure"));
        QCOMPARE(asked.size(), 3);
        QQuickItem *saved = visible(view, "pdfSavedNote");
        QVERIFY(saved);
        QCOMPARE(saved->property("text").toString(), savedMessage);
        QCOMPARE(visible(view, "pdfFullPath")->property("text").toString(), pdf);
    }

    void planFromOutsideIsImported_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("titles");
        // After sorting, " wedding " comes before "Wedding (copy)" because a space sorts before
        // 'W'. Keep both adds a renamed copy, Replace leaves only the imported "Wedding", and
        // Cancel leaves the store as it was.
        QTest::newRow("keep both en") << "en"
                                      << "keepBothButton" << QStringList{" wedding ", "Wedding (copy)"};
        QTest::newRow("replace pt") << "pt"
                                    << "replaceButton" << QStringList{"Wedding"};
        QTest::newRow("cancel en") << "en"
                                   << "cancelImportButton" << QStringList{" wedding "};
    }
    void planFromOutsideIsImported()
    {
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QFETCH(QStringList, titles);
        // The shoot is exported under "Wedding" and then renamed, so the file and the store differ
        // only in case and surrounding spaces. The duplicate question still appears for them.
        Shoot *source = addShoot(QStringLiteral("Wedding"));
        const QString path = m_files.filePath(QStringLiteral("wedding.lomvu.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*PlanFile::exportShoot(source));
        file.close();
        source->setTitle(QStringLiteral(" wedding "));
        context()->save();
        // The language is set only after the store is ready, so only the question and its buttons
        // depend on the row.
        Preferences::instance().setAppLanguage(language);

        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow { ShootsListView { anchors.fill: parent } })",
                                           QSize(1280, 800));
        QVERIFY(window);
        // Handing the file over through the shared requests is how a plan arrives from outside,
        // with no picker involved.
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(path));
        QQuickItem *message = nullptr;
        QTRY_VERIFY((message = visible(window, "duplicateMessage")));
        QCOMPARE(message->property("text").toString(),
                 language == QLatin1String("pt")
                     ? QStringLiteral("Já tens uma filmagem chamada “Wedding”. Substituir, ou ficar com as duas?")
                     : QStringLiteral("You already have a shoot called “Wedding”. Replace it, or keep both?"));
        // The test waits for the question's transition to finish, so the answer button is clicked
        // where it finally rests.
        QVERIFY(QmlTestEnv::waitStill(window));
        // The row names the answer button by its object name.
        QVERIFY(click(visible(window, answer.toLatin1().constData())));
        QTRY_VERIFY(!visible(window, "duplicateMessage"));
        QStringList stored;
        for (const Shoot *s : context()->fetch<Shoot>())
            stored << s->title();
        stored.sort();
        QCOMPARE(stored, titles);
        // The request has been used up; nothing is left waiting to import.
        QVERIFY(PlanOpenRequests::shared().take().isEmpty());
    }

    // From any tab of the whole window: the Shoots tab comes forward and the
    // imported shoot opens beside the list.
    void planFromOutsideOpensInTheShootsTab()
    {
        // The plan file is written from a stored shoot, and the shoot is then removed. The import
        // therefore meets no duplicate and comes in directly.
        Shoot *source = addShoot(QStringLiteral("Harbour tour"));
        const QString path = m_files.filePath(QStringLiteral("harbour.lomvu.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*PlanFile::exportShoot(source));
        file.close();
        context()->remove(source);
        context()->save();

        QQuickWindow *window = m_env->loadMain({1280, 800});
        QVERIFY(window);
        QQuickItem *root = QmlTestEnv::find(window, QStringLiteral("rootView"));
        QVERIFY(root);
        // The window starts on tab 0, so the switch below proves the import brings the shoots tab
        // forward.
        QCOMPARE(root->property("currentTab").toInt(), 0);

        PlanOpenRequests::shared().request(QUrl::fromLocalFile(path));
        // Tab 2 is the shoots tab.
        QTRY_COMPARE(root->property("currentTab").toInt(), 2);
        QQuickItem *title = nullptr;
        QTRY_VERIFY((title = visible(window, "detailTitle")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Harbour tour"));
        // The store holds one shoot: the imported one, with no leftovers.
        QCOMPARE(context()->fetchCount<Shoot>(), 1);
    }

    // The file dialogs load on first use and open for import and export.
    void filePickersOpen()
    {
        Shoot *shoot = addShoot(QStringLiteral("Picked"));
        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import QtQuick.Layouts
            import Lomvu
            ApplicationWindow {
                property alias detail: detail
                RowLayout {
                    anchors.fill: parent
                    ShootsListView { Layout.fillWidth: true; Layout.fillHeight: true }
                    ShootDetailView { id: detail; Layout.fillWidth: true; Layout.fillHeight: true }
                }
            })",
                                           QSize(1280, 800));
        QVERIFY(window);
        // The detail view gets the shoot directly, so its menu offers export.
        window->property("detail").value<QObject *>()->setProperty("shoot", QVariant::fromValue<QObject *>(shoot));
        QQuickItem *picker = QmlTestEnv::find(window, QStringLiteral("importPicker"));
        // The import picker's item is null until first use, which shows the dialog loads on
        // demand.
        QVERIFY(picker && !picker->property("item").value<QObject *>());
        QVERIFY(click(visible(window, "importPlanButton")));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = picker->property("item").value<QObject *>()));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Import plan"));
        // Escape closes the dialog without choosing anything.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        QVERIFY(click(visible(window, "shootMenuButton")));
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = visible(window, "exportPlanItem")));
        QVERIFY(click(item));
        // The export is made when it is asked for, and goes once its dialog has closed.
        QPointer<QQuickItem> exporter;
        // Kept as a QPointer so the last check can wait for the picker object to be destroyed.
        QTRY_VERIFY((exporter = QmlTestEnv::find(window, QStringLiteral("exportPicker"))));
        QPointer<QObject> exportDialog;
        QTRY_VERIFY((exportDialog = exporter->property("item").value<QObject *>()));
        QTRY_VERIFY(exportDialog->property("visible").toBool());
        // It offers the plan's own file name.
        QQuickItem *name = QmlTestEnv::find(exportDialog, QStringLiteral("fileNameTextField"));
        QVERIFY(name);
        // The offered name comes from the title: "Picked" becomes "picked.lomvu.json".
        QCOMPARE(name->property("text").toString(), QStringLiteral("picked.lomvu.json"));
        QTest::keyClick(window, Qt::Key_Escape);
        // The export picker is gone once its dialog has closed.
        QTRY_VERIFY(!exporter);
    }

    void badPlanShowsTheAlert()
    {
        const QString path = m_files.filePath(QStringLiteral("other.lomvu.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Valid JSON that is not a plan, so the failure comes from the content and not from the
        // syntax.
        file.write("{\"hello\": 1}");
        file.close();
        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow { ShootsListView { anchors.fill: parent } })",
                                           QSize(390, 844));
        QVERIFY(window);
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(path));
        QQuickItem *alertMessage = nullptr;
        QTRY_VERIFY((alertMessage = visible(window, "alertMessage")));
        QCOMPARE(alertMessage->property("text").toString(),
                 QStringLiteral("This isn't a Lomvu shooting plan (.lomvu.json)."));
        QCOMPARE(visible(window, "alertTitle")->property("text").toString(),
                 QStringLiteral("Couldn't import the plan"));
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(click(visible(window, "alertOkButton")));
        QTRY_VERIFY(!visible(window, "alertMessage"));
        // A rejected file adds no shoot.
        QCOMPARE(context()->fetchCount<Shoot>(), 0);
    }
};

int main(int argc, char *argv[])
{
    // The application is constructed before the test object, so the environment built in
    // initTestCase has an application to run in.
    QApplication app(argc, argv);
    TestClientShareUi test;
    // qExec runs the private slots in declaration order, running each data-driven test once per
    // row.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clientshareui.moc"
