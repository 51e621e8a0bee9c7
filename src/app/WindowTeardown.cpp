#include "WindowTeardown.h"

#include "TreeTeardown.h"
#include "store/ModelContext.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <utility>

namespace {
bool closing = false;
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
    if (std::exchange(closing, true))
        return;
    // Saved even when no window is left to take apart.
    if (ModelContext *context = ModelContext::main(); context && context->hasChanges())
        context->save();
    // Every window goes the way a tree rebuilt in one does.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            TreeTeardown::retireTree(quick);
}

void end()
{
    if (!std::exchange(closing, false))
        return;
    TreeTeardown::releaseAll();
}

} // namespace WindowTeardown
