/*
 * Serves On Set mode's screen for one shoot. Getters work out counts, settings, the next shot and
 * titles from the records each time they are read. The two row models, by contrast, hold snapshots
 * that only refreshPhases and refreshLists update. Store changes to shoots, shots, checklist items
 * or gear reach recordsChanged, which updates the phase tiles and emits changed at once but
 * rebuilds the list rows on a deferred timer. The screen's own state is the selected phase, an
 * optional chosen light and whether the settings card shows.
 */
#include "OnSetLogic.h"
#include "TechniqueLibrary.h"

#include "CalculatorLogic.h"
#include "ChecklistItem.h"
#include "Clock.h"
#include "GearItem.h"
#include "L.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "Shoot.h"
#include "ShootType.h"
#include "Shot.h"
#include "Technique.h"
#include "TechniqueLibrary.h"
#include "TextBounds.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QTimer>
#include <QVariantMap>

namespace {

// Only phases listed in ChecklistPhases::onSet pass this check, so setPhaseRaw ignores any other
// phase.
bool isOnSetPhase(ChecklistPhase phase)
{
    for (ChecklistPhase p : ChecklistPhases::onSet)
        if (p == phase)
            return true;
    return false;
}

QList<Shot *> mustHaves(const Shoot *shoot)
{
    QList<Shot *> out;
    if (!shoot)
        return out;
    for (Shot *s : shoot->orderedShots())
        if (s->priority() == ShotPriority::mustHave)
            out << s;
    return out;
}

int doneCount(const QList<Shot *> &shots)
{
    int n = 0;
    for (const Shot *s : shots)
        n += s->done() ? 1 : 0;
    return n;
}

QString fraction(int done, int total)
{
    return NumberFormat::integer(done) + QLatin1Char('/') + NumberFormat::integer(total);
}

} // namespace

OnSetLogic::OnSetLogic(QObject *parent) : OnSetLogic(ModelContext::main(), parent) {}

OnSetLogic::OnSetLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    if (m_context)
        whenChanged<Shoot, Shot, ChecklistItem, GearItem>(m_context, this, [this] { recordsChanged(); });
    connect(&Preferences::instance(), &Preferences::regionChanged, this, &OnSetLogic::changed);
    m_rows.setLists({}, {}); // the checklist's title shows even without a shoot
    refreshPhases();
}

ChecklistPhase OnSetLogic::defaultPhase(const Shoot *shoot, const QDateTime &now)
{
    if (!shoot)
        return ChecklistPhase::prep;
    const QList<Shot *> shots = shoot->orderedShots();
    // A done shot outweighs the date: a shoot with one of five shots done is rolling even on a
    // later day.
    if (doneCount(shots) > 0)
        return ChecklistPhase::rolling;
    // Both sides are turned to local time before their dates are compared, so the day follows the
    // device's time zone, not the stored one.
    if (shoot->date().toLocalTime().date() == now.toLocalTime().date())
        return ChecklistPhase::arrival;
    return ChecklistPhase::prep;
}

Shot *OnSetLogic::nextShot(const Shoot *shoot)
{
    if (!shoot)
        return nullptr;
    for (Shot *s : mustHaves(shoot))
        if (!s->done())
            return s;
    // When every must-have is done, or there are none, this takes the first undone shot in shoot
    // order, whatever its priority.
    for (Shot *s : shoot->orderedShots())
        if (!s->done())
            return s;
    return nullptr;
}

LightCondition OnSetLogic::defaultLight(const Shoot *shoot)
{
    return shoot && shoot->isIndoor() ? LightCondition::brightInterior : LightCondition::brightSun;
}

CalculatorInput OnSetLogic::settingsInput(const Shoot *shoot, std::optional<LightCondition> light, Region region,
                                          const ExposureCalculator::Setup &setup)
{
    CalculatorInput input;
    // A chosen light overrides the default; with none chosen, indoor shoots get bright interior
    // and all others bright sun.
    input.light = light.value_or(defaultLight(shoot));
    input.region = region;
    // Only the social shoot type gets the standard look; any other type, or no shoot, gets
    // cinematic.
    input.look = shoot && shoot->shootType() == ShootType::social ? Look::standard : Look::cinematic;
    input.profile = PictureProfile::sCinetone;
    input.aperture = setup.lens.maxAperture;
    return input;
}

QObject *OnSetLogic::shootObject() const { return m_shoot; }

void OnSetLogic::setShoot(QObject *shoot)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    if (s == m_shoot)
        return;
    m_shoot = s;
    refreshLists();
    refreshPhases();
    emit shootChanged();
    emit lightChanged(); // the default light is the shoot's
    emit changed();
}

QString OnSetLogic::title() const { return m_shoot ? TextBounds::line(m_shoot->title()) : QString(); }

QString OnSetLogic::phaseRaw() const { return QString::fromLatin1(EnumTraits<ChecklistPhase>::raw(m_phase)); }

void OnSetLogic::setPhaseRaw(const QString &raw)
{
    const ChecklistPhase phase = checklistPhaseOrPrep(raw);
    if (!isOnSetPhase(phase) || phase == m_phase)
        return;
    m_phase = phase;
    refreshLists();
    refreshPhases();
    emit phaseChanged();
}

void OnSetLogic::setShowSettings(bool show)
{
    if (show == m_showSettings)
        return;
    m_showSettings = show;
    emit showSettingsChanged();
}

// While no light is chosen this reports the default light, so the picker shows the light the
// calculation uses.
int OnSetLogic::lightIndex() const { return int(m_light.value_or(defaultLight(m_shoot))); }

void OnSetLogic::setLightIndex(int index)
{
    const auto &all = EnumTraits<LightCondition>::all;
    if (index < 0 || index >= int(all.size()))
        return;
    // Picking the light that is already the default still stores it, which fixes it against later
    // shoot changes; only picking the stored value again is ignored.
    if (m_light == all[size_t(index)])
        return;
    m_light = all[size_t(index)];
    emit lightChanged();
    emit changed();
}

QStringList OnSetLogic::lightLabels() const
{
    QStringList out;
    for (LightCondition light : EnumTraits<LightCondition>::all)
        out << label(light).text();
    return out;
}

int OnSetLogic::shotsDone() const { return m_shoot ? doneCount(m_shoot->orderedShots()) : 0; }

int OnSetLogic::shotTotal() const { return m_shoot ? int(m_shoot->orderedShots().size()) : 0; }

QString OnSetLogic::shotCount() const { return fraction(shotsDone(), shotTotal()); }

QString OnSetLogic::mustHaveCount() const
{
    const QList<Shot *> must = mustHaves(m_shoot);
    return QStringLiteral("★ ") + fraction(doneCount(must), int(must.size()));
}

bool OnSetLogic::mustHavesDone() const
{
    const QList<Shot *> must = mustHaves(m_shoot);
    // With no must-haves this is true, since zero done equals zero total.
    return doneCount(must) == must.size();
}

bool OnSetLogic::settingsShown() const
{
    return m_phase == ChecklistPhase::setup || m_phase == ChecklistPhase::rolling;
}

CalculatorResult OnSetLogic::result() const
{
    // Gear is fetched and the calculation runs again on every call, so tiles and recordingMode
    // each compute it separately.
    const QList<GearItem *> gear = m_context ? m_context->fetch<GearItem>() : QList<GearItem *>();
    const ExposureCalculator::Setup setup = ExposureCalculator::Setup::from(gear);
    return ExposureCalculator::calculate(settingsInput(m_shoot, m_light, Preferences::instance().region(), setup),
                                         setup);
}

QVariantList OnSetLogic::tiles() const { return CalculatorTexts::settingsTiles(result()); }

QString OnSetLogic::recordingMode() const { return result().recordingMode.text(); }

QObject *OnSetLogic::nextShotObject() const { return nextShot(m_shoot); }

QString OnSetLogic::nextTitle() const
{
    const Shot *shot = nextShot(m_shoot);
    return shot ? TextBounds::line(shot->title()) : QString();
}

QString OnSetLogic::nextLine() const
{
    const Shot *shot = nextShot(m_shoot);
    if (!shot)
        return {};
    const std::optional<Technique> technique = TechniqueLibrary::technique(*shot);
    // A shot whose technique is not found gives no line at all, rather than a partial one.
    if (!technique)
        return {};
    return QStringList{label(shot->size()).text(), TextBounds::line(shot->lens()), technique->name.text()}.join(
        QStringLiteral(" · "));
}

QString OnSetLogic::checklistTitle() const
{
    if (m_phase == ChecklistPhase::rolling)
        return L("Don't forget", "Não te esqueças").text();
    return label(m_phase).text();
}

void OnSetLogic::appear()
{
    // Appearing resets only the phase; the chosen light and the settings card keep their state.
    const ChecklistPhase phase = defaultPhase(m_shoot, Clock::now());
    if (phase == m_phase)
        return;
    m_phase = phase;
    refreshLists();
    refreshPhases();
    emit phaseChanged();
}

void OnSetLogic::recordsChanged()
{
    // The tiles keep their delegates through any change, so their counts follow at once.
    refreshPhases();
    emit changed();
    // Rows are rebuilt after the current event, so a row that changed the
    // list is never torn down inside its own handler.
    if (m_pending)
        return;
    // Several changes within one event queue a single rebuild; m_pending clears when that rebuild
    // runs.
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        refreshLists();
    });
}

void OnSetLogic::refreshLists()
{
    QList<Shot *> shots;
    QList<ChecklistItem *> items;
    // A shoot that is deleted but still held by the pointer gives empty lists, just as no shoot
    // does.
    if (m_shoot && !m_shoot->isDeleted()) {
        shots = m_shoot->orderedShots();
        items = m_shoot->items(m_phase);
    }
    // The shots are rows only while rolling.
    m_rows.setLists(m_phase == ChecklistPhase::rolling ? shots : QList<Shot *>(), items);
    // listsChanged fires only when the set of shot or item records differs from the last snapshot,
    // not when a record's fields change.
    if (shots == m_shots && items == m_items)
        return;
    m_shots = shots;
    m_items = items;
    emit listsChanged();
}

void OnSetLogic::refreshPhases()
{
    m_phases.update(m_shoot && !m_shoot->isDeleted() ? m_shoot.data() : nullptr, m_phase);
}
