#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Attached to a list's delegate: the row is shown only while some of it lies
// inside its view's visible area, while it holds the keyboard focus, and never
// while the view keeps it pooled for reuse. Rows a view builds ahead of the
// scroll (its cache buffer) and rows waiting in its pool are then hidden, so a
// screen reader hears only the rows on screen. Each row follows its own view
// and position in C++; scrolling costs a comparison per live row.
//
//     delegate: Item {
//         RowInView.tracked: true
//         ListView.onPooled: RowInView.pooled = true
//         ListView.onReused: RowInView.pooled = false
//     }
class RowInView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RowInView is an attached object")
    QML_ATTACHED(RowInView)
    // Set to start following the view; any use of the attached object does it.
    Q_PROPERTY(bool tracked READ tracked WRITE setTracked NOTIFY trackedChanged)
    Q_PROPERTY(bool pooled READ pooled WRITE setPooled NOTIFY pooledChanged)
    // How far below its top the row draws, when that is more than its height
    // (rows of no height whose content hangs below them); negative: the height.
    Q_PROPERTY(qreal extent READ extent WRITE setExtent NOTIFY extentChanged)
    // Whether the row lies at least partly inside the view's visible area.
    Q_PROPERTY(bool inView READ inView NOTIFY inViewChanged)

public:
    explicit RowInView(QObject *parent = nullptr);
    static RowInView *qmlAttachedProperties(QObject *object);

    bool tracked() const { return m_tracked; }
    void setTracked(bool tracked);
    bool pooled() const { return m_pooled; }
    void setPooled(bool pooled);
    bool inView() const { return m_inView; }
    qreal extent() const { return m_extent; }
    void setExtent(qreal extent);

    // Whether `row`, a child of `view`'s content, overlaps the view's visible
    // area; `extent`, when not negative, is how far below its top it draws.
    static bool overlaps(const QQuickItem *view, const QQuickItem *row, qreal extent = -1);

signals:
    void trackedChanged();
    void pooledChanged();
    void inViewChanged();
    void extentChanged();

private slots:
    void refresh();

private:
    void attachView();
    void attachWindow(QQuickWindow *window);
    bool holdsFocus() const;

    QPointer<QQuickItem> m_row;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_viewConnections;
    QMetaObject::Connection m_focusConnection;
    bool m_tracked = true;
    bool m_pooled = false;
    bool m_inView = true;
    qreal m_extent = -1;
};
