#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// The popups, dialogs, menus and picker lists of a window as they show: each
// popup's item as it becomes visible in the window's overlay, never one of a
// window or a tree being taken apart. What every popup needs when it shows
// (its name, the keyboard) follows this one signal.
class OverlayPopups : public QObject {
    Q_OBJECT

public:
    // The window's one watcher, made on the first call.
    static OverlayPopups *of(QQuickWindow *window);

signals:
    // `item` (a QQuickPopupItem, its popup as its parent) shows.
    void shown(QQuickItem *item);
    // A shown item is hidden again, or taken out of the overlay.
    void hidden(QQuickItem *item);

private slots:
    void findOverlay();
    void childrenChanged();
    void visibleChanged();

private:
    explicit OverlayPopups(QQuickWindow *window);
    bool telling(QQuickItem *item) const;

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
};
