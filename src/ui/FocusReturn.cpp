#include "FocusReturn.h"

#include <QQuickWindow>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

QQuickItem *popupOf(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickPopupItem"))
            return item;
    return nullptr;
}

// A popup on screen, which holds the focus itself.
bool popupShown(QQuickWindow *window)
{
    for (QQuickItem *child : window->contentItem()->childItems())
        if (child->inherits("QQuickOverlay"))
            for (QQuickItem *item : child->childItems())
                if (item->isVisible() && item->inherits("QQuickPopupItem"))
                    return true;
    return false;
}

// The last visible page (QQuickPage) under `item` in drawing order: the
// innermost one, or the one on the trailing side of a split.
QQuickItem *lastPage(QQuickItem *item)
{
    if (!item->isVisible() || item->inherits("QQuickOverlay") || item->inherits("QQuickPopupItem"))
        return nullptr;
    const QList<QQuickItem *> children = item->childItems();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem *page = lastPage(*it))
            return page;
    return item->inherits("QQuickPage") ? item : nullptr;
}

// Whether the user sees `item`: it and everything above it visible and not
// transparent, and some of it inside the window.
bool showing(QQuickItem *item, QQuickWindow *window)
{
    for (QQuickItem *up = item; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return rect.intersects(QRectF(0, 0, window->width(), window->height()));
}

// Whether the user sees some of `item` where it stands: inside the window
// and inside every scrolling view around it.
bool inSight(QQuickItem *item, QQuickWindow *window)
{
    if (!showing(item, window))
        return false;
    QRectF sight(0, 0, window->width(), window->height());
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            sight &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(sight);
}

// The first Tab stop under `page` that the user sees.
QQuickItem *firstInSight(QQuickItem *page, QQuickWindow *window)
{
    QQuickItem *item = page;
    for (int steps = 0; steps < 500; ++steps) {
        item = item->nextItemInFocusChain(true);
        if (!item || item == page)
            return nullptr;
        if (page->isAncestorOf(item) && item->activeFocusOnTab() && item->isEnabled() && inSight(item, window))
            return item;
    }
    return nullptr;
}

void focusAfterPop(QQuickItem *stack, QQuickItem *page, QQuickItem *opener)
{
    QQuickWindow *window = stack ? stack->window() : nullptr;
    if (!window || popupShown(window))
        return;
    QQuickItem *now = window->activeFocusItem();
    if (now && now->activeFocusOnTab() && inSight(now, window) && !(page && page->isAncestorOf(now)))
        return;
    // A list row whose list has moved its stop meanwhile (to the record the
    // page made, say): the keyboard goes to the stop, where Tab would enter.
    if (QQuickItem *content = opener ? opener->parentItem() : nullptr;
        content && content->parentItem() && content->parentItem()->inherits("QQuickListView")) {
        auto *current = content->parentItem()->property("currentItem").value<QQuickItem *>();
        if (current && current != opener)
            opener = current;
    }
    if (opener && opener->window() == window && opener->isEnabled() && inSight(opener, window)) {
        opener->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    auto *shown = stack->property("currentItem").value<QQuickItem *>();
    if (QQuickItem *first = shown ? firstInSight(shown, window) : nullptr)
        first->forceActiveFocus(Qt::TabFocusReason);
}

} // namespace

QQuickItem *FocusReturn::firstInSight(QQuickItem *scope)
{
    return scope && scope->window() ? ::firstInSight(scope, scope->window()) : nullptr;
}

void FocusReturn::afterPop(QQuickItem *stack, QQuickItem *page, QQuickItem *opener)
{
    if (!stack)
        return;
    // Once the transition has ended: until then the page below may not show.
    auto settle = std::make_shared<std::function<void(int)>>();
    *settle = [s = QPointer<QQuickItem>(stack), p = QPointer<QQuickItem>(page), o = QPointer<QQuickItem>(opener),
               weak = std::weak_ptr<std::function<void(int)>>(settle)](int tries) {
        if (!s)
            return;
        if (s->property("busy").toBool() && tries > 0) {
            if (auto again = weak.lock())
                QTimer::singleShot(16, s, [again, tries] { (*again)(tries - 1); });
            return;
        }
        focusAfterPop(s, p, o);
    };
    QTimer::singleShot(0, stack, [settle] { (*settle)(120); });
}

FocusReturn::FocusReturn(QQuickWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("focusReturn"));
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusReturn::focusMoved);
    connect(window, &QWindow::widthChanged, this, &FocusReturn::widthChanged);
}

void FocusReturn::follow(QQuickWindow *window)
{
    if (!window || window->findChild<QObject *>(QStringLiteral("focusReturn"), Qt::FindDirectChildrenOnly))
        return;
    new FocusReturn(window);
}

bool FocusReturn::holdsFocus(QQuickItem *item) const
{
    return item && item->window() == m_window && item->isVisible() && item->isEnabled() &&
           item != m_window->contentItem() && !item->inherits("QQuickRootItem") &&
           item->parentItem() != m_window->contentItem();
}

void FocusReturn::focusMoved()
{
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    followScrolling(item);
    // A list's row taken by an arrow becomes its stop a moment after it
    // has the focus.
    QQuickItem *list = item && !popupOf(item) ? listHolding(item) : nullptr;
    if (item && (item->activeFocusOnTab() || list) && !popupOf(item)) {
        m_lastStop = item;
        m_stopHeld = true;
        m_lastList = list;
    }
    // Back from a popup on a page or a view rather than on a control: no
    // control shows the focus.
    const bool onControl = holdsFocus(item) && (popupOf(item) || item->activeFocusOnTab() || !m_last.popup);
    if (onControl) {
        QQuickItem *popup = popupOf(item);
        // The focus entered a popup newly opened: who had it before is where
        // it returns. (Coming back from a popup opened over it is no opening.)
        if (popup && popup != m_last.popup && (!m_openers.contains(popup) || m_closed.contains(popup))) {
            if (!m_openers.contains(popup)) {
                connect(popup, &QObject::destroyed, this, [this, popup] {
                    m_openers.remove(popup);
                    m_closed.remove(popup);
                });
                connect(popup, &QQuickItem::visibleChanged, this, [this, popup] {
                    if (!popup->isVisible())
                        m_closed.insert(popup);
                });
            }
            m_openers.insert(popup, m_last);
            m_closed.remove(popup);
        }
        m_last = {item, popup};
        m_held = true;
        return;
    }
    // Nothing had it yet (the window starting), or the control that has it
    // just lost it for a moment (its window inactive): nothing to give back.
    if (!m_held || (!m_last.popup && holdsFocus(m_last.item)))
        return;
    m_lostTo = item;
    if (!m_queued) {
        m_queued = true;
        // After the popup's close has run its course (another may open in its place).
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            restore();
        });
    }
}

void FocusReturn::restore()
{
    if (!m_window || popupShown(m_window))
        return;
    if (QQuickItem *item = m_window->activeFocusItem();
        holdsFocus(item) && (item->activeFocusOnTab() || item != m_lostTo))
        return;
    // The control that opened the popup, or the one that opened its popup, and so on.
    Holder at = m_last;
    for (int depth = 0; depth < 16; ++depth) {
        if (holdsFocus(at.item)) {
            at.item->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
        if (!at.popup || !m_openers.contains(at.popup))
            break;
        at = m_openers.value(at.popup);
    }
    if (!m_last.popup && focusListStop())
        return;
    focusPageInSight();
}

QQuickItem *FocusReturn::listHolding(QQuickItem *item)
{
    for (QQuickItem *row = item; row && row->parentItem(); row = row->parentItem()) {
        QQuickItem *list = row->parentItem()->parentItem();
        if (list && list->inherits("QQuickItemView") && list->property("currentItem").value<QQuickItem *>() == row)
            return list;
    }
    return nullptr;
}

bool FocusReturn::focusListStop()
{
    // A width change moves the list from one layout to another, its rows
    // hidden on the way: the keyboard goes back to the row the list keeps
    // as its stop, which is the one it was on, not to the page's first
    // control.
    if (!m_lastList || !showing(m_lastList, m_window))
        return false;
    auto *row = m_lastList->property("currentItem").value<QQuickItem *>();
    if (!row)
        return false;
    // A control inside the row had it (a row's button): that control again.
    QQuickItem *to = m_lastStop && row->isAncestorOf(m_lastStop) && holdsFocus(m_lastStop) ? m_lastStop.data() : row;
    to->forceActiveFocus(Qt::OtherFocusReason);
    return to->hasActiveFocus();
}

void FocusReturn::focusPageInSight()
{
    QQuickItem *page = lastPage(m_window->contentItem());
    if (!page)
        return;
    // The page's first control, or the page itself when it has none.
    QQuickItem *first = page->nextItemInFocusChain(true);
    if (first && page->isAncestorOf(first) && holdsFocus(first))
        first->forceActiveFocus(Qt::TabFocusReason);
    else
        page->forceActiveFocus(Qt::OtherFocusReason);
}

void FocusReturn::followScrolling(QQuickItem *item)
{
    for (const auto &connection : std::as_const(m_scrolling))
        disconnect(connection);
    m_scrolling.clear();
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            m_scrolling << connect(up, SIGNAL(movementEnded()), this, SLOT(scrolledAway()));
}

void FocusReturn::scrolledAway()
{
    // Only the user's own movements end so: a view scrolled to the control
    // Tab reached, or to the row the arrows chose, moves unseen.
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (!item || inSight(item, m_window))
        return;
    QQuickItem *to = item->parentItem();
    for (; to; to = to->parentItem())
        if ((to->inherits("QQuickItemView") || to->inherits("QQuickPage")) && inSight(to, m_window))
            break;
    if (!to)
        return;
    // Innermost first, as the list does: a scope given the focus would
    // otherwise hand it straight back to the control inside it.
    for (QQuickItem *up = item; up && up != to; up = up->parentItem())
        if (up->hasFocus())
            up->setFocus(false);
    to->forceActiveFocus(Qt::OtherFocusReason);
}

void FocusReturn::widthChanged()
{
    if (m_resizing)
        return;
    // Once the window has laid its screens out at the new width.
    m_resizing = true;
    QTimer::singleShot(0, this, [this] {
        m_resizing = false;
        keepInSight();
    });
}

void FocusReturn::keepInSight()
{
    if (!m_window || popupShown(m_window))
        return;
    QQuickItem *item = m_window->activeFocusItem();
    // Nothing had the keyboard yet, or a control the user sees has it. (A
    // narrowed window can take away the page the keyboard was on, the
    // control with it: the keyboard still goes to a page in sight.)
    if (!m_stopHeld || (item && item->activeFocusOnTab() && showing(item, m_window)))
        return;
    if (focusListStop())
        return;
    if (m_lastStop && holdsFocus(m_lastStop) && showing(m_lastStop, m_window)) {
        m_lastStop->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    focusPageInSight();
}
