/*
 * Splits the store's shoots, fetched in date order, into upcoming ones whose local day has not
 * passed and past ones latest first, and publishes both through a ShootListModel. Refresh runs on
 * shoot changes, when the day turns and once at construction, and emits sectionsChanged only when
 * either list differs. ShootRowLogic follows one shoot and each of its shots, rewiring when the
 * shot set changes, and derives the row's symbol, title, subtitle, done count and spoken detail.
 */
#include "ShootsListLogic.h"

#include "Clock.h"
#include "DayTurn.h"
#include "L.h"
#include "NumberFormat.h"
#include "Shoot.h"
#include "ShootTexts.h"
#include "Shot.h"
#include "Symbols.h"
#include "TextBounds.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QTimer>
#include <algorithm>

namespace {

// Comparing against the start of today keeps a shoot upcoming for its whole day: one set for 08:00
// still shows as upcoming at 18:00.
bool dayNotPassed(const Shoot *shoot, qint64 todayStart) { return shoot->dateMicros() >= todayStart; }

} // namespace

ShootsListLogic::ShootsListLogic(QObject *parent) : ShootsListLogic(ModelContext::main(), parent) {}

ShootsListLogic::ShootsListLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    refreshAfterChanges<Shoot>(m_context, this, [this] { refresh(); });
    // Shoots of a day gone by move to the past with no shoot changing.
    connect(&DayTurn::instance(), &DayTurn::dayTurned, this, &ShootsListLogic::refresh);
    // The first refresh fills the model before any view reads it.
    refresh();
}

QList<Shoot *> ShootsListLogic::upcoming(const QList<Shoot *> &shoots, const QDateTime &now)
{
    const qint64 today = Clock::localDayStartMicros(now);
    QList<Shoot *> out;
    for (Shoot *s : shoots)
        if (dayNotPassed(s, today))
            out.append(s);
    return out;
}

QList<Shoot *> ShootsListLogic::past(const QList<Shoot *> &shoots, const QDateTime &now)
{
    const qint64 today = Clock::localDayStartMicros(now);
    QList<Shoot *> out;
    for (Shoot *s : shoots)
        if (!dayNotPassed(s, today))
            out.append(s);
    // The input is in date order, so reversing puts the latest past shoot first.
    std::reverse(out.begin(), out.end());
    return out;
}

void ShootsListLogic::refresh()
{
    const QList<Shoot *> all = m_context ? m_context->fetch<Shoot>(QStringLiteral("date"), true) : QList<Shoot *>();
    // One now serves both splits, so a shoot near midnight lands in exactly one list.
    const QDateTime now = Clock::now();
    QList<Shoot *> up = upcoming(all, now);
    QList<Shoot *> past = ShootsListLogic::past(all, now);
    // Unchanged lists skip resetting the model, so an edit that moves no shoot does not rebuild
    // the rows.
    if (up == m_upcoming && past == m_past)
        return;
    m_upcoming = up;
    m_past = past;
    m_model.setSections(m_upcoming, m_past);
    emit sectionsChanged();
}

QString ShootsListLogic::firstSection() const
{
    if (!m_upcoming.isEmpty())
        return QStringLiteral("upcoming");
    // The result is an empty string when neither section has shoots.
    return m_past.isEmpty() ? QString() : QStringLiteral("past");
}

QString ShootsListLogic::sectionTitle(const QString &key)
{
    // Any key other than "past" is titled as upcoming.
    return key == QLatin1String("past") ? L("Past", "Anteriores").text() : L("Upcoming", "Próximas").text();
}

void ShootsListLogic::deleteShoot(QObject *shoot)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    // Only a shoot listed here right now is removed.
    if (m_context && s && (m_upcoming.contains(s) || m_past.contains(s)))
        m_context->remove(s);
}

// --- one row ---

ShootRowLogic::ShootRowLogic(QObject *parent) : QObject(parent) {}

QObject *ShootRowLogic::shoot() const { return m_shoot; }

void ShootRowLogic::setShoot(QObject *shoot)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    if (s == m_shoot)
        return;
    m_shoot = s;
    follow();
    emit shootChanged();
    emit changed();
}

void ShootRowLogic::follow()
{
    // Every earlier connection is dropped first, so repeated calls never stack duplicate
    // emissions.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (!m_shoot)
        return;
    m_connections.append(connect(m_shoot, &Record::changed, this, &ShootRowLogic::changed));
    // When the shot set changes, follow runs again, so added shots are followed and removed ones
    // released.
    m_connections.append(connect(m_shoot, &Shoot::shotsChanged, this, [this] {
        follow();
        emit changed();
    }));
    for (Shot *shot : m_shoot->shots())
        m_connections.append(connect(shot, &Record::changed, this, &ShootRowLogic::changed));
}

QString ShootRowLogic::symbol() const
{
    // With no shoot, the interview symbol is shown.
    return ShootTexts::typeSymbol(m_shoot ? m_shoot->shootType() : ShootType::interview);
}

QString ShootRowLogic::symbolSource() const { return Symbols::source(symbol()); }

QString ShootRowLogic::title() const { return m_shoot ? TextBounds::line(m_shoot->title()) : QString(); }

QString ShootRowLogic::subtitle() const
{
    if (!m_shoot)
        return {};
    return ShootTexts::rowDate(m_shoot->date()) + QStringLiteral(" · ") + TextBounds::line(m_shoot->locationName());
}

QString ShootRowLogic::count() const
{
    if (!m_shoot || m_shoot->shots().isEmpty())
        return {};
    // Done shots over all shots: 3 done of 10 gives "3/10"; a shoot without shots gives an empty
    // string, not "0/0".
    const auto done =
        std::count_if(m_shoot->shots().cbegin(), m_shoot->shots().cend(), [](const Shot *s) { return s->done(); });
    return QString::number(done) + u'/' + QString::number(m_shoot->shots().size());
}

bool ShootRowLogic::allDone() const
{
    // A shoot without shots is never all done.
    return m_shoot && !m_shoot->shots().isEmpty() &&
           std::all_of(m_shoot->shots().cbegin(), m_shoot->shots().cend(), [](const Shot *s) { return s->done(); });
}

QString ShootRowLogic::spokenDetail() const
{
    if (!m_shoot)
        return {};
    QStringList parts{ShootTexts::rowDate(m_shoot->date())};
    // An empty place shows as nothing after the dot: nothing is said for it.
    if (const QString place = TextBounds::line(m_shoot->locationName()); !place.trimmed().isEmpty())
        parts << place;
    const QList<Shot *> &shots = m_shoot->shots();
    if (!shots.isEmpty()) {
        const auto done = std::count_if(shots.cbegin(), shots.cend(), [](const Shot *s) { return s->done(); });
        const L text = L::plural(shots.size(), L("%1 of %n shot done", "%1 de %n plano feito"),
                                 L("%1 of %n shots done", "%1 de %n planos feitos"));
        const L doneCount = NumberFormat::grouped(done);
        // The grouped done count fills %1 in both language forms before the text is picked.
        parts << L(text.en.arg(doneCount.en), text.pt.arg(doneCount.pt)).text();
    }
    return parts.join(QStringLiteral(", "));
}
