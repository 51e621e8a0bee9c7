#include "PopupNames.h"
#include "TreeTeardown.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

PopupNames::PopupNames(QQuickWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("popupNames"));
    // Qt Quick makes the overlay when the first popup needs it.
    connect(window->contentItem(), &QQuickItem::childrenChanged, this, &PopupNames::findOverlay);
    findOverlay();
}

void PopupNames::follow(QQuickWindow *window)
{
    if (!window || window->findChild<QObject *>(QStringLiteral("popupNames"), Qt::FindDirectChildrenOnly))
        return;
    new PopupNames(window);
}

void PopupNames::findOverlay()
{
    // A window being destroyed has no content item left while it takes the
    // content apart.
    QQuickItem *content = m_window ? m_window->contentItem() : nullptr;
    if (m_overlay || !content)
        return;
    for (QQuickItem *child : content->childItems()) {
        if (child->inherits("QQuickOverlay")) {
            m_overlay = child;
            // A popup's item joins the overlay as the popup opens.
            connect(child, &QQuickItem::childrenChanged, this, &PopupNames::nameShown);
            nameShown();
            return;
        }
    }
}

void PopupNames::nameShown()
{
    // A window going away takes its popups apart: nothing of it is told.
    if (!m_overlay || !m_window || !m_window->contentItem() || !m_window->isVisible())
        return;
    const QList<QQuickItem *> items = m_overlay->childItems();
    for (QQuickItem *item : items) {
        // Nor of a tree going while the window stays.
        if (!item->inherits("QQuickPopupItem") || TreeTeardown::isGoing(item))
            continue;
        // It joins the overlay a moment before it shows.
        connect(item, &QQuickItem::visibleChanged, this, &PopupNames::nameShown, Qt::UniqueConnection);
        QObject *popup = item->isVisible() ? item->parent() : nullptr;
        QObject *box = popup ? popup->parent() : nullptr;
        QQmlContext *context = box && box->inherits("QQuickComboBox") ? qmlContext(box) : nullptr;
        if (!context)
            continue;
        const QString name = QQmlProperty(box, QStringLiteral("Accessible.name"), context).read().toString();
        QQmlProperty heard(item, QStringLiteral("Accessible.name"), context);
        if (heard.read().toString() != name)
            heard.write(name);
    }
}
