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
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void EngineSetup::prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
    FilePickers::useOwnLayout(engine);
}
