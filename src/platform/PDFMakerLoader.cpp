/*
 * Connects PDFMaker::create to a renderer that is loaded from a plugin module on first use.
 * install sets a factory that forwards to create. create searches the module folders in order and
 * keeps the first library that offers the PDFMakerPlugin interface in a process-wide pointer, then
 * asks it for each new maker. A failed search remembers nothing, so every later call searches
 * again.
 */
#include "PDFMakerLoader.h"

#include "ModuleFolders.h"
#include "PDFMaker.h"
#include "PDFMakerPlugin.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

#ifndef LOMVU_PDF_MODULE_NAME
#define LOMVU_PDF_MODULE_NAME "lomvu-pdf-webengine"
#endif

namespace {
Q_LOGGING_CATEGORY(loaderLog, "lomvu.pdf", QtWarningMsg)

PDFMaker *makeFromModule(QObject *parent) { return PDFMakerLoader::create(parent); }

// The loaded module, kept for the life of the process: the browser engine in
// it cannot be unloaded.
PDFMakerPlugin *loadedPlugin = nullptr;
} // namespace

void PDFMakerLoader::install() { PDFMaker::setFactory(&makeFromModule); }

QString PDFMakerLoader::moduleName() { return QStringLiteral(LOMVU_PDF_MODULE_NAME); }

QStringList PDFMakerLoader::folders() { return moduleFolders(); }

PDFMaker *PDFMakerLoader::create(QObject *parent, QString *error)
{
    if (!loadedPlugin) {
        QStringList reasons;
        for (const QString &folder : folders()) {
            const QString path = QDir(folder).filePath(moduleName() + QStringLiteral(".so"));
            // A folder without the file adds no reason, so the message lists the folders only when
            // none of them had it.
            if (!QFileInfo::exists(path))
                continue;
            QPluginLoader loader(path);
            // Never unloaded (see above), whatever becomes of the loader.
            loader.setLoadHints(QLibrary::PreventUnloadHint);
            QObject *instance = loader.instance();
            if (auto *plugin = qobject_cast<PDFMakerPlugin *>(instance)) {
                loadedPlugin = plugin;
                break;
            }
            // A library that loads but offers another interface is recorded with its own reason,
            // and the search goes on to the next folder.
            reasons << (instance ? path + QStringLiteral(": not a PDF renderer") : loader.errorString());
        }
        if (!loadedPlugin) {
            const QString reason =
                QStringLiteral("The PDF renderer could not be loaded: ") +
                (reasons.isEmpty() ? moduleName() + QStringLiteral(" is not in ") + folders().join(QStringLiteral(", "))
                                   : reasons.join(QStringLiteral("; ")));
            qCWarning(loaderLog).noquote() << reason;
            if (error)
                *error = reason;
            return nullptr;
        }
    }
    return loadedPlugin->create(parent);
}
