#include "OverlayPopups.h"
#include "TreeTeardown.h"

#include <QQuickWindow>

OverlayPopups::OverlayPopups(QQuickWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("overlayPopups"));
    // Qt Quick makes the overlay when the first popup needs it.
    connect(window->contentItem(), &QQuickItem::childrenChanged, this, &OverlayPopups::findOverlay);
    findOverlay();
}

OverlayPopups *OverlayPopups::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *watcher = window->findChild<OverlayPopups *>(QStringLiteral("overlayPopups"), Qt::FindDirectChildrenOnly))
        return watcher;
    return new OverlayPopups(window);
}

void OverlayPopups::findOverlay()
{
    // A window being destroyed has no content item left while it takes the
    // content apart.
    QQuickItem *content = m_window ? m_window->contentItem() : nullptr;
    if (m_overlay || !content)
        return;
    for (QQuickItem *child : content->childItems()) {
        if (child->inherits("QQuickOverlay")) {
            m_overlay = child;
            // A popup's item joins the overlay a moment before it shows.
            connect(child, &QQuickItem::childrenChanged, this, &OverlayPopups::childrenChanged);
            childrenChanged();
            return;
        }
    }
}

bool OverlayPopups::telling(QQuickItem *item) const
{
    // A window going away takes its popups apart, and so does a tree going
    // while the window stays: nothing of them is told.
    return m_overlay && m_window && m_window->contentItem() && m_window->isVisible() &&
           item->inherits("QQuickPopupItem") && !TreeTeardown::isGoing(item);
}

void OverlayPopups::childrenChanged()
{
    if (!m_overlay)
        return;
    const QList<QQuickItem *> items = m_overlay->childItems();
    for (QQuickItem *item : items) {
        if (!telling(item))
            continue;
        if (connect(item, &QQuickItem::visibleChanged, this, &OverlayPopups::visibleChanged, Qt::UniqueConnection) &&
            item->isVisible())
            emit shown(item);
    }
}

void OverlayPopups::visibleChanged()
{
    auto *item = qobject_cast<QQuickItem *>(sender());
    if (!item)
        return;
    if (!item->isVisible())
        emit hidden(item);
    else if (item->parentItem() == m_overlay && telling(item))
        emit shown(item);
}
