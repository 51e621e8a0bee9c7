/*
 * Unit tests for the picture checks of ReviewGrader: exposure, highlight clipping, exposure
 * stability and white balance. Each test builds a ClipMetrics from the GraderFixtures helpers and
 * reshapes its per-frame statistics with the local builders. It then passes the metrics to
 * grader(), sometimes with a camera profile, calls one check and compares the result's status,
 * value, what, why and fix. Data rows sit just on either side of each limit, so a moved boundary,
 * or a comparison that changes between strict and non-strict, fails a named row. Rows that expect
 * no check at all use -1 as their status.
 */
#include "GraderFixtures.h"

#include <QTest>
#include <cmath>

using namespace GraderFixtures;

// QtTest runs each private slot as a test function. A slot ending in _data adds rows that the slot
// with the same name, minus the suffix, reads with QFETCH.
class TestGraderPicture : public QObject {
    Q_OBJECT

private slots:
    void exposureStatus_data();
    void exposureStatus();
    void exposureLogWarning();
    void exposureFixes_data();
    void exposureFixes();
    void highlightsStatus_data();
    void highlightsStatus();
    void highlightsTexts();
    void stabilityStatus_data();
    void stabilityStatus();
    void stabilityFix();
    void whiteBalance_data();
    void whiteBalance();
};

namespace {

// Starts from photo() or video(1) and sets meanLuma and crushed on every frame, so any average of
// those fields over the frames equals the given values.
ClipMetrics withLuma(bool isPhoto, double luma, double crushed)
{
    ClipMetrics m = isPhoto ? photo() : video(1);
    for (FrameStats &f : m.frames) {
        f.meanLuma = luma;
        f.crushed = crushed;
    }
    return m;
}

// For video, starts from video(0) and appends one frame per list entry, each with luma 0.45 and
// that clipped fraction, so the list length sets the frame count. For a photo, only the first
// entry is used, written into the photo's first frame. Example: {0.2} followed by 19 zeros gives
// 20 frames whose mean clipped fraction is 0.2 / 20 = 0.01.
ClipMetrics withClipping(const QList<double> &clipped, bool isPhoto = false)
{
    ClipMetrics m = isPhoto ? photo() : video(0);
    if (isPhoto)
        m.frames.first().clipped = clipped.first();
    else
        for (double c : clipped)
            m.frames.append(frame(0.45, c));
    return m;
}

// Frames whose blue-orange index is the given log2 ratio of blue to red.
ClipMetrics withColour(const QList<double> &indices)
{
    // Each index b gets its own frame, with red fixed at 0.99 and blue at 2^b − 0.01. So b = 0
    // makes blue equal red at 0.99, and b = 1 gives blue 1.99.
    ClipMetrics m = video(0);
    for (double b : indices) {
        FrameStats f = frame(0.45);
        f.meanR = 0.99;
        f.meanB = std::exp2(b) - 0.01;
        m.frames.append(f);
    }
    return m;
}

} // namespace

void TestGraderPicture::exposureStatus_data()
{
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<double>("luma");
    QTest::addColumn<double>("crushed");
    QTest::addColumn<CheckStatus>("status");
    QTest::addColumn<QString>("what");
    // The expected texts are held once because several rows on the same side of a limit must
    // produce the identical sentence.
    const QString healthy = "Exposure sits in a healthy range.";
    const QString dark = "On the dark side. Fine if the mood is meant to be dark.";
    const QString bright = "The image is very bright overall.";
    QTest::newRow("0.68 passes") << false << 0.68 << 0.0 << CheckStatus::pass << healthy;
    QTest::newRow("above 0.68 warns") << false << 0.681 << 0.0 << CheckStatus::warn << bright;
    QTest::newRow("0.78 warns") << false << 0.78 << 0.0 << CheckStatus::warn << bright;
    QTest::newRow("above 0.78 fails") << false << 0.781 << 0.0 << CheckStatus::fail << bright;
    QTest::newRow("0.24 passes") << false << 0.24 << 0.0 << CheckStatus::pass << healthy;
    QTest::newRow("below 0.24 warns") << false << 0.239 << 0.0 << CheckStatus::warn << dark;
    // At luma 0.16, even 0.9 crushed only warns. The underexposed fail therefore also needs a
    // lower luma, as in the 0.15 rows below.
    QTest::newRow("0.16 crushed is only dark") << false << 0.16 << 0.9 << CheckStatus::warn << dark;
    QTest::newRow("crushed 0.25 is only dark") << false << 0.15 << 0.25 << CheckStatus::warn << dark;
    QTest::newRow("underexposed clip") << false << 0.15 << 0.26 << CheckStatus::fail
                                       << "The clip is underexposed: a lot of the frame is close to black.";
    QTest::newRow("underexposed photo") << true << 0.15 << 0.26 << CheckStatus::fail
                                        << "The photo is underexposed: a lot of it is close to black.";
}

void TestGraderPicture::exposureStatus()
{
    QFETCH(bool, isPhoto);
    QFETCH(double, luma);
    QFETCH(double, crushed);
    QFETCH(CheckStatus, status);
    QFETCH(QString, what);
    const auto c = grader(withLuma(isPhoto, luma, crushed)).exposure();
    QVERIFY(c);
    QCOMPARE(c->id, CheckID::exposure);
    QCOMPARE(c->status, status);
    QCOMPARE(c->what.en, what);
    // A fix must be present exactly when the status is not pass, so a pass that carries a fix, or
    // a warning without one, fails every row.
    QCOMPARE(c->fix.has_value(), status != CheckStatus::pass);
    // The why text is the same for pass, warn and fail, and it is compared in both languages.
    QCOMPARE(c->why, L("Too dark adds noise when you brighten it later; too bright loses skin and sky detail you "
                       "can't get back.",
                       "Demasiado escuro ganha ruído quando clareias depois; demasiado claro perde detalhe de pele e "
                       "céu que não recuperas."));
    // Metrics built with video(0) and no frames added produce no exposure check, unlike the photo
    // and video(1) fixtures used above.
    QVERIFY(!grader(video(0)).exposure());
}

void TestGraderPicture::exposureLogWarning()
{
    ClipMetrics m = withLuma(false, 0.15, 0.9);
    // A fresh CaptureSource is assigned first, so that gamma can then be written through the ->
    // access.
    m.media.source = CaptureSource{};
    m.media.source->gamma = QStringLiteral("S-Log3");
    const auto c = grader(m, sony()).exposure();
    QVERIFY(c);
    QCOMPARE(c->status, CheckStatus::warn);
    // The value reports the mean luma as a whole percentage: 0.15 gives 15%.
    QCOMPARE(c->value, L("Average brightness 15% · looks like log", "Brilho médio 15% · parece log"));
    QCOMPARE(c->what,
             L("This looks like S-Log3 and it's on the dark side.", "Isto parece S-Log3 e está para o escuro."));
    QCOMPARE(c->why, L("Log needs more light than it looks: underexposed log turns noisy and muddy when graded.",
                       "O log precisa de mais luz do que parece: log subexposto fica com ruído e sujo na correção de "
                       "cor."));
    QCOMPARE(c->fix, L("Expose log about 1 to 1.7 stops brighter than it looks, and judge it with Gamma Display "
                       "Assist / LUT.",
                       "Expõe o log 1 a 1,7 stops mais claro do que parece e avalia com Gamma Display Assist / LUT."));

    // Bright enough log leaves the log warning and is judged like any clip.
    m.frames.first().meanLuma = 0.33;
    // This grading leaves out the Sony profile but still reports "looks like log", so log
    // detection comes from the gamma in the metrics. At 0.33 the clip falls inside the 0.24–0.68
    // pass band.
    QCOMPARE(grader(m).exposure()->status, CheckStatus::pass);
    QCOMPARE(grader(m).exposure()->value.en, "Average brightness 33% · looks like log");
}

// The fix depends on the camera profile, on photo versus video, and on dark versus bright. Bright
// video keeps the shutter at double the rate: 50 fps gives 1/100, no rate falls back to 1/50, and
// a capture rate of 100 overrides the 25 fps file rate to give 1/200. Sony rows name the profile's
// 82mm ND, while Canon rows say "an ND filter" but still name the profile's lens aperture.
void TestGraderPicture::exposureFixes_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<double>("luma");
    QTest::addColumn<double>("fps");
    QTest::addColumn<double>("captureFps"); // 0: the file names none
    QTest::addColumn<L>("fix");
    QTest::newRow("dark camera video")
        << "canon" << false << 0.2 << 25.0 << 0.0
        << L("Open up (f/1.8 on your RF 50mm f/1.8), add light, or raise ISO. Use zebras and the histogram, not just "
             "the screen.",
             "Abre a abertura (f/1.8 na tua RF 50mm f/1.8), acrescenta luz ou sobe o ISO. Usa zebras e o histograma, "
             "não só o ecrã.");
    QTest::newRow("dark camera photo")
        << "sony" << true << 0.2 << 0.0 << 0.0
        << L("Open up (f/2.8 on your Sigma 24-70mm f/2.8 DG DN Art), add light, or raise ISO; slow the shutter only "
             "down to your safe handheld speed. Check the histogram, not just the screen.",
             "Abre a abertura (f/2.8 na tua Sigma 24-70mm f/2.8 DG DN Art), acrescenta luz ou sobe o ISO; baixa a "
             "velocidade só até à velocidade segura à mão. Confirma o histograma, não só o ecrã.");
    QTest::newRow("dark phone")
        << "phone" << true << 0.2 << 0.0 << 0.0
        << L("Phones get noisy fast in low light: move the subject towards a window or add a light. Tap and hold on "
             "the face to lock AE/AF, then slide the sun icon up.",
             "Os telemóveis ganham ruído depressa com pouca luz: aproxima o sujeito de uma janela ou acrescenta uma "
             "luz. Toca sem largar no rosto para bloquear AE/AF e desliza o ícone do sol para cima.");
    // Luma 0.7 is above 0.68, so this row takes the bright branch, with its warning, rather than
    // passing.
    QTest::newRow("bright camera video at 50")
        << "sony" << false << 0.7 << 50.0 << 0.0
        << L("Stop down, lower ISO or add your 82mm ND, keeping the shutter at 1/100 for natural motion blur.",
             "Fecha a abertura, baixa o ISO ou usa o teu ND de 82mm, e mantém o obturador a 1/100 para um desfoque de "
             "movimento natural.");
    QTest::newRow("bright video without a rate")
        << "canon" << false << 0.7 << 0.0 << 0.0
        << L("Stop down, lower ISO or add an ND filter, keeping the shutter at 1/50 for natural motion blur.",
             "Fecha a abertura, baixa o ISO ou usa um filtro ND, e mantém o obturador a 1/50 para um desfoque de "
             "movimento natural.");
    QTest::newRow("bright video, capture rate wins")
        << "canon" << false << 0.7 << 25.0 << 100.0
        << L("Stop down, lower ISO or add an ND filter, keeping the shutter at 1/200 for natural motion blur.",
             "Fecha a abertura, baixa o ISO ou usa um filtro ND, e mantém o obturador a 1/200 para um desfoque de "
             "movimento natural.");
    QTest::newRow("bright camera photo")
        << "canon" << true << 0.8 << 0.0 << 0.0
        << L("Drop to base ISO, use a faster shutter or stop down, or dial in −⅔ to −1 of exposure compensation. "
             "Check the histogram after the shot, not just the screen.",
             "Desce para o ISO base, usa um obturador mais rápido ou fecha a abertura, ou aplica −⅔ a −1 de "
             "compensação de exposição. Confirma o histograma depois da foto, não só o ecrã.");
    QTest::newRow("bright phone photo")
        << "phone" << true << 0.8 << 0.0 << 0.0
        << L("Tap the bright area you care about, then slide the sun icon down until it holds detail. In strong sun, "
             "find open shade for faces.",
             "Toca na zona clara que importa e desliza o ícone do sol para baixo até manter detalhe. Com sol forte, "
             "procura sombra aberta para os rostos.");
    QTest::newRow("bright phone video")
        << "phone" << false << 0.8 << 30.0 << 0.0
        << L("Tap and hold on the important bright area to lock AE/AF, then slide the sun icon down. In strong sun a "
             "magnetic phone ND keeps motion looking natural.",
             "Toca sem largar na zona clara importante para bloquear AE/AF e desliza o ícone do sol para baixo. Com "
             "sol forte, um ND magnético para telemóvel mantém o movimento natural.");
}

// Nothing is crushed, so luma alone picks the branch: 0.2 is dark, and 0.7 or 0.8 is bright, by
// the limits in exposureStatus_data.
void TestGraderPicture::exposureFixes()
{
    QFETCH(QString, camera);
    QFETCH(bool, isPhoto);
    QFETCH(double, luma);
    QFETCH(double, fps);
    QFETCH(double, captureFps);
    QFETCH(L, fix);
    ClipMetrics m = withLuma(isPhoto, luma, 0);
    // The file rate is always set, even to 0, so the "without a rate" row tests the fallback
    // shutter text.
    m.media.fps = fps;
    // A capture source is created only for rows that give a capture rate. The other rows therefore
    // test the file fps alone.
    if (captureFps > 0) {
        m.media.source = CaptureSource{};
        m.media.source->captureFps = captureFps;
    }
    // The name is qualified because the local QString called camera hides the fixture function of
    // the same name.
    const auto c = grader(m, GraderFixtures::camera(camera)).exposure();
    QVERIFY(c);
    QCOMPARE(c->fix, fix);
}

void TestGraderPicture::highlightsStatus_data()
{
    QTest::addColumn<QList<double>>("clipped");
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<CheckStatus>("status");
    QTest::addColumn<L>("value");
    const QList<double> oneBadFrame = {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("one frame at 0.2 fails")
        << oneBadFrame << false << CheckStatus::fail
        << L("1.0% of the frame clipped (worst 20%)", "1.0% do enquadramento queimado (pior 20%)");
    QTest::newRow("worst 0.15 does not fail")
        << QList<double>{0.15, 0, 0, 0, 0, 0, 0, 0, 0, 0} << false << CheckStatus::pass
        << L("1.5% of the frame clipped (worst 15%)", "1.5% do enquadramento queimado (pior 15%)");
    QTest::newRow("mean 0.015 passes") << QList<double>{0.015} << false << CheckStatus::pass
                                       << L("1.5% of the frame clipped (worst 1.5%)",
                                            "1.5% do enquadramento queimado (pior 1.5%)");
    QTest::newRow("mean above 0.015 warns")
        << QList<double>{0.016} << false << CheckStatus::warn
        << L("1.6% of the frame clipped (worst 1.6%)", "1.6% do enquadramento queimado (pior 1.6%)");
    QTest::newRow("mean 0.06 warns") << QList<double>{0.06} << false << CheckStatus::warn
                                     << L("6.0% of the frame clipped (worst 6.0%)",
                                          "6.0% do enquadramento queimado (pior 6.0%)");
    QTest::newRow("mean above 0.06 fails")
        << QList<double>{0.061} << false << CheckStatus::fail
        << L("6.1% of the frame clipped (worst 6.1%)", "6.1% do enquadramento queimado (pior 6.1%)");
    QTest::newRow("photo warns alike") << QList<double>{0.02} << true << CheckStatus::warn
                                       << L("2.0% of the photo clipped", "2.0% da foto queimada");
    QTest::newRow("photo fails alike") << QList<double>{0.07} << true << CheckStatus::fail
                                       << L("7.0% of the photo clipped", "7.0% da foto queimada");
}

void TestGraderPicture::highlightsStatus()
{
    QFETCH(QList<double>, clipped);
    QFETCH(bool, isPhoto);
    QFETCH(CheckStatus, status);
    QFETCH(L, value);
    // For a photo, only the first list entry reaches the metrics, so the photo rows list a single
    // value.
    const auto c = grader(withClipping(clipped, isPhoto)).highlights();
    QVERIFY(c);
    QCOMPARE(c->status, status);
    QCOMPARE(c->value, value);
    QCOMPARE(c->fix.has_value(), status != CheckStatus::pass);
    // The what text is compared only on pass rows. The warning and failure wording is checked per
    // camera in highlightsTexts.
    if (status == CheckStatus::pass)
        QCOMPARE(c->what, L("Highlights are holding detail.", "As altas luzes mantêm detalhe."));
    // video(0) with no frames appended must produce no highlights check.
    QVERIFY(!grader(video(0)).highlights());
}

// Every clip here has 10% clipped, above the 0.06 fail limit, so each result is expected to carry
// a fix. The camera profile and photo versus video decide its wording.
void TestGraderPicture::highlightsTexts()
{
    const auto sonyVideo = grader(withClipping({0.1}), sony()).highlights();
    QCOMPARE(sonyVideo->what, L("Part of the image is pure white.", "Parte da imagem está branco puro."));
    QCOMPARE(sonyVideo->why, L("Pure white has no detail left. Skies, windows and white dresses are the usual "
                               "victims, and no grade brings them back.",
                               "Branco puro já não tem detalhe. Céus, janelas e vestidos brancos são as vítimas "
                               "habituais e nenhuma correção os recupera."));
    QCOMPARE(sonyVideo->fix,
             L("Expose for the highlights: stop down or add your 82mm ND, or reframe away from the bright window. On "
               "your Sony A7 IV, set Zebra Level to 95+ (or C1 for skin) and back off until they almost vanish from "
               "what matters.",
               "Expõe para as altas luzes: fecha a abertura ou usa o teu ND de 82mm, ou reenquadra para fugir da "
               "janela clara. Na tua Sony A7 IV, põe o Zebra Level a 95+ (ou C1 para pele) e baixa até quase "
               "desaparecerem do que importa."));

    // Canon gets generic zebra advice and "an ND filter" where Sony names its 82mm ND and its
    // Zebra Level setting.
    const auto canonVideo = grader(withClipping({0.1}), canon()).highlights();
    QCOMPARE(canonVideo->fix,
             L("Expose for the highlights: stop down or add an ND filter, or reframe away from the bright window. "
               "Turn on zebras at about 95% and back off until they almost vanish from what matters.",
               "Expõe para as altas luzes: fecha a abertura ou usa um filtro ND, ou reenquadra para fugir da janela "
               "clara. Liga as zebras a cerca de 95% e baixa até quase desaparecerem do que importa."));

    const auto phoneVideo = grader(withClipping({0.1}), phone()).highlights();
    QCOMPARE(phoneVideo->fix->en, "Lock exposure (tap and hold) on the brightest thing that matters and slide the sun "
                                  "icon down until it holds detail. Blackmagic Camera (free) shows zebras like a real "
                                  "camera.");

    const auto sonyPhoto = grader(withClipping({0.1}, true), sony()).highlights();
    QCOMPARE(sonyPhoto->what, L("Part of the photo is pure white.", "Parte da foto está branco puro."));
    QCOMPARE(sonyPhoto->fix,
             L("Dial in −⅔ to −1 of exposure compensation and turn on the highlight warning (blinkies) in playback; "
               "shoot RAW to recover a little more. On your Sony A7 IV, Highlight metering protects the brightest "
               "area for you.",
               "Aplica −⅔ a −1 de compensação de exposição e liga o aviso de altas luzes (zonas a piscar) na "
               "reprodução; fotografa em RAW para recuperar um pouco mais. Na tua Sony A7 IV, a medição Realce "
               "protege a zona mais clara por ti."));
    // For Canon only the shared ending is checked. The text ends at the RAW sentence, with no
    // metering tip after it as Sony has.
    QVERIFY(grader(withClipping({0.1}, true), canon()).highlights()->fix->en.endsWith("recover a little more."));

    const auto phonePhoto = grader(withClipping({0.1}, true), phone()).highlights();
    QCOMPARE(phonePhoto->fix,
             L("Tap on the brightest thing that matters and slide the sun icon down. Shoot in ProRAW (Settings › "
               "Camera › Formats) to keep a little more highlight detail.",
               "Toca na coisa mais clara que importa e desliza o ícone do sol para baixo. Fotografa em ProRAW "
               "(Definições › Câmara › Formatos) para manter um pouco mais de detalhe nas altas luzes."));
}

void TestGraderPicture::stabilityStatus_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<double>("swing"); // frames alternate this far above and below 0.5
    QTest::addColumn<int>("status");   // -1: not judged
    QTest::newRow("7 frames are too few") << 7 << false << 0.2 << -1;
    QTest::newRow("photo") << 1 << true << 0.2 << -1;
    QTest::newRow("steady") << 8 << false << 0.0 << int(CheckStatus::pass);
    QTest::newRow("sd 0.0625 passes") << 8 << false << 0.0625 << int(CheckStatus::pass);
    QTest::newRow("sd 0.09375 warns") << 8 << false << 0.09375 << int(CheckStatus::warn);
    QTest::newRow("pumping never fails") << 10 << false << 0.4 << int(CheckStatus::warn);
}

void TestGraderPicture::stabilityStatus()
{
    QFETCH(int, frames);
    QFETCH(bool, isPhoto);
    QFETCH(double, swing);
    QFETCH(int, status);
    ClipMetrics m = isPhoto ? photo() : video(frames);
    // Even indices go below 0.5 and odd ones above it. For example, swing 0.0625 gives 0.4375,
    // 0.5625, 0.4375 and so on.
    for (qsizetype i = 0; i < m.frames.size(); ++i)
        m.frames[i].meanLuma = 0.5 + (i % 2 ? swing : -swing);
    const auto c = grader(m).exposureStability();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    // The expected value uses ReviewGrader::pct itself, so the test pins the wording but not the
    // rounding.
    QCOMPARE(c->value.en, "Brightness varies ±" + ReviewGrader::pct(swing));
    QCOMPARE(c->value.pt, "O brilho varia ±" + ReviewGrader::pct(swing));
}

// Frames alternating between 0.6 and 0.3 average 0.45, each one 0.15 away, which gives ±15%. The
// 29.97 rate appears as a 1/60 shutter in the Sony fix, twice the rate rounded: 59.94 becomes 60.
void TestGraderPicture::stabilityFix()
{
    ClipMetrics m = video(8);
    for (qsizetype i = 0; i < m.frames.size(); ++i)
        m.frames[i].meanLuma = i % 2 ? 0.3 : 0.6;
    m.media.fps = 29.97;
    const auto c = grader(m, sony()).exposureStability();
    QCOMPARE(c->value, L("Brightness varies ±15%", "O brilho varia ±15%"));
    QCOMPARE(c->what, L("Brightness changes noticeably during the clip. Fine if you walked from shade to sun; not "
                        "fine if the camera did it by itself.",
                        "O brilho muda bastante durante o clip. Está bem se passaste da sombra ao sol; não está se "
                        "foi a câmara sozinha."));
    QCOMPARE(c->fix, L("Shoot in full manual (M): fixed aperture, fixed ISO (not Auto ISO) and shutter at 1/60. "
                       "Control brightness with your 82mm ND.",
                       "Filma em manual total (M): abertura fixa, ISO fixo (não ISO Auto) e obturador a 1/60. "
                       "Controla o brilho com o teu ND de 82mm."));
    // The same metrics graded with the phone profile give a different fix, so the wording follows
    // the profile, not the metrics.
    QCOMPARE(grader(m, phone()).exposureStability()->fix,
             L("The Camera app keeps adjusting exposure by itself. Lock it with a long press (AE/AF Lock), or use "
               "Blackmagic Camera / Final Cut Camera for fixed ISO and shutter.",
               "A app Câmara ajusta a exposição sozinha. Bloqueia com um toque longo (Bloqueio AE/AF) ou usa o "
               "Blackmagic Camera / Final Cut Camera para ISO e obturador fixos."));
}

void TestGraderPicture::whiteBalance_data()
{
    QTest::addColumn<QList<double>>("indices");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<QString>("value");
    // Each row needs at least eight frames to be judged, so seven equal indices give no check.
    const QList<double> steady(8, 0.0);
    QTest::newRow("7 frames are too few") << QList<double>(7, 0.0) << -1 << QString();
    QTest::newRow("consistent") << steady << int(CheckStatus::pass) << "Consistent colour";
    QTest::newRow("spread 0.34 is steady")
        << QList<double>{0, 0, 0, 0, 0.34, 0.34, 0.34, 0.34} << int(CheckStatus::pass) << "Consistent colour";
    QTest::newRow("spread 0.36 drifts") << QList<double>{0, 0, 0, 0, 0.36, 0.36, 0.36, 0.36} << int(CheckStatus::warn)
                                        << "Colour shifts during the clip";
    QTest::newRow("drift beats a cast") << QList<double>{-1, -1, -1, -1, -2, -2, -2, -2} << int(CheckStatus::warn)
                                        << "Colour shifts during the clip";
    QTest::newRow("-0.74 is no cast") << QList<double>(8, -0.74) << int(CheckStatus::pass) << "Consistent colour";
    QTest::newRow("-0.76 is warm") << QList<double>(8, -0.76) << int(CheckStatus::info) << "Strong warm cast";
    QTest::newRow("0.54 is no cast") << QList<double>(8, 0.54) << int(CheckStatus::pass) << "Consistent colour";
    QTest::newRow("0.56 is cool") << QList<double>(8, 0.56) << int(CheckStatus::info) << "Strong cool cast";
}

void TestGraderPicture::whiteBalance()
{
    QFETCH(QList<double>, indices);
    QFETCH(int, status);
    QFETCH(QString, value);
    // Every row is graded with the Canon profile.
    const auto c = grader(withColour(indices), canon()).whiteBalance();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->value.en, value);
    // The fix is required for every non-pass status, including the info casts, and it is the same
    // text for drift and for both casts.
    QCOMPARE(c->fix.has_value(), c->status != CheckStatus::pass);
    QCOMPARE(c->why, L("Colour that drifts within a shot can't be fixed with one correction, and clips won't match "
                       "each other.",
                       "Cor que muda dentro de um plano não se corrige com um único ajuste e os clips não vão combinar "
                       "entre si."));
    if (c->fix)
        QCOMPARE(c->fix, L("Set a Kelvin value (5600K daylight, 3200K tungsten) or a custom white balance off a grey "
                           "card. Avoid Auto WB for anything you'll cut together.",
                           "Define um valor Kelvin (5600K luz do dia, 3200K tungsténio) ou um equilíbrio de brancos "
                           "personalizado num cartão cinzento. Evita WB automático em tudo o que vais montar junto."));
    // Only the warm cast's what text is pinned. The cool cast and drift wording is not asserted
    // here.
    if (value == QLatin1String("Strong warm cast"))
        QCOMPARE(c->what, L("The whole clip leans orange. Lovely at golden hour; odd on skin in an office.",
                            "O clip todo puxa para o laranja. Bonito na hora dourada; estranho na pele num "
                            "escritório."));
    // Exact thresholds are not asserted: the index goes through log2 and is never exactly representable.
    QVERIFY(!grader(photo()).whiteBalance());
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGraderPicture)
#include "tst_graderpicture.moc"
