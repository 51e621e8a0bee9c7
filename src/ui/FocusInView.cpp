#include "FocusInView.h"

#include "WindowKeys.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int horizontalFlick = 0x1; // Flickable.HorizontalFlick
constexpr int verticalFlick = 0x2;   // Flickable.VerticalFlick
// Frames a list gets to settle its rows around the focused control.
constexpr int maxFrames = 10;

// How far the view must move along one axis so that [start, end) shows
// inside [margin, size - margin): the leading edge wins when it cannot all.
qreal shiftFor(qreal start, qreal end, qreal size, qreal margin)
{
    if (start < margin || end - start > size - 2 * margin)
        return start - margin;
    if (end > size - margin)
        return end - (size - margin);
    return 0;
}

// Moves the view's content along one axis by `shift`, within its range
// (margins and origin included: a ListView's origin moves).
void scrollBy(QQuickItem *flickable, qreal shift, bool vertical)
{
    if (qFuzzyIsNull(shift))
        return;
    const char *content = vertical ? "contentY" : "contentX";
    const qreal origin = flickable->property(vertical ? "originY" : "originX").toReal();
    const qreal first = origin - flickable->property(vertical ? "topMargin" : "leftMargin").toReal();
    const qreal last = origin + flickable->property(vertical ? "contentHeight" : "contentWidth").toReal() +
                       flickable->property(vertical ? "bottomMargin" : "rightMargin").toReal() -
                       (vertical ? flickable->height() : flickable->width());
    const qreal to = flickable->property(content).toReal() + shift;
    flickable->setProperty(content, std::clamp(to, first, std::max(first, last)));
}

// Whether the view scrolls along that axis at all: a list scrolls one way,
// and a page that fits its width has nothing to show sideways.
bool scrolls(QQuickItem *flickable, bool vertical)
{
    const int direction = flickable->property("flickableDirection").toInt();
    const int axis = vertical ? verticalFlick : horizontalFlick;
    if (direction != 0) // not AutoFlickDirection
        return direction & axis;
    return vertical ? flickable->property("contentHeight").toReal() > flickable->height()
                    : flickable->property("contentWidth").toReal() > flickable->width();
}

} // namespace

FocusInView::FocusInView(QQuickWindow *window) : QObject(window), m_window(window)
{
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::focusMoved);
    connect(window, &QQuickWindow::afterAnimating, this, &FocusInView::frame);
}

bool FocusInView::takenByList(QQuickItem *item, int reason) const
{
    QQuickItem *from = m_last;
    if (!from || WindowKeys::movingKeyboard(m_window) || reason == Qt::TabFocusReason ||
        reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    if (!from->isVisible() || !from->isEnabled() || !from->window())
        return false;
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickItemView"))
            continue;
        auto *row = up->property("currentItem").value<QQuickItem *>();
        if (!row || (row != item && !row->isAncestorOf(item)))
            return false;
        for (const char *end : {"headerItem", "footerItem"}) {
            auto *part = up->property(end).value<QQuickItem *>();
            if (part && (part == from || part->isAncestorOf(from)))
                return true;
        }
        return false;
    }
    return false;
}

void FocusInView::follow(QQuickWindow *window)
{
    if (!window || window->findChild<FocusInView *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new FocusInView(window);
    // It tells the keys that move the keyboard.
    WindowKeys::follow(window);
}

void FocusInView::focusMoved()
{
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (!item || item == m_last)
        return;
    // A scope taking the focus back from a control inside it that went away
    // (a row removed by its own button) is where the user was: showing the
    // scope's top would carry the view off. Shift+Tab from a row's button
    // to the row itself is no falling back: the row shows whole.
    const QVariant reason = item->property("focusReason");
    if (takenByList(item, reason.isValid() ? reason.toInt() : Qt::OtherFocusReason)) {
        // Back at once, before anything scrolls to the row; the control
        // stays the last one shown, so its return moves nothing either.
        QPointer<QQuickItem> back = m_last;
        back->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    const bool tabbed =
        reason.isValid() && (reason.toInt() == Qt::TabFocusReason || reason.toInt() == Qt::BacktabFocusReason);
    const bool fellBack = m_last && item->isAncestorOf(m_last) && !tabbed;
    // Back within the same turn of the event loop to the control it has just
    // left: a list moving its stop row hands the focus to that row on the
    // way, and the user stays where the wheel left the view. A control still
    // being brought into view when it left goes on being so.
    const bool cameBack = m_passing && item == m_before;
    const int framesLeft = m_frames;
    m_before = m_last;
    m_last = item;
    m_frames = cameBack ? m_framesBefore : 0;
    m_framesBefore = framesLeft;
    if (!m_passing) {
        m_passing = true;
        QTimer::singleShot(0, this, [this] { m_passing = false; });
    }
    if (cameBack && m_frames > 0) {
        m_calmFrames = 0;
        m_window->update();
    }
    if (fellBack || cameBack)
        return;
    // Pressed with the pointer: it is where the user is looking already. A
    // plain item that takes Tab (a card) keeps no reason of its own.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || (reason.isValid() && reason.toInt() == Qt::MouseFocusReason))
        return;
    revealInAll(item);
    m_frames = maxFrames;
    m_calmFrames = 0;
    m_shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    m_window->update();
}

void FocusInView::frame()
{
    if (m_frames <= 0)
        return;
    --m_frames;
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (!item || item != m_last) {
        m_frames = 0;
        return;
    }
    revealInAll(item);
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    m_calmFrames = shown == m_shown ? m_calmFrames + 1 : 0;
    m_shown = shown;
    if (m_calmFrames >= 2)
        m_frames = 0;
    else if (m_frames > 0)
        m_window->update();
}

void FocusInView::revealInAll(QQuickItem *item, qreal margin)
{
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            reveal(up, item, margin);
}

void FocusInView::reveal(QQuickItem *flickable, QQuickItem *item, qreal margin)
{
    auto *content = flickable ? flickable->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content || !item || !content->isAncestorOf(item) || flickable->width() <= 0 || flickable->height() <= 0)
        return;
    const QRectF shown = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
    if (scrolls(flickable, true))
        scrollBy(flickable, shiftFor(shown.top(), shown.bottom(), flickable->height(), margin), true);
    if (scrolls(flickable, false))
        scrollBy(flickable, shiftFor(shown.left(), shown.right(), flickable->width(), margin), false);
}
