/*
 * Plays sync rounds against an in-memory map of server rows, each a JSON value with an update
 * stamp, and checks what gets pulled, merged and written. The pass helper runs one round: begin
 * the bookkeeping for the user, then for each document key pull a newer row if there is one, skip
 * the write when the local document was in step before that pull, and otherwise ask needsWrite
 * and, if it says so, store the value with a fresh stamp and record the write. SyncMeta, the
 * document cache and the stamp counter carry over between passes within a test, so a second pass
 * sees what the first one recorded.
 */
#include "GearItem.h"
#include "GearSeed.h"
#include "LessonProgress.h"
#include "Preferences.h"
#include "Shoot.h"
#include "TempProfile.h"
#include "sync/SyncStep.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// A server row: the stored document and its stamp, an opaque string here made as t1, t2 and so on
// by pass, or given as s1 in fixtures.
struct Row {
    QJsonValue value;
    QString updatedAt;
};
using Server = QMap<QString, Row>;

// Parses any JSON text, scalars included, by wrapping it in an array and taking the first element;
// text that fails to parse leaves the array empty, so at(0) gives an undefined value.
QJsonValue json(const QByteArray &text) { return QJsonDocument::fromJson("[" + text + "]").array().at(0); }

} // namespace

// One pass over the four keys against an in-memory server, as the sync pass runs it.
class TestSyncStep : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storedBookkeepingOfTheSameUserIsKept();
    void newDeviceTakesTheServersKitAndSettings();
    void editedKitIsMergedNotReplaced();
    void newDeviceWithEmptyServerWritesAllFour();
    void secondPassDoesNothing();
    void writeDecision_data();
    void writeDecision();

private:
    ModelContext *context() const { return m_profile->context(); }
    // Runs a pass; returns the keys written.
    QStringList pass(Server &server);

    // Rebuilt in init and dropped in cleanup, so each test starts on an empty profile.
    std::unique_ptr<TempProfile> m_profile;
    // Bookkeeping carried from one pass to the next; begin replaces it at the start of every pass.
    SyncMeta m_meta;
    SyncDocuments::Cache m_cache;
    // Source of the write stamps; init doesn't reset it, so stamps keep rising across the tests of
    // one run.
    int m_clock = 0;
};

void TestSyncStep::init()
{
    m_profile = std::make_unique<TempProfile>(QStringLiteral("system"));
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
    // The bookkeeping and cache belong to the single test object, so they are cleared here or they
    // would leak into the next test.
    m_meta = {};
    m_cache = {};
}

void TestSyncStep::cleanup() { m_profile.reset(); }

QStringList TestSyncStep::pass(Server &server)
{
    QStringList written;
    // begin runs before any key is looked at, so a change of user drops the old bookkeeping before
    // anything is compared.
    m_meta = SyncStep::begin(m_meta, QStringLiteral("user-1"), context());
    for (const QString &key : SyncDocuments::keys()) {
        QJsonValue local = SyncDocuments::document(key, context(), m_cache);
        const bool hasRow = server.contains(key);
        if (hasRow && SyncStep::needsPull(m_meta, key, server[key].updatedAt)) {
            // Must be worked out before pull, which replaces local and updates the bookkeeping;
            // when local was in step, the pulled value simply wins and nothing goes back.
            const bool inStep = SyncStep::unchanged(m_meta, key, local);
            local = SyncStep::pull(key, local, server[key].value, server[key].updatedAt, m_meta, m_cache, context());
            if (inStep)
                continue;
        }
        if (!SyncStep::needsWrite(m_meta, key, local, hasRow))
            continue;
        const QString stamp = QStringLiteral("t%1").arg(++m_clock);
        server[key] = {local, stamp};
        SyncStep::recordWrite(key, local, stamp, m_meta, m_cache);
        written.append(key);
    }
    // The model changes made by the pulls are saved once, after all keys.
    context()->save();
    return written;
}

// With the same user the stored meta comes back unchanged; with another user the pulled stamps and
// board signatures are dropped.
void TestSyncStep::storedBookkeepingOfTheSameUserIsKept()
{
    SyncMeta stored;
    stored.user = QStringLiteral("user-1");
    stored.boardSig.insert("shot", "sig");
    QCOMPARE(SyncStep::begin(stored, QStringLiteral("user-1"), context()), stored);
    const SyncMeta fresh = SyncStep::begin(stored, QStringLiteral("user-2"), context());
    QCOMPARE(fresh.user, std::optional<QString>(QStringLiteral("user-2")));
    QVERIFY(fresh.boardSig.isEmpty() && fresh.pulled.isEmpty());
    QCOMPARE(fresh.synced.keys(), QStringList{"settings"}); // an empty kit is no starter kit
}

void TestSyncStep::newDeviceTakesTheServersKitAndSettings()
{
    GearSeed::seedIfNeeded(context());
    QCOMPARE(context()->fetchCount<GearItem>(), 10);
    context()->insert(new LessonProgress(QStringLiteral("local-lesson")));
    Server server{
        {"gear", {json(R"([{"id":"g1","name":"FX3","kind":"camera"}])"), "s1"}},
        {"progress", {json(R"({"server-lesson":{"bestScore":2}})"), "s1"}},
        {"settings", {json(R"({"language":"pt","mode":"photo","region":"ntsc60Hz","web":1})"), "s1"}},
        {"shoots", {json(R"([{"id":"sh1","title":"Remote"}])"), "s1"}},
    };
    // Only progress and shoots go back to the server: the ten seeded items are replaced by the
    // server's single-item kit, not merged, while the local lesson is merged with the server's.
    const QStringList written = pass(server);
    QCOMPARE(written, (QStringList{"progress", "shoots"}));
    const QList<GearItem *> kit = context()->fetch<GearItem>();
    QCOMPARE(kit.size(), 1);
    QCOMPARE(kit.at(0)->name(), QStringLiteral("FX3"));
    QCOMPARE(Preferences::instance().appMode(), AppMode::photo);
    QCOMPARE(context()->fetchCount<LessonProgress>(), 2);
    QCOMPARE(server["progress"].value.toObject().keys(), (QStringList{"local-lesson", "server-lesson"}));
    QCOMPARE(context()->fetchCount<Shoot>(), 1);
    // The settings cache holds the server's web entry as pulled.
    QCOMPARE(m_cache.value("settings").value("web").toInt(), 1);
}

// After a seeded item is renamed, the server's kit is merged in rather than taken: 10 seeded plus
// 1 pulled gives 11, and the merged list is written back.
void TestSyncStep::editedKitIsMergedNotReplaced()
{
    GearSeed::seedIfNeeded(context());
    context()->fetch<GearItem>().at(0)->setName(QStringLiteral("My own A7"));
    Server server{{"gear", {json(R"([{"id":"g1","name":"FX3","kind":"camera"}])"), "s1"}}};
    QVERIFY(pass(server).contains("gear"));
    QCOMPARE(context()->fetchCount<GearItem>(), 11);
    QCOMPARE(server["gear"].value.toArray().size(), 11);
}

void TestSyncStep::newDeviceWithEmptyServerWritesAllFour()
{
    Server server;
    // Nothing is recorded yet, so every key is written in keys() order, empty documents included.
    QCOMPARE(pass(server), SyncDocuments::keys());
    QCOMPARE(server["progress"].value, QJsonValue(QJsonObject()));
    QCOMPARE(server["gear"].value, QJsonValue(QJsonArray()));
}

void TestSyncStep::secondPassDoesNothing()
{
    GearSeed::seedIfNeeded(context());
    context()->insert(new Shoot(QStringLiteral("Mine"), {}, ShootType::event, QDateTime::currentDateTime(), {}, true,
                                false, {}, {}, {}));
    Server server{{"settings", {json(R"({"mode":"photo"})"), "s1"}}};
    QVERIFY(!pass(server).isEmpty());
    // A second pass over the same rows must write nothing and leave the bookkeeping exactly as it
    // was.
    const SyncMeta after = m_meta;
    QCOMPARE(pass(server), QStringList());
    QCOMPARE(m_meta, after);
    // A row whose time reads differently counts as new: it is pulled, and being in step, not written back.
    server["settings"].updatedAt = QStringLiteral("s1 again");
    QCOMPARE(pass(server), QStringList());
    QCOMPARE(m_meta.pulled.value("settings"), QStringLiteral("s1 again"));
}

void TestSyncStep::writeDecision_data()
{
    // Each row gives the local JSON, whether its hash is recorded as synced, whether the server
    // has a row, and the expected needsWrite answer; with a recorded hash and no row, only a
    // non-empty document is written.
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<bool>("write");

    QTest::newRow("nothing recorded, empty") << QByteArray("[]") << false << true << true;
    QTest::newRow("recorded, row present") << QByteArray(R"([{"id":"a"}])") << true << true << false;
    QTest::newRow("recorded, no row, something") << QByteArray(R"([{"id":"a"}])") << true << false << true;
    QTest::newRow("recorded, no row, empty list") << QByteArray("[]") << true << false << false;
    QTest::newRow("recorded, no row, empty object") << QByteArray("{}") << true << false << false;
}

void TestSyncStep::writeDecision()
{
    QFETCH(QByteArray, local);
    QFETCH(bool, recorded);
    QFETCH(bool, hasRow);
    QFETCH(bool, write);
    SyncMeta meta;
    if (recorded)
        meta.synced.insert("k", SyncDocuments::hash(json(local)));
    QCOMPARE(SyncStep::needsWrite(meta, "k", json(local), hasRow), write);
    // In every row, a recorded hash that no longer matches the document forces a write.
    meta.synced.insert("k", QStringLiteral("other"));
    QVERIFY(SyncStep::needsWrite(meta, "k", json(local), hasRow));
}

QTEST_GUILESS_MAIN(TestSyncStep)
#include "tst_syncstep.moc"
