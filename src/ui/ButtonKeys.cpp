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
    if (!window || window->findChild<QObject *>(QStringLiteral("buttonKeys"), Qt::FindDirectChildrenOnly))
        return;
    new ButtonKeys(window);
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_delivering || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The focused control and the items around it come first.
    m_delivering = true;
    QPointer<QQuickWindow> window = m_window;
    QCoreApplication::sendEvent(watched, event);
    m_delivering = false;
    if (!window || event->isAccepted())
        return true;
    QPointer<QQuickItem> focus = window->activeFocusItem();
    if (!focus || !focus->inherits("QQuickAbstractButton") || !focus->isEnabled() || key->isAutoRepeat())
        return true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &press);
    if (!focus || window->activeFocusItem() != focus)
        return true;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &release);
    return true;
}
