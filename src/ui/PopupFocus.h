#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// Every popup, dialog, sheet and menu takes the keyboard as it opens, so that
// a screen reader is told of it and Return answers it: where the popup's own
// opening leaves the keyboard outside it (or on the popup's frame), it goes to
// the popup's first Tab stop in sight; a popup with none (a dialog that only
// says something is under way) takes it itself, told to a reader as the
// dialog it is, by its title. A popup that starts elsewhere names the item
// in a function `keyboardStart()` (the date grid's day); one that puts the
// keyboard somewhere of its own as it opens (a search field, a file list)
// keeps it there, and a picker's list stays driven from its box, which keeps
// the keyboard. A tool tip never takes it. A popup opened again opens as the
// first time, whatever of it held the keyboard before being gone.
// The keyboard is shown where it lands as it was shown where the popup was
// opened from: a click opens it as before, the keys see where they are. When
// it closes, FocusReturn gives the keyboard back to where it was.
class PopupFocus : public QObject {
    Q_OBJECT

public:
    // Follows `window` for as long as it lives; a second call does nothing.
    static void follow(QQuickWindow *window);

private slots:
    void shown(QQuickItem *item);
    void opened();

private:
    explicit PopupFocus(QQuickWindow *window);
    static void takeKeyboard(QQuickItem *item, bool byKeys);

    // Each popup followed, and its item.
    QHash<QObject *, QPointer<QQuickItem>> m_items;
    // Whether the keyboard was shown where each popup last opened from.
    QHash<QObject *, bool> m_byKeys;
};
