/*
 * Tests the sync document helpers: the fixed key order, the lenient readers that turn any JSON
 * value into an object, list, string, flag, number or localized text, the SHA-256 content hash,
 * and the per-key merge of local and server documents, with and without cached copies of items.
 * Fixtures are JSON text parsed by json(), and merged results are compared through text(). init
 * gives every test a fresh preferences file, so a language set in one row never reaches another.
 */
#include "Preferences.h"
#include "sync/SyncDocuments.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

// One JSON value from its text; "absent" stands for a missing member.
QJsonValue json(const QByteArray &text)
{
    // "absent" is not valid JSON, so it is checked first; the Undefined value lets rows test a
    // missing member apart from null.
    if (text == "absent")
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError error;
    // Wrapping in brackets lets scalars such as "x", 2.5 or null parse, since a QJsonDocument
    // holds only an array or object.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]", &error);
    // A malformed fixture aborts the run instead of comparing against an empty value.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", text.constData());
    return doc.array().at(0);
}

QByteArray text(const QJsonValue &value)
{
    // Writes the value inside a one-element array, then strips "[" and "]", so scalars get a
    // compact form too; a merged 4 and an expected 4.0 both write as 4.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

} // namespace

class TestSyncDocuments : public QObject {
    Q_OBJECT

private slots:
    void init();

    void keysInPassOrder();
    void readingRules_data();
    void readingRules();
    void textReadsTheResolvedLanguage_data();
    void textReadsTheResolvedLanguage();

    void hashIgnoresMemberOrderButNotElementOrder();
    void hashIsExactSha256OfSortedCompactText_data();
    void hashIsExactSha256OfSortedCompactText();
    void unwritableDocumentsHashEmpty();

    void merge_data();
    void merge();
    void mergeByItemAgainstCachedCopies_data();
    void mergeByItemAgainstCachedCopies();

private:
    // Replacing this in init destroys the previous temporary directory along with its preferences
    // file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSyncDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Preferences then start from defaults in a file the test owns.
    Preferences::useFile(m_dir->filePath(QStringLiteral("prefs.ini")));
}

void TestSyncDocuments::keysInPassOrder()
{
    // The exact order is pinned, so adding or reordering a key must change this list.
    QCOMPARE(SyncDocuments::keys(), (QStringList{"gear", "progress", "settings", "shoots"}));
}

// Each row gives every reader's result for one input; asObject is "{}" wherever object() falls
// back.
void TestSyncDocuments::readingRules_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("asObject");
    QTest::addColumn<int>("listLength");   // -1: not a list of objects
    QTest::addColumn<QString>("asString"); // "-" for none
    QTest::addColumn<QString>("asBoolean");
    QTest::addColumn<QString>("asNumber");

    QTest::newRow("object") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1})") << -1 << "-"
                            << "-"
                            << "-";
    // A list of objects reads as a list, yet object() still falls back to an empty object.
    QTest::newRow("list of objects") << QByteArray(R"([{},{"a":1}])") << QByteArray("{}") << 2 << "-"
                                     << "-"
                                     << "-";
    // An empty list counts as a list of objects with no elements.
    QTest::newRow("empty list") << QByteArray("[]") << QByteArray("{}") << 0 << "-"
                                << "-"
                                << "-";
    // One non-object element rejects the whole list, not just that element.
    QTest::newRow("one element no object") << QByteArray(R"([{},3])") << QByteArray("{}") << -1 << "-"
                                           << "-"
                                           << "-";
    QTest::newRow("string") << QByteArray(R"("x")") << QByteArray("{}") << -1 << "x"
                            << "-"
                            << "-";
    // A digits string stays a string and reads as neither number nor flag.
    QTest::newRow("digits string") << QByteArray(R"("1")") << QByteArray("{}") << -1 << "1"
                                   << "-"
                                   << "-";
    QTest::newRow("true") << QByteArray("true") << QByteArray("{}") << -1 << "-"
                          << "true"
                          << "1";
    QTest::newRow("false") << QByteArray("false") << QByteArray("{}") << -1 << "-"
                           << "false"
                           << "0";
    // Numbers 1 and 0 read as flags, and true and false as 1 and 0, but 2 below has no flag
    // reading.
    QTest::newRow("one") << QByteArray("1") << QByteArray("{}") << -1 << "-"
                         << "true"
                         << "1";
    QTest::newRow("zero as 0.0") << QByteArray("0.0") << QByteArray("{}") << -1 << "-"
                                 << "false"
                                 << "0";
    QTest::newRow("two") << QByteArray("2") << QByteArray("{}") << -1 << "-"
                         << "-"
                         << "2";
    QTest::newRow("fraction") << QByteArray("2.5") << QByteArray("{}") << -1 << "-"
                              << "-"
                              << "2.5";
    // Null and a missing member have no reading of any kind.
    QTest::newRow("null") << QByteArray("null") << QByteArray("{}") << -1 << "-"
                          << "-"
                          << "-";
    QTest::newRow("absent") << QByteArray("absent") << QByteArray("{}") << -1 << "-"
                            << "-"
                            << "-";
}

void TestSyncDocuments::readingRules()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, asObject);
    QFETCH(int, listLength);
    QFETCH(QString, asString);
    QFETCH(QString, asBoolean);
    QFETCH(QString, asNumber);
    const QJsonValue v = json(value);

    QCOMPARE(QJsonValue(SyncDocuments::object(v)), json(asObject));
    QCOMPARE(SyncDocuments::isListOfObjects(v), listLength >= 0);
    // objects() must be empty whenever listLength is -1, hence the clamp to zero.
    QCOMPARE(SyncDocuments::objects(v).size(), std::max(listLength, 0));
    QCOMPARE(SyncDocuments::string(v).value_or(QStringLiteral("-")), asString);
    const auto flag = SyncDocuments::boolean(v);
    QCOMPARE(flag ? QString::fromLatin1(*flag ? "true" : "false") : QStringLiteral("-"), asBoolean);
    const auto n = SyncDocuments::number(v);
    QCOMPARE(n ? QString::number(*n) : QStringLiteral("-"), asNumber);
}

// A plain string is returned in any language, an object yields its member for the language, and
// anything else gives "".
void TestSyncDocuments::textReadsTheResolvedLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    const QByteArray both = R"({"en":"Ceremony","pt":"Cerimónia"})";
    QTest::newRow("string") << "pt" << QByteArray(R"("plain")") << "plain";
    QTest::newRow("empty string") << "pt" << QByteArray(R"("")") << "";
    QTest::newRow("both, pt") << "pt" << both << "Cerimónia";
    QTest::newRow("both, en") << "en" << both << "Ceremony";
    // Reading in pt, a non-string pt member falls back to the en text.
    QTest::newRow("pt is a number") << "pt" << QByteArray(R"({"en":"Ceremony","pt":3})") << "Ceremony";
    // The fallback runs only toward en: reading in en with only pt present gives "".
    QTest::newRow("only pt, read in en") << "en" << QByteArray(R"({"pt":"Cerimónia"})") << "";
    QTest::newRow("en is no string") << "en" << QByteArray(R"({"en":true,"pt":"x"})") << "";
    QTest::newRow("array") << "en" << QByteArray(R"(["a"])") << "";
    QTest::newRow("null") << "en" << QByteArray("null") << "";
    QTest::newRow("number") << "en" << QByteArray("4") << "";
    QTest::newRow("absent") << "en" << QByteArray("absent") << "";
}

void TestSyncDocuments::textReadsTheResolvedLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    // text() depends on the language set in preferences, so it is set before the call.
    Preferences::instance().setAppLanguage(language);
    QCOMPARE(SyncDocuments::text(json(value)), expected);
}

void TestSyncDocuments::hashIgnoresMemberOrderButNotElementOrder()
{
    // These differ only in member order at both levels, so equal hashes show members are sorted
    // first.
    const QString a = SyncDocuments::hash(json(R"({"b":1,"a":{"y":2,"x":[1,2]}})"));
    const QString b = SyncDocuments::hash(json(R"({"a":{"x":[1,2],"y":2},"b":1})"));
    QCOMPARE(a, b);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(a).hasMatch());
    // Element order counts, and an empty object and an empty list hash differently.
    QVERIFY(SyncDocuments::hash(json("[1,2]")) != SyncDocuments::hash(json("[2,1]")));
    QVERIFY(SyncDocuments::hash(json("{}")) != SyncDocuments::hash(json("[]")));
}

// The digest of the exact compact text, with the document under "v", keys sorted and "/" escaped.
void TestSyncDocuments::hashIsExactSha256OfSortedCompactText_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("bare string") << QByteArray(R"("a")") << QByteArray(R"({"v":"a"})");
    // The expected bytes write the solidus as \/, so a hasher leaving "/" bare gives another
    // digest.
    QTest::newRow("solidus escaped") << QByteArray(R"("16/9")") << QByteArray(R"({"v":"16\/9"})");
    QTest::newRow("sorted nested") << QByteArray(R"({"z":[{"b":true,"a":null}],"m":2})")
                                   << QByteArray(R"({"v":{"m":2,"z":[{"a":null,"b":true}]}})");
    QTest::newRow("empty list") << QByteArray("[]") << QByteArray(R"({"v":[]})");
}

void TestSyncDocuments::hashIsExactSha256OfSortedCompactText()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, written);
    // The digest is computed independently from the written bytes, pinning the exact byte form,
    // not just stability.
    const QString expected = QString::fromLatin1(QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex());
    QCOMPARE(SyncDocuments::hash(json(document)), expected);
}

void TestSyncDocuments::unwritableDocumentsHashEmpty()
{
    // Infinity and NaN have no JSON number form and Undefined has no text, so hash() returns an
    // empty string.
    QCOMPARE(SyncDocuments::hash(QJsonObject{{"x", std::numeric_limits<double>::infinity()}}), QString());
    QCOMPARE(SyncDocuments::hash(QJsonArray{std::nan("")}), QString());
    QCOMPARE(SyncDocuments::hash(QJsonValue(QJsonValue::Undefined)), QString());
}

void TestSyncDocuments::merge_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QByteArray>("remote");
    QTest::addColumn<QByteArray>("expected");

    // Local items come first in their order; server items are appended unless a local item has
    // their id, so "C" drops while both id "2" items and the id-less "D" stay.
    QTest::newRow("list: local wins by id, server extras appended")
        << "gear" << QByteArray(R"([{"id":"1","n":"A"},{"n":"B"}])")
        << QByteArray(R"([{"id":"1","n":"C"},{"n":"D"},{"id":"2","n":"E"},{"id":"2","n":"F"}])")
        << QByteArray(R"([{"id":"1","n":"A"},{"n":"B"},{"n":"D"},{"id":"2","n":"E"},{"id":"2","n":"F"}])");
    // A local id of "" hides server items lacking a string id, the id-less one and numeric 7
    // alike, while above a local item with no id hid nothing.
    QTest::newRow("list: empty local id hides server items without id")
        << "shoots" << QByteArray(R"([{"id":""}])") << QByteArray(R"([{"n":"D"},{"id":7}])")
        << QByteArray(R"([{"id":""}])");
    // A server list with any non-object element reads as empty, leaving only local items.
    QTest::newRow("list: damaged server list reads empty")
        << "shoots" << QByteArray(R"([{"id":"1"}])") << QByteArray(R"([{"id":"2"},5])")
        << QByteArray(R"([{"id":"1"}])");
    QTest::newRow("list: server object, not list")
        << "gear" << QByteArray("[]") << QByteArray(R"({"id":"2"})") << QByteArray("[]");
    QTest::newRow("unknown key takes the list rule")
        << "other" << QByteArray(R"([{"id":"1"}])") << QByteArray(R"([{"id":"2"}])")
        << QByteArray(R"([{"id":"1"},{"id":"2"}])");

    // Members merge one by one: local "photo" wins and the server-only "theme" is added.
    QTest::newRow("settings: local over server")
        << "settings" << QByteArray(R"({"mode":"photo","local":1})") << QByteArray(R"({"mode":"video","theme":"dark"})")
        << QByteArray(R"({"mode":"photo","local":1,"theme":"dark"})");
    QTest::newRow("settings: server no object")
        << "settings" << QByteArray(R"({"mode":"photo"})") << QByteArray("[1]") << QByteArray(R"({"mode":"photo"})");

    // When both sides hold an object for a lesson, exactly five members result: a flag is true if
    // either side's is, a number takes the larger value (3 and 4 give 4, 950 and 900 give 950),
    // and "extra" is dropped.
    QTest::newRow("progress: both sides combine, extras dropped")
        << "progress"
        << QByteArray(R"({"l1":{"cardsRead":false,"bestScore":3,"quizTotal":5,"drillDone":true,"updatedAt":950}})")
        << QByteArray(R"({"l1":{"cardsRead":true,"bestScore":4,"quizTotal":5,"updatedAt":900,"extra":1}})")
        << QByteArray(
               R"({"l1":{"cardsRead":true,"bestScore":4.0,"quizTotal":5.0,"drillDone":true,"updatedAt":950.0}})");
    // Members use the flag and number readings: 1 is true, the strings "9" and "true" read as 0
    // and false, and bestScore is the larger of 0 and -2; members missing on both sides become
    // false or 0.
    QTest::newRow("progress: 1 is true, string is false and 0")
        << "progress" << QByteArray(R"({"l":{"cardsRead":1,"bestScore":"9"}})")
        << QByteArray(R"({"l":{"drillDone":"true","bestScore":-2}})")
        << QByteArray(R"({"l":{"cardsRead":true,"bestScore":0,"quizTotal":0,"drillDone":false,"updatedAt":0}})");
    // A lesson on one side only is copied unchanged, extra members and non-object values included.
    QTest::newRow("progress: one side only")
        << "progress" << QByteArray(R"({"mine":{"bestScore":1,"note":"kept"}})") << QByteArray(R"({"theirs":7})")
        << QByteArray(R"({"mine":{"bestScore":1,"note":"kept"},"theirs":7})");
    // If only one side holds an object for a lesson, that object is taken whole.
    QTest::newRow("progress: local object replaces a server number")
        << "progress" << QByteArray(R"({"l":{"bestScore":1}})") << QByteArray(R"({"l":7})")
        << QByteArray(R"({"l":{"bestScore":1}})");
    QTest::newRow("progress: local non-object keeps the server's")
        << "progress" << QByteArray(R"({"l":"x"})") << QByteArray(R"({"l":{"bestScore":2}})")
        << QByteArray(R"({"l":{"bestScore":2}})");
}

void TestSyncDocuments::merge()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, remote);
    QFETCH(QByteArray, expected);
    const QJsonValue merged = SyncDocuments::merge(key, json(local), json(remote));
    QCOMPARE(text(merged), text(json(expected)));
}

void TestSyncDocuments::mergeByItemAgainstCachedCopies_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QByteArray>("remote");
    QTest::addColumn<QByteArray>("cache"); // cache key -> object
    QTest::addColumn<QByteArray>("expected");

    // Local x equals its cached copy regardless of member order, so the server's x wins; local y
    // differs from its copy and stays.
    QTest::newRow("shoots: unchanged here takes the server's, changed here stays")
        << "shoots" << QByteArray(R"([{"id":"x","v":1},{"id":"y","v":5}])")
        << QByteArray(R"([{"id":"x","v":2},{"id":"y","v":1}])")
        << QByteArray(R"({"shoot:x":{"v":1,"id":"x"},"shoot:y":{"id":"y","v":1}})")
        << QByteArray(R"([{"id":"x","v":2},{"id":"y","v":5}])");
    // With no cached copy a local item counts as changed and wins.
    QTest::newRow("shoots: no cached copy, local wins")
        << "shoots" << QByteArray(R"([{"id":"x","v":1}])") << QByteArray(R"([{"id":"x","v":2}])") << QByteArray(R"({})")
        << QByteArray(R"([{"id":"x","v":1}])");
    QTest::newRow("shoots: one side only as before")
        << "shoots" << QByteArray(R"([{"id":"x","v":1}])") << QByteArray(R"([{"id":"z","v":2}])")
        << QByteArray(R"({"shoot:x":{"id":"x","v":1},"shoot:z":{"id":"z","v":0}})")
        << QByteArray(R"([{"id":"x","v":1},{"id":"z","v":2}])");
    // Gear reads only "gear:" entries: "shoot:b" matches local b but is ignored, "gear:b" differs
    // so local b stays, and unchanged a takes A2, in local order.
    QTest::newRow("gear: by its own cache entries, in local order")
        << "gear" << QByteArray(R"([{"id":"b","n":"B"},{"id":"a","n":"A"}])")
        << QByteArray(R"([{"id":"a","n":"A2"},{"id":"b","n":"B2"}])")
        << QByteArray(R"({"gear:a":{"id":"a","n":"A"},"gear:b":{"id":"b","n":"old"},"shoot:b":{"id":"b","n":"B"}})")
        << QByteArray(R"([{"id":"b","n":"B"},{"id":"a","n":"A2"}])");
    // Of two server items sharing an id, only the first replaces the unchanged local item.
    QTest::newRow("gear: the first server item of an id")
        << "gear" << QByteArray(R"([{"id":"a","n":"A"}])") << QByteArray(R"([{"id":"a","n":"1"},{"id":"a","n":"2"}])")
        << QByteArray(R"({"gear:a":{"id":"a","n":"A"}})") << QByteArray(R"([{"id":"a","n":"1"}])");
    // Settings ignore the cache, even an entry named "settings", and local members still win.
    QTest::newRow("settings are untouched by the cache")
        << "settings" << QByteArray(R"({"mode":"photo"})") << QByteArray(R"({"mode":"video"})")
        << QByteArray(R"({"settings":{"mode":"photo"}})") << QByteArray(R"({"mode":"photo"})");
}

void TestSyncDocuments::mergeByItemAgainstCachedCopies()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, remote);
    QFETCH(QByteArray, cache);
    QFETCH(QByteArray, expected);
    SyncDocuments::Cache copies;
    const QJsonObject entries = json(cache).toObject();
    // Each cache entry is copied in as an object; a non-object value would turn into an empty one.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        copies.insert(it.key(), it.value().toObject());
    const QJsonValue merged = SyncDocuments::merge(key, json(local), json(remote), copies);
    QCOMPARE(text(merged), text(json(expected)));
}

QTEST_GUILESS_MAIN(TestSyncDocuments)
#include "tst_syncdocuments.moc"
