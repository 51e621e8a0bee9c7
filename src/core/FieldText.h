#pragma once

#include <QString>
#include <optional>

// A stored text in an editing field. The field is given the text up to a
// bound (a text of megabytes would hold the window for seconds in a text
// field) with a note saying when it shows less, and the stored text changes
// only when the user edits the field.
//
// A text area reads its text back as its document holds it, not as it was
// given: a no-break space comes back as a space, CR LF, CR, U+2028 and U+2029
// as a line feed. So the field's text is compared with what it was given as
// the document sees both, and an edit replaces only the stretch the user
// changed: the rest keeps its stored form. Once edited, the stored text is the
// user's own, shown whole however long they make it. An edit of a field that
// shows only part of its text keeps only that part, as its note says.
//
// A field may have a limit (in characters, counted as TextBounds counts
// them): the most the field takes, as a plan file's reader takes no more. An
// edit that would pass it keeps of what it adds only as much as fits, so a
// field at its limit takes no more; a stored text already past it (kept by an
// older version) can still be shortened. The cut falls where a visible
// character ends, and the field's note says that it was cut until the next
// edit.
class FieldText {
public:
    explicit FieldText(qsizetype bound, qsizetype limit = -1) : m_bound(bound), m_limit(limit) {}

    // For another record: nothing is known of the field.
    void clear()
    {
        m_basis.reset();
        m_cut = false;
    }

    // What the field is to hold for `stored`.
    QString shown(const QString &stored) const;
    // The note under the field, or "" when it shows `stored` whole.
    QString note(const QString &stored) const;
    // The field now holds `text`: the text to store, or nothing when the
    // field holds what it was given.
    std::optional<QString> edit(const QString &text, const QString &stored);

    // `given` with the change from `given` to `text` made in it: the longest
    // start and end on which the two agree, as a text document reads them,
    // are kept from `given`, and the stretch between is taken from `text`.
    static QString spliced(const QString &given, const QString &text);
    // `edited`, an edit of `given`, with what the edit added cut so that the
    // text has no more than `limit` characters, or no more than `given` had.
    // The cut never splits a grapheme (a flag, an accented letter).
    static QString withinLimit(const QString &given, const QString &edited, qsizetype limit);
    // Where the cursor goes in `kept`, what a field holding `typed` with its
    // cursor at `cursor` is given back: after what it kept of the edit.
    static qsizetype cursorAfter(const QString &typed, qsizetype cursor, const QString &kept);
    // The note under a field whose edit was cut at its limit.
    static QString limitNote(qsizetype limit);
    // The note under a field showing `shown` of `stored` characters.
    static QString shortenedNote(qsizetype shown, qsizetype stored);

private:
    // What the field stands for of `stored`: all of it once the user edited
    // it, else its first `m_bound` characters.
    QString base(const QString &stored) const;
    bool holds(const QString &stored) const { return m_basis && *m_basis == stored; }

    qsizetype m_bound;
    qsizetype m_limit;
    // The stored text the field's text stands for, and that text.
    std::optional<QString> m_basis;
    QString m_text;
    // Whether the user edited the field for it.
    bool m_own = false;
    // Whether the last edit was cut at the limit.
    bool m_cut = false;
};
