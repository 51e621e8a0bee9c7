// The renderer module: the WebEngine PDFMaker, loaded by PDFMakerLoader on the
// first PDF.
#include "PDFMakerPlugin.h"
#include "PDFMakerWebEngine.h"

class PDFMakerWebEnginePlugin : public QObject, public PDFMakerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PDFMakerPlugin_iid)
    Q_INTERFACES(PDFMakerPlugin)

public:
    PDFMaker *create(QObject *parent) override { return new PDFMakerWebEngine(parent); }
};

#include "PDFMakerWebEnginePlugin.moc"
