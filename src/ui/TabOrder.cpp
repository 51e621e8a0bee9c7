#include "TabOrder.h"

#include <QQuickItem>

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
