/*
 * Checks the combined gear catalogue and its lookups. GearCatalog::all must be the ten tables
 * joined in order, model must find by exact id, match must find a model inside free text, and
 * normalised and search must fold case and whitespace. Further slots cover the generic tips, lens
 * and sensor labels, and the suggested-gear list. The anonymous helpers turn a result into its
 * list of ids and test that both language halves of a text are filled. shortNameIgnoresLocale
 * changes the C and Qt default locales and restores both before comparing, so later slots run
 * under the original locale.
 */
#include "GearCatalog.h"
#include "GearCatalogTables.h"
#include "GearSuggestions.h"

#include <QLocale>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <set>

class TestGearCatalog : public QObject {
    Q_OBJECT

private slots:
    void tablesAreComplete();
    void tablesAreInOrder();
    void model();
    void match_data();
    void match();
    void normalised();
    void search_data();
    void search();
    void genericFacts();
    void shortName_data();
    void shortName();
    void shortNameIgnoresLocale();
    void sensorName_data();
    void sensorName();
    void suggestionsAreInPriorityOrder();
};

namespace {
// Keeps the input order, so comparisons against these lists check order as well as membership.
QStringList ids(const std::vector<const GearModel *> &models)
{
    QStringList out;
    for (const GearModel *m : models)
        out << m->id;
    return out;
}

// Whitespace-only text counts as missing. Unlike the body and lens tests, this helper does not
// require the two halves to differ.
bool complete(const L &l) { return !l.en.trimmed().isEmpty() && !l.pt.trimmed().isEmpty(); }
} // namespace

void TestGearCatalog::tablesAreComplete()
{
    const auto &all = GearCatalog::all();
    // 188 is 48 bodies + 58 zooms + 28 primes + 54 accessories, and also the sum of the table
    // sizes in tablesAreInOrder.
    QCOMPARE(all.size(), size_t(188));

    int bodies = 0, zooms = 0, primes = 0, accessories = 0;
    QSet<QString> seen;
    for (const GearModel &m : all) {
        QVERIFY2(!seen.contains(m.id), qPrintable("duplicate id " + m.id));
        seen.insert(m.id);
        QVERIFY2(!m.brand.isEmpty() && !m.name.isEmpty(), qPrintable(m.id));
        QVERIFY2(complete(m.summary), qPrintable(m.id));
        QVERIFY2(!m.facts.empty(), qPrintable(m.id));
        for (const GearFact &f : m.facts)
            QVERIFY2(complete(f.title) && complete(f.detail), qPrintable(m.id));
        for (const QString &alias : m.aliases)
            QVERIFY2(!alias.trimmed().isEmpty() && alias == alias.toLower(), qPrintable(m.id));

        // Every kind other than camera, zoom and prime is counted as an accessory, so a new kind
        // added to the enum lands in that count.
        switch (m.kind) {
        case GearKind::camera:
            ++bodies;
            break;
        case GearKind::zoomLens:
            ++zooms;
            break;
        case GearKind::primeLens:
            ++primes;
            break;
        default:
            ++accessories;
            break;
        }
        const bool isLens = m.kind == GearKind::zoomLens || m.kind == GearKind::primeLens;
        // A BodySpec is present exactly for cameras and a LensSpec exactly for the two lens kinds.
        QVERIFY2(m.body.has_value() == (m.kind == GearKind::camera), qPrintable(m.id));
        QVERIFY2(m.lens.has_value() == isLens, qPrintable(m.id));
        if (m.lens)
            QVERIFY2(m.lens->focalMin <= m.lens->focalMax && m.lens->maxAperture > 0, qPrintable(m.id));
        // The LensSpec is known to be present here, because a prime is a lens and the check above
        // requires it.
        if (m.kind == GearKind::primeLens)
            QVERIFY2(m.lens->focalMin == m.lens->focalMax, qPrintable(m.id));
    }
    QCOMPARE(bodies, 48);
    QCOMPARE(zooms, 58);
    QCOMPARE(primes, 28);
    QCOMPARE(accessories, 54);
}

void TestGearCatalog::tablesAreInOrder()
{
    const std::vector<const std::vector<GearModel> *> tables = {
        &GearCatalogBodies::all(),       &GearCatalogBodiesB::all(), &GearCatalogBodiesC::all(),
        &GearCatalogBodiesD::all(),      &GearCatalogBodiesE::all(), &GearCatalogLenses::all(),
        &GearCatalogLensesB::all(),      &GearCatalogLensesC::all(), &GearCatalogAccessories::all(),
        &GearCatalogAccessoriesB::all(),
    };
    // Same order as the tables above. The first five sum to the 48 bodies and the three lens
    // tables give 86, which is 58 zooms + 28 primes. The last two give the 54 accessories.
    const std::vector<size_t> sizes = {7, 10, 13, 5, 13, 10, 28, 48, 12, 42};
    std::vector<GearModel> joined;
    for (size_t i = 0; i < tables.size(); ++i) {
        QCOMPARE(tables[i]->size(), sizes[i]);
        joined.insert(joined.end(), tables[i]->begin(), tables[i]->end());
    }
    // Compares contents and order, so all must list the tables' rows exactly as they are joined
    // here.
    QVERIFY(joined == GearCatalog::all());
    // Built once: the same storage on every call.
    QCOMPARE(&GearCatalog::all(), &GearCatalog::all());
}

void TestGearCatalog::model()
{
    // The lookup is exact: wrong case, an empty id or a trailing space all give nullptr.
    const GearModel *a7v = GearCatalog::model(u"sony-a7v");
    QVERIFY(a7v);
    QCOMPARE(a7v->displayName(), QStringLiteral("Sony A7 V"));
    QCOMPARE(GearCatalog::model(u"Sony-A7V"), nullptr);
    QCOMPARE(GearCatalog::model(u""), nullptr);
    QCOMPARE(GearCatalog::model(u"sony-a7v "), nullptr);
}

// An empty id means no model may match. In "longer name wins", "Sony FX30" must resolve to
// sony-fx30 even though it also contains "fx3". "Sony A7" alone must match nothing.
void TestGearCatalog::match_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id"); // empty: no match

    QTest::newRow("display name") << "Sony A7 V"
                                  << "sony-a7v";
    QTest::newRow("lower case, no space") << "sony a7v"
                                          << "sony-a7v";
    QTest::newRow("model code") << "ILCE-7M5"
                                << "sony-a7v";
    QTest::newRow("inside a sentence") << "my Sony A7 V kit"
                                       << "sony-a7v";
    QTest::newRow("tabs and line breaks") << "Sony\tA7\nV"
                                          << "sony-a7v";
    // A no-break space and an em space must act like ordinary spaces.
    QTest::newRow("no-break space") << QString::fromUtf8("Sony\u00a0A7\u2003V") << "sony-a7v";
    QTest::newRow("longer name wins") << "Sony FX30"
                                      << "sony-fx30";
    QTest::newRow("alias without brand") << "FX3"
                                         << "sony-fx3";
    QTest::newRow("alias only") << "A7 IV"
                                << "sony-a7iv";
    QTest::newRow("mark III over mark II") << "Canon EOS R6 Mark III"
                                           << "canon-r6iii";
    QTest::newRow("short alias with longer name") << QString::fromUtf8("RØDE NTG5") << "rode-videomic-ntg";
    // Lower-case ø must match the catalogue's Ø, so case folding covers non-ASCII letters.
    QTest::newRow("case-folded non-ASCII") << QString::fromUtf8("rØde ntg5") << "rode-videomic-ntg";
    QTest::newRow("starter lens") << "Sigma 24-70mm f/2.8 DG DN Art"
                                  << "sigma-24-70-dgdn-art";
    QTest::newRow("incomplete key") << "Sony A7"
                                    << "";
    QTest::newRow("lens range alone") << "24-70mm"
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("whitespace") << " \t\n "
                                << "";
    QTest::newRow("unknown") << "Tripod with fluid head"
                             << "";
}

void TestGearCatalog::match()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    const GearModel *m = GearCatalog::match(name);
    // A null result becomes an empty string, so no-match rows compare against their empty id.
    QCOMPARE(m ? m->id : QString(), id);
}

void TestGearCatalog::normalised()
{
    // Composed and decomposed spellings compare equal; every kind of whitespace goes.
    QCOMPARE(GearCatalog::normalised(QString::fromUtf8("Cafe\u0301 \u00a0X\tT\u2028")),
             GearCatalog::normalised(QString::fromUtf8("CAFÉXT")));
    // Shows the folded form directly: lower case, with both spaces of the double space removed.
    QCOMPARE(GearCatalog::normalised(QString::fromUtf8("RØDE  NTG")), QString::fromUtf8("rødentg"));
}

void TestGearCatalog::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("ids");

    // The same six ids in the same order must come back for both spellings of the range.
    QTest::newRow("focal range") << "24-70mm"
                                 << QStringList{"sigma-24-70-dgdn-art", "sony-24-70-gm2",    "canon-rf-24-70-f28",
                                                "nikon-z-24-70-f4",     "nikon-z-24-70-f28", "nikon-z-24-70-s2"};
    QTest::newRow("whitespace and case ignored")
        << "  24 - 70MM " << QStringList{"sigma-24-70-dgdn-art", "sony-24-70-gm2",    "canon-rf-24-70-f28",
                                         "nikon-z-24-70-f4",     "nikon-z-24-70-f28", "nikon-z-24-70-s2"};
    QTest::newRow("by alias") << "ilce-7m5" << QStringList{"sony-a7v"};
    QTest::newRow("no hit") << "zzzz-nothing" << QStringList{};
}

void TestGearCatalog::search()
{
    QFETCH(QString, query);
    QFETCH(QStringList, ids);
    QCOMPARE(::ids(GearCatalog::search(query)), ids);
}

void TestGearCatalog::genericFacts()
{
    // Kinds without their own tips share the single "other" fact list; monitor is one of them.
    // Cameras get three facts.
    const auto &other = GearCatalog::genericFacts(GearKind::other);
    QCOMPARE(other.size(), size_t(1));
    QCOMPARE(other.front().title.en, QStringLiteral("Add your own notes"));
    QCOMPARE(GearCatalog::genericFacts(GearKind::monitor), other);
    QCOMPARE(GearCatalog::genericFacts(GearKind::camera).size(), size_t(3));

    // GenericGearTips holds 21 kinds. Each must have at least one fact, and every fact must be
    // bilingual.
    QCOMPARE(GenericGearTips::facts().size(), size_t(21));
    for (const auto &[kind, facts] : GenericGearTips::facts()) {
        QVERIFY(!facts.empty());
        for (const GearFact &f : facts)
            QVERIFY2(complete(f.title) && complete(f.detail), EnumTraits<GearKind>::raw(kind));
    }
}

// Equal ends print once, whole numbers lose their decimals, and values are cut to six significant
// digits, so 12.3456789 becomes 12.3457.
void TestGearCatalog::shortName_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("aperture");
    QTest::addColumn<QString>("label");

    QTest::newRow("zoom") << 24.0 << 70.0 << 2.8 << "24-70mm f/2.8";
    QTest::newRow("prime") << 35.0 << 35.0 << 1.4 << "35mm f/1.4";
    QTest::newRow("built-in") << 8.8 << 36.8 << 1.8 << "8.8-36.8mm f/1.8";
    QTest::newRow("decimal prime, whole aperture") << 16.5 << 16.5 << 4.0 << "16.5mm f/4";
    QTest::newRow("six significant digits") << 12.3456789 << 12.3456789 << 2.0 << "12.3457mm f/2";
}

void TestGearCatalog::shortName()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, aperture);
    QFETCH(QString, label);
    QCOMPARE((LensSpec{min, max, aperture, false, std::nullopt}.shortName()), label);
}

void TestGearCatalog::shortNameIgnoresLocale()
{
    // A comma-decimal locale must not leak into labels.
    const QLocale before;
    // The string returned by setlocale is copied at once, because the next setlocale call may
    // overwrite it.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    // Either locale switch alone would use a comma decimal separator, so both the C library path
    // and the Qt path are exercised.
    std::setlocale(LC_ALL, "pt_PT.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));

    const QString label = LensSpec{8.2, 25.6, 2.8, false, std::nullopt}.shortName();
    const QString catalogue = GearCatalog::model(u"sigma-24-70-dgdn-art")->lens->shortName();

    // Both locales are restored before any QCOMPARE, because a failing compare returns early and
    // would otherwise leave the process in the Portuguese locale.
    QLocale::setDefault(before);
    std::setlocale(LC_ALL, cBefore.c_str());
    QCOMPARE(label, QStringLiteral("8.2-25.6mm f/2.8"));
    QCOMPARE(catalogue, QStringLiteral("24-70mm f/2.8"));
}

// The rows bracket the boundaries: 1.05 is still full frame but 1.06 is APS-C. Values from 2.1 on
// fall into smaller classes, and NaN, which fails every comparison, ends in the smallest class.
void TestGearCatalog::sensorName_data()
{
    QTest::addColumn<double>("crop");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    QTest::newRow("1.0") << 1.0 << "Full frame"
                         << "Full frame";
    QTest::newRow("1.05") << 1.05 << "Full frame"
                          << "Full frame";
    QTest::newRow("1.06") << 1.06 << "APS-C / Super 35"
                          << "APS-C / Super 35";
    QTest::newRow("1.7") << 1.7 << "APS-C / Super 35"
                         << "APS-C / Super 35";
    QTest::newRow("2.1") << 2.1 << "Micro Four Thirds" << QString::fromUtf8("Micro Quatro Terços");
    QTest::newRow("3.0") << 3.0 << "1-inch"
                         << "1 polegada";
    QTest::newRow("5.6") << 5.6 << "Small (action-camera size)" << QString::fromUtf8("Pequeno (tipo câmara de ação)");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "Small (action-camera size)"
                         << QString::fromUtf8("Pequeno (tipo câmara de ação)");
}

void TestGearCatalog::sensorName()
{
    QFETCH(double, crop);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    // Only sensorCrop is set; the other fields keep their defaults.
    BodySpec body;
    body.sensorCrop = crop;
    QCOMPARE(body.sensorName(), L(en, pt));
}

void TestGearCatalog::suggestionsAreInPriorityOrder()
{
    // std::is_sorted with < allows equal priorities to sit next to each other, so the order is
    // non-decreasing.
    const auto &all = SuggestedGearCatalog::all();
    QCOMPARE(all.size(), size_t(12));
    QVERIFY(std::is_sorted(all.begin(), all.end(),
                           [](const SuggestedGear &a, const SuggestedGear &b) { return a.priority < b.priority; }));
    QSet<QString> ids;
    std::set<GearKind> kinds;
    for (const SuggestedGear &s : all) {
        ids.insert(s.id);
        kinds.insert(s.kind);
        QVERIFY(complete(s.name) && complete(s.why) && complete(s.unlocks) && !s.examples.isEmpty());
    }
    // The 12 suggestions have distinct ids and each covers a different kind; exactly three are
    // essential.
    QCOMPARE(ids.size(), 12);
    QCOMPARE(kinds.size(), size_t(12));
    QCOMPARE(std::count_if(all.begin(), all.end(),
                           [](const SuggestedGear &s) { return s.priority == SuggestedGear::Priority::essential; }),
             3);
}

QTEST_APPLESS_MAIN(TestGearCatalog)
#include "tst_gearcatalog.moc"
