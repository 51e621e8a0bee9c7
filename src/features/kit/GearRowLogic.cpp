#include "GearRowLogic.h"

#include "GearCatalog.h"
#include "KitViewLogic.h"

void GearRowLogic::setItem(GearItem *item)
{
    if (item == m_item)
        return;
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (m_item) {
        connect(m_item, &GearItem::kindRawChanged, this, &GearRowLogic::changed);
        connect(m_item, &GearItem::modelIDChanged, this, &GearRowLogic::changed);
        connect(m_item, &QObject::destroyed, this, &GearRowLogic::changed);
    }
    emit itemChanged();
    emit changed();
}

QString GearRowLogic::symbol() const
{
    const GearKind kind = m_item ? gearKindOrOther(m_item->kindRaw()) : GearKind::other;
    return KitViewLogic::symbol(category(kind));
}

QString GearRowLogic::kindLabel() const
{
    if (!m_item || GearCatalog::model(*m_item))
        return {};
    return label(gearKindOrOther(m_item->kindRaw())).text();
}

bool GearRowLogic::canBeMain() const { return m_item && KitViewLogic::canBeMain(gearKindOrOther(m_item->kindRaw())); }

QString GearRowLogic::mainBadge() const { return L("Main", "Principal").text(); }
