/*
 * Checks how a list of gear items becomes a camera context: which body and lens are chosen, which
 * brand is named, and that ExposureCalculator::Setup built from the same items agrees on names and
 * specifications. Kit builds unsaved GearItems from compact strings and keeps them alive while
 * their raw pointers are handed on. Further tables cover the focal-range text after crop, brand
 * detection from free text, and brand terms that follow the app language. initTestCase points the
 * preferences at a file in a temporary directory before any of this runs.
 */
#include "BrandTerms.h"
#include "CameraContext.h"
#include "ExposureCalculator.h"
#include "GearCatalog.h"
#include "GearItem.h"
#include "Preferences.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <vector>

class TestCameraContext : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultSetupIsTheReferenceKit();
    void context_data();
    void context();
    void fixedLensReplacesKitLens();
    void focalRange_data();
    void focalRange();
    void brand_data();
    void brand();
    void brandTermsFollowLanguage();

private:
    // Holds the preferences file for the whole run and is removed with the test object.
    QTemporaryDir m_dir;
};

namespace {

// A kit written compactly, one item per entry: "kindRaw|name|modelID|*" where
// the model id may be empty (unlinked) and a trailing "*" marks the main item.
struct Kit {
    // Owns the items, while items holds the same pointers in input order for CameraContext::from
    // and Setup::from.
    std::vector<std::unique_ptr<GearItem>> owned;
    QList<GearItem *> items;

    // Missing fields read as empty through QStringList::value, so "camera|Name" gives an unlinked,
    // unmarked camera.
    explicit Kit(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const QStringList f = line.split(QLatin1Char('|'));
            auto item = std::make_unique<GearItem>();
            item->setKindRaw(f.value(0));
            item->setName(f.value(1));
            item->setModelIDText(f.value(2));
            // Only an exact "*" in the fourth field marks the main item.
            item->setIsPrimary(f.value(3) == QLatin1String("*"));
            items.append(item.get());
            owned.push_back(std::move(item));
        }
    }
};

// Display name of a catalogue model; the id must exist, since the pointer is used without a null
// check.
QString name(const char *id) { return GearCatalog::model(QString::fromLatin1(id))->displayName(); }

} // namespace

void TestCameraContext::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
}

// The default setup is one shared instance, matches the catalogue's reference body and lens, and
// is also what an empty kit yields.
void TestCameraContext::defaultSetupIsTheReferenceKit()
{
    const auto &setup = ExposureCalculator::Setup::defaultSetup();
    const GearModel *body = GearCatalog::model(u"sony-a7v");
    const GearModel *lens = GearCatalog::model(u"sigma-24-70-dgdn-art");
    QCOMPARE(setup.bodyName, QStringLiteral("Sony A7 V"));
    QCOMPARE(setup.lensName, QStringLiteral("Sigma 24-70mm f/2.8 DG DN Art"));
    QVERIFY(setup.body == *body->body);
    QVERIFY(setup.lens == *lens->lens);
    QCOMPARE(&ExposureCalculator::Setup::defaultSetup(), &setup);
    QVERIFY(ExposureCalculator::Setup::from({}) == setup);
}

void TestCameraContext::context_data()
{
    QTest::addColumn<QStringList>("kit");
    QTest::addColumn<QString>("modelID"); // empty: none
    QTest::addColumn<int>("brand");
    QTest::addColumn<QString>("bodyName");
    QTest::addColumn<QString>("lensName");

    const QString a7v = QStringLiteral("Sony A7 V");
    const QString sigma = QStringLiteral("Sigma 24-70mm f/2.8 DG DN Art");
    const int sony = int(CameraBrand::sony);

    // An empty column means no model id is expected, matched through value_or in context().
    QTest::newRow("empty kit") << QStringList{} << "sony-a7v" << sony << a7v << sigma;
    // A camera without a model link still sets the brand from its name, but gives no model id and
    // keeps the default body.
    QTest::newRow("unlinked camera names the brand only")
        << QStringList{"camera|Nikon Z6 body||"} << "" << int(CameraBrand::nikon) << a7v << sigma;
    // The marked camera wins over the first one in order.
    QTest::newRow("marked camera wins") << QStringList{"camera|A|canon-r6ii|", "camera|B|nikon-z6iii|*"}
                                        << "nikon-z6iii" << int(CameraBrand::nikon) << name("nikon-z6iii") << sigma;
    QTest::newRow("first camera when none marked")
        << QStringList{"camera|A|canon-r6ii|", "camera|B|nikon-z6iii|"} << "canon-r6ii" << int(CameraBrand::canon)
        << name("canon-r6ii") << sigma;
    // Kind text is matched case-sensitively: "Camera" is not a camera, so the default body and
    // brand apply.
    QTest::newRow("kind text is exact") << QStringList{"Camera|Canon R6|canon-r6ii|*"} << "sony-a7v" << sony << a7v
                                        << sigma;
    QTest::newRow("own lens with default body")
        << QStringList{"primeLens|35|sony-35-gm|"} << "sony-a7v" << sony << a7v << name("sony-35-gm");
    QTest::newRow("marked prime over zoom")
        << QStringList{"zoomLens|Z|sigma-24-70-dgdn-art|", "primeLens|P|sony-35-gm|*"} << "sony-a7v" << sony << a7v
        << name("sony-35-gm");
    // A marked lens without a link is not swapped for another lens in the kit; the default lens is
    // used.
    QTest::newRow("unlinked main lens falls back to default")
        << QStringList{"zoomLens|Mystery zoom||*", "primeLens|P|sony-35-gm|"} << "sony-a7v" << sony << a7v << sigma;
    // An id missing from the catalogue gives no model id and brand other, and the defaults for
    // body and lens.
    QTest::newRow("link to a vanished model")
        << QStringList{"camera|Old|sony-a1-mark-x|"} << "" << int(CameraBrand::other) << a7v << sigma;
    // A camera linked to a lens model keeps that id and its brand, but the body stays the default
    // one.
    QTest::newRow("camera linked to a lens row keeps default body")
        << QStringList{"camera|Odd|sony-35-gm|"} << "sony-35-gm" << sony << a7v << sigma;
}

void TestCameraContext::context()
{
    QFETCH(QStringList, kit);
    QFETCH(QString, modelID);
    QFETCH(int, brand);
    QFETCH(QString, bodyName);
    QFETCH(QString, lensName);

    const Kit k(kit);
    const CameraContext c = CameraContext::from(k.items);
    QCOMPARE(c.modelID.value_or(QString()), modelID);
    QCOMPARE(int(c.brand), brand);
    QCOMPARE(c.bodyName, bodyName);
    QCOMPARE(c.lensName, lensName);
    QCOMPARE(c.isPhone, false);

    // Specifications travel with the names.
    const ExposureCalculator::Setup setup = ExposureCalculator::Setup::from(k.items);
    QCOMPARE(setup.bodyName, bodyName);
    QCOMPARE(setup.lensName, lensName);
    QVERIFY(c.body == setup.body);
    QVERIFY(c.lens == setup.lens);
    // Cross-checks the specifications against every catalogue entry carrying the chosen display
    // name.
    for (const GearModel &m : GearCatalog::all()) {
        if (m.displayName() == bodyName && m.body)
            QVERIFY(c.body == *m.body);
        if (m.displayName() == lensName && m.lens)
            QVERIFY(c.lens == *m.lens);
    }
}

// A fixed-lens body overrides even a marked lens in the kit, and its built-in lens with the body's
// crop gives the equivalent range ~16-50mm.
void TestCameraContext::fixedLensReplacesKitLens()
{
    const Kit k({"camera|Canon PowerShot V1|canon-powershot-v1|", "primeLens|Sony 35|sony-35-gm|*"});
    const CameraContext c = CameraContext::from(k.items);
    const GearModel *v1 = GearCatalog::model(u"canon-powershot-v1");
    QVERIFY(v1 && v1->body && v1->body->fixedLens);
    QCOMPARE(c.modelID.value_or(QString()), QStringLiteral("canon-powershot-v1"));
    QCOMPARE(c.brand, CameraBrand::canon);
    QCOMPARE(c.bodyName, v1->displayName());
    QVERIFY(c.lens == *v1->body->fixedLens);
    QCOMPARE(c.lensName, QStringLiteral("8.2-25.6mm f/2.8"));
    QCOMPARE(ExposureCalculator::focalRange(c.lens, c.body.sensorCrop), QStringLiteral("~16-50mm"));
}

void TestCameraContext::focalRange_data()
{
    // Each end is multiplied by the crop and rounded half up, e.g. 25 x 1.5 = 37.5 gives 38; when
    // both ends round to the same number only one is shown, e.g. 35 and 35.4 both give 35, and
    // 24.3 rounds down to 24.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("crop");
    QTest::addColumn<QString>("range");

    QTest::newRow("zoom on APS-C") << 24.0 << 70.0 << 1.5 << "~36-105mm";
    QTest::newRow("prime") << 50.0 << 50.0 << 1.5 << "~75mm";
    QTest::newRow("full frame") << 24.0 << 70.0 << 1.0 << "~24-70mm";
    QTest::newRow("half rounds up") << 25.0 << 25.0 << 1.5 << "~38mm";
    QTest::newRow("ends round together") << 35.0 << 35.4 << 1.0 << "~35mm";
    QTest::newRow("just below half") << 24.3 << 70.0 << 1.0 << "~24-70mm";
}

void TestCameraContext::focalRange()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, crop);
    QFETCH(QString, range);
    QCOMPARE(ExposureCalculator::focalRange(LensSpec{min, max, 2.8, false, std::nullopt}, crop), range);

    // Values outside the catalogue's range must not crash.
    ExposureCalculator::focalRange(LensSpec{min, max, 2.8, false, std::nullopt},
                                   std::numeric_limits<double>::quiet_NaN());
    ExposureCalculator::focalRange(LensSpec{min, max, 2.8, false, std::nullopt}, 1e300);
}

void TestCameraContext::brand_data()
{
    // Matching ignores case, maps short forms, lens-line and older names to their maker, gives a
    // text naming two brands the one tested first, and maps empty or unknown text to other.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("brand");

    QTest::newRow("Fujifilm") << "Fujifilm" << int(CameraBrand::fujifilm);
    QTest::newRow("FUJI X-T5") << "FUJI X-T5" << int(CameraBrand::fujifilm);
    QTest::newRow("fujinon") << "fujinon" << int(CameraBrand::fujifilm);
    QTest::newRow("Lumix S5II") << "Lumix S5II" << int(CameraBrand::panasonic);
    QTest::newRow("iPhone 15 Pro") << "iPhone 15 Pro" << int(CameraBrand::apple);
    QTest::newRow("first test wins") << "Sony and Nikon" << int(CameraBrand::sony);
    QTest::newRow("Olympus OM-1") << "Olympus OM-1" << int(CameraBrand::omSystem);
    QTest::newRow("OM SYSTEM OM-5") << "OM SYSTEM OM-5" << int(CameraBrand::omSystem);
    QTest::newRow("Canon") << "Canon EOS R6" << int(CameraBrand::canon);
    QTest::newRow("DJI") << "DJI Osmo Pocket 3" << int(CameraBrand::dji);
    QTest::newRow("GoPro") << "GoPro HERO13" << int(CameraBrand::gopro);
    QTest::newRow("empty") << "" << int(CameraBrand::other);
    QTest::newRow("unknown") << "Blackmagic" << int(CameraBrand::other);
}

void TestCameraContext::brand()
{
    QFETCH(QString, text);
    QFETCH(int, brand);
    QCOMPARE(int(cameraBrand(text)), brand);
}

void TestCameraContext::brandTermsFollowLanguage()
{
    // Terms are fetched under each language in turn, then the language is set back to system so
    // later tests see the default.
    Preferences::instance().setAppLanguage(QStringLiteral("pt"));
    const BrandTerms otherPt = BrandTerms::forBrand(CameraBrand::other);
    const BrandTerms applePt = BrandTerms::forBrand(CameraBrand::apple);
    const BrandTerms sonyPt = BrandTerms::forBrand(CameraBrand::sony);
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    const BrandTerms otherEn = BrandTerms::forBrand(CameraBrand::other);
    const BrandTerms sonyEn = BrandTerms::forBrand(CameraBrand::sony);
    Preferences::instance().setAppLanguage(QStringLiteral("system"));

    QCOMPARE(otherPt.logProfile, QStringLiteral("o perfil log"));
    QCOMPARE(otherEn.logProfile, QStringLiteral("the log profile"));
    QCOMPARE(otherEn.stabilisation, QStringLiteral("in-body stabilisation"));
    QCOMPARE(applePt.cleanProfile, QString::fromUtf8("o aspeto de vídeo normal"));
    QCOMPARE(applePt.stabilisation, QStringLiteral("Action mode / Enhanced stabilisation"));
    // This brand uses the same words in both languages.
    QVERIFY(sonyPt == sonyEn);
    QCOMPARE(sonyEn.cleanProfile, QStringLiteral("S-Cinetone"));

    // Every brand has all five words.
    for (CameraBrand b : EnumTraits<CameraBrand>::all) {
        const BrandTerms t = BrandTerms::forBrand(b);
        for (const QString &s : {t.stabilisation, t.cleanProfile, t.logProfile, t.subjectAF, t.logMonitor})
            QVERIFY2(!s.isEmpty(), EnumTraits<CameraBrand>::raw(b));
    }
}

QTEST_GUILESS_MAIN(TestCameraContext)
#include "tst_cameracontext.moc"
