#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Whether an item can be seen right now: visible, at least partly inside its
// window and every clipping ancestor (a scrolled list, a page), and in a
// window that is shown and not minimised. Animations bind `running` to
// `shown` so that nothing off screen costs a frame. It is rechecked whenever
// the window prepares a frame, so scrolling an item into view starts it.
class ScreenPresence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit ScreenPresence(QObject *parent = nullptr);

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    bool shown() const { return m_shown; }

    // The test itself, for any item.
    static bool isShown(const QQuickItem *item);

signals:
    void itemChanged();
    void shownChanged();

private:
    void attachWindow(QQuickWindow *window);
    void recheck();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_windowConnections;
    QMetaObject::Connection m_itemWindow;
    QMetaObject::Connection m_itemVisible;
    bool m_shown = false;
};
