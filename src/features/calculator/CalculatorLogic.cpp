/*
 * Turns the two calculators' inputs into the lists, labels and tiles their QML screens bind to.
 * Each logic object stores only the user's choices. On every read it rebuilds the setup from the
 * context's GearItem records and recomputes the result. So a kit edit, or for video a region
 * change, is announced through the single changed signal, and every property rereads. Index
 * setters map a list position to an enum case in EnumTraits order. Value setters ignore
 * non-positive or unchanged values, so changed fires only on a real change.
 */
#include "CalculatorLogic.h"

#include "GearItem.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {

QVariantMap tile(const QString &label, const QString &value, bool highlight = false)
{
    return {
        {QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("highlight"), highlight}};
}

// With no context, or once the QPointer has cleared, the setup is built from an empty list rather
// than failing.
QList<GearItem *> gearOf(ModelContext *context) { return context ? context->fetch<GearItem>() : QList<GearItem *>(); }

// Follows the kit (any GearItem edit) and calls back.
template <class Logic> void followKit(Logic *logic, ModelContext *context)
{
    if (!context)
        return;
    // One changed signal is enough for every GearItem edit, since each derived property reads the
    // setup anew.
    whenChanged<GearItem>(context, logic, [logic] { emit logic->changed(); });
}

// An out-of-range index, including -1 from an empty selection, returns the fallback. Callers pass
// the current value as the fallback, so the setter sees no change and emits nothing. For example,
// with five Look cases, index 7 leaves m_input.look as it is.
template <class E> E caseAt(int index, E fallback)
{
    const auto &all = EnumTraits<E>::all;
    return index >= 0 && index < int(all.size()) ? all[size_t(index)] : fallback;
}

// A value cast into the enum but outside its cases falls through to an empty L.
L lookLabel(Look look)
{
    switch (look) {
    case Look::cinematic:
        return L("Cinematic", "Cinematográfico");
    case Look::standard:
        return L("Web / corporate", "Web / corporativo");
    case Look::slowMo2x:
        return L("Slow motion 2×", "Câmara lenta 2×");
    case Look::slowMo4x:
        return L("Slow motion 4×", "Câmara lenta 4×");
    case Look::extremeSlowMo:
        return L("Extreme slow motion 8×", "Câmara lenta extrema 8×");
    }
    return L();
}

L subjectLabel(PhotoSubject subject)
{
    switch (subject) {
    case PhotoSubject::portrait:
        return L("Portrait / still person", "Retrato / pessoa parada");
    case PhotoSubject::walking:
        return L("People walking, events", "Pessoas a andar, eventos");
    case PhotoSubject::fastAction:
        return L("Kids, dancing, sport", "Crianças, dança, desporto");
    case PhotoSubject::landscapeTripod:
        return L("Landscape / product on tripod", "Paisagem / produto em tripé");
    case PhotoSubject::nightHandheld:
        return L("Night, handheld", "Noite, na mão");
    }
    return L();
}

L depthLabel(DepthChoice depth)
{
    switch (depth) {
    case DepthChoice::shallow:
        return L("Blurry background", "Fundo desfocado");
    case DepthChoice::medium:
        return L("Balanced", "Equilibrado");
    case DepthChoice::deep:
        return L("Everything sharp", "Tudo nítido");
    }
    return L();
}

// Both calculators use this list, so the light labels and lightIndex follow the same EnumTraits
// order on both screens.
QStringList lightLabelList()
{
    QStringList labels;
    for (LightCondition light : EnumTraits<LightCondition>::all)
        labels << label(light).text();
    return labels;
}

// The comparison is exact, so a value not taken from the list, such as f/1.7 set directly, gives
// -1.
int indexOf(const QList<double> &options, double value)
{
    const auto it = std::find(options.begin(), options.end(), value);
    return it == options.end() ? -1 : int(it - options.begin());
}

} // namespace

namespace CalculatorTexts {

QVariantList settingsTiles(const CalculatorResult &result)
{
    // The ND tile is highlighted only when the engine names a filter; otherwise it reads None.
    const std::optional<QString> nd = result.ndLabel();
    return {
        tile(QStringLiteral("FPS"), NumberFormat::integer(result.recordFPS) + QLatin1Char('p')),
        tile(L("Shutter", "Obturador").text(), QStringLiteral("1/") + NumberFormat::integer(result.shutterDenominator)),
        tile(QStringLiteral("ISO"), NumberFormat::integer(result.iso)),
        tile(L("Aperture", "Abertura").text(), QStringLiteral("f/") + NumberFormat::g(result.aperture)),
        tile(QStringLiteral("WB"), NumberFormat::integer(result.whiteBalanceK) + QLatin1Char('K')),
        tile(QStringLiteral("ND"), nd ? *nd : L("None", "Nenhum").text(), nd.has_value()),
    };
}

QVariantList notes(const QList<CalculatorResult::Note> &notes)
{
    QVariantList list;
    for (const CalculatorResult::Note &note : notes)
        list << QVariantMap{{QStringLiteral("text"), note.text.text()},
                            {QStringLiteral("warning"), note.severity == CalculatorResult::Severity::warning}};
    return list;
}

// For a 24–105 zoom the candidates are 24, 35, 50, 70, 85, 135 and 105. 135 is out of range, so
// the sorted result is 24, 35, 50, 70, 85, 105. Repeats are dropped: a 35–70 zoom gives 35, 50,
// 70.
QList<double> focalOptions(const LensSpec &lens)
{
    if (lens.focalMin == lens.focalMax)
        return {lens.focalMin};
    QList<double> options;
    for (double focal : {lens.focalMin, 35.0, 50.0, 70.0, 85.0, 135.0, lens.focalMax})
        if (focal >= lens.focalMin && focal <= lens.focalMax && !options.contains(focal))
            options << focal;
    std::sort(options.begin(), options.end());
    return options;
}

QList<double> apertureOptions(const LensSpec &lens)
{
    QList<double> options;
    for (double aperture : {1.4, 1.8, 2.0, 2.8, 4.0, 5.6, 8.0, 11.0})
        if (aperture >= lens.maxAperture - 0.01 && options.size() < 5)
            options << aperture;
    return options;
}

} // namespace CalculatorTexts

// ---- video

VideoCalculatorLogic::VideoCalculatorLogic(QObject *parent) : VideoCalculatorLogic(ModelContext::main(), parent) {}

VideoCalculatorLogic::VideoCalculatorLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    followKit(this, context);
    connect(&Preferences::instance(), &Preferences::regionChanged, this, &VideoCalculatorLogic::changed);
}

ExposureCalculator::Setup VideoCalculatorLogic::setup() const
{
    return ExposureCalculator::Setup::from(gearOf(m_context));
}

CalculatorResult VideoCalculatorLogic::result() const
{
    // The region is read from preferences at each call, not kept in m_input, so the regionChanged
    // connection is what keeps the screen current.
    CalculatorInput input = m_input;
    input.region = Preferences::instance().region();
    return ExposureCalculator::calculate(input, setup());
}

int VideoCalculatorLogic::apertureIndex() const { return indexOf(apertures(), m_input.aperture); }

void VideoCalculatorLogic::setLookIndex(int index)
{
    const Look look = caseAt(index, m_input.look);
    if (look == m_input.look)
        return;
    m_input.look = look;
    emit changed();
}

void VideoCalculatorLogic::setLightIndex(int index)
{
    const LightCondition light = caseAt(index, m_input.light);
    if (light == m_input.light)
        return;
    m_input.light = light;
    emit changed();
}

void VideoCalculatorLogic::setProfileIndex(int index)
{
    const PictureProfile profile = caseAt(index, m_input.profile);
    if (profile == m_input.profile)
        return;
    m_input.profile = profile;
    emit changed();
}

void VideoCalculatorLogic::setAperture(double aperture)
{
    // Writing !(aperture > 0) also rejects NaN, which a plain <= 0 test would let through.
    if (!(aperture > 0) || aperture == m_input.aperture)
        return;
    m_input.aperture = aperture;
    emit changed();
}

void VideoCalculatorLogic::pickAperture(int index)
{
    const QList<double> options = apertures();
    // The options are recomputed at the call, so an index taken before a kit change may now pick a
    // different stop.
    if (index >= 0 && index < options.size())
        setAperture(options[index]);
}

QStringList VideoCalculatorLogic::lookLabels() const
{
    QStringList labels;
    for (Look look : EnumTraits<Look>::all)
        labels << lookLabel(look).text();
    return labels;
}

QStringList VideoCalculatorLogic::lightLabels() const { return lightLabelList(); }

QStringList VideoCalculatorLogic::profileLabels() const
{
    // Profile labels depend on the body, so a kit change can rename them while profileIndex stays
    // the same.
    const BodySpec body = setup().body;
    QStringList labels;
    for (PictureProfile profile : EnumTraits<PictureProfile>::all)
        labels << label(profile, body);
    return labels;
}

QStringList VideoCalculatorLogic::apertureLabels() const
{
    QStringList labels;
    for (double aperture : apertures())
        labels << QStringLiteral("f/") + NumberFormat::g(aperture);
    return labels;
}

QString VideoCalculatorLogic::framesLikeText() const
{
    const CalculatorResult r = result();
    // A crop of 1.05 or less counts as none, and so does NaN. focalRange gets the body's sensor
    // crop times the mode's crop: a 1.5 body in a 1.2 mode gives 1.8.
    if (!(r.cropFactor > 1.05))
        return {};
    const ExposureCalculator::Setup s = setup();
    return ExposureCalculator::focalRange(s.lens, s.body.sensorCrop * r.cropFactor);
}

QString VideoCalculatorLogic::timelineText() const
{
    const CalculatorResult r = result();
    // A zero timeline rate returns early, before the division. For example, 120 recorded on a 24
    // timeline reads "24fps → 5× slower".
    if (r.recordFPS == r.timelineFPS || r.timelineFPS == 0)
        return {};
    return NumberFormat::integer(r.timelineFPS) + QStringLiteral("fps → ") +
           NumberFormat::fixed(double(r.recordFPS) / double(r.timelineFPS), 0) + QStringLiteral("× ") +
           L("slower", "mais lento").text();
}

void VideoCalculatorLogic::appear()
{
    // A stored aperture at or below the lens's widest is raised to it: f/1.4 on an f/2.8 lens
    // becomes 2.8. When the two are equal, setAperture returns without emitting.
    const double widest = setup().lens.maxAperture;
    if (m_input.aperture <= widest)
        setAperture(widest);
}

// ---- photo

PhotoCalculatorLogic::PhotoCalculatorLogic(QObject *parent) : PhotoCalculatorLogic(ModelContext::main(), parent) {}

PhotoCalculatorLogic::PhotoCalculatorLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    followKit(this, context);
}

ExposureCalculator::Setup PhotoCalculatorLogic::setup() const
{
    return ExposureCalculator::Setup::from(gearOf(m_context));
}

int PhotoCalculatorLogic::focalIndex() const { return indexOf(focalOptions(), m_input.focal); }

void PhotoCalculatorLogic::setSubjectIndex(int index)
{
    const PhotoSubject subject = caseAt(index, m_input.subject);
    if (subject == m_input.subject)
        return;
    m_input.subject = subject;
    emit changed();
}

void PhotoCalculatorLogic::setDepthIndex(int index)
{
    const DepthChoice depth = caseAt(index, m_input.depth);
    if (depth == m_input.depth)
        return;
    m_input.depth = depth;
    emit changed();
}

void PhotoCalculatorLogic::setLightIndex(int index)
{
    const LightCondition light = caseAt(index, m_input.light);
    if (light == m_input.light)
        return;
    m_input.light = light;
    emit changed();
}

void PhotoCalculatorLogic::setFocal(double focal)
{
    // The same NaN-rejecting test as setAperture; an equal focal emits nothing.
    if (!(focal > 0) || focal == m_input.focal)
        return;
    m_input.focal = focal;
    emit changed();
}

void PhotoCalculatorLogic::pickFocal(int index)
{
    const QList<double> options = focalOptions();
    // As with apertures, the list comes from the current lens, so the index is only meaningful
    // against the labels shown now.
    if (index >= 0 && index < options.size())
        setFocal(options[index]);
}

QStringList PhotoCalculatorLogic::subjectLabels() const
{
    QStringList labels;
    for (PhotoSubject subject : EnumTraits<PhotoSubject>::all)
        labels << subjectLabel(subject).text();
    return labels;
}

QStringList PhotoCalculatorLogic::depthLabels() const
{
    QStringList labels;
    for (DepthChoice depth : EnumTraits<DepthChoice>::all)
        labels << depthLabel(depth).text();
    return labels;
}

QStringList PhotoCalculatorLogic::lightLabels() const { return lightLabelList(); }

QStringList PhotoCalculatorLogic::focalLabels() const
{
    QStringList labels;
    // The value is truncated, not rounded, so 17.5 shows as 17mm.
    for (double focal : focalOptions())
        labels << NumberFormat::integer(static_cast<long long>(std::trunc(focal))) + QStringLiteral("mm");
    return labels;
}

QVariantList PhotoCalculatorLogic::tiles() const
{
    // One result is computed and read three times rather than recomputing it for each tile.
    const PhotoResult r = result();
    return {
        tile(L("Aperture", "Abertura").text(), QStringLiteral("f/") + NumberFormat::g(r.aperture)),
        tile(L("Shutter", "Obturador").text(), PhotoCalculator::label(r.shutter)),
        tile(QStringLiteral("ISO"), NumberFormat::integer(r.iso)),
    };
}

void PhotoCalculatorLogic::appear()
{
    // A focal the lens offers is kept: 50 on a 24–70 zoom stays, on an 85 prime it becomes 85. An
    // empty option list falls back to 50.
    const QList<double> options = focalOptions();
    if (!options.contains(m_input.focal))
        setFocal(options.isEmpty() ? 50.0 : options.first());
}
