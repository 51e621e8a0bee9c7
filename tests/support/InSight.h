#pragma once

#include <QRectF>
#include <QString>
#include <functional>

class Journey;
class QQuickItem;

// What of a list the user sees, for the tests that scroll rows out of sight
// with the wheel and then check what the keys reach.

// An item's rectangle in the window.
QRectF sceneRect(const QQuickItem *item);

// The part of the window `view` shows: its rectangle, cut to the window.
QRectF shownPart(const QQuickItem *view);

// Whether any of `item` lies in the part of the window `view` shows.
bool partInView(const QQuickItem *item, const QQuickItem *view);

// Whether `item` is showing and lies wholly in the part of the window `view`
// shows (a pixel of slack for rounding).
bool wholeInView(QQuickItem *item, const QQuickItem *view);

// The row at or above `item` whose objectName starts with `prefix`, looking
// no higher than `view` when given; null outside such a row.
QQuickItem *rowOf(QQuickItem *item, const QString &prefix, const QQuickItem *view = nullptr);

// Turns the wheel over `view` a notch at a time, letting each glide end, until
// `rowShows` is false (downwards, or upwards where the list ends first), then
// `more` notches on, as a person scrolling on; the keyboard stays where it
// was. True once the list is at rest with the row out of sight.
bool scrollAway(Journey &j, QQuickItem *view, const std::function<bool()> &rowShows, int more = 15);

// The same for one row item: out of sight once none of it is in the view's
// part of the window, or once the view has destroyed it.
bool scrollAway(Journey &j, QQuickItem *view, QQuickItem *row, int more = 15);
