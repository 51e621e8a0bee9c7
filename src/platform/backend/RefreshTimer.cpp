/*
 * Single-shot, so each start yields at most one fired signal, forwarded from timeout.
 */
#include "RefreshTimer.h"

QTimerRefreshTimer::QTimerRefreshTimer(QObject *parent) : RefreshTimer(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RefreshTimer::fired);
}
