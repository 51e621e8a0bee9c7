#include "AccountService.h"
#include "BackendStandIn.h"
#include "FolderSweep.h"
#include "Preferences.h"
#include "TaskRunner.h"
#include "TempProfile.h"
#include "backend/SessionStore.h"
#include "sync/SyncMeta.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using TaskRunner::run;

// Fixture members are built in init and destroyed in cleanup, so every slot starts signed out
// against a fresh server and profile.
class TestAccountService : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> profile;
    // Its URL and key configure the service. Tests also use it to authorize sign-ins, seed storage
    // objects and rows, inject faults and count requests.
    std::unique_ptr<BackendStandIn> server;
    // The service only borrows this store through a raw pointer, which is why cleanup resets the
    // service before the store.
    std::unique_ptr<MemorySessionStore> store;
    std::unique_ptr<AccountService> service;
    QUrl opened;

    // A null sessionStore makes the service fall back to its default store; noTokenInAnyPlainFile
    // relies on this. The opener returns true so the service treats the browser as launched while
    // nothing is really opened.
    void makeService(SessionStore *sessionStore)
    {
        service = std::make_unique<AccountService>(BackendConfig::make(server->url().toString(), server->key()),
                                                   sessionStore);
        service->setUrlOpener([this](const QUrl &url) {
            opened = url;
            return true;
        });
        // start needs the profile's context, so the profile must exist before any service is made.
        service->start(profile->context());
    }

    // Google sign-in through the service: the browser ends on the callback,
    // which the desktop hands to handle().
    bool signInWithGoogle(const QString &email, const QJsonObject &metadata = {})
    {
        // The sign-in call only produces an authorization URL through the opener. If it fails,
        // opened holds nothing valid to authorize.
        if (!run(service->signInWithGoogle()).ok())
            return false;
        const QUrl back = server->authorize(opened, email, metadata);
        service->handle(back.toString());
        // The code exchange after handle() is asynchronous, so the state is polled for up to ten
        // seconds rather than checked once.
        return QTest::qWaitFor([&] { return service->state() == AccountService::signedIn; }, 10000);
    }

private slots:
    // Order matters here: the profile must exist before the service starts on its context, and the
    // server must be listening before its URL and key are read.
    void init()
    {
        profile = std::make_unique<TempProfile>();
        QVERIFY(profile->isOpen());
        server = std::make_unique<BackendStandIn>();
        QVERIFY(server->start());
        store = std::make_unique<MemorySessionStore>();
        makeService(store.get());
        // Waiting for the restore to finish keeps a late session restore from changing state in
        // the middle of a test.
        QTRY_VERIFY(service->client()->isRestored());
    }
    void cleanup()
    {
        if (server)
            QCOMPARE(server->violations(), QStringList());
        // Objects are destroyed in reverse order of creation, so the service never outlives the
        // store it points into or the server it talks to.
        service.reset();
        store.reset();
        server.reset();
        profile.reset();
    }

    // Each row is an environment configuration that the build-time config must reject: no values,
    // a host without a dot, a secret-kind key, a missing key, or a plain http scheme.
    void unusableConfigurationIsUnavailable_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("host without a dot") << QByteArray("https://backend") << QByteArray("sb_publishable_x");
        QTest::newRow("secret key") << QByteArray("https://a.supabase.co") << QByteArray("sb_secret_x");
        QTest::newRow("no key") << QByteArray("https://a.supabase.co") << QByteArray();
        QTest::newRow("plain http") << QByteArray("http://a.supabase.co") << QByteArray("sb_publishable_x");
    }
    void unusableConfigurationIsUnavailable()
    {
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, key);
        // The variables are set only around BackendConfig::fromBuild and unset right after, so
        // later tests see no override.
        qputenv("LOMVU_BACKEND_URL", url);
        qputenv("LOMVU_BACKEND_KEY", key);
        AccountService unavailable(BackendConfig::fromBuild());
        qunsetenv("LOMVU_BACKEND_URL");
        qunsetenv("LOMVU_BACKEND_KEY");
        QCOMPARE(unavailable.state(), AccountService::unavailable);
        QCOMPARE(unavailable.stateName(), QStringLiteral("unavailable"));
        // An unavailable service has no client at all, so nothing downstream can reach a backend.
        QVERIFY(!unavailable.client());
        // Every operation is a silent no-op.
        unavailable.start(profile->context());
        // Each call still returns an ok result, so callers need no special case. A well-formed
        // callback passed to handle() leaves both sync state and account state unchanged.
        QVERIFY(run(unavailable.signInWithGoogle()).ok());
        QVERIFY(run(unavailable.sendEmailLink(QStringLiteral("a@b.pt"))).ok());
        QVERIFY(run(unavailable.deleteAccount()).ok());
        QVERIFY(run(unavailable.signOut()).ok());
        QVERIFY(run(unavailable.sync()).ok());
        unavailable.handle(QStringLiteral("lomvu://auth-callback?code=x"));
        QCOMPARE(unavailable.syncState().kind, AccountService::idle);
        QCOMPARE(unavailable.state(), AccountService::unavailable);
    }

    void profileFromUserMetadata_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QJsonObject>("metadata");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("avatar");
        QTest::newRow("full name and avatar")
            << "ana@example.pt" << QJsonObject{{"full_name", "Ana Silva"}, {"avatar_url", "https://img.example/a.png"}}
            << "Ana Silva" << QUrl("https://img.example/a.png");
        QTest::newRow("empty full name wins over name")
            << "ana@example.pt" << QJsonObject{{"full_name", ""}, {"name", "Ana"}} << "" << QUrl();
        QTest::newRow("numeric full name falls through")
            << "ana@example.pt" << QJsonObject{{"full_name", 7}, {"name", "Ana"}} << "Ana" << QUrl();
        QTest::newRow("neither: the address before the at sign")
            << "ana.silva@example.pt" << QJsonObject{{"provider_id", "1"}} << "ana.silva" << QUrl();
        QTest::newRow("picture when avatar_url is not text")
            << "ana@example.pt" << QJsonObject{{"avatar_url", 3}, {"picture", "https://img.example/p.png"}} << "ana"
            << QUrl("https://img.example/p.png");
        QTest::newRow("unparsable avatar_url hides a good picture")
            << "ana@example.pt"
            << QJsonObject{{"avatar_url", "ht tp://bad url"}, {"picture", "https://img.example/p.png"}} << "ana"
            << QUrl();
    }
    void profileFromUserMetadata()
    {
        QFETCH(QString, email);
        QFETCH(QJsonObject, metadata);
        QFETCH(QString, name);
        QFETCH(QUrl, avatar);
        // Signs in with the row's metadata, then compares the three profile fields the service
        // exposes.
        QVERIFY(signInWithGoogle(email, metadata));
        QCOMPARE(service->email(), email);
        QCOMPARE(service->name(), name);
        QCOMPARE(service->avatarURL(), avatar);
    }

    // The scheme is compared as written: QUrl would lower-case "LOMVU".
    void onlyTheLomvuSchemeReachesTheClient_data()
    {
        // Only the exact lower-case scheme should act. Upper-case, mixed-case, other and longer
        // schemes must all be ignored.
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("acted");
        QTest::newRow("lomvu") << "lomvu" << true;
        QTest::newRow("capitals") << "LOMVU" << false;
        QTest::newRow("one capital") << "Lomvu" << false;
        QTest::newRow("https") << "https" << false;
        QTest::newRow("longer") << "lomvux" << false;
    }
    // Each candidate is built from a real email link with only the scheme swapped.
    // link.mid(link.indexOf(':')) keeps everything from the colon on, so "https" plus "://…" keeps
    // the same remainder.
    void onlyTheLomvuSchemeReachesTheClient()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, acted);
        QVERIFY(run(service->sendEmailLink(QStringLiteral("ana@example.pt"))).ok());
        const QString link = server->emailLink(QStringLiteral("ana@example.pt")).toString();
        QVERIFY(link.startsWith(QLatin1String("lomvu://")));
        // Clearing requests after the link is issued means any later request can only come from
        // handling the rewritten link.
        server->clearRequests();
        service->handle(scheme + link.mid(link.indexOf(u':')));
        if (acted) {
            QTRY_COMPARE(service->state(), AccountService::signedIn);
            QCOMPARE(service->email(), QStringLiteral("ana@example.pt"));
            return;
        }
        // A rejected link must cause no backend call. The short wait gives a stray asynchronous
        // request time to appear before the empty check.
        QTest::qWait(100);
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(service->state(), AccountService::signedOut);
        // The same link as sent still works.
        service->handle(link);
        QTRY_COMPARE(service->state(), AccountService::signedIn);
    }

    // Signs in through the default store with no session bus available. It then reads every file
    // under the profile and the standard writable locations, and fails if any file contains an
    // issued refresh or access token.
    void noTokenInAnyPlainFile()
    {
        // The default store: the system keychain, here without a session bus.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The fixture's service uses the memory store, so it is replaced to exercise the default
        // one.
        service.reset();
        makeService(nullptr);
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        // With no keychain reachable, the service reports that it keeps no session across
        // launches.
        QVERIFY(!service->keepsSessionAcrossLaunches());
        // Preferences are flushed to disk before the scan, so a token still held in memory would
        // show up in the files.
        Preferences::instance().sync();
        // Guards against a vacuous pass: at least one refresh token must have been issued for the
        // search to mean anything.
        QVERIFY(!server->issuedRefreshTokens().isEmpty());
        QStringList folders{profile->filePath(QString())};
        for (auto location :
             {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation, QStandardPaths::GenericConfigLocation,
              QStandardPaths::AppLocalDataLocation, QStandardPaths::CacheLocation})
            folders << QStandardPaths::writableLocation(location);
        for (const QString &folder : folders) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                // Unreadable files are skipped rather than failing the test.
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray bytes = f.readAll();
                // Both token kinds are searched as UTF-8 bytes, and a failure message names the
                // file that held one.
                for (const QString &token : server->issuedRefreshTokens() + server->issuedAccessTokens())
                    QVERIFY2(!bytes.contains(token.toUtf8()), qPrintable(f.fileName()));
            }
        }
    }

    // Seeds 1200 objects in the user's folder, one in another user's folder, a data row and local
    // sync bookkeeping. It then checks that the procedure is called once, only after the folder is
    // empty, that the other user's object survives, and that bookkeeping is reset.
    void deletionRemovesEveryObjectBeforeTheProcedure()
    {
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        const QString uid = service->client()->currentUser()->id;
        const QString other = server->addUser(QStringLiteral("rui@example.pt"));
        // Names are zero-padded to five digits, so i = 7 gives uid/00007.jpg.
        for (int i = 0; i < 1200; ++i)
            server->putObject(QStringLiteral("storyboards"), uid + QStringLiteral("/%1.jpg").arg(i, 5, 10, QChar(u'0')),
                              "x");
        server->putObject(QStringLiteral("storyboards"), other + QStringLiteral("/keep.jpg"), "x");
        server->setRow(uid, QStringLiteral("gear"), QJsonArray{});
        SyncMeta meta;
        meta.user = uid;
        meta.pulled.insert(QStringLiteral("gear"), QStringLiteral("t"));
        meta.store();

        QVERIFY(run(service->deleteAccount()).ok());
        QCOMPARE(server->rpcCalls(), 1);
        // objectsLeftAtLastRpc counts the user's objects that existed when the procedure ran; zero
        // shows storage was emptied first.
        QCOMPARE(server->objectsLeftAtLastRpc(), 0);
        QCOMPARE(server->objectPaths(QStringLiteral("storyboards")), QStringList{other + QStringLiteral("/keep.jpg")});
        QVERIFY(!server->hasUser(uid));
        // Stored bookkeeping equals a default SyncMeta afterwards, so a later sign-in starts from
        // nothing.
        QCOMPARE(SyncMeta::load(), SyncMeta());
        QCOMPARE(service->state(), AccountService::signedOut);
    }

    // Whatever the folder holds goes: names are passed back as listed.
    void deletionRemovesOddlyNamedObjects_data()
    {
        // Each name contains characters or segments a path layer could reinterpret. It must still
        // be removed under exactly the listed name.
        QTest::addColumn<QString>("name");
        QTest::newRow("encoded slashes") << "..%2f..%2fevil-enc-00000";
        QTest::newRow("climbing segments") << "../../evil-dec-00000";
        QTest::newRow("dot segment") << "./x.jpg";
        QTest::newRow("query and fragment characters") << "a b?c=d#e.jpg";
    }
    void deletionRemovesOddlyNamedObjects()
    {
        QFETCH(QString, name);
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        // Waiting for the pass that follows sign-in keeps its requests from mixing with the
        // deletion.
        QTRY_VERIFY(!service->isSyncing());
        const QString uid = service->client()->currentUser()->id;
        server->putObject(QStringLiteral("storyboards"), uid + u'/' + name, "x");
        // A plain neighbour shows that the odd name does not stop the rest of the folder from
        // being removed.
        server->putObject(QStringLiteral("storyboards"), uid + QStringLiteral("/plain.jpg"), "x");

        const auto result = run(service->deleteAccount());
        // On failure, the service's error message is printed to show why.
        QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
        QCOMPARE(server->objectsLeftAtLastRpc(), 0);
        QVERIFY(server->objectPaths(QStringLiteral("storyboards")).isEmpty());
        QCOMPARE(service->state(), AccountService::signedOut);
    }

    void failedDeletionChangesNothingHere()
    {
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        const QString uid = service->client()->currentUser()->id;
        // The pass that follows a sign-in writes its own bookkeeping first.
        QTRY_VERIFY(!service->isSyncing());
        // The snapshot is taken after that pass, so the later comparison catches only changes made
        // by the deletion.
        SyncMeta meta = SyncMeta::load();
        QCOMPARE(meta.user, uid);
        // With the procedure call failing, the result must carry a non-empty reason, and local
        // state must stay as it was.
        server->setRpcFails(true);
        const auto result = run(service->deleteAccount());
        QVERIFY(result.error);
        QVERIFY(!result.error->message().isEmpty());
        QCOMPARE(SyncMeta::load(), meta);
        QCOMPARE(service->state(), AccountService::signedIn);
        // An empty folder makes no removal request.
        QVERIFY(server->requests("DELETE", "/storage/").isEmpty());
    }

    // However the server lists the folder, deletion ends: with the account
    // deleted when the folder could be emptied, otherwise with the account
    // kept and a reason, and in either case within a bounded number of
    // listings. A pass can run again afterwards.
    void deletionEndsWhateverTheListingSays_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("objects");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("offset ignored, every page full") << "ignoresOffset" << 2500 << true;
        QTest::newRow("offset ignored, one full page") << "ignoresOffset" << 1000 << true;
        QTest::newRow("folder lists itself") << "listsItself" << 5 << true;
        QTest::newRow("listing never ends") << "neverEnds" << 5 << false;
    }
    void deletionEndsWhateverTheListingSays()
    {
        QFETCH(QString, fault);
        QFETCH(int, objects);
        QFETCH(bool, deleted);
        const QString bucket = QStringLiteral("storyboards");
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(!service->isSyncing());
        const QString uid = service->client()->currentUser()->id;
        for (int i = 0; i < objects; ++i)
            server->putObject(bucket, uid + QStringLiteral("/%1.jpg").arg(i, 5, 10, QChar(u'0')), "x");
        // A nested object makes the sweep descend into a subfolder as well as list the top one.
        server->putObject(bucket, uid + QStringLiteral("/nested/deep.jpg"), "x");
        server->setListIgnoresOffset(fault == QLatin1String("ignoresOffset"));
        server->setFoldersListThemselves(fault == QLatin1String("listsItself"));
        server->setListNeverEnds(fault == QLatin1String("neverEnds"));
        const SyncMeta meta = SyncMeta::load();
        // Requests are cleared so the listing count below covers only the deletion.
        server->clearRequests();

        const auto result = run(service->deleteAccount());
        // The run must end on its own, and no deletion may still be marked in progress afterwards.
        QVERIFY(!result.timedOut);
        QVERIFY(!service->isDeleting());
        // FolderSweep::maxListRequests bounds the listing calls in every row, including the one
        // whose listing never ends.
        QVERIFY(server->requests("POST", "/storage/v1/object/list/").size() <= FolderSweep::maxListRequests);
        if (deleted) {
            QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
            QCOMPARE(server->rpcCalls(), 1);
            QCOMPARE(server->objectsLeftAtLastRpc(), 0);
            QCOMPARE(service->state(), AccountService::signedOut);
            return;
        }
        // An unfinished listing reports listingUnfinished, makes no procedure call, and leaves the
        // user, the bookkeeping and the signed-in state as they were.
        QVERIFY(result.error);
        QCOMPARE(result.error->code(), QStringLiteral("listingUnfinished"));
        QCOMPARE(server->rpcCalls(), 0);
        QVERIFY(server->hasUser(uid));
        QCOMPARE(SyncMeta::load(), meta);
        QCOMPARE(service->state(), AccountService::signedIn);

        // Once the fault is cleared, a pass makes exactly one user_data read and ends idle, so the
        // stopped deletion left nothing that blocks sync.
        server->setListNeverEnds(false);
        server->clearRequests();
        QVERIFY(run(service->sync()).ok());
        QCOMPARE(server->requests("GET", "/rest/v1/user_data").size(), 1);
        QCOMPARE(service->syncState().kind, AccountService::idle);
    }

    // A deletion stopped part of the way says how many images went, in the
    // singular for one and grouped as each language writes thousands.
    void unfinishedDeletionCountsTheImages_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        // 1 takes the singular form. 12000 is grouped with a comma in English and with a no-break
        // space in Portuguese.
        QTest::newRow("one") << 1 << "1 storyboard image was removed, but"
                             << "Foi removida 1 imagem de storyboard, mas";
        QTest::newRow("thousands") << 12000 << "12,000 storyboard images were removed, but"
                                   << QStringLiteral("Foram removidas 12\u00A0000 imagens de storyboard, mas");
    }
    void unfinishedDeletionCountsTheImages()
    {
        QFETCH(int, removed);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        // Only the start of each language's text is compared, so the rest of the sentence can
        // change freely.
        const L text = DeletionIncomplete(DeletionIncomplete::listingUnfinished, removed).text();
        QVERIFY2(text.en.startsWith(en), qPrintable(text.en));
        QVERIFY2(text.pt.startsWith(pt), qPrintable(text.pt));
    }

    // One deletion removes every image a real account holds, however many
    // and wherever they lie, and tells how far it has come.
    void deletionRemovesEveryImage_data()
    {
        QTest::addColumn<QStringList>("paths"); // under the user's folder
        QStringList many;
        // batchObjects + 2000 names cannot fit in one listing, which forces several rounds.
        for (int i = 0; i < FolderSweep::batchObjects + 2000; ++i)
            many << QStringLiteral("%1.jpg").arg(i, 5, 10, QChar(u'0'));
        QTest::newRow("more than one listing holds") << many;
        // x and x/x list alike: each holds one folder named x.
        QTest::newRow("two folders that list alike") << QStringList{QStringLiteral("x/x/x/deep.jpg")};
    }
    void deletionRemovesEveryImage()
    {
        QFETCH(QStringList, paths);
        const QString bucket = QStringLiteral("storyboards");
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(!service->isSyncing());
        const QString uid = service->client()->currentUser()->id;
        for (const QString &path : std::as_const(paths))
            server->putObject(bucket, uid + u'/' + path, "x");
        // Records each value imagesRemoved reports when the change signal fires.
        QList<int> progress;
        connect(service.get(), &AccountService::imagesRemovedChanged, this,
                [&] { progress << service->imagesRemoved(); });

        const auto result = run(service->deleteAccount());
        QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message() : QString()));
        QCOMPARE(server->rpcCalls(), 1);
        QCOMPARE(server->objectsLeftAtLastRpc(), 0);
        QVERIFY(server->objectPaths(bucket).isEmpty());
        QCOMPARE(service->state(), AccountService::signedOut);
        QVERIFY(!progress.isEmpty());
        // The last value equals the number seeded, and the values never decrease.
        QCOMPARE(progress.last(), paths.size());
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
        // One report per page, by ceiling division: the single-path row gives (1 + pageSize - 1) /
        // pageSize = 1.
        QCOMPARE(progress.size(), (paths.size() + FolderSweep::pageSize - 1) / FolderSweep::pageSize);
    }

    // An object that appears again under a name already removed keeps the
    // account (the user is told, and can try again); one under a new name is
    // removed in the next round.
    void objectAddedDuringDeletion_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("deletedAtOnce");
        // 00001.jpg is one of the three seeded names, so it reappears under a name already
        // removed.
        QTest::newRow("same name again") << "00001.jpg" << false;
        QTest::newRow("new name") << "added.jpg" << true;
    }
    void objectAddedDuringDeletion()
    {
        QFETCH(QString, added);
        QFETCH(bool, deletedAtOnce);
        const QString bucket = QStringLiteral("storyboards");
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(!service->isSyncing());
        const QString uid = service->client()->currentUser()->id;
        for (int i = 0; i < 3; ++i)
            server->putObject(bucket, uid + QStringLiteral("/%1.jpg").arg(i, 5, 10, QChar(u'0')), "x");
        bool putBack = false;
        // The hook runs after a removal request. std::exchange returns the old false only the
        // first time, so the object is put back exactly once.
        server->setAfterRemove([&] {
            if (!std::exchange(putBack, true))
                server->putObject(bucket, uid + u'/' + added, "again");
        });

        const auto first = run(service->deleteAccount());
        QVERIFY(!first.timedOut);
        QVERIFY(putBack);
        if (deletedAtOnce) {
            QVERIFY(first.ok());
            QCOMPARE(server->objectsLeftAtLastRpc(), 0);
            QCOMPARE(service->state(), AccountService::signedOut);
            return;
        }
        QVERIFY(first.error);
        // objectsRemain distinguishes a reappearing object from a listing that never ends.
        QCOMPARE(first.error->code(), QStringLiteral("objectsRemain"));
        QCOMPARE(server->rpcCalls(), 0);
        // Only the reappeared object is left; the three seeded ones are gone.
        QCOMPARE(server->objectPaths(bucket), QStringList{uid + u'/' + added});
        QCOMPARE(service->state(), AccountService::signedIn);

        // Trying again removes it and deletes the account.
        QVERIFY(run(service->deleteAccount()).ok());
        QCOMPARE(server->rpcCalls(), 1);
        QCOMPARE(server->objectsLeftAtLastRpc(), 0);
        QCOMPARE(service->state(), AccountService::signedOut);
    }

    // A rate limit on refresh keeps the user signed in; a pass that needed the
    // refresh fails with the backend's reason, and a later one succeeds.
    void rateLimitedRefreshKeepsTheUserSignedIn()
    {
        // A timer that never fires stops automatic refreshes, so a refresh happens only when a
        // pass needs a valid token.
        class NoTimer : public RefreshTimer {
            void start(std::chrono::milliseconds) override {}
            void stop() override {}
        };
        // Tokens live 60 seconds, so moving the injected clock ahead by 61 seconds leaves the
        // access token expired.
        server->setAccessTokenLifetime(60);
        QDateTime clock = QDateTime::currentDateTimeUtc();
        // The clock is captured by reference, so later assignments move the client's time.
        service->client()->setClock([&clock] { return clock; });
        service->client()->setRefreshTimer(std::make_unique<NoTimer>());
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        QTRY_VERIFY(!service->isSyncing());
        QCOMPARE(service->syncState().kind, AccountService::idle);

        // Token requests answer with HTTP 429 up to 1000 times, so the refresh in the next pass is
        // rate limited.
        server->failNext(BackendStandIn::Fault::http429, 1000, QStringLiteral("/auth/v1/token"));
        clock = clock.addSecs(61);
        // sync() itself returns ok. The failure shows only in syncState and syncMessage, and the
        // session is kept.
        QVERIFY(run(service->sync()).ok());
        QCOMPARE(service->state(), AccountService::signedIn);
        QCOMPARE(service->syncState().kind, AccountService::failed);
        QCOMPARE(service->syncMessage(), QStringLiteral("Request rate limit reached"));
        QVERIFY(service->client()->session());

        server->clearFaults();
        // Setting the clock to retryAt allows the next pass to refresh again.
        clock = service->client()->retryAt();
        QVERIFY(run(service->sync()).ok());
        QCOMPARE(service->syncState().kind, AccountService::idle);
        QCOMPARE(service->state(), AccountService::signedIn);
    }

    void signOutAlwaysEndsTheLocalSession()
    {
        QVERIFY(signInWithGoogle(QStringLiteral("ana@example.pt")));
        // A logout request that fails with 500 must still clear the local session and the profile
        // fields.
        server->failNext(BackendStandIn::Fault::http500, 1, QStringLiteral("/auth/v1/logout"));
        QVERIFY(run(service->signOut()).ok());
        QCOMPARE(service->state(), AccountService::signedOut);
        QCOMPARE(service->email(), QString());
        QCOMPARE(service->name(), QString());
    }
};

// Provides main(), which runs each private slot between init and cleanup. The moc include is
// needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAccountService)
#include "tst_accountservice.moc"
