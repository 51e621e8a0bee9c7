#include "TextBounds.h"

namespace {

// Where the character that starts at `at` ends.
qsizetype nextCharacter(const QString &text, qsizetype at)
{
    const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return at + (pair ? 2 : 1);
}

} // namespace

qsizetype TextBounds::characters(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at = nextCharacter(text, at))
        ++count;
    return count;
}

QString TextBounds::bounded(const QString &text, qsizetype length)
{
    // Never more characters than units: most texts end here.
    if (text.size() <= length)
        return text;
    qsizetype cut = 0;
    for (qsizetype kept = 0; kept < length && cut < text.size(); ++kept)
        cut = nextCharacter(text, cut);
    if (cut == text.size())
        return text;
    return text.left(cut) + QChar(0x2026);
}

QString TextBounds::line(const QString &text) { return bounded(text, lineLength); }

QString TextBounds::paragraph(const QString &text) { return bounded(text, paragraphLength); }

QString TextBounds::notes(const QString &text) { return bounded(text, notesLength); }
