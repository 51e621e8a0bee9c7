#include "ControlAccessible.h"

#include "OverlayPopups.h"
#include "TreeTeardown.h"
#include "WindowOverlay.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>
#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickslider_p.h>
#include <QtQuickTemplates2/private/qquickspinbox_p.h>

#include <algorithm>
#include <mutex>

namespace {

// A button's next check state is its own business (a radio button already
// chosen stays chosen); a click asks the button for it.
struct ButtonClick : QQuickAbstractButton {
    using QQuickAbstractButton::nextCheckState;
};

class Interface : public QAccessibleQuickItem {
public:
    explicit Interface(QQuickItem *item) : QAccessibleQuickItem(item) {}

    // A page reads its header first and its footer last, as Qt Quick's
    // interface for a page has it.
    QAccessibleInterface *child(int index) const override
    {
        if (!page())
            return QAccessibleQuickItem::child(index);
        const QList<QQuickItem *> items = ordered();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        if (!page())
            return QAccessibleQuickItem::indexOfChild(iface);
        return iface ? int(ordered().indexOf(qobject_cast<QQuickItem *>(iface->object()))) : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        if (ControlAccessible::covered(item())) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        if (ControlAccessible::covered(item()))
            return {};
        QStringList own = QAccessibleQuickItem::actionNames();
        // Qt Quick names an action twice where the QML answers one that the
        // control's role offers already: a reader lists each once.
        own.removeDuplicates();
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        if (!item()->isEnabled()) {
            own.removeAll(press);
            own.removeAll(toggle);
            own.removeAll(QAccessibleActionInterface::increaseAction());
            own.removeAll(QAccessibleActionInterface::decreaseAction());
            return own;
        }
        if (!pressable())
            return own;
        own.removeAll(press);
        own.removeAll(toggle);
        // Press first: a reader's default action is the first one.
        QStringList actions{press};
        if (state().checkable || item()->property("checkable").toBool())
            actions << toggle;
        return actions + own;
    }

    void doAction(const QString &actionName) override
    {
        if (ControlAccessible::covered(item()))
            return;
        const bool clicks = actionName == QAccessibleActionInterface::pressAction() ||
                            actionName == QAccessibleActionInterface::toggleAction();
        const bool steps = actionName == QAccessibleActionInterface::increaseAction() ||
                           actionName == QAccessibleActionInterface::decreaseAction();
        if ((clicks || steps) && !item()->isEnabled())
            return;
        if (steps && movedByUser()) {
            if (QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item()))
                if (attached->doAction(actionName))
                    return;
            const QVariant before = item()->property("value");
            if (auto *spin = qobject_cast<QQuickSpinBox *>(item()))
                actionName == QAccessibleActionInterface::increaseAction() ? spin->increase() : spin->decrease();
            else if (auto *slider = qobject_cast<QQuickSlider *>(item()))
                actionName == QAccessibleActionInterface::increaseAction() ? slider->increase() : slider->decrease();
            tellMoved(before);
            return;
        }
        if (!pressable() || !clicks) {
            QAccessibleQuickItem::doAction(actionName);
            return;
        }
        // A control whose QML answers the action itself does what it says.
        if (QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item()))
            if (attached->doAction(actionName))
                return;
        click();
    }

    void setCurrentValue(const QVariant &value) override
    {
        if (ControlAccessible::covered(item()) || !item()->isEnabled())
            return;
        const QVariant before = item()->property("value");
        QAccessibleQuickItem::setCurrentValue(value);
        tellMoved(before);
    }

private:
    bool page() const { return item()->inherits("QQuickPage"); }
    QList<QQuickItem *> ordered() const
    {
        QList<QQuickItem *> items = childItems();
        if (const qsizetype header = items.indexOf(item()->property("header").value<QQuickItem *>()); header >= 0)
            items.move(header, 0);
        if (const qsizetype footer = items.indexOf(item()->property("footer").value<QQuickItem *>()); footer >= 0)
            items.move(footer, items.size() - 1);
        return items;
    }

    bool pressable() const
    {
        return qobject_cast<QQuickAbstractButton *>(item()) || qobject_cast<QQuickComboBox *>(item());
    }

    // A spin box or a slider tells the user's own moves apart (its QML answers
    // `valueModified` or `moved`); Qt Quick's steps and values for a reader
    // change the value without saying so, as a program's change would.
    bool movedByUser() const { return qobject_cast<QQuickSpinBox *>(item()) || qobject_cast<QQuickSlider *>(item()); }
    void tellMoved(const QVariant &before)
    {
        if (item()->property("value") == before)
            return;
        if (auto *spin = qobject_cast<QQuickSpinBox *>(item()))
            emit spin->valueModified();
        else if (auto *slider = qobject_cast<QQuickSlider *>(item()))
            emit slider->moved();
    }

    // The steps a click takes once released over the control, as Space's do.
    void click()
    {
        if (auto *combo = qobject_cast<QQuickComboBox *>(item())) {
            if (QQuickPopup *list = combo->popup())
                list->open();
            return;
        }
        auto *button = qobject_cast<QQuickAbstractButton *>(item());
        if (!button)
            return;
        // Each step may close what holds the button, and it with it.
        QPointer<QQuickAbstractButton> guard(button);
        emit button->pressed();
        if (guard)
            (button->*(&ButtonClick::nextCheckState))();
        if (guard)
            emit button->released();
        if (guard)
            QQuickAbstractButtonPrivate::get(button)->trigger();
    }
};

// Answers at an item's most derived class, before Qt Quick's answers (at
// QQuickItem, and at QQuickPage for a page), for the same items Qt Quick
// answers for; a progress bar keeps the interface made for it.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    if (item->inherits("QQuickProgressBar"))
        return nullptr;
    return new Interface(item);
}

// What a reader hears of the window's layers as its modal popups open and
// close: each layer a popup comes to cover is told hidden, and told showing
// again once nothing covers it. A layer is an item beside the path from the
// window's content down to the overlay (the screens), or a popup's item in
// the overlay.
class CoverTold : public QObject {
public:
    explicit CoverTold(QQuickWindow *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("coverTold"));
        OverlayPopups *popups = OverlayPopups::of(window);
        connect(popups, &OverlayPopups::shown, this, [this](QQuickItem *item) {
            connect(item, &QObject::destroyed, this, &CoverTold::later, Qt::UniqueConnection);
            later();
        });
        connect(popups, &OverlayPopups::hidden, this, &CoverTold::later);
    }

private:
    // Once the popup has settled (its item in or out of the overlay).
    void later()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, &CoverTold::update, Qt::QueuedConnection);
    }

    void update()
    {
        m_pending = false;
        QQuickItem *content = m_window ? m_window->contentItem() : nullptr;
        QQuickItem *overlay = windowOverlay(m_window);
        // A window going away tells nothing.
        if (!content || !overlay || !m_window->isVisible() || TreeTeardown::isGoing(overlay))
            return;
        QList<QQuickItem *> layers = overlay->childItems();
        for (QQuickItem *path = overlay; path && path != content; path = path->parentItem())
            if (QQuickItem *up = path->parentItem())
                for (QQuickItem *beside : up->childItems())
                    if (beside != path)
                        layers << beside;
        // In the window's order, so that a reader is told the same way each time.
        QList<QQuickItem *> now;
        for (QQuickItem *layer : std::as_const(layers))
            if (layer->isVisible() && ControlAccessible::covered(layer))
                now << layer;
        for (const QPointer<QQuickItem> &was : std::as_const(m_hidden))
            if (was && !now.contains(was) && was->isVisible() && !TreeTeardown::isGoing(was))
                tell(was, QAccessible::ObjectShow);
        QList<QPointer<QQuickItem>> hidden;
        for (QQuickItem *layer : std::as_const(now)) {
            if (!std::any_of(m_hidden.cbegin(), m_hidden.cend(), [layer](const auto &was) { return was == layer; }))
                tell(layer, QAccessible::ObjectHide);
            hidden << layer;
        }
        m_hidden = hidden;
    }

    // Told of the layer's outermost items a reader knows (a plain item has
    // no interface; its children stand in the tree in its place).
    static void tell(QQuickItem *item, QAccessible::Event type)
    {
        if (!QAccessible::isActive())
            return;
        if (QQuickItemPrivate::get(item)->isAccessible) {
            QAccessibleEvent event(item, type);
            QAccessible::updateAccessibility(&event);
            return;
        }
        for (QQuickItem *child : item->childItems())
            if (child->isVisible())
                tell(child, type);
    }

    QPointer<QQuickWindow> m_window;
    QList<QPointer<QQuickItem>> m_hidden;
    bool m_pending = false;
};

} // namespace

namespace ControlAccessible {

void follow(QQuickWindow *window)
{
    if (!window || window->findChild<QObject *>(QStringLiteral("coverTold"), Qt::FindDirectChildrenOnly))
        return;
    new CoverTold(window);
}

void install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&factory); });
}

bool covered(const QQuickItem *item)
{
    QQuickItem *overlay = item ? windowOverlay(item->window()) : nullptr;
    // What holds the overlay holds the popups too.
    if (!overlay || item == overlay || item->isAncestorOf(overlay))
        return false;
    // The overlay's child the item is shown in: a popup's, or none for the
    // window's own content, below every popup.
    const QQuickItem *layer = item;
    while (layer && layer->parentItem() != overlay)
        layer = layer->parentItem();
    const QList<QQuickItem *> layers = overlay->childItems();
    const qsizetype at = layer ? layers.indexOf(layer) : -1;
    const QObject *own = layer ? layer->parent() : nullptr;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const QQuickItem *other = layers.at(i);
        const QObject *popup = other->parent();
        if (other == layer || !other->isVisible() || !popup || popup == own || !popup->inherits("QQuickPopup") ||
            !popup->property("modal").toBool())
            continue;
        // Drawn last is on top: the higher z, then the later among equals.
        if (!layer || other->z() > layer->z() || (other->z() == layer->z() && i > at))
            return true;
    }
    return false;
}

bool answers(const QAccessibleInterface *iface) { return dynamic_cast<const Interface *>(iface) != nullptr; }

} // namespace ControlAccessible
