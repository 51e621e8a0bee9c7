#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

// The item of a window that popups, sheets and covers are shown in: Qt Quick
// Controls' overlay, a few levels below the window's content item.
inline QQuickItem *windowOverlay(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    QList<QQuickItem *> level{window->contentItem()};
    for (int depth = 0; depth < 3 && !level.isEmpty(); ++depth) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : std::as_const(level)) {
            if (item->inherits("QQuickOverlay"))
                return item;
            next.append(item->childItems());
        }
        level = next;
    }
    return nullptr;
}
