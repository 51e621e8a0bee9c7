/*
 * Works out recommended video settings (recording mode, shutter, aperture, ISO, ND strength, white
 * balance) and a list of advice notes for one body and lens. Setup::from picks the kit's main body
 * and lens from gear items through the catalogue and fills any gap from a fixed reference kit,
 * which is built once. calculate then runs chooseMode, the 180-degree shutter, an exposure balance
 * that goes into ISO or ND, and a series of checks. Each check appends a bilingual note, so the
 * notes keep the order the steps run in. The light table and the raw-name arrays are indexed by
 * enum value, so their rows must follow the enum order.
 */
#include "ExposureCalculator.h"

#include "AppLanguage.h"
#include "GearCatalog.h"
#include "GearItem.h"
#include "GearKind.h"
#include "NumberFormat.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// A value rounded half away from zero, as text. A value outside the integer
// range (never a catalogue or calculator value) prints as "%g" instead of
// overflowing.
QString rounded(double value)
{
    // The limit is half the long long maximum, so the cast below cannot overflow. An infinite or
    // NaN result takes the "%g" path.
    const double r = std::round(value);
    if (!std::isfinite(r) || std::fabs(r) > double(std::numeric_limits<long long>::max() / 2))
        return NumberFormat::g(r);
    return NumberFormat::integer(static_cast<long long>(r));
}

// The catalogue entry of the main item among the given kinds: the first marked
// item, else the first item; nullptr when there is none or it is not linked
// (another, linked item of those kinds does not stand in for it).
const GearModel *primary(const QList<GearItem *> &items, std::initializer_list<GearKind> kinds)
{
    // Keeps the first item of a matching kind in case no matching item is marked primary.
    const GearItem *first = nullptr;
    for (const GearItem *item : items) {
        // The raw kind goes through gearKindOrOther, so an unknown kind counts as "other" and
        // matches only when other is requested.
        const GearKind kind = gearKindOrOther(item->kindRaw());
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            continue;
        // A marked item decides at once, even when GearCatalog finds no entry for it. The caller
        // then falls back to the default, not to another item.
        if (item->isPrimary())
            return GearCatalog::model(*item);
        if (!first)
            first = item;
    }
    return first ? GearCatalog::model(*first) : nullptr;
}

// A body with a fixed lens overrides whatever lens was chosen, including the label shown for it.
ExposureCalculator::Setup withBuiltInLens(ExposureCalculator::Setup setup)
{
    if (setup.body.fixedLens) {
        setup.lens = *setup.body.fixedLens;
        setup.lensName = setup.lens.shortName();
    }
    return setup;
}

} // namespace

QString ExposureCalculator::focalRange(const LensSpec &lens, double crop)
{
    // Each end is scaled by the crop and rounded, e.g. a 24–70 lens at 1.5 gives "~36-105mm". A
    // prime at 50 with crop 1.5 gives 75 at both ends and prints "~75mm".
    const QString a = rounded(lens.focalMin * crop);
    const QString b = rounded(lens.focalMax * crop);
    return QLatin1Char('~') + (a == b ? b : a + QLatin1Char('-') + b) + QLatin1String("mm");
}

const ExposureCalculator::Setup &ExposureCalculator::Setup::defaultSetup()
{
    // The function-local static is built on the first call only, and C++ makes that construction
    // thread-safe. Every later call returns the same object.
    static const Setup setup = [] {
        const GearModel *body = GearCatalog::model(u"sony-a7v");
        const GearModel *lens = GearCatalog::model(u"sigma-24-70-dgdn-art");
        // Both rows are part of the built-in catalogue; without them the data is broken.
        if (!body || !body->body || !lens || !lens->lens)
            qFatal("The built-in catalogue lacks the reference body or lens");
        // The reference body may itself have a built-in lens, so the default goes through the same
        // substitution as any other setup.
        return withBuiltInLens({body->displayName(), lens->displayName(), *body->body, *lens->lens});
    }();
    return setup;
}

ExposureCalculator::Setup ExposureCalculator::Setup::from(const QList<GearItem *> &items)
{
    const Setup &fallback = defaultSetup();
    // Starting from a copy of the default means a kit missing a body or a lens keeps the reference
    // one for that part only.
    Setup setup = fallback;

    const GearModel *body = primary(items, {GearKind::camera});
    // An entry without body specifications (not a camera entry) is skipped, as though the kit had
    // no body.
    if (body && body->body) {
        setup.bodyName = body->displayName();
        setup.body = *body->body;
    }
    const GearModel *lens = primary(items, {GearKind::zoomLens, GearKind::primeLens});
    // Zoom and prime lenses compete as one group: a marked prime beats an unmarked zoom, and
    // otherwise the first lens of either kind wins.
    if (lens && lens->lens) {
        setup.lensName = lens->displayName();
        setup.lens = *lens->lens;
    }
    return withBuiltInLens(std::move(setup));
}

// ---- Vocabularies ----

namespace {

struct LightRow {
    const char *raw;
    double ev;
    qint64 kelvin;
    const char *en;
    const char *pt;
};

// Rows are indexed by LightCondition's value in row(), so they must stay in the enum's declaration
// order. ev is scene brightness at ISO 100, and kelvin is the white balance suggested for that
// light.
constexpr std::array<LightRow, 6> lights = {{
    {"brightSun", 15, 5600, "Bright sun", "Sol forte"},
    {"overcast", 12, 6500, "Overcast", "Nublado"},
    {"openShade", 12.5, 7000, "Open shade", "Sombra aberta"},
    {"brightInterior", 8, 4300, "Bright interior / office", "Interior claro / escritório"},
    {"dimInterior", 6, 3200, "Dim interior / church", "Interior escuro / igreja"},
    {"streetNight", 4, 3600, "Street at night", "Rua à noite"},
}};

const LightRow &row(LightCondition light) { return lights[std::size_t(light)]; }

} // namespace

const char *EnumTraits<Look>::raw(Look look)
{
    // Indexed by Look's value, so the order must match the enum declaration.
    static constexpr const char *names[] = {"cinematic", "standard", "slowMo2x", "slowMo4x", "extremeSlowMo"};
    return names[std::size_t(look)];
}

const char *EnumTraits<PictureProfile>::raw(PictureProfile profile)
{
    static constexpr const char *names[] = {"sCinetone", "hlg", "sLog3"};
    return names[std::size_t(profile)];
}

const char *EnumTraits<LightCondition>::raw(LightCondition light) { return row(light).raw; }

double sceneEV(LightCondition light) { return row(light).ev; }

qint64 whiteBalanceK(LightCondition light) { return row(light).kelvin; }

L label(LightCondition light) { return L(row(light).en, row(light).pt); }

QString label(PictureProfile profile, const BodySpec &body)
{
    switch (profile) {
    case PictureProfile::sCinetone:
        // Only Sony calls its clean profile S-Cinetone; its log names start with "S-".
        if (body.logName.startsWith(QLatin1String("S-")))
            return QStringLiteral("S-Cinetone");
        return L("Standard", "Padrão").text();
    case PictureProfile::hlg:
        return QStringLiteral("HLG");
    case PictureProfile::sLog3:
        // A body without a log profile gets a generic localised name in place of the log name.
        return body.logName.isEmpty() ? L("Flat profile", "Perfil plano").text() : body.logName;
    }
    return {};
}

std::optional<QString> CalculatorResult::ndLabel() const
{
    // Rounding to whole stops means under half a stop gives no label. The negated test also
    // rejects NaN.
    const double n = std::round(ndStops);
    if (!(n >= 1))
        return std::nullopt;
    // Filters stop at ND1024 (10 stops); the stop count keeps the true need.
    const qint64 factor = qint64(1) << int(std::min(n, 10.0));
    // Example: ndStops 6.3 gives ND64 (6 stops), while 12 gives ND1024 (12 stops) because the
    // shift is capped at 10 and the count is not.
    return QLatin1String("ND") + NumberFormat::integer(factor) + QLatin1String(" (") + rounded(n) +
           QLatin1String(" stops)");
}

// ---- Video engine ----

namespace {

using namespace Qt::StringLiterals;

using Note = CalculatorResult::Note;
using Severity = CalculatorResult::Severity;

QString num(qint64 n) { return NumberFormat::integer(n); }

Note warning(const QString &en, const QString &pt) { return {Severity::warning, L(en, pt)}; }
Note info(const QString &en, const QString &pt) { return {Severity::info, L(en, pt)}; }

qint64 wantedFPS(Look look, Region region)
{
    const bool pal = region == Region::pal50Hz;
    switch (look) {
    case Look::cinematic:
        return pal ? 25 : 24;
    case Look::standard:
        return pal ? 25 : 30;
    case Look::slowMo2x:
        return pal ? 50 : 60;
    case Look::slowMo4x:
        return pal ? 100 : 120;
    case Look::extremeSlowMo:
        return pal ? 200 : 240;
    }
    // Only reached for a value outside the enum. It falls back to the PAL base rate.
    return 25;
}

// Slow motion is conformed to the cinematic cadence; only "standard" edits at the base rate.
qint64 timelineFPSFor(Look look, Region region)
{
    const bool pal = region == Region::pal50Hz;
    if (look == Look::standard)
        return pal ? 25 : 30;
    return pal ? 25 : 24;
}

// Picks the 4K or Full HD mode that reaches the wanted rate; may lower the rate.
void chooseMode(qint64 fps, const ExposureCalculator::Setup &setup, CalculatorResult &result)
{
    const BodySpec &body = setup.body;
    const QString rate = num(fps);

    // The modes are tried from least to most compromise: full-width 4K first, then cropped
    // high-frame-rate 4K, then Full HD.
    if (body.fullWidthFPS >= fps) {
        result.recordFPS = fps;
        result.recordingMode = L(u"4K "_s + rate + u"p, full width"_s, u"4K "_s + rate + u"p, largura total"_s);
        result.cropFactor = 1;
        return;
    }

    if (body.highFPS && body.highFPS->fps >= fps) {
        const double crop = body.highFPS->crop;
        result.recordFPS = fps;
        result.cropFactor = crop;
        // A crop this small frames the same in practice, so it earns no warning.
        if (!(crop > 1.05)) {
            result.recordingMode = L::both(u"4K "_s + rate + u"p"_s);
            return;
        }
        // The crop is shown to one decimal, e.g. 1.13 prints as 1.1. The framing uses the sensor
        // crop times the mode crop.
        const QString c = NumberFormat::g(std::round(crop * 10) / 10);
        const QString range = ExposureCalculator::focalRange(setup.lens, body.sensorCrop * crop);
        result.recordingMode =
            L(u"4K "_s + rate + u"p, cropped "_s + c + u"×"_s, u"4K "_s + rate + u"p, recorte "_s + c + u"×"_s);
        result.notes.append(
            warning(u"This mode crops "_s + c + u"×: your lens frames like "_s + range + u". Step back or go wider."_s,
                    u"Este modo recorta "_s + c + u"×: a tua objetiva enquadra como "_s + range +
                        u". Afasta-te ou abre o plano."_s));
        return;
    }

    if (body.fhdMaxFPS < fps) {
        const QString max = num(body.fhdMaxFPS);
        result.notes.append(warning(
            u"The "_s + setup.bodyName + u" can't record "_s + rate + u"p. Using its maximum, "_s + max + u"p."_s,
            u"A "_s + setup.bodyName + u" não grava a "_s + rate + u"p. A usar o máximo, "_s + max + u"p."_s));
        // The rate is lowered here, and calculate later derives the shutter from it and checks it
        // against PAL flicker.
        fps = body.fhdMaxFPS;
    } else {
        result.notes.append(
            warning(u"Full HD only: fine for short slow-mo moments, softer than 4K."_s,
                    u"Só Full HD: serve para momentos curtos em câmara lenta, menos nítido do que 4K."_s));
    }
    const QString used = num(fps);
    result.recordFPS = fps;
    result.recordingMode =
        L(u"Full HD "_s + used + u"p (slow motion mode)"_s, u"Full HD "_s + used + u"p (modo câmara lenta)"_s);
    result.cropFactor = 1;
}

Note profileNote(PictureProfile profile)
{
    switch (profile) {
    case PictureProfile::sCinetone:
        return info(u"Best place to start: pleasing skin tones straight out of camera, no grading needed."_s,
                    u"O melhor ponto de partida: tons de pele bonitos direto da câmara, sem correção de cor."_s);
    case PictureProfile::hlg:
        return info(u"More dynamic range than S-Cinetone, still easy to grade. Good for high-contrast scenes."_s,
                    u"Mais alcance dinâmico do que S-Cinetone e ainda fácil de corrigir. Bom para cenas de alto "_s
                    u"contraste."_s);
    case PictureProfile::sLog3:
        break;
    }
    return info(
        u"Maximum dynamic range but flat footage. Expose +1 to +1.7 stops over (ETTR), monitor with a LUT, "_s
        u"and grade in post."_s,
        u"Máximo alcance dinâmico mas imagem lavada. Sobre-expõe +1 a +1,7 stops (ETTR), monitoriza com LUT e "_s
        u"corrige na pós."_s);
}

} // namespace

CalculatorResult ExposureCalculator::calculate(const CalculatorInput &input, const Setup &setup)
{
    const BodySpec &body = setup.body;
    const LensSpec &lens = setup.lens;
    const bool pal = input.region == Region::pal50Hz;
    CalculatorResult result;

    // The edit rate depends only on look and region, not on what the body can record.
    result.timelineFPS = timelineFPSFor(input.look, input.region);
    // chooseMode must run first: the shutter, the flicker check and the order of the notes all
    // depend on the recordFPS it sets.
    chooseMode(wantedFPS(input.look, input.region), setup, result);

    // The 180-degree rule.
    result.shutterDenominator = nearestInStops(shutterSpeeds, 2.0 * double(result.recordFPS));

    // An f-number wider than the lens can open (or no number at all) becomes the lens's widest.
    const bool stoppedDown = std::isfinite(input.aperture) && input.aperture > lens.maxAperture;
    // A larger f-number is a narrower opening. Anything at or below the lens maximum, and NaN,
    // becomes the lens maximum.
    result.aperture = stoppedDown ? input.aperture : lens.maxAperture;

    const bool logInUse = input.profile == PictureProfile::sLog3 && !body.logName.isEmpty();
    // Log on a body that has it starts from the body's minimum log ISO. Every other case uses ISO
    // 100.
    const double baseISO = logInUse ? double(body.logMinISO) : 100.0;

    // Stops of light to spare at base ISO; log is exposed 1.3 stops brighter.
    double spare = sceneEV(input.light) + std::log2(baseISO / 100.0) -
                   std::log2(double(result.shutterDenominator) * result.aperture * result.aperture);
    if (logInUse)
        spare -= 1.3;

    if (spare < 0) {
        // Example: street at night (EV 4) at 1/50 and f/2.8 gives spare ≈ −4.61. The needed ISO is
        // about 100 × 24.4 ≈ 2442, which rounds to 2500 in the table, leaving nothing under.
        const double need = baseISO * std::exp2(-spare);
        // Capped at 6400, the top of isoValues. Any stops still missing are reported by the
        // warning below.
        const double target = std::min(std::round(need), 6400.0);
        result.iso = nearestInStops(isoValues, target);
        result.ndStops = 0;
        // A negative value means the chosen table ISO slightly overshoots. Only more than half a
        // stop short earns a warning.
        const double remaining = std::log2(need / double(result.iso));
        if (remaining > 0.5) {
            const QString stops = NumberFormat::fixed(remaining, 1);
            const QString iso = num(result.iso);
            result.notes.append(warning(u"Still about "_s + stops + u" stops under at ISO "_s + iso +
                                            u". Add light, or open up to a faster lens."_s,
                                        u"Ainda cerca de "_s + stops + u" stops subexposto a ISO "_s + iso +
                                            u". Acrescenta luz ou usa uma objetiva mais luminosa."_s));
        }
    } else {
        // Enough light keeps the base ISO. The whole surplus goes to the ND strength, unrounded
        // and uncapped.
        result.iso = qint64(baseISO);
        // Broken lens data can leave no number here; then no filter is asked for.
        result.ndStops = std::isnan(spare) ? 0 : spare;
        if (spare > 8)
            result.notes.append(
                warning(u"Very bright: most variable NDs top out at ~8 stops. Stop down to f/5.6–f/8 too."_s,
                        u"Muita luz: a maioria dos ND variáveis chega a ~8 stops. Fecha também para f/5.6–f/8."_s));
    }

    // Only a lowered Full HD rate can miss the 25-based cadence.
    if (pal && result.recordFPS % 25 != 0) {
        const QString fps = num(result.recordFPS);
        result.notes.append(
            warning(fps + u"fps under 50 Hz lights may flicker."_s, fps + u"fps com luzes a 50 Hz pode tremeluzir."_s));
    }

    // Log asked for on a body with none replaces the profile note with flat-profile advice, and
    // logInUse stays false, so exposure used ISO 100 and no offset.
    if (input.profile == PictureProfile::sLog3 && body.logName.isEmpty()) {
        result.notes.append(
            warning(u"The "_s + setup.bodyName +
                        u" has no log profile: use its flattest picture profile (contrast and "_s
                        u"sharpness down) and protect the highlights."_s,
                    u"A "_s + setup.bodyName +
                        u" não tem perfil log: usa o perfil de imagem mais plano (contraste e nitidez "_s
                        u"em baixo) e protege as altas luzes."_s));
    } else {
        result.notes.append(profileNote(input.profile));
    }

    if (logInUse) {
        const QString iso = num(body.logMinISO);
        result.notes.append(info(body.logName + u" starts at ISO "_s + iso + u" on the "_s + setup.bodyName +
                                     u". Confirm in your menus."_s,
                                 u"O "_s + body.logName + u" começa em ISO "_s + iso + u" na "_s + setup.bodyName +
                                     u". Confirma nos menus."_s));
    }

    // The warning appears only when neither the body nor the lens stabilises.
    if (!body.hasIBIS && !lens.hasOIS)
        result.notes.append(warning(u"No stabilisation in body or lens: use a tripod, slider or gimbal."_s,
                                    u"Sem estabilização no corpo nem na objetiva: usa tripé, slider ou gimbal."_s));

    result.whiteBalanceK = whiteBalanceK(input.light);
    const QString kelvin = num(result.whiteBalanceK);
    result.notes.append(info(u"Set white balance manually to "_s + kelvin + u"K. Never use auto WB on client work."_s,
                             u"Define o equilíbrio de brancos manualmente para "_s + kelvin +
                                 u"K. Nunca uses WB automático em trabalhos para clientes."_s));
    return result;
}
