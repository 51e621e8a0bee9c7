/*
 * Unit tests for ReviewGrader's audio clipping, speech level, noise floor, clip duration, frame
 * rate checked against a region's mains frequency, and the file summary. Local builders put audio
 * statistics or frame rates onto the video() fixture. Each test grades the result with a camera
 * profile, and for frame rate with a Region, then compares status, value and texts. In the data
 * tables, a status of -1 means the check must be absent. Rows sit on both sides of each limit, and
 * several tests also compare the Portuguese wording.
 */
#include "GraderFixtures.h"

#include <QTest>
#include <limits>

using namespace GraderFixtures;

// Besides the audio checks, the slots cover duration, frame rate and the file summary.
class TestGraderSound : public QObject {
    Q_OBJECT

private slots:
    void audioClipping_data();
    void audioClipping();
    void clippingFixes();
    void audioLevel_data();
    void audioLevel();
    void audioNoise_data();
    void audioNoise();
    void duration_data();
    void duration();
    void frameRate_data();
    void frameRate();
    void frameRateFixes_data();
    void frameRateFixes();
    void file();
};

namespace {

// Marks the video as having an audio track and fills AudioStats positionally: peak, loud level and
// noise floor in dB, then a one-element list holding the loud level. The duration defaults to 10
// s, well past the 3 s from which audioNoise_data expects a judgement.
ClipMetrics withSound(double peak, double loud, double noise, double seconds = 10)
{
    ClipMetrics m = video();
    m.media.duration = seconds;
    m.hasAudioTrack = true;
    m.audio = AudioStats{peak, loud, noise, {loud}};
    return m;
}

// The capture source is created only when a capture or format rate is given. Rows with both at 0
// leave the source as video() made it, so only the file fps changes.
ClipMetrics withRates(double fps, double captureFps, double formatFps)
{
    ClipMetrics m = video();
    m.media.fps = fps;
    if (captureFps > 0 || formatFps > 0) {
        m.media.source = CaptureSource{};
        if (captureFps > 0)
            m.media.source->captureFps = captureFps;
        if (formatFps > 0)
            m.media.source->formatFps = formatFps;
    }
    return m;
}

// The shared why text that audioLevel expects for every judged case, including a clip with no
// track.
const L soundWhy("Recording too quietly means boosting noise along with the voice in the edit.",
                 "Gravar baixo demais obriga a amplificar o ruído juntamente com a voz na edição.");

} // namespace

// Peaks at −0.3 dB and above fail, those down to −3 dB warn, and lower peaks pass. The value
// rounds the peak to whole dB, so −0.3 and −0.31 both read −0 and −3.1 reads −3. The loud level
// gates the check: at −60 it is still judged, while at −60.1 the clip counts as silence and yields
// no check, even with a 0 dB peak.
void TestGraderSound::audioClipping_data()
{
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("loud");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<L>("value");
    QTest::addColumn<QString>("what");
    QTest::newRow("-0.3 fails") << -0.3 << -20.0 << int(CheckStatus::fail) << L("Peak -0 dB", "Pico -0 dB")
                                << "The audio hits 0 dB: it is clipping.";
    QTest::newRow("-0.31 warns") << -0.31 << -20.0 << int(CheckStatus::warn) << L("Peak -0 dB", "Pico -0 dB")
                                 << "Peaks come very close to 0 dB, with almost no safety margin.";
    QTest::newRow("-3 warns") << -3.0 << -20.0 << int(CheckStatus::warn) << L("Peak -3 dB", "Pico -3 dB")
                              << "Peaks come very close to 0 dB, with almost no safety margin.";
    QTest::newRow("-3.1 passes") << -3.1 << -20.0 << int(CheckStatus::pass) << L("Peak -3 dB", "Pico -3 dB")
                                 << "No clipping: peaks leave headroom.";
    QTest::newRow("loud level -60 is judged")
        << -1.0 << -60.0 << int(CheckStatus::warn) << L("Peak -1 dB", "Pico -1 dB")
        << "Peaks come very close to 0 dB, with almost no safety margin.";
    QTest::newRow("below -60 is silence") << 0.0 << -60.1 << -1 << L() << QString();
}

void TestGraderSound::audioClipping()
{
    QFETCH(double, peak);
    QFETCH(double, loud);
    QFETCH(int, status);
    QFETCH(L, value);
    QFETCH(QString, what);
    // The noise floor stays at −70 so that only the peak and loud level vary between rows.
    const ClipMetrics m = withSound(peak, loud, -70);
    const auto c = grader(m).audioClipping();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->value, value);
    QCOMPARE(c->what.en, what);
    // The fix is expected on warnings and failures only.
    QCOMPARE(c->fix.has_value(), c->status != CheckStatus::pass);

    // Copies of the same metrics must yield no clipping check when AudioStats is removed or when
    // the kind is set to photo.
    ClipMetrics other = m;
    other.audio.reset();
    QVERIFY(!grader(other).audioClipping());
    other = m;
    other.media.kind = ReviewKind::photo;
    QVERIFY(!grader(other).audioClipping());
}

// A 0 dB peak fails, so every profile must return a fix. Sony adds its menu item, Canon gets the
// generic level advice, and the phone text explains automatic levels instead.
void TestGraderSound::clippingFixes()
{
    const ClipMetrics m = withSound(0, -20, -70);
    QCOMPARE(grader(m, sony()).audioClipping()->fix,
             L("Set levels so speech peaks at −12 to −6 dB (Audio Rec Level in the menu, or the gain on your wireless "
               "receiver). Use the wireless kit's −6 dB safety track or 32-bit float recording when someone may laugh "
               "or shout.",
               "Ajusta os níveis para a fala ter picos entre −12 e −6 dB (Nível Grav. Áudio no menu, ou o ganho do "
               "recetor sem fios). Usa a pista de segurança a −6 dB do sistema sem fios ou gravação 32-bit float "
               "quando alguém pode rir ou gritar."));
    QCOMPARE(grader(m, canon()).audioClipping()->fix->en,
             "Set levels so speech peaks at −12 to −6 dB. Use the wireless kit's −6 dB safety track or 32-bit float "
             "recording when someone may laugh or shout.");
    QCOMPARE(grader(m, phone()).audioClipping()->fix->en,
             "Phones set levels automatically, so clipping means something very loud right by the mic. For speech, "
             "use an external mic with its own gain (a wireless lav into USB-C) and its −6 dB safety channel.");
}

// A clip with no track is still reported, as info saying there is no sound. A track without
// statistics yields no check. On loud level, −70 reads as silent (info). −60, and anything below
// −32, fails as far too quiet. From −32 up to just under −24 the clip warns, and −24 or louder
// passes.
void TestGraderSound::audioLevel_data()
{
    QTest::addColumn<bool>("track");
    QTest::addColumn<bool>("stats");
    QTest::addColumn<double>("loud");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<QString>("what");
    QTest::newRow("no track") << false << false << 0.0 << int(CheckStatus::info) << "This clip has no sound.";
    QTest::newRow("track without statistics") << true << false << 0.0 << -1 << QString();
    QTest::newRow("silent") << true << true << -70.0 << int(CheckStatus::info)
                            << "The audio track is essentially silent.";
    QTest::newRow("-60 is quiet, not silent")
        << true << true << -60.0 << int(CheckStatus::fail) << "The audio is far too quiet.";
    QTest::newRow("below -32 fails") << true << true << -32.1 << int(CheckStatus::fail)
                                     << "The audio is far too quiet.";
    QTest::newRow("-32 warns") << true << true << -32.0 << int(CheckStatus::warn) << "The audio is on the quiet side.";
    QTest::newRow("below -24 warns") << true << true << -24.1 << int(CheckStatus::warn)
                                     << "The audio is on the quiet side.";
    QTest::newRow("-24 passes") << true << true << -24.0 << int(CheckStatus::pass) << "Levels are healthy.";
}

void TestGraderSound::audioLevel()
{
    QFETCH(bool, track);
    QFETCH(bool, stats);
    QFETCH(double, loud);
    QFETCH(int, status);
    QFETCH(QString, what);
    // Peak −6 and noise −70 stay fixed. Track and statistics are switched off after building, so
    // each row differs only in those flags and the loud level.
    ClipMetrics m = withSound(-6, loud, -70);
    m.hasAudioTrack = track;
    if (!stats)
        m.audio.reset();
    const auto c = grader(m, canon()).audioLevel();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->what.en, what);
    QCOMPARE(c->why, soundWhy);
    // With no track there is no level to print. The value is a fixed text, no fix is given, and
    // the test stops there.
    if (!track) {
        QCOMPARE(c->value, L("No audio track", "Sem pista de áudio"));
        QVERIFY(!c->fix);
        return;
    }
    // The expected value formats loud through NumberFormat::fixed(loud, 0), so the test does not
    // hard-code how the level is rounded.
    const QString db = NumberFormat::fixed(loud, 0);
    QCOMPARE(c->value, L("Speech level ≈ " + db + " dB RMS", "Nível da fala ≈ " + db + " dB RMS"));
    // Pass has no fix, and info (silence) gets the mic connection hint. Warnings and failures
    // share the mic distance and gain advice.
    if (c->status == CheckStatus::pass)
        QVERIFY(!c->fix);
    else if (c->status == CheckStatus::info)
        QCOMPARE(c->fix, L("If you expected sound: check the mic is on, plugged into the mic input, and the input "
                           "isn't muted.",
                           "Se esperavas som: confirma que o microfone está ligado, na entrada certa e que a entrada "
                           "não está em silêncio."));
    else
        QCOMPARE(c->fix, L("Get the mic closer first (a lav 15–20 cm below the chin, a shotgun just out of frame), "
                           "then raise the gain so speech peaks at −12 to −6 dB.",
                           "Primeiro aproxima o microfone (lapela 15–20 cm abaixo do queixo, shotgun mesmo fora do "
                           "enquadramento) e depois sobe o ganho para a fala ter picos entre −12 e −6 dB."));
    // Photos have no level check.
    QVERIFY(!grader(photo()).audioLevel());
}

// The voice level is noise plus gap. At a −45 floor, gap 9 fails, gaps 10 and 12 warn, and 18
// passes. A −50 or −52 floor passes even with gaps of only 5 and 2. The printed gap rounds half
// away from zero, so 12.5 reads 13. A 3 s clip is judged and a 2.5 s clip is not. A −75 floor
// under a −63 voice gives no check.
void TestGraderSound::audioNoise_data()
{
    QTest::addColumn<double>("noise");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<L>("value");
    QTest::newRow("gap 12 warns") << -45.0 << 12.0 << 10.0 << int(CheckStatus::warn)
                                  << L("Noise floor -45 dB · 12 dB below the voice",
                                       "Ruído de fundo -45 dB · 12 dB abaixo da voz");
    QTest::newRow("gap 9 fails") << -45.0 << 9.0 << 10.0 << int(CheckStatus::fail)
                                 << L("Noise floor -45 dB · 9 dB below the voice",
                                      "Ruído de fundo -45 dB · 9 dB abaixo da voz");
    QTest::newRow("gap 10 warns") << -45.0 << 10.0 << 10.0 << int(CheckStatus::warn)
                                  << L("Noise floor -45 dB · 10 dB below the voice",
                                       "Ruído de fundo -45 dB · 10 dB abaixo da voz");
    QTest::newRow("gap 18 passes") << -45.0 << 18.0 << 10.0 << int(CheckStatus::pass)
                                   << L("Noise floor -45 dB · 18 dB below the voice",
                                        "Ruído de fundo -45 dB · 18 dB abaixo da voz");
    QTest::newRow("gap rounds half away")
        << -45.0 << 12.5 << 10.0 << int(CheckStatus::warn)
        << L("Noise floor -45 dB · 13 dB below the voice", "Ruído de fundo -45 dB · 13 dB abaixo da voz");
    QTest::newRow("floor -50 passes") << -50.0 << 5.0 << 10.0 << int(CheckStatus::pass)
                                      << L("Noise floor -50 dB · 5 dB below the voice",
                                           "Ruído de fundo -50 dB · 5 dB abaixo da voz");
    QTest::newRow("floor -52 passes") << -52.0 << 2.0 << 10.0 << int(CheckStatus::pass)
                                      << L("Noise floor -52 dB · 2 dB below the voice",
                                           "Ruído de fundo -52 dB · 2 dB abaixo da voz");
    QTest::newRow("3 seconds are judged")
        << -45.0 << 12.0 << 3.0 << int(CheckStatus::warn)
        << L("Noise floor -45 dB · 12 dB below the voice", "Ruído de fundo -45 dB · 12 dB abaixo da voz");
    QTest::newRow("2.5 seconds are not") << -45.0 << 12.0 << 2.5 << -1 << L();
    QTest::newRow("silent clip is not") << -75.0 << 12.0 << 10.0 << -1 << L();
}

void TestGraderSound::audioNoise()
{
    QFETCH(double, noise);
    QFETCH(double, gap);
    QFETCH(double, seconds);
    QFETCH(int, status);
    QFETCH(L, value);
    // For example, −45 plus a gap of 12 gives a loud level of −33.
    const ClipMetrics m = withSound(-6, noise + gap, noise, seconds);
    const auto c = grader(m, canon()).audioNoise();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->value, value);
    // Pass returns early with no fix. Warnings and failures share the same what text and, with
    // Canon, the same fix.
    if (c->status == CheckStatus::pass) {
        QCOMPARE(c->what, L("The voice stands well above the background.", "A voz destaca-se bem do fundo."));
        QVERIFY(!c->fix);
        return;
    }
    QCOMPARE(c->what, L("Background noise is close to the main sound. Ignore this for ambience-only clips.",
                        "O ruído de fundo está perto do som principal. Ignora em clips só de ambiente."));
    QCOMPARE(c->fix, L("Move the mic closer rather than raising gain, switch off fridges and air-con, pick a quieter "
                       "room, and record 30 s of room tone for the edit.",
                       "Aproxima o microfone em vez de subir o ganho, desliga frigoríficos e ar condicionado, escolhe "
                       "uma sala mais calma e grava 30 s de som ambiente para a edição."));
    // The same metrics graded with the phone profile swap in advice about built-in mics.
    QCOMPARE(grader(m, phone()).audioNoise()->fix->en,
             "Built-in mics can't separate voice from room. A lav on the speaker is the single biggest upgrade; also "
             "switch off air-con and record 30 s of room tone.");
}

// 2.5 s fails, 3 s already warns, 4.2 s still warns and 5 s passes. The value shows one decimal,
// with a decimal comma in Portuguese: 1234.56 becomes 1234.6 and 1234,6.
void TestGraderSound::duration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<CheckStatus>("status");
    QTest::addColumn<L>("value");
    QTest::newRow("2.5 fails") << 2.5 << CheckStatus::fail << L("2.5 s", "2,5 s");
    QTest::newRow("3 warns") << 3.0 << CheckStatus::warn << L("3.0 s", "3,0 s");
    QTest::newRow("4.2 warns") << 4.2 << CheckStatus::warn << L("4.2 s", "4,2 s");
    QTest::newRow("5 passes") << 5.0 << CheckStatus::pass << L("5.0 s", "5,0 s");
    QTest::newRow("long") << 1234.56 << CheckStatus::pass << L("1234.6 s", "1234,6 s");
}

void TestGraderSound::duration()
{
    QFETCH(double, seconds);
    QFETCH(CheckStatus, status);
    QFETCH(L, value);
    ClipMetrics m = video();
    m.media.duration = seconds;
    const auto c = grader(m).duration();
    QVERIFY(c);
    QCOMPARE(c->status, status);
    QCOMPARE(c->value, value);
    // A fix comes only with the short-clip texts, for warnings and failures alike.
    if (status == CheckStatus::pass) {
        QCOMPARE(c->what, L("Long enough to edit.", "Duração suficiente para editar."));
        QVERIFY(!c->fix);
    } else {
        QCOMPARE(c->what, L("Too short to edit comfortably.", "Curto demais para editar à vontade."));
        QCOMPARE(c->fix, L("Hold every shot 5–10 seconds, more for moves. Count it in your head, and keep rolling "
                           "after the action ends.",
                           "Segura cada plano 5–10 segundos, mais nos movimentos. Conta mentalmente e continua a "
                           "gravar depois de a ação acabar."));
    }
    // Photos get no duration check.
    QVERIFY(!grader(photo()).duration());
}

// The label uses the nominal rate (23.976 shows as 24p, 29.97 as 30p), and the 180° shutter is
// 1/(2 × rate): 24 gives 1/48, 48 gives 1/96 and 120 gives 1/240. A PAL rate under ntsc60Hz, or an
// NTSC rate under pal50Hz, warns. 24p and 48p pass in both regions.
void TestGraderSound::frameRate_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<double>("captureFps"); // 0: not in the file
    QTest::addColumn<double>("formatFps");  // 0: not in the file
    QTest::addColumn<Region>("region");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("what");
    const auto pal = Region::pal50Hz;
    const auto ntsc = Region::ntsc60Hz;
    const int pass = int(CheckStatus::pass);
    const int warn = int(CheckStatus::warn);
    const QString suits = "Frame rate suits your region.";
    const QString high = "High frame rate: conform it to 25p in the edit for 4× slow motion.";
    QTest::newRow("24 in PAL") << 24.0 << 0.0 << 0.0 << pal << pass << "24p · 180° shutter 1/48" << suits;
    QTest::newRow("24 in NTSC") << 23.976 << 0.0 << 0.0 << ntsc << pass << "24p · 180° shutter 1/48" << suits;
    QTest::newRow("25 in PAL") << 25.0 << 0.0 << 0.0 << pal << pass << "25p · 180° shutter 1/50" << suits;
    QTest::newRow("25 in NTSC") << 25.0 << 0.0 << 0.0 << ntsc << warn << "25p · 180° shutter 1/50"
                                << "25p is a PAL rate: under 60 Hz lighting it can flicker.";
    QTest::newRow("29.97 in PAL") << 29.97 << 0.0 << 0.0 << pal << warn << "30p · 180° shutter 1/60"
                                  << "30p is an NTSC rate: under European mains lighting it can flicker.";
    QTest::newRow("29.97 in NTSC") << 29.97 << 0.0 << 0.0 << ntsc << pass << "30p · 180° shutter 1/60" << suits;
    QTest::newRow("48 in PAL") << 48.0 << 0.0 << 0.0 << pal << pass << "48p · 180° shutter 1/96" << suits;
    QTest::newRow("48 in NTSC") << 48.0 << 0.0 << 0.0 << ntsc << pass << "48p · 180° shutter 1/96" << suits;
    // The 50 fps capture rate overrides the 25 fps file rate. 50 is a PAL rate, so it warns under
    // 60 Hz.
    QTest::newRow("capture rate wins") << 25.0 << 50.0 << 0.0 << ntsc << warn << "50p · 180° shutter 1/100"
                                       << "50p is a PAL rate: under 60 Hz lighting it can flicker.";
    // Playback at the 25 fps format rate from a 100p capture gives 100 / 25 = 4× slow motion, and
    // the check passes in PAL.
    QTest::newRow("slow and quick in PAL") << 25.0 << 100.0 << 25.0 << pal << pass << "100p · 180° shutter 1/200"
                                           << "Slow & Quick: shot at 100p, plays at 25p, so it's already 4× slow "
                                              "motion.";
    // The same clip warns under NTSC, so the Slow & Quick case does not exempt the capture rate
    // from the flicker check.
    QTest::newRow("slow and quick in NTSC warns")
        << 25.0 << 100.0 << 25.0 << ntsc << warn << "100p · 180° shutter 1/200"
        << "100p is a PAL rate: under 60 Hz lighting it can flicker.";
    // 50 / 24 ≈ 2.08, shown to one decimal as 2.1×.
    QTest::newRow("50 over 24") << 24.0 << 50.0 << 24.0 << pal << pass << "50p · 180° shutter 1/100"
                                << "Slow & Quick: shot at 50p, plays at 24p, so it's already 2.1× slow motion.";
    // 120 / 23.976 ≈ 5.005 reads as 5×. The playback rate drops its fraction to 23p instead of
    // rounding to 24p.
    QTest::newRow("playback rate cut, not rounded")
        << 23.976 << 120.0 << 23.976 << ntsc << pass << "120p · 180° shutter 1/240"
        << "Slow & Quick: shot at 120p, plays at 23p, so it's already 5× slow motion.";
    // A capture of 25 against a format of 24.5 differs by less than 1, so the clip is treated as
    // plain 25p.
    QTest::newRow("playback within 1 is not slow motion")
        << 25.0 << 25.0 << 24.5 << pal << pass << "25p · 180° shutter 1/50" << suits;
    // 100p under PAL and 120p under NTSC pass with the high-frame-rate note. 120p under PAL warns
    // as an NTSC rate.
    QTest::newRow("120 in NTSC") << 120.0 << 0.0 << 0.0 << ntsc << pass << "120p · 180° shutter 1/240" << high;
    QTest::newRow("120 in PAL") << 120.0 << 0.0 << 0.0 << pal << warn << "120p · 180° shutter 1/240"
                                << "120p is an NTSC rate: under European mains lighting it can flicker.";
    QTest::newRow("100 in PAL") << 100.0 << 0.0 << 0.0 << pal << pass << "100p · 180° shutter 1/200" << high;
    // A rate of 1, a zero rate, NaN and infinity all give no check.
    QTest::newRow("rate 1 is not judged") << 1.0 << 0.0 << 0.0 << pal << -1 << QString() << QString();
    QTest::newRow("no rate") << 0.0 << 0.0 << 0.0 << pal << -1 << QString() << QString();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0 << pal << -1 << QString()
                                  << QString();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0 << 0.0 << pal << -1 << QString()
                              << QString();
}

void TestGraderSound::frameRate()
{
    QFETCH(double, fps);
    QFETCH(double, captureFps);
    QFETCH(double, formatFps);
    QFETCH(Region, region);
    QFETCH(int, status);
    QFETCH(QString, value);
    QFETCH(QString, what);
    // Every row is graded with the Canon profile. Only the region and the rates vary.
    const auto c = grader(withRates(fps, captureFps, formatFps), canon(), region).frameRate();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->value.en, value);
    QCOMPARE(c->what.en, what);
    // A fix must exist only for warnings. The high-rate and Slow & Quick passes carry none.
    QCOMPARE(c->fix.has_value(), c->status == CheckStatus::warn);
    QCOMPARE(c->why, L("Mains lighting flickers at 50 Hz in Europe and 60 Hz in the Americas; the frame rate and "
                       "shutter must divide into it or lights will pulse.",
                       "A iluminação da rede pisca a 50 Hz na Europa e 60 Hz nas Américas; a cadência e o obturador "
                       "têm de encaixar ou as luzes vão pulsar."));
}

// Every row is a region mismatch that warns. The fix depends on the camera: Sony adds its NTSC/PAL
// selector step, Canon gets only the shooting advice, and the phone gets an iPhone settings path.
// The direction of the mismatch picks the target rates.
void TestGraderSound::frameRateFixes_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<double>("fps");
    QTest::addColumn<double>("formatFps");
    QTest::addColumn<Region>("region");
    QTest::addColumn<L>("value");
    QTest::addColumn<L>("what");
    QTest::addColumn<L>("fix");
    const L pal50("50p · 180° shutter 1/100", "50p · obturador 180° 1/100");
    const L palWhat("50p is a PAL rate: under 60 Hz lighting it can flicker.",
                    "50p é uma cadência PAL: com iluminação a 60 Hz pode piscar.");
    const L ntsc30("30p · 180° shutter 1/60", "30p · obturador 180° 1/60");
    const L ntscWhat("30p is an NTSC rate: under European mains lighting it can flicker.",
                     "30p é uma cadência NTSC: com iluminação da rede europeia pode piscar.");
    QTest::newRow("Sony, PAL rate at 60 Hz")
        << "sony" << 50.0 << 0.0 << Region::ntsc60Hz << pal50 << palWhat
        << L("On your Sony A7 IV, set NTSC/PAL Selector to NTSC first. Under 60 Hz lighting shoot 24p, 30p or 60p "
             "(or 120p for slow motion) with the shutter at double the frame rate.",
             "Na tua Sony A7 IV, põe primeiro o Seletor NTSC/PAL em NTSC. Com iluminação a 60 Hz filma a 24p, 30p "
             "ou 60p (ou 120p para câmara lenta) com o obturador ao dobro da cadência.");
    QTest::newRow("Canon, PAL rate at 60 Hz")
        << "canon" << 50.0 << 0.0 << Region::ntsc60Hz << pal50 << palWhat
        << L("Under 60 Hz lighting shoot 24p, 30p or 60p (or 120p for slow motion) with the shutter at double the "
             "frame rate.",
             "Com iluminação a 60 Hz filma a 24p, 30p ou 60p (ou 120p para câmara lenta) com o obturador ao dobro da "
             "cadência.");
    QTest::newRow("phone, PAL rate at 60 Hz")
        << "phone" << 50.0 << 0.0 << Region::ntsc60Hz << pal50 << palWhat
        << L("On iPhone: Settings › Camera › Record Video, turn off Show PAL Formats and pick 30 fps (or 60 fps for "
             "slow motion).",
             "No iPhone: Definições › Câmara › Gravar vídeo, desativa Mostrar formatos PAL e escolhe 30 fps (ou 60 "
             "fps para câmara lenta).");
    QTest::newRow("Sony, NTSC rate at 50 Hz")
        << "sony" << 30.0 << 0.0 << Region::pal50Hz << ntsc30 << ntscWhat
        << L("On your Sony A7 IV, set NTSC/PAL Selector to PAL first. In Europe shoot 25p or 50p (or 100p for slow "
             "motion) with the shutter at double the frame rate.",
             "Na tua Sony A7 IV, põe primeiro o Seletor NTSC/PAL em PAL. Na Europa filma a 25p ou 50p (ou 100p para "
             "câmara lenta) com o obturador ao dobro da cadência.");
    QTest::newRow("phone, NTSC rate at 50 Hz")
        << "phone" << 30.0 << 0.0 << Region::pal50Hz << ntsc30 << ntscWhat
        << L("On iPhone: Settings › Camera › Record Video, turn on Show PAL Formats and pick 25 fps (or 50 fps for "
             "slow motion).",
             "No iPhone: Definições › Câmara › Gravar vídeo, ativa Mostrar formatos PAL e escolhe 25 fps (ou 50 fps "
             "para câmara lenta).");
}

void TestGraderSound::frameRateFixes()
{
    QFETCH(QString, camera);
    QFETCH(double, fps);
    QFETCH(double, formatFps);
    QFETCH(Region, region);
    QFETCH(L, value);
    QFETCH(L, what);
    QFETCH(L, fix);
    // The capture rate is 0, so the file fps is the rate that gets judged.
    const auto c = grader(withRates(fps, 0, formatFps), GraderFixtures::camera(camera), region).frameRate();
    QVERIFY(c);
    QCOMPARE(c->status, CheckStatus::warn);
    QCOMPARE(c->value, value);
    QCOMPARE(c->what, what);
    QCOMPARE(c->fix, fix);

    // The texts that have no camera wording, in Portuguese.
    const auto slow = grader(withRates(25, 100, 25)).frameRate();
    QCOMPARE(slow->what.pt, "Slow & Quick: filmado a 100p, reproduz a 25p, por isso já é câmara lenta 4×.");
    QCOMPARE(grader(withRates(25, 0, 0)).frameRate()->what.pt, "A cadência serve a tua região.");
    QCOMPARE(grader(withRates(100, 0, 0)).frameRate()->what.pt,
             "Cadência alta: converte para 25p na edição para câmara lenta 4×.");
}

// A 1080 × 1920 clip gets " · vertical" after its media summary, and a square 1920 × 1920 clip
// gets nothing added. The check is info, with no fix, and its why explains that the shutter speed
// and picture profile cannot be read. Photos use the EXIF wording instead.
void TestGraderSound::file()
{
    ClipMetrics m = video();
    m.media.width = 1080;
    m.media.height = 1920;
    auto c = grader(m).file();
    QVERIFY(c);
    QCOMPARE(c->status, CheckStatus::info);
    QCOMPARE(c->value, L::both(m.media.summary() + " · vertical"));
    QCOMPARE(c->what, L("The clip's technical details.", "Os detalhes técnicos do clip."));
    QCOMPARE(c->why, L("The shutter speed and picture profile aren't stored in a standard way, so the report can't "
                       "read them.",
                       "A velocidade de obturação e o perfil de imagem não ficam guardados de forma normalizada, por "
                       "isso o relatório não os consegue ler."));
    QVERIFY(!c->fix);

    m.media.width = 1920;
    m.media.height = 1920;
    QCOMPARE(grader(m).file()->value, L::both(m.media.summary()));

    c = grader(photo()).file();
    QCOMPARE(c->what, L("The photo's EXIF data.", "Os dados EXIF da fotografia."));
    // A photo's value must not gain the vertical suffix.
    QVERIFY(!c->value.en.endsWith("vertical"));

    // A cut file: a warning in both languages, and the length judged is what was read.
    m.media.duration = 2.75;
    m.media.headerDuration = 6.0;
    c = grader(m).file();
    QCOMPARE(c->status, CheckStatus::warn);
    QCOMPARE(c->what, L("This file seems cut: only 2.8 s of its 6.0 s could be read, and the report judges those.",
                        "Este ficheiro parece cortado: só foi possível ler 2,8 s dos seus 6,0 s, e o relatório avalia "
                        "só essa parte."));
    QVERIFY(c->fix && !c->fix->en.isEmpty() && !c->fix->pt.isEmpty());
    // The duration check judges the 2.75 s actually read, below the 3 s warning limit, so it fails
    // as the 2.5 s row in duration_data does.
    QCOMPARE(grader(m).duration()->status, CheckStatus::fail);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, and the moc include builds the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestGraderSound)
#include "tst_gradersound.moc"
