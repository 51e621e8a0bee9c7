/*
 * Checks the JSON encoding of review checks and timelines, and the raw strings of the review
 * enums. Each type is written with toJson or toJsonBytes and read back with fromJson or
 * fromJsonBytes. A read returns an empty optional on malformed input and, when given a pointer,
 * fills an error text. Lists of checks decode all or nothing, and a timeline holding a non-finite
 * number cannot be encoded at all.
 */
#include "ReviewTypes.h"

#include <QJsonDocument>
#include <QTest>
#include <limits>

class TestReviewTypes : public QObject {
    Q_OBJECT

private slots:
    void rawValues();
    void checkRoundTrip_data();
    void checkRoundTrip();
    void checkJsonShape();
    void checkDecodingIsStrict_data();
    void checkDecodingIsStrict();
    void checkListAllOrNothing();
    void timelineRoundTrip();
    void timelineUnreadable_data();
    void timelineUnreadable();
    void timelineWithNonFiniteCannotBeEncoded();
};

namespace {
// withFix chooses a warn with advice, otherwise a pass without. The escaped quotes in why must
// survive JSON escaping for the round trip to compare equal.
ReviewCheck sampleCheck(bool withFix)
{
    ReviewCheck c;
    c.id = CheckID::audioLevel;
    c.status = withFix ? CheckStatus::warn : CheckStatus::pass;
    c.value = L("-28 dB");
    c.what = L("Speech is a little quiet.", "A voz está um pouco baixa.");
    c.why = L("Quiet sound \"hisses\" when raised.", "Som baixo ganha ruído ao subir.");
    if (withFix)
        c.fix = L("Raise the input gain.", "Sobe o ganho de entrada.");
    return c;
}

// One complete, valid check object. The strictness tests start from it and break one field at a
// time.
QByteArray validCheckJson()
{
    return R"({"id":"shake","status":"fail","value":{"en":"1.2","pt":"1,2"},)"
           R"("what":{"en":"w","pt":"o"},"why":{"en":"y","pt":"p"}})";
}
} // namespace

void TestReviewTypes::rawValues()
{
    // Checks the number of ids, a few raw names, and that every id survives a rawValue/enumFromRaw
    // round trip. Lookup is case-sensitive, so highIso is rejected.
    QCOMPARE(EnumTraits<CheckID>::all.size(), 18u);
    QCOMPARE(rawValue(CheckID::exposure), QStringLiteral("exposure"));
    QCOMPARE(rawValue(CheckID::faceFocus), QStringLiteral("faceFocus"));
    QCOMPARE(rawValue(CheckID::highISO), QStringLiteral("highISO"));
    QCOMPARE(rawValue(CheckID::file), QStringLiteral("file"));
    for (CheckID id : EnumTraits<CheckID>::all)
        QCOMPARE(enumFromRaw<CheckID>(rawValue(id)), std::optional(id));
    QVERIFY(!enumFromRaw<CheckID>(u"highIso"));

    QStringList statuses;
    for (CheckStatus s : EnumTraits<CheckStatus>::all)
        statuses << rawValue(s);
    // The statuses come out in declaration order, which is also the order the < comparisons below
    // rely on.
    QCOMPARE(statuses, QStringList({"fail", "warn", "pass", "info"}));
    QVERIFY(CheckStatus::fail < CheckStatus::warn && CheckStatus::pass < CheckStatus::info);
    QCOMPARE(rawValue(ReviewKind::photo), QStringLiteral("photo"));
    QVERIFY(!enumFromRaw<ReviewKind>(u"PHOTO"));
}

void TestReviewTypes::checkRoundTrip_data()
{
    QTest::addColumn<bool>("withFix");
    QTest::newRow("with fix") << true;
    QTest::newRow("without fix") << false;
}

void TestReviewTypes::checkRoundTrip()
{
    QFETCH(bool, withFix);
    const ReviewCheck c = sampleCheck(withFix);
    // Both variants go into one list, so each row checks an element with a fix next to one
    // without.
    const QByteArray bytes = ReviewCheck::listToJsonBytes({c, sampleCheck(!withFix)});
    QString error;
    // The error text is passed in so a failed decode shows its reason in the QVERIFY2 message.
    const auto back = ReviewCheck::listFromJsonBytes(bytes, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->size(), 2);
    QCOMPARE(back->at(0), c);
    QCOMPARE(back->at(0).fix.has_value(), withFix);
    QCOMPARE(back->at(1), sampleCheck(!withFix));
    // Equal checks must hash equal, or they would misbehave as keys of hashed containers.
    QCOMPARE(qHash(back->at(0)), qHash(c));
}

void TestReviewTypes::checkJsonShape()
{
    const QJsonObject with = sampleCheck(true).toJson();
    // QJsonObject keeps its keys sorted, so this list is alphabetical whatever order toJson
    // inserts them in.
    QCOMPARE(with.keys(), QStringList({"fix", "id", "status", "value", "what", "why"}));
    QCOMPARE(with.value("id").toString(), QStringLiteral("audioLevel"));
    QCOMPARE(with.value("status").toString(), QStringLiteral("warn"));
    QCOMPARE(with.value("fix").toObject().value("pt").toString(), QStringLiteral("Sobe o ganho de entrada."));
    // No advice: the key is left out rather than written as null.
    QVERIFY(!sampleCheck(false).toJson().contains("fix"));

    // Keys in any order, unknown keys ignored, a null fix is no fix.
    const QByteArray reordered = R"([{"why":{"pt":"p","en":"y"},"extra":1,"fix":null,"what":{"en":"w","pt":"o"},)"
                                 R"("value":{"en":"v","pt":"v"},"status":"info","id":"file"}])";
    const auto list = ReviewCheck::listFromJsonBytes(reordered);
    QVERIFY(list);
    QCOMPARE(list->first().id, CheckID::file);
    QCOMPARE(list->first().status, CheckStatus::info);
    QCOMPARE(list->first().why, L("y", "p"));
    QVERIFY(!list->first().fix);
}

void TestReviewTypes::checkDecodingIsStrict_data()
{
    QTest::addColumn<QString>("key");
    // An Undefined value cannot be stored in a JSON object, so it marks the rows that remove the
    // key instead.
    QTest::addColumn<QJsonValue>("replacement"); // undefined: remove the key

    QTest::newRow("no id") << "id" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("unknown id") << "id" << QJsonValue("wobble");
    QTest::newRow("id in other case") << "id" << QJsonValue("Shake");
    QTest::newRow("id as number") << "id" << QJsonValue(4);
    QTest::newRow("no status") << "status" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("unknown status") << "status" << QJsonValue("ok");
    QTest::newRow("no value") << "value" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("value as string") << "value" << QJsonValue("1.2");
    QTest::newRow("what without pt") << "what" << QJsonValue(QJsonObject{{"en", "w"}});
    QTest::newRow("why null") << "why" << QJsonValue(QJsonValue::Null);
    QTest::newRow("fix as string") << "fix" << QJsonValue("do this");
    QTest::newRow("fix without en") << "fix" << QJsonValue(QJsonObject{{"pt", "faz"}});
}

void TestReviewTypes::checkDecodingIsStrict()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, replacement);
    QJsonObject o = QJsonDocument::fromJson(validCheckJson()).object();
    // The untouched object must decode first, so a failure below comes from the one replaced
    // field.
    QVERIFY(ReviewCheck::fromJson(o));
    if (replacement.isUndefined())
        o.remove(key);
    else
        o.insert(key, replacement);
    QString error;
    QVERIFY(!ReviewCheck::fromJson(o, &error));
    // Every rejection must also explain itself through the error text.
    QVERIFY(!error.isEmpty());
}

void TestReviewTypes::checkListAllOrNothing()
{
    // An empty array is a valid empty list. Empty bytes, an object, truncated text, a partial
    // element, or a number element each make the whole list fail.
    QVERIFY(ReviewCheck::listFromJsonBytes("[]").value().isEmpty());
    QVERIFY(!ReviewCheck::listFromJsonBytes(QByteArray()));
    QVERIFY(!ReviewCheck::listFromJsonBytes("{}"));
    QVERIFY(!ReviewCheck::listFromJsonBytes("[" + validCheckJson()));
    QVERIFY(ReviewCheck::listFromJsonBytes("[" + validCheckJson() + "]"));
    QVERIFY(!ReviewCheck::listFromJsonBytes("[" + validCheckJson() + R"(,{"id":"shake"}])"));
    QVERIFY(!ReviewCheck::listFromJsonBytes("[" + validCheckJson() + ",3]"));
}

void TestReviewTypes::timelineRoundTrip()
{
    ReviewTimeline timeline;
    timeline.exposure = {{0, 41.5}, {0.5, 43}};
    timeline.motion = {{1.25, 0.125}};
    // Fractions such as 0.125 and -1e-3 must come back exactly equal, not approximately.
    timeline.audio = {{0, -23.75}, {0.5, -60}, {1, -1e-3}};
    const QByteArray bytes = timeline.toJsonBytes();
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(ReviewTimeline::fromJsonBytes(bytes), std::optional(timeline));

    // Whole numbers are numbers too, and empty series are fine.
    const auto ints = ReviewTimeline::fromJsonBytes(R"({"audio":[],"motion":[],"exposure":[{"v":50,"t":2}]})");
    QVERIFY(ints);
    QCOMPARE(ints->exposure, QList<TimePoint>({{2, 50}}));
    // Empty series are still written, with keys in sorted order and no whitespace.
    QCOMPARE(ReviewTimeline().toJsonBytes(), QByteArray(R"({"audio":[],"exposure":[],"motion":[]})"));
}

void TestReviewTypes::timelineUnreadable_data()
{
    // Each row must be rejected: no data, non-JSON text, a top-level array, a missing or non-array
    // series, a point without v, a string v, and a null point.
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty data") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("exposure");
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("missing audio") << QByteArray(R"({"exposure":[],"motion":[]})");
    QTest::newRow("series not array") << QByteArray(R"({"exposure":{},"motion":[],"audio":[]})");
    QTest::newRow("point without v") << QByteArray(R"({"exposure":[{"t":1}],"motion":[],"audio":[]})");
    QTest::newRow("v as string") << QByteArray(R"({"exposure":[],"motion":[{"t":1,"v":"2"}],"audio":[]})");
    QTest::newRow("point null") << QByteArray(R"({"exposure":[],"motion":[],"audio":[null]})");
}

void TestReviewTypes::timelineUnreadable()
{
    QFETCH(QByteArray, json);
    QString error;
    QVERIFY(!ReviewTimeline::fromJsonBytes(json, &error));
    QVERIFY(!error.isEmpty());
}

void TestReviewTypes::timelineWithNonFiniteCannotBeEncoded()
{
    ReviewTimeline timeline;
    timeline.exposure = {{0, 40}};
    timeline.audio = {{0, -std::numeric_limits<double>::infinity()}};
    // toJson gives no value when a point is infinite, and toJsonBytes gives empty bytes. A NaN
    // time fails the same way.
    QVERIFY(!timeline.toJson());
    QVERIFY(timeline.toJsonBytes().isEmpty());
    timeline.audio = {{std::numeric_limits<double>::quiet_NaN(), -20}};
    QVERIFY(timeline.toJsonBytes().isEmpty());
}

QTEST_APPLESS_MAIN(TestReviewTypes)
#include "tst_reviewtypes.moc"
