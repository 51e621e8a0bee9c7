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
    QQmlContext *context = box && box->inherits("QQuickComboBox") ? qmlContext(box) : nullptr;
    if (!context)
        return;
    const QString name = QQmlProperty(box, QStringLiteral("Accessible.name"), context).read().toString();
    QQmlProperty heard(item, QStringLiteral("Accessible.name"), context);
    if (heard.read().toString() != name)
        heard.write(name);
}
