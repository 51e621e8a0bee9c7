#include "EngineSetup.h"

#include "ControlAccessible.h"
#include "FocusInView.h"
#include "FocusReturn.h"
#include "IconProvider.h"
#include "PopupFocus.h"
#include "PopupNames.h"
#include "ProgressBarAccessible.h"
#include "WindowKeys.h"
#include "WindowTeardown.h"

#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

void EngineSetup::prepareProcess()
{
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral("/usr/share/icons")))
        paths.prepend(QStringLiteral("/usr/share/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QStringLiteral("breeze"));
    // The style can only be chosen before the first engine imports the
    // controls; a second call after that is refused with an error line.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);
    // Before any window exists: an object asked about before would keep the
    // answer it got then.
    installProgressBarAccessibility();
    ControlAccessible::install();
}

void EngineSetup::prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
    installProgressBarAccessibility();
    ControlAccessible::install();
    // Every window the engine makes keeps its keyboard focus in sight, puts
    // it into what opens, Enter presses its focused button as Space does,
    // and it goes quietly.
    if (auto *app = qobject_cast<QQmlApplicationEngine *>(&engine))
        QObject::connect(app, &QQmlApplicationEngine::objectCreated, app, [](QObject *object, const QUrl &) {
            auto *window = qobject_cast<QQuickWindow *>(object);
            FocusInView::follow(window);
            WindowKeys::follow(window);
            FocusReturn::follow(window);
            PopupNames::follow(window);
            PopupFocus::follow(window);
            ControlAccessible::follow(window);
            WindowTeardown::follow(window);
        });
}
