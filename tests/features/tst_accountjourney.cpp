// The account screen inside the whole window, operated as a person does,
// against the stand-in backend.
#include "AccountService.h"
#include "BackendStandIn.h"
#include "Journey.h"
#include "Preferences.h"
#include "TaskRunner.h"
#include "backend/BackendClient.h"
#include "backend/SessionStore.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <optional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

using TaskRunner::run;

class TestAccountJourney : public QObject {
    Q_OBJECT

    static bool showing(const Journey &j, const char *name) { return j.find(QString::fromLatin1(name)) != nullptr; }

    // Another device of the same user signs in and then out everywhere.
    static bool signOutEverywhereFromAnotherDevice(BackendStandIn &server, const QString &email)
    {
        MemorySessionStore sessions;
        BackendClient other(*BackendConfig::make(server.url().toString(), server.key()), &sessions);
        if (!run(other.sendEmailLink(email, AccountService::callback())).ok())
            return false;
        if (!run(other.exchangeCallback(server.emailLink(email), AccountService::callback())).ok())
            return false;
        return run(other.signOut(QStringLiteral("global"))).ok();
    }

    // The stand-in backend, and an account service on it as the shared one
    // that the window uses.
    struct Backend {
        BackendStandIn server;
        MemorySessionStore sessions;
        std::optional<AccountService> service;
        bool start()
        {
            if (!server.start())
                return false;
            service.emplace(BackendConfig::make(server.url().toString(), server.key()), &sessions);
            AccountService::setShared(&*service);
            return true;
        }
        ~Backend() { AccountService::setShared(nullptr); }
    };

    // A link requested from the account screen, opened from the mail: signed
    // in, with the first pass over.
    static bool signInFromTheScreen(Journey &j, BackendStandIn &server, AccountService &service, const QString &email)
    {
        if (!j.click(QStringLiteral("accountButton")) || !j.click(QStringLiteral("emailField")))
            return false;
        j.type(email);
        j.key(Qt::Key_Return);
        if (!j.waitFor(QStringLiteral("linkSentText")))
            return false;
        service.handle(server.emailLink(email).toString());
        return j.waitFor(QStringLiteral("profileSection")) &&
               QTest::qWaitFor([&] { return !service.isSyncing() && service.lastSync().isValid(); });
    }

    static bool deleteThroughTheDialog(Journey &j)
    {
        return j.click(QStringLiteral("deleteAccountButton")) && j.click(QStringLiteral("confirmDeleteButton"));
    }

    static QString text(const Journey &j, const char *name)
    {
        QQuickItem *item = j.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }

private slots:
    // Another device of the user changes the language while this one has the
    // new-shoot form half filled. The sync brings the language; the form stays
    // with what was typed, in the language it was opened in, and the window
    // takes the new language once the form is closed.
    void syncedLanguageWaitsForTheOpenForm_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void syncedLanguageWaitsForTheOpenForm()
    {
        QFETCH(QSize, size);
        const QString email = QStringLiteral("rui@example.pt");
        Backend backend;
        QVERIFY(backend.start());
        BackendStandIn &server = backend.server;
        AccountService &service = *backend.service;
        const QString uid = server.addUser(email);
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(size));
        QVERIFY(run(service.sendEmailLink(email)).ok());
        service.handle(server.emailLink(email).toString());
        QTRY_COMPARE(service.state(), AccountService::signedIn);
        QTRY_VERIFY_WITH_TIMEOUT(service.lastSync().isValid() && !service.isSyncing(), 20000);

        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("titleField"))));
        j.type(QStringLiteral("Harbour at dawn"));
        QPointer<QQuickItem> title = j.find(QStringLiteral("titleField"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Harbour at dawn"));

        server.setRow(uid, QStringLiteral("settings"), QJsonObject{{QStringLiteral("language"), QStringLiteral("pt")}});
        QVERIFY(run(service.sync()).ok());
        QCOMPARE(Preferences::instance().appLanguage(), QStringLiteral("pt"));
        QVERIFY(j.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The same form, with its text, and the window still in English.
        QVERIFY2(title && j.find(QStringLiteral("titleField")) == title, "the form was built again, or closed");
        QCOMPARE(title->property("text").toString(), QStringLiteral("Harbour at dawn"));
        QCOMPARE(text(j, "formTitle"), QStringLiteral("Plan a shoot"));
        QVERIFY(j.findText(QStringLiteral("Shoots")));

        QVERIFY(j.click(QStringLiteral("cancelButton")));
        QTRY_VERIFY(j.findText(QStringLiteral("Filmagens")));
        QVERIFY(!j.findText(QStringLiteral("Shoots")));
        QVERIFY(!j.find(QStringLiteral("titleField")));
        QCOMPARE(server.violations(), QStringList());
    }

    // A link requested from the screen signs in; the session then ends
    // elsewhere. The sign-in screen offers the e-mail field again rather than
    // the used link's "Check …" line, also after a change of width.
    void sessionEndedElsewhereShowsTheEmailField_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("signInTitle");
        QTest::newRow("phone, English") << QSize(390, 844) << QSize(1280, 800) << "en"
                                        << "Sign in";
        QTest::newRow("desktop, Portuguese") << QSize(1280, 800) << QSize(390, 844) << "pt"
                                             << "Entrar";
    }
    void sessionEndedElsewhereShowsTheEmailField()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, resized);
        QFETCH(QString, language);
        QFETCH(QString, signInTitle);
        // The account screen's dialogs lay out once per width, without chasing their height.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop")));
        const QString email = QStringLiteral("ana@example.pt");
        Backend backend;
        QVERIFY(backend.start());
        BackendStandIn &server = backend.server;
        AccountService &service = *backend.service;
        {
            Journey j;
            Preferences::instance().setAppLanguage(language);
            QVERIFY(j.start(size));
            QVERIFY(j.click(QStringLiteral("accountButton")));
            QVERIFY(j.click(QStringLiteral("emailField")));
            j.type(email);
            j.key(Qt::Key_Return);
            QVERIFY(j.waitFor(QStringLiteral("linkSentText")));
            QVERIFY(!showing(j, "emailField"));

            // The link, opened from the mail on this device, signs in.
            service.handle(server.emailLink(email).toString());
            QVERIFY(j.waitFor(QStringLiteral("profileSection")));
            QTRY_VERIFY(!service.isSyncing());

            QVERIFY(signOutEverywhereFromAnotherDevice(server, email));
            server.expireAccessTokens();
            // The next request finds the session gone.
            QVERIFY(j.click(QStringLiteral("syncNowButton")));
            QVERIFY(j.waitFor(QStringLiteral("emailField")));
            QVERIFY(showing(j, "sendLinkButton"));
            QVERIFY(!showing(j, "linkSentText"));
            QCOMPARE(j.find(QStringLiteral("accountTitle"))->property("text").toString(), signInTitle);

            j.window()->resize(resized);
            QVERIFY(j.waitFor(QStringLiteral("emailField")));
            QVERIFY(!showing(j, "linkSentText"));
        }
        QCOMPARE(service.state(), AccountService::signedOut);
        QCOMPARE(server.violations(), QStringList());
    }

    // The user's own sign-out or deletion brings back the sign-in screen as it
    // first was: the e-mail field, empty, and no "Check …" line of the link
    // used before, also after a change of width.
    void ownLeavingStartsTheSignInScreenAfresh_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("deleting");
        QTest::newRow("sign out, phone, English") << QSize(390, 844) << QSize(1280, 800) << "en" << false;
        QTest::newRow("sign out, desktop, Portuguese") << QSize(1280, 800) << QSize(390, 844) << "pt" << false;
        QTest::newRow("deletion, desktop, English") << QSize(1280, 800) << QSize(390, 844) << "en" << true;
        QTest::newRow("deletion, phone, Portuguese") << QSize(390, 844) << QSize(1280, 800) << "pt" << true;
    }
    void ownLeavingStartsTheSignInScreenAfresh()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, resized);
        QFETCH(QString, language);
        QFETCH(bool, deleting);
        Backend backend;
        QVERIFY(backend.start());
        BackendStandIn &server = backend.server;
        AccountService &service = *backend.service;
        {
            Journey j;
            Preferences::instance().setAppLanguage(language);
            QVERIFY(j.start(size));
            QVERIFY(signInFromTheScreen(j, server, service, QStringLiteral("ana@example.pt")));

            if (deleting)
                QVERIFY(deleteThroughTheDialog(j));
            else
                QVERIFY(j.click(QStringLiteral("signOutButton")));
            QVERIFY(j.waitFor(QStringLiteral("emailField")));
            QVERIFY(!showing(j, "linkSentText"));
            QVERIFY(!showing(j, "errorSection"));
            QCOMPARE(text(j, "emailField"), QString());
            QVERIFY(showing(j, "sendLinkButton"));
            QVERIFY(!j.find(QStringLiteral("sendLinkButton"))->isEnabled());

            j.window()->resize(resized);
            QVERIFY(j.waitFor(QStringLiteral("emailField")));
            QVERIFY(!showing(j, "linkSentText"));
        }
        QCOMPARE(service.state(), AccountService::signedOut);
        QCOMPARE(server.rpcCalls(), deleting ? 1 : 0);
        QCOMPARE(server.violations(), QStringList());
    }

    // A deletion the server keeps from finishing ends with a message in the
    // app's language; the account stays, "Sync now" is held (and says why)
    // only while the deletion runs and works again after it, and the delete
    // control tries again.
    void stuckDeletionEndsWithAMessage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("neverEnds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("upToDate");
        QTest::newRow("image added again, phone, English")
            << QSize(390, 844) << "en" << false
            << "Some storyboard images were still in your account after they had been removed, so the account was "
               "not deleted. Try deleting it again."
            << "Up to date · ";
        QTest::newRow("listing never ends, desktop, Portuguese")
            << QSize(1280, 800) << "pt" << true
            << "Ainda há imagens de storyboard na conta que não foi possível remover, por isso a conta não foi "
               "apagada. Tenta apagá-la outra vez."
            << "Atualizado · ";
        QTest::newRow("listing never ends, phone, English")
            << QSize(390, 844) << "en" << true
            << "Storyboard images are still in your account and could not all be removed, so the account was not "
               "deleted. Try deleting it again."
            << "Up to date · ";
    }
    void stuckDeletionEndsWithAMessage()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(bool, neverEnds);
        QFETCH(QString, message);
        QFETCH(QString, upToDate);
        const QString bucket = QStringLiteral("storyboards");
        Backend backend;
        QVERIFY(backend.start());
        BackendStandIn &server = backend.server;
        AccountService &service = *backend.service;
        {
            Journey j;
            Preferences::instance().setAppLanguage(language);
            QVERIFY(j.start(size));
            QVERIFY(signInFromTheScreen(j, server, service, QStringLiteral("ana@example.pt")));
            const QString uid = service.client()->currentUser()->id;
            for (const char *name : {"/a.jpg", "/b.jpg"})
                server.putObject(bucket, uid + QLatin1String(name), "x");

            // What the screen shows while the deletion waits on the server.
            int removals = 0;
            bool toldDuring = true;
            server.setAfterRemove([&] {
                QQuickItem *syncNow = j.find(QStringLiteral("syncNowButton"));
                toldDuring = toldDuring && showing(j, "deletingText") && syncNow && !syncNow->isEnabled();
                if (removals++ == 0 && !neverEnds)
                    server.putObject(bucket, uid + QStringLiteral("/a.jpg"), "again");
            });
            server.setListNeverEnds(neverEnds);
            QVERIFY(deleteThroughTheDialog(j));
            QVERIFY(j.waitFor(QStringLiteral("errorText")));
            QCOMPARE(text(j, "errorText"), message);
            QVERIFY(removals > 0);
            QVERIFY(toldDuring);
            QVERIFY(showing(j, "profileSection"));
            QVERIFY(!showing(j, "deletingText"));
            QCOMPARE(server.rpcCalls(), 0);

            // "Sync now" runs a pass again.
            server.setListNeverEnds(false);
            const qsizetype reads = server.requests("GET", "/rest/v1/user_data").size();
            QTRY_VERIFY(j.find(QStringLiteral("syncNowButton"))->isEnabled());
            QVERIFY(j.click(QStringLiteral("syncNowButton")));
            QTRY_VERIFY(server.requests("GET", "/rest/v1/user_data").size() > reads);
            QTRY_VERIFY(!service.isSyncing());
            QVERIFY2(text(j, "syncStatus").startsWith(upToDate), qPrintable(text(j, "syncStatus")));

            // The delete control tries again, and this time the account goes.
            QVERIFY(deleteThroughTheDialog(j));
            QVERIFY(j.waitFor(QStringLiteral("emailField")));
            QVERIFY(!showing(j, "errorSection"));
            server.setAfterRemove({});
        }
        QCOMPARE(service.state(), AccountService::signedOut);
        QCOMPARE(server.rpcCalls(), 1);
        QCOMPARE(server.objectsLeftAtLastRpc(), 0);
        QCOMPARE(server.violations(), QStringList());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAccountJourney test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accountjourney.moc"
