#pragma once

#include <QObject>
#include <QTimer>

// Tells what depends on the date or the time of day (sections, greetings,
// the next shoot) that the local hour or day has turned, by the one clock.
// It looks again at each local hour's start and at least every minute, so a
// machine that slept or moved to another time zone is caught up soon, and at
// once when the application comes back to the front.
class DayTurn : public QObject {
    Q_OBJECT

public:
    // The one instance, on the thread of the application object.
    static DayTurn &instance();

    // Looks at the clock now, and announces what turned since the last look.
    void check();

signals:
    // The local day changed (past midnight, or a jump of the clock or the zone).
    void dayTurned();
    // The local hour changed (also on every day turn).
    void hourTurned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A screen that starts following looks at the clock itself: the next
    // look is timed from now (the clock may have been set meanwhile).
    void connectNotify(const QMetaMethod &signal) override;

private:
    DayTurn();
    void arm();

    QTimer m_timer;
    qint64 m_day = 0;
    qint64 m_hour = 0;
};
