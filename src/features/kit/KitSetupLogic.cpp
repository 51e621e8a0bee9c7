/*
 * Keeps the names of the main body and lens. They are fetched from the context again on every
 * GearItem change and picked by ExposureCalculator::Setup.
 */
#include "KitSetupLogic.h"

#include "ExposureCalculator.h"
#include "GearItem.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

KitSetupLogic::KitSetupLogic(QObject *parent) : KitSetupLogic(ModelContext::main(), parent) {}

KitSetupLogic::KitSetupLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    whenChanged<GearItem>(m_context, this, [this] { refresh(); });
    refresh();
}

void KitSetupLogic::refresh()
{
    // A context that has gone reads as empty gear.
    const QList<GearItem *> gear = m_context ? m_context->fetch<GearItem>() : QList<GearItem *>();
    const ExposureCalculator::Setup setup = ExposureCalculator::Setup::from(gear);
    // Only a change to either name emits changed, so other gear edits cause no rereads.
    if (setup.bodyName == m_bodyName && setup.lensName == m_lensName)
        return;
    m_bodyName = setup.bodyName;
    m_lensName = setup.lensName;
    emit changed();
}
