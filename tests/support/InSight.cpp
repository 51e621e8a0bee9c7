/*
 * Geometry checks for items in a scrolling list, all in window (scene) coordinates, plus a wheel
 * helper built on them: shownPart cuts a view to the window, partInView and wholeInView test an
 * item against that part, rowOf climbs to a named row, and scrollAway turns the wheel through a
 * Journey until a row test goes false.
 */
#include "InSight.h"

#include "Journey.h"
#include "QmlTestEnv.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QRectF shownPart(const QQuickItem *view)
{
    // A view taller than the window counts only its on-screen part, and a view lying wholly off
    // the window gives an empty rectangle.
    return sceneRect(view) & QRectF(0, 0, view->window()->width(), view->window()->height());
}

bool partInView(const QQuickItem *item, const QQuickItem *view)
{
    return item && sceneRect(item).intersects(shownPart(view));
}

bool wholeInView(QQuickItem *item, const QQuickItem *view)
{
    return item && QmlTestEnv::showing(item) && shownPart(view).adjusted(-1, -1, 1, 1).contains(sceneRect(item));
}

QQuickItem *rowOf(QQuickItem *item, const QString &prefix, const QQuickItem *view)
{
    // The climb stops before reaching `view`, so the view itself is never returned; with a null
    // view it goes up to the root.
    for (; item && item != view; item = item->parentItem())
        if (item->objectName().startsWith(prefix))
            return item;
    return nullptr;
}

bool scrollAway(Journey &j, QQuickItem *view, const std::function<bool()> &rowShows, int more)
{
    // The wheel turns downwards first, and upwards only when the downward pass ends with the row
    // still showing; each pass is capped at 200 notches.
    for (const int notch : {1, -1}) {
        for (int i = 0; i < 200 && rowShows(); ++i) {
            j.wheel(view, notch);
            // The list's end reached. (A notch may leave the list where it
            // was: the first one of a view is read as a slow turn.)
            if (!j.settle() || view->property(notch > 0 ? "atYEnd" : "atYBeginning").toBool())
                break;
        }
        if (!rowShows()) {
            j.wheel(view, more * notch);
            return j.settle() && !rowShows();
        }
    }
    return false;
}

bool scrollAway(Journey &j, QQuickItem *view, QQuickItem *row, int more)
{
    const QPointer<QQuickItem> guarded = row;
    return scrollAway(
        j, view, [&] { return partInView(guarded, view); }, more);
}
