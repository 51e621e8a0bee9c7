#pragma once

#include <QString>
#include <QStringList>

class PDFMaker;
class QObject;

// Installs, as the renderer PDFMaker::create hands out, the one in the renderer
// module, loaded on the first call. The module sits in the folder given at
// build time, relative to the program's own folder, both installed and in the
// build tree.
struct PDFMakerLoader {
    // Makes the module's renderer the one PDFMaker::create hands out.
    static void install();
    // The module's file name, and the folders it is looked for in, in order.
    static QString moduleName();
    static QStringList folders();
    // Loads the module (once) and makes a maker from it; nullptr, with the
    // reason in `error`, when it cannot be loaded.
    static PDFMaker *create(QObject *parent, QString *error = nullptr);
};
