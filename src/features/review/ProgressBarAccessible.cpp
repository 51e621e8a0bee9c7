#include "ProgressBarAccessible.h"

#include "ControlAccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <mutex>

namespace {

// A progress bar as assistive technology sees it: its place and name as Qt
// Quick would give them, and its value read from the bar itself.
class ProgressBarAccessible : public QAccessibleObject, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(QQuickItem *bar) : QAccessibleObject(bar), m_bar(bar) {}

    QWindow *window() const override { return m_bar ? m_bar->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        if (!m_bar)
            return nullptr;
        QQuickItem *root = m_bar->window() ? m_bar->window()->contentItem() : nullptr;
        for (QQuickItem *up = m_bar->parentItem(); up; up = up->parentItem()) {
            if (up == root)
                return QAccessible::queryAccessibleInterface(m_bar->window());
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(up))
                return iface;
        }
        return nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_bar || !m_bar->isVisible() || !m_bar->window() || !m_bar->window()->isVisible() ||
            ControlAccessible::covered(m_bar))
            s.invisible = true;
        if (m_bar && !m_bar->isEnabled())
            s.disabled = true;
        return s;
    }
    QRect rect() const override
    {
        if (!m_bar || !m_bar->window())
            return {};
        const QRectF scene = m_bar->mapRectToScene(QRectF(0, 0, m_bar->width(), m_bar->height()));
        return QRect(m_bar->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_bar)
            return {};
        switch (t) {
        case QAccessible::Name:
            return accessibleText("name");
        case QAccessible::Description:
            return accessibleText("description");
        case QAccessible::Value:
            return QString::number(qRound((currentValue().toDouble() - minimumValue().toDouble()) /
                                          std::max(1e-9, range()) * 100)) +
                   u'%';
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleObject::interface_cast(t);
    }

    // The bar is shown, not set, by the user.
    QVariant currentValue() const override { return m_bar ? m_bar->property("value") : QVariant(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return m_bar ? m_bar->property("to") : QVariant(); }
    QVariant minimumValue() const override { return m_bar ? m_bar->property("from") : QVariant(); }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    // What the bar's Accessible attached object says, read without making
    // one: the object tells a screen reader it was made while it is being
    // made, and a reader asking the name then would make another, and so on.
    QString accessibleText(const char *property) const
    {
        const auto children = m_bar->children();
        for (const QObject *child : children)
            if (child->inherits("QQuickAccessibleAttached"))
                return child->property(property).toString();
        return {};
    }
    double range() const { return maximumValue().toDouble() - minimumValue().toDouble(); }

    QPointer<QQuickItem> m_bar;
};

// Factories are asked class by class, from the object's most derived class
// up: this answers at a style's ProgressBar class, before Qt Quick's answers
// at QQuickItem, in whichever order the two were installed.
QAccessibleInterface *progressBarFactory(const QString &, QObject *object)
{
    auto *bar = qobject_cast<QQuickItem *>(object);
    if (!bar || !bar->inherits("QQuickProgressBar"))
        return nullptr;
    new ValueRelay(bar);
    return new ProgressBarAccessible(bar);
}

} // namespace

ValueRelay::ValueRelay(QQuickItem *bar) : QObject(bar) { connect(bar, SIGNAL(valueChanged()), this, SLOT(tell())); }

void ValueRelay::tell()
{
    auto *bar = static_cast<QQuickItem *>(parent());
    QAccessibleValueChangeEvent event(bar, bar->property("value"));
    QAccessible::updateAccessibility(&event);
}

void installProgressBarAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&progressBarFactory); });
}
