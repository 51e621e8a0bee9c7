/*
 * Checks the three lens tables: sizes and end rows, kinds and focal specs, fact counts, the two
 * standard facts built by zoomFacts that rows end with, bilingual texts, brand per id prefix and
 * the full values of chosen rows. allLenses copies every table into one vector in table order.
 * lens searches a static copy built on first use, so the pointers it returns stay valid. titles
 * reduces a fact list to its English titles for comparison.
 */
#include "GearCatalogTables.h"

#include <QHash>
#include <QSet>
#include <QTest>

namespace {

using Table = const std::vector<GearModel> &(*)();

// Copies the GearModel values, unlike the body tests, which keep pointers. Each call builds a
// fresh vector, so loops iterate over a temporary.
std::vector<GearModel> allLenses()
{
    std::vector<GearModel> rows;
    // begin and end come from two separate calls. They form one range only because each accessor
    // returns the same stored vector, which the tables slot checks.
    for (Table table : {&GearCatalogLenses::all, &GearCatalogLensesB::all, &GearCatalogLensesC::all})
        rows.insert(rows.end(), table().begin(), table().end());
    return rows;
}

const GearModel *lens(const QString &id)
{
    // Static so that the returned pointer outlives the call. A pointer into a temporary from
    // allLenses would dangle as soon as the function returned.
    static const std::vector<GearModel> rows = allLenses();
    for (const GearModel &row : rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Keeps only the English titles; the Portuguese side is checked by texts and standardFacts.
QStringList titles(const std::vector<GearFact> &facts)
{
    QStringList out;
    for (const GearFact &fact : facts)
        out << fact.title.en;
    return out;
}

} // namespace

// Registers the function-pointer type so that tables_data can use it as a column type.
Q_DECLARE_METATYPE(Table)

class TestGearLenses : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void kindsAndSpecs();
    void factCounts();
    void standardFacts_data();
    void standardFacts();
    void standardFactsFollowOwnOnes();
    void texts();
    void brandsPerMaker_data();
    void brandsPerMaker();
    void values_data();
    void values();
};

// 10 + 28 + 48 = 86 lenses, matching the 58 zooms and 28 primes in kindsAndSpecs.
void TestGearLenses::tables_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstID");
    QTest::addColumn<QString>("lastID");

    QTest::newRow("core") << Table(&GearCatalogLenses::all) << 10 << "sigma-24-70-dgdn-art"
                          << "sony-85-f18";
    QTest::newRow("B") << Table(&GearCatalogLensesB::all) << 28 << "sony-28-60"
                       << "panasonic-leica-12-60";
    QTest::newRow("C") << Table(&GearCatalogLensesC::all) << 48 << "sony-70-200-gm2"
                       << "om-14-150-ii";
}

void TestGearLenses::tables()
{
    QFETCH(Table, table);
    QFETCH(int, count);
    QFETCH(QString, firstID);
    QFETCH(QString, lastID);

    const std::vector<GearModel> &rows = table();
    QCOMPARE(int(rows.size()), count);
    QCOMPARE(rows.front().id, firstID);
    QCOMPARE(rows.back().id, lastID);
    // Built once: every call hands out the same vector.
    QCOMPARE(&table(), &rows);
}

void TestGearLenses::kindsAndSpecs()
{
    int zooms = 0;
    int primes = 0;
    int withoutThread = 0;
    QSet<QString> ids;
    for (const GearModel &row : allLenses()) {
        QVERIFY2(row.kind == GearKind::zoomLens || row.kind == GearKind::primeLens, qPrintable(row.id));
        QVERIFY2(row.lens && !row.body, qPrintable(row.id));
        QVERIFY2(!ids.contains(row.id), qPrintable(row.id));
        ids.insert(row.id);

        const LensSpec &lensSpec = *row.lens;
        QVERIFY2(lensSpec.focalMin > 0 && lensSpec.maxAperture > 0, qPrintable(row.id));
        if (row.kind == GearKind::primeLens) {
            ++primes;
            // A prime must have equal ends and a zoom a strictly wider range, so a zoom stored
            // with equal ends fails.
            QVERIFY2(lensSpec.focalMin == lensSpec.focalMax, qPrintable(row.id));
        } else {
            ++zooms;
            QVERIFY2(lensSpec.focalMin < lensSpec.focalMax, qPrintable(row.id));
        }
        if (!lensSpec.filterThread)
            ++withoutThread;
    }
    QCOMPARE(zooms, 58);
    QCOMPARE(primes, 28);
    QCOMPARE(withoutThread, 1);
    QVERIFY(!lens("nikon-z-26-f28")->lens->filterThread);
}

void TestGearLenses::factCounts()
{
    // Only the core rows and the pancake without a thread differ from the two standard facts.
    const QHash<QString, int> expected{
        {"sigma-24-70-dgdn-art", 5}, {"sony-24-70-gm2", 3},   {"tamron-28-75-g2", 3}, {"tamron-70-180-g2", 3},
        {"sony-pz-16-35-f4", 4},     {"sigma-18-50-dcdn", 3}, {"sony-35-gm", 4},      {"sigma-35-dgdn-art", 3},
        {"sigma-85-dgdn-art", 3},    {"sony-85-f18", 2},      {"nikon-z-26-f28", 1},
    };
    // Any id not listed expects the default of 2 facts. The listed ids are the ten core-table rows
    // plus nikon-z-26-f28 with 1.
    for (const GearModel &row : allLenses())
        QVERIFY2(int(row.facts.size()) == expected.value(row.id, 2), qPrintable(row.id));
}

void TestGearLenses::standardFacts_data()
{
    QTest::addColumn<int>("thread");
    QTest::addColumn<bool>("ois");
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("portuguese");

    // Each list alternates title and detail, first for the thread fact and then for the
    // stabilisation fact, matching indices 2i and 2i + 1 below.
    QTest::newRow("82 without OIS")
        << 82 << false
        << QStringList{"Filter thread 82mm", "Your ND and mist filters need to be 82mm, or use step-up rings.",
                       "No optical stabilisation", "Rely on the body's IBIS; use a tripod or gimbal at the long end."}
        << QStringList{"Rosca de filtro 82mm", "Os teus filtros ND e mist têm de ser 82mm, ou usa anéis adaptadores.",
                       "Sem estabilização ótica", "Confia no IBIS do corpo; usa tripé ou gimbal no lado longo."};
    QTest::newRow("37 with OIS")
        << 37 << true
        << QStringList{"Filter thread 37mm", "Your ND and mist filters need to be 37mm, or use step-up rings.",
                       "Optical stabilisation", "Works with the body's IBIS for steadier handheld shots."}
        << QStringList{"Rosca de filtro 37mm", "Os teus filtros ND e mist têm de ser 37mm, ou usa anéis adaptadores.",
                       "Estabilização ótica", "Trabalha com o IBIS do corpo para planos na mão mais estáveis."};
}

void TestGearLenses::standardFacts()
{
    QFETCH(int, thread);
    QFETCH(bool, ois);
    QFETCH(QStringList, english);
    QFETCH(QStringList, portuguese);

    // zoomFacts returns the thread fact first and the stabilisation fact second.
    const std::vector<GearFact> facts = GearCatalogLenses::zoomFacts(thread, ois);
    QCOMPARE(int(facts.size()), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(facts[i].title, L(english[2 * i], portuguese[2 * i]));
        QCOMPARE(facts[i].detail, L(english[2 * i + 1], portuguese[2 * i + 1]));
    }
}

// Rows without a thread are skipped because zoomFacts needs a thread size. Every other row must
// end with the standard pair, and this applies to primes as well as zooms.
void TestGearLenses::standardFactsFollowOwnOnes()
{
    for (const GearModel &row : allLenses()) {
        if (!row.lens->filterThread)
            continue;
        const std::vector<GearFact> standard = GearCatalogLenses::zoomFacts(*row.lens->filterThread, row.lens->hasOIS);
        QVERIFY2(row.facts.size() >= 2, qPrintable(row.id));
        // The size check above keeps end() - 2 inside the vector. std::equal then compares the two
        // standard facts with the row's last two facts.
        QVERIFY2(std::equal(standard.begin(), standard.end(), row.facts.end() - 2), qPrintable(row.id));
    }
}

void TestGearLenses::texts()
{
    for (const GearModel &row : allLenses()) {
        const char *id = qPrintable(row.id);
        QVERIFY2(!row.brand.isEmpty() && !row.name.isEmpty(), id);
        QVERIFY2(!row.summary.en.isEmpty() && !row.summary.pt.isEmpty(), id);
        // A summary left in English on the Portuguese side is a translation that never happened.
        QVERIFY2(row.summary.en != row.summary.pt, id);
        for (const GearFact &fact : row.facts) {
            QVERIFY2(!fact.title.en.isEmpty() && !fact.title.pt.isEmpty(), id);
            QVERIFY2(!fact.detail.en.isEmpty() && !fact.detail.pt.isEmpty(), id);
            QVERIFY2(fact.detail.en != fact.detail.pt, id);
        }
        // Every lens needs at least one alias, and every alias must be in lower case.
        QVERIFY2(!row.aliases.isEmpty(), id);
        for (const QString &alias : row.aliases)
            QVERIFY2(alias == alias.toLower() && !alias.isEmpty(), id);
    }
}

void TestGearLenses::brandsPerMaker_data()
{
    // The prefixes are disjoint and their counts sum to 86, so every lens id must start with one
    // of them.
    QTest::addColumn<QString>("idPrefix");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<int>("count");

    QTest::newRow("sony") << "sony-"
                          << "Sony" << 17;
    QTest::newRow("sigma") << "sigma-"
                           << "Sigma" << 11;
    QTest::newRow("tamron") << "tamron-"
                            << "Tamron" << 8;
    QTest::newRow("canon") << "canon-"
                           << "Canon" << 13;
    QTest::newRow("nikon") << "nikon-"
                           << "Nikon" << 13;
    QTest::newRow("fujifilm") << "fujifilm-"
                              << "Fujifilm" << 10;
    QTest::newRow("panasonic") << "panasonic-"
                               << "Panasonic" << 8;
    QTest::newRow("viltrox") << "viltrox-"
                             << "Viltrox" << 4;
    // The brand for "om-" is "OM System", so brands are compared as given, not derived from the
    // prefix.
    QTest::newRow("om") << "om-"
                        << "OM System" << 2;
}

void TestGearLenses::brandsPerMaker()
{
    QFETCH(QString, idPrefix);
    QFETCH(QString, brand);
    QFETCH(int, count);

    int found = 0;
    for (const GearModel &row : allLenses()) {
        if (!row.id.startsWith(idPrefix))
            continue;
        ++found;
        QVERIFY2(row.brand == brand, qPrintable(row.id));
    }
    QCOMPARE(found, count);
}

// A thread of 0 means none and becomes std::nullopt in values. maxAperture holds the widest value,
// so sony-28-60 at f/4-5.6 stores 4.0.
void TestGearLenses::values_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QStringList>("aliases");
    QTest::addColumn<double>("focalMin");
    QTest::addColumn<double>("focalMax");
    QTest::addColumn<double>("maxAperture");
    QTest::addColumn<bool>("ois");
    QTest::addColumn<int>("thread"); // 0: none
    QTest::addColumn<QStringList>("factTitles");

    QTest::newRow("reference zoom") << "sigma-24-70-dgdn-art"
                                    << "Sigma 24-70mm f/2.8 DG DN Art"
                                    << QStringList{"sigma 24-70", "24-70 dg dn", "24-70mm f/2.8 dg dn ii art"} << 24.0
                                    << 70.0 << 2.8 << false << 82
                                    << QStringList{"f/2.8 constant aperture", "De-click the aperture ring",
                                                   "24mm vs 70mm", "Filter thread 82mm", "No optical stabilisation"};
    QTest::newRow("prime with standard facts only")
        << "sony-85-f18"
        << "Sony FE 85mm f/1.8" << QStringList{"85 1.8", "sel85f18"} << 85.0 << 85.0 << 1.8 << false << 67
        << QStringList{"Filter thread 67mm", "No optical stabilisation"};
    QTest::newRow("variable aperture keeps the widest")
        << "sony-28-60"
        << "Sony FE 28-60mm f/4-5.6" << QStringList{"28-60", "sel2860"} << 28.0 << 60.0 << 4.0 << false << 40
        << QStringList{"Filter thread 40mm", "No optical stabilisation"};
    QTest::newRow("stabilised zoom") << "tamron-70-180-g2"
                                     << "Tamron 70-180mm f/2.8 Di III VC VXD G2"
                                     << QStringList{"70-180", "tamron 70-180"} << 70.0 << 180.0 << 2.8 << true << 67
                                     << QStringList{"Reach from the back", "Filter thread 67mm",
                                                    "Optical stabilisation"};
    // The thread-less lens has only its own fact, because the standard pair needs a thread size.
    QTest::newRow("no filter thread") << "nikon-z-26-f28"
                                      << "Nikon NIKKOR Z 26mm f/2.8" << QStringList{"z 26mm", "z 26"} << 26.0 << 26.0
                                      << 2.8 << false << 0 << QStringList{"No regular filter thread"};
    QTest::newRow("smallest thread") << "panasonic-12-32"
                                     << "Panasonic Lumix G Vario 12-32mm f/3.5-5.6 OIS"
                                     << QStringList{"12-32", "h-fs12032"} << 12.0 << 32.0 << 3.5 << true << 37
                                     << QStringList{"Filter thread 37mm", "Optical stabilisation"};
    QTest::newRow("longest zoom") << "canon-rf-100-400"
                                  << "Canon RF 100-400mm f/5.6-8 IS USM" << QStringList{"rf 100-400", "rf100-400"}
                                  << 100.0 << 400.0 << 5.6 << true << 67
                                  << QStringList{"Filter thread 67mm", "Optical stabilisation"};
    QTest::newRow("fastest prime") << "viltrox-75-f12-pro"
                                   << "Viltrox AF 75mm f/1.2 Pro" << QStringList{"viltrox 75", "75mm f1.2"} << 75.0
                                   << 75.0 << 1.2 << false << 77
                                   << QStringList{"Filter thread 77mm", "No optical stabilisation"};
}

void TestGearLenses::values()
{
    QFETCH(QString, id);
    QFETCH(QString, displayName);
    QFETCH(QStringList, aliases);
    QFETCH(double, focalMin);
    QFETCH(double, focalMax);
    QFETCH(double, maxAperture);
    QFETCH(bool, ois);
    QFETCH(int, thread);
    QFETCH(QStringList, factTitles);

    const GearModel *row = lens(id);
    QVERIFY(row);
    QCOMPARE(row->displayName(), displayName);
    QCOMPARE(row->aliases, aliases);
    QCOMPARE(row->lens->focalMin, focalMin);
    QCOMPARE(row->lens->focalMax, focalMax);
    QCOMPARE(row->lens->maxAperture, maxAperture);
    QCOMPARE(row->lens->hasOIS, ois);
    // The int column is turned into an optional so that an absent thread compares against
    // std::nullopt.
    QCOMPARE(row->lens->filterThread, thread ? std::optional<int>(thread) : std::nullopt);
    // Order matters: a row's own facts come first and the standard facts last.
    QCOMPARE(titles(row->facts), factTitles);
}

// Runs without an application object. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestGearLenses)
#include "tst_gearlenses.moc"
