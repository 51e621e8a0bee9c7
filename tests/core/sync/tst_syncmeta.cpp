/*
 * Tests SyncMeta, the sync bookkeeping kept in the preference file and in a profile's ledger, and
 * SyncCache, the JSON file of cached documents. Before each test, init points Preferences and
 * XDG_DATA_HOME at a fresh temporary folder, so every read and write stays inside it. The meta
 * tests check round trips through store/load and toData/fromData, and check that a damaged record
 * reads as a default SyncMeta. They also check that per-shot storyboard maps go to the ledger
 * through keepBoard while the preference keeps the rest. The cache tests cover saving, reading
 * damaged files as empty, and how remember files a document under its cache keys.
 */
#include "Preferences.h"
#include "TempProfile.h"
#include "sync/SyncCache.h"
#include "sync/SyncMeta.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestSyncMeta : public QObject {
    Q_OBJECT

private slots:
    void init();

    void metaRoundTrip();
    void metaReading_data();
    void metaReading();
    void boardsLiveBesideTheRecords();
    void marksOfAnEarlierFormGoTheRestStays_data();
    void marksOfAnEarlierFormGoTheRestStays();

    void cacheRoundTripAndFolderCreation();
    void cacheReading_data();
    void cacheReading();
    void remember_data();
    void remember();

private:
    void writeCacheFile(const QByteArray &bytes);
    // Replaced in every init. Destroying the previous QTemporaryDir deletes its folder, so no
    // preference or cache file carries over between tests.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSyncMeta::init()
{
    // Assigning here releases the last test's folder before the new preference path is set.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Preferences::useFile(m_dir->filePath(QStringLiteral("prefs.ini")));
    // The app-data folder, under a fresh temporary home and not yet made.
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toUtf8());
    // This guard confirms that the cache path follows XDG_DATA_HOME. Without it, later cache tests
    // could write outside the temporary folder.
    QVERIFY(SyncCache::filePath().startsWith(m_dir->path()));
}

void TestSyncMeta::metaRoundTrip()
{
    // A preference file that was never written loads as a default-constructed SyncMeta.
    QCOMPARE(SyncMeta::load(), SyncMeta{});
    SyncMeta meta;
    meta.user = QStringLiteral("0f1e2d3c-aaaa-bbbb-cccc-000000000001");
    meta.pulled = {{"gear", "2026-12-12T10:00:00.123+00:00"}};
    meta.synced = {{"gear", QString(64, 'a')}, {"shoots", QString(64, 'b')}};
    meta.boardSig = {{"shot-1", "sig/1"}};
    meta.boardAt = {{"shot-1", "2026-12-12T10:00:00Z"}};
    meta.store();
    // Everything set above survives store and load, including the user and all four board and sync
    // maps.
    QCOMPARE(SyncMeta::load(), meta);
    // The optional maps are written only when they hold something, so that
    // bookkeeping without them is stored exactly as before.
    QVERIFY(!QJsonDocument::fromJson(meta.toData()).object().contains("boardLeftOut"));
    QVERIFY(!QJsonDocument::fromJson(meta.toData()).object().contains("boardSent"));
    meta.boardLeftOut = {{"shot-2", "2026-12-12T10:00:01Z"}};
    meta.boardSent = {{"shot-3", "sig/3"}};
    meta.store();
    QCOMPARE(SyncMeta::load(), meta);
    // With the user reset, the key is left out of the JSON entirely rather than written as null,
    // and fromData gives back an empty optional.
    SyncMeta noUser = meta;
    noUser.user.reset();
    QVERIFY(!QJsonDocument::fromJson(noUser.toData()).object().contains("user"));
    QCOMPARE(SyncMeta::fromData(noUser.toData()), noUser);
}

void TestSyncMeta::metaReading_data()
{
    // Each row gives raw preference bytes and says whether load should fall back to a default
    // SyncMeta.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("empty");

    // The four maps pulled, synced, boardSig and boardAt are required as string-to-string objects.
    // The user may be a string, absent or null.
    QTest::newRow("all four, user") << QByteArray(
                                           R"({"user":"u","pulled":{},"synced":{"a":"b"},"boardSig":{},"boardAt":{}})")
                                    << false;
    QTest::newRow("no user") << QByteArray(R"({"pulled":{},"synced":{"a":"b"},"boardSig":{},"boardAt":{}})") << false;
    QTest::newRow("null user") << QByteArray(
                                      R"({"user":null,"pulled":{},"synced":{"a":"b"},"boardSig":{},"boardAt":{}})")
                               << false;
    QTest::newRow("optional maps") << QByteArray(R"({"pulled":{},"synced":{"a":"b"},"boardSig":{},"boardAt":{},)"
                                                 R"("boardLeftOut":{"x":"t"},"boardSent":{"x":"s"}})")
                                   << false;
    // Malformed optional maps are dropped on their own and do not void the record, unlike a
    // required map of the wrong shape.
    QTest::newRow("optional maps malformed")
        << QByteArray(R"({"pulled":{},"synced":{"a":"b"},"boardSig":{},"boardAt":{},"boardLeftOut":[],"boardSent":1})")
        << false;
    // A single required map that is absent is enough to reject the whole record.
    QTest::newRow("boardAt missing") << QByteArray(R"({"user":"u","pulled":{},"synced":{},"boardSig":{}})") << true;
    QTest::newRow("map of numbers") << QByteArray(R"({"pulled":{"a":1},"synced":{},"boardSig":{},"boardAt":{}})")
                                    << true;
    QTest::newRow("map as list") << QByteArray(R"({"pulled":[],"synced":{},"boardSig":{},"boardAt":{}})") << true;
    QTest::newRow("array") << QByteArray("[]") << true;
    QTest::newRow("garbage") << QByteArray("{not json") << true;
    QTest::newRow("nothing") << QByteArray() << true;
}

void TestSyncMeta::metaReading()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, empty);
    // Writing the raw bytes skips SyncMeta::store, so load parses exactly the row's text.
    Preferences::instance().setSyncMeta(data);
    const SyncMeta meta = SyncMeta::load();
    QCOMPARE(meta == SyncMeta{}, empty);
    if (!empty) {
        QCOMPARE(meta.synced, (QMap<QString, QString>{{"a", "b"}}));
        // Only a string user yields a value. A null or absent user reads as no user.
        QCOMPARE(meta.user.has_value(), data.contains(R"("user":"u")"));
    }
}

// Each shot's storyboard entries are kept in the store, one entry a shot, and
// read back whole; the preference keeps the rest, its storyboard maps empty.
void TestSyncMeta::boardsLiveBesideTheRecords()
{
    TempProfile profile;
    QVERIFY2(profile.isOpen(), qPrintable(profile.error()));
    SyncMeta meta;
    meta.user = QStringLiteral("0f1e2d3c-aaaa-bbbb-cccc-000000000001");
    meta.pulled = {{"shoots", "2026-12-12T10:00:00.123+00:00"}};
    meta.synced = {{"shoots", QString(64, 'b')}};
    // A first pass of the user starts them afresh.
    SyncMeta::forgetBoards(profile.context(), *meta.user);
    meta.boardSig = {{"a", "sig/a"}, {"b", "sig/b"}};
    meta.boardAt = {{"a", "2026-12-12T10:00:00.000Z"}, {"b", ""}};
    meta.boardLeftOut = {{"c", "?2026-12-12T10:00:01.000Z"}};
    meta.boardSent = {{"a", "sig/a2"}};
    meta.boardSeen = {{"a", "2026-12-12T10:00:02.000Z"}};
    // One keepBoard call per shot id. Shot "c" appears only in boardLeftOut and is still expected
    // back.
    for (const char *id : {"a", "b", "c"})
        meta.keepBoard(profile.context(), QLatin1String(id));
    // storeDocuments writes the preference part. The checks below expect its storyboard maps to be
    // empty, because those entries live in the ledger.
    meta.storeDocuments();
    // Commits the context so that the ledger entries survive reopen.
    QVERIFY(profile.context()->save());

    const SyncMeta preference = SyncMeta::load();
    QCOMPARE(preference.user, meta.user);
    QCOMPARE(preference.pulled, meta.pulled);
    QCOMPARE(preference.synced, meta.synced);
    QVERIFY(preference.boardSig.isEmpty() && preference.boardAt.isEmpty());
    QVERIFY(preference.boardLeftOut.isEmpty() && preference.boardSent.isEmpty());
    // Reopening makes load(context) read the ledger from disk rather than from memory.
    QVERIFY(profile.reopen());
    // Loading with a context merges the preference and the ledger, and should rebuild every map,
    // boardSeen included.
    QCOMPARE(SyncMeta::load(profile.context()), meta);

    // One shot's entries change alone; a removal carried over leaves none.
    meta.boardSig.remove(QStringLiteral("b"));
    meta.boardAt.remove(QStringLiteral("b"));
    meta.boardSent.remove(QStringLiteral("a"));
    meta.boardSeen.remove(QStringLiteral("a"));
    // Only the two changed shots are rewritten. Shot b loses its sig and at entries, and shot a
    // loses its sent and seen entries.
    meta.keepBoard(profile.context(), QStringLiteral("b"));
    meta.keepBoard(profile.context(), QStringLiteral("a"));
    QVERIFY(profile.reopen());
    QCOMPARE(SyncMeta::load(profile.context()), meta);

    // Account deletion, or a first pass of the user again: nothing is left.
    SyncMeta::forgetBoards(profile.context(), *meta.user);
    // boardSent and boardSeen were already emptied above, so this copy has every storyboard map
    // empty.
    SyncMeta documents = meta;
    documents.boardSig.clear();
    documents.boardAt.clear();
    documents.boardLeftOut.clear();
    QCOMPARE(SyncMeta::load(profile.context()), documents);
}

// Marks written before a mark kept the object it saw on its own left "at" as
// the last exchange's (and removed it when no object was listed): they cannot
// say what stood there. They read as no mark, the rest of each entry as it
// was, and are kept so.
void TestSyncMeta::marksOfAnEarlierFormGoTheRestStays_data()
{
    // True writes the earlier data through SyncMeta::store into the preference. False writes it as
    // raw ledger entries.
    QTest::addColumn<bool>("inThePreference"); // the form before the ledger
    QTest::newRow("in the ledger") << false;
    QTest::newRow("in the preference") << true;
}
void TestSyncMeta::marksOfAnEarlierFormGoTheRestStays()
{
    QFETCH(bool, inThePreference);
    TempProfile profile;
    QVERIFY2(profile.isOpen(), qPrintable(profile.error()));
    const QString user = QStringLiteral("0f1e2d3c-aaaa-bbbb-cccc-000000000001");
    const QString t0 = QStringLiteral("2026-12-12T10:00:00.000Z"), t1 = QStringLiteral("2026-12-12T11:00:00.000Z");
    SyncMeta earlier;
    earlier.user = user;
    earlier.boardSig = {{"marked", "sig/1"}, {"settled", "sig/4"}};
    earlier.boardAt = {{"marked", t0}, {"settled", t1}};
    // These are the marks of the earlier form: "marked" has a sig and at beside its mark, and
    // "none listed" has only a mark.
    earlier.boardSent = {{"marked", "sig/2"}, {"none listed", "sig/3"}};
    if (inThePreference) {
        earlier.store();
    } else {
        SyncMeta documents = earlier;
        documents.storeDocuments();
        // Ledger entries for storyboards are grouped per user under this scope.
        const QString scope = QStringLiteral("storyboards/") + user;
        profile.context()->setLedgerEntry(scope, QString(QLatin1String("")), QByteArray("1"));
        // The raw JSON matches the earlier form: the mark sits in "sent" next to the last
        // exchange's sig and at.
        profile.context()->setLedgerEntry(
            scope, QStringLiteral("marked"),
            QByteArray(R"({"sig":"sig/1","at":"2026-12-12T10:00:00.000Z","sent":"sig/2"})"));
        profile.context()->setLedgerEntry(scope, QStringLiteral("none listed"), QByteArray(R"({"sent":"sig/3"})"));
        profile.context()->setLedgerEntry(scope, QStringLiteral("settled"),
                                          QByteArray(R"({"sig":"sig/4","at":"2026-12-12T11:00:00.000Z"})"));
        QVERIFY(profile.context()->save());
    }
    SyncMeta expected = earlier;
    // Only the marks are expected to vanish. Every sig and at entry stays as written.
    expected.boardSent.clear();

    const SyncMeta read = SyncMeta::load(profile.context());
    QCOMPARE(read, expected);
    // storeDocuments is callable on a const SyncMeta. Writing the read data back and reopening
    // must not bring the marks back.
    read.storeDocuments();
    QVERIFY(profile.context()->save());
    QVERIFY(profile.reopen());
    QCOMPARE(SyncMeta::load(profile.context()), expected);
}

void TestSyncMeta::writeCacheFile(const QByteArray &bytes)
{
    // The data folder under the temporary home does not exist yet, so it is created first.
    QVERIFY(QDir().mkpath(QFileInfo(SyncCache::filePath()).absolutePath()));
    QFile file(SyncCache::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile destructor closes the file, so the bytes are on disk before loadCache reads them.
    file.write(bytes);
}

void TestSyncMeta::cacheRoundTripAndFolderCreation()
{
    // With no cache file present, the loaded cache is empty.
    QCOMPARE(SyncCache::loadCache(), SyncDocuments::Cache{});
    const SyncDocuments::Cache cache{{"settings", QJsonObject{{"mode", "photo"}}},
                                     {"shoot:a", QJsonObject{{"id", "a"}, {"place", QJsonValue::Null}}}};
    // The folder under the temporary home is not made in init, so saveCache has to create it.
    SyncCache::saveCache(cache);
    QVERIFY(QFile::exists(SyncCache::filePath()));
    QCOMPARE(SyncCache::loadCache(), cache);
}

void TestSyncMeta::cacheReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::newRow("objects") << QByteArray(R"({"settings":{},"shoot:x":{"id":"x"}})") << 2;
    // A single entry that is not an object rejects the whole file, even though the other entry is
    // valid.
    QTest::newRow("settings is text") << QByteArray(R"({"settings":"x","shoot:x":{"id":"x"}})") << 0;
    QTest::newRow("array") << QByteArray(R"([{}])") << 0;
    QTest::newRow("malformed") << QByteArray(R"({"settings":{})") << 0;
}

void TestSyncMeta::cacheReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    writeCacheFile(bytes);
    QCOMPARE(SyncCache::loadCache().size(), entries);
}

void TestSyncMeta::remember_data()
{
    // The key names the document and the document holds its JSON text. The keys list gives every
    // cache key expected after remember.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("keys");

    // Shoots are filed as "shoot:" plus their text id. Elements with a non-text id or no id are
    // skipped, and cached entries the document does not name are kept.
    QTest::newRow("shoots by id, old entries stay")
        << "shoots" << QByteArray(R"([{"id":"a","v":2},{"id":3},{"title":"no id"}])")
        << QStringList{"shoot:a", "shoot:gone"};
    QTest::newRow("shoots with no id text") << "shoots" << QByteArray(R"([{"id":3}])") << QStringList{"shoot:gone"};
    // A list with any non-object element adds nothing.
    QTest::newRow("damaged shoots list") << "shoots" << QByteArray(R"([{"id":"a"},1])") << QStringList{"shoot:gone"};
    QTest::newRow("settings object") << "settings" << QByteArray(R"([{"mode":"photo"}])")
                                     << QStringList{"settings", "shoot:gone"};
    // Gear is filed as "gear:" plus its text id, while settings is filed under the single key
    // "settings".
    QTest::newRow("gear by id") << "gear" << QByteArray(R"([{"id":"a"},{"id":2}])")
                                << QStringList{"gear:a", "shoot:gone"};
    QTest::newRow("progress is not cached") << "progress" << QByteArray(R"([{"a":{}}])") << QStringList{"shoot:gone"};
}

void TestSyncMeta::remember()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, document);
    QFETCH(QStringList, keys);
    SyncDocuments::Cache cache{{"shoot:gone", QJsonObject{{"id", "gone"}}}, {"shoot:a", QJsonObject{{"v", 1}}}};
    // The cache holds "shoot:a" at the start only when the row expects it afterwards. That way,
    // rows which add nothing start without it.
    if (!keys.contains("shoot:a"))
        cache.remove("shoot:a");
    QJsonValue value = QJsonDocument::fromJson(document).array();
    // Settings and progress are single objects, so the value is taken out of the one-element
    // array.
    if (key == QLatin1String("settings") || key == QLatin1String("progress"))
        value = value.toArray().at(0);
    SyncCache::remember(key, value, cache);
    QCOMPARE(cache.keys(), keys);
    // The new object replaces the cached "shoot:a" outright, so v changes from 1 to 2.
    if (key == QLatin1String("shoots") && keys.contains("shoot:a"))
        QCOMPARE(cache.value("shoot:a").value("v").toInt(), 2);
}

QTEST_GUILESS_MAIN(TestSyncMeta)
#include "tst_syncmeta.moc"
