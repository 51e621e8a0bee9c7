#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <optional>

// A screen reader as the tests have one: it reads every object it is told of
// (its name, role and state, and the role of each ancestor up to the window),
// which is what turns an announcement of a half-destroyed item into a crash.
namespace ScreenReaderEvents {
inline int &eventsRead()
{
    static int read = 0;
    return read;
}
inline void readEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !iface->isValid())
        return;
    eventsRead() += iface->text(QAccessible::Name).isNull() ? 0 : 1;
    (void)iface->role();
    (void)iface->state();
    for (QAccessibleInterface *up = iface->parent(); up && up->isValid(); up = up->parent())
        (void)up->role();
}
} // namespace ScreenReaderEvents

// The reader's update handler, in place for as long as it lives.
class ScreenReader {
public:
    ScreenReader() : m_previous(QAccessible::installUpdateHandler(ScreenReaderEvents::readEvent)) {}
    ~ScreenReader() { QAccessible::installUpdateHandler(m_previous); }
    ScreenReader(const ScreenReader &) = delete;
    // A reader connecting: the platform turns accessibility on, as the bus's
    // bridge does when a screen reader starts listening, mostly long after the
    // window was built. Every Qt Quick control then sets its own role and
    // states, over what its QML declared; what a reader hears is what holds
    // after that. Again while already on, it is the same for every item.
    static void arrive() { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true); }
    ScreenReader &operator=(const ScreenReader &) = delete;

private:
    QAccessible::UpdateHandler m_previous;
};

// A reader listening for one kind of event, for as long as it lives: what
// it is told, in order (nothing yet as it starts). `keep` says what an event
// tells, or nothing when it is not of that kind. Events pass on to the
// handler in place before.
template <typename Entry, std::optional<Entry> (*keep)(QAccessibleEvent *)> class EventsHeard {
public:
    EventsHeard()
    {
        told().clear();
        previous() = QAccessible::installUpdateHandler(record);
    }
    ~EventsHeard()
    {
        QAccessible::installUpdateHandler(previous());
        previous() = nullptr;
    }
    EventsHeard(const EventsHeard &) = delete;
    EventsHeard &operator=(const EventsHeard &) = delete;
    static QList<Entry> &told()
    {
        static QList<Entry> entries;
        return entries;
    }

private:
    static QAccessible::UpdateHandler &previous()
    {
        static QAccessible::UpdateHandler handler = nullptr;
        return handler;
    }
    static void record(QAccessibleEvent *event)
    {
        if (std::optional<Entry> entry = keep(event))
            told().append(*entry);
        if (previous())
            previous()(event);
    }
};

namespace ScreenReaderEvents {
inline std::optional<QPointer<QObject>> focusOf(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return std::nullopt;
    return QPointer<QObject>(event->object());
}
struct ShowingTold {
    QPointer<QObject> object;
    bool showing;
};
inline std::optional<ShowingTold> showingOf(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::ObjectHide)
        return std::nullopt;
    return ShowingTold{event->object(), event->type() == QAccessible::ObjectShow};
}
} // namespace ScreenReaderEvents

// A reader listening for where the keyboard goes: the elements it is told
// take the keyboard.
class FocusHeard : public EventsHeard<QPointer<QObject>, ScreenReaderEvents::focusOf> {
public:
    // What a reader says as the keyboard lands on `object`: the name of each
    // dialog or menu it enters with it, then its own name and description.
    static QString said(QObject *object)
    {
        QAccessibleInterface *iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
        if (!iface)
            return {};
        QStringList out{iface->text(QAccessible::Name), iface->text(QAccessible::Description)};
        for (QAccessibleInterface *up = iface->parent(); up && up->isValid(); up = up->parent())
            if (up->role() == QAccessible::Dialog || up->role() == QAccessible::PopupMenu)
                out.prepend(up->text(QAccessible::Name));
        out.removeAll(QString());
        return out.join(u'\n');
    }
};

// A reader keeping what it read: what it is told stops showing and shows
// again.
class ShowingHeard : public EventsHeard<ScreenReaderEvents::ShowingTold, ScreenReaderEvents::showingOf> {
public:
    // Whether such a reader, told nothing else, takes `object` as showing:
    // neither it nor anything holding it was last told hidden.
    static bool showing(QObject *object)
    {
        for (QAccessibleInterface *iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
             iface && iface->isValid(); iface = iface->parent())
            for (qsizetype i = told().size() - 1; i >= 0; --i)
                if (told().at(i).object == iface->object()) {
                    if (!told().at(i).showing)
                        return false;
                    break;
                }
        return true;
    }
};
