#include "RowInView.h"

#include <QQuickWindow>

#include <algorithm>

RowInView::RowInView(QObject *parent) : QObject(parent), m_row(qobject_cast<QQuickItem *>(parent))
{
    if (!m_row)
        return;
    // A view makes the row first and places it in its content afterwards.
    connect(m_row, &QQuickItem::parentChanged, this, &RowInView::attachView);
    connect(m_row, &QQuickItem::windowChanged, this, &RowInView::attachWindow);
    for (auto signal :
         {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(m_row, signal, this, &RowInView::refresh);
    // A view shows its section items again as it places them: hide them anew.
    connect(m_row, &QQuickItem::visibleChanged, this, &RowInView::refresh);
    attachView();
    attachWindow(m_row->window());
}

RowInView *RowInView::qmlAttachedProperties(QObject *object) { return new RowInView(object); }

void RowInView::setTracked(bool tracked)
{
    if (tracked == m_tracked)
        return;
    m_tracked = tracked;
    refresh();
    emit trackedChanged();
}

void RowInView::setPooled(bool pooled)
{
    if (pooled == m_pooled)
        return;
    m_pooled = pooled;
    refresh();
    emit pooledChanged();
}

void RowInView::setExtent(qreal extent)
{
    if (extent == m_extent)
        return;
    m_extent = extent;
    refresh();
    emit extentChanged();
}

void RowInView::attachView()
{
    QQuickItem *content = m_row ? m_row->parentItem() : nullptr;
    QQuickItem *view = content ? content->parentItem() : nullptr;
    // Only a Flickable's content scrolls: anything else shows the row whole.
    if (view && !view->inherits("QQuickFlickable"))
        view = nullptr;
    if (view == m_view && !m_viewConnections.isEmpty())
        return;
    for (const auto &connection : std::as_const(m_viewConnections))
        disconnect(connection);
    m_viewConnections.clear();
    m_view = view;
    if (m_view) {
        for (const char *signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged())})
            m_viewConnections << connect(m_view, signal, this, SLOT(refresh()));
        m_viewConnections << connect(m_view, &QQuickItem::widthChanged, this, &RowInView::refresh);
        m_viewConnections << connect(m_view, &QQuickItem::heightChanged, this, &RowInView::refresh);
    }
    refresh();
}

void RowInView::attachWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_focusConnection);
    m_window = window;
    // The focus may sit on any control inside the row, not only on the row.
    if (m_window)
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &RowInView::refresh);
    refresh();
}

bool RowInView::overlaps(const QQuickItem *view, const QQuickItem *row, qreal extent)
{
    const qreal height = std::max(row->height(), extent);
    const qreal contentX = view->property("contentX").toReal();
    const qreal contentY = view->property("contentY").toReal();
    return row->y() + height > contentY && row->y() < contentY + view->height() &&
           row->x() + row->width() > contentX && row->x() < contentX + view->width();
}

bool RowInView::holdsFocus() const
{
    QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    return focus && (focus == m_row || m_row->isAncestorOf(focus));
}

void RowInView::refresh()
{
    if (!m_row)
        return;
    const bool inView = !m_view || overlaps(m_view, m_row, m_extent);
    if (inView != m_inView) {
        m_inView = inView;
        emit inViewChanged();
    }
    if (!m_tracked)
        return;
    // A row moved into the focus is kept: the view scrolls it in next.
    m_row->setVisible(!m_pooled && (m_inView || holdsFocus()));
}
