/*
 * Qt Test cases for KnownPlace's fixed list of places and its name lookup. The lookup is tried
 * directly through named() and also through of() on a Shoot whose location name has been set.
 * knownPlaces pins the list's size, its first, fifteenth and last entries, and checks each entry's
 * NFC form, coordinates and time zone. The data-driven pairs feed in typed strings and expect
 * either the stored canonical name or no match. Lookup is exact: case, extra text and dropped
 * accents miss, while a decomposed accent matches the precomposed stored name.
 */
#include "KnownPlace.h"
#include "Shoot.h"

#include <QSet>
#include <QTest>

class TestKnownPlaces : public QObject {
    Q_OBJECT

private slots:
    void knownPlaces();
    void placeLookup_data();
    void placeLookup();
    void shootLocation_data();
    void shootLocation();
};

void TestKnownPlaces::knownPlaces()
{
    // The list is checked by position (0, 14 and 15), so its order is part of what is pinned here.
    const auto &places = KnownPlace::all();
    QCOMPARE(places.size(), 16);
    QCOMPARE(places.first(), (KnownPlace{"Lisboa", 38.7223, -9.1393, "Europe/Lisbon"}));
    QCOMPARE(places.last(), (KnownPlace{"Ponta Delgada", 37.7412, -25.6756, "Atlantic/Azores"}));
    // Funchal at index 14 and Ponta Delgada at the last index are the two entries outside the
    // Europe/Lisbon zone, which is why the loop below exempts them.
    QCOMPARE(places.at(14), (KnownPlace{"Funchal", 32.6669, -16.9241, "Atlantic/Madeira"}));
    QCOMPARE(KnownPlace::named("Porto"), std::optional(KnownPlace{"Porto", 41.1579, -8.6291, "Europe/Lisbon"}));

    QSet<QString> names;
    for (int i = 0; i < places.size(); ++i) {
        const KnownPlace &p = places.at(i);
        names << p.name;
        // Stored precomposed, so an exact comparison against NFC input works.
        QCOMPARE(p.name, p.name.normalized(QString::NormalizationForm_C));
        // All in Portugal: west of Greenwich, between Madeira and Minho.
        QVERIFY(p.longitude < 0 && p.longitude > -26);
        QVERIFY(p.latitude > 32 && p.latitude < 42);
        // Only indices 0 to 13 must use Europe/Lisbon; the two island places have Atlantic zones,
        // checked above.
        if (i < 14)
            QCOMPARE(p.timeZone, QStringLiteral("Europe/Lisbon"));
    }
    // Sixteen distinct names for sixteen places means no name repeats, so a lookup by name can
    // only ever match one entry.
    QCOMPARE(names.size(), 16);
    // Equal values must hash equally for KnownPlace to work as a QSet or QHash key.
    QCOMPARE(qHash(places.at(0)), qHash(KnownPlace{"Lisboa", 38.7223, -9.1393, "Europe/Lisbon"}));
}

void TestKnownPlaces::placeLookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // empty: no place

    QTest::newRow("Porto") << "Porto"
                           << "Porto";
    QTest::newRow("with country") << "Porto, Portugal"
                                  << "";
    QTest::newRow("lower case") << "lisboa"
                                << "";
    QTest::newRow("trailing space") << "Lisboa "
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("precomposed") << QStringLiteral("Setúbal") << QStringLiteral("Setúbal");
    // The input is "u" followed by a combining acute accent, and it must still resolve to the
    // stored precomposed name. Lookup therefore has to compare in NFC form rather than code unit
    // by code unit.
    QTest::newRow("combining acute") << QStringLiteral("Setu\u0301bal") << QStringLiteral("Setúbal");
    QTest::newRow("combining, capital") << QStringLiteral("E\u0301vora") << QStringLiteral("Évora");
    QTest::newRow("accent dropped") << "Setubal"
                                    << "";
    QTest::newRow("parenthesised") << QStringLiteral("Peso da Régua (Douro)")
                                   << QStringLiteral("Peso da Régua (Douro)");
}

void TestKnownPlaces::placeLookup()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    const auto place = KnownPlace::named(typed);
    // An empty expected name marks the rows where the lookup must fail.
    if (found.isEmpty()) {
        QVERIFY(!place);
        return;
    }
    QVERIFY(place);
    QCOMPARE(place->name, found);
}

void TestKnownPlaces::shootLocation_data()
{
    QTest::addColumn<QString>("locationName");
    QTest::addColumn<bool>("found");

    QTest::newRow("Porto") << "Porto" << true;
    QTest::newRow("town and country") << "Porto, Portugal" << false;
    QTest::newRow("lower case") << "porto" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("combining accent") << QStringLiteral("Setu\u0301bal") << true;
}

void TestKnownPlaces::shootLocation()
{
    QFETCH(QString, locationName);
    QFETCH(bool, found);
    Shoot shoot;
    shoot.setLocationName(locationName);
    // of() works from the shoot's location name, so the same exact-match rules apply as for
    // named().
    const std::optional<KnownPlace> place = KnownPlace::of(shoot);
    QCOMPARE(place.has_value(), found);
    // Only the Porto row checks coordinates and zone; that row expects a match, so place holds a
    // value here.
    if (locationName == QLatin1String("Porto")) {
        QCOMPARE(place->latitude, 41.1579);
        QCOMPARE(place->longitude, -8.6291);
        QCOMPARE(place->timeZone, QStringLiteral("Europe/Lisbon"));
    }
    // The returned name is the stored NFC form, so the combining-accent row compares against its
    // normalised input, not the raw string.
    if (found)
        QCOMPARE(place->name, locationName.normalized(QString::NormalizationForm_C));
}

QTEST_APPLESS_MAIN(TestKnownPlaces)
#include "tst_knownplaces.moc"
