/*
 * Checks that Playbooks::forType returns a playbook for each combination of ShootType and
 * ShootMedium, and that the playbook's type and medium match the pair asked for. It also checks
 * that GearNeed levels are ordered and convert from raw integers. The _data slot adds one row per
 * pair, named from both raw strings, and the test slot fetches that pair.
 */
#include "PlaybookTables.h"
#include "Playbooks.h"

#include <QTest>

class TestPlaybookLookup : public QObject {
    Q_OBJECT

private slots:
    void everyPairHasItsPlaybook_data();
    void everyPairHasItsPlaybook();
    void needLevels();
};

void TestPlaybookLookup::everyPairHasItsPlaybook_data()
{
    QTest::addColumn<ShootType>("type");
    QTest::addColumn<ShootMedium>("medium");
    for (ShootType type : EnumTraits<ShootType>::all)
        for (ShootMedium medium : EnumTraits<ShootMedium>::all)
            QTest::addRow("%s %s", EnumTraits<ShootType>::raw(type), EnumTraits<ShootMedium>::raw(medium))
                << type << medium;
}

void TestPlaybookLookup::everyPairHasItsPlaybook()
{
    QFETCH(ShootType, type);
    QFETCH(ShootMedium, medium);
    const std::optional<Playbook> playbook = Playbooks::forType(type, medium);
    QVERIFY(playbook);
    QCOMPARE(playbook->type, type);
    QCOMPARE(playbook->medium, medium);
}

void TestPlaybookLookup::needLevels()
{
    using Level = GearNeed::Level;
    QVERIFY(Level::essential < Level::recommended && Level::recommended < Level::niceToHave);
    QCOMPARE(GearNeed::levelFromRaw(0), std::optional<Level>(Level::essential));
    QCOMPARE(GearNeed::levelFromRaw(2), std::optional<Level>(Level::niceToHave));
    // Raw values 0 and 2 are the ends of the accepted range, so -1 and 3, one step outside it,
    // must give an empty optional.
    QVERIFY(!GearNeed::levelFromRaw(-1));
    QVERIFY(!GearNeed::levelFromRaw(3));
}

QTEST_GUILESS_MAIN(TestPlaybookLookup)
#include "Playbooks.h"
#include "tst_playbooklookup.moc"
