#include "RowInView.h"

#include "WindowKeys.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <algorithm>
#include <functional>
#include <utility>

RowInView::RowInView(QObject *parent) : QObject(parent), m_row(qobject_cast<QQuickItem *>(parent))
{
    if (!m_row)
        return;
    m_rowType = &typeid(*m_row);
    // A view makes the row first and places it in its content afterwards.
    connect(m_row, &QQuickItem::parentChanged, this, &RowInView::attachView);
    connect(m_row, &QQuickItem::windowChanged, this, &RowInView::attachWindow);
    for (auto signal :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(m_row, signal, this, &RowInView::refresh);
    // A view shows its section items again as it places them: hide them anew.
    connect(m_row, &QQuickItem::visibleChanged, this, &RowInView::visibilityChanged);
    attachView();
    attachWindow(m_row->window());
    // The row's controls are all made by the time the view shows it (the
    // view places a row before the row has made its own pieces).
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_controlsState = -1;
            applyKeyStop();
        },
        Qt::QueuedConnection);
}

RowInView *RowInView::qmlAttachedProperties(QObject *object) { return new RowInView(object); }

void RowInView::setTracked(bool tracked)
{
    if (tracked == m_tracked)
        return;
    m_tracked = tracked;
    refresh();
    emit trackedChanged();
}

void RowInView::setPooled(bool pooled)
{
    if (pooled == m_pooled)
        return;
    m_pooled = pooled;
    // The view may hand this row to another model row before the check
    // runs, and the stop would go with the old one unnoticed.
    if (m_pooled && m_keyStop && m_tracked)
        m_keyStopLeft = true;
    if (m_pooled && !tornDown() && holdsFocus())
        giveFocusToView();
    refresh();
    emit pooledChanged();
}

void RowInView::setExtent(qreal extent)
{
    if (extent == m_extent)
        return;
    m_extent = extent;
    refresh();
    emit extentChanged();
}

void RowInView::followCurrent()
{
    if (tornDown() || !m_stopView)
        return;
    bool stop = m_currentItem.read(m_view).value<QQuickItem *>() == m_row;
    // A list that names its rows among headings keeps its stop off them.
    if (stop && m_view->metaObject()->indexOfMethod("isStop(QVariant)") >= 0) {
        QVariant isStop;
        QMetaObject::invokeMethod(m_view, "isStop", Q_RETURN_ARG(QVariant, isStop),
                                  Q_ARG(QVariant, m_view->property("currentIndex")));
        stop = isStop.toBool();
    }
    if (stop == m_keyStop)
        return;
    m_keyStop = stop;
    refresh();
    emit keyStopChanged();
}

QQuickItem *RowInView::keyItem()
{
    if (m_keyItem && (m_keyItem == m_row || m_row->isAncestorOf(m_keyItem)))
        return m_keyItem;
    // Through the focus scopes of the row (a FocusScope, a Loader) to the
    // item that holds their focus.
    for (QQuickItem *item = m_row; item; item = item->scopedFocusItem()) {
        const bool control = item->metaObject()->indexOfProperty("focusPolicy") >= 0;
        if (!control && !item->isFocusScope() && item == m_row)
            return nullptr;
        if (control || !item->isFocusScope()) {
            m_keyItem = item;
            return item;
        }
    }
    return nullptr;
}

void RowInView::applyKeyStop()
{
    if (!m_stopView || !m_tracked || tornDown())
        return;
    QQuickItem *key = keyItem();
    if (!key)
        return;
    // A control holding the keyboard never changes how it takes it: Tab
    // from it still finds the next stop. A row takes the keyboard on a
    // click, and keeps it for its keys, unless its list says otherwise.
    const bool stop = m_keyStop || holdsFocus();
    const QVariant clickFocus = m_view->property("clickFocus");
    const bool clicks = !clickFocus.isValid() || clickFocus.toBool();
    if (key->metaObject()->indexOfProperty("focusPolicy") < 0) {
        if (key->activeFocusOnTab() != stop)
            key->setActiveFocusOnTab(stop);
        return;
    }
    const int policy = stop ? (clicks ? Qt::StrongFocus : Qt::TabFocus) : (clicks ? Qt::ClickFocus : Qt::NoFocus);
    if (key->property("focusPolicy").toInt() != policy)
        key->setProperty("focusPolicy", policy);
    applyToControls(key, stop, clicks);
}

void RowInView::applyToControls(QQuickItem *key, bool stop, bool clicks)
{
    // The walk runs when the terms change, not at every step of a scroll.
    const int state = (stop ? 1 : 0) | (clicks ? 2 : 0);
    if (state == m_controlsState)
        return;
    m_controlsState = state;
    // Found once, with the policies they were written with, before any is
    // changed here; a control made later (a loader's piece) joins then.
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        const auto children = item->childItems();
        for (QQuickItem *child : children) {
            // A list inside the row keeps its own rows.
            auto *attached = qobject_cast<RowInView *>(qmlAttachedPropertiesObject<RowInView>(child, false));
            if (attached && attached->m_tracked)
                continue;
            if (child != key && std::none_of(m_controls.begin(), m_controls.end(),
                                             [&](const Control &control) { return control.item == child; })) {
                const QVariant policy = child->property("focusPolicy");
                if (policy.isValid() && policy.toInt() != Qt::NoFocus)
                    m_controls.append({child, policy.toInt()});
                else if (!policy.isValid() && child->activeFocusOnTab())
                    m_controls.append({child, -1});
            }
            collect(child);
        }
    };
    m_controls.removeIf([](const Control &control) { return !control.item; });
    collect(m_row);
    for (const Control &control : std::as_const(m_controls)) {
        QQuickItem *item = control.item;
        if (item == key)
            continue;
        if (control.policy < 0) {
            if (item->activeFocusOnTab() != stop)
                item->setActiveFocusOnTab(stop);
            continue;
        }
        int policy = Qt::NoFocus;
        if (stop)
            policy = clicks ? control.policy : (control.policy & Qt::TabFocus ? Qt::TabFocus : Qt::NoFocus);
        if (item->property("focusPolicy").toInt() != policy)
            item->setProperty("focusPolicy", policy);
    }
}

int RowInView::indexOfRow() const
{
    if (!m_view || m_view->metaObject()->indexOfMethod("itemAtIndex(int)") < 0)
        return -1;
    auto isRow = [&](int index) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
        return item == m_row;
    };
    // Where it stands first; rows of no height of their own share a place.
    const qreal height = std::max(m_row->height(), m_extent);
    int at = -1;
    QMetaObject::invokeMethod(m_view, "indexAt", Q_RETURN_ARG(int, at), Q_ARG(qreal, m_row->x() + m_row->width() / 2),
                              Q_ARG(qreal, m_row->y() + height / 2));
    if (at >= 0 && isRow(at))
        return at;
    const int count = m_view->property("count").toInt();
    for (int index = 0; index < count; ++index)
        if (isRow(index))
            return index;
    return -1;
}

void RowInView::focusMoved()
{
    refresh();
    if (tornDown())
        return;
    const bool held = holdsFocus();
    if (held == std::exchange(m_heldFocus, held))
        return;
    // The row the keyboard came to is the list's stop, unless it cannot
    // hold it (a heading).
    if (held && m_stopView && !m_pooled && !m_keyStop) {
        const int index = indexOfRow();
        QVariant isStop = index >= 0;
        if (index >= 0 && m_view->metaObject()->indexOfMethod("isStop(QVariant)") >= 0)
            QMetaObject::invokeMethod(m_view, "isStop", Q_RETURN_ARG(QVariant, isStop), Q_ARG(QVariant, index));
        if (isStop.toBool())
            m_view->setProperty("currentIndex", index);
    }
    applyKeyStop();
}

void RowInView::moveStopIntoSight()
{
    if (!m_view || !m_stopView)
        return;
    const int index = indexInView(m_view->property("stopAt").value<QJSValue>());
    QMetaObject::invokeMethod(m_view, "moveStop", Q_ARG(QVariant, index));
}

QObject *RowInView::viewAttached() const
{
    // The view's own type (ListView, GridView) is the first of its classes
    // that QML attaches to.
    for (const QMetaObject *meta = m_view->metaObject(); meta; meta = meta->superClass())
        if (QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(m_view, meta))
            return qmlAttachedPropertiesObject(m_row, attach);
    return nullptr;
}

void RowInView::attachView()
{
    QQuickItem *content = m_row ? m_row->parentItem() : nullptr;
    disconnect(m_listConnection);
    if (content)
        m_listConnection = connect(content, &QQuickItem::visibleChanged, this, &RowInView::listVisibilityChanged);
    QQuickItem *view = content ? content->parentItem() : nullptr;
    // Only a Flickable's content scrolls: anything else shows the row whole.
    if (view && !view->inherits("QQuickFlickable"))
        view = nullptr;
    if (view == m_view && !m_viewConnections.isEmpty())
        return;
    for (const auto &connection : std::as_const(m_viewConnections))
        disconnect(connection);
    m_viewConnections.clear();
    m_view = view;
    m_viewType = m_view ? &typeid(*m_view) : nullptr;
    if (m_view) {
        const QMetaObject *meta = m_view->metaObject();
        m_contentX = meta->property(meta->indexOfProperty("contentX"));
        m_contentY = meta->property(meta->indexOfProperty("contentY"));
        m_moving = meta->property(meta->indexOfProperty("moving"));
        for (const char *signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged()), SIGNAL(movingChanged())})
            m_viewConnections << connect(m_view, signal, this, SLOT(refresh()));
        // Only a movement the user made ends so (the wheel, a flick, a
        // drag): a view scrolled to the row the arrows chose moves unseen.
        if (meta->indexOfSignal("movementEnded()") >= 0)
            m_viewConnections << connect(m_view, SIGNAL(movementEnded()), this, SLOT(viewCameToRest()));
        m_viewConnections << connect(m_view, &QQuickItem::widthChanged, this, &RowInView::refresh);
        m_viewConnections << connect(m_view, &QQuickItem::heightChanged, this, &RowInView::refresh);
        const QVariant follows = m_view->property("stopFollowsSight");
        m_stopView = meta->indexOfMethod("moveStop(QVariant)") >= 0 && (!follows.isValid() || follows.toBool());
        if (m_stopView) {
            m_currentItem = meta->property(meta->indexOfProperty("currentItem"));
            for (const char *signal : {SIGNAL(currentItemChanged()), SIGNAL(currentIndexChanged())})
                m_viewConnections << connect(m_view, signal, this, SLOT(followCurrent()));
        }
        if (m_view->inherits("QQuickItemView")) {
            if (QObject *attached = viewAttached()) {
                m_viewConnections << connect(attached, SIGNAL(pooled()), this, SLOT(viewPooled()));
                m_viewConnections << connect(attached, SIGNAL(reused()), this, SLOT(viewReused()));
            }
        }
        followCurrent();
    } else {
        m_stopView = false;
    }
    refresh();
}

void RowInView::attachWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_focusConnection);
    m_window = window;
    m_windowType = m_window ? &typeid(*m_window) : nullptr;
    // The focus may sit on any control inside the row, not only on the row.
    if (m_window)
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &RowInView::focusMoved);
    if (tornDown())
        return;
    WindowKeys::follow(m_window);
    refresh();
}

namespace {
// Whether `row`, a child of `view`'s content scrolled to `scroll`, overlaps
// the view's visible area; `extent`, when not negative, is how far below its
// top it draws.
bool overlaps(QPointF scroll, const QQuickItem *view, const QQuickItem *row, qreal extent)
{
    const qreal height = std::max(row->height(), extent);
    return row->y() + height > scroll.y() && row->y() < scroll.y() + view->height() &&
           row->x() + row->width() > scroll.x() && row->x() < scroll.x() + view->width();
}

// Whether it lies wholly inside that area.
bool contains(QPointF scroll, const QQuickItem *view, const QQuickItem *row, qreal extent)
{
    const qreal height = std::max(row->height(), extent);
    return height > 0 && row->y() >= scroll.y() && row->y() + height <= scroll.y() + view->height() &&
           row->x() >= scroll.x() && row->x() + row->width() <= scroll.x() + view->width();
}
} // namespace

namespace {
// The part of the window where `item` can be seen: the window clipped by
// every scrolling view around it (a list inside a scrolling page shows only
// what both show), in scene coordinates.
QRectF sightOf(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    QRectF sight = window ? QRectF(0, 0, window->width(), window->height()) : QRectF(-1e9, -1e9, 2e9, 2e9);
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            sight &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    return sight;
}

QRectF sceneRectOf(const QQuickItem *row, qreal extent)
{
    return row->mapRectToScene(QRectF(0, 0, row->width(), std::max(row->height(), extent)));
}

// Whether some of the row can be seen; `wholly`: all of it.
bool rowInSight(const QQuickItem *row, qreal extent, bool wholly)
{
    const QRectF rect = sceneRectOf(row, extent);
    const QRectF sight = sightOf(row).adjusted(-0.5, -0.5, 0.5, 0.5);
    if (wholly)
        return rect.height() > 0 && sight.contains(rect);
    return sight.intersects(rect);
}
} // namespace

// The view's scroll and movement, read through properties looked up once when
// the row found its view: a row asks on every step of a scroll.
QPointF RowInView::viewScroll() const { return {m_contentX.read(m_view).toReal(), m_contentY.read(m_view).toReal()}; }

bool RowInView::viewMoving() const { return m_moving.isValid() && m_moving.read(m_view).toBool(); }

bool RowInView::viewHoldsKeys(const QQuickItem *view)
{
    const QQuickWindow *window = view ? view->window() : nullptr;
    if (!window || window->activeFocusItem() != view)
        return false;
    auto *content = view->property("contentItem").value<QQuickItem *>();
    if (!content)
        return false;
    const auto rows = content->childItems();
    return std::any_of(rows.begin(), rows.end(), [](QQuickItem *row) {
        auto *attached = qobject_cast<RowInView *>(qmlAttachedPropertiesObject<RowInView>(row, false));
        return attached && attached->m_tracked;
    });
}

bool RowInView::holdsFocus() const
{
    QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    return focus && (focus == m_row || m_row->isAncestorOf(focus));
}

void RowInView::giveFocusToView()
{
    // Innermost first: each item gives the focus back to its own scope, so a
    // control never changes how it takes the focus while it still has it.
    for (QQuickItem *item = m_window->activeFocusItem(); item && item != m_row->parentItem(); item = item->parentItem())
        if (item->hasFocus())
            item->setFocus(false);
    if (m_view)
        m_view->forceActiveFocus(Qt::OtherFocusReason);
}

bool RowInView::tornDown() const
{
    if (!m_row || !m_row->parentItem() || typeid(*m_row) != *m_rowType)
        return true;
    if (m_view && typeid(*m_view) != *m_viewType)
        return true;
    return m_window && typeid(*m_window) != *m_windowType;
}

void RowInView::refresh()
{
    if (tornDown())
        return;
    const bool inView = !m_view || overlaps(viewScroll(), m_view, m_row, m_extent);
    if (inView != m_inView) {
        m_inView = inView;
        emit inViewChanged();
    }
    if (!m_tracked)
        return;
    // A row moved into the focus is kept: the view scrolls it in next.
    // Set only when this object's own judgement changes: the view's own
    // hiding of a spare heading is left as it is.
    const bool shown = !m_pooled && !m_spare && (m_inView || holdsFocus());
    if (shown != m_shown) {
        m_shown = shown;
        m_settingVisible = true;
        m_row->setVisible(shown);
        m_settingVisible = false;
    }
    // Asked once the view has finished moving its rows for this change.
    if (!m_keyStopCheckQueued && (m_keyStopLeft || keyStopAway())) {
        m_keyStopCheckQueued = true;
        QMetaObject::invokeMethod(this, &RowInView::checkKeyStop, Qt::QueuedConnection);
    }
    // The view may have shown another model row in it (a loader's other piece).
    applyKeyStop();
}

void RowInView::viewCameToRest()
{
    // The row the user scrolled wholly away gives the keyboard to its list,
    // where a screen reader is told of the list in sight; the row is then
    // hidden like any other out of the view.
    if (tornDown() || !m_tracked || !m_view || !holdsFocus() || rowInSight(m_row, m_extent, false))
        return;
    giveFocusToView();
}

void RowInView::visibilityChanged()
{
    if (m_settingVisible || tornDown())
        return;
    // Besides this object only the view shows or hides a row of its own
    // accord: a list view hides a section heading it keeps spare for later,
    // where it last stood, and shows it again when it uses it. A spare
    // heading shown from here would stand over the rows as a second heading.
    // While the whole list is hidden (another tab in front) the row's own
    // flag cannot be seen: it is read when the list shows again.
    const QQuickItem *parent = m_row->parentItem();
    if (parent && !parent->isVisible())
        return;
    m_shown = m_row->isVisible();
    m_spare = !m_shown;
    refresh();
}

void RowInView::listVisibilityChanged()
{
    if (tornDown() || !m_row->parentItem()->isVisible())
        return;
    // The view may have used or put aside this row while the list was hidden.
    if (m_row->isVisible() != m_shown)
        visibilityChanged();
}

void RowInView::checkKeyStop()
{
    m_keyStopCheckQueued = false;
    if (tornDown())
        return;
    // Only once the view is at rest: a view given a new current row follows
    // it, which would cut a flick or a wheel glide short and then move the
    // list on by itself after it seemed to stop. The end of the movement
    // refreshes the row, which asks again.
    if (m_view && viewMoving())
        return;
    // The list holding the keyboard itself would hand it to its new current
    // row, which the user did not choose: the stop moves once the keyboard
    // leaves the list, or with the arrow that takes it back to the rows.
    if (viewHoldsKeys(m_view))
        return;
    const bool left = std::exchange(m_keyStopLeft, false);
    if (left || keyStopAway())
        moveStopIntoSight();
}

bool RowInView::keyStopAway() const
{
    if (!m_row || !m_tracked || !m_keyStop)
        return false;
    if (m_pooled)
        return true;
    if (holdsFocus() || viewHoldsKeys(m_view))
        return false;
    if (!m_inView)
        return true;
    // Once the view comes to rest, a row cut by its edge hands the stop on
    // to a whole one: Tab would otherwise scroll the view to reach it.
    return m_view && !viewMoving() && !contains(viewScroll(), m_view, m_row, m_extent);
}

int RowInView::indexInView(const QJSValue &accepts) const
{
    if (!m_view || m_view->metaObject()->indexOfMethod("itemAtIndex(int)") < 0)
        return -1;
    QQuickItem *content = m_view->property("contentItem").value<QQuickItem *>();
    if (!content)
        return -1;
    const QPointF scroll = viewScroll();
    const qreal centre = scroll.y() + m_view->height() / 2;
    int best = -1;
    qreal bestDistance = 0;
    const auto rows = content->childItems();
    for (QQuickItem *row : rows) {
        auto *attached = qobject_cast<RowInView *>(qmlAttachedPropertiesObject<RowInView>(row, false));
        if (attached && attached->m_pooled)
            continue;
        const qreal height = std::max(row->height(), attached ? attached->m_extent : -1);
        if (!contains(scroll, m_view, row, height) || !rowInSight(row, height, true))
            continue;
        int index = -1;
        QMetaObject::invokeMethod(m_view, "indexAt", Q_RETURN_ARG(int, index),
                                  Q_ARG(qreal, row->x() + row->width() / 2), Q_ARG(qreal, row->y() + height / 2));
        QQuickItem *atIndex = nullptr;
        if (index >= 0)
            QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, atIndex), Q_ARG(int, index));
        // Section headers and the view's own header are no rows.
        if (atIndex != row)
            continue;
        if (accepts.isCallable() && !accepts.call({index}).toBool())
            continue;
        const qreal distance = qAbs(row->y() + height / 2 - centre);
        if (best < 0 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

bool RowInView::inSightNow() const
{
    return m_row && !m_pooled && m_row->isVisible() && rowInSight(m_row, m_extent, false);
}

RowInView *RowInView::rowOf(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        auto *attached = qobject_cast<RowInView *>(qmlAttachedPropertiesObject<RowInView>(item, false));
        if (attached && attached->m_tracked && attached->m_view)
            return attached;
    }
    return nullptr;
}

namespace {
// The item a Tab onto `item` would reach first: itself or a control inside it.
QQuickItem *tabTarget(QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    if (item->activeFocusOnTab())
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *target = tabTarget(child))
            return target;
    return nullptr;
}
} // namespace

namespace {
// Whether `item` or a control inside it can hold the keyboard: a row, not a
// section's heading.
bool takesKeys(QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled())
        return false;
    const QVariant policy = item->property("focusPolicy");
    if (item->activeFocusOnTab() || (policy.isValid() && (policy.toInt() & Qt::ClickFocus)))
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), takesKeys);
}

// Whether `row` is one of the view's model rows (a section's heading is not).
bool isModelRow(QQuickItem *view, QQuickItem *row, qreal height)
{
    if (view->metaObject()->indexOfMethod("itemAtIndex(int)") < 0)
        return false;
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + height / 2));
    QQuickItem *atIndex = nullptr;
    if (index >= 0)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, atIndex), Q_ARG(int, index));
    return atIndex == row;
}
} // namespace

bool RowInView::focusStopInSight(QQuickItem *view, RowInView *from)
{
    auto *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickWindow *window = view ? view->window() : nullptr;
    if (!content || !window)
        return false;
    // The rows wholly inside the view, nearest its middle first.
    auto rowsInSight = [&] {
        const QPointF scroll(view->property("contentX").toReal(), view->property("contentY").toReal());
        const qreal centre = scroll.y() + view->height() / 2;
        QList<std::pair<qreal, RowInView *>> shown;
        const auto rows = content->childItems();
        for (QQuickItem *row : rows) {
            auto *attached = qobject_cast<RowInView *>(qmlAttachedPropertiesObject<RowInView>(row, false));
            if (!attached || !attached->m_tracked || attached->m_pooled || !row->isVisible() ||
                !contains(scroll, view, row, attached->m_extent) || !rowInSight(row, attached->m_extent, true))
                continue;
            const qreal height = std::max(row->height(), attached->m_extent);
            if (!takesKeys(row) && !isModelRow(view, row, height))
                continue;
            shown.append({qAbs(row->y() + height / 2 - centre), attached});
        }
        std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<RowInView *> out;
        for (const auto &entry : std::as_const(shown))
            out << entry.second;
        return out;
    };
    if (rowsInSight().isEmpty())
        return false;

    const QPointer<QQuickItem> had = window->activeFocusItem();
    // The list moves its stop into sight, unless a row in sight holds it; a
    // view whose current row holds the focus hands it to its new current row.
    QList<RowInView *> shown = rowsInSight();
    if (std::none_of(shown.begin(), shown.end(), [](const RowInView *row) { return row->m_keyStop; })) {
        RowInView *stop = from && from->m_keyStop ? from : nullptr;
        const auto rows = content->childItems();
        for (auto it = rows.begin(); !stop && it != rows.end(); ++it) {
            auto *attached = qobject_cast<RowInView *>(qmlAttachedPropertiesObject<RowInView>(*it, false));
            if (attached && attached->m_tracked && attached->m_keyStop)
                stop = attached;
        }
        // The stop's row is gone (a view builds only the rows in sight):
        // a row in sight asks the list all the same.
        if (!stop)
            stop = shown.first();
        stop->moveStopIntoSight();
        shown = rowsInSight();
    }
    std::stable_partition(shown.begin(), shown.end(), [](const RowInView *row) { return row->m_keyStop; });
    for (RowInView *row : std::as_const(shown)) {
        // A list gives the focus to its new current row by itself (when
        // that row's control takes it, not only the row's scope).
        QQuickItem *focus = window->activeFocusItem();
        if (row->m_row->hasActiveFocus() && focus && focus->activeFocusOnTab())
            return true;
        if (QQuickItem *target = tabTarget(row->m_row)) {
            target->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // No row in sight takes the keyboard: it stays where it was.
    if (had && !had->hasActiveFocus())
        had->forceActiveFocus(Qt::OtherFocusReason);
    return false;
}
