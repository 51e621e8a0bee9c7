/*
 * Tests ReviewGrader's two photo-only checks. handheldShutter compares the exposure time with a
 * safe handheld time derived from the 35 mm-equivalent focal length, or from the real focal length
 * times the sensor crop, and from lens stabilisation. highISO compares ISO with limits that differ
 * for phones and cameras. Helpers build a photo with a chosen exposure time and focal lengths, and
 * a canon() context with a chosen crop on which rows switch stabilisation. The tests fix the
 * expected status, displayed value and advice per row, and also cover the inputs for which no
 * check is produced.
 */
#include "GraderFixtures.h"

#include <QTest>
#include <limits>

// Registers ClipMetrics with Qt's meta-type system so a QTest data column can hold whole clips, as
// handheldNotJudged_data needs.
Q_DECLARE_METATYPE(ClipMetrics)

using namespace GraderFixtures;

class TestGraderPhoto : public QObject {
    Q_OBJECT

private slots:
    void handheldShutter_data();
    void handheldShutter();
    void advisedMinimum_data();
    void advisedMinimum();
    void handheldTexts();
    void handheldNotJudged_data();
    void handheldNotJudged();
    void highISO_data();
    void highISO();
    void highISOTexts();
};

namespace {

ClipMetrics shot(double seconds, std::optional<double> focal35, std::optional<double> focal = std::nullopt)
{
    // Either focal length may be left out, which lets rows test the real-focal fallback and the
    // missing-focal case.
    ClipMetrics m = photo();
    m.media.exposureTime = seconds;
    m.media.focal35 = focal35;
    m.media.focal = focal;
    return m;
}

CameraContext unstabilised(double crop = 1.0)
{
    // Only the crop is changed; handheldShutter then sets lens stabilisation per row.
    CameraContext c = canon();
    c.body.sensorCrop = crop;
    return c;
}

} // namespace

void TestGraderPhoto::handheldShutter_data()
{
    // The rows fit a safe time of 1/focal, multiplied by four with stabilisation. At 50 mm, 1/60
    // and 1/50 pass, 1/40 and 1/25 (twice the safe time) warn, and 1/20 (2.5 times) fails.
    // Stabilised, the safe time is 4/50 = 0.08 s, shown as 1/13; 0.1 s warns and 0.25 s fails. A
    // focal below 1 mm counts as 1 mm, so the safe time is 1 s, or 4 s stabilised.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("focal35"); // 0: not in the file
    QTest::addColumn<double>("focal");
    QTest::addColumn<double>("crop");
    QTest::addColumn<bool>("stabilised");
    QTest::addColumn<CheckStatus>("status");
    QTest::addColumn<L>("value");
    const auto pass = CheckStatus::pass;
    const auto warn = CheckStatus::warn;
    const auto fail = CheckStatus::fail;
    QTest::newRow("1/60 at 50") << 1.0 / 60 << 50.0 << 0.0 << 1.0 << false << pass
                                << L("1/60 at 50mm · safe ≈ 1/50", "1/60 a 50mm · seguro ≈ 1/50");
    QTest::newRow("1/50 at 50") << 1.0 / 50 << 50.0 << 0.0 << 1.0 << false << pass
                                << L("1/50 at 50mm · safe ≈ 1/50", "1/50 a 50mm · seguro ≈ 1/50");
    QTest::newRow("1/40 at 50") << 1.0 / 40 << 50.0 << 0.0 << 1.0 << false << warn
                                << L("1/40 at 50mm · safe ≈ 1/50", "1/40 a 50mm · seguro ≈ 1/50");
    QTest::newRow("twice the safe time warns") << 1.0 / 25 << 50.0 << 0.0 << 1.0 << false << warn
                                               << L("1/25 at 50mm · safe ≈ 1/50", "1/25 a 50mm · seguro ≈ 1/50");
    QTest::newRow("1/20 at 50") << 1.0 / 20 << 50.0 << 0.0 << 1.0 << false << fail
                                << L("1/20 at 50mm · safe ≈ 1/50", "1/20 a 50mm · seguro ≈ 1/50");
    QTest::newRow("stabilised 1/13") << 0.08 << 50.0 << 0.0 << 1.0 << true << pass
                                     << L("1/13 at 50mm · safe ≈ 1/13", "1/13 a 50mm · seguro ≈ 1/13");
    QTest::newRow("stabilised 1/10") << 0.1 << 50.0 << 0.0 << 1.0 << true << warn
                                     << L("1/10 at 50mm · safe ≈ 1/13", "1/10 a 50mm · seguro ≈ 1/13");
    QTest::newRow("stabilised 1/4") << 0.25 << 50.0 << 0.0 << 1.0 << true << fail
                                    << L("1/4 at 50mm · safe ≈ 1/13", "1/4 a 50mm · seguro ≈ 1/13");
    // 49.5 mm: shown rounded, while the safe time's reciprocal lands just under 49.5.
    QTest::newRow("real focal on a crop body") << 1.0 / 60 << 0.0 << 33.0 << 1.5 << false << pass
                                               << L("1/60 at 50mm · safe ≈ 1/49", "1/60 a 50mm · seguro ≈ 1/49");
    QTest::newRow("equivalent wins over real") << 1.0 / 60 << 100.0 << 33.0 << 1.5 << false << warn
                                               << L("1/60 at 100mm · safe ≈ 1/100", "1/60 a 100mm · seguro ≈ 1/100");
    QTest::newRow("tiny focal counts as 1")
        << 4.0 << 0.5 << 0.0 << 1.0 << false << fail << L("4s at 1mm · safe ≈ 1s", "4s a 1mm · seguro ≈ 1s");
    QTest::newRow("tiny focal, stabilised")
        << 2.0 << 0.5 << 0.0 << 1.0 << true << pass << L("2s at 1mm · safe ≈ 4s", "2s a 1mm · seguro ≈ 4s");
}

void TestGraderPhoto::handheldShutter()
{
    QFETCH(double, seconds);
    QFETCH(double, focal35);
    QFETCH(double, focal);
    QFETCH(double, crop);
    QFETCH(bool, stabilised);
    QFETCH(CheckStatus, status);
    QFETCH(L, value);
    CameraContext c = unstabilised(crop);
    c.lens.hasOIS = stabilised;
    // Zero in a focal column means that focal length is missing from the photo.
    const ClipMetrics m = shot(seconds, focal35 > 0 ? std::optional(focal35) : std::nullopt,
                               focal > 0 ? std::optional(focal) : std::nullopt);
    const auto check = grader(m, c).handheldShutter();
    QVERIFY(check);
    QCOMPARE(check->status, status);
    QCOMPARE(check->value, value);
    QCOMPARE(check->fix.has_value(), status != CheckStatus::pass);
    if (status == CheckStatus::pass)
        QCOMPARE(check->what, L("Fast enough to hand-hold.", "Rápido o suficiente para fotografar à mão."));
    else
        QCOMPARE(check->fix->en.endsWith("tripod."), !stabilised);
}

void TestGraderPhoto::advisedMinimum_data()
{
    // Rows map focal lengths onto a ladder of common shutter speeds, from 1 s at 1 mm up to 1/8000
    // for focal lengths beyond any listed step.
    QTest::addColumn<double>("focal35");
    QTest::addColumn<QString>("minimum");
    QTest::newRow("24") << 24.0 << "1/30";
    QTest::newRow("35") << 35.0 << "1/30";
    QTest::newRow("50") << 50.0 << "1/60";
    QTest::newRow("85") << 85.0 << "1/60";
    QTest::newRow("100") << 100.0 << "1/125";
    QTest::newRow("135") << 135.0 << "1/125";
    QTest::newRow("200") << 200.0 << "1/250";
    QTest::newRow("300") << 300.0 << "1/250";
    QTest::newRow("1 mm") << 1.0 << "1s";
    QTest::newRow("beyond the fastest") << 20000.0 << "1/8000";
}

void TestGraderPhoto::advisedMinimum()
{
    QFETCH(double, focal35);
    QFETCH(QString, minimum);
    // Stabilisation does not change the advised speed.
    for (const CameraContext &c : {unstabilised(), sony()}) {
        // A 30 s exposure is far slower than any safe time, so advice is always present for both
        // contexts.
        const auto check = grader(shot(1.0 * 30, focal35), c).handheldShutter();
        QVERIFY(check && check->fix);
        // In the Sony advice the speed is followed by its menu name in brackets; in the generic
        // advice it is followed by a comma.
        QVERIFY2(check->fix->en.contains("minimum shutter of " + minimum + (c.brand == CameraBrand::sony ? " (" : ",")),
                 qPrintable(check->fix->en));
        QVERIFY(
            check->fix->pt.contains("obturador mínimo de " + minimum + (c.brand == CameraBrand::sony ? " (" : ",")));
    }
}

void TestGraderPhoto::handheldTexts()
{
    // A quarter second at 50 mm is far beyond the 1/50 safe time, so the check fails and all three
    // texts are shown.
    const auto sonyCheck = grader(shot(0.25, 50), sony()).handheldShutter();
    QCOMPARE(sonyCheck->what, L("Slower than the safe handheld speed. Fine on a tripod.",
                                "Mais lento do que a velocidade segura à mão. Está bem em tripé."));
    QCOMPARE(sonyCheck->why, L("Below the safe speed, tiny hand movements blur the whole photo, and that can't be "
                               "sharpened back.",
                               "Abaixo da velocidade segura, pequenos movimentos da mão desfocam a foto inteira e "
                               "isso não se recupera."));
    QCOMPARE(sonyCheck->fix,
             L("Use Auto ISO with a minimum shutter of 1/60 (ISO AUTO Min. SS on your Sony A7 IV), brace against "
               "something, or use the tripod. Stabilisation helps with your hands, not with a moving subject.",
               "Usa ISO Auto com obturador mínimo de 1/60 (ISO AUTO Vel. Obt. Mín. na tua Sony A7 IV), apoia-te em "
               "algo ou usa o tripé. A estabilização ajuda com as mãos, não com um sujeito em movimento."));
    QCOMPARE(grader(shot(0.25, 50), unstabilised()).handheldShutter()->fix,
             L("Use Auto ISO with a minimum shutter of 1/60, brace against something, or use the tripod.",
               "Usa ISO Auto com obturador mínimo de 1/60, apoia-te em algo ou usa o tripé."));
}

void TestGraderPhoto::handheldNotJudged_data()
{
    // Each row removes one prerequisite: a video, a phone context, a missing or zero exposure
    // time, or a missing or NaN focal length. None of them may produce a check.
    QTest::addColumn<ClipMetrics>("metrics");
    QTest::addColumn<bool>("phone");
    ClipMetrics clip = shot(1.0 / 10, 50);
    clip.media.kind = ReviewKind::video;
    QTest::newRow("video") << clip << false;
    QTest::newRow("phone") << shot(1.0 / 10, 50) << true;
    ClipMetrics noTime = shot(1.0 / 10, 50);
    noTime.media.exposureTime.reset();
    QTest::newRow("no exposure time") << noTime << false;
    QTest::newRow("no focal length") << shot(1.0 / 10, std::nullopt) << false;
    QTest::newRow("zero exposure time") << shot(0, 50) << false;
    QTest::newRow("focal not a number") << shot(1.0 / 10, std::numeric_limits<double>::quiet_NaN()) << false;
}

void TestGraderPhoto::handheldNotJudged()
{
    QFETCH(ClipMetrics, metrics);
    QFETCH(bool, phone);
    QVERIFY(!grader(metrics, phone ? GraderFixtures::phone() : canon()).handheldShutter());
}

void TestGraderPhoto::highISO_data()
{
    // Phones move to info from ISO 1000 and warn at 2500; cameras move to info from 8000 and warn
    // at 16000. Passing values are 800 and 6400.
    QTest::addColumn<bool>("phone");
    QTest::addColumn<int>("iso");
    QTest::addColumn<CheckStatus>("status");
    QTest::newRow("phone 800") << true << 800 << CheckStatus::pass;
    QTest::newRow("phone 1000") << true << 1000 << CheckStatus::info;
    QTest::newRow("phone 2000") << true << 2000 << CheckStatus::info;
    QTest::newRow("phone 2500") << true << 2500 << CheckStatus::warn;
    QTest::newRow("camera 6400") << false << 6400 << CheckStatus::pass;
    QTest::newRow("camera 8000") << false << 8000 << CheckStatus::info;
    QTest::newRow("camera 12800") << false << 12800 << CheckStatus::info;
    QTest::newRow("camera 16000") << false << 16000 << CheckStatus::warn;
}

void TestGraderPhoto::highISO()
{
    QFETCH(bool, phone);
    QFETCH(int, iso);
    QFETCH(CheckStatus, status);
    ClipMetrics m = photo();
    m.media.iso = iso;
    const auto c = grader(m, phone ? GraderFixtures::phone() : canon()).highISO();
    QVERIFY(c);
    QCOMPARE(c->status, status);
    QCOMPARE(c->value, L::both("ISO " + QString::number(iso)));
    // Info as well as warn carries advice, and both use the high-ISO description.
    QCOMPARE(c->fix.has_value(), status != CheckStatus::pass);
    QCOMPARE(c->what, status == CheckStatus::pass
                          ? L("ISO is in a clean range.", "O ISO está numa zona limpa.")
                          : L("High ISO: expect visible noise.", "ISO alto: conta com ruído visível."));

    // A video gets no ISO check, and neither does the plain photo() fixture without a set ISO.
    m.media.kind = ReviewKind::video;
    QVERIFY(!grader(m).highISO());
    QVERIFY(!grader(photo()).highISO());
}

void TestGraderPhoto::highISOTexts()
{
    ClipMetrics m = photo();
    m.media.iso = 25600;
    const auto c = grader(m, canon()).highISO();
    QCOMPARE(c->why, L("Higher ISO means more grain and less colour detail, especially in the shadows.",
                       "ISO mais alto significa mais grão e menos detalhe de cor, sobretudo nas sombras."));
    QCOMPARE(c->fix, L("Open the aperture or add light first. If you had to go high, Lightroom's Denoise on the RAW "
                       "file cleans up a lot.",
                       "Primeiro abre a abertura ou acrescenta luz. Se tiveste de subir, o Denoise do Lightroom no "
                       "ficheiro RAW limpa bastante."));
    // The phone advice replaces the aperture and denoise steps with light and Night mode advice.
    QCOMPARE(grader(m, phone()).highISO()->fix,
             L("Phone sensors are tiny, so noise starts early. More light helps far more than any setting; Night mode "
               "is for still subjects only.",
               "Os sensores dos telemóveis são pequenos, por isso o ruído aparece cedo. Mais luz ajuda muito mais do "
               "que qualquer definição; o modo Noite só serve para sujeitos parados."));
}

QTEST_GUILESS_MAIN(TestGraderPhoto)
#include "tst_graderphoto.moc"
