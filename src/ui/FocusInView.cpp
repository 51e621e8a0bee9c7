#include "FocusInView.h"

#include <QQuickWindow>
#include <algorithm>

FocusInView::FocusInView(QObject *parent) : QObject(parent) {}

void FocusInView::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    disconnect(m_windowChanged);
    m_flickable = flickable;
    if (m_flickable)
        m_windowChanged = connect(m_flickable, &QQuickItem::windowChanged, this, &FocusInView::attachWindow);
    attachWindow(m_flickable ? m_flickable->window() : nullptr);
    emit flickableChanged();
}

void FocusInView::setMargin(qreal margin)
{
    if (qFuzzyCompare(margin, m_margin))
        return;
    m_margin = margin;
    emit marginChanged();
}

void FocusInView::attachWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_focusChanged);
    m_window = window;
    if (m_window)
        m_focusChanged = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::focusMoved);
}

void FocusInView::focusMoved()
{
    if (!m_window || !m_flickable)
        return;
    reveal(m_flickable, m_window->activeFocusItem(), m_margin);
}

void FocusInView::reveal(QQuickItem *flickable, QQuickItem *item, qreal margin)
{
    auto *content = flickable ? flickable->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content || !item || !content->isAncestorOf(item))
        return;
    const QRectF shown = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
    const qreal view = flickable->height();
    qreal shift = 0;
    if (shown.top() < margin || shown.height() > view - 2 * margin)
        shift = shown.top() - margin;
    else if (shown.bottom() > view - margin)
        shift = shown.bottom() - (view - margin);
    if (qFuzzyIsNull(shift))
        return;
    // The scrollable range, margins and origin included (a ListView's origin moves).
    const qreal originY = flickable->property("originY").toReal();
    const qreal top = originY - flickable->property("topMargin").toReal();
    const qreal bottom =
        originY + flickable->property("contentHeight").toReal() + flickable->property("bottomMargin").toReal() - view;
    const qreal y = flickable->property("contentY").toReal() + shift;
    flickable->setProperty("contentY", std::clamp(y, top, std::max(top, bottom)));
}
