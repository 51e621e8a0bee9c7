/*
 * Checks the exposure calculator against fixed tables. Each calculate row pairs a setup built by
 * kit with a PhotoInput and a whole expected PhotoResult. Its notes are built from shortcut and
 * the note constants, so the English and Portuguese texts must match the engine exactly. Further
 * tables pin the aperture picked for each depth against the lens's widest aperture, and the
 * shutter label for the standard times and for off-table or invalid values. A last test checks the
 * raw names of two enums and their round trip through enumFromRaw.
 */
#include "PhotoCalculator.h"

#include <QTest>
#include <limits>

using Setup = ExposureCalculator::Setup;
using Note = CalculatorResult::Note;
using Severity = CalculatorResult::Severity;

// Registering these types lets QTest columns and QFETCH carry them by value.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(PhotoInput)
Q_DECLARE_METATYPE(PhotoResult)

class TestPhotoExposure : public QObject {
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void aperturesByDepth_data();
    void aperturesByDepth();
    void label_data();
    void label();
    void rawValues();
};

namespace {

// A full-frame body and a 24-70 f/2.8; stabilisation in the body or the lens as asked.
Setup kit(bool ibis = false, bool ois = false, double maxAperture = 2.8, double sensorCrop = 1)
{
    // Between rows only the stabilisation flags, the widest aperture and the crop factor vary; the
    // lens always covers 24 to 70 and its last field stays empty.
    Setup s;
    s.bodyName = QStringLiteral("Test Body");
    s.lensName = QStringLiteral("Test Lens");
    s.body.hasIBIS = ibis;
    s.body.sensorCrop = sensorCrop;
    s.lens = LensSpec{24, 70, maxAperture, ois, std::nullopt};
    return s;
}

// Braced initialisation follows PhotoResult's member order: aperture, shutter in seconds, ISO,
// then notes.
PhotoResult result(double aperture, double shutter, qint64 iso, const QList<Note> &notes)
{
    return {aperture, shutter, iso, notes};
}

// The engine's notes, word for word.
Note shortcut(const char *f, const char *minimum)
{
    // Both languages get the same two arguments, so a row names the f-number and the minimum
    // shutter once, for example "2.8" and "1/125".
    return {Severity::info,
            L(QStringLiteral("Shortcut: Aperture Priority at f/%1 with Auto ISO and a minimum shutter of %2.")
                  .arg(f, minimum),
              QStringLiteral("Atalho: Prioridade à Abertura a f/%1 com ISO Auto e obturador mínimo de %2.")
                  .arg(f, minimum))};
}

// Where a light warning appears, the rows expect it before the shortcut note; keepStill and
// wideOpen come after it.
const Note tooBright = {Severity::warning, L("Very bright even at 1/8000: stop down or use an ND.",
                                             "Muita luz mesmo a 1/8000: fecha a abertura ou usa um ND.")};
const Note tooDark = {Severity::warning,
                      L("Too dark for a clean handheld shot: add light, use a faster lens, or a tripod.",
                        "Demasiado escuro para uma foto limpa na mão: acrescenta luz, usa uma objetiva mais "
                        "luminosa ou um tripé.")};
const Note keepStill = {Severity::info, L("Stabilisation helps with camera shake, not with people moving: keep them "
                                          "still.",
                                          "A estabilização ajuda com o tremor da câmara, não com pessoas a mexer-se: "
                                          "pede-lhes para ficarem quietas.")};
const Note wideOpen = {Severity::warning, L("Wide open with moving people is risky: use eye AF or stop down a little.",
                                            "Toda aberta com pessoas em movimento é arriscado: usa AF de olho ou "
                                            "fecha um pouco.")};

} // namespace

void TestPhotoExposure::calculate_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<PhotoInput>("input");
    QTest::addColumn<PhotoResult>("expected");

    using enum PhotoSubject;
    using enum DepthChoice;
    using enum LightCondition;

    QTest::newRow("sunny portrait, stabilised") << kit(true) << PhotoInput{portrait, shallow, brightSun, 50}
                                                << result(2.8, 1.0 / 4000, 100, {shortcut("2.8", "1/125")});
    // Without stabilisation at 50 mm the note's minimum is 1/50, while the chosen shutter is 1/60
    // from the standard table.
    QTest::newRow("night handheld without stabilisation")
        << kit() << PhotoInput{nightHandheld, shallow, streetNight, 50}
        << result(2.8, 1.0 / 60, 2500, {shortcut("2.8", "1/50")});
    // With lens stabilisation at the same focal length, the minimum relaxes from 1/50 to 1/30 and
    // keepStill is added.
    QTest::newRow("night handheld, lens stabilised")
        << kit(false, true) << PhotoInput{nightHandheld, shallow, streetNight, 50}
        << result(2.8, 1.0 / 30, 1600, {shortcut("2.8", "1/30"), keepStill});
    // With a crop of 1.5 at 50 mm the minimum is 1/75 (50 × 1.5), and the shutter lands on the
    // table's 1/60, the longer of the nearby times.
    QTest::newRow("APS-C cap snaps to a longer time")
        << kit(false, false, 2.8, 1.5) << PhotoInput{nightHandheld, medium, dimInterior, 50}
        << result(4, 1.0 / 60, 2000, {shortcut("4", "1/75")});
    // At 0.5 mm the note's minimum stays 1/30, the subject's own cap, rather than a time taken
    // from the focal length alone.
    QTest::newRow("tiny focal length keeps the subject's cap")
        << kit() << PhotoInput{nightHandheld, shallow, streetNight, 0.5}
        << result(2.8, 1.0 / 30, 1600, {shortcut("2.8", "1/30")});
    // With the factor the cap would stay at 1/250.
    QTest::newRow("walking gets no stabilisation factor")
        << kit(true, true) << PhotoInput{walking, shallow, overcast, 400}
        << result(2.8, 1.0 / 500, 100, {shortcut("2.8", "1/400"), wideOpen});
    // The row name says the need reaches 12800, yet no tooDark note is expected: settling on 6400
    // is not reported.
    QTest::newRow("need up to 12800 settles at 6400 silently")
        << kit(true, true) << PhotoInput{walking, deep, brightInterior, 400}
        << result(8, 1.0 / 500, 6400, {shortcut("8", "1/400")});
    // Fast action at f/8 in a dim room ends at ISO 12800, with tooDark listed before the shortcut.
    QTest::newRow("fast action in a dim room") << kit() << PhotoInput{fastAction, deep, dimInterior, 50}
                                               << result(8, 1.0 / 1000, 12800, {tooDark, shortcut("8", "1/1000")});
    // With an f/1.4 lens in bright sun, even 1/8000 at ISO 100 lets in too much light, so
    // tooBright comes first.
    QTest::newRow("brighter than 1/8000") << kit(false, false, 1.4) << PhotoInput{portrait, shallow, brightSun, 50}
                                          << result(1.4, 1.0 / 8000, 100, {tooBright, shortcut("1.4", "1/125")});
    // Tripod landscapes expect no notes; at night the next row lengthens the shutter to 4 s and
    // keeps ISO at 100.
    QTest::newRow("landscape in sun") << kit() << PhotoInput{landscapeTripod, deep, brightSun, 24}
                                      << result(8, 1.0 / 500, 100, {});
    QTest::newRow("landscape at night stays at ISO 100")
        << kit() << PhotoInput{landscapeTripod, deep, streetNight, 24} << result(8, 4, 100, {});

    // At f/8 in bright interior light ISO 100 needs 1/4 s, so the need is 25 x the
    // cap's denominator: 512 gives exactly 12800, 520 gives 13000.
    QTest::newRow("need of exactly 12800 stays in the table")
        << kit() << PhotoInput{portrait, deep, brightInterior, 512}
        << result(8, 1.0 / 500, 6400, {shortcut("8", "1/512")});
    // 520 × 25 = 13000 is above 12800, so ISO stops at 12800 and tooDark comes before the
    // shortcut.
    QTest::newRow("need over 12800") << kit() << PhotoInput{portrait, deep, brightInterior, 520}
                                     << result(8, 1.0 / 500, 12800, {tooDark, shortcut("8", "1/520")});
    // 224 × 25 = 5600. The rows put 5600 and the last row's 5656 with 5000, and 5657 and 5700 with
    // 6400.
    QTest::newRow("need 5600 is nearer 5000") << kit() << PhotoInput{portrait, deep, brightInterior, 224}
                                              << result(8, 1.0 / 250, 5000, {shortcut("8", "1/224")});
    QTest::newRow("need 5700 is nearer 6400") << kit() << PhotoInput{portrait, deep, brightInterior, 228}
                                              << result(8, 1.0 / 250, 6400, {shortcut("8", "1/228")});
    // 5656.3 would round to 5656 (nearer 5000); rounded up it is 5657 (nearer 6400).
    QTest::newRow("need is rounded up") << kit() << PhotoInput{portrait, deep, brightInterior, 226.252}
                                        << result(8, 1.0 / 250, 6400, {shortcut("8", "1/226")});
}

void TestPhotoExposure::calculate()
{
    QFETCH(Setup, setup);
    QFETCH(PhotoInput, input);
    QFETCH(PhotoResult, expected);

    const PhotoResult r = PhotoCalculator::calculate(input, setup);
    QCOMPARE(r.aperture, expected.aperture);
    // Comparing the labels first makes a mismatch readable before the exact comparison of the two
    // doubles.
    QCOMPARE(PhotoCalculator::label(r.shutter), PhotoCalculator::label(expected.shutter));
    QCOMPARE(r.shutter, expected.shutter);
    QCOMPARE(r.iso, expected.iso);
    // Notes are compared pair by pair in order, so the order in which the engine emits them is
    // part of what is tested.
    QCOMPARE(r.notes.size(), expected.notes.size());
    for (qsizetype i = 0; i < r.notes.size(); ++i) {
        QCOMPARE(r.notes[i].severity, expected.notes[i].severity);
        QCOMPARE(r.notes[i].text.en, expected.notes[i].text.en);
        QCOMPARE(r.notes[i].text.pt, expected.notes[i].text.pt);
    }
}

// In the rows, shallow always takes the widest aperture. Medium takes f/4 and deep takes f/8
// unless the lens cannot open that far, so an f/11 lens uses f/11 for all three.
void TestPhotoExposure::aperturesByDepth_data()
{
    QTest::addColumn<double>("widest");
    QTest::addColumn<double>("shallow");
    QTest::addColumn<double>("medium");
    QTest::addColumn<double>("deep");

    QTest::newRow("f/1.8") << 1.8 << 1.8 << 4.0 << 8.0;
    QTest::newRow("f/2.8") << 2.8 << 2.8 << 4.0 << 8.0;
    QTest::newRow("f/4") << 4.0 << 4.0 << 4.0 << 8.0;
    QTest::newRow("f/5.6") << 5.6 << 5.6 << 5.6 << 8.0;
    QTest::newRow("f/8") << 8.0 << 8.0 << 8.0 << 8.0;
    QTest::newRow("f/11") << 11.0 << 11.0 << 11.0 << 11.0;
}

void TestPhotoExposure::aperturesByDepth()
{
    QFETCH(double, widest);
    QFETCH(double, shallow);
    QFETCH(double, medium);
    QFETCH(double, deep);

    // Subject, light and focal length are fixed, so only the depth and the lens's widest aperture
    // can change the result.
    auto aperture = [&](DepthChoice depth) {
        return PhotoCalculator::calculate({PhotoSubject::portrait, depth, LightCondition::overcast, 50},
                                          kit(false, false, widest))
            .aperture;
    };
    QCOMPARE(aperture(DepthChoice::shallow), shallow);
    QCOMPARE(aperture(DepthChoice::medium), medium);
    QCOMPARE(aperture(DepthChoice::deep), deep);
}

void TestPhotoExposure::label_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("label");

    // Row i pairs table[i] with standardShutters[i], so the names must follow that array index for
    // index.
    const char *table[] = {"1/8000", "1/4000", "1/2000", "1/1000", "1/500", "1/250", "1/125", "1/60", "1/30", "1/15",
                           "1/8",    "1/4",    "1/2",    "1s",     "2s",    "4s",    "8s",    "15s",  "30s"};
    // The build fails if the table and standardShutters differ in length.
    static_assert(std::size(table) == PhotoCalculator::standardShutters.size());
    for (std::size_t i = 0; i < std::size(table); ++i)
        QTest::newRow(table[i]) << PhotoCalculator::standardShutters[i] << table[i];

    // Off-table times are labelled from their reciprocal: 0.008 s gives 1/125 and 0.02 s gives
    // 1/50.
    QTest::newRow("0.008") << 0.008 << "1/125";
    QTest::newRow("0.02") << 0.02 << "1/50";
    // Below one second the label is "1/" and the rounded reciprocal, so 0.7 s (reciprocal about
    // 1.43) gives "1/1". One second and longer are rounded whole seconds: 1.5 gives "2s", and so
    // does 2.49.
    QTest::newRow("0.7 rounds to 1/1") << 0.7 << "1/1";
    QTest::newRow("1.5 rounds up") << 1.5 << "2s";
    QTest::newRow("2.49") << 2.49 << "2s";
    // Zero, negative, NaN and infinite times all give an empty label.
    QTest::newRow("zero") << 0.0 << "";
    QTest::newRow("negative") << -2.0 << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
}

void TestPhotoExposure::label()
{
    QFETCH(double, seconds);
    QFETCH(QString, label);
    QCOMPARE(PhotoCalculator::label(seconds), label);
}

void TestPhotoExposure::rawValues()
{
    // Joins each value's raw name in EnumTraits order and marks any name that does not map back to
    // the same value.
    auto names = [](const auto &all) {
        QStringList out;
        for (auto e : all) {
            out << rawValue(e);
            if (enumFromRaw<decltype(e)>(out.last()) != e)
                out.last() += QStringLiteral("(no round trip)");
        }
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(names(EnumTraits<PhotoSubject>::all),
             QStringLiteral("portrait,walking,fastAction,landscapeTripod,nightHandheld"));
    QCOMPARE(names(EnumTraits<DepthChoice>::all), QStringLiteral("shallow,medium,deep"));
    // Raw lookup is case-sensitive: a capitalised name is not found.
    QVERIFY(!enumFromRaw<PhotoSubject>(u"Portrait"));
}

QTEST_APPLESS_MAIN(TestPhotoExposure)
#include "tst_photoexposure.moc"
