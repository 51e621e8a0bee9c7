#include "EngineSetup.h"

#include "FilePickers.h"
#include "IconProvider.h"

#include <QIcon>
#include <QQmlEngine>
#include <QQuickStyle>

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
}

void EngineSetup::prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
    FilePickers::useOwnLayout(engine);
}
