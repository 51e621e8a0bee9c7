#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>

class QQuickWindow;

// Gives the keyboard focus back to a control in sight when a popup, sheet or
// dialog closes. Qt Quick returns it to the window's content, where it can
// end on a control that went while the popup was open (a width change took
// its page away, a replaced record took its row) or on nothing at all: then
// it goes to the control that had it when the popup opened, if that still
// shows, else to the page in sight. A width change (the split between list
// and detail becoming a stack of pages, or back) can leave the focus on an
// item that no longer shows, or on a page's scope: it goes back to the
// control that had it, if that shows, else, for a row of a list, to the
// list's stop row (kept on its record), else to the page in sight. A control
// holding it that the user scrolls wholly out of sight (the wheel, a flick, a
// drag of any view around it) gives it to what the user sees, as a list's row
// does: the innermost list around it that shows, else its page, so that a
// screen reader is told of that and no key acts on what went away.
class FocusReturn : public QObject {
    Q_OBJECT

public:
    // Follows `window` for as long as it lives; a second call does nothing.
    static void follow(QQuickWindow *window);
    // Once `stack` has popped `page` and settled: the keyboard goes back to
    // `opener` (the control that opened the page) if the user sees it, else
    // to the first control in sight on the page now shown. Left alone when a
    // control in sight outside the popped page has it already.
    static void afterPop(QQuickItem *stack, QQuickItem *page, QQuickItem *opener);
    // The first Tab stop under `scope` (a page, a popup's item) that the user
    // sees and can use, if any.
    static QQuickItem *firstInSight(QQuickItem *scope);

private slots:
    void scrolledAway();

private:
    explicit FocusReturn(QQuickWindow *window);
    void followScrolling(QQuickItem *item);
    void focusMoved();
    void restore();
    bool holdsFocus(QQuickItem *item) const;
    QQuickItem *pageInSight() const;
    void widthChanged();
    void keepInSight();
    void focusPageInSight();
    // The list whose current row (its Tab stop) holds `item`, if any.
    static QQuickItem *listHolding(QQuickItem *item);
    bool focusListStop();

    // A control that had the focus, and the popup it was in (none for the window's own).
    struct Holder {
        QPointer<QQuickItem> item;
        QPointer<QQuickItem> popup;
    };
    QPointer<QQuickWindow> m_window;
    Holder m_last;
    // Each popup that took the focus, and who had it before.
    QHash<QQuickItem *, Holder> m_openers;
    // Those popups that have closed since.
    QSet<QQuickItem *> m_closed;
    // Where the focus went that holds it for no control.
    QPointer<QQuickItem> m_lostTo;
    bool m_held = false;
    bool m_queued = false;
    // The last Tab stop that had the focus (gone when the page holding it was
    // taken away), whether one ever had it, and whether a width change is
    // being laid out.
    QPointer<QQuickItem> m_lastStop;
    // The list it was the stop row of, if any.
    QPointer<QQuickItem> m_lastList;
    bool m_stopHeld = false;
    bool m_resizing = false;
    // The end of a movement of each view that scrolls the focused control.
    QList<QMetaObject::Connection> m_scrolling;
};
