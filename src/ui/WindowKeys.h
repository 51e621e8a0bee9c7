#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

// The window's key filter, seeing every key before the window delivers it,
// in a fixed order:
//  0. A key that moves the keyboard (Tab, an arrow, a page key) is noted for
//     the rest of the turn of the event loop: where the focus goes then, the
//     user took it, and no list handed it to a row of its own (FocusInView
//     asks).
//  1. Keys act only on a row in sight: while the row holding the focus lies
//     outside its list's view (scrolled away with the wheel or a flick), a key
//     meant for it does nothing, and an arrow goes to the list's stop among
//     the rows in sight, as it does when the list itself holds the focus.
//     Tab, Shift+Tab and Escape still leave the row. A list holding the
//     focus itself (its row scrolled away or pooled) takes no other key
//     either: an arrow goes to its stop among the rows in sight, and Tab and
//     Shift+Tab leave from that row, as they would from the stop. Tab out of
//     a list's header, and Shift+Tab out of its footer, pass through the
//     list's stop row even when it is out of sight (and so skipped by Tab).
//  2. Return and Enter activate the focused button, tab or check box as Space
//     does, wherever no control of its own takes the key first (a list's row
//     opening on Enter, a field, a dialog's accept). Enter is sent as a Space
//     press and release, so a button that reacts to both behaves the same.
//  3. Typing in a picker (a combo box, closed or open) goes to its first
//     entry that starts with what was typed so far, in any case and with or
//     without accents; a pause as long as the platform's for type-ahead
//     starts the text anew. A space within the pause is part of the name,
//     its release too: the picker would open or close its list on it.
class WindowKeys : public QObject {
public:
    // Follows `window` for as long as it lives; a second call does nothing.
    static void follow(QQuickWindow *window);
    // Whether a key that moves the keyboard is being handled in `window` in
    // this turn of the event loop.
    static bool movingKeyboard(const QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowKeys(QQuickWindow *window);
    bool keptFromRow(QKeyEvent *key);
    bool pressedButton(QKeyEvent *key);
    bool tabIntoRows(QQuickItem *focus, bool forward);
    bool typedAhead(QKeyEvent *key);

    void noteMovingKey(const QKeyEvent *key);

    QPointer<QQuickWindow> m_window;
    // Keys whose press was kept from a row or taken as typed text: their
    // release is kept too.
    QList<int> m_kept;
    // A key that moves the keyboard is being handled in this turn.
    bool m_movingKey = false;
    // What was typed into a picker, and when last.
    QPointer<QQuickItem> m_typedInto;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
};
