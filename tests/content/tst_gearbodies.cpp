/*
 * Checks the five camera-body tables of the gear catalogue: their sizes, row order, fact counts,
 * bilingual texts, video specs and built-in lenses. bodyTables fixes the order of the table
 * accessors, allBodies flattens them into pointers to the rows, and body looks one row up by exact
 * id through that flat list. Every test reaches the data through these helpers. The pointers stay
 * usable because each accessor hands back a reference to its own stored vector, which the tables
 * slot checks is the same object on every call.
 */
#include "GearCatalogTables.h"

#include <QSet>
#include <QTest>

namespace {

using Table = const std::vector<GearModel> &(*)();

// Built on first call as a function-local static. The position in this list is the index used by
// tables_data and by the nested expectations in rowsInOrderWithFactCounts, so reordering it breaks
// both.
const std::vector<Table> &bodyTables()
{
    static const std::vector<Table> tables{&GearCatalogBodies::all, &GearCatalogBodiesB::all, &GearCatalogBodiesC::all,
                                           &GearCatalogBodiesD::all, &GearCatalogBodiesE::all};
    return tables;
}

// Builds a new vector on each call, in table order and then row order. It holds pointers into the
// tables' own storage, so no GearModel is copied.
std::vector<const GearModel *> allBodies()
{
    std::vector<const GearModel *> rows;
    for (Table table : bodyTables())
        for (const GearModel &row : table())
            rows.push_back(&row);
    return rows;
}

// Linear search with case-sensitive QString equality; the first row with that id wins. Returns
// nullptr when nothing matches, which is why callers QVERIFY the result before dereferencing it.
const GearModel *body(const QString &id)
{
    for (const GearModel *row : allBodies())
        if (row->id == id)
            return row;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Table)

class TestGearBodies : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void everyRowIsACamera();
    void rowsInOrderWithFactCounts();
    void textsAreBilingual();
    void specsAreConsistent();
    void specs_data();
    void specs();
    void fixedLenses_data();
    void fixedLenses();
    void bodiesWithoutLog();
};

// Each row pairs an index into bodyTables with that table's expected size. The counts 7 + 10 + 13
// + 5 + 13 add up to the 48 that everyRowIsACamera expects in total.
void TestGearBodies::tables_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");

    QTest::newRow("core") << 0 << 7;
    QTest::newRow("B") << 1 << 10;
    QTest::newRow("C") << 2 << 13;
    QTest::newRow("D") << 3 << 5;
    QTest::newRow("E") << 4 << 13;
}

void TestGearBodies::tables()
{
    QFETCH(int, index);
    QFETCH(int, count);

    // at() throws on an index past the end instead of reading outside the vector.
    Table table = bodyTables().at(size_t(index));
    QCOMPARE(int(table().size()), count);
    // Built once: every call hands out the same vector.
    QCOMPARE(&table(), &table());
}

void TestGearBodies::everyRowIsACamera()
{
    const auto rows = allBodies();
    // Must equal the sum of the per-table counts in tables_data.
    QCOMPARE(int(rows.size()), 48);

    QSet<QString> ids;
    for (const GearModel *row : rows) {
        QVERIFY2(row->kind == GearKind::camera, qPrintable(row->id));
        QVERIFY2(row->body.has_value(), qPrintable(row->id));
        QVERIFY2(!row->lens.has_value(), qPrintable(row->id));
        // The set spans every table, so an id repeated across two tables is caught as well as one
        // repeated within a table.
        QVERIFY2(!ids.contains(row->id), qPrintable(row->id));
        ids.insert(row->id);

        QVERIFY(!row->brand.isEmpty());
        QVERIFY(!row->name.isEmpty());
        // Ids are lower-case words joined by hyphens; aliases are stored in lower case.
        QVERIFY2(row->id == row->id.toLower() && !row->id.contains(QLatin1Char(' ')), qPrintable(row->id));
        for (const QString &alias : row->aliases)
            QVERIFY2(alias == alias.toLower() && !alias.isEmpty(), qPrintable(row->id + ": " + alias));
    }
}

// Pairs an id with its expected number of facts; the outer vector follows the order of bodyTables.
void TestGearBodies::rowsInOrderWithFactCounts()
{
    struct Row {
        const char *id;
        int facts;
    };
    // Table by table, in catalogue order.
    const std::vector<std::vector<Row>> expected{
        {{"sony-a7v", 6},
         {"sony-a7iv", 4},
         {"sony-a7siii", 3},
         {"sony-fx3", 4},
         {"sony-fx30", 3},
         {"canon-r6ii", 3},
         {"panasonic-s5ii", 3}},
        {{"sony-a7iii", 3},
         {"sony-a7cii", 3},
         {"sony-a6700", 3},
         {"sony-zv-e10ii", 3},
         {"sony-zv-e1", 3},
         {"canon-r6iii", 3},
         {"canon-r5ii", 3},
         {"canon-r8", 3},
         {"canon-r7", 3},
         {"canon-r50v", 3}},
        {{"nikon-z6iii", 3},
         {"nikon-z8", 3},
         {"nikon-zf", 2},
         {"nikon-z5ii", 2},
         {"nikon-z50ii", 2},
         {"fujifilm-xs20", 3},
         {"fujifilm-xt5", 3},
         {"fujifilm-xh2s", 2},
         {"fujifilm-xm5", 2},
         {"panasonic-s5iix", 3},
         {"panasonic-s9", 2},
         {"panasonic-gh7", 3},
         {"panasonic-g9ii", 2}},
        {{"fujifilm-x100vi", 4},
         {"canon-g7x-iii", 3},
         {"canon-powershot-v1", 3},
         {"sony-zv-1-ii", 3},
         {"dji-osmo-pocket-3", 4}},
        {{"canon-r50", 4},
         {"canon-r10", 3},
         {"canon-r100", 4},
         {"sony-zv-e10", 3},
         {"sony-a6400", 4},
         {"sony-a7c", 2},
         {"sony-fx2", 2},
         {"fujifilm-xe5", 2},
         {"fujifilm-xt30-iii", 3},
         {"fujifilm-xt50", 2},
         {"nikon-z30", 3},
         {"nikon-zfc", 3},
         {"om-system-om-3", 3}},
    };

    // Fails first if a table is added to bodyTables without a matching block of expectations.
    QCOMPARE(expected.size(), bodyTables().size());
    for (size_t t = 0; t < expected.size(); ++t) {
        const std::vector<GearModel> &rows = bodyTables()[t]();
        QCOMPARE(rows.size(), expected[t].size());
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].id, QString::fromLatin1(expected[t][i].id));
            // QVERIFY2 is used so that the failure message names the row's id.
            QVERIFY2(int(rows[i].facts.size()) == expected[t][i].facts, qPrintable(rows[i].id));
        }
    }
}

void TestGearBodies::textsAreBilingual()
{
    // Trimming makes whitespace-only text count as empty. A failing QVERIFY2 returns from the
    // lambda only, so the loop goes on to the next text.
    auto check = [](const L &text, const QString &where) {
        QVERIFY2(!text.en.trimmed().isEmpty(), qPrintable(where + " (en)"));
        QVERIFY2(!text.pt.trimmed().isEmpty(), qPrintable(where + " (pt)"));
        // The Portuguese half is a translation, never the English copied over.
        QVERIFY2(text.en != text.pt, qPrintable(where + ": " + text.en));
    };
    for (const GearModel *row : allBodies()) {
        check(row->summary, row->id + " summary");
        for (size_t i = 0; i < row->facts.size(); ++i) {
            // Facts are numbered from 1 in messages, for example "sony-a7v fact 1 title".
            const QString where = row->id + " fact " + QString::number(i + 1);
            check(row->facts[i].title, where + " title");
            check(row->facts[i].detail, where + " detail");
        }
    }
}

void TestGearBodies::specsAreConsistent()
{
    // Membership is an exact double match, so a sensorCrop must be stored as one of these
    // literals. 1.29 is valid only as a cropped-mode crop, as in fujifilm-xh2s, whose sensorCrop
    // is 1.5.
    const QSet<double> crops{1.0, 1.5, 1.6, 1.95, 2.0, 2.7};
    for (const GearModel *row : allBodies()) {
        // Dereferenced without a check; this relies on every body row having a BodySpec, which
        // everyRowIsACamera asserts.
        const BodySpec &bodySpec = *row->body;
        // The byte array is kept in a named local so that the id pointer stays valid for the whole
        // iteration.
        const QByteArray idBytes = row->id.toUtf8();
        const char *id = idBytes.constData();
        QVERIFY2(crops.contains(bodySpec.sensorCrop), id);
        // Starts at the uncropped 4K rate and is replaced by the cropped rate when there is one.
        // For sony-a7v, 60 becomes 120, and the FHD maximum of 240 is at least that. For
        // canon-r100, 0 becomes 25, against an FHD maximum of 60.
        int fastest4K = bodySpec.fullWidthFPS;
        if (bodySpec.highFPS) {
            // A cropped mode is only worth listing above the uncropped rate.
            QVERIFY2(bodySpec.highFPS->fps > bodySpec.fullWidthFPS, id);
            QVERIFY2(bodySpec.highFPS->crop >= 1.0, id);
            fastest4K = bodySpec.highFPS->fps;
        }
        // A body with neither an uncropped nor a cropped 4K mode fails here.
        QVERIFY2(fastest4K > 0, id);
        QVERIFY2(bodySpec.fhdMaxFPS >= fastest4K, id);
    }
}

// A highFPS of 0 with a highCrop of 0.0 marks a body with no cropped mode. An empty logName marks
// a body without a log profile, such as canon-r100, whose ISO of 100 matches the rule in
// bodiesWithoutLog.
void TestGearBodies::specs_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("fullWidthFPS");
    QTest::addColumn<int>("highFPS"); // 0: no cropped high-rate mode
    QTest::addColumn<double>("highCrop");
    QTest::addColumn<int>("fhdMaxFPS");
    QTest::addColumn<QString>("logName");
    QTest::addColumn<int>("logMinISO");
    QTest::addColumn<bool>("hasIBIS");
    QTest::addColumn<double>("sensorCrop");

    QTest::newRow("reference body") << "sony-a7v" << 60 << 120 << 1.5 << 240 << "S-Log3" << 800 << true << 1.0;
    QTest::newRow("8-bit log") << "sony-a7iii" << 25 << 30 << 1.2 << 120 << "S-Log3 (8-bit)" << 800 << true << 1.0;
    QTest::newRow("4K tops at full width") << "canon-r6ii" << 60 << 0 << 0.0 << 180 << "C-Log3" << 800 << true << 1.0;
    QTest::newRow("4K 120 uncropped") << "nikon-z8" << 120 << 0 << 0.0 << 120 << "N-Log" << 800 << true << 1.0;
    QTest::newRow("odd crop") << "fujifilm-xh2s" << 60 << 120 << 1.29 << 240 << "F-Log2" << 1250 << true << 1.5;
    QTest::newRow("Micro Four Thirds") << "panasonic-gh7" << 120 << 0 << 0.0 << 240 << "V-Log" << 500 << true << 2.0;
    QTest::newRow("no uncropped 4K") << "canon-r100" << 0 << 25 << 1.55 << 60 << "" << 100 << false << 1.6;
    QTest::newRow("one-inch compact") << "sony-zv-1-ii" << 0 << 30 << 1.1 << 120 << "S-Log3" << 800 << false << 2.7;
    QTest::newRow("gimbal camera") << "dji-osmo-pocket-3" << 60 << 120 << 1.0 << 240 << "D-Log M" << 100 << true << 2.7;
    QTest::newRow("1.4-inch") << "canon-powershot-v1" << 30 << 60 << 1.4 << 120 << "C-Log3" << 800 << false << 1.95;
    QTest::newRow("OM System") << "om-system-om-3" << 60 << 0 << 0.0 << 120 << "OM-Log400" << 400 << true << 2.0;
}

void TestGearBodies::specs()
{
    QFETCH(QString, id);
    QFETCH(int, fullWidthFPS);
    QFETCH(int, highFPS);
    QFETCH(double, highCrop);
    QFETCH(int, fhdMaxFPS);
    QFETCH(QString, logName);
    QFETCH(int, logMinISO);
    QFETCH(bool, hasIBIS);
    QFETCH(double, sensorCrop);

    const GearModel *row = body(id);
    QVERIFY(row);
    const BodySpec &bodySpec = *row->body;
    QCOMPARE(bodySpec.fullWidthFPS, fullWidthFPS);
    // Ties the data convention to the optional: 0 in the data must mean no cropped mode is stored.
    QCOMPARE(bodySpec.highFPS.has_value(), highFPS != 0);
    if (bodySpec.highFPS) {
        QCOMPARE(bodySpec.highFPS->fps, highFPS);
        QCOMPARE(bodySpec.highFPS->crop, highCrop);
    }
    QCOMPARE(bodySpec.fhdMaxFPS, fhdMaxFPS);
    QCOMPARE(bodySpec.logName, logName);
    QCOMPARE(bodySpec.logMinISO, logMinISO);
    QCOMPARE(bodySpec.hasIBIS, hasIBIS);
    QCOMPARE(bodySpec.sensorCrop, sensorCrop);
}

// filterThread and builtInND use 0 for absent; fixedLenses compares them through value_or(0).
void TestGearBodies::fixedLenses_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("focalMin");
    QTest::addColumn<double>("focalMax");
    QTest::addColumn<double>("maxAperture");
    QTest::addColumn<bool>("hasOIS");
    QTest::addColumn<int>("filterThread"); // 0: none
    QTest::addColumn<int>("builtInND");    // 0: none

    QTest::newRow("X100VI") << "fujifilm-x100vi" << 23.0 << 23.0 << 2.0 << false << 49 << 4;
    QTest::newRow("G7 X III") << "canon-g7x-iii" << 8.8 << 36.8 << 1.8 << true << 0 << 3;
    QTest::newRow("V1") << "canon-powershot-v1" << 8.2 << 25.6 << 2.8 << true << 0 << 3;
    QTest::newRow("ZV-1 II") << "sony-zv-1-ii" << 6.9 << 18.5 << 1.8 << false << 0 << 3;
    QTest::newRow("Pocket 3") << "dji-osmo-pocket-3" << 7.4 << 7.4 << 2.0 << false << 0 << 0;
}

void TestGearBodies::fixedLenses()
{
    QFETCH(QString, id);
    QFETCH(double, focalMin);
    QFETCH(double, focalMax);
    QFETCH(double, maxAperture);
    QFETCH(bool, hasOIS);
    QFETCH(int, filterThread);
    QFETCH(int, builtInND);

    // Exactly the compacts of the fourth table carry a built-in lens.
    QSet<QString> compacts;
    // The compact set is rebuilt and every body rechecked for each data row. A mismatch therefore
    // fails every row, not only the row for the affected camera.
    for (const GearModel &row : GearCatalogBodiesD::all())
        compacts.insert(row.id);
    for (const GearModel *row : allBodies())
        QVERIFY2(row->body->fixedLens.has_value() == compacts.contains(row->id), qPrintable(row->id));

    const GearModel *row = body(id);
    QVERIFY(row);
    // Also makes sure the dereference of fixedLens below has a value, since only compacts carry
    // one.
    QVERIFY(compacts.contains(id));
    const LensSpec &lens = *row->body->fixedLens;
    QCOMPARE(lens.focalMin, focalMin);
    QCOMPARE(lens.focalMax, focalMax);
    QCOMPARE(lens.maxAperture, maxAperture);
    QCOMPARE(lens.hasOIS, hasOIS);
    // value_or(0) maps an absent thread to 0 to match the data column, so a stored 0 would look
    // the same as none.
    QCOMPARE(lens.filterThread.value_or(0), filterThread);
    QCOMPARE(row->body->builtInND.value_or(0), builtInND);
}

// The expected list follows catalogue order, so canon-g7x-iii from the fourth table comes before
// the fifth table's rows. Every body without a log profile must also report a log ISO of 100.
void TestGearBodies::bodiesWithoutLog()
{
    QStringList withoutLog;
    for (const GearModel *row : allBodies())
        if (row->body->logName.isEmpty()) {
            withoutLog << row->id;
            QCOMPARE(row->body->logMinISO, 100);
        }
    QCOMPARE(withoutLog,
             QStringList({"canon-g7x-iii", "canon-r50", "canon-r10", "canon-r100", "nikon-z30", "nikon-zfc"}));
}

// Runs without an application object. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestGearBodies)
#include "tst_gearbodies.moc"
