/*
 * Checks the two accessory gear tables and the generic per-kind tips. It covers table sizes, that
 * each row is a well-formed accessory with a unique id and filled bilingual text, the exact order
 * and kind of every row, some stored spellings and texts word for word, and which gear kinds have
 * tips. table(1) selects the first accessory table and any other number the second. rowsInOrder
 * uses each data tag as the expected id, and GenericGearTips::facts() is read as a map keyed by
 * GearKind.
 */
#include "GearCatalogTables.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Lets GearKind serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(GearKind)

namespace {

const std::vector<GearModel> &table(int which)
{
    // Any value other than 1 gives the second table.
    return which == 1 ? GearCatalogAccessories::all() : GearCatalogAccessoriesB::all();
}

// True only when both languages have non-whitespace text.
bool filled(const L &text) { return !text.en.trimmed().isEmpty() && !text.pt.trimmed().isEmpty(); }

} // namespace

class TestGearAccessories : public QObject {
    Q_OBJECT

private slots:
    void tableSizes()
    {
        // 12 + 42 = 54 rows, each of which is listed in order in rowsInOrder_data.
        QCOMPARE(GearCatalogAccessories::all().size(), size_t(12));
        QCOMPARE(GearCatalogAccessoriesB::all().size(), size_t(42));
        // Built once: every call hands back the same rows.
        QCOMPARE(&GearCatalogAccessories::all(), &GearCatalogAccessories::all());
        QCOMPARE(&GenericGearTips::facts(), &GenericGearTips::facts());
    }

    void everyRowIsAPlainAccessory()
    {
        // Ids are lower-case letters and digits in hyphen-joined groups.
        static const QRegularExpression idPattern(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
        // One set spans both tables, so an id may not appear in both.
        QSet<QString> ids;
        for (int which : {1, 2}) {
            for (const GearModel &m : table(which)) {
                QVERIFY2(idPattern.match(m.id).hasMatch(), qPrintable(m.id));
                QVERIFY2(!ids.contains(m.id), qPrintable(m.id));
                ids.insert(m.id);
                // Cameras and lenses are excluded, and no row carries body or lens data.
                QVERIFY2(m.kind != GearKind::camera && m.kind != GearKind::zoomLens && m.kind != GearKind::primeLens,
                         qPrintable(m.id));
                QVERIFY2(!m.body && !m.lens, qPrintable(m.id));
                QVERIFY(!m.brand.isEmpty() && !m.name.isEmpty());
                for (const QString &alias : m.aliases)
                    QVERIFY2(!alias.isEmpty() && alias == alias.toLower(), qPrintable(m.id + ": " + alias));
                QVERIFY2(filled(m.summary), qPrintable(m.id));
                // A summary copied across languages would be untranslated.
                QVERIFY2(m.summary.en != m.summary.pt, qPrintable(m.id));
                // Facts are optional, but any that exist need both title and detail in both
                // languages.
                for (const GearFact &f : m.facts)
                    QVERIFY2(filled(f.title) && filled(f.detail), qPrintable(m.id));
            }
        }
    }

    void rowsInOrder_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("index");
        QTest::addColumn<GearKind>("kind");
        QTest::addColumn<int>("factCount");

        // The columns are the table number, the index in that table, the expected kind and the
        // expected fact count; the tag itself is the expected id.
        QTest::addRow("dji-rs4") << 1 << 0 << GearKind::gimbal << 2;
        QTest::addRow("dji-rs4-pro") << 1 << 1 << GearKind::gimbal << 1;
        QTest::addRow("dji-rs4-mini") << 1 << 2 << GearKind::gimbal << 1;
        QTest::addRow("dji-mic-2") << 1 << 3 << GearKind::wirelessMic << 2;
        QTest::addRow("rode-wireless-go-3") << 1 << 4 << GearKind::wirelessMic << 1;
        QTest::addRow("rode-videomic-ntg") << 1 << 5 << GearKind::shotgunMic << 1;
        QTest::addRow("deity-d3-pro") << 1 << 6 << GearKind::shotgunMic << 1;
        QTest::addRow("zoom-f3") << 1 << 7 << GearKind::recorder32bit << 1;
        QTest::addRow("tascam-dr10l-pro") << 1 << 8 << GearKind::recorder32bit << 1;
        QTest::addRow("amaran-200x-s") << 1 << 9 << GearKind::ledPanel << 2;
        QTest::addRow("amaran-100d") << 1 << 10 << GearKind::ledPanel << 1;
        QTest::addRow("aputure-mc-pro") << 1 << 11 << GearKind::ledPanel << 1;
        QTest::addRow("dji-mic-3") << 2 << 0 << GearKind::wirelessMic << 2;
        QTest::addRow("dji-mic-mini") << 2 << 1 << GearKind::wirelessMic << 2;
        QTest::addRow("rode-wireless-pro") << 2 << 2 << GearKind::wirelessMic << 2;
        QTest::addRow("rode-wireless-me") << 2 << 3 << GearKind::wirelessMic << 1;
        QTest::addRow("hollyland-lark-m2s") << 2 << 4 << GearKind::wirelessMic << 1;
        QTest::addRow("sony-ecm-w3") << 2 << 5 << GearKind::wirelessMic << 1;
        QTest::addRow("rode-videomic-go-ii") << 2 << 6 << GearKind::shotgunMic << 1;
        QTest::addRow("rode-videomic-pro-plus") << 2 << 7 << GearKind::shotgunMic << 1;
        QTest::addRow("rode-videomicro-ii") << 2 << 8 << GearKind::shotgunMic << 1;
        QTest::addRow("rode-ntg5") << 2 << 9 << GearKind::shotgunMic << 2;
        QTest::addRow("sennheiser-mke-600") << 2 << 10 << GearKind::shotgunMic << 2;
        QTest::addRow("sennheiser-mke-200") << 2 << 11 << GearKind::shotgunMic << 2;
        QTest::addRow("sony-ecm-b10") << 2 << 12 << GearKind::shotgunMic << 1;
        QTest::addRow("zoom-h1essential") << 2 << 13 << GearKind::recorder32bit << 1;
        QTest::addRow("zoom-h4essential") << 2 << 14 << GearKind::recorder32bit << 1;
        QTest::addRow("dji-rs-5") << 2 << 15 << GearKind::gimbal << 1;
        QTest::addRow("zhiyun-crane-m3s") << 2 << 16 << GearKind::gimbal << 1;
        QTest::addRow("zhiyun-weebill-3s") << 2 << 17 << GearKind::gimbal << 1;
        QTest::addRow("manfrotto-befree-live") << 2 << 18 << GearKind::tripod << 1;
        QTest::addRow("manfrotto-500") << 2 << 19 << GearKind::tripod << 1;
        QTest::addRow("peak-design-travel-tripod") << 2 << 20 << GearKind::tripod << 1;
        QTest::addRow("smallrig-cage") << 2 << 21 << GearKind::handle << 1;
        QTest::addRow("freewell-vnd") << 2 << 22 << GearKind::variableND << 1;
        QTest::addRow("polarpro-vnd") << 2 << 23 << GearKind::variableND << 1;
        QTest::addRow("kf-concept-vnd") << 2 << 24 << GearKind::variableND << 1;
        QTest::addRow("nisi-nd-vario") << 2 << 25 << GearKind::variableND << 1;
        QTest::addRow("tiffen-bpm-1-8") << 2 << 26 << GearKind::diffusionFilter << 1;
        QTest::addRow("amaran-100x-s") << 2 << 27 << GearKind::ledPanel << 1;
        QTest::addRow("amaran-150c") << 2 << 28 << GearKind::ledPanel << 1;
        QTest::addRow("godox-sl60iibi") << 2 << 29 << GearKind::ledPanel << 1;
        QTest::addRow("godox-ml60ii-bi") << 2 << 30 << GearKind::ledPanel << 1;
        QTest::addRow("ulanzi-vl49") << 2 << 31 << GearKind::ledPanel << 1;
        QTest::addRow("neewer-nl660") << 2 << 32 << GearKind::ledPanel << 1;
        QTest::addRow("sandisk-extreme-pro-v30") << 2 << 33 << GearKind::memoryCards << 1;
        QTest::addRow("sandisk-extreme-pro-v90") << 2 << 34 << GearKind::memoryCards << 1;
        QTest::addRow("cfexpress-type-a") << 2 << 35 << GearKind::memoryCards << 1;
        QTest::addRow("cfexpress-type-b") << 2 << 36 << GearKind::memoryCards << 1;
        QTest::addRow("sony-np-fz100") << 2 << 37 << GearKind::spareBatteries << 2;
        QTest::addRow("canon-lp-e6p") << 2 << 38 << GearKind::spareBatteries << 1;
        QTest::addRow("nikon-en-el15c") << 2 << 39 << GearKind::spareBatteries << 1;
        QTest::addRow("fujifilm-np-w235") << 2 << 40 << GearKind::spareBatteries << 1;
        QTest::addRow("panasonic-dmw-blk22") << 2 << 41 << GearKind::spareBatteries << 1;
    }

    void rowsInOrder()
    {
        QFETCH(int, which);
        QFETCH(int, index);
        QFETCH(GearKind, kind);
        QFETCH(int, factCount);
        // The index must stay below the table sizes checked in tableSizes.
        const GearModel &m = table(which).at(size_t(index));
        // The data tag is the expected id, so renaming a row means renaming its tag.
        QCOMPARE(m.id, QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(m.kind, kind);
        QCOMPARE(int(m.facts.size()), factCount);
    }

    void storedSpellings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QStringList>("aliases");

        // The display name keeps the maker's special letter, while ids and aliases stay plain
        // lower case.
        QTest::newRow("maker with a special letter")
            << "rode-videomic-ntg" << QStringLiteral("RØDE VideoMic NTG") << QStringList{"videomic ntg", "ntg"};
        QTest::newRow("shared brand") << "cfexpress-type-b"
                                      << QStringLiteral("ProGrade / Angelbird / SanDisk CFexpress Type B")
                                      << QStringList{"cfexpress b", "type b"};
        QTest::newRow("en dashes in the name") << "freewell-vnd" << QStringLiteral("Freewell Variable ND (2–5 / 6–9)")
                                               << QStringList{"freewell", "freewell vnd"};
        QTest::newRow("three aliases") << "manfrotto-500" << QStringLiteral("Manfrotto 500 fluid head")
                                       << QStringList{"mvh500ah", "mvh500a", "manfrotto 500"};
        QTest::newRow("signature filter") << "polarpro-vnd" << QStringLiteral("PolarPro Peter McKinnon VND II")
                                          << QStringList{"polarpro", "mckinnon vnd"};
    }

    void storedSpellings()
    {
        QFETCH(QString, id);
        QFETCH(QString, displayName);
        QFETCH(QStringList, aliases);
        for (int which : {1, 2}) {
            for (const GearModel &m : table(which)) {
                // Both tables are scanned in turn. Ids are unique across them, so the first match
                // is the only one.
                if (m.id != id)
                    continue;
                QCOMPARE(m.displayName(), displayName);
                QCOMPARE(m.aliases, aliases);
                return;
            }
        }
        // Reached only if neither table has the id.
        QFAIL("id not found");
    }

    void givenTextsVerbatim()
    {
        // front() is row 0 of the first table, which has two facts, so facts.at(1) is its last
        // fact.
        const GearModel &rs4 = GearCatalogAccessories::all().front();
        QCOMPARE(rs4.summary, L("Mid-size gimbal (rated ~3 kg): handles an A7-class body with a 24-70 comfortably.",
                                "Gimbal médio (~3 kg): leva um corpo tipo A7 com uma 24-70 com folga."));
        QCOMPARE(rs4.facts.at(1).detail,
                 L("Pan-follow for most moves, lock for dollies, FPV for rolls.",
                   "Pan-follow para a maioria dos movimentos, lock para dollies, FPV para rotações."));

        const auto &tips = GenericGearTips::facts();
        // at() is used directly because kindTips confirms these kinds have entries.
        QCOMPARE(tips.at(GearKind::other).front().title, L("Add your own notes", "Acrescenta as tuas notas"));
        QCOMPARE(tips.at(GearKind::lavMic).front().detail,
                 L("15–20 cm below the chin, capsule up, away from fabric rubbing.",
                   "15–20 cm abaixo do queixo, cápsula para cima, longe do roçar da roupa."));
    }

    void kindTips_data()
    {
        QTest::addColumn<GearKind>("kind");
        QTest::addColumn<int>("factCount");

        // camera has three tips and the two lens kinds two and one; every other kind has one.
        QTest::addRow("camera") << GearKind::camera << 3;
        QTest::addRow("zoomLens") << GearKind::zoomLens << 2;
        QTest::addRow("primeLens") << GearKind::primeLens << 1;
        QTest::addRow("gimbal") << GearKind::gimbal << 1;
        QTest::addRow("tripod") << GearKind::tripod << 1;
        QTest::addRow("slider") << GearKind::slider << 1;
        QTest::addRow("handle") << GearKind::handle << 1;
        QTest::addRow("lavMic") << GearKind::lavMic << 1;
        QTest::addRow("shotgunMic") << GearKind::shotgunMic << 1;
        QTest::addRow("wirelessMic") << GearKind::wirelessMic << 1;
        QTest::addRow("recorder32bit") << GearKind::recorder32bit << 1;
        QTest::addRow("headphones") << GearKind::headphones << 1;
        QTest::addRow("ledPanel") << GearKind::ledPanel << 1;
        QTest::addRow("softbox") << GearKind::softbox << 1;
        QTest::addRow("reflector") << GearKind::reflector << 1;
        QTest::addRow("practicalLight") << GearKind::practicalLight << 1;
        QTest::addRow("variableND") << GearKind::variableND << 1;
        QTest::addRow("diffusionFilter") << GearKind::diffusionFilter << 1;
        QTest::addRow("drone") << GearKind::drone << 1;
        QTest::addRow("carMount") << GearKind::carMount << 1;
        QTest::addRow("other") << GearKind::other << 1;
    }

    void kindTips()
    {
        QFETCH(GearKind, kind);
        QFETCH(int, factCount);
        const auto &tips = GenericGearTips::facts();
        // count() comes first, so a missing kind fails as a check rather than inside at().
        QVERIFY(tips.count(kind));
        QCOMPARE(int(tips.at(kind).size()), factCount);
        for (const GearFact &f : tips.at(kind))
            QVERIFY(filled(f.title) && filled(f.detail));
    }

    void kindsWithoutTips()
    {
        // These fall back to the entry of `other`, so they must have none of their own.
        const auto &tips = GenericGearTips::facts();
        // 21 equals the number of kinds in kindTips_data, so the map holds exactly those kinds and
        // no others.
        QCOMPARE(tips.size(), size_t(21));
        for (GearKind kind :
             {GearKind::shoulderRig, GearKind::motionControl, GearKind::flash, GearKind::spareBatteries,
              GearKind::memoryCards, GearKind::sandbags, GearKind::greyCard, GearKind::monitor, GearKind::postVFX})
            QVERIFY2(!tips.count(kind), qPrintable(rawValue(kind)));
    }
};

QTEST_APPLESS_MAIN(TestGearAccessories)
#include "tst_gearaccessories.moc"
