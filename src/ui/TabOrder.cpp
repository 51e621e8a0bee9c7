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
    // A view given a new current row scrolls to it, and may misjudge where
    // the row ends (a list's last row before its footer): it would carry the
    // view off on its own, after the user had stopped it. The stop is chosen
    // among the rows in sight, so the view stays where it was, held by the
    // new stop row, which the view keeps built.
    QQuickItem *row = nullptr;
    if (index >= 0 && view->metaObject()->indexOfMethod("itemAtIndex(int)") >= 0)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    const QPointF before = row ? row->mapToItem(view, QPointF(0, 0)) : QPointF();
    view->setProperty("currentIndex", index);
    if (row && view->property("currentItem").value<QQuickItem *>() == row) {
        const QPointF moved = row->mapToItem(view, QPointF(0, 0)) - before;
        if (!qFuzzyIsNull(moved.y()))
            view->setProperty("contentY", view->property("contentY").toReal() + moved.y());
        if (!qFuzzyIsNull(moved.x()))
            view->setProperty("contentX", view->property("contentX").toReal() + moved.x());
    }
    // The view hands the focus to its new current row only from the old one.
    if (focused && !onStop && !focused->hasActiveFocus())
        focused->forceActiveFocus();
}
