/*
 * Runs whole sync passes of SyncDevice instances, usually two, against one MemorySyncServer
 * account that init makes fresh for each test. Each test edits records on a device, calls sync,
 * and then checks the server's rows, stored objects and per-kind request counters against each
 * device's documents, images and SyncMeta bookkeeping. The server's next and failAtRandom hooks
 * inject faults, and failNothing turns them off again. cleanup fails a test whenever the server
 * recorded any violations, so every test is also checked for requests the server flags.
 */
#include "FullDisk.h"
#include "GearSeed.h"
#include "LessonProgress.h"
#include "SmallDrive.h"
#include "SyncDevice.h"
#include "services/sync/StoryboardSync.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <optional>

namespace {

// The account every device here signs in as. Stored pictures live under keys made of this ID, a
// slash and the shot's sync ID.
const QString user = QStringLiteral("5f0c6a52-8d1e-4c1b-9a8e-3b2f6d7c9e01");

// A tiny picture that differs with `n`: downloads are only taken when they decode.
QByteArray picture(int n, const char *format)
{
    QImage image(2, 2, QImage::Format_RGB32);
    // n fills the colour bits below the opaque alpha, so distinct n below 2^24 give distinct
    // pictures.
    image.fill(QColor::fromRgb(QRgb(0xff000000u | quint32(n))));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
QByteArray png(int n) { return picture(n, "PNG"); }

GearItem *addGear(SyncDevice &d, const QString &name)
{
    // Inserts a tripod with the given name and returns what insert returns.
    return d.context()->insert(new GearItem(name, GearKind::tripod, QString(), std::nullopt, false));
}

// Returns the first item with the name, or null. Tests give each item a unique name.
GearItem *gearNamed(SyncDevice &d, const QString &name)
{
    for (GearItem *g : d.context()->fetch<GearItem>()) {
        if (g->name() == name)
            return g;
    }
    return nullptr;
}

Shoot *addShoot(SyncDevice &d, const QString &title, int shots)
{
    // Each shot is titled with the shoot's title, " shot " and its index, which is the title
    // shotTitled searches for later.
    auto *shoot = new Shoot(title, QString(), ShootType::event, QDateTime(QDate(2026, 5, 1), QTime(10, 0)), QString(),
                            true, false, QString(), QString(), QString());
    for (int i = 0; i < shots; ++i) {
        auto *shot =
            new Shot(i, QStringLiteral("Ceremony"), title + QStringLiteral(" shot ") + QString::number(i),
                     ShotSize::medium, ShotAngle::eye, std::nullopt, QString(), ShotPriority::mustHave, 5, false);
        shot->setShoot(shoot);
    }
    // The shots are attached before the shoot is inserted into the context.
    return d.context()->insert(shoot);
}

Shot *shotTitled(SyncDevice &d, const QString &title)
{
    // Returns the first shot with that title, or null when it is not on this device, such as a
    // shot made elsewhere and not yet synced.
    for (Shot *s : d.context()->fetch<Shot>()) {
        if (s->title() == title)
            return s;
    }
    return nullptr;
}

// A failed pass leaves the documents' bookkeeping as it was. At the first pass
// of a user only the bookkeeping it starts from can have been kept.
bool documentsKept(const SyncMeta &after, const SyncMeta &before)
{
    // After a change of user the old bookkeeping cannot carry over, so only an empty pulled set
    // counts as kept.
    if (after.user != before.user)
        return after.pulled.isEmpty();
    return after.pulled == before.pulled && after.synced == before.synced;
}

} // namespace

// Whole passes of two devices against one account of the in-memory stand-in.
class TestSyncPass : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kitItemReachesTheOtherDevice();
    void newDeviceKeepsTheAccountsKitAndSettings();
    void failedReadChangesNothing();
    void damagedServerDocumentsRemoveNothing_data();
    void damagedServerDocumentsRemoveNothing();
    void cacheOfAnotherUserIsDropped();
    void requestsDuringAPassReturnAtOnce();
    void storyboardsTravelBothWays();
    void storyboardsBeyondOnePage();
    void storyboardBookkeepingOfAnOlderVersionIsHonoured();
    void storyboardPathsOnlyFromCanonicalIDs();
    void replacementsWithinOneSecondAreSeen();
    void randomFaultsLoseNothing();
    void fullDiskIsNamedAsFull_data();
    void fullDiskIsNamedAsFull();

private:
    // Rebuilt in init for each test, so counters, rows and objects start empty.
    std::unique_ptr<MemorySyncServer> m_server;
};

void TestSyncPass::init()
{
    // Test mode sends the standard paths to test locations, away from the user's real files.
    QStandardPaths::setTestModeEnabled(true);
    m_server = std::make_unique<MemorySyncServer>(user);
}

void TestSyncPass::cleanup()
{
    // Any request the server flagged fails the test that made it, listing each flag on its own
    // line.
    if (m_server)
        QVERIFY2(m_server->violations.isEmpty(), qPrintable(m_server->violations.join(QLatin1Char('\n'))));
    m_server.reset();
}

void TestSyncPass::kitItemReachesTheOtherDevice()
{
    SyncDevice a(m_server->client()), b(m_server->client());
    QVERIFY(a.isOpen() && b.isOpen());
    // b syncs once while still empty, so the later pass is a pull onto a device that already has
    // bookkeeping.
    QVERIFY(b.sync());
    addGear(a, QStringLiteral("Rode NTG5"));
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    QVERIFY(gearNamed(b, QStringLiteral("Rode NTG5")));
    // The gear documents must match exactly, not merely contain the item.
    QCOMPARE(b.document(QStringLiteral("gear")), a.document(QStringLiteral("gear")));

    // Takes the counters first so that the idle pass can be measured on its own.
    const int reads = m_server->requestsOf.value(QStringLiteral("read"));
    const int writes = m_server->requestsOf.value(QStringLiteral("upsert"));
    const SyncMeta before = b.meta();
    QVERIFY(b.sync());
    // A pass with nothing new costs exactly one read and no writes, and leaves the bookkeeping
    // unchanged.
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("read")), reads + 1);
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("upsert")), writes);
    QCOMPARE(b.meta(), before);
    // lastSync is set after the successful pass.
    QVERIFY(b.pass().lastSync());
}

void TestSyncPass::newDeviceKeepsTheAccountsKitAndSettings()
{
    SyncDevice a(m_server->client());
    addGear(a, QStringLiteral("Canon R5"));
    addGear(a, QStringLiteral("DJI RS 4"));
    // The preference changes below are made while a is in use.
    a.use();
    Preferences::instance().setAppMode(AppMode::photo);
    Preferences::instance().setRegion(Region::ntsc60Hz);
    QVERIFY(a.sync());
    const QJsonValue accountKit = m_server->rows.value(QStringLiteral("gear"));

    SyncDevice b(m_server->client());
    b.use();
    // b gets the initial seed kit before its first pass, and the count confirms that the seed ran.
    GearSeed::seedIfNeeded(b.context());
    QCOMPARE(b.context()->fetchCount<GearItem>(), qsizetype(GearSeed::initial.size()));
    QVERIFY(b.sync());
    // The account's kit wins: b's seed leaves the server row untouched, b's gear document equals
    // a's, and a seed item is gone from b.
    QCOMPARE(m_server->rows.value(QStringLiteral("gear")), accountKit);
    QCOMPARE(b.document(QStringLiteral("gear")), a.document(QStringLiteral("gear")));
    QVERIFY(!gearNamed(b, QStringLiteral("Sony A7 V")));
    // With b in use, the account's photo mode and region have reached b's preferences, and the
    // server's settings row keeps the mode.
    b.use();
    QCOMPARE(Preferences::instance().appMode(), AppMode::photo);
    QCOMPARE(Preferences::instance().region(), Region::ntsc60Hz);
    QCOMPARE(m_server->rows.value(QStringLiteral("settings")).toObject().value(QLatin1String("mode")).toString(),
             QStringLiteral("photo"));
}

void TestSyncPass::failedReadChangesNothing()
{
    SyncDevice a(m_server->client());
    addGear(a, QStringLiteral("Zoom F3"));
    QVERIFY(a.sync());
    // The server's gear row is emptied, which a pass that read it would apply. The read is then
    // made to fail.
    m_server->putRow(QStringLiteral("gear"), QJsonArray());
    const SyncMeta before = a.meta();
    m_server->next = [](const QString &kind) {
        // Only reads fail, with a truncated answer; all other requests go through.
        return kind == QLatin1String("read") ? MemorySyncServer::Fault::truncated : MemorySyncServer::Fault::none;
    };
    QVERIFY(!a.sync());
    QCOMPARE(a.pass().state(), SyncPass::State::failed);
    QVERIFY(a.pass().failure().contains(QLatin1String("could not be read")));
    // All four writes come from the first pass, so the failed pass wrote nothing.
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("upsert")), 4);
    // The local item survives the emptied server row because that row was never read.
    QVERIFY(gearNamed(a, QStringLiteral("Zoom F3")));
    QCOMPARE(a.meta(), before);
    // The failure stays shown until the next pass that gets going.
    m_server->failNothing();
    QVERIFY(a.sync());
    QCOMPARE(a.pass().failure(), QString());
}

// Rows of the wrong shape, or with damaged elements, apply what they can,
// remove nothing local and are replaced by the device's own copies.
void TestSyncPass::damagedServerDocumentsRemoveNothing_data()
{
    QTest::addColumn<QByteArray>("gear");
    QTest::addColumn<QByteArray>("shoots");
    // A gear object where an array belongs, and a bare string for the shoots.
    QTest::newRow("wrong shapes") << QByteArray(R"({"id":"x"})") << QByteArray(R"("shoots")");
    // Array elements that are a number, an object without an id, null, or an object whose id is a
    // number.
    QTest::newRow("damaged elements") << QByteArray(R"([3,{"name":"no id"}])") << QByteArray(R"([null,{"id":4}])");
    // A shoot carrying the real ID but none of its lists. SHOOT is replaced with that ID below.
    QTest::newRow("shoot without its lists")
        << QByteArray(R"([])") << QByteArray(R"([{"id":"SHOOT","title":"Renamed"}])");
}

void TestSyncPass::damagedServerDocumentsRemoveNothing()
{
    QFETCH(QByteArray, gear);
    QFETCH(QByteArray, shoots);
    SyncDevice a(m_server->client());
    addGear(a, QStringLiteral("Kept"));
    Shoot *shoot = addShoot(a, QStringLiteral("Wedding"), 3);
    QVERIFY(a.sync());
    const QString shootID = shoot->syncIDText();
    // Wraps the text in brackets so that a bare string or scalar still parses as JSON, then takes
    // the single element. SHOOT becomes the shoot's real sync ID first.
    auto parse = [&](QByteArray text) {
        text.replace("SHOOT", shootID.toUtf8());
        return QJsonDocument::fromJson("[" + text + "]").array().at(0);
    };
    m_server->putRow(QStringLiteral("gear"), parse(gear));
    m_server->putRow(QStringLiteral("shoots"), parse(shoots));
    QVERIFY(a.sync());
    // Skipped for this row, whose gear row is a well-formed empty array.
    if (QTest::currentDataTag() != QLatin1String("shoot without its lists"))
        QVERIFY(gearNamed(a, QStringLiteral("Kept")));
    // One shoot with its three shots survives every damaged row.
    QCOMPARE(a.context()->fetchCount<Shoot>(), 1);
    QCOMPARE(a.context()->fetchCount<Shot>(), 3);
    // What the server held could not be taken whole: the device's copies went back.
    for (const QString &key : {QStringLiteral("gear"), QStringLiteral("shoots")})
        QCOMPARE(SyncDevice::canonical(m_server->rows.value(key)), a.document(key));
}

void TestSyncPass::cacheOfAnotherUserIsDropped()
{
    SyncDevice a(m_server->client());
    // The settings carry a key that belongs only to the first account, so a leak of it can be
    // detected.
    m_server->putRow(QStringLiteral("settings"), QJsonObject{{"mode", "video"}, {"secretOfFirst", "x"}});
    QVERIFY(a.sync());
    // The pulled row has reached the device's cache.
    QVERIFY(a.cache().value(QStringLiteral("settings")).contains(QLatin1String("secretOfFirst")));

    MemorySyncServer other(QStringLiteral("0b7e4a52-1111-4c1b-9a8e-3b2f6d7c9e02"));
    // The same device now signs in as a different user on a separate server.
    a.setClient(other.client());
    QVERIFY(a.sync());
    // The first account's key neither goes up to the second account nor stays in the cache, and
    // the bookkeeping now names the new user.
    QVERIFY(!other.rows.value(QStringLiteral("settings")).toObject().contains(QLatin1String("secretOfFirst")));
    QVERIFY(!a.cache().value(QStringLiteral("settings")).contains(QLatin1String("secretOfFirst")));
    QCOMPARE(a.meta().user, other.userID());
    QVERIFY(other.violations.isEmpty());
}

void TestSyncPass::requestsDuringAPassReturnAtOnce()
{
    SyncDevice a(m_server->client());
    QSignalSpy states(&a.pass(), &SyncPass::stateChanged);
    a.use();
    // run returns a task that is still going, leaving the pass syncing while first is held.
    auto first = a.pass().run(a.client(), a.context());
    QVERIFY(a.pass().isSyncing());
    QCOMPARE(a.pass().state(), SyncPass::State::syncing);
    QCoro::waitFor(a.pass().run(a.client(), a.context())); // returns at once
    QVERIFY(a.pass().isSyncing());
    QCoro::waitFor(first);
    QVERIFY(!a.pass().isSyncing());
    // Only the first pass reached the server, and the state changed twice: into syncing and back.
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("read")), 1);
    QCOMPARE(states.count(), 2);

    // No signed-in user: nothing at all, the state untouched.
    a.setClient(m_server->clientFor(std::nullopt));
    // sync still returns true, so having no user is not treated as a failure.
    QVERIFY(a.sync());
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("read")), 1);
    QCOMPARE(states.count(), 2);
}

void TestSyncPass::storyboardsTravelBothWays()
{
    SyncDevice a(m_server->client()), b(m_server->client());
    addShoot(a, QStringLiteral("Launch"), 2);
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    Shot *onA = shotTitled(a, QStringLiteral("Launch shot 1"));
    // The picture goes up as an object keyed by user and shot ID, with the matching content type.
    onA->setStoryboard(png(1));
    QVERIFY(a.sync());
    QCOMPARE(m_server->objects.value(user + '/' + onA->syncIDText()).contentType, QStringLiteral("image/png"));
    QVERIFY(b.sync());
    // b receives exactly the same bytes.
    QCOMPARE(shotTitled(b, QStringLiteral("Launch shot 1"))->storyboard(), std::optional<QByteArray>(png(1)));

    // Replaced on B (a JPEG this time), it comes down over A's unchanged image.
    const QByteArray jpeg = picture(9, "JPG");
    shotTitled(b, QStringLiteral("Launch shot 1"))->setStoryboard(jpeg);
    QVERIFY(b.sync());
    // The same key is overwritten, now as image/jpeg.
    QCOMPARE(m_server->objects.value(user + '/' + onA->syncIDText()).contentType, QStringLiteral("image/jpeg"));
    QVERIFY(a.sync());
    QCOMPARE(onA->storyboard(), std::optional<QByteArray>(jpeg));

    // Clearing the picture removes the server object and a's boardAt entry, and the next pass
    // clears it on b as well.
    onA->setStoryboard(std::nullopt);
    QVERIFY(a.sync());
    QVERIFY(m_server->objects.isEmpty());
    QVERIFY(!a.meta().boardAt.contains(onA->syncIDText()));
    QVERIFY(b.sync());
    QVERIFY(!shotTitled(b, QStringLiteral("Launch shot 1"))->storyboard());
    QVERIFY(b.images().isEmpty());
}

// A device whose pictures' bookkeeping is still in the preference, where an
// older version kept it: after the upgrade nothing is sent again, and only the
// picture replaced elsewhere comes down.
void TestSyncPass::storyboardBookkeepingOfAnOlderVersionIsHonoured()
{
    SyncDevice a(m_server->client()), b(m_server->client());
    addShoot(a, QStringLiteral("Launch"), 2);
    shotTitled(a, QStringLiteral("Launch shot 0"))->setStoryboard(png(1));
    shotTitled(a, QStringLiteral("Launch shot 1"))->setStoryboard(png(2));
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    // After a full exchange, b's meta tracks both pictures in boardSig and boardAt.
    const SyncMeta exchanged = b.meta();
    QCOMPARE(exchanged.boardSig.size(), 2);
    QCOMPARE(exchanged.boardAt.size(), 2);
    // As the older version left it: every map in the preference, nothing beside the records.
    exchanged.store();
    b.context()->clearLedger(QStringLiteral("storyboards/") + user);
    QVERIFY(b.context()->save());
    QVERIFY(b.context()->ledger(QStringLiteral("storyboards/") + user).isEmpty());

    a.use();
    // One picture is replaced on a.
    shotTitled(a, QStringLiteral("Launch shot 0"))->setStoryboard(png(3));
    QVERIFY(a.sync());
    m_server->requestsOf.clear();
    QVERIFY(b.sync());
    // From the preference alone b knows its pictures: nothing is uploaded, and only the replaced
    // picture is downloaded.
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("upload")), 0);
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("download")), 1);
    QCOMPARE(b.images(), a.images());
    QCOMPARE(shotTitled(b, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(png(3)));
    // Moved beside the records: the preference keeps its maps, empty.
    b.use();
    // Reading the preference with b in use shows that the maps were moved out, with only the user
    // kept.
    const SyncMeta preference = SyncMeta::load();
    QVERIFY(preference.boardSig.isEmpty() && preference.boardAt.isEmpty());
    QCOMPARE(preference.user, std::optional<QString>(user));
    m_server->requestsOf.clear();
    // A further pass transfers nothing, so the moved bookkeeping is read from its new place.
    QVERIFY(b.sync());
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("upload")), 0);
    QCOMPARE(m_server->requestsOf.value(QStringLiteral("download")), 0);
}

void TestSyncPass::storyboardsBeyondOnePage()
{
    SyncDevice a(m_server->client()), b(m_server->client());
    // 30 shoots of 40 shots give the 1200 storyboards that are checked below.
    for (int s = 0; s < 30; ++s)
        addShoot(a, QStringLiteral("Shoot %1").arg(s), 40);
    int n = 0;
    for (Shot *shot : a.context()->fetch<Shot>())
        shot->setStoryboard(png(n++));
    QCOMPARE(n, 1200);
    QVERIFY(a.sync());
    QCOMPARE(m_server->objects.size(), 1200);
    QVERIFY(b.sync());
    QCOMPARE(b.images(), a.images());
    QCOMPARE(b.images().size(), 1200);
    // Nothing is taken for removed on later passes, on either side.
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    QCOMPARE(a.images().size(), 1200);
    QCOMPARE(b.images().size(), 1200);
    QCOMPARE(m_server->objects.size(), 1200);
}

void TestSyncPass::storyboardPathsOnlyFromCanonicalIDs()
{
    SyncDevice a(m_server->client());
    Shoot *shoot = addShoot(a, QStringLiteral("Tour"), 3);
    QVERIFY(a.sync());
    const QList<Shot *> shots = shoot->orderedShots();
    // One ID that would climb out of the user's folder and one in upper case. Only the third,
    // canonical ID may become an object path.
    shots.at(0)->setSyncID(QStringLiteral("../../other-user/x"));
    shots.at(1)->setSyncID(shots.at(1)->syncIDText().toUpper());
    for (Shot *s : shots)
        s->setStoryboard(png(7));
    a.use();
    // Runs the storyboard step alone with empty bookkeeping, so every picture is a candidate for
    // upload.
    QCoro::waitFor(StoryboardSync::run(a.client(), a.context(), user, *std::make_unique<SyncMeta>()));
    QCOMPARE(m_server->objects.keys(), QStringList{user + '/' + shots.at(2)->syncIDText()});

    QVERIFY(StoryboardSync::isCanonicalID(QStringLiteral("5f0c6a52-8d1e-4c1b-9a8e-3b2f6d7c9e01")));
    // Rejected: upper case, braces, one character short, a slash in place of a hyphen, and an
    // empty string.
    for (const char *bad : {"5F0C6A52-8D1E-4C1B-9A8E-3B2F6D7C9E01", "{5f0c6a52-8d1e-4c1b-9a8e-3b2f6d7c9e01}",
                            "5f0c6a52-8d1e-4c1b-9a8e-3b2f6d7c9e0", "5f0c6a52/8d1e-4c1b-9a8e-3b2f6d7c9e01", ""})
        QVERIFY2(!StoryboardSync::isCanonicalID(QString::fromLatin1(bad)), bad);
    // An object named oddly on the server is neither fetched nor removed.
    m_server->objects.insert(user + QStringLiteral("/not-a-shot"), {png(1), QStringLiteral("image/png"), {}});
    QVERIFY(a.sync());
    // A pass leaves that object in place.
    QVERIFY(m_server->objects.contains(user + QStringLiteral("/not-a-shot")));
}

void TestSyncPass::replacementsWithinOneSecondAreSeen()
{
    SyncDevice a(m_server->client()), b(m_server->client());
    addShoot(a, QStringLiteral("Promo"), 1);
    Shot *onA = shotTitled(a, QStringLiteral("Promo shot 0"));
    onA->setStoryboard(png(1));
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    // Replaced twice on A within the same second as B's last look.
    onA->setStoryboard(png(2));
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    // b must notice a replacement made soon after its own last look.
    QCOMPARE(shotTitled(b, QStringLiteral("Promo shot 0"))->storyboard(), std::optional<QByteArray>(png(2)));
    // timeText keeps the milliseconds and writes times in UTC with Z: 10:00:00.123+01:00 becomes
    // 09:00:00.123Z, so times a millisecond apart compare as different.
    QCOMPARE(StoryboardSync::timeText(QStringLiteral("2026-03-01T09:00:00.123Z")),
             QStringLiteral("2026-03-01T09:00:00.123Z"));
    QCOMPARE(StoryboardSync::timeText(QStringLiteral("2026-03-01T10:00:00.123+01:00")),
             QStringLiteral("2026-03-01T09:00:00.123Z"));
    QVERIFY(StoryboardSync::timeText(QStringLiteral("2026-03-01T09:00:00.124Z")) !=
            StoryboardSync::timeText(QStringLiteral("2026-03-01T09:00:00.123Z")));
    // An empty time gives empty text.
    QCOMPARE(StoryboardSync::timeText(QString()), QString(""));
}

// Many passes with edits on both devices while the server fails at random: every
// failed pass leaves the bookkeeping as it was, nothing made on either device is
// lost, and clean passes bring both devices and the server to the same state.
void TestSyncPass::randomFaultsLoseNothing()
{
    SyncDevice a(m_server->client()), b(m_server->client());
    SyncDevice *devices[] = {&a, &b};
    // A fixed seed, so each run makes the same edits.
    QRandomGenerator random(20261212);
    // Faults stay on from here until failNothing below.
    m_server->failAtRandom(0.12, 7);
    QStringList keptGear;
    QStringList keptShots;
    QMap<QString, QSet<QByteArray>> imagesSet; // shot title -> images ever given to it
    int failures = 0;
    int made = 0;

    for (int pass = 0; pass < 200; ++pass) {
        // Passes alternate between a and b.
        SyncDevice &d = *devices[pass % 2];
        d.use();
        const QString tag = QStringLiteral("%1-%2").arg(pass % 2 ? "B" : "A").arg(pass);
        // Six kinds of edit: new gear, a new shoot, a new storyboard, a gear note, lesson progress
        // and the app mode.
        switch (random.bounded(6)) {
        case 0:
            addGear(d, QStringLiteral("gear ") + tag);
            keptGear.append(QStringLiteral("gear ") + tag);
            break;
        case 1: {
            const QString title = QStringLiteral("shoot ") + tag;
            addShoot(d, title, 2);
            // Both shot titles are remembered for the final check.
            keptShots << title + QStringLiteral(" shot 0") << title + QStringLiteral(" shot 1");
            break;
        }
        case 2: {
            if (keptShots.isEmpty())
                break;
            // The picked shot may exist only on the other device until a pass carries it over; in
            // that case this pass skips the edit.
            const QString title = keptShots.at(random.bounded(int(keptShots.size())));
            if (Shot *s = shotTitled(d, title)) {
                const QByteArray image = png(++made);
                s->setStoryboard(image);
                // Every image ever given is recorded, since the latest write from either device
                // may win.
                imagesSet[title].insert(image);
            }
            break;
        }
        case 3: {
            const auto gear = d.context()->fetch<GearItem>();
            if (!gear.isEmpty())
                gear.at(random.bounded(int(gear.size())))->setNotes(QStringLiteral("noted ") + tag);
            break;
        }
        case 4: {
            // There are only four lesson names, so progress records repeat names.
            auto *p = d.context()->insert(new LessonProgress(QStringLiteral("lesson-%1").arg(random.bounded(4))));
            p->setBestScore(random.bounded(10));
            break;
        }
        default:
            Preferences::instance().setAppMode(random.bounded(2) ? AppMode::photo : AppMode::video);
            break;
        }
        const SyncMeta before = d.meta();
        // A failed pass must leave the documents' bookkeeping as it was before.
        if (!d.sync()) {
            ++failures;
            // The documents' bookkeeping stays; that of pictures is kept as each is exchanged.
            QVERIFY(documentsKept(d.meta(), before));
        }
    }
    // More than ten failures over 200 passes shows that the faults were actually exercised.
    QVERIFY(failures > 10);

    m_server->failNothing();
    // a, b, then a again: a's second pass takes in what b pushed after a's first.
    QVERIFY(a.sync());
    QVERIFY(b.sync());
    QVERIFY(a.sync());
    // Each document agrees on both devices and matches the server row in canonical form.
    for (const QString &key : SyncDocuments::keys()) {
        QCOMPARE(a.document(key), b.document(key));
        QCOMPARE(SyncDevice::canonical(m_server->rows.value(key)), a.document(key));
    }
    const auto images = a.images();
    QCOMPARE(b.images(), images);
    // Every image on a is the server's object under its shot ID, and the server keeps no extra
    // objects.
    for (auto it = images.cbegin(); it != images.cend(); ++it)
        QCOMPARE(m_server->objects.value(user + '/' + it.key()).bytes, it.value());
    QCOMPARE(m_server->objects.size(), images.size());
    for (SyncDevice *d : devices) {
        for (const QString &name : keptGear)
            QVERIFY2(gearNamed(*d, name), qPrintable(name));
        for (const QString &title : keptShots)
            QVERIFY2(shotTitled(*d, title), qPrintable(title));
        // Each shot that was given pictures holds one of them, whichever write won.
        for (auto it = imagesSet.cbegin(); it != imagesSet.cend(); ++it) {
            const auto image = shotTitled(*d, it.key())->storyboard();
            QVERIFY2(image && it.value().contains(*image), qPrintable(it.key()));
        }
    }
}

// A pass that cannot store what it took because the disk is full says so in
// the words every other failure for that cause uses, whether the disk is a
// small one that filled up or the process may write no more.
void TestSyncPass::fullDiskIsNamedAsFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("smallDisk");
    QTest::addColumn<QString>("expected");
    // The expected text is the localized start of the failure, up to the opening parenthesis of
    // its detail.
    QTest::newRow("small disk, en") << "en" << true << "the disk is full (";
    QTest::newRow("small disk, pt") << "pt" << true << "o disco está cheio (";
    QTest::newRow("no file may grow, en") << "en" << false << "the disk is full (";
    QTest::newRow("no file may grow, pt") << "pt" << false << "o disco está cheio (";
}

void TestSyncPass::fullDiskIsNamedAsFull()
{
    QFETCH(QString, language);
    QFETCH(bool, smallDisk);
    QFETCH(QString, expected);
    // A profile in the given language, whose words the failure must use.
    TempProfile profile(language);
    std::optional<SmallDrive> disk;
    if (smallDisk) {
        // The store, its files and the cache on a disk of their own.
        disk.emplace(profile.filePath(QStringLiteral("disk")), 4 * 1024 * 1024);
        if (!disk->why().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no disk can be made here: ") + disk->why()));
        // Moves the store onto the small disk so that the pass's writes land there.
        QVERIFY2(profile.reopen(QStringLiteral("disk/default.store")), qPrintable(profile.error()));
    }
    // Another device's kit is on the server: the pass has something to store.
    {
        // Kept in its own scope so this device is gone before the pass runs, leaving gear on the
        // server for the pass to store.
        SyncDevice other(m_server->client());
        addGear(other, QStringLiteral("Rode NTG5"));
        QVERIFY(other.sync());
    }
    profile.usePreferences();
    SyncPass pass;
    // The cache also goes on the small disk when there is one.
    pass.setCachePath(
        profile.filePath(smallDisk ? QStringLiteral("disk/sync-cache.json") : QStringLiteral("sync-cache.json")));
    const std::unique_ptr<SyncBackend> client = m_server->client();
    {
        // Either the disk is filled or a FullDisk is set up. The FullDisk lasts only for this
        // scope, which ends before the checks.
        std::optional<FullDisk> noGrowth;
        if (smallDisk)
            QVERIFY(disk->fill());
        else
            noGrowth.emplace();
        // One pass, which must fail while storing what it took.
        QCoro::waitFor(pass.run(client.get(), profile.context()));
    }
    QCOMPARE(pass.state(), SyncPass::State::failed);
    // The failure begins with the language's full-disk words.
    QVERIFY2(pass.failure().startsWith(expected), qPrintable(pass.failure()));
}

QTEST_MAIN(TestSyncPass)
#include "tst_syncpass.moc"
