#include "DisplayAwake.h"

void DisplayAwake::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        m_inhibitor.inhibit(m_reason);
    else
        m_inhibitor.release();
    emit activeChanged();
}

void DisplayAwake::setReason(const QString &reason)
{
    if (m_reason == reason)
        return;
    m_reason = reason;
    emit reasonChanged();
}
