#include "PopupFocus.h"
#include "FocusReturn.h"
#include "OverlayPopups.h"
#include "TreeTeardown.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

PopupFocus::PopupFocus(QQuickWindow *window) : QObject(window)
{
    setObjectName(QStringLiteral("popupFocus"));
    connect(OverlayPopups::of(window), &OverlayPopups::shown, this, &PopupFocus::shown);
}

void PopupFocus::follow(QQuickWindow *window)
{
    if (!window || window->findChild<QObject *>(QStringLiteral("popupFocus"), Qt::FindDirectChildrenOnly))
        return;
    new PopupFocus(window);
}

void PopupFocus::shown(QQuickItem *item)
{
    QObject *popup = item->parent();
    // A tool tip only says what the control under the pointer is: the
    // keyboard stays where it is.
    if (!popup || popup->inherits("QQuickToolTip"))
        return;
    // What held the keyboard in the popup as it last closed may be gone (a
    // sheet's content made afresh each time it opens), leaving a focus scope
    // that would take the keyboard as the popup opens with nothing in it,
    // told to a reader as the page behind: it lets go, and the popup opens
    // as it did the first time.
    QQuickItem *held = item;
    while (held->isFocusScope() && held->scopedFocusItem())
        held = held->scopedFocusItem();
    if (held != item && held->isFocusScope() && !QQuickItemPrivate::get(held)->isAccessible)
        held->setFocus(false);
    const QQuickItem *had = item->window() ? item->window()->activeFocusItem() : nullptr;
    m_byKeys.insert(popup, !had || had == item || item->isAncestorOf(had) || had->property("visualFocus").toBool());
    if (m_items.contains(popup))
        return;
    m_items.insert(popup, item);
    connect(popup, &QObject::destroyed, this, [this, popup] {
        m_items.remove(popup);
        m_byKeys.remove(popup);
    });
    // Once it has finished opening, after the popup's own handlers: those
    // that choose a control of their own have put the keyboard there.
    connect(popup, SIGNAL(opened()), this, SLOT(opened()));
}

void PopupFocus::opened()
{
    QQuickItem *item = m_items.value(sender());
    if (item && item->isVisible() && item->window() && !TreeTeardown::isGoing(item))
        takeKeyboard(item, m_byKeys.value(sender(), true));
}

void PopupFocus::takeKeyboard(QQuickItem *item, bool byKeys)
{
    QQuickWindow *window = item->window();
    QQuickItem *now = window->activeFocusItem();
    QObject *popup = item->parent();
    // A picker's list is driven from its box: the box has the keyboard,
    // whatever opened the list (a reader's action, say).
    auto *owner = qobject_cast<QQuickItem *>(popup ? popup->parent() : nullptr);
    if (owner && owner->inherits("QQuickComboBox")) {
        if (now != owner)
            owner->forceActiveFocus(byKeys ? Qt::TabFocusReason : Qt::OtherFocusReason);
        return;
    }
    if (now && item->isAncestorOf(now))
        return;
    // A popup may name where it starts (the date grid's day); else its
    // first Tab stop.
    QVariant named;
    if (popup && popup->metaObject()->indexOfMethod("keyboardStart()") >= 0)
        QMetaObject::invokeMethod(popup, "keyboardStart", Q_RETURN_ARG(QVariant, named));
    auto *start = named.value<QQuickItem *>();
    if (!start || !item->isAncestorOf(start) || !start->isVisible() || !start->isEnabled())
        start = FocusReturn::firstInSight(item);
    if (start) {
        start->forceActiveFocus(byKeys ? Qt::TabFocusReason : Qt::OtherFocusReason);
        return;
    }
    item->forceActiveFocus(Qt::OtherFocusReason);
    // Qt Quick tells a reader of an item that takes the keyboard, but not of
    // a popup's own item: told here, as the dialog, once.
    if (window->activeFocusItem() == item && QAccessible::isActive()) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
