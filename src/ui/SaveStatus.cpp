#include "SaveStatus.h"

#include "store/ModelContext.h"

SaveStatus::SaveStatus(QObject *parent) : SaveStatus(ModelContext::main(), parent) {}

SaveStatus::SaveStatus(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    if (!context)
        return;
    connect(context, &ModelContext::saveFailed, this, [this](const QString &why) { set(true, why); });
    connect(context, &ModelContext::saved, this, [this] { set(false, QString()); });
    if (!context->lastError().isEmpty())
        set(true, context->lastError());
}

void SaveStatus::set(bool failed, const QString &reason)
{
    if (failed == m_failed && reason == m_reason)
        return;
    m_failed = failed;
    m_reason = reason;
    if (!failed)
        m_closeRefused = false;
    emit changed();
}

bool SaveStatus::saveBeforeClose()
{
    if (!m_context || !m_context->hasChanges() || m_context->save())
        return true;
    if (m_closeRefused)
        return true;
    m_closeRefused = true;
    return false;
}
