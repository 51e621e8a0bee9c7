/*
 * Tests JsonWriter::write in two data-driven pairs. writes_data gives a value, the indented and
 * escapeSlash options and the exact bytes expected, and writes checks those bytes and then reads
 * the text back through QJsonDocument. The refusal pair feeds values that JSON cannot represent
 * and expects std::nullopt together with a filled-in error message.
 */
#include "JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <limits>

// Holds no state; QTest runs each slot with its _data slot once per row.
class TestJsonWriter : public QObject {
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void refusesWhatJsonCannotHold_data();
    void refusesWhatJsonCannotHold();
};

void TestJsonWriter::writes_data()
{
    // Each row pairs a value and two option flags with the exact bytes the writer must produce.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("indented");
    QTest::addColumn<bool>("escapeSlash");
    QTest::addColumn<QByteArray>("expected");

    // Code-point order: U+1F600 sorts after U+FFFF, unlike UTF-16 order.
    QTest::newRow("keys by code point")
        << QJsonValue(QJsonObject{{"b", 1},
                                  {"a", 2},
                                  {QStringLiteral("é"), 3},
                                  {QStringLiteral("\U0001F600"), 4},
                                  {QString(QChar(0xFFFF)), 5},
                                  {"B", 6},
                                  {"", 7}})
        << false << false
        << QByteArray("{\"\":7,\"B\":6,\"a\":2,\"b\":1,\"\xC3\xA9\":3,\"\xEF\xBF\xBF\":5,\"\xF0\x9F\x98\x80\":4}");
    // Sorting reaches objects nested inside arrays, so "b","a" in the inner object comes out as
    // "a","b".
    QTest::newRow("sorted at every depth")
        << QJsonValue(QJsonObject{{"z", QJsonArray{QJsonObject{{"b", 1}, {"a", QJsonObject{{"d", 1}, {"c", 2}}}}}}})
        << false << false << QByteArray(R"({"z":[{"a":{"c":2,"d":1},"b":1}]})");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it only comes out exact if
    // qint64 values stay integers. Also expected: -0.0 is written as 0, whole doubles such as 5.0
    // lose their fraction, and exponents carry a sign and at least two digits (1e+300, 1.5e-07).
    QTest::newRow("numbers") << QJsonValue(QJsonArray{qint64(9007199254740993), std::numeric_limits<qint64>::min(), 0.1,
                                                      1e300, -0.0, 5.0, 38.7223, -9.1393, 1.5e-7, 2251799813685248.5,
                                                      1e17})
                             << false << false
                             << QByteArray("[9007199254740993,-9223372036854775808,0.1,1e+300,0,5,38.7223,-9.1393,1.5e-"
                                           "07,2251799813685248.5,1e+17]");
    QTest::newRow("escapes")
        << QJsonValue(QJsonArray{QStringLiteral("\"\\\n\t\b\f\r") + QChar(1) + QChar(0x1f) + QChar(0x7f),
                                 QStringLiteral("ç東\u2028"), true, false, QJsonValue()})
        << false << false
        << QByteArray("[\"\\\"\\\\\\n\\t\\b\\f\\r\\u0001\\u001f\x7f\",\"ç東\u2028\",true,false,null]");
    QTest::newRow("solidus kept") << QJsonValue(QJsonObject{{"a/b", "image/png"}}) << false << false
                                  << QByteArray(R"({"a/b":"image/png"})");
    // With escapeSlash set, every '/' in both keys and strings becomes "\/". Without it, as in the
    // row above, slashes stay as they are.
    QTest::newRow("solidus escaped") << QJsonValue(QJsonObject{{"a/b", "image/png"}}) << false << true
                                     << QByteArray(R"({"a\/b":"image\/png"})");
    // Keys are still sorted in indented output. Each level adds two spaces, a key is followed by
    // ": ", empty containers stay on one line as [] and {}, and the text ends with a newline.
    QTest::newRow("indented") << QJsonValue(QJsonObject{{"c", QJsonArray{1, QJsonObject{{"d", QJsonValue()}}}},
                                                        {"b", QJsonObject()},
                                                        {"a", QJsonArray()}})
                              << true << false
                              << QByteArray("{\n  \"a\": [],\n  \"b\": {},\n  \"c\": [\n    1,\n    {\n"
                                            "      \"d\": null\n    }\n  ]\n}\n");
}

void TestJsonWriter::writes()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, indented);
    QFETCH(bool, escapeSlash);
    QFETCH(QByteArray, expected);
    // write returns an optional, so QVERIFY(text) fails the row before the dereference below if
    // writing was refused.
    const auto text = JsonWriter::write(value, {.indented = indented, .escapeSlash = escapeSlash});
    QVERIFY(text);
    QCOMPARE(*text, expected);
    // What it writes reads back as the same tree.
    if (value.isObject() || value.isArray()) {
        // Limited to objects and arrays because a QJsonDocument holds only those at the top level.
        QCOMPARE(QJsonDocument::fromJson(*text).toVariant(), value.toVariant());
    }
}

void TestJsonWriter::refusesWhatJsonCannotHold_data()
{
    QTest::addColumn<QJsonValue>("value");
    // The NaN sits beside a valid number, so one bad element must refuse the whole array.
    QTest::newRow("nan") << QJsonValue(QJsonArray{1, std::numeric_limits<double>::quiet_NaN()});
    // Infinity two objects deep shows the check walks the whole tree, not only the top level.
    QTest::newRow("infinity deep inside")
        << QJsonValue(QJsonObject{{"a", QJsonObject{{"b", std::numeric_limits<double>::infinity()}}}});
    QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined);
}

void TestJsonWriter::refusesWhatJsonCannotHold()
{
    QFETCH(QJsonValue, value);
    QString error;
    // Default options; the third argument is where the reason for the refusal is written.
    QCOMPARE(JsonWriter::write(value, {}, &error), std::nullopt);
    QVERIFY(!error.isEmpty());
}

// Runs without a QApplication, since nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestJsonWriter)
#include "tst_jsonwriter.moc"
