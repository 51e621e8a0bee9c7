#include "ModuleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef LOMVU_MODULE_DIR
#define LOMVU_MODULE_DIR "../lib/lomvu"
#endif

namespace {
// The folder of the running program. Without an application object (a fuzz
// target, a small tool) Qt cannot say, and an empty path would resolve against
// the working folder: the kernel's link to the executable still knows.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}
} // namespace

QStringList moduleFolders()
{
    const QString folder = programFolder();
    if (folder.isEmpty())
        return {};
    const QDir program(folder);
    const QString relative = QStringLiteral(LOMVU_MODULE_DIR);
    return {QDir::cleanPath(program.filePath(relative)),
            QDir::cleanPath(program.filePath(QStringLiteral("../") + relative))};
}
