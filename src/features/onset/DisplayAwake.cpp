/*
 * Drives an idle inhibitor from the active flag: turning it on takes a hold with the current
 * reason, turning it off releases it, and setting the same value again does nothing.
 */
#include "DisplayAwake.h"

#include "L.h"

void DisplayAwake::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        m_inhibitor.inhibit(reason());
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

QString DisplayAwake::reason() const
{
    if (!m_reason.isEmpty())
        return m_reason;
    return L("On Set mode", "Modo Em rodagem").text();
}
