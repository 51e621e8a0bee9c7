#include "DayTurn.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace {

// The start of the local hour holding `local`, in microseconds.
qint64 hourStart(const QDateTime &local)
{
    return Clock::toMicros(QDateTime(local.date(), QTime(local.time().hour(), 0)));
}

} // namespace

DayTurn &DayTurn::instance()
{
    static DayTurn *turn = new DayTurn; // lives as long as the process, like the clock it reads
    return *turn;
}

DayTurn::DayTurn()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        moveToThread(app->thread());
        app->installEventFilter(this);
    }
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DayTurn::check);
    const QDateTime now = Clock::now().toLocalTime();
    m_day = Clock::localDayStartMicros(now);
    m_hour = hourStart(now);
    arm();
}

void DayTurn::check()
{
    const QDateTime now = Clock::now().toLocalTime();
    const qint64 day = Clock::localDayStartMicros(now);
    const qint64 hour = hourStart(now);
    const bool dayChanged = day != m_day;
    const bool hourChanged = hour != m_hour;
    m_day = day;
    m_hour = hour;
    arm();
    if (dayChanged)
        emit dayTurned();
    if (hourChanged || dayChanged)
        emit hourTurned();
}

void DayTurn::arm()
{
    // A timer does not run while the machine sleeps, and a new time zone moves
    // midnight: a look every minute at most keeps both from going unseen long.
    const QDateTime now = Clock::now().toLocalTime();
    const qint64 untilNext = (hourStart(now) + 3600LL * 1000 * 1000 - Clock::toMicros(now)) / 1000;
    m_timer.start(int(std::clamp<qint64>(untilNext + 5, 5, 60 * 1000)));
}

void DayTurn::connectNotify(const QMetaMethod &)
{
    QMetaObject::invokeMethod(this, &DayTurn::check, Qt::QueuedConnection);
}

bool DayTurn::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
    case QEvent::ApplicationActivate:
        if (watched == QCoreApplication::instance())
            check();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
