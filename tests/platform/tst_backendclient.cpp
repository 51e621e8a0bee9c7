#include "BackendStandIn.h"
#include "TaskRunner.h"
#include "backend/BackendClient.h"
#include "backend/BackendConfig.h"
#include "backend/KeychainSessionStore.h"
#include "backend/Pkce.h"
#include "backend/SessionStore.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TaskRunner::run;
using Fault = BackendStandIn::Fault;

namespace {
// The redirect sent with every sign-in, and also the only callback that acceptsCallback and
// exchangeCallback are told to expect.
const QUrl callback(QStringLiteral("lomvu://auth-callback"));
const QString bucket = QStringLiteral("storyboards");

// A refresh timer that waits on the test's clock: it only notes when it is due.
class ManualTimer : public RefreshTimer {
public:
    // Holds a pointer to the test's clock, so the fixture's clock must outlive any client that
    // owns this timer.
    explicit ManualTimer(const QDateTime *clock) : m_clock(clock) {}
    // Records only the due time: with the clock at 12:00:00 and a wait of 15000 ms, due becomes
    // 12:00:15, and nothing fires until pass() reaches it.
    void start(std::chrono::milliseconds wait) override { due = m_clock->addMSecs(wait.count()); }
    // An empty due means pass() will not fire the timer until the client starts it again.
    void stop() override { due.reset(); }
    // Public so that pass() can read it and clear it before firing.
    std::optional<QDateTime> due;

private:
    const QDateTime *m_clock;
};
} // namespace

// The members are destroyed in reverse order: client, then store, then server. The client is gone
// before the store it points to.
class TestBackendClient : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendStandIn> server;
    // The default client keeps a raw pointer to this store, so the store must outlive that client.
    std::unique_ptr<MemorySessionStore> store;
    std::unique_ptr<BackendClient> client;

    std::unique_ptr<BackendClient> makeClient(SessionStore *s)
    {
        auto config = BackendConfig::make(server->url().toString(), server->key());
        // The client's own bound on a silent server: the stand-in answers on
        // this thread, which a busy machine slows down.
        return std::make_unique<BackendClient>(*config, s);
    }

    // Time that the test moves on: the client's clock and its refresh timer.
    QDateTime clock;
    // Non-owning: after useManualTime the client owns the ManualTimer, so this is only valid while
    // that client lives.
    ManualTimer *timer = nullptr;
    // Must run before sign-in so that expiry times and refresh schedules are taken from the test's
    // clock.
    void useManualTime(BackendClient *c)
    {
        // Starts at real UTC time and from then on moves only when a test moves it.
        clock = QDateTime::currentDateTimeUtc();
        // The lambda returns the member by value on each call, so the client sees every later
        // change to clock.
        c->setClock([this] { return clock; });
        auto manual = std::make_unique<ManualTimer>(&clock);
        timer = manual.get();
        // From here the client owns the timer, and `timer` points into it.
        c->setRefreshTimer(std::move(manual));
    }
    // Moves the clock on a second at a time, firing the timer when it is due
    // and letting the refresh it starts finish.
    void pass(int seconds, BackendClient *c)
    {
        // Steps one second at a time so that a due refresh fires at the first whole second at or
        // past its due time, even inside a longer pass.
        for (int i = 0; i < seconds; ++i) {
            clock = clock.addSecs(1);
            // With due at +30 s, the step to +29 s goes on, and the step to +30 s fires.
            if (!timer->due || clock < *timer->due)
                continue;
            // Cleared before emitting, so a start() made by the refresh sets a new due time that
            // this step does not wipe out.
            timer->due.reset();
            emit timer->fired();
            QTRY_VERIFY(!c->isRefreshing());
        }
    }
    // Counts only refresh-token grants among the token POSTs, leaving out the PKCE exchange of
    // sign-in.
    int refreshRequests() const
    {
        int count = 0;
        for (const auto &r : server->requests("POST", "/auth/v1/token"))
            count += r.query.queryItemValue("grant_type") == QLatin1String("refresh_token");
        return count;
    }

    // Signs `c` in by the e-mail link and returns the user's id.
    QString signIn(BackendClient *c, const QString &email)
    {
        // Any failed step gives an empty id, which is why callers check isEmpty().
        const auto sent = run(c->sendEmailLink(email, callback));
        if (!sent.ok())
            return {};
        const auto exchanged = run(c->exchangeCallback(server->emailLink(email), callback));
        // The value is whether the callback was taken. false means nothing was exchanged.
        if (!exchanged.ok() || !*exchanged.value)
            return {};
        return c->currentUser() ? c->currentUser()->id : QString();
    }

private slots:
    void init()
    {
        server = std::make_unique<BackendStandIn>();
        QVERIFY(server->start());
        store = std::make_unique<MemorySessionStore>();
        client = makeClient(store.get());
        // Restoring from an empty store has to succeed, leaving the client signed out.
        QVERIFY(run(client->restore()).ok());
    }
    void cleanup()
    {
        if (server) {
            // Printed first, so the full list reaches the log before QCOMPARE stops the test.
            if (!server->violations().isEmpty())
                qWarning() << server->violations();
            QCOMPARE(server->violations(), QStringList());
        }
        // The client goes before the store it points to, and the server goes last.
        client.reset();
        store.reset();
        server.reset();
    }

    void configuration_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("usable");
        // Only publishable-style keys are accepted. A secret key, a JWT-looking key, the bare
        // prefix and a key with CR LF are all refused.
        const QString key = QStringLiteral("sb_publishable_abc123");
        QTest::newRow("hosted") << "https://abcd.supabase.co" << key << true;
        QTest::newRow("trailing slash") << "https://abcd.supabase.co/" << key << true;
        QTest::newRow("loopback http") << "http://127.0.0.1:54321" << key << true;
        // Plain http is accepted only for the loopback IP. Any other host needs https and a dotted
        // name, which is why localhost fails.
        QTest::newRow("remote http") << "http://abcd.supabase.co" << key << false;
        QTest::newRow("bare host") << "https://backend" << key << false;
        QTest::newRow("localhost has no dot") << "http://localhost:54321" << key << false;
        QTest::newRow("not a url") << "::::" << key << false;
        QTest::newRow("empty url") << "" << key << false;
        QTest::newRow("ftp") << "ftp://abcd.supabase.co" << key << false;
        // A URL carrying user info is refused even over https.
        QTest::newRow("credentials in url") << "https://user:pw@abcd.supabase.co" << key << false;
        QTest::newRow("no key") << "https://abcd.supabase.co"
                                << "" << false;
        QTest::newRow("legacy jwt key") << "https://abcd.supabase.co"
                                        << "eyJhbGciOiJIUzI1NiJ9.e30.x" << false;
        QTest::newRow("secret key") << "https://abcd.supabase.co"
                                    << "sb_secret_abc123" << false;
        QTest::newRow("prefix only") << "https://abcd.supabase.co"
                                     << "sb_" << false;
        QTest::newRow("key with newline") << "https://abcd.supabase.co"
                                          << "sb_publishable_a\r\nX: y" << false;
    }
    void configuration()
    {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(bool, usable);
        const auto config = BackendConfig::make(url, key);
        // A config exists exactly when the row is usable.
        QCOMPARE(config.has_value(), usable);
        if (usable)
            QVERIFY(!config->url.path().endsWith(u'/'));
    }

    void environmentOverridesBuild()
    {
        // The environment takes the place of the built-in values.
        qputenv("LOMVU_BACKEND_URL", "https://example.supabase.co");
        qputenv("LOMVU_BACKEND_KEY", "sb_publishable_xyz");
        auto config = BackendConfig::fromBuild();
        QVERIFY(config);
        QCOMPARE(config->url, QUrl("https://example.supabase.co"));
        QCOMPARE(config->key, QStringLiteral("sb_publishable_xyz"));
        // The override is checked too: a secret key in the environment gives no config at all,
        // rather than the built-in one.
        qputenv("LOMVU_BACKEND_KEY", "sb_secret_xyz");
        QVERIFY(!BackendConfig::fromBuild());
        // Unset so that later tests see only the built-in values.
        qunsetenv("LOMVU_BACKEND_URL");
        qunsetenv("LOMVU_BACKEND_KEY");
    }

    void pkcePair()
    {
        // RFC 7636, appendix B.
        QCOMPARE(Pkce::challenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        const QString v = Pkce::makeVerifier();
        // The verifier's length must lie between 43 and 128 characters.
        QVERIFY(v.size() >= 43 && v.size() <= 128);
        // Two calls give different verifiers, so they are not fixed.
        QVERIFY(v != Pkce::makeVerifier());
    }

    void emailLinkSignIn()
    {
        // Counts session changes. Only the completed exchange should emit, exactly once.
        QSignalSpy changed(client.get(), &BackendClient::sessionChanged);
        QVERIFY(run(client->sendEmailLink(QStringLiteral("ana@example.pt"), callback)).ok());
        const auto otp = server->requests("POST", "/auth/v1/otp");
        QCOMPARE(otp.size(), 1);
        // The redirect travels in the query string and is compared after full decoding.
        QCOMPARE(otp[0].query.queryItemValue("redirect_to", QUrl::FullyDecoded),
                 QStringLiteral("lomvu://auth-callback"));
        const QJsonObject body = otp[0].json().toObject();
        QCOMPARE(body.value("email").toString(), QStringLiteral("ana@example.pt"));
        QCOMPARE(body.value("create_user").toBool(), true);
        // The method is sent in lower case, exactly as shown.
        QCOMPARE(body.value("code_challenge_method").toString(), QStringLiteral("s256"));
        // Sending the link leaves a verifier pending but creates no session yet.
        QVERIFY(client->hasPendingSignIn());
        QVERIFY(!client->session());

        const QUrl link = server->emailLink(QStringLiteral("ana@example.pt"));
        QVERIFY(client->acceptsCallback(link, callback));
        const auto exchanged = run(client->exchangeCallback(link, callback));
        QVERIFY(exchanged.ok() && *exchanged.value);
        const auto token = server->requests("POST", "/auth/v1/token");
        QCOMPARE(token.size(), 1);
        QCOMPARE(token[0].query.queryItemValue("grant_type"), QStringLiteral("pkce"));
        const QString verifier = token[0].json().toObject().value("code_verifier").toString();
        // The verifier sent with the token request hashes to the challenge sent with the link,
        // which ties the two requests to one sign-in.
        QCOMPARE(Pkce::challenge(verifier), body.value("code_challenge").toString());
        QCOMPARE(client->currentUser()->email, QStringLiteral("ana@example.pt"));
        QCOMPARE(client->currentUser()->id, server->userId(QStringLiteral("ana@example.pt")));
        QVERIFY(!client->hasPendingSignIn());
        // Setting the tokens and storing them emits a single sessionChanged.
        QCOMPARE(changed.size(), 1);

        // The session is in the store, with both tokens, and comes back in a new client.
        const QByteArray blob = *run(store->read()).value.value();
        // The stored blob holds the refresh token, which is what restore() needs in a new client.
        QVERIFY(blob.contains(client->session()->refreshToken.toUtf8()));
        auto second = makeClient(store.get());
        QVERIFY(run(second->restore()).ok());
        QVERIFY(second->session());
        // The whole session, compared as JSON, survives the round trip through the store.
        QCOMPARE(second->session()->toJson(), client->session()->toJson());
    }

    void googleSignIn()
    {
        const auto url = run(client->beginOAuth(QStringLiteral("google"), callback));
        QVERIFY(url.ok());
        const QUrl back =
            server->authorize(*url.value, QStringLiteral("rui@example.pt"), QJsonObject{{"full_name", "Rui Costa"}});
        QVERIFY(!back.isEmpty());
        QVERIFY(run(client->exchangeCallback(back, callback)).ok());
        QCOMPARE(client->currentUser()->userMetadata.value("full_name").toString(), QStringLiteral("Rui Costa"));
    }

    void forgedCallbacksChangeNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("pending");
        // %1 is replaced by a real code issued to another client's pending sign-in.
        QTest::newRow("no pending sign-in") << "lomvu://auth-callback?code=%1" << false;
        // Tokens in the fragment are never taken, even with a sign-in pending.
        QTest::newRow("implicit tokens in fragment") << "lomvu://auth-callback#access_token=x&refresh_token=y" << true;
        QTest::newRow("code and fragment tokens") << "lomvu://auth-callback?code=%1#access_token=x" << true;
        QTest::newRow("other host") << "lomvu://evil?code=%1" << true;
        QTest::newRow("other path") << "lomvu://auth-callback/x?code=%1" << true;
        QTest::newRow("other scheme") << "https://auth-callback?code=%1" << true;
        QTest::newRow("no code") << "lomvu://auth-callback?error=access_denied" << true;
    }
    void forgedCallbacksChangeNothing()
    {
        QFETCH(QString, url);
        QFETCH(bool, pending);
        // A real code, issued to somebody else's sign-in.
        BackendClient *attacker = client.get();
        // A second client with its own store, whose code is borrowed for the forged URLs.
        MemorySessionStore otherStore;
        auto other = makeClient(&otherStore);
        QVERIFY(run(other->sendEmailLink(QStringLiteral("mallory@example.com"), callback)).ok());
        const QString code = QUrlQuery(server->emailLink(QStringLiteral("mallory@example.com"))).queryItemValue("code");
        Q_UNUSED(attacker);
        if (pending)
            QVERIFY(run(client->sendEmailLink(QStringLiteral("ana@example.pt"), callback)).ok());
        // Cleared so that any request made by the exchange would show up below.
        server->clearRequests();
        const QUrl forged(url.contains("%1") ? url.arg(code) : url);
        // acceptsCallback and exchangeCallback agree here: the callback is refused up front, and
        // the exchange ends ok(false) without sending a request.
        QVERIFY(!client->acceptsCallback(forged, callback));
        const auto result = run(client->exchangeCallback(forged, callback));
        QVERIFY(result.ok());
        QCOMPARE(*result.value, false);
        QVERIFY(server->requests().isEmpty());
        QVERIFY(!client->session());
    }

    void foreignCodeIsRefusedByTheVerifier()
    {
        MemorySessionStore otherStore;
        auto other = makeClient(&otherStore);
        QVERIFY(run(other->sendEmailLink(QStringLiteral("mallory@example.com"), callback)).ok());
        QVERIFY(run(client->sendEmailLink(QStringLiteral("ana@example.pt"), callback)).ok());
        // The attacker's link reaches this device: its code was made for the other verifier.
        const auto result =
            run(client->exchangeCallback(server->emailLink(QStringLiteral("mallory@example.com")), callback));
        QVERIFY(result.error);
        // The server's error code comes through unchanged.
        QCOMPARE(result.error->code(), QStringLiteral("bad_code_verifier"));
        QVERIFY(!client->session());
        // The genuine link still works afterwards.
        QVERIFY(run(client->exchangeCallback(server->emailLink(QStringLiteral("ana@example.pt")), callback)).ok());
        QVERIFY(client->session());
    }

    void refreshStoresBothTokensOnce()
    {
        // A 30 s token has a 15 s margin, half its lifetime. At +20 s it is inside that margin, so
        // the next call refreshes first.
        server->setAccessTokenLifetime(30);
        useManualTime(client.get());
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        const QString firstRefresh = client->session()->refreshToken;
        clock = clock.addSecs(20); // inside the refresh margin: the next use refreshes
        server->clearRequests();
        // Three calls at once share one refresh.
        auto a = client->fetchUserData();
        auto b = client->fetchUserData();
        auto c = client->fetchUserData();
        QVERIFY(run(std::move(a)).ok());
        QVERIFY(run(std::move(b)).ok());
        QVERIFY(run(std::move(c)).ok());
        QCOMPARE(server->requests("POST", "/auth/v1/token").size(), 1);
        QVERIFY(client->session()->refreshToken != firstRefresh);
        const QByteArray blob = *run(store->read()).value.value();
        QVERIFY(blob.contains(client->session()->refreshToken.toUtf8()));
        // The rotated token replaces the old one in the store and is not stored beside it.
        QVERIFY(!blob.contains(firstRefresh.toUtf8()));
    }

    // An idle device and a busy one alike: each token is refreshed once, half
    // its lifetime (at most a minute) before it expires, and never used expired.
    void refreshOncePerTokenLifetime_data()
    {
        QTest::addColumn<int>("lifetime");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("refreshes");
        // The margin is half the lifetime, capped at 60 s. A 60 s token refreshes every 30 s, so
        // 120 s gives refreshes at 30, 60, 90 and 120. Calls made in between add none.
        QTest::newRow("60 s tokens, idle") << 60 << false << 4;
        QTest::newRow("60 s tokens, busy") << 60 << true << 4;
        // A 100 s token has a 50 s margin, so it refreshes at 50 and 100 s, and the next one falls
        // at 150 s, past the two minutes.
        QTest::newRow("100 s tokens, busy") << 100 << true << 2;
        // A one-hour token has a 60 s margin and is first due at 3540 s, so there is no refresh
        // within 120 s.
        QTest::newRow("an hour, busy") << 3600 << true << 0;
    }
    void refreshOncePerTokenLifetime()
    {
        QFETCH(int, lifetime);
        QFETCH(bool, busy);
        QFETCH(int, refreshes);
        server->setAccessTokenLifetime(lifetime);
        useManualTime(client.get());
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        server->clearRequests();
        // Two minutes, a call every five seconds when busy.
        for (int second = 0; second < 120; second += 5) {
            pass(5, client.get());
            if (busy)
                QVERIFY(run(client->fetchUserData()).ok());
            QVERIFY(client->session());
            // After each five-second step the token in use is still valid by the test's clock.
            QVERIFY(client->session()->expiresAt > clock);
        }
        QCOMPARE(refreshRequests(), refreshes);
    }

    // A rate limit, a server error or no network on refresh keeps the
    // session; the refresh is tried again later, each time after a longer wait.
    void failedRefreshKeepsTheSession_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("kind");
        // Rate limits and 5xx answers map to server errors, a dropped connection to a network
        // error, and an unreadable body to badResponse.
        QTest::newRow("429") << Fault::http429 << int(BackendError::server);
        QTest::newRow("500") << Fault::http500 << int(BackendError::server);
        QTest::newRow("dropped") << Fault::drop << int(BackendError::network);
        QTest::newRow("unreadable") << Fault::malformed << int(BackendError::badResponse);
    }
    void failedRefreshKeepsTheSession()
    {
        QFETCH(Fault, fault);
        QFETCH(int, kind);
        server->setAccessTokenLifetime(60);
        useManualTime(client.get());
        const QString uid = signIn(client.get(), QStringLiteral("ana@example.pt"));
        QVERIFY(!uid.isEmpty());
        const QString firstToken = client->session()->accessToken;
        QSignalSpy changed(client.get(), &BackendClient::sessionChanged);
        // Every refresh fails until the faults are cleared.
        server->failNext(fault, 1000, QStringLiteral("/auth/v1/token"));

        // At 30 s a 60 s token is due for refresh. The refresh fails, the old token stays, and
        // retryAt is set.
        pass(30, client.get());
        QCOMPARE(client->session()->accessToken, firstToken);
        const qint64 firstWait = clock.secsTo(client->retryAt());
        QVERIFY(firstWait > 0);
        // The current token still serves, with no refresh asked for meanwhile.
        server->clearRequests();
        // Before retryAt the client goes on using the current token and asks for no refresh.
        QVERIFY(run(client->fetchUserData()).ok());
        QCOMPARE(refreshRequests(), 0);

        // Reaching retryAt fires the retry. It fails again, and the next wait must be longer than
        // the first.
        pass(int(firstWait), client.get());
        QVERIFY(refreshRequests() > 0);
        const qint64 secondWait = clock.secsTo(client->retryAt());
        QVERIFY2(secondWait > firstWait, qPrintable(QStringLiteral("%1 then %2").arg(firstWait).arg(secondWait)));

        // Expired while waiting: a call fails with the refresh's own reason,
        // and the user is still signed in.
        pass(int(clock.secsTo(client->session()->expiresAt)) + 1, client.get());
        // Now the token has expired while the client waits for its next retry.
        server->clearRequests();
        const auto rows = run(client->fetchUserData());
        QVERIFY(rows.error);
        QCOMPARE(int(rows.error->kind()), kind);
        // No data request is sent with an expired token. The call fails with the kind of error the
        // last refresh hit.
        QVERIFY(server->requests("GET", "/rest/v1/user_data").isEmpty());
        QVERIFY(client->session());
        QCOMPARE(changed.size(), 0);
        // The server still counts this device's session, since nothing asked it to end.
        QCOMPARE(server->activeSessions(uid), 1);

        // The backend answers again: the next try refreshes and all is well.
        server->clearFaults();
        // Waiting until retryAt fires the retry, which now succeeds and clears retryAt.
        pass(int(clock.secsTo(client->retryAt())), client.get());
        QVERIFY(client->session()->accessToken != firstToken);
        QVERIFY(!client->retryAt().isValid());
        QVERIFY(run(client->fetchUserData()).ok());
        // The failures emitted nothing. The new tokens emit once.
        QCOMPARE(changed.size(), 1);
    }

    void reusedRefreshTokenEndsTheSession()
    {
        // A zero reuse interval means a refresh token used a second time is refused at once.
        server->setRefreshReuseInterval(0);
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        const QString uid = client->currentUser()->id;
        // Another copy of the same session (a stale backup) refreshes first...
        MemorySessionStore staleStore;
        // The blob is copied before the client refreshes, so the stale store keeps the old refresh
        // token.
        QVERIFY(run(staleStore.write(*run(store->read()).value.value())).ok());
        QVERIFY(run(client->refresh()).ok());
        auto stale = makeClient(&staleStore);
        QVERIFY(run(stale->restore()).ok());
        QSignalSpy changed(stale.get(), &BackendClient::sessionChanged);
        // The stale copy presents a token that was already rotated. The session is cleared locally
        // and the change emitted once.
        const auto reused = run(stale->refresh());
        QVERIFY(reused.error);
        QCOMPARE(reused.error->code(), QStringLiteral("refresh_token_already_used"));
        QVERIFY(!stale->session());
        QCOMPARE(changed.size(), 1);
        // The server ends every session of the user on reuse, including the first client's.
        QCOMPARE(server->activeSessions(uid), 0);
    }

    void lostRefreshAnswerIsRetriedAtOnce()
    {
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        // The server applies the rotation but the answer is lost. The refresh still ends ok, the
        // next call works, and the server counts one session.
        server->failNext(Fault::dropAfterApply, 1, QStringLiteral("/auth/v1/token"));
        QVERIFY(run(client->refresh()).ok());
        QVERIFY(run(client->fetchUserData()).ok());
        QCOMPARE(server->activeSessions(client->currentUser()->id), 1);
    }

    void expiredTokenIsRefreshedAndRetried()
    {
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        server->expireAccessTokens();
        server->clearRequests();
        QVERIFY(run(client->fetchUserData()).ok());
        // The first GET is refused for the expired token. One refresh follows, then the GET is
        // sent again, hence two GETs.
        QCOMPARE(server->requests("GET", "/rest/v1/user_data").size(), 2);
        QCOMPARE(server->requests("POST", "/auth/v1/token").size(), 1);
        server->expireAccessTokens();
        // Storage listing goes through the same refresh-and-retry path.
        QVERIFY(run(client->listObjects(bucket, client->currentUser()->id, 10)).ok());
    }

    void revokedSessionSignsOut()
    {
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        MemorySessionStore otherStore;
        auto other = makeClient(&otherStore);
        QVERIFY(!signIn(other.get(), QStringLiteral("ana@example.pt")).isEmpty());
        QVERIFY(run(other->signOut()).ok()); // global: ends this device's session too
        // Expired, so the client has to refresh, and that refresh hits the revoked session.
        server->expireAccessTokens();
        QSignalSpy changed(client.get(), &BackendClient::sessionChanged);
        const auto rows = run(client->fetchUserData());
        QVERIFY(rows.error);
        QVERIFY(!client->session());
        QCOMPARE(changed.size(), 1);
        // A failed refresh of a revoked session signs out completely: no session, one signal, and
        // an empty store.
        QVERIFY(!run(store->read()).value.value());
    }

    // A row is written only over the one the caller read: a first row only
    // while there is none, a later one only while it carries the stamp read.
    void userDataWriteAndRead()
    {
        const QString uid = signIn(client.get(), QStringLiteral("ana@example.pt"));
        // With no stamp the write may only create the row, and it returns the new row's updated_at
        // stamp.
        const auto first =
            run(client->writeUserData(QStringLiteral("gear"), QJsonArray{QJsonObject{{"id", "a"}}}, std::nullopt));
        QVERIFY(first.ok());
        QVERIFY(first.value->has_value());
        // The row exists, so the insert is ignored. There is no stamp, and the stored value stays
        // ["a"].
        const auto again = run(client->writeUserData(QStringLiteral("gear"), QJsonArray{}, std::nullopt));
        QVERIFY(again.ok());
        QVERIFY(!again.value->has_value());
        QCOMPARE(server->rowValue(uid, "gear"), QJsonValue(QJsonArray{QJsonObject{{"id", "a"}}}));
        // Given the stamp it read, the update succeeds and returns a newer stamp.
        const auto second = run(client->writeUserData(QStringLiteral("gear"), QJsonArray{}, **first.value));
        QVERIFY(second.ok());
        QVERIFY(second.value->has_value());
        QVERIFY(**second.value != **first.value);
        // The first stamp is stale by now, so nothing is written and no stamp comes back.
        const auto stale = run(client->writeUserData(QStringLiteral("gear"), QJsonArray{1}, **first.value));
        QVERIFY(stale.ok());
        QVERIFY(!stale.value->has_value());
        QCOMPARE(server->rowCount(uid), 1);
        QCOMPARE(server->rowValue(uid, "gear"), QJsonValue(QJsonArray{}));

        const auto inserts = server->requests("POST", "/rest/v1/user_data");
        QCOMPARE(inserts.size(), 2);
        // ignore-duplicates with return=representation makes an insert over an existing row return
        // nothing. That empty answer is how `again` got no stamp.
        QCOMPARE(inserts[0].header("prefer"), QByteArray("resolution=ignore-duplicates,return=representation"));
        QCOMPARE(inserts[0].query.queryItemValue("on_conflict", QUrl::FullyDecoded), QStringLiteral("user_id,key"));
        QCOMPARE(inserts[0].json().toObject().value("user_id").toString(), uid);
        QVERIFY(inserts[0].header("authorization").startsWith("Bearer "));
        const auto updates = server->requests("PATCH", "/rest/v1/user_data");
        QCOMPARE(updates.size(), 2);
        QCOMPARE(updates[0].header("prefer"), QByteArray("return=representation"));
        // The body carries only the value. The user, key and stamp filters travel in the query.
        QCOMPARE(updates[0].json().toObject().keys(), QStringList{"value"});
        QCOMPARE(updates[0].query.queryItemValue("key", QUrl::FullyDecoded), QStringLiteral("eq.gear"));
        QCOMPARE(updates[0].query.queryItemValue("user_id", QUrl::FullyDecoded), QStringLiteral("eq.") + uid);
        // The offset's "+" travels encoded: bare, the server would read a space.
        QVERIFY(updates[0].query.query(QUrl::FullyEncoded).contains("%2B"));
        // The stamp filter makes the PATCH match nothing once the row has a newer stamp.
        QCOMPARE(updates[0].query.queryItemValue("updated_at", QUrl::FullyDecoded),
                 QStringLiteral("eq.") + **first.value);

        // Another user's row is stored, yet the fetch returns one row, the caller's own.
        server->setRow(server->addUser("other@example.com"), "gear", QJsonArray{1});
        const auto rows = run(client->fetchUserData());
        QVERIFY(rows.ok());
        QCOMPARE(rows.value->size(), 1);
        QCOMPARE(rows.value->first().key, QStringLiteral("gear"));
        // The stamp fetched back is the latest one that was written.
        QCOMPARE(rows.value->first().updatedAt, **second.value);
        QCOMPARE(
            server->requests("GET", "/rest/v1/user_data").last().query.queryItemValue("select", QUrl::FullyDecoded),
            QStringLiteral("key,value,updated_at"));
    }

    void storageRoundTripAndPaging()
    {
        const QString uid = signIn(client.get(), QStringLiteral("ana@example.pt"));
        // Objects live under the user's id as a folder.
        const QString path = uid + QStringLiteral("/0f8e2c1a-0000-4000-8000-000000000001.jpg");
        QVERIFY(run(client->uploadObject(bucket, path, "jpeg bytes", QStringLiteral("image/jpeg"))).ok());
        const auto upload = server->requests("POST", "/storage/v1/object/storyboards/");
        QCOMPARE(upload.size(), 1);
        QCOMPARE(upload[0].header("cache-control"), QByteArray("max-age=3600"));
        QCOMPARE(upload[0].header("x-upsert"), QByteArray("true"));
        QCOMPARE(upload[0].header("content-type"), QByteArray("image/jpeg"));
        QCOMPARE(*run(client->downloadObject(bucket, path)).value, QByteArray("jpeg bytes"));

        const auto missing = run(client->downloadObject(bucket, uid + QStringLiteral("/nothing.jpg")));
        QVERIFY(missing.error);
        QCOMPARE(missing.error->status(), 404);
        // The server's message is passed on in the error.
        QCOMPARE(missing.error->message(), QStringLiteral("Object not found"));
        const QString otherUid = server->addUser("other@example.com");
        // Writing into another user's folder is refused with status 403.
        const auto denied = run(client->uploadObject(bucket, otherUid + "/x.jpg", "x", QStringLiteral("image/jpeg")));
        QVERIFY(denied.error);
        QCOMPARE(denied.error->status(), 403);
        // A path that climbs out of the user's folder gives invalidRequest, not an HTTP status.
        const auto climbing = run(client->uploadObject(bucket, uid + "/../" + otherUid + "/x.jpg", "x", "image/jpeg"));
        QVERIFY(climbing.error);
        QCOMPARE(climbing.error->kind(), BackendError::invalidRequest);

        // 1200 objects plus the one uploaded make 1201. Pages of 1000 give 1000, then 201 from
        // offset 1000.
        for (int i = 0; i < 1200; ++i)
            server->putObject(bucket, uid + QStringLiteral("/shot-%1.jpg").arg(i, 4, 10, QChar(u'0')), "x");
        server->clearRequests();
        const auto first = run(client->listObjects(bucket, uid, 1000));
        const auto second = run(client->listObjects(bucket, uid, 1000, 1000));
        QVERIFY(first.ok() && second.ok());
        QCOMPARE(first.value->size(), 1000);
        QCOMPARE(second.value->size(), 201);
        const auto lists = server->requests("POST", "/storage/v1/object/list/storyboards");
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists[0].json().toObject().value("limit").toInt(), 1000);
        QCOMPARE(lists[1].json().toObject().value("offset").toInt(), 1000);
        QCOMPARE(lists[0].json().toObject().value("prefix").toString(), uid);

        QStringList paths;
        // Listed names are relative to the prefix, so the full paths are rebuilt.
        for (const StorageObject &o : *first.value + *second.value)
            paths << uid + u'/' + o.name;
        // The server's answer counts only what was there.
        paths << uid + QStringLiteral("/never-there.jpg");
        const auto removed = run(client->removeObjects(bucket, paths));
        QVERIFY(removed.ok());
        // 1201 are removed and the missing path is not counted. The 1202 paths go out in two
        // DELETE requests.
        QCOMPARE(*removed.value, 1201);
        QCOMPARE(server->requests("DELETE", "/storage/v1/object/storyboards").size(), 2);
        QVERIFY(server->objectPaths(bucket).isEmpty());
    }

    void failuresAreErrors_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("kind");
        QTest::newRow("500") << Fault::http500 << int(BackendError::server);
        QTest::newRow("dropped") << Fault::drop << int(BackendError::network);
        QTest::newRow("truncated json") << Fault::truncated << int(BackendError::badResponse);
        QTest::newRow("malformed json") << Fault::malformed << int(BackendError::badResponse);
        QTest::newRow("stall") << Fault::stall << int(BackendError::network);
    }
    void failuresAreErrors()
    {
        QFETCH(Fault, fault);
        QFETCH(int, kind);
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        // A stall never answers: it is cut off soon. Every other fault answers.
        const int usualBound = client->transferTimeout();
        // A stall is cut off by the short transfer bound instead of the usual one.
        if (fault == Fault::stall)
            client->setTransferTimeout(300);
        // A write: the network layer resends a read on a dropped connection by itself.
        // Qt resends a request whose connection dropped before any answer, a few times.
        server->failNext(fault, fault == Fault::drop ? 5 : 1, QStringLiteral("/rest/v1/user_data"));
        const auto failed = run(client->writeUserData(QStringLiteral("settings"), QJsonObject(), std::nullopt));
        QVERIFY(failed.error);
        QCOMPARE(int(failed.error->kind()), kind);
        QVERIFY(!failed.error->message().isEmpty());
        QVERIFY(client->session()); // a failed call never signs out
        server->clearFaults();
        // The usual bound comes back before the check that the client still works.
        client->setTransferTimeout(usualBound);
        QVERIFY(run(client->fetchUserData()).ok());
    }

    void signOutIsGlobalAndAlwaysLocal()
    {
        const QString uid = signIn(client.get(), QStringLiteral("ana@example.pt"));
        QVERIFY(run(client->signOut()).ok());
        const auto logout = server->requests("POST", "/auth/v1/logout");
        QCOMPARE(logout.size(), 1);
        // The logout asks for global scope, with the user's token as bearer.
        QCOMPARE(logout[0].query.queryItemValue("scope"), QStringLiteral("global"));
        QVERIFY(logout[0].header("authorization").startsWith("Bearer "));
        QCOMPARE(server->activeSessions(uid), 0);
        QVERIFY(!client->session());
        QVERIFY(!run(store->read()).value.value());

        // Unreachable backend: the local session still goes.
        QVERIFY(!signIn(client.get(), QStringLiteral("ana@example.pt")).isEmpty());
        // Even when the logout request is dropped, signOut ends ok and the local session is gone.
        server->failNext(Fault::drop, 1, QStringLiteral("/auth/v1/logout"));
        QVERIFY(run(client->signOut()).ok());
        QVERIFY(!client->session());
    }

    void deleteProcedure()
    {
        const QString uid = signIn(client.get(), QStringLiteral("ana@example.pt"));
        const auto result = run(client->rpc(QStringLiteral("delete_my_account")));
        QVERIFY(result.ok());
        // The procedure returns nothing, which comes back as a null value.
        QVERIFY(result.value->isNull());
        QCOMPARE(server->rpcCalls(), 1);
        QVERIFY(!server->hasUser(uid));
    }

    void keychainMissingKeepsSecretsInMemoryOnly()
    {
        // No session bus: no Secret Service and no KWallet to reach.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // HOME and the XDG folders point into a temporary dir, so any file the store wrote would
        // be found.
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        KeychainSessionStore keychain(QStringLiteral("lomvu-test"));
        // The fall back to memory is reported once, through persistentChanged.
        QSignalSpy fellBack(&keychain, &SessionStore::persistentChanged);
        QVERIFY(run(keychain.write("secret-refresh-token")).ok());
        QVERIFY(!keychain.persistent());
        QCOMPARE(fellBack.size(), 1);
        // Read twice to show that the memory copy stays after a read.
        QCOMPARE(run(keychain.read()).value->value_or(QByteArray()), QByteArray("secret-refresh-token"));
        QCOMPARE(run(keychain.read()).value->value_or(QByteArray()), QByteArray("secret-refresh-token"));
        QVERIFY(run(keychain.clear()).ok());
        QVERIFY(!run(keychain.read()).value->has_value());
        // Nothing was written anywhere under the home folder.
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // On failure, the message names the first file found.
        QVERIFY2(!it.hasNext(), qPrintable(it.hasNext() ? it.next() : QString()));
    }

    // The document is written on a worker: a client closed meanwhile (signed
    // out, the window shut) ends the call with an error, never touches itself.
    void clientGoneWhileTheDocumentIsWritten()
    {
        signIn(client.get(), QStringLiteral("ana@example.pt"));
        QJsonArray shoots;
        // 20000 entries keep the worker's write under way while the client is destroyed.
        for (int i = 0; i < 20000; ++i)
            shoots.append(QJsonObject{{"id", QString::number(i)}, {"title", QStringLiteral("Shoot %1").arg(i)}});
        QCoro::Task<std::optional<QString>> upsert =
            client->writeUserData(QStringLiteral("shoots"), shoots, std::nullopt);
        // The client is destroyed before the task is run.
        client.reset();
        const auto outcome = run(std::move(upsert));
        // The task ends on its own with notSignedIn and does not hit the run limit.
        QVERIFY(!outcome.timedOut);
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->kind(), BackendError::notSignedIn);
    }

    void notSignedInCallsFail()
    {
        const auto rows = run(client->fetchUserData());
        QVERIFY(rows.error);
        QCOMPARE(rows.error->kind(), BackendError::notSignedIn);
        // A signed-out client fails before sending any request.
        QVERIFY(server->requests().isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestBackendClient)
#include "tst_backendclient.moc"
