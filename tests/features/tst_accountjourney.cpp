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
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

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

private slots:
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
        const QString email = QStringLiteral("ana@example.pt");
        BackendStandIn server;
        QVERIFY(server.start());
        MemorySessionStore sessions;
        AccountService service(BackendConfig::make(server.url().toString(), server.key()), &sessions);
        AccountService::setShared(&service);
        const auto unshare = qScopeGuard([] { AccountService::setShared(nullptr); });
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
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAccountJourney test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accountjourney.moc"
