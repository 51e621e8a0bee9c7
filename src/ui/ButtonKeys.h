#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;

// Return and Enter activate the focused button, tab or check box of a window
// as Space does, wherever no control of its own takes the key first (a
// list's row opening on Enter, a field, a dialog's accept). Space stays the
// control's own key; Enter is synthesised as a Space press and release, so a
// button that reacts to being pressed and released behaves the same.
class ButtonKeys : public QObject {
public:
    // Follows `window` for as long as it lives; a second call does nothing.
    static void follow(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ButtonKeys(QQuickWindow *window);

    QPointer<QQuickWindow> m_window;
};
