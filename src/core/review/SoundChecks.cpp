// Sound levels and noise, clip length, frame rate against the mains, and the file's facts.

#include "GraderHelpers.h"
#include "NumberFormat.h"
#include "ReviewGrader.h"
#include "ReviewMath.h"

#include <cmath>

using namespace GraderHelpers;

namespace {

// No decimals, followed by " dB".
QString decibels(double db) { return NumberFormat::fixed(db, 0) + u(" dB"); }

// Exact comparisons. frameRate passes them the rounded rate, so 29.97 counts as NTSC and 24 counts
// as neither.
bool isPalRate(double r) { return r == 25 || r == 50 || r == 100 || r == 200; }
bool isNtscRate(double r) { return r == 30 || r == 60 || r == 120 || r == 240; }

// Rates beyond any camera, or not numbers at all, come only from broken metadata.
bool sensibleRate(double fps) { return std::isfinite(fps) && std::abs(fps) < 1e6; }

} // namespace

std::optional<ReviewCheck> ReviewGrader::audioClipping() const
{
    // Applies only to video with analysed sound louder than -60 dB at its 95th percentile;
    // near-silent tracks are left to audioLevel.
    if (!isVideo() || !metrics.audio || metrics.audio->loudDB < -60)
        return std::nullopt;
    const double p = metrics.audio->peakDB;
    const L value(u("Peak ") + decibels(p), u("Pico ") + decibels(p));
    const L why("Digital clipping is a harsh crackle that no plugin truly removes. Clients forgive soft picture sooner "
                "than bad sound.",
                "A saturação digital é um estalido áspero que nenhum plugin remove de verdade. Os clientes perdoam "
                "mais depressa imagem fraca do que mau som.");
    // Peaks under -3 dB pass, and the negated test also passes a peak that is not a number. With
    // these thresholds, -4 passes, -1.2 warns and -0.1 fails.
    if (!(p >= -3))
        return check(CheckID::audioClipping, CheckStatus::pass, value,
                     L("No clipping: peaks leave headroom.", "Sem saturação: os picos deixam margem."), why);

    L fix;
    // The fix depends on the device: phones get external-mic advice, and other cameras get gain
    // advice, with a menu hint when isSony holds.
    if (camera.isPhone) {
        fix = L("Phones set levels automatically, so clipping means something very loud right by the mic. For speech, "
                "use an external mic with its own gain (a wireless lav into USB-C) and its −6 dB safety channel.",
                "Os telemóveis ajustam os níveis sozinhos, por isso saturar significa algo muito alto junto ao "
                "microfone. Para fala usa um microfone externo com ganho próprio (lapela sem fios por USB-C) e o "
                "canal de segurança a −6 dB.");
    } else {
        // An empty pair for other brands, so the concatenations below add nothing.
        const L menu = isSony() ? L(" (Audio Rec Level in the menu, or the gain on your wireless receiver)",
                                    " (Nível Grav. Áudio no menu, ou o ganho do recetor sem fios)")
                                : L("", "");
        fix = L(u("Set levels so speech peaks at −12 to −6 dB") + menu.en +
                    u(". Use the wireless kit's −6 dB safety track or 32-bit float recording when someone may laugh "
                      "or shout."),
                u("Ajusta os níveis para a fala ter picos entre −12 e −6 dB") + menu.pt +
                    u(". Usa a pista de segurança a −6 dB do sistema sem fios ou gravação 32-bit float quando alguém "
                      "pode rir ou gritar."));
    }
    // From -0.3 dB up the peak counts as clipped; between -3 and -0.3 it only warns.
    if (p >= -0.3)
        return check(CheckID::audioClipping, CheckStatus::fail, value,
                     L("The audio hits 0 dB: it is clipping.", "O áudio chega aos 0 dB: está a saturar."), why, fix);
    return check(CheckID::audioClipping, CheckStatus::warn, value,
                 L("Peaks come very close to 0 dB, with almost no safety margin.",
                   "Os picos ficam muito perto dos 0 dB, quase sem margem."),
                 why, fix);
}

std::optional<ReviewCheck> ReviewGrader::audioLevel() const
{
    if (!isVideo())
        return std::nullopt;
    const L why("Recording too quietly means boosting noise along with the voice in the edit.",
                "Gravar baixo demais obriga a amplificar o ruído juntamente com a voz na edição.");
    // A video with no track at all gives an info row even without audio statistics, while a track
    // without statistics gives nothing.
    if (!metrics.hasAudioTrack)
        return check(CheckID::audioLevel, CheckStatus::info, L("No audio track", "Sem pista de áudio"),
                     L("This clip has no sound.", "Este clip não tem som."), why);
    if (!metrics.audio)
        return std::nullopt;

    // loudDB is the 95th percentile of the window levels, and it is the figure shown as the speech
    // level.
    const double l = metrics.audio->loudDB;
    const L value(u("Speech level ≈ ") + decibels(l) + u(" RMS"), u("Nível da fala ≈ ") + decibels(l) + u(" RMS"));
    // Shared by the fail and warn cases below.
    const L levelFix = camera.isPhone
                           ? L("The phone's built-in mics hear the whole room. Clip a wireless lav on the speaker "
                               "(most plug straight into USB-C), or get the phone within a metre of them.",
                               "Os microfones do telemóvel ouvem a sala toda. Põe uma lapela sem fios no orador (a "
                               "maioria liga diretamente por USB-C) ou aproxima o telemóvel a menos de um metro.")
                           : L("Get the mic closer first (a lav 15–20 cm below the chin, a shotgun just out of frame), "
                               "then raise the gain so speech peaks at −12 to −6 dB.",
                               "Primeiro aproxima o microfone (lapela 15–20 cm abaixo do queixo, shotgun mesmo fora do "
                               "enquadramento) e depois sobe o ganho para a fala ter picos entre −12 e −6 dB.");
    // The bands by loudDB are: under -60 info, -60 to -32 fail, -32 to -24 warn, and the rest
    // pass. For example, -28 warns and -18 passes.
    if (l < -60)
        return check(CheckID::audioLevel, CheckStatus::info, value,
                     L("The audio track is essentially silent.", "A pista de áudio está praticamente em silêncio."),
                     why,
                     L("If you expected sound: check the mic is on, plugged into the mic input, and the input isn't "
                       "muted.",
                       "Se esperavas som: confirma que o microfone está ligado, na entrada certa e que a entrada não "
                       "está em silêncio."));
    if (l < -32)
        return check(CheckID::audioLevel, CheckStatus::fail, value,
                     L("The audio is far too quiet.", "O áudio está demasiado baixo."), why, levelFix);
    if (l < -24)
        return check(CheckID::audioLevel, CheckStatus::warn, value,
                     L("The audio is on the quiet side.", "O áudio está um pouco baixo."), why, levelFix);
    return check(CheckID::audioLevel, CheckStatus::pass, value, L("Levels are healthy.", "Os níveis estão saudáveis."),
                 why);
}

std::optional<ReviewCheck> ReviewGrader::audioNoise() const
{
    // Skipped for photos, for missing or near-silent sound, and for clips under 3 s.
    if (!isVideo() || !metrics.audio || metrics.audio->loudDB < -60 || metrics.media.duration < 3)
        return std::nullopt;
    const double n = metrics.audio->noiseDB;
    // gap is the 95th-percentile level minus the 10th, which is how far the voice sits above the
    // background.
    const double gap = metrics.audio->loudDB - n;
    const L value(u("Noise floor ") + decibels(n) + u(" · ") + whole(gap) + u(" dB below the voice"),
                  u("Ruído de fundo ") + decibels(n) + u(" · ") + whole(gap) + u(" dB abaixo da voz"));
    const L why("If the background is almost as loud as the voice, the edit will sound like a phone call. For B-roll "
                "ambience this is normal.",
                "Se o fundo é quase tão alto como a voz, a edição vai soar a chamada telefónica. Em ambiente de "
                "B-roll isto é normal.");
    // Only a floor above -50 dB with a gap under 18 dB is flagged. Loud -20 and noise -35 give a
    // gap of 15, which is flagged, while a floor of -55 passes whatever the gap.
    if (!(n > -50 && gap < 18))
        return check(CheckID::audioNoise, CheckStatus::pass, value,
                     L("The voice stands well above the background.", "A voz destaca-se bem do fundo."), why);
    const L fix = camera.isPhone
                      ? L("Built-in mics can't separate voice from room. A lav on the speaker is the single biggest "
                          "upgrade; also switch off air-con and record 30 s of room tone.",
                          "Os microfones integrados não separam a voz da sala. Uma lapela no orador é a maior "
                          "melhoria possível; desliga também o ar condicionado e grava 30 s de som ambiente.")
                      : L("Move the mic closer rather than raising gain, switch off fridges and air-con, pick a "
                          "quieter room, and record 30 s of room tone for the edit.",
                          "Aproxima o microfone em vez de subir o ganho, desliga frigoríficos e ar condicionado, "
                          "escolhe uma sala mais calma e grava 30 s de som ambiente para a edição.");
    // A gap under 10 dB fails; a gap of 10 to 18 dB warns.
    return check(CheckID::audioNoise, gap < 10 ? CheckStatus::fail : CheckStatus::warn, value,
                 L("Background noise is close to the main sound. Ignore this for ambience-only clips.",
                   "O ruído de fundo está perto do som principal. Ignora em clips só de ambiente."),
                 why, fix);
}

std::optional<ReviewCheck> ReviewGrader::duration() const
{
    if (!isVideo())
        return std::nullopt;
    const double d = metrics.media.duration;
    const QString seconds = NumberFormat::fixed(d, 1) + u(" s");
    // The Portuguese value uses a decimal comma, so "4.2 s" becomes "4,2 s".
    const L value(seconds, QString(seconds).replace(QLatin1Char('.'), QLatin1Char(',')));
    const L why("Editors need room to pick the best moment and to cut on action. Clips under 5 seconds leave no "
                "choice.",
                "O editor precisa de margem para escolher o melhor momento e cortar na ação. Clips com menos de 5 "
                "segundos não dão escolha.");
    // 5 s or more passes, as does a duration that is not a number; 3 to 5 s warns and under 3
    // fails, so 4.2 s warns.
    if (!(d < 5))
        return check(CheckID::duration, CheckStatus::pass, value,
                     L("Long enough to edit.", "Duração suficiente para editar."), why);
    return check(CheckID::duration, d < 3 ? CheckStatus::fail : CheckStatus::warn, value,
                 L("Too short to edit comfortably.", "Curto demais para editar à vontade."), why,
                 L("Hold every shot 5–10 seconds, more for moves. Count it in your head, and keep rolling after the "
                   "action ends.",
                   "Segura cada plano 5–10 segundos, mais nos movimentos. Conta mentalmente e continua a gravar "
                   "depois de a ação acabar."));
}

std::optional<ReviewCheck> ReviewGrader::frameRate() const
{
    if (!isVideo())
        return std::nullopt;
    const auto &source = metrics.media.source;
    // The capture rate, when set, wins over the file's rate, as in adviceFps.
    const double f = (source && source->captureFps) ? *source->captureFps : metrics.media.fps;
    // Broken, non-finite, zero, negative and very low rates give no check.
    if (!sensibleRate(f) || !(f > 1))
        return std::nullopt;
    // Rounded for the label and the region test: 29.97 becomes 30.
    const double r = std::round(f);
    const QString rate = whole(r);
    // Built from the unrounded rate: 29.97 gives "1/60" and 23.976 gives "1/48".
    const QString shutter = ReviewMath::shutterLabel(f);
    const L value(rate + u("p · 180° shutter ") + shutter, rate + u("p · obturador 180° ") + shutter);
    const L why("Mains lighting flickers at 50 Hz in Europe and 60 Hz in the Americas; the frame rate and shutter "
                "must divide into it or lights will pulse.",
                "A iluminação da rede pisca a 50 Hz na Europa e 60 Hz nas Américas; a cadência e o obturador têm de "
                "encaixar ou as luzes vão pulsar.");

    // Flagged only for the listed PAL rates under 60 Hz lighting and the listed NTSC rates under
    // 50 Hz; 24p and 48p match neither list and are never flagged.
    const bool palUnder60 = isPalRate(r) && region == Region::ntsc60Hz;
    const bool ntscUnder50 = isNtscRate(r) && region == Region::pal50Hz;
    if (palUnder60 || ntscUnder50) {
        const L what = palUnder60 ? L(rate + u("p is a PAL rate: under 60 Hz lighting it can flicker."),
                                      rate + u("p é uma cadência PAL: com iluminação a 60 Hz pode piscar."))
                                  : L(rate + u("p is an NTSC rate: under European mains lighting it can flicker."),
                                      rate + u("p é uma cadência NTSC: com iluminação da rede europeia pode piscar."));
        L fix;
        // Phones get menu steps; other cameras get rate advice, with a selector step placed first
        // when isSony holds.
        if (camera.isPhone) {
            fix = palUnder60 ? L("On iPhone: Settings › Camera › Record Video, turn off Show PAL Formats and pick 30 "
                                 "fps (or 60 fps for slow motion).",
                                 "No iPhone: Definições › Câmara › Gravar vídeo, desativa Mostrar formatos PAL e "
                                 "escolhe 30 fps (ou 60 fps para câmara lenta).")
                             : L("On iPhone: Settings › Camera › Record Video, turn on Show PAL Formats and pick 25 "
                                 "fps (or 50 fps for slow motion).",
                                 "No iPhone: Definições › Câmara › Gravar vídeo, ativa Mostrar formatos PAL e escolhe "
                                 "25 fps (ou 50 fps para câmara lenta).");
        } else {
            fix = palUnder60 ? L("Under 60 Hz lighting shoot 24p, 30p or 60p (or 120p for slow motion) with the "
                                 "shutter at double the frame rate.",
                                 "Com iluminação a 60 Hz filma a 24p, 30p ou 60p (ou 120p para câmara lenta) com o "
                                 "obturador ao dobro da cadência.")
                             : L("In Europe shoot 25p or 50p (or 100p for slow motion) with the shutter at double the "
                                 "frame rate.",
                                 "Na Europa filma a 25p ou 50p (ou 100p para câmara lenta) com o obturador ao dobro "
                                 "da cadência.");
            if (isSony()) {
                const QString target = palUnder60 ? u("NTSC") : u("PAL");
                // Prepended to both languages so the selector change reads as the first step.
                fix.en.prepend(u("On your ") + camera.bodyName + u(", set NTSC/PAL Selector to ") + target +
                               u(" first. "));
                fix.pt.prepend(u("Na tua ") + camera.bodyName + u(", põe primeiro o Seletor NTSC/PAL em ") + target +
                               u(". "));
            }
        }
        return check(CheckID::frameRate, CheckStatus::warn, value, what, why, fix);
    }

    if (source && source->formatFps) {
        const double p = *source->formatFps;
        // A playback rate of zero or less would make the factor meaningless; such a file is judged as recorded.
        if (sensibleRate(p) && p > 0 && p < f - 1) {
            // The factor is rounded to one decimal: 120 captured and 25 played gives 4.8.
            const QString factor = NumberFormat::g(std::round(f / p * 10) / 10);
            // The playback rate is truncated, so 23.976 shows as "23".
            const QString playback = NumberFormat::fixed(std::trunc(p), 0);
            return check(CheckID::frameRate, CheckStatus::pass, value,
                         L(u("Slow & Quick: shot at ") + rate + u("p, plays at ") + playback +
                               u("p, so it's already ") + factor + u("× slow motion."),
                           u("Slow & Quick: filmado a ") + rate + u("p, reproduz a ") + playback +
                               u("p, por isso já é câmara lenta ") + factor + u("×.")),
                         why);
        }
    }
    // Every remaining case passes; a rounded rate of 100 or more adds the conform hint.
    if (r < 100)
        return check(CheckID::frameRate, CheckStatus::pass, value,
                     L("Frame rate suits your region.", "A cadência serve a tua região."), why);
    return check(CheckID::frameRate, CheckStatus::pass, value,
                 L("High frame rate: conform it to 25p in the edit for 4× slow motion.",
                   "Cadência alta: converte para 25p na edição para câmara lenta 4×."),
                 why);
}

std::optional<ReviewCheck> ReviewGrader::file() const
{
    QString summary = metrics.media.summary();
    // A frame narrower than it is tall reads as vertical; a square frame does not.
    if (metrics.media.width < metrics.media.height)
        summary += u(" · vertical");
    const L why("The shutter speed and picture profile aren't stored in a standard way, so the report can't read "
                "them.",
                "A velocidade de obturação e o perfil de imagem não ficam guardados de forma normalizada, por isso "
                "o relatório não os consegue ler.");
    // A file whose pictures end well before its header says was cut on the
    // way (a copy that did not finish, a card pulled out): the report judged
    // only what could be read, and says so as a warning.
    if (const auto promised = metrics.media.headerDuration; isVideo() && promised) {
        // Any video whose header duration is set takes this path. The read length and the header
        // length are only reported here, not compared.
        const QString read = NumberFormat::fixed(metrics.media.duration, 1);
        const QString full = NumberFormat::fixed(*promised, 1);
        // Swaps the decimal point for a comma in the Portuguese text.
        auto comma = [](QString s) { return s.replace(QLatin1Char('.'), QLatin1Char(',')); };
        return check(CheckID::file, CheckStatus::warn, L::both(summary),
                     L(u("This file seems cut: only ") + read + u(" s of its ") + full +
                           u(" s could be read, and the report judges those."),
                       u("Este ficheiro parece cortado: só foi possível ler ") + comma(read) + u(" s dos seus ") +
                           comma(full) + u(" s, e o relatório avalia só essa parte.")),
                     why,
                     L("Copy the clip again from the camera's card and let the copy finish before reviewing it.",
                       "Copia o clip outra vez do cartão da câmara e deixa a cópia terminar antes de o rever."));
    }
    // The final return is unconditional, so file yields a check on every path, which is why
    // grade's list is never empty.
    const L what = isPhoto() ? L("The photo's EXIF data.", "Os dados EXIF da fotografia.")
                             : L("The clip's technical details.", "Os detalhes técnicos do clip.");
    return check(CheckID::file, CheckStatus::info, L::both(summary), what, why);
}
