/*
 * Picks which shoot the On Set home leads with and lays out the screen's rows. The store is
 * fetched by date, ascending, and the next shoot is chosen against the clock. This runs again when
 * shoots change or the day turns. rows() only reads the cached list and choice, so refresh must
 * run before they reflect the store.
 */
#include "OnSetHomeLogic.h"

#include "Clock.h"
#include "DayTurn.h"
#include "Shoot.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QTimer>
#include <QVariantMap>

OnSetHomeLogic::OnSetHomeLogic(QObject *parent) : OnSetHomeLogic(ModelContext::main(), parent) {}

OnSetHomeLogic::OnSetHomeLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    refreshAfterChanges<Shoot>(m_context, this, [this] { refresh(); });
    connect(&DayTurn::instance(), &DayTurn::dayTurned, this, &OnSetHomeLogic::refresh);
    refresh();
}

Shoot *OnSetHomeLogic::next(const QList<Shoot *> &shoots, const QDateTime &now)
{
    if (shoots.isEmpty())
        return nullptr;
    const qint64 today = Clock::localDayStartMicros(now);
    for (Shoot *s : shoots)
        if (s->dateMicros() >= today)
            return s;
    // Every shoot is before today: the latest past one, last in date order, is shown rather than
    // none.
    return shoots.last();
}

void OnSetHomeLogic::refresh()
{
    const QList<Shoot *> all = m_context ? m_context->fetch<Shoot>(QStringLiteral("date"), true) : QList<Shoot *>();
    Shoot *n = next(all, Clock::now());
    if (all == m_shoots && n == m_next)
        return;
    m_shoots = all;
    m_next = n;
    emit rowsChanged();
}

QObject *OnSetHomeLogic::nextObject() const { return m_next; }

QVariantList OnSetHomeLogic::rows() const
{
    auto row = [](const char *kind, Shoot *shoot = nullptr) {
        QVariantMap m{{QStringLiteral("kind"), QString::fromLatin1(kind)}};
        m.insert(QStringLiteral("shoot"), QVariant::fromValue<QObject *>(shoot));
        return m;
    };
    QVariantList out;
    if (!m_next) {
        out << row("empty");
        return out;
    }
    out << row("nextHeader") << row("next", m_next);
    // The others header appears only with at least two shoots; with one, the next shoot is the
    // only one and nothing follows it.
    if (m_shoots.size() >= 2) {
        out << row("othersHeader");
        for (Shoot *s : m_shoots)
            if (s != m_next)
                out << row("other", s);
    }
    return out;
}
