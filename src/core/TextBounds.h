#pragma once

#include <QString>

// What the screens show of a text that came from outside (a plan file, the
// server, an older version's store): the text itself up to a bound, then an
// ellipsis. Laying text out costs time in proportion to all of it, elided or
// not, so a stored text of megabytes would hold the window for seconds on
// every screen that shows it. Each bound is at least what a plan file may
// bring in for such a text, so a text read from one is always shown whole.
// Lengths are in characters as the plan file's limits count them: code points,
// so a character past U+FFFF (most emoji) counts once, not as its two UTF-16
// units, and a text cannot pass as short by piling combining marks on one
// visible character, as it could if whole graphemes were counted.
//
// Such a pile still costs: one visible character of 20,000 marks takes
// milliseconds to shape, so a list of them stalls. What is shown keeps at most
// `graphemeLength` characters of each visible character (grapheme); no
// writing system needs more (Unicode's stream-safe form allows 30 marks in a
// row), the rest is left out of what is shown, never out of what is stored.
namespace TextBounds {

// One line: names and titles, elided by the screen where the line is narrower.
inline constexpr qsizetype lineLength = 300;
// A sentence or a short paragraph: a goal, a checklist line.
inline constexpr qsizetype paragraphLength = 2000;
// Notes, the longest texts a screen shows whole.
inline constexpr qsizetype notesLength = 20000;
// Characters shown of one grapheme.
inline constexpr qsizetype graphemeLength = 32;

// The text's length in code points; a lone surrogate counts as one.
qsizetype characters(const QString &text);
// The first `length` characters of the text, a surrogate pair never split:
// what an editing field shows of it.
QString head(const QString &text, qsizetype length);
// The text with each grapheme cut to `graphemeLength` characters.
QString boundedGraphemes(const QString &text);

QString line(const QString &text);
QString paragraph(const QString &text);
QString notes(const QString &text);
// The first `length` characters and "…", or the text when it is no longer;
// graphemes bounded as above.
QString bounded(const QString &text, qsizetype length);

} // namespace TextBounds
