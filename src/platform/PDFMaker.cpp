/*
 * Keeps the renderer factory that every create call uses, and counts a PDF's pages by matching
 * page-object markers in its bytes.
 */
#include "PDFMaker.h"

#include <QRegularExpression>

namespace {
PDFMaker::Factory installedFactory = nullptr;
}

void PDFMaker::setFactory(Factory factory) { installedFactory = factory; }

PDFMaker *PDFMaker::create(QObject *parent) { return installedFactory ? installedFactory(parent) : nullptr; }

int PDFMaker::pageCount(const QByteArray &pdf)
{
    if (!pdf.startsWith("%PDF-"))
        return 0;
    // Page objects, not the page tree ("/Pages"); uncompressed in the engine's output.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int count = 0;
    // Latin-1 maps each byte to one character, so binary streams pass through unchanged.
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}
