/*
 * Feeds one kit row from one GearItem. setItem points a RecordWatch at the record so that any edit
 * re-emits changed. Each getter reads the record again, and with no item set it falls back to an
 * empty text or the `other` kind.
 */
#include "GearRowLogic.h"

#include "GearCatalog.h"
#include "KitViewLogic.h"
#include "TextBounds.h"

void GearRowLogic::setItem(GearItem *item)
{
    if (item == m_item)
        return;
    m_item = item;
    m_watch.watch(item, this, &GearRowLogic::changed);
    emit itemChanged();
    emit changed();
}

QString GearRowLogic::name() const { return m_item ? TextBounds::line(m_item->name()) : QString(); }

QString GearRowLogic::symbol() const
{
    const GearKind kind = m_item ? gearKindOrOther(m_item->kindRaw()) : GearKind::other;
    return KitViewLogic::symbol(category(kind));
}

QString GearRowLogic::kindLabel() const
{
    // Empty with no item, or when the catalogue finds a model for the record. An unknown stored
    // kind labels as `other`.
    if (!m_item || GearCatalog::model(*m_item))
        return {};
    return label(gearKindOrOther(m_item->kindRaw())).text();
}

bool GearRowLogic::canBeMain() const { return m_item && KitViewLogic::canBeMain(gearKindOrOther(m_item->kindRaw())); }

QString GearRowLogic::mainBadge() const { return L("Main", "Principal").text(); }
