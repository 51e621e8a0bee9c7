// The Home tab in the whole window: the dashboard's figures following the
// store, every tile opening its screen on the Home stack, the next shoot into
// On Set mode, the account button following the sign-in state, in both
// languages and both widths.
#include "AccountService.h"
#include "BackendStandIn.h"
#include "HomeLogic.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "backend/SessionStore.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin so that loading the main window can resolve its types.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestHomeUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_nowhere;
    // Built once for the whole test case and shared, so the store and preferences outlive each
    // test; init clears them, and cleanup unloads the window.
    std::unique_ptr<QmlTestEnv> m_env;

    // The same store the window shows, so items inserted here reach the Home tab without a reload.
    ModelContext *context() { return m_env->app().mainContext(); }

    QQuickItem *home(QQuickWindow *window) { return QmlTestEnv::find(window, QStringLiteral("homeView")); }
    static QString text(QQuickItem *root, const char *name)
    {
        return QmlTestEnv::text(root, QString::fromLatin1(name));
    }
    // Reads the figureValue text inside the named figure cell, for example the count in
    // "lessonsDone".
    static QString figure(QQuickItem *root, const char *cell)
    {
        return text(QmlTestEnv::find(root, QString::fromLatin1(cell)), "figureValue");
    }

private slots:
    void initTestCase()
    {
        // Points the session bus at a socket path inside an empty temporary folder, so the test
        // talks to no real session bus; it is set before QmlTestEnv is built.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_nowhere.filePath(QStringLiteral("none")).toUtf8());
        m_env = std::make_unique<QmlTestEnv>();
    }
    void cleanupTestCase() { m_env.reset(); }
    // Since the environment is shared, shoots and lesson progress left by an earlier test are
    // removed, and language and mode are put back to English video.
    void init()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        Preferences::instance().setAppMode(AppMode::video);
        for (Shoot *s : context()->fetch<Shoot>())
            context()->remove(s);
        for (LessonProgress *p : context()->fetch<LessonProgress>())
            context()->remove(p);
    }
    void cleanup()
    {
        m_env->unload();
        // Tests hand the shared slot a local service; it is cleared here, before anything else can
        // reach that service after it is destroyed.
        AccountService::setShared(nullptr);
        // A short wait lets pending events run, so warnings raised while the window is torn down
        // are collected too.
        QTest::qWait(20);
        const QStringList warnings = m_env->takeWarnings();
        // Any QML warning collected during the test fails it, and the warnings are printed joined
        // by newlines.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The figures follow lessons ticked and shoots added elsewhere, without a restart.
    void figuresFollowTheStore_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("overline");
        // Both rows expect the 9-lesson video track; one uses a phone width, the other a desktop
        // width.
        QTest::newRow("en phone") << "en" << QSize(390, 844) << "UP NEXT · LESSON 1 OF 9";
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800) << "A SEGUIR · LIÇÃO 1 DE 9";
    }
    void figuresFollowTheStore()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, overline);
        Preferences::instance().setAppLanguage(language);
        QQuickWindow *window = m_env->loadMain(size);
        QVERIFY(window);
        QQuickItem *page = home(window);
        QVERIFY(page && page->isVisible());
        QCOMPARE(text(page, "lessonOverline"), overline);
        QCOMPARE(figure(page, "lessonsDone"), QStringLiteral("0"));
        QCOMPARE(text(QmlTestEnv::find(page, QStringLiteral("lessonsDone")), "figureSecond"), QStringLiteral("/ 9"));
        QCOMPARE(figure(page, "shootsComingUp"), QStringLiteral("0"));
        // With no shoot stored, the next-shoot card is hidden.
        QVERIFY(!QmlTestEnv::find(page, QStringLiteral("nextShootCard"))->isVisible());

        const QString first = LessonLibrary::lessons(AppMode::video).first().id;
        // Cards read, 4 of 4 and drill done mark the first video lesson as done, so the overline
        // moves on to lesson 2.
        auto *done = new LessonProgress(first);
        done->setCardsRead(true);
        done->setBestScore(4);
        done->setQuizTotal(4);
        done->setDrillDone(true);
        context()->insert(done);
        // Dated two days from the current time so that it falls among the shoots coming up.
        context()->insert(new Shoot(QStringLiteral("Book launch"), {}, ShootType::event,
                                    QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"), true, false, {},
                                    {}, {}));
        // QTRY retries until the figure updates, since the change reaches the view through signals
        // rather than at once.
        QTRY_COMPARE(figure(page, "lessonsDone"), QStringLiteral("1"));
        QTRY_COMPARE(figure(page, "shootsComingUp"), QStringLiteral("1"));
        QVERIFY(text(page, "lessonOverline").contains(QLatin1String(" 2 ")));
        QTRY_VERIFY(QmlTestEnv::find(page, QStringLiteral("nextShootCard"))->isVisible());

        // Photo mode: the photo track.
        Preferences::instance().setAppMode(AppMode::photo);
        // Only the mode changes; the same page must switch to the 7-lesson photo track.
        QTRY_COMPARE(text(QmlTestEnv::find(page, QStringLiteral("lessonsDone")), "figureSecond"),
                     QStringLiteral("/ 7"));
    }

    // Each tile pushes its screen on the Home stack, and back returns home.
    void toolsOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("screen");
        QTest::newRow("calculator") << "toolCalculator"
                                    << "calculatorView";
        QTest::newRow("techniques") << "toolTechniques"
                                    << "techniqueLibraryView";
        QTest::newRow("field guide") << "toolFieldGuide"
                                     << "fieldGuideView";
        QTest::newRow("on set") << "toolOnSet"
                                << "onSetHomeView";
    }
    void toolsOpenTheirScreens()
    {
        QFETCH(QString, tile);
        QFETCH(QString, screen);
        QQuickWindow *window = m_env->loadMain(QSize(390, 844));
        QQuickItem *page = home(window);
        QQuickItem *button = QmlTestEnv::find(page, tile);
        // The tile is revealed before the click so the click lands on it.
        QmlTestEnv::reveal(button);
        QVERIFY(QmlTestEnv::click(button));
        QTRY_VERIFY(QmlTestEnv::find(window, screen) && QmlTestEnv::find(window, screen)->isVisible());
        // The test waits for the window to come to rest before pressing back.
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(QmlTestEnv::find(window, screen), QStringLiteral("backButton"))));
        // Going back must remove the screen from the window, not just hide it.
        QTRY_VERIFY(!QmlTestEnv::find(window, screen));
    }

    // The next shoot opens its detail, and "Go On Set" covers the window with On Set mode for it.
    void nextShootCard()
    {
        // "Later" is stored first and "Sooner" second; the card must still pick the earlier date.
        context()->insert(new Shoot(QStringLiteral("Later"), {}, ShootType::event,
                                    QDateTime::currentDateTime().addDays(9), QStringLiteral("Porto"), true, false, {},
                                    {}, {}));
        context()->insert(new Shoot(QStringLiteral("Sooner"), {}, ShootType::interview,
                                    QDateTime::currentDateTime().addDays(1), QStringLiteral("Porto"), true, false, {},
                                    {}, {}));
        QQuickWindow *window = m_env->loadMain(QSize(1280, 800));
        QQuickItem *page = home(window);
        QQuickItem *go = QmlTestEnv::find(page, QStringLiteral("goOnSetButton"));
        QTRY_VERIFY(go->isVisible());
        QmlTestEnv::reveal(go);
        QVERIFY(QmlTestEnv::click(go));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("onSetMain")));
        // On Set mode opens for the next shoot, so its title must be "Sooner".
        QTRY_COMPARE(text(QmlTestEnv::find(window, QStringLiteral("onSetMain")), "onSetTitle"),
                     QStringLiteral("Sooner"));
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(window, QStringLiteral("onSetClose"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("onSetMain")));

        // A second path: the row, not the button, opens the shoot's detail.
        QQuickItem *row = QmlTestEnv::find(page, QStringLiteral("nextShootRow"));
        QmlTestEnv::reveal(row);
        QVERIFY(QmlTestEnv::click(row));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("shootDetailView")));
        QCOMPARE(text(QmlTestEnv::find(window, QStringLiteral("shootDetailView")), "detailTitle"),
                 QStringLiteral("Sooner"));
    }

    // Signed out the toolbar offers "Sign in"; a sign-in made anywhere turns it
    // into the user's picture (or the person symbol without one) at once; it
    // opens the account screen on the Home stack, and signing out there brings
    // "Sign in" back.
    void accountButtonFollowsTheSignIn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("signIn");
        // One row with a picture and one without, each in its own language and width.
        QTest::newRow("en phone, picture") << "en" << QSize(390, 844) << true << "Sign in";
        QTest::newRow("pt desktop, no picture") << "pt" << QSize(1280, 800) << false << "Entrar";
    }
    void accountButtonFollowsTheSignIn()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, picture);
        QFETCH(QString, signIn);
        Preferences::instance().setAppLanguage(language);
        BackendStandIn server;
        QVERIFY(server.start());
        // The user carries a full name, and with a picture an avatar_url as a local file URL to a
        // 64 by 64 image saved in the environment's folder.
        QJsonObject metadata{{QStringLiteral("full_name"), QStringLiteral("Ana Lopes")}};
        if (picture) {
            QImage face(64, 64, QImage::Format_RGB32);
            face.fill(Qt::darkMagenta);
            const QString path = m_env->folder() + QStringLiteral("/face.png");
            QVERIFY(face.save(path));
            metadata.insert(QStringLiteral("avatar_url"), QUrl::fromLocalFile(path).toString());
        }
        const QString email = QStringLiteral("ana@example.pt");
        server.addUser(email, metadata);
        // Session kept in memory, so nothing is written to disk.
        MemorySessionStore store;
        AccountService service(BackendConfig::make(server.url().toString(), server.key()), &store);
        // Any URL the service opens is reported as opened without launching anything.
        service.setUrlOpener([](const QUrl &) { return true; });
        // Shared so the window uses this service; cleanup clears the slot before the service goes
        // out of scope.
        AccountService::setShared(&service);

        QQuickWindow *window = m_env->loadMain(size);
        QVERIFY(window);
        QQuickItem *page = home(window);
        QQuickItem *button = QmlTestEnv::find(page, QStringLiteral("accountButton"));
        QTRY_VERIFY(button && button->isVisible());
        QTRY_VERIFY(QmlTestEnv::find(button, QStringLiteral("accountSignIn"))->isVisible());
        QCOMPARE(text(button, "accountSignIn"), signIn);

        // Signed out: the account screen offers the ways to sign in.
        QVERIFY(QmlTestEnv::click(button));
        QQuickItem *account = nullptr;
        QTRY_VERIFY((account = QmlTestEnv::find(window, QStringLiteral("accountView"))) && account->isVisible());
        // Signed out, the account screen shows the Google sign-in button.
        QTRY_VERIFY(QmlTestEnv::find(account, QStringLiteral("googleButton"))->isVisible());
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(account, QStringLiteral("backButton"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("accountView")));

        // A sign-in completed through the mailed link, outside the screen.
        bool sent = false;
        // The coroutine lambda captures nothing and takes its inputs as parameters, because
        // captures would belong to the temporary lambda, which is destroyed while the coroutine is
        // still suspended.
        [](AccountService *s, QString email, bool *sent) -> QCoro::Task<> {
            co_await s->sendEmailLink(email);
            *sent = true;
        }(&service, email, &sent);
        QTRY_VERIFY(sent);
        // The emailed link is handed to the service directly, so the sign-in happens outside the
        // account screen.
        service.handle(server.emailLink(email).toString());
        QTRY_COMPARE(service.state(), AccountService::signedIn);
        QTRY_VERIFY(!QmlTestEnv::find(button, QStringLiteral("accountSignIn"))->isVisible());
        if (picture) {
            QTRY_VERIFY(QmlTestEnv::find(button, QStringLiteral("accountAvatar"))->isVisible());
            QVERIFY(!QmlTestEnv::find(button, QStringLiteral("accountSymbol"))->isVisible());
        } else {
            QVERIFY(QmlTestEnv::find(button, QStringLiteral("accountSymbol"))->isVisible());
            QVERIFY(!QmlTestEnv::find(button, QStringLiteral("accountAvatar"))->isVisible());
        }
        // Once signed in, the button stays between 30 and 80 pixels wide.
        QTRY_VERIFY(button->width() >= 30 && button->width() < 80);

        // Signed in: the account screen names the user; signing out there
        // brings "Sign in" back on Home.
        QVERIFY(QmlTestEnv::click(button));
        QTRY_VERIFY((account = QmlTestEnv::find(window, QStringLiteral("accountView"))) && account->isVisible());
        QTRY_COMPARE(text(account, "accountEmail"), email);
        // The test waits for syncing to finish before signing out.
        QTRY_VERIFY(!service.isSyncing());
        QVERIFY(QmlTestEnv::waitStill(window));
        QQuickItem *signOut = QmlTestEnv::find(account, QStringLiteral("signOutButton"));
        QVERIFY(QmlTestEnv::click(signOut));
        QTRY_COMPARE(service.state(), AccountService::signedOut);
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(account, QStringLiteral("backButton"))));
        QTRY_VERIFY(!QmlTestEnv::find(window, QStringLiteral("accountView")));
        QTRY_VERIFY(QmlTestEnv::find(button, QStringLiteral("accountSignIn"))->isVisible());
        QCOMPARE(text(button, "accountSignIn"), signIn);
        // The window is unloaded before the server's violations are read, while the server and
        // service are still alive.
        m_env->unload();
        QCOMPARE(server.violations(), QStringList());
    }

    // Without a backend the toolbar holds no account button at all.
    void noBackendNoAccountButton()
    {
        // A service built with no backend configuration.
        AccountService service(std::nullopt);
        AccountService::setShared(&service);
        QQuickWindow *window = m_env->loadMain(QSize(390, 844));
        QVERIFY(window);
        QQuickItem *page = home(window);
        QVERIFY(page && page->isVisible());
        QQuickItem *button = QmlTestEnv::find(page, QStringLiteral("accountButton"));
        QVERIFY(button);
        // The button exists in the page but stays hidden.
        QVERIFY(!button->isVisible());
        m_env->unload();
    }

    // A lesson with a clip plays it in its card, also after a page covered
    // the dashboard and went back.
    void lessonCardPlaysItsClip()
    {
        const QList<Lesson> lessons = LessonLibrary::lessons(AppMode::video);
        qsizetype withClip = 0;
        // Finds the first video lesson that has a clip; the test needs at least one.
        while (withClip < lessons.size() && !HomeLogic::clip(lessons.at(withClip)))
            ++withClip;
        QVERIFY(withClip < lessons.size());
        // Every earlier lesson is marked done, so the lesson with the clip becomes the next lesson
        // on the card.
        for (qsizetype i = 0; i < withClip; ++i) {
            auto *done = new LessonProgress(lessons.at(i).id);
            done->setCardsRead(true);
            done->setBestScore(4);
            done->setQuizTotal(4);
            done->setDrillDone(true);
            context()->insert(done);
        }
        // Dereferenced only after the loop has shown that this lesson has a clip.
        const auto clip = *HomeLogic::clip(lessons.at(withClip));

        QQuickWindow *window = m_env->loadMain(QSize(390, 844));
        QQuickItem *page = home(window);
        QQuickItem *frame = QmlTestEnv::find(page, QStringLiteral("heroClip"));
        QVERIFY(frame && frame->isVisible());
        // Looks through the frame's children for one whose "item" property holds an object, and
        // takes that object as the player.
        auto player = [frame]() -> QObject * {
            for (QQuickItem *child : frame->childItems())
                if (auto *item = child->property("item").value<QObject *>())
                    return item;
            return nullptr;
        };
        QTRY_VERIFY(player());
        QCOMPARE(player()->property("techniqueId").toString(), clip.first);
        QCOMPARE(player()->property("clipName").toString(), clip.second);

        QQuickItem *tile = QmlTestEnv::find(page, QStringLiteral("toolCalculator"));
        QmlTestEnv::reveal(tile);
        QVERIFY(QmlTestEnv::click(tile));
        // Covering the dashboard must hide the page and drop the player.
        QTRY_VERIFY(!page->isVisible());
        QTRY_VERIFY(!player());
        QVERIFY(QmlTestEnv::waitStill(window));
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(QmlTestEnv::find(window, QStringLiteral("calculatorView")),
                                                   QStringLiteral("backButton"))));
        QTRY_VERIFY(page->isVisible());
        // Going back brings the player back with the same clip.
        QTRY_VERIFY(player());
        QCOMPARE(player()->property("clipName").toString(), clip.second);
    }

    void lessonCardOpensTheLesson()
    {
        QQuickWindow *window = m_env->loadMain(QSize(390, 844));
        QQuickItem *page = home(window);
        // With no progress stored after init, the card opens the first lesson of the video track.
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(page, QStringLiteral("nextLessonCard"))));
        QTRY_VERIFY(QmlTestEnv::find(window, QStringLiteral("lessonView")));
        QCOMPARE(QmlTestEnv::find(window, QStringLiteral("lessonView"))->property("lessonId").toString(),
                 LessonLibrary::lessons(AppMode::video).first().id);
    }
};

// Builds main for this test case, which with the QML test environment runs inside a QApplication.
QTEST_MAIN(TestHomeUi)
#include "tst_homeui.moc"
