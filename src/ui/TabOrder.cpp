#include "TabOrder.h"

#include <QQuickItem>
#include <QQuickWindow>

void TabOrder::keepAtEnds(QQuickItem *first, QQuickItem *last)
{
    if (first && first->parentItem()) {
        const QList<QQuickItem *> siblings = first->parentItem()->childItems();
        if (siblings.first() != first)
            first->stackBefore(siblings.first());
    }
    if (last && last->parentItem()) {
        const QList<QQuickItem *> siblings = last->parentItem()->childItems();
        if (siblings.last() != last)
            last->stackAfter(siblings.last());
    }
}

void TabOrder::moveStop(QQuickItem *view, int index)
{
    if (!view)
        return;
    QQuickWindow *window = view->window();
    QQuickItem *focused = window && view->hasActiveFocus() ? window->activeFocusItem() : nullptr;
    auto *stop = view->property("currentItem").value<QQuickItem *>();
    const bool onStop = focused && stop && (focused == stop || stop->isAncestorOf(focused));
    view->setProperty("currentIndex", index);
    // The view hands the focus to its new current row only from the old one.
    if (focused && !onStop && !focused->hasActiveFocus())
        focused->forceActiveFocus();
}
