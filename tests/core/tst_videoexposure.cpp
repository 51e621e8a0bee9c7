/*
 * Checks the exposure calculator: calculate turns a region, look, picture profile, light and
 * aperture, against a camera setup, into frame rates, shutter, ISO, aperture, white balance, ND
 * stops, a recording mode, a crop and an ordered list of notes in English and Portuguese. Other
 * slots check the helpers on their own: nearestInStops on the ISO and shutter tables, the ND
 * label, the profile and light labels, raw-name round trips and region parsing. Every setup starts
 * from one base body, and expected notes are rebuilt word for word. initTestCase points
 * Preferences at a temporary file before any slot changes the app language.
 */
#include "ExposureCalculator.h"
#include "Preferences.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

using Setup = ExposureCalculator::Setup;
using Note = CalculatorResult::Note;
using Severity = CalculatorResult::Severity;

// Registers the types with the meta-type system so that they can serve as QTest data columns.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(CalculatorInput)
Q_DECLARE_METATYPE(CalculatorResult)
Q_DECLARE_METATYPE(Region)
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(PictureProfile)
Q_DECLARE_METATYPE(LightCondition)

class TestVideoExposure : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void calculate_data();
    void calculate();
    void frameRatesAndShutter_data();
    void frameRatesAndShutter();
    void nearestInStops_data();
    void nearestInStops();
    void ndLabel_data();
    void ndLabel();
    void profileLabel_data();
    void profileLabel();
    void lights_data();
    void lights();
    void rawValues();
    void regionFromPreferenceText_data();
    void regionFromPreferenceText();

private:
    // Lives as long as the test object, so the preferences file in it stays in place for every
    // slot.
    QTemporaryDir m_dir;
};

namespace {

// NaN, used as an aperture or a target with no usable number.
const double noNumber = std::numeric_limits<double>::quiet_NaN();

// A full-frame body that records 4K60 over the full width, Full HD up to 120,
// with S-Log3 from ISO 800 and in-body stabilisation, on a 24-70 f/2.8.
Setup body()
{
    Setup s;
    s.bodyName = QStringLiteral("Test Cam");
    s.lensName = QStringLiteral("Test 24-70");
    s.body.fullWidthFPS = 60;
    s.body.fhdMaxFPS = 120;
    s.body.logName = QStringLiteral("S-Log3");
    s.body.logMinISO = 800;
    s.body.hasIBIS = true;
    s.body.sensorCrop = 1;
    s.lens = LensSpec{24, 70, 2.8, false, std::nullopt};
    return s;
}

// The base body with a high-frame-rate mode and that mode's crop. A sensorCrop of 1 keeps the
// full-frame sensor.
Setup withHighFPS(int fps, double crop, double sensorCrop = 1)
{
    Setup s = body();
    s.body.highFPS = BodySpec::HighFPS{fps, crop};
    s.body.sensorCrop = sensorCrop;
    return s;
}

// The base body with the lens replaced. Its stabilisation is off unless ois is given.
Setup withLens(double min, double max, double aperture, bool ois = false)
{
    Setup s = body();
    s.lens = LensSpec{min, max, aperture, ois, std::nullopt};
    return s;
}

CalculatorInput in(Region region, Look look, PictureProfile profile, LightCondition light, double aperture)
{
    return {region, look, profile, light, aperture};
}

// The engine's notes, word for word.
Note warning(const char *en, const char *pt) { return {Severity::warning, L(en, pt)}; }
Note info(const char *en, const char *pt) { return {Severity::info, L(en, pt)}; }

// The kelvin value is passed as text so the %1 fills in exactly as in the engine's note.
Note whiteBalance(const char *k)
{
    return {Severity::info,
            L(QStringLiteral("Set white balance manually to %1K. Never use auto WB on client work.").arg(k),
              QStringLiteral("Define o equilíbrio de brancos manualmente para %1K. Nunca uses WB automático em "
                             "trabalhos para clientes.")
                  .arg(k))};
}

const Note cinetone = info("Best place to start: pleasing skin tones straight out of camera, no grading needed.",
                           "O melhor ponto de partida: tons de pele bonitos direto da câmara, sem correção de cor.");
const Note hlgNote = info("More dynamic range than S-Cinetone, still easy to grade. Good for high-contrast scenes.",
                          "Mais alcance dinâmico do que S-Cinetone e ainda fácil de corrigir. Bom para cenas de alto "
                          "contraste.");
const Note logProfile = info("Maximum dynamic range but flat footage. Expose +1 to +1.7 stops over (ETTR), monitor "
                             "with a LUT, and grade in post.",
                             "Máximo alcance dinâmico mas imagem lavada. Sobre-expõe +1 a +1,7 stops (ETTR), "
                             "monitoriza com LUT e corrige na pós.");
const Note logISO = info("S-Log3 starts at ISO 800 on the Test Cam. Confirm in your menus.",
                         "O S-Log3 começa em ISO 800 na Test Cam. Confirma nos menus.");
const Note noLog = warning("The Test Cam has no log profile: use its flattest picture profile (contrast and sharpness "
                           "down) and protect the highlights.",
                           "A Test Cam não tem perfil log: usa o perfil de imagem mais plano (contraste e nitidez em "
                           "baixo) e protege as altas luzes.");
const Note noStabilisation = warning("No stabilisation in body or lens: use a tripod, slider or gimbal.",
                                     "Sem estabilização no corpo nem na objetiva: usa tripé, slider ou gimbal.");
const Note veryBright = warning("Very bright: most variable NDs top out at ~8 stops. Stop down to f/5.6–f/8 too.",
                                "Muita luz: a maioria dos ND variáveis chega a ~8 stops. Fecha também para "
                                "f/5.6–f/8.");
const Note fullHDOnly = warning("Full HD only: fine for short slow-mo moments, softer than 4K.",
                                "Só Full HD: serve para momentos curtos em câmara lenta, menos nítido do que 4K.");
const Note cantRecord200 = warning("The Test Cam can't record 200p. Using its maximum, 120p.",
                                   "A Test Cam não grava a 200p. A usar o máximo, 120p.");
const Note cantRecord240 = warning("The Test Cam can't record 240p. Using its maximum, 120p.",
                                   "A Test Cam não grava a 240p. A usar o máximo, 120p.");
const Note flicker120 = warning("120fps under 50 Hz lights may flicker.", "120fps com luzes a 50 Hz pode tremeluzir.");
// ISO 6400 is the top of the ISO table. The night-street row works out to 0.615 stops under.
const Note under = warning("Still about 0.6 stops under at ISO 6400. Add light, or open up to a faster lens.",
                           "Ainda cerca de 0.6 stops subexposto a ISO 6400. Acrescenta luz ou usa uma objetiva mais "
                           "luminosa.");
// The lens range times the crop: 24 × 1.5 = 36 and 70 × 1.5 = 105.
const Note crop15 = warning("This mode crops 1.5×: your lens frames like ~36-105mm. Step back or go wider.",
                            "Este modo recorta 1.5×: a tua objetiva enquadra como ~36-105mm. Afasta-te ou abre o "
                            "plano.");
// The millimetres combine the mode crop with the sensor crop: 24 × 2 × 1.5 = 72 and 70 × 2 × 1.5 =
// 210. The result's cropFactor stays at 2.
const Note crop2OnAPSC = warning("This mode crops 2×: your lens frames like ~72-210mm. Step back or go wider.",
                                 "Este modo recorta 2×: a tua objetiva enquadra como ~72-210mm. Afasta-te ou abre o "
                                 "plano.");

L fullWidth(const char *fps)
{
    return L(QStringLiteral("4K %1p, full width").arg(fps), QStringLiteral("4K %1p, largura total").arg(fps));
}

L cropped(const char *fps, const char *crop)
{
    return L(QStringLiteral("4K %1p, cropped %2×").arg(fps, crop),
             QStringLiteral("4K %1p, recorte %2×").arg(fps, crop));
}

L fullHD(const char *fps)
{
    return L(QStringLiteral("Full HD %1p (slow motion mode)").arg(fps),
             QStringLiteral("Full HD %1p (modo câmara lenta)").arg(fps));
}

// Builds a result in the aggregate's field order; notes must be in the order the engine gives
// them.
CalculatorResult result(qint64 record, qint64 timeline, qint64 shutter, qint64 iso, double aperture, qint64 kelvin,
                        double nd, const L &mode, double crop, const QList<Note> &notes)
{
    return {record, timeline, shutter, iso, aperture, kelvin, nd, mode, crop, notes};
}

} // namespace

// Fails the whole run if the temporary directory can't be made, before Preferences is pointed at
// it.
void TestVideoExposure::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
}

void TestVideoExposure::calculate_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<CalculatorInput>("input");
    QTest::addColumn<CalculatorResult>("expected");

    using enum Region;
    using enum Look;
    using enum PictureProfile;
    using enum LightCondition;

    // The ND follows the scene EV minus the EV of the settings. Bright sun is EV 15, and f/2.8 at
    // 1/50 gives log2(2.8² × 50) = log2(392) ≈ 8.615, so 15 - 8.615 = 6.385.
    QTest::newRow("sunny cinematic PAL") << body() << in(pal50Hz, cinematic, sCinetone, brightSun, 2.8)
                                         << result(25, 25, 50, 100, 2.8, 5600, 6.385, fullWidth("25"), 1,
                                                   {cinetone, whiteBalance("5600")});
    // The slow-motion look records at 60p for a 24p timeline. Here the light is short of ISO 100,
    // so the ND is 0 and the log notes come before white balance.
    QTest::newRow("log slow motion indoors NTSC")
        << body() << in(ntsc60Hz, slowMo2x, sLog3, dimInterior, 2.8)
        << result(60, 24, 125, 4000, 2.8, 3200, 0, fullWidth("60"), 1, {logProfile, logISO, whiteBalance("3200")});
    // EV 4 against f/5.6 at 1/50 (log2 1568 ≈ 10.615) needs 6.615 stops over ISO 100, or about ISO
    // 9800. The cap at 6400 covers 6 stops, which leaves the 0.615 in the under note.
    QTest::newRow("night street past ISO 6400")
        << withLens(24, 105, 4) << in(ntsc60Hz, cinematic, sCinetone, streetNight, 5.6)
        << result(24, 24, 50, 6400, 5.6, 3600, 0, fullWidth("24"), 1, {under, cinetone, whiteBalance("3600")});
    // f/1.4 at 1/50 gives log2(98) ≈ 6.615, so 15 - 6.615 = 8.385 stops, past 8, which brings the
    // veryBright warning first.
    QTest::newRow("fast prime in sun needs more than 8 stops")
        << withLens(50, 50, 1.4) << in(pal50Hz, standard, sCinetone, brightSun, 1.4)
        << result(25, 25, 50, 100, 1.4, 5600, 8.385, fullWidth("25"), 1, {veryBright, cinetone, whiteBalance("5600")});
    // Extreme slow motion asks PAL for 200p, more than the body records, so it records 120p. The
    // shutter follows the recorded rate: 120 × 2 = 240, nearest 250. That gives 15 - log2(1960) ≈
    // 4.063 stops of ND, and the flicker note at 50 Hz.
    QTest::newRow("PAL rate beyond Full HD flickers")
        << withHighFPS(120, 1.1) << in(pal50Hz, extremeSlowMo, sCinetone, brightSun, 2.8)
        << result(120, 25, 250, 100, 2.8, 5600, 4.063, fullHD("120"), 1,
                  {cantRecord200, flicker120, cinetone, whiteBalance("5600")});
    // The same request under NTSC asks for 240p and gets no flicker note.
    QTest::newRow("NTSC has no flicker test") << body() << in(ntsc60Hz, extremeSlowMo, sCinetone, brightSun, 2.8)
                                              << result(120, 24, 250, 100, 2.8, 5600, 4.063, fullHD("120"), 1,
                                                        {cantRecord240, cinetone, whiteBalance("5600")});
    // 100p comes from the high-frame-rate mode, so the result carries its 1.5 crop and the crop
    // warning.
    QTest::newRow("cropped high rate") << withHighFPS(120, 1.5) << in(pal50Hz, slowMo4x, sCinetone, brightSun, 2.8)
                                       << result(100, 25, 200, 100, 2.8, 5600, 4.385, cropped("100", "1.5"), 1.5,
                                                 {crop15, cinetone, whiteBalance("5600")});
    // The mode crop, not the product with the sensor crop, is the result's cropFactor and appears
    // in the label.
    QTest::newRow("crop adds to the sensor crop")
        << withHighFPS(120, 2.0, 1.5) << in(pal50Hz, slowMo4x, sCinetone, brightSun, 2.8)
        << result(100, 25, 200, 100, 2.8, 5600, 4.385, cropped("100", "2"), 2,
                  {crop2OnAPSC, cinetone, whiteBalance("5600")});
    // A 1.05 crop gives no warning, and the mode label has no crop part, with one text for both
    // languages.
    QTest::newRow("slight crop is no warning")
        << withHighFPS(120, 1.05) << in(pal50Hz, slowMo4x, sCinetone, brightSun, 2.8)
        << result(100, 25, 200, 100, 2.8, 5600, 4.385, L("4K 100p"), 1.05, {cinetone, whiteBalance("5600")});

    // Full-width 4K here stops at 30p, so 50p for 2× slow motion falls to Full HD. Overcast is EV
    // 12 against log2(784) ≈ 9.615, which gives 2.385.
    Setup no4K = body();
    no4K.body.fullWidthFPS = 30;
    QTest::newRow("Full HD slow motion within its limit")
        << no4K << in(pal50Hz, slowMo2x, hlg, overcast, 2.8)
        << result(50, 25, 100, 100, 2.8, 6500, 2.385, fullHD("50"), 1, {fullHDOnly, hlgNote, whiteBalance("6500")});
    // With no 4K rate at all, even the 24p cinematic look is Full HD.
    no4K.body.fullWidthFPS = 0;
    QTest::newRow("cinematic on a body without 4K")
        << no4K << in(ntsc60Hz, cinematic, sCinetone, brightInterior, 2.8)
        << result(24, 24, 50, 160, 2.8, 4300, 0, fullHD("24"), 1, {fullHDOnly, cinetone, whiteBalance("4300")});

    // Asking for log on a body with no log name swaps the log notes for the single noLog warning.
    Setup flat = body();
    flat.body.logName.clear();
    QTest::newRow("log asked of a body without one")
        << flat << in(pal50Hz, cinematic, sLog3, brightSun, 2.8)
        << result(25, 25, 50, 100, 2.8, 5600, 6.385, fullWidth("25"), 1, {noLog, whiteBalance("5600")});

    // Open shade is EV 12.5, and 12.5 - 8.615 = 3.885. The warning appears only when neither body
    // nor lens stabilises.
    Setup shaky = body();
    shaky.body.hasIBIS = false;
    QTest::newRow("no stabilisation anywhere") << shaky << in(pal50Hz, cinematic, hlg, openShade, 2.8)
                                               << result(25, 25, 50, 100, 2.8, 7000, 3.885, fullWidth("25"), 1,
                                                         {hlgNote, noStabilisation, whiteBalance("7000")});
    // Stabilisation in the lens alone removes the warning.
    Setup lensOIS = shaky;
    lensOIS.lens.hasOIS = true;
    QTest::newRow("lens stabilisation is enough")
        << lensOIS << in(pal50Hz, cinematic, hlg, openShade, 2.8)
        << result(25, 25, 50, 100, 2.8, 7000, 3.885, fullWidth("25"), 1, {hlgNote, whiteBalance("7000")});

    // f/2 is wider than this f/4 lens allows, so the aperture is raised to 4. The ND is then 12 -
    // log2(16 × 50) ≈ 12 - 9.644 = 2.356.
    QTest::newRow("aperture wider than the lens")
        << withLens(24, 105, 4) << in(pal50Hz, cinematic, sCinetone, overcast, 2)
        << result(25, 25, 50, 100, 4, 6500, 2.356, fullWidth("25"), 1, {cinetone, whiteBalance("6500")});
    // A NaN aperture falls back to the lens's widest, f/2.8.
    QTest::newRow("no usable aperture means the lens's widest")
        << body() << in(pal50Hz, cinematic, sCinetone, brightSun, noNumber)
        << result(25, 25, 50, 100, 2.8, 5600, 6.385, fullWidth("25"), 1, {cinetone, whiteBalance("5600")});
}

// Compares field by field so a failure names the field, and compares notes in order. Calling again
// and comparing with == checks that the same input gives an equal result and that operator==
// agrees.
void TestVideoExposure::calculate()
{
    QFETCH(Setup, setup);
    QFETCH(CalculatorInput, input);
    QFETCH(CalculatorResult, expected);

    const CalculatorResult r = ExposureCalculator::calculate(input, setup);
    QCOMPARE(r.recordFPS, expected.recordFPS);
    QCOMPARE(r.timelineFPS, expected.timelineFPS);
    QCOMPARE(r.shutterDenominator, expected.shutterDenominator);
    QCOMPARE(r.iso, expected.iso);
    QCOMPARE(r.aperture, expected.aperture);
    QCOMPARE(r.whiteBalanceK, expected.whiteBalanceK);
    // The ND comes from logarithms, so it is compared within 0.001 rather than exactly.
    QVERIFY2(std::fabs(r.ndStops - expected.ndStops) < 0.001, qPrintable(QString::number(r.ndStops)));
    QCOMPARE(r.recordingMode.en, expected.recordingMode.en);
    QCOMPARE(r.recordingMode.pt, expected.recordingMode.pt);
    QCOMPARE(r.cropFactor, expected.cropFactor);
    QCOMPARE(r.notes.size(), expected.notes.size());
    for (qsizetype i = 0; i < r.notes.size(); ++i) {
        QCOMPARE(r.notes[i].severity, expected.notes[i].severity);
        QCOMPARE(r.notes[i].text.en, expected.notes[i].text.en);
        QCOMPARE(r.notes[i].text.pt, expected.notes[i].text.pt);
    }
    QVERIFY(ExposureCalculator::calculate(input, setup) == r);
}

void TestVideoExposure::frameRatesAndShutter_data()
{
    QTest::addColumn<Region>("region");
    QTest::addColumn<Look>("look");
    QTest::addColumn<qint64>("record");
    QTest::addColumn<qint64>("timeline");
    QTest::addColumn<qint64>("shutter");

    using enum Region;
    using enum Look;
    // PAL timelines are always 25p. The shutter is the table's nearest value to twice the recorded
    // rate.
    QTest::newRow("PAL cinematic") << pal50Hz << cinematic << 25LL << 25LL << 50LL;
    QTest::newRow("PAL standard") << pal50Hz << standard << 25LL << 25LL << 50LL;
    QTest::newRow("PAL 2x") << pal50Hz << slowMo2x << 50LL << 25LL << 100LL;
    QTest::newRow("PAL 4x") << pal50Hz << slowMo4x << 100LL << 25LL << 200LL;
    QTest::newRow("PAL extreme") << pal50Hz << extremeSlowMo << 200LL << 25LL << 400LL;
    QTest::newRow("NTSC cinematic") << ntsc60Hz << cinematic << 24LL << 24LL << 50LL;
    QTest::newRow("NTSC standard") << ntsc60Hz << standard << 30LL << 30LL << 60LL;
    // NTSC slow motion records on a 24p timeline: 60 × 2 = 120, nearest 125.
    QTest::newRow("NTSC 2x") << ntsc60Hz << slowMo2x << 60LL << 24LL << 125LL;
    QTest::newRow("NTSC 4x") << ntsc60Hz << slowMo4x << 120LL << 24LL << 250LL;
    QTest::newRow("NTSC extreme") << ntsc60Hz << extremeSlowMo << 240LL << 24LL << 500LL;
}

void TestVideoExposure::frameRatesAndShutter()
{
    QFETCH(Region, region);
    QFETCH(Look, look);
    QFETCH(qint64, record);
    QFETCH(qint64, timeline);
    QFETCH(qint64, shutter);

    // Full-width 4K up to 240p, so every look records uncropped and only the rates are under test.
    Setup fast = body();
    fast.body.fullWidthFPS = 240;
    const CalculatorResult r =
        ExposureCalculator::calculate(in(region, look, PictureProfile::sCinetone, LightCondition::overcast, 2.8), fast);
    QCOMPARE(r.recordFPS, record);
    QCOMPARE(r.timelineFPS, timeline);
    QCOMPARE(r.shutterDenominator, shutter);
    QCOMPARE(r.cropFactor, 1.0);
}

// Nearness is measured in stops (ratios), not linearly. For 5600, log2(5600/5000) ≈ 0.16 beats
// log2(6400/5600) ≈ 0.19. The switch is at √(5000 × 6400) ≈ 5656.85, which puts 5656 on 5000 and
// 5657 on 6400. 5700, the linear midpoint, already goes to 6400.
void TestVideoExposure::nearestInStops_data()
{
    QTest::addColumn<bool>("iso"); // else the shutter table
    QTest::addColumn<double>("target");
    QTest::addColumn<qint64>("nearest");

    // Each pair is a target and its expected table value: 48 → 50 and 480 → 500. A target past the
    // table, such as 5000, gives its largest value, 800.
    const qint64 shutters[][2] = {{48, 50},   {50, 50},   {60, 60},   {100, 100}, {120, 125},
                                  {200, 200}, {240, 250}, {400, 400}, {480, 500}, {5000, 800}};
    for (const auto &[target, nearest] : shutters)
        QTest::addRow("shutter for %lld", target) << false << double(target) << nearest;

    QTest::newRow("ISO 3770") << true << 3770.0 << 4000LL;
    QTest::newRow("ISO 5600 is nearer 5000") << true << 5600.0 << 5000LL;
    QTest::newRow("ISO 5656") << true << 5656.0 << 5000LL;
    QTest::newRow("ISO 5657") << true << 5657.0 << 6400LL;
    QTest::newRow("ISO 5700") << true << 5700.0 << 6400LL;
    // Targets past either end clamp to the table's ends. Zero, negative and NaN targets all give
    // the smallest, 100.
    QTest::newRow("ISO beyond the table") << true << 1e9 << 6400LL;
    QTest::newRow("ISO below the table") << true << 12.0 << 100LL;
    QTest::newRow("zero target") << true << 0.0 << 100LL;
    QTest::newRow("negative target") << true << -5.0 << 100LL;
    QTest::newRow("no target") << true << noNumber << 100LL;
}

void TestVideoExposure::nearestInStops()
{
    QFETCH(bool, iso);
    QFETCH(double, target);
    QFETCH(qint64, nearest);
    if (iso)
        QCOMPARE(ExposureCalculator::nearestInStops(ExposureCalculator::isoValues, target), nearest);
    else
        QCOMPARE(ExposureCalculator::nearestInStops(ExposureCalculator::shutterSpeeds, target), nearest);
}

// The stops round to whole numbers: 0.49 gives no ND and 0.5 gives ND2. The factor is 2 to the
// rounded stops (6.39 → ND64) and stops growing at 1024 while the stop count goes on (12.3 → 12
// stops). Negative and NaN give no label.
void TestVideoExposure::ndLabel_data()
{
    QTest::addColumn<double>("stops");
    QTest::addColumn<QString>("label"); // empty: none

    QTest::newRow("none") << 0.0 << "";
    QTest::newRow("just under half") << 0.49 << "";
    QTest::newRow("half a stop") << 0.5 << "ND2 (1 stops)";
    QTest::newRow("sunny") << 6.39 << "ND64 (6 stops)";
    QTest::newRow("very bright") << 8.39 << "ND256 (8 stops)";
    QTest::newRow("ten") << 10.0 << "ND1024 (10 stops)";
    QTest::newRow("factor stops growing") << 12.3 << "ND1024 (12 stops)";
    QTest::newRow("negative") << -3.0 << "";
    QTest::newRow("not a number") << noNumber << "";
}

void TestVideoExposure::ndLabel()
{
    QFETCH(double, stops);
    QFETCH(QString, label);
    CalculatorResult r;
    r.ndStops = stops;
    QCOMPARE(r.ndLabel().value_or(QString()), label);
    // An empty expected label means ndLabel must return no value, not an empty string.
    QCOMPARE(r.ndLabel().has_value(), !label.isEmpty());
}

// The clean profile is called S-Cinetone only when the body's log is S-Log3; otherwise it is
// Standard. The log profile shows the body's own log name, or Flat profile when there is none. HLG
// is always HLG.
void TestVideoExposure::profileLabel_data()
{
    QTest::addColumn<PictureProfile>("profile");
    QTest::addColumn<QString>("logName");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    using enum PictureProfile;
    QTest::newRow("Sony clean profile") << sCinetone << "S-Log3"
                                        << "S-Cinetone"
                                        << "S-Cinetone";
    QTest::newRow("other brand's clean profile") << sCinetone << "N-Log"
                                                 << "Standard"
                                                 << "Padrão";
    QTest::newRow("no log, clean profile") << sCinetone << ""
                                           << "Standard"
                                           << "Padrão";
    QTest::newRow("HLG") << hlg << ""
                         << "HLG"
                         << "HLG";
    QTest::newRow("log by its name") << sLog3 << "F-Log2"
                                     << "F-Log2"
                                     << "F-Log2";
    QTest::newRow("no log") << sLog3 << ""
                            << "Flat profile"
                            << "Perfil plano";
}

void TestVideoExposure::profileLabel()
{
    QFETCH(PictureProfile, profile);
    QFETCH(QString, logName);
    QFETCH(QString, en);
    QFETCH(QString, pt);

    // The language is set before each label call, since label gives its text in the current app
    // language.
    BodySpec bodySpec;
    bodySpec.logName = logName;
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    QCOMPARE(label(profile, bodySpec), en);
    Preferences::instance().setAppLanguage(QStringLiteral("pt"));
    QCOMPARE(label(profile, bodySpec), pt);
}

void TestVideoExposure::lights_data()
{
    QTest::addColumn<LightCondition>("light");
    QTest::addColumn<double>("ev");
    QTest::addColumn<qint64>("kelvin");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    using enum LightCondition;
    // Each row's tag must equal the light's raw name, as lights checks.
    QTest::newRow("brightSun") << brightSun << 15.0 << 5600LL << "Bright sun"
                               << "Sol forte";
    QTest::newRow("overcast") << overcast << 12.0 << 6500LL << "Overcast"
                              << "Nublado";
    QTest::newRow("openShade") << openShade << 12.5 << 7000LL << "Open shade"
                               << "Sombra aberta";
    QTest::newRow("brightInterior") << brightInterior << 8.0 << 4300LL << "Bright interior / office"
                                    << "Interior claro / escritório";
    QTest::newRow("dimInterior") << dimInterior << 6.0 << 3200LL << "Dim interior / church"
                                 << "Interior escuro / igreja";
    QTest::newRow("streetNight") << streetNight << 4.0 << 3600LL << "Street at night"
                                 << "Rua à noite";
}

void TestVideoExposure::lights()
{
    QFETCH(LightCondition, light);
    QFETCH(double, ev);
    QFETCH(qint64, kelvin);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    // The raw name is checked against the row's data tag.
    QCOMPARE(rawValue(light), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(sceneEV(light), ev);
    QCOMPARE(whiteBalanceK(light), kelvin);
    QCOMPARE(label(light).en, en);
    QCOMPARE(label(light).pt, pt);
}

void TestVideoExposure::rawValues()
{
    // Joins the raw names in EnumTraits order. Any name that enumFromRaw doesn't map back to the
    // same value is flagged in the output, which makes the comparison fail.
    auto names = [](const auto &all) {
        QStringList out;
        for (auto e : all) {
            out << rawValue(e);
            if (enumFromRaw<decltype(e)>(out.last()) != e)
                out.last() += QStringLiteral("(no round trip)");
        }
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(names(EnumTraits<Region>::all), QStringLiteral("pal50Hz,ntsc60Hz"));
    QCOMPARE(names(EnumTraits<Look>::all), QStringLiteral("cinematic,standard,slowMo2x,slowMo4x,extremeSlowMo"));
    QCOMPARE(names(EnumTraits<PictureProfile>::all), QStringLiteral("sCinetone,hlg,sLog3"));
    QCOMPARE(names(EnumTraits<LightCondition>::all),
             QStringLiteral("brightSun,overcast,openShade,brightInterior,dimInterior,streetNight"));
}

void TestVideoExposure::regionFromPreferenceText_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<Region>("region");

    QTest::newRow("ntsc") << "ntsc60Hz" << Region::ntsc60Hz;
    QTest::newRow("pal") << "pal50Hz" << Region::pal50Hz;
    // Only an exact, case-sensitive and untrimmed raw name counts. Any other text, the empty one
    // included, falls back to pal50Hz.
    QTest::newRow("empty") << "" << Region::pal50Hz;
    QTest::newRow("case counts") << "NTSC60Hz" << Region::pal50Hz;
    QTest::newRow("padded") << " ntsc60Hz" << Region::pal50Hz;
}

void TestVideoExposure::regionFromPreferenceText()
{
    QFETCH(QString, raw);
    QFETCH(Region, region);
    QCOMPARE(regionFromRaw(raw), region);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestVideoExposure)
#include "tst_videoexposure.moc"
