/*
 * Turns a subject, a depth choice, a light level and a focal length into a starting aperture,
 * shutter time and ISO for a body and lens. calculate picks the aperture from the depth choice,
 * then the longest allowed shutter from the focal length, the stabilisation and the subject. It
 * then finds the scene's time at ISO 100 and raises the ISO only when that time is longer than
 * allowed. The shutter is snapped to standardShutters, and notes in both languages are added as
 * cases arise.
 */
#include "PhotoCalculator.h"

#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Note = CalculatorResult::Note;
using Severity = CalculatorResult::Severity;

// Rounded half away from zero; a value beyond the integer range prints as "%g".
QString rounded(double value)
{
    const double r = std::round(value);
    // A value that is not finite, or past half the qint64 range, is never converted to qint64.
    if (!std::isfinite(r) || std::fabs(r) > double(std::numeric_limits<qint64>::max() / 2))
        return NumberFormat::g(r);
    return NumberFormat::integer(qint64(r));
}

// Never opens wider than the lens can. A widest of f/2.8 gives 2.8, 4 and 8 for shallow, medium
// and deep, while a lens whose widest is f/5.6 gives 5.6 for both shallow and medium.
double apertureFor(DepthChoice depth, double widest)
{
    switch (depth) {
    case DepthChoice::shallow:
        return widest;
    case DepthChoice::medium:
        return std::max(widest, 4.0);
    case DepthChoice::deep:
        return std::max(widest, 8.0);
    }
    // Reached only for a value outside the enum.
    return widest;
}

// The longest time the subject allows. The cap comes first in std::min so that
// an unusable handheld limit falls back to the subject's own cap.
double shutterCap(PhotoSubject subject, double handheld)
{
    switch (subject) {
    case PhotoSubject::portrait:
        return std::min(1.0 / 125, handheld);
    case PhotoSubject::walking:
        return std::min(1.0 / 250, handheld);
    case PhotoSubject::fastAction:
        return std::min(1.0 / 1000, handheld);
    case PhotoSubject::landscapeTripod:
        // A tripod shot ignores the handheld limit and allows up to 30 s, the longest standard
        // shutter.
        return 30;
    case PhotoSubject::nightHandheld:
        return std::min(1.0 / 30, handheld);
    }
    return handheld;
}

} // namespace

const char *EnumTraits<PhotoSubject>::raw(PhotoSubject subject)
{
    // Indexed by the enum's value, so the order must follow the enum's declaration.
    static constexpr const char *names[] = {"portrait", "walking", "fastAction", "landscapeTripod", "nightHandheld"};
    return names[std::size_t(subject)];
}

const char *EnumTraits<DepthChoice>::raw(DepthChoice depth)
{
    static constexpr const char *names[] = {"shallow", "medium", "deep"};
    return names[std::size_t(depth)];
}

QString PhotoCalculator::label(double seconds)
{
    if (!std::isfinite(seconds) || !(seconds > 0))
        return {};
    if (seconds >= 1)
        return rounded(seconds) + u's';
    // For example, 0.008 gives "1/125", and 0.3 gives 1/0.3 ≈ 3.33, printed as "1/3".
    return u"1/"_s + rounded(1 / seconds);
}

PhotoResult PhotoCalculator::calculate(const PhotoInput &input, const ExposureCalculator::Setup &setup)
{
    PhotoResult result;
    const double n = apertureFor(input.depth, setup.lens.maxAperture);
    result.aperture = n;

    // One over the equivalent focal length; nothing handheld is asked to go past a second.
    const double equivalent = input.focal * setup.body.sensorCrop;
    // For example, 50 mm on a 1.5 crop body gives an equivalent of 75 and a limit of 1/75 s. The
    // branch also keeps a zero or negative product from being divided by.
    double handheld = equivalent <= 1 ? 1 : 1 / equivalent;
    const bool stabilised = setup.body.hasIBIS || setup.lens.hasOIS;
    // Stabilisation steadies the camera, not a moving subject.
    const bool subjectStill = input.subject != PhotoSubject::walking && input.subject != PhotoSubject::fastAction;
    if (stabilised && subjectStill)
        handheld *= 8;
    const double cap = shutterCap(input.subject, handheld);

    // The time at ISO 100 from the exposure-value relation, t = N²/2^EV: f/4 at EV 12 gives
    // 16/4096 = 1/256 s.
    const double atISO100 = n * n / std::exp2(sceneEV(input.light));
    double shutter = cap;
    // There is enough light within the cap, so the ISO stays at its floor and the shutter takes
    // the metered time.
    if (cap >= atISO100) {
        result.iso = 100;
        shutter = atISO100;
        // Clamped to the shortest time, the picture comes out brighter than metered, which is why
        // the warning follows.
        if (atISO100 < standardShutters.front()) {
            shutter = standardShutters.front();
            result.notes.append({Severity::warning, L("Very bright even at 1/8000: stop down or use an ND.",
                                                      "Muita luz mesmo a 1/8000: fecha a abertura ou usa um ND.")});
        }
    } else {
        // Time scales inversely with ISO: 1/30 s at ISO 100 with a cap of 1/125 gives 100 × 125 /
        // 30 ≈ 416.7, rounded up to 417 before a value is picked from isoValues.
        const double need = atISO100 * 100 / cap;
        // Past 12800 the shutter stays at the cap and the shot stays darker than metered.
        if (need > 12800) {
            result.iso = 12800;
            result.notes.append(
                {Severity::warning,
                 L("Too dark for a clean handheld shot: add light, use a faster lens, or a tripod.",
                   "Demasiado escuro para uma foto limpa na mão: acrescenta luz, usa uma objetiva mais luminosa ou "
                   "um tripé.")});
        } else {
            // The table ends at 6400, so needs up to 12800 settle there without a word.
            result.iso = ExposureCalculator::nearestInStops(ExposureCalculator::isoValues, std::ceil(need));
        }
    }
    // The ISO stays as computed for the unsnapped time.
    result.shutter = ExposureCalculator::nearestInStops(standardShutters, shutter);

    // A tripod shot gets no Aperture Priority shortcut and none of the handheld advice.
    if (input.subject == PhotoSubject::landscapeTripod)
        return result;

    // The f-number is printed as computed, not rounded to a stop.
    const QString f = NumberFormat::g(n);
    // Labels the unsnapped cap. Stabilised nightHandheld at a 75 mm equivalent gives min(1/30,
    // 8/75) = 1/30, labelled "1/30".
    const QString minimum = label(cap);
    result.notes.append(
        {Severity::info,
         L(u"Shortcut: Aperture Priority at f/"_s + f + u" with Auto ISO and a minimum shutter of "_s + minimum + u'.',
           u"Atalho: Prioridade à Abertura a f/"_s + f + u" com ISO Auto e obturador mínimo de "_s + minimum + u'.')});
    if (input.subject == PhotoSubject::nightHandheld && stabilised)
        result.notes.append({Severity::info, L("Stabilisation helps with camera shake, not with people moving: keep "
                                               "them still.",
                                               "A estabilização ajuda com o tremor da câmara, não com pessoas a "
                                               "mexer-se: pede-lhes para ficarem quietas.")});
    if (input.subject == PhotoSubject::walking && input.depth == DepthChoice::shallow)
        result.notes.append({Severity::warning, L("Wide open with moving people is risky: use eye AF or stop down a "
                                                  "little.",
                                                  "Toda aberta com pessoas em movimento é arriscado: usa AF de olho ou "
                                                  "fecha um pouco.")});
    return result;
}
