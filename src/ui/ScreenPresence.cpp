/*
 * Tracks whether one item can be seen right now. `setItem` follows the item's window and
 * visibility, and `attachWindow` connects to each new window's frame and visibility signals.
 * `recheck` reruns the static `isShown` test and emits `shownChanged` only when the answer flips.
 */
#include "ScreenPresence.h"

#include <QQuickWindow>

ScreenPresence::ScreenPresence(QObject *parent) : QObject(parent) {}

void ScreenPresence::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    // The old item's connections are cut first so a replaced item no longer triggers checks. A
    // null item leaves both connections unset, and shown becomes false.
    disconnect(m_itemWindow);
    disconnect(m_itemVisible);
    m_item = item;
    if (m_item) {
        m_itemWindow = connect(m_item, &QQuickItem::windowChanged, this, &ScreenPresence::attachWindow);
        m_itemVisible = connect(m_item, &QQuickItem::visibleChanged, this, &ScreenPresence::recheck);
    }
    attachWindow(m_item ? m_item->window() : nullptr);
    emit itemChanged();
}

void ScreenPresence::attachWindow(QQuickWindow *window)
{
    // Only a different window is rewired. The same window just rechecks, so a repeated
    // windowChanged does not stack duplicate connections.
    if (window != m_window) {
        for (const auto &c : std::as_const(m_windowConnections))
            disconnect(c);
        m_windowConnections.clear();
        m_window = window;
        if (m_window) {
            // Every frame the window prepares (a scroll, a page sliding in) may change what is on screen.
            m_windowConnections.append(
                connect(m_window, &QQuickWindow::afterAnimating, this, &ScreenPresence::recheck));
            m_windowConnections.append(connect(m_window, &QWindow::visibilityChanged, this, &ScreenPresence::recheck));
        }
    }
    recheck();
}

void ScreenPresence::recheck()
{
    const bool shown = isShown(m_item);
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

bool ScreenPresence::isShown(const QQuickItem *item)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    QQuickWindow *window = item->window();
    if (!window || !window->isVisible() || window->visibility() == QWindow::Minimized ||
        window->visibility() == QWindow::Hidden)
        return false;
    // The part of the item left once every clipping ancestor and the window have cut it.
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The item's rect is in scene coordinates, so cutting it by the window's own size leaves
    // nothing for an item scrolled wholly past the window's edge.
    rect = rect.intersected(QRectF(QPointF(0, 0), window->size()));
    // The loop stops as soon as nothing is left, since further cuts can never bring area back.
    for (const QQuickItem *p = item->parentItem(); p && !rect.isEmpty(); p = p->parentItem())
        if (p->clip())
            rect = rect.intersected(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())));
    if (rect.isEmpty())
        return false;
    // Fully transparent along the way counts as hidden too.
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p->opacity() <= 0)
            return false;
    return true;
}
