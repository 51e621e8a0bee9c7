#include "WindowTeardown.h"

#include "store/ModelContext.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickWindow>

namespace {

// The accessibility bus has one update handler per process; while the window
// is taken apart it is this one, which passes nothing on.
struct Quiet {
    bool on = false;
    QAccessible::UpdateHandler previous = nullptr;
};

Quiet &quiet()
{
    static Quiet state;
    return state;
}

void dropEvent(QAccessibleEvent *) {}

} // namespace

namespace WindowTeardown {

void follow(QQuickWindow *window)
{
    if (!window)
        return;
    // Closed, the window is hidden before it is taken apart; shown again (a
    // hidden window brought back), it is heard again.
    QObject::connect(window, &QWindow::visibleChanged, window, [](bool visible) {
        if (!visible)
            begin();
        else
            end();
    });
    // A quit without a close (a terminating signal) ends the event loop with
    // the window still shown.
    if (auto *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, window, [] { begin(); });
}

void begin()
{
    Quiet &q = quiet();
    if (q.on)
        return;
    q.on = true;
    // Before any item goes: an edit made just before the close is kept even if
    // taking the window apart were to fail.
    if (ModelContext *context = ModelContext::main(); context && context->hasChanges())
        context->save();
    q.previous = QAccessible::installUpdateHandler(dropEvent);
}

void end()
{
    Quiet &q = quiet();
    if (!q.on)
        return;
    QAccessible::installUpdateHandler(q.previous);
    q = {};
}

} // namespace WindowTeardown
