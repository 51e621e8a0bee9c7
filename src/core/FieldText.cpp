#include "FieldText.h"

#include "L.h"
#include "NumberFormat.h"
#include "TextBounds.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Whether a text document holding `given` shows `shown` for it, one character
// for one (a no-break space reads as a space; a line or paragraph separator, a
// lone CR, and the two characters a document marks its frames with, as a line
// feed).
bool reads(QChar given, QChar shown)
{
    if (given == shown)
        return true;
    switch (given.unicode()) {
    case 0x00A0:
        return shown == u' ';
    case u'\r':
    case 0x2028:
    case 0x2029:
    case 0xFDD0:
    case 0xFDD1:
        return shown == u'\n';
    default:
        return false;
    }
}

// Where a cut of `text` at `at` goes back to, so that it falls where a visible
// character (grapheme) ends: never inside a flag, an emoji sequence or a
// letter with its accents. Never before `floor`.
qsizetype wholeCut(const QString &text, qsizetype at, qsizetype floor)
{
    if (at <= floor || at >= text.size())
        return at;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(at);
    if (graphemes.isAtBoundary())
        return at;
    return std::max(floor, graphemes.toPreviousBoundary());
}

} // namespace

QString FieldText::spliced(const QString &given, const QString &text)
{
    // The agreeing start: a CR LF reads as one line feed.
    qsizetype g = 0;
    qsizetype t = 0;
    while (g < given.size() && t < text.size()) {
        if (given.at(g) == u'\r' && g + 1 < given.size() && given.at(g + 1) == u'\n' && text.at(t) == u'\n')
            g += 2;
        else if (reads(given.at(g), text.at(t)))
            ++g;
        else
            break;
        ++t;
    }
    if (g == given.size() && t == text.size())
        return given;
    // The agreeing end, not reaching back over the start.
    qsizetype ge = given.size();
    qsizetype te = text.size();
    while (ge > g && te > t) {
        if (ge - 2 >= g && given.at(ge - 2) == u'\r' && given.at(ge - 1) == u'\n' && text.at(te - 1) == u'\n')
            ge -= 2;
        else if (reads(given.at(ge - 1), text.at(te - 1)))
            --ge;
        else
            break;
        --te;
    }
    return given.left(g) + text.mid(t, te - t) + given.mid(ge);
}

QString FieldText::withinLimit(const QString &given, const QString &edited, qsizetype limit)
{
    // Most edits are far within: units are never fewer than characters.
    if (edited.size() <= limit)
        return edited;
    const qsizetype characters = TextBounds::characters(edited);
    const qsizetype most = std::max(limit, TextBounds::characters(given));
    if (characters <= most)
        return edited;
    // The stretch the edit put in: what lies between the start and the end
    // it shares with `given`, a surrogate pair never split.
    qsizetype start = 0;
    while (start < given.size() && start < edited.size() && given.at(start) == edited.at(start))
        ++start;
    if (start > 0 && edited.at(start - 1).isHighSurrogate())
        --start;
    qsizetype end = 0;
    while (end < given.size() - start && end < edited.size() - start &&
           given.at(given.size() - 1 - end) == edited.at(edited.size() - 1 - end))
        ++end;
    if (end > 0 && edited.at(edited.size() - end).isLowSurrogate())
        --end;
    const QString added = edited.mid(start, edited.size() - start - end);
    const qsizetype keep = std::max<qsizetype>(0, TextBounds::characters(added) - (characters - most));
    const qsizetype cut = wholeCut(edited, start + TextBounds::head(added, keep).size(), start);
    return edited.left(cut) + edited.right(end);
}

qsizetype FieldText::cursorAfter(const QString &typed, qsizetype cursor, const QString &kept)
{
    // What was cut lies before the cursor, in what the edit put there.
    return std::clamp<qsizetype>(cursor - (typed.size() - kept.size()), 0, kept.size());
}

QString FieldText::limitNote(qsizetype limit)
{
    const L n = NumberFormat::grouped(limit);
    return L(QStringLiteral("Cut to fit: this field holds at most %1 characters.").arg(n.en),
             QStringLiteral("Cortado para caber: este campo guarda no máximo %1 caracteres.").arg(n.pt))
        .text();
}

QString FieldText::shortenedNote(qsizetype shown, qsizetype stored)
{
    const L a = NumberFormat::grouped(shown);
    const L b = NumberFormat::grouped(stored);
    return L(QStringLiteral("Shown shortened: the first %1 of %2 characters. Editing this field keeps only what it "
                            "shows.")
                 .arg(a.en, b.en),
             QStringLiteral("Mostrado encurtado: os primeiros %1 de %2 caracteres. Editar este campo guarda só o "
                            "que mostra.")
                 .arg(a.pt, b.pt))
        .text();
}

QString FieldText::base(const QString &stored) const
{
    return holds(stored) && m_own ? stored : TextBounds::head(stored, m_bound);
}

QString FieldText::shown(const QString &stored) const { return holds(stored) ? m_text : base(stored); }

QString FieldText::note(const QString &stored) const
{
    if (holds(stored) && m_cut)
        return limitNote(m_limit);
    if (holds(stored) && m_own)
        return {};
    // More units than the bound first: most texts end here.
    if (stored.size() <= m_bound)
        return {};
    const qsizetype all = TextBounds::characters(stored);
    return all > m_bound ? shortenedNote(m_bound, all) : QString();
}

std::optional<QString> FieldText::edit(const QString &text, const QString &stored)
{
    // The field reports what it was given back: nothing changed.
    if (holds(stored) && text == m_text)
        return std::nullopt;
    const QString given = base(stored);
    const bool own = holds(stored) && m_own;
    QString result = spliced(given, text);
    m_text = text;
    m_cut = false;
    if (m_limit >= 0) {
        const QString kept = withinLimit(given, result, m_limit);
        if (kept != result) {
            // The field is given back what it keeps, and its note says why.
            result = kept;
            m_text = kept;
            m_cut = true;
        }
    }
    if (result == given) {
        m_basis = stored;
        m_own = own;
        return std::nullopt;
    }
    m_basis = result;
    m_own = true;
    return result;
}
