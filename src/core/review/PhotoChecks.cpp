// A still photo's shutter time against hand shake, and its ISO against noise.

#include "GraderHelpers.h"
#include "NumberFormat.h"
#include "PhotoCalculator.h"
#include "ReviewGrader.h"

#include <algorithm>
#include <cmath>

using namespace GraderHelpers;

namespace {

// The marked shutter time nearest to `seconds` in stops; on a tie the faster one.
double nearestStandardShutter(double seconds)
{
    // Measures closeness in stops, as the absolute log2 of the ratio. For example, 1/50 s against
    // an entry of 1/60 s is about 0.26 stops apart. Starting from the first entry and replacing
    // only on a strictly smaller distance keeps the earlier entry when two are equally close.
    double best = PhotoCalculator::standardShutters.front();
    double bestDistance = std::abs(std::log2(best / seconds));
    for (double entry : PhotoCalculator::standardShutters) {
        const double distance = std::abs(std::log2(entry / seconds));
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// Compares a still photo's exposure time with a reciprocal-of-focal-length safe speed. Phones,
// video, and photos without an exposure time or any focal length produce no check.
std::optional<ReviewCheck> ReviewGrader::handheldShutter() const
{
    const MediaInfo &media = metrics.media;
    if (!isPhoto() || camera.isPhone || !media.exposureTime || (!media.focal35 && !media.focal))
        return std::nullopt;
    const double t = *media.exposureTime;
    // The 35 mm equivalent is preferred; otherwise the real focal length is multiplied by the
    // body's crop factor.
    const double focal = media.focal35 ? *media.focal35 : *media.focal * camera.body.sensorCrop;
    // Broken metadata (no positive time, no real focal length) cannot be judged.
    if (!std::isfinite(t) || !(t > 0) || !std::isfinite(focal))
        return std::nullopt;

    // Stabilisation in either the body or the lens allows a time four times longer, which is two
    // stops.
    const bool stabilised = camera.body.hasIBIS || camera.lens.hasOIS;
    // Clamping the focal length to at least 1 keeps the plain safe time at or below one second.
    // For example, 50 mm gives 1/50 s, and 0.08 s when stabilised.
    const double plainSafe = 1 / std::max(1.0, focal);
    const double safe = plainSafe * (stabilised ? 4 : 1);
    const QString time = PhotoCalculator::label(t);
    const QString mm = whole(focal);
    const QString safeLabel = PhotoCalculator::label(safe);
    const L value(time + u(" at ") + mm + u("mm · safe ≈ ") + safeLabel,
                  time + u(" a ") + mm + u("mm · seguro ≈ ") + safeLabel);
    const L why("Below the safe speed, tiny hand movements blur the whole photo, and that can't be sharpened back.",
                "Abaixo da velocidade segura, pequenos movimentos da mão desfocam a foto inteira e isso não se "
                "recupera.");
    // With the 50 mm stabilised example, 1/10 s (0.1) is over 0.08 and warns, and anything over
    // 0.16 s fails.
    if (t <= safe)
        return check(CheckID::handheldShutter, CheckStatus::pass, value,
                     L("Fast enough to hand-hold.", "Rápido o suficiente para fotografar à mão."), why);

    // The advice names the unstabilised speed: stabilisation does not freeze a moving subject.
    const QString minimum = PhotoCalculator::label(nearestStandardShutter(plainSafe));
    // The Sony menu name is appended only for Sony bodies. Otherwise both languages get an empty
    // suffix, so the sentence reads the same without it.
    const L sony = isSony() ? L(u(" (ISO AUTO Min. SS on your ") + camera.bodyName + u(")"),
                                u(" (ISO AUTO Vel. Obt. Mín. na tua ") + camera.bodyName + u(")"))
                            : L("", "");
    const L steady = stabilised ? L(" Stabilisation helps with your hands, not with a moving subject.",
                                    " A estabilização ajuda com as mãos, não com um sujeito em movimento.")
                                : L("", "");
    return check(CheckID::handheldShutter, t > 2 * safe ? CheckStatus::fail : CheckStatus::warn, value,
                 L("Slower than the safe handheld speed. Fine on a tripod.",
                   "Mais lento do que a velocidade segura à mão. Está bem em tripé."),
                 why,
                 L(u("Use Auto ISO with a minimum shutter of ") + minimum + sony.en +
                       u(", brace against something, or use the tripod.") + steady.en,
                   u("Usa ISO Auto com obturador mínimo de ") + minimum + sony.pt +
                       u(", apoia-te em algo ou usa o tripé.") + steady.pt));
}

// Grades a photo's ISO against two limits that depend on whether it came from a phone. The check
// never fails: the worst result is a warning.
std::optional<ReviewCheck> ReviewGrader::highISO() const
{
    if (!isPhoto() || !metrics.media.iso)
        return std::nullopt;
    const int iso = *metrics.media.iso;
    // Phones start flagging at ISO 800 and other cameras at 6400, because phone sensors get noisy
    // sooner.
    const int first = camera.isPhone ? 800 : 6400;
    const int second = camera.isPhone ? 2000 : 12800;
    const L value = L::both(u("ISO ") + NumberFormat::integer(iso));
    const L why("Higher ISO means more grain and less colour detail, especially in the shadows.",
                "ISO mais alto significa mais grão e menos detalhe de cor, sobretudo nas sombras.");
    if (iso <= first)
        return check(CheckID::highISO, CheckStatus::pass, value,
                     L("ISO is in a clean range.", "O ISO está numa zona limpa."), why);
    const L fix = camera.isPhone
                      ? L("Phone sensors are tiny, so noise starts early. More light helps far more than any setting; "
                          "Night mode is for still subjects only.",
                          "Os sensores dos telemóveis são pequenos, por isso o ruído aparece cedo. Mais luz ajuda "
                          "muito mais do que qualquer definição; o modo Noite só serve para sujeitos parados.")
                      : L("Open the aperture or add light first. If you had to go high, Lightroom's Denoise on the RAW "
                          "file cleans up a lot.",
                          "Primeiro abre a abertura ou acrescenta luz. Se tiveste de subir, o Denoise do Lightroom no "
                          "ficheiro RAW limpa bastante.");
    // Between the two limits the result is only informational, and above the second it warns. For
    // example, a phone at ISO 1600 gets info, and at 3200 gets a warning.
    return check(CheckID::highISO, iso > second ? CheckStatus::warn : CheckStatus::info, value,
                 L("High ISO: expect visible noise.", "ISO alto: conta com ruído visível."), why, fix);
}
