/*
 * Tests SunCalculator against fixed sunrise and sunset instants across places, dates and zones.
 * The cases include days with no sunrise or sunset, a whole year at the Arctic Circle, and which
 * time zone is used for a known place. times() returns an optional SunTimes that is empty when the
 * sun does not both rise and set. Otherwise its instants are compared to expected UTC times within
 * a one-second window.
 */
#include "KnownPlace.h"
#include "SunCalculator.h"

#include <QTest>

namespace {
// Local wall time in the named zone, at noon unless an hour is given.
QDateTime at(const char *zone, int y, int mo, int d, int h = 12, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone(zone));
}
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}
// Expected times are whole seconds; the computed ones carry the fraction.
bool withinSecond(const QDateTime &actual, const QDateTime &expected)
{
    // The window is one-sided: the actual time must be at or after the expected one and less than
    // a second later.
    const qint64 ms = expected.msecsTo(actual);
    return ms >= 0 && ms < 1000;
}
// These depend on the order of KnownPlace::all: index 0 for Lisboa and 15 for Ponta Delgada.
const KnownPlace &lisboa() { return KnownPlace::all().at(0); }
const KnownPlace &pontaDelgada() { return KnownPlace::all().at(15); }
} // namespace

class TestSunCalculator : public QObject {
    Q_OBJECT

private slots:
    void times_data();
    void times();
    void arcticCircleYear();
    void knownPlaceZone();
};

void TestSunCalculator::times_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDateTime>("on");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("sunrise"); // invalid: no sun times
    QTest::addColumn<QDateTime>("sunset");

    const double lat = lisboa().latitude, lon = lisboa().longitude;
    // The three Lisboa 21 June rows share these instants, whatever the hour within the local day.
    const QDateTime juneRise = utc(2025, 6, 21, 5, 11, 28), juneSet = utc(2025, 6, 21, 20, 4, 17);
    QTest::newRow("Lisboa midsummer") << lat << lon << at("Europe/Lisbon", 2025, 6, 21) << QByteArray("Europe/Lisbon")
                                      << juneRise << juneSet;
    // The day is the one in the given zone, whatever the UTC date of the instant.
    QTest::newRow("Lisboa 00:05, still 20 June in UTC")
        << lat << lon << at("Europe/Lisbon", 2025, 6, 21, 0, 5) << QByteArray("Europe/Lisbon") << juneRise << juneSet;
    // 23:55 in Lisbon summer time (UTC+1) is 22:55 UTC, still 21 June on both sides.
    QTest::newRow("Lisboa 23:55") << lat << lon << at("Europe/Lisbon", 2025, 6, 21, 23, 55)
                                  << QByteArray("Europe/Lisbon") << juneRise << juneSet;
    QTest::newRow("Lisboa midwinter") << lat << lon << at("Europe/Lisbon", 2025, 12, 21) << QByteArray("Europe/Lisbon")
                                      << utc(2025, 12, 21, 7, 50, 43) << utc(2025, 12, 21, 17, 18, 2);
    // 31 December of a leap year is day 366, a whole turn of the 365-day year:
    // the same clock times as 1 January.
    QTest::newRow("leap year's last day")
        << lat << lon << at("Europe/Lisbon", 2024, 12, 31) << QByteArray("Europe/Lisbon")
        << utc(2024, 12, 31, 7, 54, 22) << utc(2024, 12, 31, 17, 24, 33);
    QTest::newRow("new year's day") << lat << lon << at("Europe/Lisbon", 2025, 1, 1) << QByteArray("Europe/Lisbon")
                                    << utc(2025, 1, 1, 7, 54, 22) << utc(2025, 1, 1, 17, 24, 33);
    // 23:30 on 31 December in the Azores (UTC−1) is 00:30 UTC on 1 January 2026, yet the expected
    // times belong to 31 December.
    QTest::newRow("Ponta Delgada, 00:30 UTC on New Year")
        << pontaDelgada().latitude << pontaDelgada().longitude << at("Atlantic/Azores", 2025, 12, 31, 23, 30)
        << QByteArray("Atlantic/Azores") << utc(2025, 12, 31, 8, 57, 32) << utc(2025, 12, 31, 18, 32, 45);
    QTest::newRow("equator, equinox") << 0.0 << 0.0 << at("UTC", 2025, 3, 20) << QByteArray("UTC")
                                      << utc(2025, 3, 20, 6, 4, 49) << utc(2025, 3, 20, 18, 11, 29);
    // At 80 degrees north the sun stays up in June and down in December, so both rows expect no
    // times.
    QTest::newRow("midnight sun") << 80.0 << 15.0 << at("UTC", 2025, 6, 21) << QByteArray("UTC") << QDateTime()
                                  << QDateTime();
    QTest::newRow("polar night") << 80.0 << -40.0 << at("UTC", 2025, 12, 21) << QByteArray("UTC") << QDateTime()
                                 << QDateTime();
    // At either pole on an equinox, no sunrise and sunset pair is expected.
    QTest::newRow("north pole, equinox") << 90.0 << 0.0 << at("UTC", 2025, 3, 20) << QByteArray("UTC") << QDateTime()
                                         << QDateTime();
    QTest::newRow("south pole, equinox") << -90.0 << 0.0 << at("UTC", 2025, 9, 23) << QByteArray("UTC") << QDateTime()
                                         << QDateTime();
    // An invalid instant gives no result rather than times for some default date.
    QTest::newRow("invalid instant") << lat << lon << QDateTime() << QByteArray("Europe/Lisbon") << QDateTime()
                                     << QDateTime();
}

void TestSunCalculator::times()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QDateTime, on);
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, sunrise);
    QFETCH(QDateTime, sunset);

    const std::optional<SunTimes> result = SunCalculator::times(latitude, longitude, on, QTimeZone(zone));
    // An empty result must go with an invalid expected sunrise; the sunset is then not checked
    // separately.
    QCOMPARE(result.has_value(), sunrise.isValid());
    if (!result)
        return;
    // On failure, the message shows the computed time with milliseconds.
    QVERIFY2(withinSecond(result->sunrise, sunrise), qPrintable(result->sunrise.toString(Qt::ISODateWithMs)));
    QVERIFY2(withinSecond(result->sunset, sunset), qPrintable(result->sunset.toString(Qt::ISODateWithMs)));
}

void TestSunCalculator::arcticCircleYear()
{
    // At 66 degrees the sun stays up from 12 to 30 June; it rises and sets on every other day.
    const QDate firstUp(2024, 6, 12), lastUp(2024, 6, 30);
    // Walks all 366 days of 2024 at noon UTC on longitude 0; the result must be empty exactly on
    // the 19 days from 12 to 30 June.
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        const bool up = day >= firstUp && day <= lastUp;
        const auto result =
            SunCalculator::times(66, 0, QDateTime(day, QTime(12, 0), QTimeZone::utc()), QTimeZone::utc());
        QVERIFY2(result.has_value() != up, qPrintable(day.toString(Qt::ISODate)));
    }
}

void TestSunCalculator::knownPlaceZone()
{
    // Tests run with TZ=Europe/Lisbon: an unknown identifier falls back to the device's zone.
    QCOMPARE(SunCalculator::zone(QStringLiteral("Atlantic/Azores")), QTimeZone("Atlantic/Azores"));
    QCOMPARE(SunCalculator::zone(QStringLiteral("Nowhere/Atlantis")), QTimeZone::systemTimeZone());

    // The place's own zone decides the day: 23:30 on 31 December in the Azores.
    const QDateTime newYearUtc = utc(2026, 1, 1, 0, 30, 0);
    // Uses the zone stored on the place, so the local day is 31 December.
    const auto azores = SunCalculator::times(pontaDelgada(), newYearUtc);
    QVERIFY(azores);
    QVERIFY(withinSecond(azores->sunrise, utc(2025, 12, 31, 8, 57, 32)));

    KnownPlace unzoned = pontaDelgada();
    unzoned.timeZone = QStringLiteral("Nowhere/Atlantis");
    // With an unknown identifier the device zone is used; Lisbon is UTC+0 in winter, so 00:30 UTC
    // falls on 1 January 2026 and the sunrise is that day's.
    const auto device = SunCalculator::times(unzoned, newYearUtc);
    QVERIFY(device);
    QCOMPARE(device->sunrise.toTimeZone(QTimeZone::utc()).date(), QDate(2026, 1, 1));
}

// Runs the test functions without creating an application object.
QTEST_APPLESS_MAIN(TestSunCalculator)
#include "tst_suncalculator.moc"
