/*
 * Tests how CaptureSource reads a file's make, model and lens, and how AdviceTarget::resolve turns
 * that source and the user's gear kit into the CameraContext the advice is written for, with a
 * note in English and Portuguese that explains the choice. Each test builds a source with source()
 * and, where needed, a Kit from compact text lines. It then compares the kind, display name,
 * catalogue entry, merge result or resolved Result with the expected values. Preferences are
 * redirected once to a temporary file, and init() resets the language before each run, because
 * lens and log names follow the language of the moment.
 */
#include "core/review/AdviceTarget.h"

#include "GearCatalog.h"
#include "GearItem.h"
#include "Preferences.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

// Qt Test runs the private slots as tests: initTestCase once, init before each test function and
// each data row, and every name_data slot feeds rows to the slot of the same name.
class TestAdviceTarget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sourceKind_data();
    void sourceKind();
    void displayName_data();
    void displayName();
    void catalogModel_data();
    void catalogModel();
    void mergeFillsOnlyWhatIsMissing();
    void resolve_data();
    void resolve();
    void phoneLikeContext();
    void genericCameraContext();
    void catalogueBodyContext();

private:
    // Lives as long as the test object, so the preferences file inside it stays usable for every
    // test. QTemporaryDir removes the directory when it is destroyed.
    QTemporaryDir m_dir;
};

namespace {

// A null text stands for an absent field, so a row can tell absent from empty.
std::optional<QString> field(const QString &text) { return text.isNull() ? std::nullopt : std::optional(text); }

// Sets only make, model and lens, and every other field keeps its default. A null QString makes
// the field absent, while "" makes it present but empty. The "empty make and model" rows depend on
// that difference.
CaptureSource source(const QString &make, const QString &model, const QString &lens = QString())
{
    CaptureSource s;
    s.make = field(make);
    s.model = field(model);
    s.lens = field(lens);
    return s;
}

// A kit written compactly, one item per entry: "kindRaw|name|modelID|*" where
// the model id may be empty (unlinked) and a trailing "*" marks the main item.
struct Kit {
    // Owns the items so the raw pointers in items stay valid while the Kit lives. items is the
    // form that AdviceTarget::resolve and CameraContext::from take.
    std::vector<std::unique_ptr<GearItem>> owned;
    QList<GearItem *> items;

    // QStringList::value returns an empty string for a missing index. So a three-field line such
    // as "tripod|x|id" gives a non-primary item, and "kind|name||*" gives a primary item with no
    // model id.
    explicit Kit(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const QStringList f = line.split(QLatin1Char('|'));
            auto item = std::make_unique<GearItem>();
            item->setKindRaw(f.value(0));
            item->setName(f.value(1));
            item->setModelIDText(f.value(2));
            item->setIsPrimary(f.value(3) == QLatin1String("*"));
            // The raw pointer must be taken before the move below, because after std::move the
            // unique_ptr is null.
            items.append(item.get());
            owned.push_back(std::move(item));
        }
    }
};

// Writes through the Preferences singleton, so the choice holds for every later call until it is
// changed again. init() puts it back to English.
void useLanguage(const char *language) { Preferences::instance().setAppLanguage(QString::fromLatin1(language)); }

// Expected lensName whenever the result uses the lens of the default kit, either as the main
// camera or as a body borrowing that lens.
const QString sigma = QStringLiteral("Sigma 24-70mm f/2.8 DG DN Art"); // lens of the reference kit

} // namespace

void TestAdviceTarget::initTestCase()
{
    // A failed check here aborts the whole test case. Preferences are pointed at the temporary
    // file before any test writes the language.
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
}

void TestAdviceTarget::init() { useLanguage("en"); }

// Rows cover detection by make, by a word in the model alone, the order in which the kinds are
// tested, and the unknown case, where the kind falls back to camera.
void TestAdviceTarget::sourceKind_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<CaptureSource::Kind>("kind");
    QTest::addColumn<bool>("known");

    using K = CaptureSource::Kind;
    QTest::newRow("camera") << "SONY"
                            << "ILCE-7M4" << K::camera << true;
    QTest::newRow("iPhone") << "Apple"
                            << "iPhone 15 Pro" << K::phone << true;
    // The null make leaves make absent, so the phone kind comes from the model text alone.
    QTest::newRow("phone word in the model only") << QString() << "Pixel 8" << K::phone << true;
    QTest::newRow("Samsung") << "Samsung"
                             << "SM-S918B" << K::phone << true;
    QTest::newRow("Galaxy") << QString() << "Galaxy S24" << K::phone << true;
    QTest::newRow("GoPro") << "GoPro"
                           << "HERO12 Black" << K::actionCam << true;
    QTest::newRow("Insta360") << "Insta360"
                              << "X4" << K::actionCam << true;
    // The model code says nothing here, so the drone kind comes from the make.
    QTest::newRow("DJI") << "DJI"
                         << "FC3582" << K::drone << true;
    // Phone words are tested first: a phone gimbal-camera name stays a phone.
    QTest::newRow("phone before drone") << "DJI"
                                        << "Osmo for iPhone" << K::phone << true;
    // A make with no model still counts as known, and its kind is camera.
    QTest::newRow("make alone") << "Canon" << QString() << K::camera << true;
    // Both fields are present but empty, and the result matches the "nothing" row below: an empty
    // value counts the same as an absent one for kind() and isKnown().
    QTest::newRow("empty make and model") << ""
                                          << "" << K::camera << false;
    QTest::newRow("nothing") << QString() << QString() << K::camera << false;
}

// The source has no lens, because kind and isKnown are decided from make and model only.
void TestAdviceTarget::sourceKind()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(CaptureSource::Kind, kind);
    QFETCH(bool, known);
    const CaptureSource s = source(make, model);
    QCOMPARE(s.kind(), kind);
    QCOMPARE(s.isKnown(), known);
}

// A catalogue match, by alias or by name, gives the catalogue's name. Otherwise the make is
// recapitalised word by word and set before the model, unless the model already starts with it.
void TestAdviceTarget::displayName_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");

    QTest::newRow("catalogue body by alias") << "SONY"
                                             << "ILCE-7M4"
                                             << "Sony A7 IV";
    QTest::newRow("catalogue body by name") << "Canon"
                                            << "EOS R6 Mark II"
                                            << "Canon EOS R6 Mark II";
    // The model isn't in the catalogue, so an all-caps make becomes first letter upper, rest
    // lower, and the model text is kept as it is.
    QTest::newRow("make capitalised") << "SONY"
                                      << "ILCE-1"
                                      << "Sony ILCE-1";
    QTest::newRow("model repeats the make") << "Canon"
                                            << "Canon EOS R5"
                                            << "Canon EOS R5";
    // Once the company suffix is dropped, the make equals the model's first word, so only the
    // model is shown, still in capitals.
    QTest::newRow("company suffix dropped") << "NIKON CORPORATION"
                                            << "NIKON Z 6_2"
                                            << "NIKON Z 6_2";
    // The words are recapitalised but kept, so only suffixes on a list are stripped, unlike the
    // shorter ", Ltd." ending in the next row.
    QTest::newRow("a suffix not in the list stays") << "RICOH IMAGING COMPANY, LTD."
                                                    << "GR III"
                                                    << "Ricoh Imaging Company, Ltd. GR III";
    QTest::newRow("Co., Ltd. at the end") << "Ricoh Co., Ltd."
                                          << "GR III"
                                          << "Ricoh GR III";
    QTest::newRow("drone") << "DJI"
                           << "FC3582"
                           << "Dji FC3582";
    // For this phone maker the make is left out and only the model is shown. The row after it
    // shows that the make alone is used when there is no model.
    QTest::newRow("iPhone") << "Apple"
                            << "iPhone 15 Pro"
                            << "iPhone 15 Pro";
    QTest::newRow("Apple without a model") << "Apple" << QString() << "Apple";
    QTest::newRow("model without a make") << QString() << "Pixel 8"
                                          << "Pixel 8";
    // A lower-case make of another phone maker is recapitalised and kept before the model.
    QTest::newRow("other phone maker") << "samsung"
                                       << "SM-S918B"
                                       << "Samsung SM-S918B";
    // Tabs and spaces at both ends are trimmed, the inner space of the make stays, and the model's
    // case is kept.
    QTest::newRow("spaces and tabs trimmed") << " \tLeica Camera\t"
                                             << "Q3  "
                                             << "Leica Camera Q3";
    QTest::newRow("nothing") << QString() << QString() << "";
}

void TestAdviceTarget::displayName()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, name);
    QCOMPARE(source(make, model).displayName(), name);
}

// An empty id means catalogModel() returned null, which the test maps to an empty string.
void TestAdviceTarget::catalogModel_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("id"); // empty: none

    QTest::newRow("camera body") << "SONY"
                                 << "ILCE-7M4"
                                 << "sony-a7iv";
    // The model is present but empty, so the lookup still runs and matches on the make text alone.
    // The next row, with the model absent, gets nothing. Here, unlike in kind(), empty and absent
    // differ.
    QTest::newRow("empty model still looks the make up") << "Sony ILCE-7M5"
                                                         << ""
                                                         << "sony-a7v";
    QTest::newRow("no model") << "Sony ILCE-7M5" << QString() << "";
    // The code matches a catalogue entry that isn't a body, so null is returned.
    QTest::newRow("a lens is not a body") << "Sony"
                                          << "SEL2470GM2"
                                          << "";
    // A catalogue entry from a drone maker isn't returned as a body model. The resolve rows for
    // the same device expect the general note.
    QTest::newRow("catalogue body of a drone maker") << "DJI"
                                                     << "Osmo Pocket 3"
                                                     << "";
    QTest::newRow("unknown") << "Leica"
                             << "Q3"
                             << "";
}

void TestAdviceTarget::catalogModel()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, id);
    // May be null. The comparison below turns null into QString() so it can match an empty
    // expected id.
    const GearModel *entry = source(make, model).catalogModel();
    QCOMPARE(entry ? entry->id : QString(), id);
}

// merge keeps each field the receiver already has and fills only absent ones from the argument.
// Here the make and captureFps of the first source survive, while model, lens, gamma and formatFps
// come from the second.
void TestAdviceTarget::mergeFillsOnlyWhatIsMissing()
{
    CaptureSource fromMetadata = source(QStringLiteral("Sony"), QString());
    fromMetadata.software = QStringLiteral("ILCE-7M4 v3.01");
    fromMetadata.captureFps = 50;

    CaptureSource fromXml =
        source(QStringLiteral("Sony Corporation"), QStringLiteral("ILCE-7M4"), QStringLiteral("FE 24-70mm F2.8 GM II"));
    fromXml.software = QStringLiteral("other");
    fromXml.gamma = QStringLiteral("s-cinetone");
    fromXml.captureFps = 100;
    fromXml.formatFps = 25;

    fromMetadata.merge(fromXml);
    QCOMPARE(fromMetadata.make, std::optional(QStringLiteral("Sony")));
    QCOMPARE(fromMetadata.model, std::optional(QStringLiteral("ILCE-7M4")));
    QCOMPARE(fromMetadata.lens, std::optional(QStringLiteral("FE 24-70mm F2.8 GM II")));
    QCOMPARE(fromMetadata.software, std::optional(QStringLiteral("ILCE-7M4 v3.01")));
    QCOMPARE(fromMetadata.gamma, std::optional(QStringLiteral("s-cinetone")));
    QCOMPARE(fromMetadata.captureFps, std::optional(50.0));
    QCOMPARE(fromMetadata.formatFps, std::optional(25.0));

    // A default source gains no software from the merge. The first half can't show this, because
    // its software was already set.
    CaptureSource bare;
    bare.merge(fromXml);
    QVERIFY(!bare.software);
}

// Both notes are checked on every row whatever the language, so the language only changes the
// names inside the camera context, such as "objetiva" for the lens.
void TestAdviceTarget::resolve_data()
{
    QTest::addColumn<QStringList>("kit");
    QTest::addColumn<std::optional<CaptureSource>>("file");
    QTest::addColumn<QString>("language");
    // Checked by comparing the result with CameraContext::from(kit). With an empty kit that is the
    // reference body.
    QTest::addColumn<bool>("mainCamera"); // the returned camera is the kit's main camera
    QTest::addColumn<QString>("bodyName");
    QTest::addColumn<QString>("lensName");
    QTest::addColumn<CameraBrand>("brand");
    QTest::addColumn<QString>("noteEn");
    QTest::addColumn<QString>("notePt");

    const QStringList noKit;
    const std::optional<CaptureSource> none;
    // Note for any file that names no camera. The advice then falls back to the kit's main camera.
    const QString assumes = QStringLiteral("The file doesn't say which camera shot it, so the advice assumes your "
                                           "Sony A7 V.");
    const QString assumesPt = QStringLiteral("O ficheiro não indica a câmara, por isso os conselhos assumem a tua "
                                             "Sony A7 V.");
    // A lens and gamma without make or model don't identify a camera. The file's lens is ignored,
    // and the main camera keeps its own lens (sigma).
    CaptureSource lensAndGamma = source(QString(), QString(), QStringLiteral("FE 24-70mm F2.8 GM II"));
    lensAndGamma.gamma = QStringLiteral("s-log3");

    QTest::newRow("no source") << noKit << none << "en" << true << "Sony A7 V" << sigma << CameraBrand::sony << assumes
                               << assumesPt;
    QTest::newRow("lens and gamma only") << noKit << std::optional(lensAndGamma) << "en" << true << "Sony A7 V" << sigma
                                         << CameraBrand::sony << assumes << assumesPt;
    QTest::newRow("empty make and model") << noKit << std::optional(source("", "")) << "en" << true << "Sony A7 V"
                                          << sigma << CameraBrand::sony << assumes << assumesPt;

    // Appended after "Shot on <name>" for phones. Every phone row expects lensName to be a
    // built-in-lens word, or the file's own lens text when one is given.
    const QString phoneEn =
        QStringLiteral(". The advice is for a phone: no ND thread, interchangeable lens or external "
                       "mic is assumed.");
    const QString phonePt = QStringLiteral(". Os conselhos são para telemóvel: não se assume rosca de ND, objetiva "
                                           "intercambiável nem microfone externo.");
    QTest::newRow("iPhone") << noKit << std::optional(source("Apple", "iPhone 15 Pro")) << "en" << false
                            << "iPhone 15 Pro"
                            << "built-in lens" << CameraBrand::apple << "Shot on iPhone 15 Pro" + phoneEn
                            << "Filmado com iPhone 15 Pro" + phonePt;
    QTest::newRow("iPhone in Portuguese")
        << noKit << std::optional(source("Apple", "iPhone 15 Pro")) << "pt" << false << "iPhone 15 Pro"
        << "objetiva integrada" << CameraBrand::apple << "Shot on iPhone 15 Pro" + phoneEn
        << "Filmado com iPhone 15 Pro" + phonePt;
    // The file's lens text is kept word for word as lensName.
    QTest::newRow("phone with its lens named")
        << noKit << std::optional(source("Apple", "iPhone 15 Pro", "iPhone 15 Pro back camera 6.765mm f/1.78")) << "en"
        << false << "iPhone 15 Pro"
        << "iPhone 15 Pro back camera 6.765mm f/1.78" << CameraBrand::apple << "Shot on iPhone 15 Pro" + phoneEn
        << "Filmado com iPhone 15 Pro" + phonePt;
    // This maker's brand is other, and its recapitalised make is part of the body name.
    QTest::newRow("another phone maker") << noKit << std::optional(source("samsung", "SM-S918B")) << "en" << false
                                         << "Samsung SM-S918B"
                                         << "built-in lens" << CameraBrand::other
                                         << "Shot on Samsung SM-S918B" + phoneEn
                                         << "Filmado com Samsung SM-S918B" + phonePt;

    // Tail shared by the drone and action-camera rows, which all resolve to brand other with a
    // built-in lens.
    const QString generalEn = QStringLiteral(". The advice is general, as this isn't a mirrorless camera.");
    const QString generalPt = QStringLiteral(". Os conselhos são gerais, porque não é uma câmara mirrorless.");
    QTest::newRow("drone") << noKit << std::optional(source("DJI", "FC3582")) << "en" << false << "Dji FC3582"
                           << "built-in lens" << CameraBrand::other << "Shot on Dji FC3582" + generalEn
                           << "Filmado com Dji FC3582" + generalPt;
    // Even with a catalogue entry, this device gets the general treatment, matching the null
    // catalogModel row above.
    QTest::newRow("catalogue pocket camera of a drone maker")
        << noKit << std::optional(source("DJI", "Osmo Pocket 3")) << "en" << false << "Dji Osmo Pocket 3"
        << "built-in lens" << CameraBrand::other << "Shot on Dji Osmo Pocket 3" + generalEn
        << "Filmado com Dji Osmo Pocket 3" + generalPt;
    QTest::newRow("action camera") << noKit << std::optional(source("GoPro", "HERO12 Black")) << "en" << false
                                   << "Gopro HERO12 Black"
                                   << "built-in lens" << CameraBrand::other << "Shot on Gopro HERO12 Black" + generalEn
                                   << "Filmado com Gopro HERO12 Black" + generalPt;

    // With no camera in the kit the reference body is the main camera, owned or not.
    QTest::newRow("reference body, empty kit")
        << noKit << std::optional(source("SONY", "ILCE-7M5")) << "en" << true << "Sony A7 V" << sigma
        << CameraBrand::sony << "Shot on your Sony A7 V. Fixes are for it and your " + sigma + "."
        << "Filmado com a tua Sony A7 V. As correções são para ela e para a tua " + sigma + ".";

    // The first body is the primary item. The second is unflagged and linked to the catalogue by
    // its model id.
    const QStringList twoBodies{"camera|A7 V|sony-a7v|*", "camera|R6 II|canon-r6ii|"};
    const QString ownedEn = QStringLiteral("Shot on your Canon EOS R6 Mark II. Fixes are for that body.");
    const QString ownedPt = QStringLiteral("Filmado com a tua Canon EOS R6 Mark II. As correções são para esse corpo.");
    // The file matches the second body by name, so the note treats it as owned. lensName is the
    // generic word, which the Portuguese row below turns into "objetiva".
    QTest::newRow("second body in the kit") << twoBodies << std::optional(source("Canon", "Canon EOS R6 Mark II"))
                                            << "en" << false << "Canon EOS R6 Mark II"
                                            << "lens" << CameraBrand::canon << ownedEn << ownedPt;
    QTest::newRow("second body, generic lens in Portuguese")
        << twoBodies << std::optional(source("Canon", "Canon EOS R6 Mark II")) << "pt" << false
        << "Canon EOS R6 Mark II"
        << "objetiva" << CameraBrand::canon << ownedEn << ownedPt;
    // Ownership is found through an item's model id whatever its kind, here a tripod entry.
    QTest::newRow("owned through an item of another kind")
        << QStringList{"tripod|Spare body|canon-r6ii|"} << std::optional(source("Canon", "EOS R6 Mark II")) << "en"
        << false << "Canon EOS R6 Mark II"
        << "lens" << CameraBrand::canon << ownedEn << ownedPt;

    // Note for a catalogue body that isn't owned.
    const QString otherEn = QStringLiteral("Shot on a Sony A7 IV, not your main camera. Fixes use its settings and "
                                           "terms.");
    const QString otherPt = QStringLiteral("Filmado com uma Sony A7 IV, não a tua câmara principal. As correções usam "
                                           "as definições e termos dela.");
    // A body of the main camera's brand with no lens in the file borrows the main camera's lens
    // (sigma).
    QTest::newRow("other body of the main camera's brand")
        << noKit << std::optional(source("SONY", "ILCE-7M4")) << "en" << false << "Sony A7 IV" << sigma
        << CameraBrand::sony << otherEn << otherPt;
    // The file's lens code matches a catalogue lens, whose name replaces the default lens.
    QTest::newRow("lens found in the catalogue")
        << noKit << std::optional(source("SONY", "ILCE-7M4", "SEL2470GM2")) << "en" << false << "Sony A7 IV"
        << "Sony FE 24-70mm f/2.8 GM II" << CameraBrand::sony << otherEn << otherPt;
    // Lens text that names no lens is dropped for the generic "lens", unlike the file lens kept in
    // the outside-camera row at the end.
    QTest::newRow("lens text naming an accessory")
        << noKit << std::optional(source("Canon", "EOS R6 Mark II", "DJI RS 4")) << "en" << false
        << "Canon EOS R6 Mark II"
        << "lens" << CameraBrand::canon
        << "Shot on a Canon EOS R6 Mark II, not your main camera. Fixes use its settings and terms."
        << "Filmado com uma Canon EOS R6 Mark II, não a tua câmara principal. As correções usam as definições e "
           "termos dela.";
    // The main item has no model id, so a file body equal to the reference body still counts as
    // not the main camera.
    QTest::newRow("main camera not linked to the catalogue")
        << QStringList{"camera|My old Sony||*"} << std::optional(source("SONY", "ILCE-7M5")) << "en" << false
        << "Sony A7 V" << sigma << CameraBrand::sony
        << "Shot on a Sony A7 V, not your main camera. Fixes use its settings and terms."
        << "Filmado com uma Sony A7 V, não a tua câmara principal. As correções usam as definições e termos dela.";

    // Portuguese tail shared by cameras outside the catalogue. The English note names the camera
    // only when its brand is known, and otherwise says "this camera".
    const QString notListedPt = QStringLiteral(". Ainda não está no catálogo do Lomvu, por isso as correções são "
                                               "gerais.");
    QTest::newRow("camera of a known brand outside the catalogue")
        << noKit << std::optional(source("Canon", "Canon EOS R3")) << "en" << false << "Canon EOS R3"
        << "lens" << CameraBrand::canon
        << "Shot on a Canon EOS R3. It isn't in Lomvu's catalogue yet, so fixes are general for Canon EOS R3."
        << "Filmado com uma Canon EOS R3" + notListedPt;
    // The language is pt here, so lensName is "objetiva". Each word of the make is recapitalised,
    // so an upper-case "AG" becomes "Ag".
    QTest::newRow("camera of an unknown brand")
        << noKit << std::optional(source("Leica Camera AG", "Q3")) << "pt" << false << "Leica Camera Ag Q3"
        << "objetiva" << CameraBrand::other
        << "Shot on a Leica Camera Ag Q3. It isn't in Lomvu's catalogue yet, "
           "so fixes are general for this camera."
        << "Filmado com uma Leica Camera Ag Q3" + notListedPt;
    // A camera outside the catalogue keeps the lens text from the file.
    QTest::newRow("outside camera keeps the file's lens")
        << noKit << std::optional(source("Leica", "Q3", "Summilux 28 f/1.7 ASPH.")) << "en" << false << "Leica Q3"
        << "Summilux 28 f/1.7 ASPH." << CameraBrand::other
        << "Shot on a Leica Q3. It isn't in Lomvu's catalogue yet, so fixes are general for this camera."
        << "Filmado com uma Leica Q3" + notListedPt;
}

void TestAdviceTarget::resolve()
{
    QFETCH(QStringList, kit);
    QFETCH(std::optional<CaptureSource>, file);
    QFETCH(QString, language);
    QFETCH(bool, mainCamera);
    QFETCH(QString, bodyName);
    QFETCH(QString, lensName);
    QFETCH(CameraBrand, brand);
    QFETCH(QString, noteEn);
    QFETCH(QString, notePt);

    // Must run before resolve, because generic lens and log names are produced in the current
    // language. The qPrintable buffer lives until the end of this full expression.
    useLanguage(qPrintable(language));
    const Kit k(kit);
    const AdviceTarget::Result r = AdviceTarget::resolve(file, k.items);
    QCOMPARE(r.note.en, noteEn);
    QCOMPARE(r.note.pt, notePt);
    QCOMPARE(r.camera.bodyName, bodyName);
    QCOMPARE(r.camera.lensName, lensName);
    QCOMPARE(r.camera.brand, brand);
    // Equality with the kit's own context tells whether resolve returned the main camera
    // unchanged.
    QCOMPARE(r.camera == CameraContext::from(k.items), mainCamera);
}

void TestAdviceTarget::phoneLikeContext()
{
    // No kit, so the phone is described only by the fixed phone profile below and has no catalogue
    // modelID.
    const auto iPhone = AdviceTarget::resolve(source("Apple", "iPhone 15 Pro"), {}).camera;
    QVERIFY(!iPhone.modelID);
    QVERIFY(iPhone.isPhone);
    QVERIFY(iPhone.body == (BodySpec{.fullWidthFPS = 60,
                                     .highFPS = BodySpec::HighFPS{120, 1.0},
                                     .fhdMaxFPS = 240,
                                     .logMinISO = 0,
                                     .logName = "Apple Log",
                                     .hasIBIS = true,
                                     .sensorCrop = 1.0,
                                     .fixedLens = std::nullopt,
                                     .builtInND = std::nullopt}));
    QVERIFY(iPhone.lens ==
            (LensSpec{.focalMin = 13, .focalMax = 120, .maxAperture = 1.8, .hasOIS = true, .filterThread = {}}));

    // Whatever brand the make names, a drone gets the plain word for log.
    const auto drone = AdviceTarget::resolve(source("DJI", "FC3582"), {}).camera;
    QCOMPARE(drone.body.logName, QStringLiteral("Log"));
    QVERIFY(drone.isPhone);
    QCOMPARE(drone.lens, iPhone.lens);

    // The brand is read from the model when the make is absent.
    QCOMPARE(AdviceTarget::resolve(source(QString(), "iPhone 15 Pro"), {}).camera.brand, CameraBrand::apple);
}

// A known brand outside the catalogue gets a fixed generic body and a 24-70 f/2.8 lens with no
// filter thread. The log name is the brand's own.
void TestAdviceTarget::genericCameraContext()
{
    const auto canon = AdviceTarget::resolve(source("Canon", "EOS R3"), {}).camera;
    QVERIFY(!canon.modelID);
    QVERIFY(!canon.isPhone);
    QVERIFY(canon.body == (BodySpec{.fullWidthFPS = 30,
                                    .highFPS = std::nullopt,
                                    .fhdMaxFPS = 120,
                                    .logMinISO = 800,
                                    .logName = "C-Log3",
                                    .hasIBIS = true,
                                    .sensorCrop = 1.0,
                                    .fixedLens = std::nullopt,
                                    .builtInND = std::nullopt}));
    QVERIFY(canon.lens ==
            (LensSpec{.focalMin = 24, .focalMax = 70, .maxAperture = 2.8, .hasOIS = false, .filterThread = {}}));

    // An unknown brand's log name follows the language of the moment.
    QCOMPARE(AdviceTarget::resolve(source("Leica", "Q3"), {}).camera.body.logName, QStringLiteral("the log profile"));
    // Changes the language for the rest of this test only, because init() resets it before the
    // next one.
    useLanguage("pt");
    QCOMPARE(AdviceTarget::resolve(source("Leica", "Q3"), {}).camera.body.logName, QStringLiteral("o perfil log"));
}

void TestAdviceTarget::catalogueBodyContext()
{
    // Looked up directly so the resolved body and lens can be compared with the catalogue entries.
    // The QVERIFY guards the dereferences below.
    const GearModel *a7iv = GearCatalog::model(u"sony-a7iv");
    const GearModel *gm = GearCatalog::model(u"sony-24-70-gm2");
    QVERIFY(a7iv && gm);
    const auto camera = AdviceTarget::resolve(source("SONY", "ILCE-7M4", "SEL2470GM2"), {}).camera;
    QCOMPARE(camera.modelID, std::optional(QStringLiteral("sony-a7iv")));
    QVERIFY(camera.body == *a7iv->body);
    QVERIFY(camera.lens == *gm->lens);
    QVERIFY(!camera.isPhone);

    // Without a lens in the file, a body of the main camera's brand borrows its lens.
    const Kit kit({"camera|A7 V|sony-a7v|*"});
    // The reference for the borrowed lens: the context that the one-camera kit produces alone.
    const CameraContext main = CameraContext::from(kit.items);
    const auto borrowed = AdviceTarget::resolve(source("SONY", "ILCE-7M4"), kit.items).camera;
    QVERIFY(borrowed.lens == main.lens);
    QCOMPARE(borrowed.lensName, main.lensName);
}

// Runs the tests with a QCoreApplication, with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAdviceTarget)
#include "tst_advicetarget.moc"
