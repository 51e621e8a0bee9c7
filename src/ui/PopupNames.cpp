/*
 * Gives each shown popup item an accessible name when OverlayPopups reports it. A menu is named by
 * its title, and a combo box's drop-down by the box's own Accessible.name, read in the box's QML
 * context. follow() makes at most one instance per window, found by its object name.
 */
#include "PopupNames.h"
#include "OverlayPopups.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

PopupNames::PopupNames(QQuickWindow *window) : QObject(window)
{
    setObjectName(QStringLiteral("popupNames"));
    connect(OverlayPopups::of(window), &OverlayPopups::shown, this, &PopupNames::nameShown);
}

void PopupNames::follow(QQuickWindow *window)
{
    if (!window || window->findChild<QObject *>(QStringLiteral("popupNames"), Qt::FindDirectChildrenOnly))
        return;
    new PopupNames(window);
}

void PopupNames::nameShown(QQuickItem *item)
{
    QObject *popup = item->parent();
    QObject *box = popup ? popup->parent() : nullptr;
    QString name;
    QQmlContext *context = nullptr;
    // Menus are tested before combo boxes.
    if (popup && popup->inherits("QQuickMenu")) {
        context = qmlContext(popup);
        name = popup->property("title").toString();
    } else if (box && box->inherits("QQuickComboBox")) {
        context = qmlContext(box);
        if (context)
            name = QQmlProperty(box, QStringLiteral("Accessible.name"), context).read().toString();
    }
    // Any other popup has no context here and is left unnamed.
    if (!context)
        return;
    QQmlProperty heard(item, QStringLiteral("Accessible.name"), context);
    // The name is written only when it differs, so showing a popup again unchanged sends no
    // change.
    if (heard.read().toString() != name)
        heard.write(name);
}
