#include "FilePickers.h"

#include "AppLanguage.h"
#include "L.h"
#include "NumberFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString existingOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QString &lastPlanFolder()
{
    static QString folder;
    return folder;
}

QStringList &overridden()
{
    static QStringList modules;
    return modules;
}

// Qt Quick builds its file dialog from one QML file of its own (in a style's
// folder when there is one). Loading ours in its place keeps Qt's logic (the
// folder model, keys, the path field, the buttons' roles) with rows, fields and
// buttons laid out to fit the window at any width and in either language.
class OwnFileDialogLayout : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        static const QRegularExpression qtLayout(
            QStringLiteral("/QtQuick/Dialogs/quickimpl/qml/(\\+[^/]+/)?FileDialog\\.qml$"));
        if (type == QmlFile && qtLayout.match(url.path()).hasMatch())
            return FilePickers::layoutUrl();
        return url;
    }
};
} // namespace

void FilePickers::useOwnLayout(QQmlEngine &engine)
{
    // Holds no state: one serves every engine.
    static OwnFileDialogLayout layout;
    if (!engine.urlInterceptors().contains(&layout))
        engine.addUrlInterceptor(&layout);
}

QUrl FilePickers::layoutUrl() { return QUrl(QStringLiteral("qrc:/Lomvu/ui/FileDialogPanel.qml")); }

QUrl FilePickers::chosenFile(const QUrl &url)
{
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(url.path()))
        return QUrl::fromLocalFile(url.path());
    return url;
}

QString FilePickers::sizeText(qint64 size)
{
    if (size < 1000)
        return size == 1 ? QStringLiteral("1 byte") : NumberFormat::integer(size) + QStringLiteral(" bytes");
    static const char *const units[] = {"kB", "MB", "GB", "TB"};
    double value = double(size);
    int unit = -1;
    do {
        value /= 1000.0;
        ++unit;
    } while (value >= 999.95 && unit < 3);
    return NumberFormat::fixed(value, 1) + u' ' + QLatin1String(units[unit]);
}

QString FilePickers::folderName(const QUrl &folder)
{
    const QString name = QDir(folder.toLocalFile()).dirName();
    return name.isEmpty() || name == QLatin1String(".") ? QStringLiteral("/") : name;
}

QString FilePickers::fileDetails(qint64 size, const QDateTime &modified, bool isFolder)
{
    const QString when =
        modified.isValid() ? AppLanguage::locale().toString(modified.toLocalTime(), QLocale::ShortFormat) : QString();
    if (isFolder)
        return when;
    if (when.isEmpty())
        return sizeText(size);
    return sizeText(size) + QStringLiteral(" · ") + when;
}

QString FilePickers::saveFolderPath() { return existingOrHome(QStandardPaths::DocumentsLocation); }

QString FilePickers::planFolderPath()
{
    const QString last = lastPlanFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return saveFolderPath();
}

void FilePickers::rememberPlanFolder(const QUrl &file)
{
    const QUrl local = chosenFile(file);
    if (!local.isLocalFile())
        return;
    const QString folder = QFileInfo(local.toLocalFile()).absolutePath();
    if (QFileInfo(folder).isDir())
        lastPlanFolder() = folder;
}

void FilePickers::forgetPlanFolder() { lastPlanFolder().clear(); }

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
