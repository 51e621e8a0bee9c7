// Brightness, clipped whites, exposure pumping and colour of a clip or photo.

#include "BrandTerms.h"
#include "GraderHelpers.h"
#include "NumberFormat.h"
#include "ReviewGrader.h"
#include "ReviewMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace GraderHelpers;

namespace {

// Builds advice for a dark image, with one text for phones and, for other cameras, separate photo
// and video texts naming the lens and its maximum aperture.
L darkFix(const ReviewGrader &g)
{
    if (g.camera.isPhone)
        return L("Phones get noisy fast in low light: move the subject towards a window or add a light. Tap and hold "
                 "on the face to lock AE/AF, then slide the sun icon up.",
                 "Os telemóveis ganham ruído depressa com pouca luz: aproxima o sujeito de uma janela ou acrescenta "
                 "uma luz. Toca sem largar no rosto para bloquear AE/AF e desliza o ícone do sol para cima.");
    const QString aperture = NumberFormat::g(g.camera.lens.maxAperture);
    const QString &lens = g.camera.lensName;
    // Only photos mention the handheld shutter limit, because video shutter speed is tied to the
    // frame rate.
    if (g.metrics.media.kind == ReviewKind::photo)
        return L(u("Open up (f/") + aperture + u(" on your ") + lens +
                     u("), add light, or raise ISO; slow the shutter only down to your safe handheld speed. Check the "
                       "histogram, not just the screen."),
                 u("Abre a abertura (f/") + aperture + u(" na tua ") + lens +
                     u("), acrescenta luz ou sobe o ISO; baixa a velocidade só até à velocidade segura à mão. "
                       "Confirma o histograma, não só o ecrã."));
    return L(u("Open up (f/") + aperture + u(" on your ") + lens +
                 u("), add light, or raise ISO. Use zebras and the histogram, not just the screen."),
             u("Abre a abertura (f/") + aperture + u(" na tua ") + lens +
                 u("), acrescenta luz ou sobe o ISO. Usa zebras e o histograma, não só o ecrã."));
}

// Picks one of four texts by phone versus camera and photo versus video. The shutter argument is
// used only in the camera video text.
L brightFix(const ReviewGrader &g, const QString &shutter)
{
    const bool photo = g.metrics.media.kind == ReviewKind::photo;
    if (g.camera.isPhone && photo)
        return L("Tap the bright area you care about, then slide the sun icon down until it holds detail. In strong "
                 "sun, find open shade for faces.",
                 "Toca na zona clara que importa e desliza o ícone do sol para baixo até manter detalhe. Com sol "
                 "forte, procura sombra aberta para os rostos.");
    if (g.camera.isPhone)
        return L("Tap and hold on the important bright area to lock AE/AF, then slide the sun icon down. In strong "
                 "sun a magnetic phone ND keeps motion looking natural.",
                 "Toca sem largar na zona clara importante para bloquear AE/AF e desliza o ícone do sol para baixo. "
                 "Com sol forte, um ND magnético para telemóvel mantém o movimento natural.");
    if (photo)
        return L("Drop to base ISO, use a faster shutter or stop down, or dial in −⅔ to −1 of exposure compensation. "
                 "Check the histogram after the shot, not just the screen.",
                 "Desce para o ISO base, usa um obturador mais rápido ou fecha a abertura, ou aplica −⅔ a −1 de "
                 "compensação de exposição. Confirma o histograma depois da foto, não só o ecrã.");
    const L nd = g.ndText();
    return L(u("Stop down, lower ISO or add ") + nd.en + u(", keeping the shutter at ") + shutter +
                 u(" for natural motion blur."),
             u("Fecha a abertura, baixa o ISO ou usa ") + nd.pt + u(", e mantém o obturador a ") + shutter +
                 u(" para um desfoque de movimento natural."));
}

// Phones and cameras get different white-balance advice; the result does not depend on the kind of
// media.
L whiteBalanceFix(const ReviewGrader &g)
{
    if (g.camera.isPhone)
        return L("The built-in Camera app can't lock white balance; Blackmagic Camera and Final Cut Camera can. Also "
                 "avoid mixing window light with warm bulbs.",
                 "A app Câmara não bloqueia o equilíbrio de brancos; o Blackmagic Camera e o Final Cut Camera "
                 "conseguem. Evita também misturar luz da janela com lâmpadas quentes.");
    return L("Set a Kelvin value (5600K daylight, 3200K tungsten) or a custom white balance off a grey card. Avoid "
             "Auto WB for anything you'll cut together.",
             "Define um valor Kelvin (5600K luz do dia, 3200K tungsténio) ou um equilíbrio de brancos personalizado "
             "num cartão cinzento. Evita WB automático em tudo o que vais montar junto.");
}

} // namespace

// Grades the mean brightness across all frames. Log footage is tested first, so a dark log clip
// gets the log-specific warning rather than the underexposure failure below.
std::optional<ReviewCheck> ReviewGrader::exposure() const
{
    const auto &frames = metrics.frames;
    if (frames.isEmpty())
        return std::nullopt;
    // Both averages are simple means over every frame, so a few bright or dark frames are diluted.
    const double luma = meanOf(frames, [](const FrameStats &f) { return f.meanLuma; });
    const double crushed = meanOf(frames, [](const FrameStats &f) { return f.crushed; });
    const bool log = looksLog();

    L value(u("Average brightness ") + pct(luma), u("Brilho médio ") + pct(luma));
    // The log note is added to the value text in both languages before any status is chosen, so
    // every branch shows it.
    if (log) {
        value.en += u(" · looks like log");
        value.pt += u(" · parece log");
    }
    const L why("Too dark adds noise when you brighten it later; too bright loses skin and sky detail you can't get "
                "back.",
                "Demasiado escuro ganha ruído quando clareias depois; demasiado claro perde detalhe de pele e céu que "
                "não recuperas.");

    // A log clip below 0.32 returns here, even if its brightness would count as a failure for
    // normal footage.
    if (log && luma < 0.32) {
        const BrandTerms terms = BrandTerms::forBrand(camera.brand);
        return check(
            CheckID::exposure, CheckStatus::warn, value,
            L(u("This looks like ") + terms.logProfile + u(" and it's on the dark side."),
              u("Isto parece ") + terms.logProfile + u(" e está para o escuro.")),
            L("Log needs more light than it looks: underexposed log turns noisy and muddy when graded.",
              "O log precisa de mais luz do que parece: log subexposto fica com ruído e sujo na correção de "
              "cor."),
            L(u("Expose log about 1 to 1.7 stops brighter than it looks, and judge it with ") + terms.logMonitor +
                  u("."),
              u("Expõe o log 1 a 1,7 stops mais claro do que parece e avalia com ") + terms.logMonitor + u(".")));
    }
    // Failing needs both a low mean brightness and more than a quarter of the pixels crushed. A
    // dark but uncrushed image, for example luma 0.15 with crushed 0.1, falls through to the
    // warning below.
    if (luma < 0.16 && crushed > 0.25) {
        const L what = isPhoto() ? L("The photo is underexposed: a lot of it is close to black.",
                                     "A foto está subexposta: grande parte está quase preta.")
                                 : L("The clip is underexposed: a lot of the frame is close to black.",
                                     "O clip está subexposto: muito do enquadramento está quase preto.");
        return check(CheckID::exposure, CheckStatus::fail, value, what, why, darkFix(*this));
    }
    if (luma < 0.24)
        return check(CheckID::exposure, CheckStatus::warn, value,
                     L("On the dark side. Fine if the mood is meant to be dark.",
                       "Para o escuro. Está bem se o ambiente for propositadamente escuro."),
                     why, darkFix(*this));
    // 0.68 to 0.78 warns and anything brighter fails. For example, 0.72 gives a warning, with the
    // shutter advice taken from adviceFps().
    if (luma > 0.68)
        return check(CheckID::exposure, luma > 0.78 ? CheckStatus::fail : CheckStatus::warn, value,
                     L("The image is very bright overall.", "A imagem está muito clara no geral."), why,
                     brightFix(*this, ReviewMath::shutterLabel(adviceFps())));
    return check(CheckID::exposure, CheckStatus::pass, value,
                 L("Exposure sits in a healthy range.", "A exposição está numa zona saudável."), why);
}

// Combines the worst single-frame clipping with the mean clipping, then gives separate advice for
// photos and for video.
std::optional<ReviewCheck> ReviewGrader::highlights() const
{
    const auto &frames = metrics.frames;
    if (frames.isEmpty())
        return std::nullopt;
    // Seeding from the first frame rather than zero keeps the maximum correct whatever the value
    // range; the list is already known to be non-empty.
    double worst = frames.first().clipped;
    for (const FrameStats &f : frames)
        worst = std::max(worst, f.clipped);
    const double mean = meanOf(frames, [](const FrameStats &f) { return f.clipped; });

    const L value = isPhoto() ? L(pct(mean) + u(" of the photo clipped"), pct(mean) + u(" da foto queimada"))
                              : L(pct(mean) + u(" of the frame clipped (worst ") + pct(worst) + u(")"),
                                  pct(mean) + u(" do enquadramento queimado (pior ") + pct(worst) + u(")"));
    const L why("Pure white has no detail left. Skies, windows and white dresses are the usual victims, and no grade "
                "brings them back.",
                "Branco puro já não tem detalhe. Céus, janelas e vestidos brancos são as vítimas habituais e nenhuma "
                "correção os recupera.");

    // One very clipped frame (over 15%) or a mean over 6% fails, and a mean over 1.5% warns. For
    // example, mean 0.03 with worst 0.10 gives a warning.
    const CheckStatus status = (worst > 0.15 || mean > 0.06) ? CheckStatus::fail
                               : mean > 0.015                ? CheckStatus::warn
                                                             : CheckStatus::pass;
    if (status == CheckStatus::pass)
        return check(CheckID::highlights, status, value,
                     L("Highlights are holding detail.", "As altas luzes mantêm detalhe."), why);

    if (isPhoto()) {
        L fix;
        if (camera.isPhone) {
            fix = L("Tap on the brightest thing that matters and slide the sun icon down. Shoot in ProRAW (Settings › "
                    "Camera › Formats) to keep a little more highlight detail.",
                    "Toca na coisa mais clara que importa e desliza o ícone do sol para baixo. Fotografa em ProRAW "
                    "(Definições › Câmara › Formatos) para manter um pouco mais de detalhe nas altas luzes.");
        } else {
            fix = L("Dial in −⅔ to −1 of exposure compensation and turn on the highlight warning (blinkies) in "
                    "playback; shoot RAW to recover a little more.",
                    "Aplica −⅔ a −1 de compensação de exposição e liga o aviso de altas luzes (zonas a piscar) na "
                    "reprodução; fotografa em RAW para recuperar um pouco mais.");
            // The Sony metering tip is added to the camera advice only, never for phones.
            if (isSony()) {
                fix.en +=
                    u(" On your ") + camera.bodyName + u(", Highlight metering protects the brightest area for you.");
                fix.pt += u(" Na tua ") + camera.bodyName + u(", a medição Realce protege a zona mais clara por ti.");
            }
        }
        return check(CheckID::highlights, status, value,
                     L("Part of the photo is pure white.", "Parte da foto está branco puro."), why, fix);
    }

    L fix;
    if (camera.isPhone) {
        fix = L("Lock exposure (tap and hold) on the brightest thing that matters and slide the sun icon down until "
                "it holds detail. Blackmagic Camera (free) shows zebras like a real camera.",
                "Bloqueia a exposição (toque sem largar) na coisa mais clara que importa e desliza o ícone do sol "
                "para baixo até manter detalhe. O Blackmagic Camera (gratuito) mostra zebras como uma câmara a sério.");
    } else {
        const L nd = ndText();
        // The zebra advice for Sony names the body's menu setting; other brands get a generic
        // percentage.
        const L zebra =
            isSony() ? L(u(" On your ") + camera.bodyName +
                             u(", set Zebra Level to 95+ (or C1 for skin) and back off until they almost vanish from "
                               "what matters."),
                         u(" Na tua ") + camera.bodyName +
                             u(", põe o Zebra Level a 95+ (ou C1 para pele) e baixa até quase desaparecerem do que "
                               "importa."))
                     : L(" Turn on zebras at about 95% and back off until they almost vanish from what matters.",
                         " Liga as zebras a cerca de 95% e baixa até quase desaparecerem do que importa.");
        fix = L(u("Expose for the highlights: stop down or add ") + nd.en +
                    u(", or reframe away from the bright window.") + zebra.en,
                u("Expõe para as altas luzes: fecha a abertura ou usa ") + nd.pt +
                    u(", ou reenquadra para fugir da janela clara.") + zebra.pt);
    }
    return check(CheckID::highlights, status, value,
                 L("Part of the image is pure white.", "Parte da imagem está branco puro."), why, fix);
}

// Measures how much the per-frame mean brightness swings, using at least eight frames so that the
// spread means something.
std::optional<ReviewCheck> ReviewGrader::exposureStability() const
{
    const auto &frames = metrics.frames;
    if (!isVideo() || frames.size() < 8)
        return std::nullopt;
    const double mean = meanOf(frames, [](const FrameStats &f) { return f.meanLuma; });
    // The population standard deviation is the square root of the mean squared distance from the
    // mean. For example, frames alternating between 0.3 and 0.5 give a mean of 0.4 and an SD of
    // 0.1, which warns.
    const double sd = std::sqrt(meanOf(frames, [mean](const FrameStats &f) {
        const double d = f.meanLuma - mean;
        return d * d;
    }));

    const L value(u("Brightness varies ±") + pct(sd), u("O brilho varia ±") + pct(sd));
    const L why("Brightness pumping up and down screams auto exposure and is hard to fix in the edit.",
                "Brilho a subir e descer denuncia exposição automática e é difícil de corrigir na edição.");
    // The negation lets NaN pass. Only a warning is ever given, because the change may be
    // intentional.
    if (!(sd > 0.08))
        return check(CheckID::exposureStability, CheckStatus::pass, value,
                     L("Exposure is steady through the clip.", "A exposição mantém-se estável ao longo do clip."), why);

    L fix;
    if (camera.isPhone) {
        fix = L("The Camera app keeps adjusting exposure by itself. Lock it with a long press (AE/AF Lock), or use "
                "Blackmagic Camera / Final Cut Camera for fixed ISO and shutter.",
                "A app Câmara ajusta a exposição sozinha. Bloqueia com um toque longo (Bloqueio AE/AF) ou usa o "
                "Blackmagic Camera / Final Cut Camera para ISO e obturador fixos.");
    } else {
        const QString shutter = ReviewMath::shutterLabel(adviceFps());
        const L nd = ndText();
        fix = L(u("Shoot in full manual (M): fixed aperture, fixed ISO (not Auto ISO) and shutter at ") + shutter +
                    u(". Control brightness with ") + nd.en + u("."),
                u("Filma em manual total (M): abertura fixa, ISO fixo (não ISO Auto) e obturador a ") + shutter +
                    u(". Controla o brilho com ") + nd.pt + u("."));
    }
    return check(CheckID::exposureStability, CheckStatus::warn, value,
                 L("Brightness changes noticeably during the clip. Fine if you walked from shade to sun; not fine if "
                   "the camera did it by itself.",
                   "O brilho muda bastante durante o clip. Está bem se passaste da sombra ao sol; não está se foi a "
                   "câmara sozinha."),
                 why, fix);
}

// Tracks a blue-to-red index per frame to detect colour drift within a clip and an overall warm or
// cool cast. It needs video with at least eight frames.
std::optional<ReviewCheck> ReviewGrader::whiteBalance() const
{
    const auto &frames = metrics.frames;
    if (!isVideo() || frames.size() < 8)
        return std::nullopt;
    // Blue against red on a log scale: positive is cooler, negative warmer.
    std::vector<double> index;
    index.reserve(size_t(frames.size()));
    for (const FrameStats &f : frames)
        index.push_back(std::log2((f.meanB + 0.01) / (f.meanR + 0.01)));
    // The gap between the 90th and 10th percentiles ignores the most extreme tenth at each end, so
    // a few odd frames don't count as drift.
    const double spread = ReviewMath::percentile(index, 0.9) - ReviewMath::percentile(index, 0.1);
    double mean = 0;
    for (double b : index)
        mean += b;
    mean /= double(index.size());

    const L why("Colour that drifts within a shot can't be fixed with one correction, and clips won't match each "
                "other.",
                "Cor que muda dentro de um plano não se corrige com um único ajuste e os clips não vão combinar "
                "entre si.");
    // Drift is tested before cast, so a clip that both drifts and leans one way reports the drift.
    if (spread > 0.35)
        return check(CheckID::whiteBalance, CheckStatus::warn,
                     L("Colour shifts during the clip", "A cor muda durante o clip"),
                     L("The colour temperature changes over time, typical of Auto WB or mixed light.",
                       "A temperatura de cor muda ao longo do tempo, típico de WB automático ou luz mista."),
                     why, whiteBalanceFix(*this));
    // A mean below −0.75 means blue is under about 0.59 of red; the −0.97 example above lands here
    // as a warm cast.
    if (mean < -0.75)
        return check(CheckID::whiteBalance, CheckStatus::info, L("Strong warm cast", "Dominante quente forte"),
                     L("The whole clip leans orange. Lovely at golden hour; odd on skin in an office.",
                       "O clip todo puxa para o laranja. Bonito na hora dourada; estranho na pele num escritório."),
                     why, whiteBalanceFix(*this));
    // Above 0.55, blue exceeds red by roughly 1.46 times. Casts are only informational, because
    // they may be intended.
    if (mean > 0.55)
        return check(CheckID::whiteBalance, CheckStatus::info, L("Strong cool cast", "Dominante fria forte"),
                     L("The whole clip leans blue. Common in shade or with a daylight WB under LED panels.",
                       "O clip todo puxa para o azul. Comum à sombra ou com WB de luz do dia sob painéis LED."),
                     why, whiteBalanceFix(*this));
    return check(CheckID::whiteBalance, CheckStatus::pass, L("Consistent colour", "Cor consistente"),
                 L("White balance stays consistent.", "O equilíbrio de brancos mantém-se consistente."), why);
}
