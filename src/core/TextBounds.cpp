#include "TextBounds.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Where the character that starts at `at` ends.
qsizetype nextCharacter(const QString &text, qsizetype at)
{
    const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return at + (pair ? 2 : 1);
}

// Where the first `length` characters from `from` end, at most at `end`.
qsizetype afterCharacters(const QString &text, qsizetype from, qsizetype end, qsizetype length)
{
    qsizetype at = from;
    for (qsizetype kept = 0; kept < length && at < end; ++kept)
        at = nextCharacter(text, at);
    return std::min(at, end);
}

} // namespace

qsizetype TextBounds::characters(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at = nextCharacter(text, at))
        ++count;
    return count;
}

QString TextBounds::head(const QString &text, qsizetype length)
{
    // Never more characters than units: most texts end here.
    if (text.size() <= length)
        return text;
    return text.left(afterCharacters(text, 0, text.size(), length));
}

QString TextBounds::boundedGraphemes(const QString &text)
{
    // Below U+0300 each character stands alone (a CR LF pair aside), so no
    // grapheme is long: most texts end here.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; }))
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    QString out;
    qsizetype copied = 0; // `text` up to here is in `out`
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; start = end, end = graphemes.toNextBoundary()) {
        if (end - start <= graphemeLength)
            continue;
        const qsizetype cut = afterCharacters(text, start, end, graphemeLength);
        if (cut == end)
            continue;
        out += QStringView(text).mid(copied, cut - copied);
        copied = end;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

QString TextBounds::bounded(const QString &text, qsizetype length)
{
    const QString kept = head(text, length);
    const QString shown = boundedGraphemes(kept);
    return kept.size() < text.size() ? shown + QChar(0x2026) : shown;
}

QString TextBounds::line(const QString &text) { return bounded(text, lineLength); }

QString TextBounds::paragraph(const QString &text) { return bounded(text, paragraphLength); }

QString TextBounds::notes(const QString &text) { return bounded(text, notesLength); }
