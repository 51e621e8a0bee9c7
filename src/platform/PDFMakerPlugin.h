#pragma once

#include "PDFMaker.h"

#include <QtPlugin>

// What the renderer module (a library loaded on the first PDF) offers: the
// browser engine behind it is large and slow to load, so the application does
// not link it and pays for it only when a PDF is asked for.
class PDFMakerPlugin {
public:
    virtual ~PDFMakerPlugin() = default;
    virtual PDFMaker *create(QObject *parent) = 0;
};

#define PDFMakerPlugin_iid "app.lomvu.PDFMakerPlugin/1"
Q_DECLARE_INTERFACE(PDFMakerPlugin, PDFMakerPlugin_iid)
