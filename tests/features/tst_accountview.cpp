#include "AccountService.h"
#include "AccountViewLogic.h"
#include "AppLanguage.h"
#include "BackendStandIn.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardBound.h"
#include "backend/SessionStore.h"
#include "store/ModelContext.h"
#include "sync/SyncMeta.h"

#include <QApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Registers the statically linked plugin so the import of Lomvu in the loaded QML resolves to it.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

// The account screen in a window, driven by mouse and keyboard, against the
// stand-in backend.
class TestAccountView : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> env;
    // Recreated and started in init for every test function, so requests, injected faults and
    // stored objects never carry over; cleanup checks its violations before dropping it.
    std::unique_ptr<BackendStandIn> server;
    // A fresh in-memory session store per test, so no signed-in session survives into the next
    // test.
    std::unique_ptr<MemorySessionStore> store;
    std::unique_ptr<AccountService> service;
    // Owned by env; set by show and reset to null in cleanup after unload, so it is only valid
    // between those two.
    QQuickWindow *window = nullptr;
    // The last URL handed to the service's opener, read back by the browser sign-in test.
    QUrl opened;

    // Finds by objectName anywhere under the window; null when no item has that name.
    QQuickItem *item(const char *name) { return QmlTestEnv::find(window, QString::fromLatin1(name)); }
    // A missing item counts as not shown, so the !shown checks pass both when a control is hidden
    // and when it was never created.
    bool shown(const char *name)
    {
        QQuickItem *i = item(name);
        return i && i->isVisible();
    }
    // Reads the item's text property; a missing item yields an empty string, so comparing with
    // QString() does not by itself prove the item exists.
    QString text(const char *name) { return item(name) ? item(name)->property("text").toString() : QString(); }
    // The object name is the failure message, so a failed click names the control it meant.
    void click(const char *name)
    {
        QQuickItem *i = item(name);
        QVERIFY2(i && i->isVisible(), name);
        // A row that has just appeared is laid out on the next polish.
        QTRY_VERIFY(i->width() > 0 && i->height() > 0);
        QVERIFY2(QmlTestEnv::click(i), name);
    }

    // Looks for the confirmation dialog first by comparing every child's objectName, keeping the
    // last match, then through findChildren by name; it counts as open only once its opened
    // property is true, which a popup sets after its opening finishes.
    bool dialogOpen()
    {
        QObject *dialog = nullptr;
        for (QObject *o : window->findChildren<QObject *>())
            if (o->objectName() == QLatin1String("deleteConfirmation"))
                dialog = o;
        if (!dialog)
            for (QObject *o : window->findChildren<QObject *>(QStringLiteral("deleteConfirmation")))
                dialog = o;
        return dialog && dialog->property("opened").toBool();
    }
    // Reads visible rather than opened, so it is true only when the dialog is found and hidden; a
    // missing dialog is neither open nor closed.
    bool dialogClosed()
    {
        QObject *dialog = window->findChild<QObject *>(QStringLiteral("deleteConfirmation"));
        return dialog && !dialog->property("visible").toBool();
    }

    // Sends the text as key input to the window; the tests click the field first so it has focus.
    void type(const QString &text) { QmlTestEnv::type(window, text); }

    void useService(bool configured)
    {
        service = std::make_unique<AccountService>(
            configured ? BackendConfig::make(server->url().toString(), server->key()) : std::nullopt, store.get());
        // Instead of opening a browser, the URL is recorded and true is returned to the service.
        service->setUrlOpener([this](const QUrl &url) {
            opened = url;
            return true;
        });
        AccountService::setShared(service.get());
        service->start(env->app().mainContext());
        if (configured)
            QTRY_VERIFY(service->client()->isRestored());
    }

    // Fills the size into %1 and %2 of the inline QML and passes it to load as well; the default
    // is a phone-sized portrait window.
    void show(QSize size = {390, 844})
    {
        // Sized from the start: the screen's dialogs take their size from the window's.
        window = env->load(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                width: %1; height: %2; visible: true
                AccountView { anchors.fill: parent }
            })")
                               .arg(size.width())
                               .arg(size.height())
                               .toUtf8(),
                           size);
        QVERIFY(window);
    }

    bool signInOutside(const QString &email)
    {
        // Outside the screen: a link requested earlier, opened from the mail.
        bool done = false;
        // The coroutine lambda captures nothing: the service, the address and the flag pointer are
        // parameters, which are copied into the coroutine frame, whereas captures would live in
        // the temporary closure that is destroyed while the coroutine is still suspended.
        [](AccountService *s, QString email, bool *done) -> QCoro::Task<> {
            co_await s->sendEmailLink(email);
            *done = true;
        }(service.get(), email, &done);
        // Spins the event loop so the request can complete and set done.
        if (!QTest::qWaitFor([&] { return done; }))
            return false;
        service->handle(server->emailLink(email).toString());
        return QTest::qWaitFor([&] { return service->state() == AccountService::signedIn; });
    }

private slots:
    // One QML environment serves every test function; only the loaded window is unloaded between
    // them.
    void initTestCase() { env = std::make_unique<QmlTestEnv>(); }
    void init()
    {
        // Several tests switch to Portuguese; resetting the language here starts each test in
        // English.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        server = std::make_unique<BackendStandIn>();
        QVERIFY(server->start());
        store = std::make_unique<MemorySessionStore>();
    }
    void cleanup()
    {
        env->unload();
        window = nullptr;
        AccountService::setShared(nullptr);
        service.reset();
        QCOMPARE(server->violations(), QStringList());
        server.reset();
        const QStringList warnings = env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Without a backend config the title stays on sign in, the notice shows, and none of the
    // sign-in, signed-in or error controls are visible.
    void unavailableShowsOnlyTheNotice()
    {
        useService(false);
        show();
        QCOMPARE(text("accountTitle"), QStringLiteral("Sign in"));
        QVERIFY(shown("unavailableNotice"));
        QCOMPARE(text("unavailableNotice"), QStringLiteral("Accounts aren't available in this version."));
        for (const char *hidden : {"googleButton", "emailField", "sendLinkButton", "syncNowButton", "signOutButton",
                                   "deleteAccountButton", "memoryOnlyNote", "errorSection"})
            QVERIFY2(!shown(hidden), hidden);
    }

    void emailLinkFlow()
    {
        useService(true);
        show();
        QVERIFY(shown("googleButton"));
        QVERIFY(shown("memoryOnlyNote"));
        QVERIFY(!item("sendLinkButton")->isEnabled());
        click("emailField");
        // Leading spaces and a partial address keep the send button disabled; the full address
        // with a trailing space enables it.
        type(QStringLiteral("  ana"));
        QVERIFY(!item("sendLinkButton")->isEnabled());
        type(QStringLiteral("@example.pt "));
        QTRY_VERIFY(item("sendLinkButton")->isEnabled());

        // A failure first: the error row, the form kept, the button enabled again.
        server->failNext(BackendStandIn::Fault::http500, 1, QStringLiteral("/auth/v1/otp"));
        click("sendLinkButton");
        QTRY_VERIFY(shown("errorText"));
        // The error text is the HTTP reason phrase of the injected 500.
        QCOMPARE(text("errorText"), QStringLiteral("Internal Server Error"));
        QVERIFY(shown("emailField"));
        // The field keeps exactly what was typed, spaces included.
        QCOMPARE(text("emailField"), QStringLiteral("  ana@example.pt "));
        QTRY_VERIFY(item("sendLinkButton")->isEnabled());

        click("sendLinkButton");
        QTRY_VERIFY(shown("linkSentText"));
        QVERIFY(!shown("errorSection")); // cleared when the request started
        QVERIFY(!shown("emailField"));
        // The sent notice quotes the typed text untrimmed, while the request body checked below
        // carries the trimmed address.
        QCOMPARE(text("linkSentText"),
                 QStringLiteral("Check   ana@example.pt : open the link in the email on this device to sign in."));
        // The last POST to the OTP path is the one from the second click.
        const auto otp = server->requests("POST", "/auth/v1/otp");
        QCOMPARE(otp.last().json().toObject().value("email").toString(), QStringLiteral("ana@example.pt"));

        // The link opened from the mail signs in; the screen switches layout.
        service->handle(server->emailLink(QStringLiteral("ana@example.pt")).toString());
        QTRY_VERIFY(shown("profileSection"));
        QCOMPARE(text("accountTitle"), QStringLiteral("Account"));
        // With no full name given, the name shown is the address's part before the @, and the
        // initial is its first letter upper-cased.
        QCOMPARE(text("accountName"), QStringLiteral("ana"));
        QCOMPARE(text("accountEmail"), QStringLiteral("ana@example.pt"));
        QCOMPARE(text("avatarInitial"), QStringLiteral("A"));
        // Signing in runs a sync pass against the stand-in.
        QTRY_VERIFY(!service->isSyncing());
        // Only the prefix is fixed; the time after it is that of the sign-in's own sync.
        QTRY_VERIFY2(text("syncStatus").startsWith(QStringLiteral("Up to date · ")), qPrintable(text("syncStatus")));
        QVERIFY(item("syncNowButton")->isEnabled());
        QVERIFY(!shown("googleButton"));

        // Signing out here begins the sign-in screen again: the form, empty.
        click("signOutButton");
        QTRY_VERIFY(shown("googleButton"));
        QVERIFY(shown("emailField"));
        QVERIFY(!shown("linkSentText"));
        QCOMPARE(text("emailField"), QString());
        QVERIFY(!item("sendLinkButton")->isEnabled());
        QCOMPARE(text("accountTitle"), QStringLiteral("Sign in"));
    }

    void googleOpensTheBrowser()
    {
        useService(true);
        // A wide window instead of the phone-sized default used elsewhere.
        show({1280, 800});
        click("googleButton");
        // The click hands the authorize URL to the replaced opener; QTRY waits for it to arrive.
        QTRY_VERIFY(opened.isValid());
        QCOMPARE(opened.path(), QStringLiteral("/auth/v1/authorize"));
        service->handle(
            server->authorize(opened, QStringLiteral("rui@example.pt"), QJsonObject{{"full_name", "Rui Costa"}})
                .toString());
        QTRY_COMPARE(text("accountName"), QStringLiteral("Rui Costa"));
    }

    void syncStatusRows()
    {
        useService(true);
        show();
        QVERIFY(signInOutside(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(shown("syncSection"));
        // setSyncState and setLastSync drive the rows directly, and each check follows at once
        // without waiting, so the bindings must update synchronously.
        service->setSyncState({AccountService::syncing, {}});
        QCOMPARE(text("syncStatus"), QStringLiteral("Syncing…"));
        QVERIFY(!item("syncNowButton")->isEnabled());
        QVERIFY(!shown("syncFailure"));
        // A failure shows the general status with the server's message in its own row, and the
        // sync button is usable again.
        service->setSyncState({AccountService::failed, QStringLiteral("The server took too long to answer.")});
        QCOMPARE(text("syncStatus"), QStringLiteral("Couldn't sync"));
        QVERIFY(shown("syncFailure"));
        QCOMPARE(text("syncFailure"), QStringLiteral("The server took too long to answer."));
        QVERIFY(item("syncNowButton")->isEnabled());
        service->setSyncState({AccountService::idle, {}});
        // A time from yesterday still shows only hours and minutes, in the short format of the
        // app's locale.
        const QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(9, 30));
        service->setLastSync(yesterday);
        QCOMPARE(text("syncStatus"),
                 QStringLiteral("Up to date · ") + AppLanguage::locale().toString(QTime(9, 30), QLocale::ShortFormat));
    }

    // A pass that left a picture out (over the picture bound on the server)
    // still ends up to date, and the screen names the shoot and the shot.
    void pictureLeftOutIsNamedUnderTheStatus()
    {
        useService(true);
        show();
        QVERIFY(signInOutside(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(shown("syncNowButton"));
        // The app's main context outlives each test, so the records inserted here are removed at
        // the end.
        ModelContext *context = env->app().mainContext();
        auto *shoot = new Shoot(QStringLiteral("Harbour wedding"), QString(), ShootType::event,
                                QDateTime(QDate(2026, 5, 1), QTime(10, 0)), QString(), true, false, QString(),
                                QString(), QString());
        auto *shot = new Shot(0, QString(), QStringLiteral("Rings"), ShotSize::wide, ShotAngle::eye, std::nullopt,
                              QString(), ShotPriority::mustHave, 5, false);
        shot->setShoot(shoot);
        // Only the shoot is inserted; the shot is attached to it beforehand through setShoot.
        context->insert(shoot);
        QTRY_VERIFY(item("syncNowButton")->isEnabled());
        click("syncNowButton");
        // The first pass gives the shot a sync ID, which names the server object that the
        // oversized picture is put under.
        QTRY_VERIFY(!shot->syncIDText().isEmpty() && service->syncStateName() == QLatin1String("idle"));
        // The object key is the user's ID and the shot's sync ID, and its size is one byte over
        // StoryboardBound::maxBytes.
        server->putObject(QStringLiteral("storyboards"),
                          server->userId(QStringLiteral("ana@example.pt")) + u'/' + shot->syncIDText(),
                          QByteArray(int(StoryboardBound::maxBytes + 1), 'x'));

        QTRY_VERIFY(item("syncNowButton")->isEnabled());
        click("syncNowButton");
        QTRY_VERIFY(shown("syncFailure"));
        // The left-out picture does not turn the status into a failure; it is named in the failure
        // row beneath the status.
        QVERIFY(text("syncStatus").startsWith(QLatin1String("Up to date")));
        QCOMPARE(text("syncFailure"),
                 QStringLiteral("The storyboard picture of shot “Rings” in “Harbour wedding” on the server is larger "
                                "than a storyboard picture may be, so this device left it out."));
        QVERIFY(!shot->storyboard());

        // Removing the shoot and saving keep it out of later tests that share the main context; a
        // default-constructed SyncMeta is then stored.
        context->remove(shoot);
        context->save();
        SyncMeta().store();
    }

    // The last sync's time: hours and minutes in the app's language, whatever
    // the device's own locale (the C locale's short style carries seconds).
    void syncTimeInTheAppLanguage_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("portuguese");
        // The German row shows that the device's own locale plays no part once the app language is
        // Portuguese: both the words and the time format follow the app language.
        QTest::addColumn<QString>("expected");
        QTest::newRow("C device, English") << "C" << false << "Up to date · 09:30";
        QTest::newRow("C device, Portuguese") << "C" << true << "Atualizado · 09:30";
        QTest::newRow("British device") << "en_GB" << false << "Up to date · 09:30";
        QTest::newRow("German device, Portuguese") << "de_DE" << true << "Atualizado · 09:30";
    }
    void syncTimeInTheAppLanguage()
    {
        QFETCH(QString, device);
        QFETCH(bool, portuguese);
        QFETCH(QString, expected);
        const QLocale locale(device);
        // The override replaces the device's language list and locale with those of the row's
        // locale.
        AppLanguage::setDeviceOverride(AppLanguage::Device{locale.uiLanguages(), locale});
        Preferences::instance().setAppLanguage(portuguese ? QStringLiteral("pt") : QStringLiteral("en"));
        const QDateTime at(QDate(2026, 3, 4), QTime(9, 30, 42));
        // statusTextFor is called directly with an idle state and the timestamp, and in() picks
        // the English or the Portuguese text.
        const QString shown = AccountViewLogic::statusTextFor({AccountService::idle, {}}, at).in(portuguese);
        // Both overrides are undone before the comparison, since a failing QCOMPARE returns from
        // the test and would leave them set for the rest of the run.
        AppLanguage::setDeviceOverride(std::nullopt);
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QCOMPARE(shown, expected);
    }

    void deleteAccountThroughTheDialog()
    {
        useService(true);
        show();
        QVERIFY(signInOutside(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(shown("deleteAccountButton"));

        // Cancel first: nothing happens.
        click("deleteAccountButton");
        QTRY_VERIFY(dialogOpen());
        click("cancelDeleteButton");
        QTRY_VERIFY(dialogClosed());
        QCOMPARE(server->rpcCalls(), 0);

        // A failing deletion: the dialog closes, the signed-in layout and the error stay.
        server->setRpcFails(true);
        click("deleteAccountButton");
        QTRY_VERIFY(dialogOpen());
        click("confirmDeleteButton");
        QTRY_VERIFY(shown("errorText"));
        QVERIFY(shown("profileSection"));
        QTRY_VERIFY(dialogClosed());

        server->setRpcFails(false);
        click("deleteAccountButton");
        QTRY_VERIFY(dialogOpen());
        click("confirmDeleteButton");
        // A successful deletion signs out, which returns the screen to the sign-in layout.
        QTRY_VERIFY(shown("googleButton"));
        // The sign-in screen begins again: the earlier failure is not shown
        // beside an account that has now gone.
        QVERIFY(!shown("errorSection"));
        QVERIFY(shown("emailField"));
        // The two calls are the failed try and the successful one; cancelling made none.
        QCOMPARE(server->rpcCalls(), 2);
    }

    // A new try clears the message of the last one at once, and the screen
    // counts the images removed while the deletion runs, in the language shown.
    void deletionRetryShowsItsOwnProgress_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("images");
        // One more image turns up after the first removal (another device's
        // upload), so the second round is told the first round's count.
        QTest::addColumn<bool>("oneMore");
        QTest::addColumn<QStringList>("expected");
        // Each expected entry is what deletingText read at one removal request, so the list length
        // is the number of removals: 1,500 images take two, the first read before any count and
        // the second after 1,000.
        QTest::newRow("1,500, en") << "en" << 1500 << false
                                   << QStringList{"Deleting your account… Syncing waits until it has finished.",
                                                  "Deleting your account… 1,000 storyboard images removed. Syncing "
                                                  "waits until it has finished."};
        // With one image, the first removal takes it and the callback adds another, so a second
        // round runs and reports the first round's 1 in the singular.
        QTest::newRow("one, en") << "en" << 1 << true
                                 << QStringList{"Deleting your account… Syncing waits until it has finished.",
                                                "Deleting your account… 1 storyboard image removed. Syncing waits "
                                                "until it has finished."};
        QTest::newRow("one, pt") << "pt" << 1 << true
                                 << QStringList{"A apagar a conta… A sincronização espera até terminar.",
                                                "A apagar a conta… 1 imagem de storyboard removida. A sincronização "
                                                "espera até terminar."};
    }
    void deletionRetryShowsItsOwnProgress()
    {
        QFETCH(QString, language);
        QFETCH(int, images);
        QFETCH(bool, oneMore);
        QFETCH(QStringList, expected);
        // Set before the service and the screen exist, so the screen is built in the row's
        // language.
        Preferences::instance().setAppLanguage(language);
        useService(true);
        show();
        QVERIFY(signInOutside(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(shown("deleteAccountButton"));
        QTRY_VERIFY(!service->isSyncing());
        // The first attempt fails so that the retry has an error to clear.
        server->setRpcFails(true);
        click("deleteAccountButton");
        QTRY_VERIFY(dialogOpen());
        click("confirmDeleteButton");
        QTRY_VERIFY(shown("errorText"));
        QTRY_VERIFY(dialogClosed());

        server->setRpcFails(false);
        const QString uid = server->userId(QStringLiteral("ana@example.pt"));
        // Objects are put under the user's ID prefix so the deletion has storyboard images to
        // remove.
        for (int i = 0; i < images; ++i)
            server->putObject(QStringLiteral("storyboards"), uid + QStringLiteral("/%1.jpg").arg(i), "x");
        // What the screen shows as each removal request reaches the server.
        QStringList said;
        bool errorShown = false;
        server->setAfterRemove([&] {
            if (oneMore && said.isEmpty())
                server->putObject(QStringLiteral("storyboards"), uid + QStringLiteral("/later.jpg"), "x");
            said << text("deletingText");
            errorShown = errorShown || shown("errorText") || shown("errorSection");
        });
        click("deleteAccountButton");
        QTRY_VERIFY(dialogOpen());
        click("confirmDeleteButton");
        QTRY_VERIFY(shown("googleButton"));
        QVERIFY(!errorShown);
        // Comparing the whole list checks the number of removal rounds as well as each text.
        QCOMPARE(said, expected);
    }

    void portugueseTexts()
    {
        // Set before the service and the screen are built; switched back to English at the end, as
        // init also does for the next test.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        useService(true);
        show();
        QCOMPARE(text("accountTitle"), QStringLiteral("Entrar"));
        QCOMPARE(text("googleButton"), QStringLiteral("Continuar com a Google"));
        QCOMPARE(text("sendLinkButton"), QStringLiteral("Enviar link"));
        QVERIFY(signInOutside(QStringLiteral("ana@example.pt")));
        QTRY_COMPARE(text("accountTitle"), QStringLiteral("Conta"));
        QTRY_VERIFY(!service->isSyncing());
        QTRY_VERIFY2(text("syncStatus").startsWith(QStringLiteral("Atualizado · ")), qPrintable(text("syncStatus")));
        QCOMPARE(text("syncNowButton"), QStringLiteral("Sincronizar"));
        QCOMPARE(text("signOutButton"), QStringLiteral("Terminar sessão"));
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
    }
};

// Builds the application before the test object and passes argc and argv to qExec, so test
// selection and options given on the command line apply.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAccountView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accountview.moc"
