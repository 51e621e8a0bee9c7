#include "FirstFrameProbe.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <unistd.h>

bool FirstFrameProbe::requested() { return qEnvironmentVariableIsSet("LOMVU_QUIT_AFTER_FIRST_FRAME"); }

void FirstFrameProbe::install(QQmlApplicationEngine &engine)
{
    if (!requested() || engine.rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return;
    // frameSwapped may come from the render thread; leave at once, without
    // tearing anything down, so only the start-up itself is measured.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::fflush(nullptr);
            ::_exit(0);
        },
        Qt::DirectConnection);
}
