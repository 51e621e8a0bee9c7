/*
 * Installs one key filter per window, parented to it; when a button has focus, Return or Enter
 * (keypad allowed) goes first to the button and its ancestors below any popup item, and only if
 * none accepts is it replayed as a Space press and release.
 */
#include "ButtonKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

ButtonKeys::ButtonKeys(QQuickWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("buttonKeys"));
    window->installEventFilter(this);
}

void ButtonKeys::follow(QQuickWindow *window)
{
    // The object name marks a window already followed, so a second call stops here.
    if (!window || window->findChild<QObject *>(QStringLiteral("buttonKeys"), Qt::FindDirectChildrenOnly))
        return;
    new ButtonKeys(window);
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QPointer<QQuickItem> focus = m_window->activeFocusItem();
    if (!focus || !focus->inherits("QQuickAbstractButton"))
        return false;
    // The button and the items around it come first, as the window would
    // deliver the key; a popup's own item takes every key, so the search
    // ends below it.
    for (QPointer<QQuickItem> item = focus.data(); item && !item->inherits("QQuickPopupItem");
         item = item->parentItem()) {
        // Each receiver starts accepted; one that ignores the key clears the flag.
        event->accept();
        QCoreApplication::sendEvent(item, event);
        if (event->isAccepted())
            return true;
    }
    // No receiver took the key, yet it is still consumed; no Space follows a repeat, or a button
    // disabled, destroyed or unfocused meanwhile.
    if (!focus || !focus->isEnabled() || key->isAutoRepeat() || m_window->activeFocusItem() != focus)
        return true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &press);
    // The press may close or unfocus the button, and then no release is sent.
    if (!focus || m_window->activeFocusItem() != focus)
        return true;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &release);
    return true;
}
