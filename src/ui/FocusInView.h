#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// Keeps the control with the keyboard focus in sight, in the whole window:
// whatever takes the focus inside a scrolling page or list (Tab, the arrows,
// a screen opening on a field) is scrolled into the visible part of every
// Flickable that holds it, innermost first, as far as needed and no further.
// A control focused by a pointer press is where the pointer is: the view is
// left alone, so a press that starts a flick does not move the page.
//
// A list gives the keyboard to its current row whenever it makes another row
// current, also of itself when its rows change under it (a choice in its
// header shows other rows). The user on a control of the list's header or
// footer did not pick that row: the keyboard goes back to the control, and
// nothing scrolls. Tab, the arrows and the pointer still take it to the rows
// (the window's key filter, WindowKeys, tells which keys move the keyboard).
class FocusInView : public QObject {
    Q_OBJECT

public:
    // Follows `window` for as long as it lives; a second call does nothing.
    static void follow(QQuickWindow *window);

    // Scrolls `flickable` so that `item` (inside its content) shows whole,
    // or its top (or leading edge) when it is larger than the view.
    static void reveal(QQuickItem *flickable, QQuickItem *item, qreal margin = 8);
    // Reveals `item` in every Flickable that holds it, innermost first.
    static void revealInAll(QQuickItem *item, qreal margin = 8);

private:
    explicit FocusInView(QQuickWindow *window);
    void focusMoved();
    void frame();
    // Whether `item`, just given the keyboard, is a list's current row that
    // the list handed it to away from the last control, on the list's
    // header or footer, with no key or pointer of the user's moving it.
    bool takenByList(QQuickItem *item, int reason) const;

    QPointer<QQuickWindow> m_window;
    // The control last brought into view: the window getting the focus
    // back on it (after another window was active) scrolls nothing.
    QPointer<QQuickItem> m_last;
    // The control before it, and whether the focus moved in this turn of the
    // event loop already.
    QPointer<QQuickItem> m_before;
    bool m_passing = false;
    // A list lays its rows out anew once it has scrolled (rows built, the
    // footer placed after them): the control is kept in view over the next
    // frames until one leaves it where it was.
    int m_frames = 0;
    int m_calmFrames = 0;
    QRectF m_shown;
    // The frames the control before had left: back on it within the turn, it
    // is still kept in view.
    int m_framesBefore = 0;
};
