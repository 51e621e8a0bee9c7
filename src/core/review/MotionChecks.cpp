// Camera shake and moves, horizon tilt, and the framing and focus of the main face.

#include "BrandTerms.h"
#include "GraderHelpers.h"
#include "NumberFormat.h"
#include "ReviewGrader.h"
#include "ReviewMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace GraderHelpers;

// Returns no check for non-video media or when ReviewMath::motionSummary yields nothing; otherwise
// the status depends only on the summary's jitter value.
std::optional<ReviewCheck> ReviewGrader::shake() const
{
    if (!isVideo())
        return std::nullopt;
    const auto summary = ReviewMath::motionSummary(view(metrics.motion), metrics.media.duration);
    if (!summary)
        return std::nullopt;
    const double j = summary->jitter;
    // The jitter is scaled by 100 for display, so the "steady below 5" text matches the 0.05 pass
    // threshold below; for example, a jitter of 0.083 shows as "8.3".
    const QString index = NumberFormat::fixed(j * 100, 1);
    const L value(u("Shake index ") + index + u(" · steady below ") + u("5"),
                  u("Índice de tremor ") + index + u(" · estável abaixo de ") + u("5"));
    const L why("Small jitters look amateur on a big screen and make clients feel seasick. Intentional handheld should "
                "breathe, not buzz.",
                "Pequenos tremores parecem amadores num ecrã grande e enjoam o cliente. Câmara à mão intencional deve "
                "respirar, não vibrar.");
    // Written as a negation so that a NaN jitter takes the pass branch instead of warning. For
    // example, 0.04 passes, 0.08 warns and 0.15 fails.
    if (!(j > 0.05))
        return check(CheckID::shake, CheckStatus::pass, value,
                     L("The frame is steady.", "O enquadramento está estável."), why);

    L fix;
    // Phones get one fixed piece of advice; other cameras get the brand's own name for
    // stabilisation plus a post-production hint.
    if (camera.isPhone) {
        fix = L("Turn on Action mode for walking shots, stay on the 0.5× or 1× lens (3× and 5× magnify every wobble), "
                "hold with both hands and elbows in. A phone gimbal makes moves glide.",
                "Liga o Modo Ação para planos a andar, fica na objetiva 0,5× ou 1× (3× e 5× ampliam cada tremor), "
                "segura com as duas mãos e cotovelos junto ao corpo. Um gimbal para telemóvel torna os movimentos "
                "fluidos.");
    } else {
        const QString stabilisation = BrandTerms::forBrand(camera.brand).stabilisation;
        // Sony bodies get gyro-based post stabilisation; every other brand gets the crop-based
        // stabilisers.
        const L post =
            isSony()
                ? L(" Sony bodies record gyro data, so Gyroflow or Catalyst Browse can stabilise this clip in "
                    "post.",
                    " As Sony gravam dados do giroscópio, por isso o Gyroflow ou o Catalyst Browse estabilizam "
                    "este clip na pós-produção.")
                : L(" Warp Stabilizer (Premiere) or Stabilization (Resolve) can rescue mild cases at the cost of a "
                    "crop.",
                    " O Warp Stabilizer (Premiere) ou a Estabilização (Resolve) salvam casos ligeiros, à custa de "
                    "algum recorte.");
        // The English and Portuguese sentences take post.en and post.pt separately so each
        // language gets only its own suffix.
        fix = L(u("Use the tripod or slider if the shot doesn't need to move. Handheld: turn on ") + stabilisation +
                    u(", go wider, elbows in, and walk heel-to-toe.") + post.en,
                u("Usa o tripé ou o slider se o plano não precisa de se mexer. À mão: liga ") + stabilisation +
                    u(", usa mais grande angular, cotovelos junto ao corpo e caminha do calcanhar para a ponta.") +
                    post.pt);
    }
    // Anything above 0.05 is at least a warning, and above 0.12 it becomes a failure.
    return check(CheckID::shake, j > 0.12 ? CheckStatus::fail : CheckStatus::warn, value,
                 L("The image has visible high-frequency shake.", "A imagem tem tremor rápido visível."), why, fix);
}

// Judges how even the camera's move speed is. Static clips, and summaries without a speed
// variation, produce no check at all.
std::optional<ReviewCheck> ReviewGrader::smoothness() const
{
    if (!isVideo())
        return std::nullopt;
    const auto summary = ReviewMath::motionSummary(view(metrics.motion), metrics.media.duration);
    // Both hasMove and the presence of speedVariation must hold; the optional is tested for
    // presence here, before it is dereferenced below.
    if (!summary || !summary->hasMove || !summary->speedVariation)
        return std::nullopt;
    const double v = *summary->speedVariation;
    const L value(u("Speed variation ") + pct(v), u("Variação de velocidade ") + pct(v));
    const L why("A move that speeds up and slows down at random feels unsure; constant speed (with gentle ease in/out) "
                "feels deliberate.",
                "Um movimento que acelera e trava ao acaso parece inseguro; velocidade constante (com entrada e saída "
                "suaves) parece intencional.");
    // NaN passes here too because of the negated comparison. Any variation above 0.65, for example
    // 0.8, only warns; this check never fails.
    if (!(v > 0.65))
        return check(CheckID::smoothness, CheckStatus::pass, value,
                     L("The camera move has an even speed.", "O movimento de câmara tem velocidade regular."), why);
    const L fix = camera.isPhone
                      ? L("Move from your whole body, not your wrists: hold the phone with both hands close to your "
                          "chest and turn at the hips. A phone gimbal or Action mode evens out the speed.",
                          "Move-te com o corpo todo, não com os pulsos: segura o telemóvel com as duas mãos junto ao "
                          "peito e roda pela cintura. Um gimbal para telemóvel ou o Modo Ação tornam a velocidade "
                          "regular.")
                      : L("Rehearse the move twice before rolling. On the fluid head add a little drag; on the slider "
                          "pull from your body, not your wrist; count the move in seconds.",
                          "Ensaia o movimento duas vezes antes de gravar. Na cabeça fluida põe um pouco de "
                          "resistência; no slider puxa com o corpo, não com o pulso; conta o movimento em segundos.");
    return check(CheckID::smoothness, CheckStatus::warn, value,
                 L("The move speeds up and slows down unevenly.", "O movimento acelera e trava de forma irregular."),
                 why, fix);
}

// Checks whether a moving shot starts and ends on a still frame. Both optionals must be present,
// and the summary must report a move.
std::optional<ReviewCheck> ReviewGrader::holds() const
{
    if (!isVideo())
        return std::nullopt;
    const auto summary = ReviewMath::motionSummary(view(metrics.motion), metrics.media.duration);
    // `!summary->startHeld` tests that the optional exists, not that the value is false; a false
    // but known hold still reaches the warning.
    if (!summary || !summary->hasMove || !summary->startHeld || !summary->endHeld)
        return std::nullopt;
    const bool start = *summary->startHeld;
    const bool end = *summary->endHeld;
    const L why("Editors need a still moment before and after a move to cut in and out cleanly.",
                "O editor precisa de um momento parado antes e depois do movimento para cortar com limpeza.");
    if (start && end)
        return check(CheckID::holds, CheckStatus::pass, L("Held at both ends", "Parado nas duas pontas"),
                     L("The move starts and ends on a still frame.", "O movimento começa e acaba num plano parado."),
                     why);
    // Names the end that lacks a hold: start held gives "end", end held gives "start", and neither
    // held gives "start and end". For example, start = true and end = false yields "No hold at the
    // end".
    const L missing = start ? L("end", "fim") : end ? L("start", "início") : L("start and end", "início e fim");
    return check(CheckID::holds, CheckStatus::warn,
                 L(u("No hold at the ") + missing.en, u("Sem pausa no ") + missing.pt),
                 L(u("The camera is already moving at the ") + missing.en + u(" of the clip."),
                   u("A câmara já está em movimento no ") + missing.pt + u(" do clip.")),
                 why,
                 L("Roll, wait 2–3 seconds, move, then hold 2–3 seconds before you stop recording.",
                   "Grava, espera 2–3 segundos, move, e segura 2–3 segundos antes de parar a gravação."));
}

// Needs at least one horizon angle for a photo and three for video, so that a short run of
// readings does not judge a clip.
std::optional<ReviewCheck> ReviewGrader::horizon() const
{
    const auto &angles = metrics.horizonDegrees;
    if (angles.size() < (isPhoto() ? 1 : 3))
        return std::nullopt;
    // The absolute value is taken after the 0.5 percentile of the signed angles. A clip leaning
    // both ways about evenly can therefore report a small tilt.
    const double a = std::abs(ReviewMath::percentile(view(angles), 0.5));
    const QString tilt = NumberFormat::fixed(a, 1);
    const L value(u("Tilted ") + tilt + u("°"), u("Inclinado ") + tilt + u("°"));
    const L why("A slightly crooked horizon looks like a mistake; a strongly tilted one (a Dutch angle) looks like a "
                "choice.",
                "Um horizonte ligeiramente torto parece um erro; um muito inclinado (plano holandês) parece uma "
                "escolha.");
    // The negation lets NaN pass. Tilt up to 1° passes, more warns, and over 3° fails; for
    // example, 2.4° gives a warning.
    if (!(a > 1))
        return check(CheckID::horizon, CheckStatus::pass, value,
                     L("The horizon is level.", "O horizonte está direito."), why);
    const L fix = camera.isPhone ? L("Turn on Settings › Camera › Grid and Level, and line up the level before you "
                                     "press record.",
                                     "Liga Definições › Câmara › Grelha e Nível e alinha o nível antes de gravar.")
                                 : L("Turn on the grid and the digital level gauge, and level the tripod's bowl before "
                                     "the head. You can rotate in the edit, but it costs a crop.",
                                     "Liga a grelha e o nível digital e nivela a taça do tripé antes da cabeça. Podes "
                                     "rodar na edição, mas custa um recorte.");
    return check(CheckID::horizon, a > 3 ? CheckStatus::fail : CheckStatus::warn, value,
                 L("The frame is tilted, unless this was a deliberate Dutch angle.",
                   "O enquadramento está inclinado, a não ser que fosse um plano holandês intencional."),
                 why, fix);
}

// Builds eye-line and headroom estimates from the face boxes returned by faces(), then sorts the
// shot by face height into too small, close-up or medium.
std::optional<ReviewCheck> ReviewGrader::framing() const
{
    const QList<FaceSample> judged = faces();
    if (judged.isEmpty())
        return std::nullopt;
    std::vector<double> tops, heights;
    for (const FaceSample &f : judged) {
        // Taking the smaller edge and the absolute height keeps the maths right even when a
        // rectangle's top and bottom are stored swapped.
        tops.push_back(std::min(f.rect.top(), f.rect.bottom()));
        heights.push_back(std::abs(f.rect.height()));
    }
    // The 0.5 percentile of face tops and of face heights is used, so a few outlying detections
    // across frames do not move the result.
    const double top = ReviewMath::percentile(tops, 0.5);
    const double h = ReviewMath::percentile(heights, 0.5);
    // The eyes are estimated at 40% of the face box below its top, and the top of the head at 45%
    // of the box height above it. For example, top 0.2 and height 0.3 give eyes at 0.32 and
    // headroom 0.065.
    const double eyes = top + 0.4 * h;
    const double headroom = top - 0.45 * h; // below zero: the head is cut

    // Negative headroom is clamped to zero for display only; the branches below still use the
    // signed value.
    const L value(u("Eyes ") + pct(eyes) + u(" from the top · headroom ") + pct(std::max(headroom, 0.0)),
                  u("Olhos a ") + pct(eyes) + u(" do topo · espaço ") + pct(std::max(headroom, 0.0)));
    const L why("Eyes near the upper third and a little air above the head is what viewers read as 'well framed'.",
                "Olhos perto do terço superior e um pouco de ar acima da cabeça é o que o público lê como 'bem "
                "enquadrado'.");
    // Captures value and why by reference, so every warning shares the same measurement text and
    // reason.
    const auto warn = [&](L what, L fix) {
        return check(CheckID::framing, CheckStatus::warn, value, std::move(what), why, std::move(fix));
    };

    // Faces under 0.12 tall fall through to the pass result, not to "no check".
    if (h < 0.12) {
        // Too small a face to judge.
    } else if (h > 0.45) {
        if (eyes > 0.5)
            return warn(
                L("In this close-up the eyes sit low in the frame.",
                  "Neste grande plano os olhos estão baixos no enquadramento."),
                L("Tilt down or raise the camera so the eyes land near the upper third; cropping the top of the "
                  "head is fine in close-ups.",
                  "Inclina para baixo ou sobe a câmara para os olhos ficarem perto do terço superior; cortar o "
                  "topo da cabeça é normal em grandes planos."));
    } else if (headroom < -0.01) {
        return warn(
            L("The top of the head is cut off in a medium shot.", "O topo da cabeça está cortado num plano médio."),
            L("Tilt up slightly or step back: medium shots keep the whole head with a little air above it.",
              "Inclina ligeiramente para cima ou recua: planos médios mostram a cabeça inteira com um pouco de "
              "ar por cima."));
    } else if (headroom > 0.22 || eyes > 0.5) {
        return warn(L("Too much empty space above the head: the person sinks in the frame.",
                      "Demasiado espaço vazio acima da cabeça: a pessoa afunda no enquadramento."),
                    L("Tilt down or lower the camera until the eyes sit on the upper third line of the grid.",
                      "Inclina para baixo ou baixa a câmara até os olhos ficarem na linha do terço superior da "
                      "grelha."));
    }
    return check(CheckID::framing, CheckStatus::pass, value,
                 L("Headroom and eye line look right for this shot size.",
                   "O espaço acima da cabeça e a linha dos olhos estão certos para este plano."),
                 why);
}

// Compares the sharpness of face regions against the frame's, using faces at least 0.08 wide, and
// adds an optional quality score as a second signal.
std::optional<ReviewCheck> ReviewGrader::faceFocus() const
{
    std::vector<double> ratios, qualities;
    for (const FaceSample &f : faces()) {
        // Written as a negation so that a NaN width also skips the face. Small faces are dropped
        // before either value is collected.
        if (!(std::abs(f.rect.width()) >= 0.08))
            continue;
        // A frame without any detail gives a ratio that is no number: nothing to judge there.
        if (f.sharpnessRatio && !std::isnan(*f.sharpnessRatio))
            ratios.push_back(*f.sharpnessRatio);
        // Quality is collected separately from the ratio, so the two lists can differ in length.
        if (f.quality)
            qualities.push_back(*f.quality);
    }
    // Only the absence of usable ratios ends the check; the quality list is not tested here.
    if (ratios.empty())
        return std::nullopt;
    const double s = ReviewMath::percentile(ratios, 0.5);
    const double q = ReviewMath::percentile(qualities, 0.5);

    // The display is capped at 9.99 so that an extreme ratio does not print an absurd percentage;
    // the status below uses the uncapped value.
    const QString shown = pct(std::min(s, 9.99));
    const L value(u("Face sharpness ") + shown + u(" of the frame's"),
                  u("Nitidez do rosto ") + shown + u(" da do enquadramento"));
    const L why("A soft face is the one mistake clients always notice, even when they can't name it.",
                "Um rosto desfocado é o erro que os clientes notam sempre, mesmo sem saber explicar.");

    CheckStatus status = CheckStatus::pass;
    L what("The face is among the sharpest parts of the frame.",
           "O rosto está entre as zonas mais nítidas do enquadramento.");
    // Failing needs both signals low, while a warning needs only one. For example, s = 0.5 with q
    // = 0.8 warns, and s = 0.3 with q = 0.2 fails.
    if (s < 0.35 && q < 0.35) {
        status = CheckStatus::fail;
        what = L("The face looks soft while other parts of the frame are sharper: focus probably landed behind or in "
                 "front.",
                 "O rosto parece desfocado e outras partes estão mais nítidas: o foco provavelmente ficou atrás ou à "
                 "frente.");
    } else if (s < 0.6 || q < 0.3) {
        status = CheckStatus::warn;
        what = L("The face may be slightly soft. Check it at 100% before delivering.",
                 "O rosto pode estar ligeiramente desfocado. Confirma a 100% antes de entregar.");
    }
    // A passing result carries no fix, so the fix text is built only for warn or fail.
    if (status == CheckStatus::pass)
        return check(CheckID::faceFocus, status, value, what, why);

    L fix;
    if (camera.isPhone) {
        fix = L("Tap the face to focus, or tap and hold to lock it. In Cinematic mode, check focus didn't jump to the "
                "background.",
                "Toca no rosto para focar, ou toca sem largar para bloquear. No modo Cinematográfico confirma que o "
                "foco não saltou para o fundo.");
    } else {
        const QString af = BrandTerms::forBrand(camera.brand).subjectAF;
        // The aperture quoted is the lens's maximum aperture, formatted by NumberFormat::g.
        const QString aperture = NumberFormat::g(camera.lens.maxAperture);
        fix = L(u("Use ") + af + u(" and check with focus magnifier. At f/") + aperture +
                    u(" depth of field is thin: stop down to f/4 for a seated interview, or keep the subject at a "
                      "steady distance."),
                u("Usa ") + af + u(" e confirma com a ampliação de foco. A f/") + aperture +
                    u(" a profundidade de campo é curta: fecha para f/4 numa entrevista sentada ou mantém o sujeito a "
                      "uma distância constante."));
    }
    return check(CheckID::faceFocus, status, value, what, why, fix);
}
