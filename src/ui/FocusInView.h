#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Keeps the control with the keyboard focus inside a scrolling page's view:
// moving through a form or a list with Tab or the arrows scrolls the page to
// the control, as far as needed and no further.
class FocusInView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Flickable (or a ListView): anything with contentItem and contentY.
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    // Room left between the control and the view's edge.
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit FocusInView(QObject *parent = nullptr);

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);

    // Scrolls `flickable` so that `item` (inside its content) shows whole,
    // or its top when it is taller than the view.
    static void reveal(QQuickItem *flickable, QQuickItem *item, qreal margin);

signals:
    void flickableChanged();
    void marginChanged();

private:
    void attachWindow(QQuickWindow *window);
    void focusMoved();

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowChanged;
    QMetaObject::Connection m_focusChanged;
    qreal m_margin = 8;
};
