#include "TreeTeardown.h"

#include "store/ModelContext.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QSet>
#include <QVarLengthArray>

namespace {

void passOn(QAccessibleEvent *event);

// The accessibility bus has one update handler per process; while anything
// goes it is passOn, which drops what belongs to the trees going and hands
// the rest to the handler it replaced (or to the platform when none was).
class Going : public QObject {
public:
    QSet<const QObject *> objects;
    QAccessible::UpdateHandler previous = nullptr;
    bool installed = false;

    void add(QObject *object)
    {
        // Only the window's thread tells the bus anything; an object of
        // another thread (a player's decoder, say) would tell of its end
        // only later, by a queued call, and could not be followed here.
        if (!object || objects.contains(object) || object->thread() != thread())
            return;
        objects.insert(object);
        connect(object, &QObject::destroyed, this, &Going::forget);
        for (QObject *child : object->children())
            add(child);
        // Items shown under another (a popup's, in the window's overlay) are
        // reached from the object that declared them; the rest by the items
        // they show in, as a view's rows, which have no owner among them.
        if (object->isQuickItemType())
            for (QQuickItem *child : static_cast<QQuickItem *>(object)->childItems())
                add(child);
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            add(window->contentItem());
    }

    bool holds(const QObject *object) const
    {
        if (objects.isEmpty() || !object)
            return false;
        // Up through both parents: the object that owns it and, for an item,
        // the item it shows in.
        QVarLengthArray<const QObject *, 64> next{object};
        QSet<const QObject *> seen;
        while (!next.isEmpty()) {
            const QObject *o = next.back();
            next.removeLast();
            if (!o || seen.contains(o))
                continue;
            if (objects.contains(o))
                return true;
            seen.insert(o);
            next.append(o->parent());
            if (o->isQuickItemType())
                next.append(static_cast<const QQuickItem *>(o)->parentItem());
        }
        return false;
    }

    void install()
    {
        if (installed)
            return;
        installed = true;
        previous = QAccessible::installUpdateHandler(passOn);
    }

    void uninstall()
    {
        if (!installed)
            return;
        const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(previous);
        if (current != passOn) {
            // Another handler came after this one and passes events on to
            // it: it stays, and so does this one beneath it, passing all on.
            QAccessible::installUpdateHandler(current);
            return;
        }
        installed = false;
        previous = nullptr;
    }

    void forget(QObject *object)
    {
        objects.remove(object);
        if (objects.isEmpty())
            uninstall();
    }
};

Going &going()
{
    // Never destroyed: objects going at exit still tell it they are gone.
    static Going *state = new Going;
    return *state;
}

void passOn(QAccessibleEvent *event)
{
    Going &g = going();
    if (g.holds(event->object()))
        return;
    if (g.previous) {
        g.previous(event);
        return;
    }
    // The platform's own handling, as if none were installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

} // namespace

TreeTeardown::TreeTeardown(QObject *parent) : QObject(parent) {}

void TreeTeardown::retireTree(QObject *tree)
{
    if (!tree)
        return;
    // Before any of it goes.
    if (ModelContext *context = ModelContext::main(); context && context->hasChanges())
        context->save();
    Going &g = going();
    g.add(tree);
    if (!g.objects.isEmpty())
        g.install();
}

void TreeTeardown::releaseAll()
{
    // The objects are not touched: one may be gone without having said so
    // (its signals blocked as it went). Their connections go with them, and
    // telling of their end then finds nothing to forget.
    Going &g = going();
    g.objects.clear();
    g.uninstall();
}

bool TreeTeardown::isGoing(const QObject *object) { return going().holds(object); }
