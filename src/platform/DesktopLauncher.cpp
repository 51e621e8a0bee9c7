#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace DesktopLauncher {

void open(const QUrl &url, QObject *context, std::function<void(bool opened)> done)
{
    const QPointer<QObject> guard(context);
    // Whether the caller is still there to hear the answer (always, without a context).
    const auto present = [guard, bound = context != nullptr] { return !bound || guard; };
    QString program;
    QStringList arguments;
    if (const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open")); !xdg.isEmpty()) {
        program = xdg;
        arguments = {url.toString(QUrl::FullyEncoded)};
    } else if (const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio")); !gio.isEmpty()) {
        program = gio;
        arguments = {QStringLiteral("open"), url.toString(QUrl::FullyEncoded)};
    } else {
        const bool opened = QDesktopServices::openUrl(url);
        if (present())
            done(opened);
        return;
    }
    // No parent: the launcher may hand over to the app only when it ends, and
    // that app must not go with this window. It deletes itself once finished.
    auto *launcher = new QProcess;
    launcher->setProgram(program);
    launcher->setArguments(arguments);
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher,
                     [launcher, present, done](int code, QProcess::ExitStatus status) {
                         launcher->deleteLater();
                         if (present())
                             done(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher, present, done](QProcess::ProcessError e) {
        // A launcher that ran and crashed reports through finished().
        if (e != QProcess::FailedToStart)
            return;
        launcher->deleteLater();
        if (present())
            done(false);
    });
    launcher->start();
}

} // namespace DesktopLauncher
