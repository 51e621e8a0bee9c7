#include "ChoiceHeard.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <utility>

ChoiceHeard::ChoiceHeard(QObject *parent) : QObject(parent)
{
    // An option not chosen is a choice as well, from the moment it is made.
    apply();
}

ChoiceHeard *ChoiceHeard::qmlAttachedProperties(QObject *object) { return new ChoiceHeard(object); }

void ChoiceHeard::setChoosable(bool choosable)
{
    if (choosable == m_choosable)
        return;
    m_choosable = choosable;
    apply();
    emit choosableChanged();
}

void ChoiceHeard::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    apply();
    emit chosenChanged();
}

QObject *ChoiceHeard::accessible()
{
    if (m_accessible)
        return m_accessible;
    QObject *item = parent();
    if (!item)
        return nullptr;
    // The item's one `Accessible` object, the one its interface reads, made
    // if it has none yet: looked up by the type's meta-object, as Qt Quick
    // does (asked for by name, the engine may make a second one no reader
    // hears).
    static const QMetaObject *const type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!type)
        return nullptr;
    m_accessible = qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, type), true);
    if (!m_accessible)
        return nullptr;
    // Whatever sets a state the block decides (a control as accessibility
    // becomes active, a binding) is answered at once.
    const QMetaObject *meta = m_accessible->metaObject();
    const QMetaMethod answer = metaObject()->method(metaObject()->indexOfSlot("apply()"));
    for (const char *name : {"checkable", "checked"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(m_accessible, property.notifySignal(), this, answer);
    }
    return m_accessible;
}

void ChoiceHeard::apply()
{
    if (m_applying || (!m_choosable && !m_applied))
        return;
    QObject *said = accessible();
    if (!said)
        return;
    m_applying = true;
    // No choice any more: nothing to choose.
    m_applied = m_choosable;
    const std::pair<const char *, bool> states[] = {{"checkable", m_choosable}, {"checked", m_choosable && m_chosen}};
    for (const auto &[state, value] : states) {
        if (said->property(state).toBool() != value)
            said->setProperty(state, value);
    }
    m_applying = false;
}
