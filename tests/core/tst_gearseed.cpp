/*
 * Tests how a starter gear kit is seeded into a profile and how stored gear is linked to catalogue
 * models. Each test gets its own temporary profile from init, which cleanup drops. The insert
 * helper builds items from pipe-separated lines, and state reads the kit back oldest first.
 * seedIfNeeded is checked for when it seeds and that it sets the flag. It is also checked that the
 * items reach the database file and that the flag is read strictly. linkCatalogue is checked for
 * how it links names to models and picks a main item.
 */
#include "Clock.h"
#include "GearCatalog.h"
#include "GearItem.h"
#include "GearSeed.h"
#include "Preferences.h"
#include "TempProfile.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>

class TestGearSeed : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshProfileGetsStarterKitOnce();
    void seedingNeedsAnEmptyStoreAndNoFlag_data();
    void seedingNeedsAnEmptyStoreAndNoFlag();
    void kitIsOnDiskBeforeTheFlag();
    void flagReadsOnlyRealBooleans_data();
    void flagReadsOnlyRealBooleans();
    void linking_data();
    void linking();
    void itemModel();

private:
    // Items come back ordered by addedAt, so state() and the index checks follow dates, not
    // insertion order.
    QList<GearItem *> gear() const { return m_profile->context()->fetch<GearItem>(QStringLiteral("addedAt")); }
    // Items as "kindRaw|name|modelID|*" (empty model id: unlinked; "*": main),
    // inserted with increasing addedAt unless a fifth field gives the microseconds.
    void insert(const QStringList &lines);
    // The kit after linking, oldest first, as "name|modelID|*".
    QStringList state() const;

    // Recreated for every test function and every data row, so no items or flag carry over between
    // them.
    std::unique_ptr<TempProfile> m_profile;
};

void TestGearSeed::init()
{
    m_profile = std::make_unique<TempProfile>(QStringLiteral("system"));
    // Stops the test at once if the profile did not open, and reports the profile's own error.
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

void TestGearSeed::cleanup() { m_profile.reset(); }

void TestGearSeed::insert(const QStringList &lines)
{
    // Pre-incrementing from the clock gives each undated line a distinct, rising addedAt. For
    // example, three lines get now+1, now+2 and now+3.
    qint64 micros = Clock::nowMicros();
    for (const QString &line : lines) {
        // value() returns an empty string for missing fields, so "camera|FX3||" gives an empty
        // model id and no main mark.
        const QStringList f = line.split(QLatin1Char('|'));
        auto *item = new GearItem();
        item->setKindRaw(f.value(0));
        item->setName(f.value(1));
        item->setModelIDText(f.value(2));
        item->setIsPrimary(f.value(3) == QLatin1String("*"));
        // A given fifth field is used as it stands and does not advance micros. The "oldest by
        // date" row relies on this to make the later-inserted item the older one.
        item->setAddedAtMicros(f.size() > 4 ? f.value(4).toLongLong() : ++micros);
        m_profile->context()->insert(item);
    }
}

QStringList TestGearSeed::state() const
{
    QStringList out;
    // An item that is not main ends in an empty third field, as in "Slider||".
    for (const GearItem *item : gear())
        out << item->name() + QLatin1Char('|') + item->modelIDText() + QLatin1Char('|') +
                   (item->isPrimary() ? QStringLiteral("*") : QString());
    return out;
}

void TestGearSeed::freshProfileGetsStarterKitOnce()
{
    // Holds only because each test starts from a fresh profile.
    QVERIFY(!Preferences::instance().gearSeeded());
    GearSeed::seedIfNeeded(m_profile->context());
    QVERIFY(Preferences::instance().gearSeeded());

    // Two catalogue models are marked main. The handle is linked to its catalogue match but gets
    // no main mark, and seven items stay unlinked.
    const QStringList expected = {
        "Sony A7 V|sony-a7v|*",
        "Sigma 24-70mm f/2.8 DG DN Art|sigma-24-70-dgdn-art|*",
        "SmallRig handle|" + GearCatalog::match(u"SmallRig handle")->id + "|",
        "Tripod with fluid head||",
        "Slider||",
        "Lavalier mic||",
        "Shotgun mic||",
        "Wireless mic kit||",
        "LED light||",
        "Variable ND filter (82mm)||",
    };
    QCOMPARE(state(), expected);

    const QList<GearItem *> items = gear();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Item i has the kind of entry i in GearSeed::initial, and its date is later than the one
        // before, so the seed keeps the table's order.
        QCOMPARE(items[i]->kindRaw(), rawValue(GearSeed::initial[size_t(i)].kind));
        QCOMPARE(items[i]->notes(), QString());
        if (i > 0)
            QVERIFY(items[i - 1]->addedAtMicros() < items[i]->addedAtMicros());
    }

    // Coming on screen again only links: nothing new, nothing changed.
    GearSeed::seedIfNeeded(m_profile->context());
    QCOMPARE(state(), expected);

    // Deleting the whole kit does not bring the starter kit back.
    for (GearItem *item : gear())
        m_profile->context()->remove(item);
    // The store is empty but the flag is set, so nothing is seeded again.
    GearSeed::seedIfNeeded(m_profile->context());
    QCOMPARE(m_profile->context()->fetchCount<GearItem>(), 0);
}

void TestGearSeed::seedingNeedsAnEmptyStoreAndNoFlag_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QStringList>("kit");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("flag already set") << true << QStringList{} << QStringList{};
    // The store is not empty, so nothing is seeded and the flag stays false. The FX3 is still
    // linked and made main.
    QTest::newRow("gear from elsewhere") << false << QStringList{"camera|FX3||"} << QStringList{"FX3|sony-fx3|*"};
    QTest::newRow("flag set, gear present") << true << QStringList{"zoomLens|Sony FE 24-70mm f/2.8 GM II||"}
                                            << QStringList{"Sony FE 24-70mm f/2.8 GM II|sony-24-70-gm2|*"};
}

void TestGearSeed::seedingNeedsAnEmptyStoreAndNoFlag()
{
    QFETCH(bool, flag);
    QFETCH(QStringList, kit);
    QFETCH(QStringList, after);

    if (flag)
        Preferences::instance().setGearSeeded(true);
    insert(kit);
    GearSeed::seedIfNeeded(m_profile->context());
    QCOMPARE(state(), after);
    // Only a run that seeds sets the flag.
    QCOMPARE(Preferences::instance().gearSeeded(), flag);
}

void TestGearSeed::kitIsOnDiskBeforeTheFlag()
{
    // A kill right after seeding returns must find the ten items in the file,
    // whatever the preferences file already says.
    GearSeed::seedIfNeeded(m_profile->context());
    QSettings onDisk(m_profile->preferencesPath(), QSettings::IniFormat);
    QCOMPARE(onDisk.value(QStringLiteral("gearSeeded")).toString(), QStringLiteral("true"));
    {
        // A separate named connection reads the database file directly, not through the context.
        // The enclosing block destroys db and q before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(m_profile->container()->path());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM gear_item")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 10);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

void TestGearSeed::flagReadsOnlyRealBooleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seeded");
    // Only the text "true" counts as seeded. "1", "false", "banana" and an empty value all lead to
    // the ten-item seed.
    QTest::newRow("true") << "true" << 0;
    QTest::newRow("false") << "false" << 10;
    QTest::newRow("banana") << "banana" << 10;
    QTest::newRow("1") << "1" << 10;
    QTest::newRow("empty") << "" << 10;
}

void TestGearSeed::flagReadsOnlyRealBooleans()
{
    QFETCH(QString, text);
    QFETCH(int, seeded);
    {
        // Scoped so that the QSettings writer is destroyed, and its value written, before
        // usePreferences reloads the file.
        QSettings raw(m_profile->preferencesPath(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("gearSeeded"), text);
    }
    m_profile->usePreferences();
    GearSeed::seedIfNeeded(m_profile->context());
    QCOMPARE(m_profile->context()->fetchCount<GearItem>(), seeded);
}

void TestGearSeed::linking_data()
{
    QTest::addColumn<QStringList>("kit");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("linked lens preferred over older unlinked ones")
        << QStringList{"zoomLens|Old zoom||", "zoomLens|Sony FE 24-70mm f/2.8 GM II||", "primeLens|Old prime||"}
        << QStringList{"Old zoom||", "Sony FE 24-70mm f/2.8 GM II|sony-24-70-gm2|*", "Old prime||"};
    QTest::newRow("oldest camera when none links")
        << QStringList{"camera|Body one||", "camera|Body two||"} << QStringList{"Body one||*", "Body two||"};
    QTest::newRow("oldest by date, not by insertion")
        << QStringList{"camera|Later|||2000", "camera|Earlier|||1000"} << QStringList{"Earlier||*", "Later||"};
    QTest::newRow("two mains stay as they are")
        << QStringList{"zoomLens|A||*", "primeLens|B||*", "zoomLens|Sigma 24-70mm f/2.8 DG DN Art||"}
        << QStringList{"A||*", "B||*", "Sigma 24-70mm f/2.8 DG DN Art|sigma-24-70-dgdn-art|"};
    // "Camera" with a capital letter is not a known kind. The item is still linked but gets no
    // main mark, so the zoom lens becomes main.
    QTest::newRow("unknown kind joins no group")
        << QStringList{"Camera|Sony A7 V||", "zoomLens|Zoom||"} << QStringList{"Sony A7 V|sony-a7v|", "Zoom||*"};
    // A model id missing from the catalogue is kept but counts as unlinked, so the newer linked
    // Canon wins the main mark.
    QTest::newRow("vanished link kept and counts as unlinked")
        << QStringList{"camera|Sony A7 V|sony-a99-gone|", "camera|Spare body||", "camera|Canon EOS R8||"}
        << QStringList{"Sony A7 V|sony-a99-gone|", "Spare body||", "Canon EOS R8|canon-r8|*"};
    QTest::newRow("existing link never replaced")
        << QStringList{"camera|Sony FX3|sony-a7v|"} << QStringList{"Sony FX3|sony-a7v|*"};
    QTest::newRow("accessories link but get no main")
        << QStringList{"handle|SmallRig handle||"}
        << QStringList{"SmallRig handle|" + GearCatalog::match(u"SmallRig handle")->id + "|"};
}

void TestGearSeed::linking()
{
    QFETCH(QStringList, kit);
    QFETCH(QStringList, after);
    insert(kit);
    // Runs only the linking step, with no seeding.
    GearSeed::linkCatalogue(m_profile->context());
    QCOMPARE(state(), after);
}

void TestGearSeed::itemModel()
{
    GearItem item;
    QCOMPARE(GearCatalog::model(item), nullptr);
    item.setModelID(QStringLiteral("sony-a7v"));
    QVERIFY(GearCatalog::model(item));
    QCOMPARE(GearCatalog::model(item)->id, QStringLiteral("sony-a7v"));
    // The lookup is case-sensitive: a different case of a known id finds no model.
    item.setModelID(QStringLiteral("Sony-A7V"));
    QCOMPARE(GearCatalog::model(item), nullptr);
}

QTEST_GUILESS_MAIN(TestGearSeed)
#include "tst_gearseed.moc"
