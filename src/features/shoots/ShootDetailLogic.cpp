/*
 * Drives one shoot's detail screen. ShootDetailLogic holds a guarded pointer to the shoot,
 * regroups its ordered shots by segment text, and feeds the shot-row, checklist and deliverable
 * models, while header, lighting, audio, deliverable list and tab data are built fresh on each
 * read. Store changes to shoots, shots or checklist items collapse into one zero-delay refresh,
 * which instead signals shootRemoved once if the shoot has been deleted. Deliverables are decoded
 * on a worker until deliverableRows is first read; after that, refresh writes them straight into
 * the row model, and a generation counter drops stale decodes. ShotRowLogic gives one shot row its
 * size code, minutes, priority flag and technique, handing its changed signal to m_watch for the
 * current shot.
 */
#include "ShootDetailLogic.h"

#include "Saturating.h"

#include "AppLanguage.h"
#include "ChecklistItem.h"
#include "KnownPlace.h"
#include "NumberFormat.h"
#include "Playbook.h"
#include "Playbooks.h"
#include "Shoot.h"
#include "ShootTexts.h"
#include "Shot.h"
#include "SunCalculator.h"
#include "TechniqueLibrary.h"
#include "TextBounds.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QFutureWatcher>
#include <QHash>
#include <QLocale>
#include <QQuickItem>
#include <QTimeZone>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Separator inside one-line summaries: medium and type, place and indoor/outdoor, deliverable
// length and aspect.
const QString dot = QStringLiteral(" · ");

// Wraps each pointer as a QObject* QVariant so QML can read a plain list, keeping the input order.
QVariantList objects(const auto &list)
{
    QVariantList out;
    for (auto *o : list)
        out.append(QVariant::fromValue<QObject *>(o));
    return out;
}

} // namespace

ShootDetailLogic::ShootDetailLogic(QObject *parent) : QObject(parent)
{
    // Without a main context this object never refreshes by itself; with one, a burst of record
    // changes goes through scheduleRefresh and costs one refresh.
    if (ModelContext *context = ModelContext::main())
        whenChanged<Shoot, Shot, ChecklistItem>(context, this, [this] { scheduleRefresh(); });
}

QList<ShotSegment> ShootDetailLogic::segments(const QList<Shot *> &orderedShots)
{
    // Each text composed once and looked up by hash: a shoot of thousands of
    // shots is regrouped on every edit.
    QList<ShotSegment> out;
    QHash<QString, qsizetype> byKey;
    for (Shot *shot : orderedShots) {
        const QString &segment = shot->segment();
        // NFC normalisation puts the same text typed with a composed or a decomposed accent into
        // one segment; the segment's title keeps the first shot's spelling.
        const QString key = segment.normalized(QString::NormalizationForm_C);
        const auto it = byKey.constFind(key);
        if (it == byKey.cend()) {
            // byKey maps a key to its segment's index in out, so first appearance fixes segment
            // order: shots in segments A, B, A give [A: shots 1 and 3, B: shot 2].
            byKey.insert(key, out.size());
            out.append({segment, {shot}});
        } else {
            out[*it].shots.append(shot);
        }
    }
    return out;
}

Shot *ShootDetailLogic::addShot(Shoot *shoot)
{
    if (!shoot)
        return nullptr;
    // The new shot takes the last shot's segment, so it joins the final group; a shoot with no
    // shots gets order 1 in an "Extra" segment.
    const QList<Shot *> ordered = shoot->orderedShots();
    const Shot *last = ordered.isEmpty() ? nullptr : ordered.last();
    auto *shot = new Shot(last ? saturatingAdd(last->order(), 1) : 1, last ? last->segment() : QStringLiteral("Extra"),
                          L("New shot", "Novo plano").text(), ShotSize::medium, ShotAngle::eye,
                          QStringLiteral("lockedOff"), QStringLiteral("24-70mm"), ShotPriority::niceToHave, 5, false);
    // Only the link to the shoot is set here; nothing in this method regroups the screen's
    // segments.
    shot->setShoot(shoot);
    return shot;
}

QStringList ShootDetailLogic::statValues(const Shoot *shoot)
{
    // Minutes are summed over all shots and shown as hours to one decimal: 50 + 45 + 35 = 130
    // minutes is 2.1667 hours, handed to NumberFormat::fixed with one decimal.
    qint64 minutes = 0;
    qsizetype mustHaves = 0;
    for (const Shot *shot : shoot->shots()) {
        minutes = saturatingAdd(minutes, shot->minutes());
        // The stored priority text is compared, so only the exact string "mustHave" counts.
        if (shot->priorityRaw() == QLatin1String("mustHave"))
            ++mustHaves;
    }
    // The order is fixed as count, must-haves, hours; header() pairs these with its labels by
    // index.
    return {NumberFormat::integer(shoot->shots().size()), NumberFormat::integer(mustHaves),
            QStringLiteral("~") + NumberFormat::fixed(double(minutes) / 60.0, 1) + u'h'};
}

QString ShootDetailLogic::typeLine(const Shoot *shoot)
{
    return ShootTexts::mediumWord(shoot->medium()).text() + dot + ShootTexts::typeLabel(shoot->shootType()).text();
}

QString ShootDetailLogic::dateLine(const Shoot *shoot)
{
    const QLocale locale = AppLanguage::locale();
    // The date is shown in the device's local zone, not in the place's zone used for the sun
    // times.
    const QDateTime local = shoot->date().toLocalTime();
    return locale.toString(local.date(), QLocale::LongFormat) + u' ' +
           locale.toString(local.time(), QLocale::ShortFormat);
}

QString ShootDetailLogic::placeLine(const Shoot *shoot)
{
    return TextBounds::line(shoot->locationName()) + dot +
           (shoot->isIndoor() ? L("indoors", "interior") : L("outdoors", "exterior")).text();
}

QStringList ShootDetailLogic::sunLine(const SunTimes &sun, const QTimeZone &zone)
{
    const QLocale locale = AppLanguage::locale();
    auto at = [&](const QDateTime &instant) {
        // Each instant is moved into the place's zone and cut to hour and minute, so the seconds
        // never change the time shown.
        const QTime t = instant.toTimeZone(zone).time();
        return locale.toString(QTime(t.hour(), t.minute()), QLocale::ShortFormat);
    };
    // Golden hour is taken as one hour before sunset: a 20:45 sunset shows golden hour at 19:45.
    return {at(sun.sunrise), at(sun.sunset.addSecs(-3600)), at(sun.sunset)};
}

QList<L> ShootDetailLogic::lightingLines(const Shoot *shoot)
{
    const auto playbook = Playbooks::forType(shoot->shootType(), shoot->medium());
    // With no playbook for this type and medium, the light tab has no lines; otherwise the indoor
    // flag picks the list.
    if (!playbook)
        return {};
    return shoot->isIndoor() ? playbook->lightingIndoor : playbook->lightingOutdoor;
}

QList<L> ShootDetailLogic::audioLines(const Shoot *shoot)
{
    const auto playbook = Playbooks::forType(shoot->shootType(), shoot->medium());
    return playbook ? playbook->audio : QList<L>();
}

QObject *ShootDetailLogic::shootObject() const { return m_shoot; }

void ShootDetailLogic::setShoot(QObject *shoot)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    // Setting the same shoot again emits nothing and does not refresh.
    if (s == m_shoot)
        return;
    // A shoot that went away leaves the screen as it was until the screen closes:
    // tearing its rows down under a live layout gains nothing.
    if (!s && !m_shoot.isNull() && m_shoot->isDeleted())
        return;
    // shootChanged comes first, then refresh fills the segments and models, then headerChanged, so
    // the models are already filled when the header bindings read again.
    m_shoot = s;
    emit shootChanged();
    refresh();
    emit headerChanged();
}

void ShootDetailLogic::scheduleRefresh()
{
    // Deferred, so a row that deleted or toggled its record finishes its handler first.
    if (m_pending)
        return;
    // m_pending keeps further changes from adding a second timer before this one fires.
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        // A deleted shoot sends shootRemoved only once, because m_removed latches, and the screen
        // is not refreshed after that.
        if (m_shoot && m_shoot->isDeleted()) {
            if (!m_removed) {
                m_removed = true;
                emit shootRemoved();
            }
            return;
        }
        // After a removal, every later callback stops here.
        if (m_removed)
            return;
        refresh();
        emit headerChanged();
    });
}

void ShootDetailLogic::refresh()
{
    const QList<ShotSegment> next = m_shoot ? segments(m_shoot->orderedShots()) : QList<ShotSegment>();
    // Segments are compared by value (title and shot pointers), so an edit that keeps the grouping
    // and order leaves the shot rows model untouched.
    if (next != m_segments) {
        m_segments = next;
        m_shotRows.setSegments(m_segments);
        emit segmentsChanged();
    }
    // The checklists are handed to their models on every refresh, whatever changed.
    m_gearItems.setItems(m_shoot ? m_shoot->items(ChecklistPhase::gear) : QList<ChecklistItem *>());
    m_clientItems.setItems(m_shoot ? m_shoot->items(ChecklistPhase::client) : QList<ChecklistItem *>());
    // Once the deliverable rows exist, they are updated directly; before that, a fresh background
    // decode replaces any earlier one.
    if (m_deliverablesShown)
        m_deliverableRows.setDeliverables(m_shoot ? m_shoot->deliverables() : QList<Deliverable>());
    else
        decodeDeliverables();
}

void ShootDetailLogic::decodeDeliverables()
{
    // Bumping the generation first makes any decode still running stale, and reset drops a result
    // that may no longer match the stored data.
    const int generation = ++m_deliverablesGeneration;
    m_decodedDeliverables.reset();
    if (!m_shoot)
        return;
    auto *watcher = new QFutureWatcher<QList<Deliverable>>(this);
    // The watcher is parented to this object and deleted once it finishes; its result is kept only
    // if no later decode started and the rows were not built in the meantime.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation == m_deliverablesGeneration && !m_deliverablesShown)
            m_decodedDeliverables = watcher->result();
    });
    // deliverablesData is read on this thread when the task starts; only the decoding runs in the
    // thread pool.
    watcher->setFuture(QtConcurrent::run(Deliverable::decodeList, m_shoot->deliverablesData()));
}

DeliverableRowsModel *ShootDetailLogic::deliverableRows()
{
    // The first read builds the rows, from the background result if it has arrived, otherwise from
    // m_shoot->deliverables() on this thread.
    if (!m_deliverablesShown) {
        m_deliverablesShown = true;
        // A decode still in flight sees the new generation and discards its result when it
        // finishes.
        ++m_deliverablesGeneration;
        QList<Deliverable> list;
        if (m_decodedDeliverables)
            list = std::move(*m_decodedDeliverables);
        else if (m_shoot)
            list = m_shoot->deliverables();
        m_decodedDeliverables.reset();
        m_deliverableRows.setDeliverables(list);
    }
    return &m_deliverableRows;
}

QString ShootDetailLogic::title() const { return m_shoot ? TextBounds::line(m_shoot->title()) : QString(); }

QVariantMap ShootDetailLogic::header() const
{
    if (!m_shoot)
        return {};
    const QStringList values = statValues(m_shoot);
    const bool photo = m_shoot->medium() == ShootMedium::photo;
    // The labels match statValues by index; a photo shoot counts photos instead of shots.
    const L labels[] = {photo ? L("photos", "fotos") : L("shots", "planos"), L("must-haves", "obrigatórios"),
                        L("shooting", "a filmar")};
    QVariantList stats;
    for (int i = 0; i < 3; ++i)
        stats.append(QVariantMap{{QStringLiteral("value"), values.at(i)}, {QStringLiteral("label"), labels[i].text()}});

    QVariant sun;
    // The sun row is filled only for a known place whose times can be computed; otherwise sun
    // stays a null QVariant.
    if (const auto place = KnownPlace::of(*m_shoot)) {
        // Sun times use the place's coordinates and its own time zone, for the shoot's date.
        const QTimeZone zone = SunCalculator::zone(place->timeZone);
        if (const auto times = SunCalculator::times(place->latitude, place->longitude, m_shoot->date(), zone)) {
            const QStringList line = sunLine(*times, zone);
            sun = QVariantList{
                QVariantMap{{QStringLiteral("symbol"), QStringLiteral("sunrise")},
                            {QStringLiteral("time"), line.at(0)},
                            {QStringLiteral("label"), L("Sunrise", "Nascer").text()}},
                QVariantMap{{QStringLiteral("symbol"), QStringLiteral("sun.haze")},
                            {QStringLiteral("time"), line.at(1)},
                            {QStringLiteral("label"), L("Golden hour", "Hora dourada").text()}},
                QVariantMap{{QStringLiteral("symbol"), QStringLiteral("sunset")},
                            {QStringLiteral("time"), line.at(2)},
                            {QStringLiteral("label"), L("Sunset", "Pôr do sol").text()}},
            };
        }
    }
    return {
        {QStringLiteral("typeLine"), typeLine(m_shoot)},
        {QStringLiteral("typeSymbol"), ShootTexts::typeSymbol(m_shoot->shootType())},
        {QStringLiteral("dateLine"), dateLine(m_shoot)},
        {QStringLiteral("placeLine"), placeLine(m_shoot)},
        {QStringLiteral("goalLine"), m_shoot->goal().isEmpty()
                                         ? QString()
                                         : L("Goal: ", "Objetivo: ").text() + TextBounds::paragraph(m_shoot->goal())},
        {QStringLiteral("sun"), sun},
        {QStringLiteral("stats"), stats},
    };
}

QVariantList ShootDetailLogic::segmentList() const
{
    QVariantList out;
    // Built from m_segments on every read, so it matches the last refresh, not the live shots.
    for (const ShotSegment &s : m_segments)
        out.append(QVariantMap{{QStringLiteral("title"), s.title}, {QStringLiteral("shots"), objects(s.shots)}});
    return out;
}

QStringList ShootDetailLogic::lighting() const
{
    QStringList out;
    if (m_shoot)
        for (const L &line : lightingLines(m_shoot))
            out.append(line.text());
    return out;
}

QStringList ShootDetailLogic::audio() const
{
    QStringList out;
    if (m_shoot)
        for (const L &line : audioLines(m_shoot))
            out.append(line.text());
    return out;
}

QVariantList ShootDetailLogic::deliverableList() const
{
    QVariantList out;
    if (!m_shoot)
        return out;
    // Reads the stored deliverables on every call, apart from the background decode.
    for (const Deliverable &d : m_shoot->deliverables())
        out.append(QVariantMap{{QStringLiteral("title"), d.title},
                               {QStringLiteral("line"), d.length + dot + d.aspect},
                               {QStringLiteral("delivered"), d.delivered}});
    return out;
}

QVariantList ShootDetailLogic::tabs() const
{
    // The keys follow the Tab enum's names in the same order; the key stays fixed while the title
    // follows the language.
    const std::pair<const char *, L> list[] = {
        {"shots", L("Shots", "Planos")},
        {"gear", L("Gear", "Material")},
        {"lightSound", L("Light & sound", "Luz e som")},
        {"deliver", L("Deliver", "Entregas")},
        {"client", L("Client", "Cliente")},
    };
    QVariantList out;
    for (const auto &[key, title] : list)
        out.append(
            QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("title"), title.text()}});
    return out;
}

QObject *ShootDetailLogic::addShot() { return addShot(m_shoot); }

void ShootDetailLogic::deleteShot(QObject *shot)
{
    auto *s = qobject_cast<Shot *>(shot);
    // Only a shot belonging to the shoot on screen is removed, and only when a main context
    // exists.
    if (s && s->shoot() == m_shoot && ModelContext::main())
        ModelContext::main()->remove(s);
}

void ShootDetailLogic::setDelivered(int index, bool delivered)
{
    if (!m_shoot)
        return;
    QList<Deliverable> list = m_shoot->deliverables();
    // An out-of-range index or an unchanged flag writes nothing, so setting the current value
    // causes no store change.
    if (index < 0 || index >= list.size() || list[index].delivered == delivered)
        return;
    list[index].delivered = delivered;
    // The list is written back whole through setDeliverables.
    m_shoot->setDeliverables(list);
}

// --- shot row ---

QObject *ShotRowLogic::shotObject() const { return m_shot; }

void ShotRowLogic::setShot(QObject *shot)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (s == m_shot)
        return;
    m_shot = s;
    // The watch is handed the new shot, or null, together with changed; the explicit emit covers
    // the switch itself.
    m_watch.watch(s, this, &ShotRowLogic::changed);
    emit changed();
}

QString ShotRowLogic::sizeCode() const { return m_shot ? ShootTexts::sizeCode(m_shot->size()) : QString(); }

QString ShotRowLogic::spokenTitle() const
{
    if (!m_shot)
        return {};
    // A title of only spaces counts as empty and gets the placeholder.
    return m_shot->title().trimmed().isEmpty() ? ShootTexts::shotTitlePlaceholder().text()
                                               : TextBounds::line(m_shot->title());
}

QString ShotRowLogic::minutes() const
{
    // The minutes are followed by a prime sign: 5 gives "5′".
    return m_shot ? QString::number(m_shot->minutes()) + QChar(0x2032) : QString();
}

bool ShotRowLogic::mustHave() const { return m_shot && m_shot->priority() == ShotPriority::mustHave; }

QString ShotRowLogic::techniqueID() const
{
    if (!m_shot)
        return {};
    // The technique is looked up from the whole shot; no match gives an empty id and an empty
    // name.
    const auto technique = TechniqueLibrary::technique(*m_shot);
    return technique ? technique->id : QString();
}

QString ShotRowLogic::techniqueName() const
{
    if (!m_shot)
        return {};
    const auto technique = TechniqueLibrary::technique(*m_shot);
    return technique ? technique->name.text() : QString();
}
