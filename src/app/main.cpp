#include "AccountService.h"
#include "EngineSetup.h"
#include "FirstFrameProbe.h"
#include "LomvuApp.h"
#include "PDFMakerLoader.h"
#include "PlanOpenRequests.h"
#include "PrivateFiles.h"
#include "QuitSignals.h"
#include "SingleInstance.h"
#include "services/review/ReviewRunner.h"

#include <QApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QThreadPool>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
// The URL this launch was asked to open, if any.
QString urlArgument(const QStringList &args)
{
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args.at(i).contains(u':') && !args.at(i).startsWith(u'-'))
            return args.at(i);
    return {};
}

// A failure before the window exists: on stderr, and in a message window
// when there is a display to show one on. A terminating signal closes the
// message: the box runs an event loop of its own, which the quit that the
// signal asks for would not end.
int fail(const QString &message, int status, QuitSignals &quitSignals)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return status;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lomvu"), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("startupFailure"));
    QObject::connect(&quitSignals, &QuitSignals::received, &box, &QMessageBox::reject);
    box.exec();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything is written: the store, preferences and caches are the user's alone.
    PrivateFiles::restrictNewFiles();
    // Qt Charts in QML needs a widgets application object.
    QApplication app(argc, argv);
    // Ends the process after the window, the screens and the store, without
    // waiting for a review still reading or a pick still decoding.
    ProcessEnd end;
    QApplication::setOrganizationName(QStringLiteral("Lomvu"));
    QApplication::setApplicationName(QStringLiteral("Lomvu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lomvu"));
    QApplication::setDesktopFileName(QStringLiteral("lomvu"));
    EngineSetup::prepareProcess();
    // Folders and files an earlier version made readable by everyone.
    for (const QString &folder : PrivateFiles::ownFolders())
        PrivateFiles::tighten(folder);

    // A plan file to import (as an absolute file URL), else a URL for the account service.
    const QString plan = PlanOpenRequests::planArgument(QApplication::arguments());
    const QString url = plan.isEmpty() ? urlArgument(QApplication::arguments()) : QString();
    // Before anything can be edited, so that a terminating signal always
    // finds the handler that saves.
    QuitSignals quitSignals;
    SingleInstance instance;
    // Until the process ends, which may be a moment after the window: a
    // launch meanwhile waits rather than open the store beside it.
    instance.keepLockUntilExit();
    switch (instance.start(plan.isEmpty() ? url : plan)) {
    case SingleInstance::Start::forwarded:
        return 0;
    case SingleInstance::Start::failed:
        return fail(instance.errorString(), 1, quitSignals);
    case SingleInstance::Start::listening:
        break;
    }

    // The PDF renderer loads on the first PDF, not at start.
    PDFMakerLoader::install();
    // Declared before the engine, so that the store outlives every screen.
    std::optional<LomvuApp> lomvu;
    QQmlApplicationEngine engine;
    EngineSetup::prepare(engine);
    // The engine reads and compiles the window's QML on its own thread while
    // the store opens here, and the load below picks up what it has done; the
    // first tab's screen follows on that thread while the window is built.
    // Nothing is created before the store is open.
    const QUrl mainQml(QStringLiteral("qrc:/Lomvu/app/Main.qml"));
    const QQmlComponent early(&engine, mainQml, QQmlComponent::Asynchronous);
    const QQmlComponent firstScreen(&engine, QUrl(QStringLiteral("qrc:/Lomvu/features/home/HomeView.qml")),
                                    QQmlComponent::Asynchronous);

    lomvu.emplace();
    if (!lomvu->isOpen())
        return fail(lomvu->failureMessage(), 1, quitSignals);
    // Private copies of photo-library picks that a killed run left behind.
    ReviewRunner::removeLeftovers();

    QObject::connect(&instance, &SingleInstance::urlRequested, &app, [](const QString &text) {
        if (const QUrl u(text); PlanOpenRequests::isPlan(u))
            PlanOpenRequests::shared().request(u);
        else
            AccountService::shared().handle(text);
    });
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(2); },
        Qt::QueuedConnection);
    engine.load(mainQml);
    if (engine.rootObjects().isEmpty())
        return 2;
    lomvu->startServices();
    FirstFrameProbe::install(engine);
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, [&engine] {
        if (auto *w = qobject_cast<QWindow *>(engine.rootObjects().constFirst())) {
            w->show();
            w->raise();
            w->requestActivate();
        }
    });
    if (!plan.isEmpty())
        PlanOpenRequests::shared().request(QUrl(plan));
    else if (!url.isEmpty())
        AccountService::shared().handle(url);
    return end.finish(app.exec());
}
