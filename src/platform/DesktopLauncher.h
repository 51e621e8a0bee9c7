#pragma once

#include <QUrl>
#include <functional>

class QObject;

// Hands a file or folder to the app the desktop has for it and tells whether
// one took it. QDesktopServices only says whether the launcher started: on
// Linux that is true as soon as xdg-open runs, even when it then finds no
// app. So the launcher (xdg-open, else gio) runs as a process of its own and
// its exit status decides; nothing waits for it on the calling thread.
namespace DesktopLauncher {

// Calls `done` on the calling thread once the launcher has finished, unless
// `context` (when one is given) has gone by then. Without either launcher, the desktop service's
// own answer counts.
void open(const QUrl &url, QObject *context, std::function<void(bool opened)> done);

} // namespace DesktopLauncher
