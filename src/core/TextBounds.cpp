#include "TextBounds.h"

QString TextBounds::bounded(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    qsizetype cut = length;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString TextBounds::line(const QString &text) { return bounded(text, lineLength); }

QString TextBounds::paragraph(const QString &text) { return bounded(text, paragraphLength); }

QString TextBounds::notes(const QString &text) { return bounded(text, notesLength); }
