#include "FilePickers.h"

#include "L.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {
QString existingOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QStringList &overridden()
{
    static QStringList modules;
    return modules;
}
} // namespace

QString FilePickers::saveFolderPath() { return existingOrHome(QStandardPaths::DocumentsLocation); }

QString FilePickers::picturesFolderPath() { return existingOrHome(QStandardPaths::PicturesLocation); }

QStringList FilePickers::requiredModules()
{
    if (!overridden().isEmpty())
        return overridden();
    return {QStringLiteral("QtQuick.Dialogs"), QStringLiteral("QtQuick.Dialogs.quickimpl"),
            QStringLiteral("Qt.labs.folderlistmodel"), QStringLiteral("QtQuick.Layouts"),
            QStringLiteral("QtQuick.Templates")};
}

void FilePickers::setRequiredModules(const QStringList &modules) { overridden() = modules; }

QString FilePickers::missingModule(QQmlEngine *engine, const QStringList &modules)
{
    if (!engine)
        return modules.value(0);
    for (const QString &module : modules) {
        QQmlComponent probe(engine);
        probe.setData(QStringLiteral("import QtQml\nimport %1\nQtObject {}\n").arg(module).toUtf8(), QUrl());
        if (probe.isError())
            return module;
    }
    return {};
}

QString FilePickers::unavailableReason()
{
    if (!m_checked) {
        m_missing = missingModule(m_engine, requiredModules());
        m_checked = true;
    }
    if (m_missing.isEmpty())
        return {};
    return L(QStringLiteral("Files cannot be picked on this computer: the file dialog needs the Qt module \"%1\", "
                            "which is not installed.")
                 .arg(m_missing),
             QStringLiteral("Não é possível escolher ficheiros neste computador: o diálogo de ficheiros precisa do "
                            "módulo Qt \"%1\", que não está instalado.")
                 .arg(m_missing))
        .text();
}
