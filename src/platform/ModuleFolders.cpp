#include "ModuleFolders.h"

#include <QCoreApplication>
#include <QDir>

#ifndef LOMVU_MODULE_DIR
#define LOMVU_MODULE_DIR "../lib/lomvu"
#endif

QStringList moduleFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString relative = QStringLiteral(LOMVU_MODULE_DIR);
    return {QDir::cleanPath(program.filePath(relative)),
            QDir::cleanPath(program.filePath(QStringLiteral("../") + relative))};
}
