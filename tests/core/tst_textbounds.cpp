// What the screens show of a stored text: at most so many characters (code
// points), and of each visible character (grapheme) at most so many, so that
// no text costs more to lay out than a long line of ordinary letters.
#include "TextBounds.h"

#include <QTest>

namespace {

// Builds test strings by joining count copies of part; a count of zero or less gives an empty
// string.
QString repeated(const QString &part, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += part;
    return out;
}

// A combining acute accent: each copy adds one more character to the grapheme of the letter before
// it.
const QString acute = QStringLiteral("\u0301");
// A combining mark past U+FFFF: two UTF-16 units, one character.
const QString musicalMark = QStringLiteral("\U0001D167");
// The single ellipsis character that bounded appends when it cuts a text; boundedGraphemes never
// adds it.
const QString ellipsis = QStringLiteral("\u2026");

} // namespace

class TestTextBounds : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a stored text with what should be shown. Rows with no over-long grapheme
    // expect the text back unchanged, whatever its script or line breaks.
    void boundsGraphemes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The rows are written in terms of the bound, so they still hold if graphemeLength
        // changes.
        const qsizetype most = TextBounds::graphemeLength;
        const QString letters = QStringLiteral("Plain text, nothing to cut.");
        QTest::newRow("plain text") << letters << letters;
        QTest::newRow("line breaks, CR LF") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a\r\nb\rc\nd");
        QTest::newRow("accents, composed and not")
            << QStringLiteral("café cafe\u0301") << QStringLiteral("café cafe\u0301");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        // Seven characters joined into one grapheme, twice over, must come through whole.
        QTest::newRow("emoji family (7 characters)") << family + family << family + family;
        const QString england =
            QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F");
        QTest::newRow("flag of a subdivision (7 characters)") << england << england;
        const QString stack = QStringLiteral("\u0915\u094D\u0937\u094D\u092E\u094D\u092F");
        QTest::newRow("Devanagari conjunct") << stack << stack;
        // A letter plus most - 1 marks is a grapheme of exactly most characters, so nothing is
        // cut. The trailing b shows that the next grapheme is untouched.
        QTest::newRow("a grapheme of exactly the bound")
            << QStringLiteral("a") + repeated(acute, int(most) - 1) + QStringLiteral("b")
            << QStringLiteral("a") + repeated(acute, int(most) - 1) + QStringLiteral("b");
        // With one mark too many, exactly one mark is dropped and no ellipsis is added.
        QTest::newRow("one mark past the bound")
            << QStringLiteral("a") + repeated(acute, int(most)) + QStringLiteral("b")
            << QStringLiteral("a") + repeated(acute, int(most) - 1) + QStringLiteral("b");
        // 19,990 marks come down to most - 1, and the text on both sides stays.
        QTest::newRow("19,990 marks on one letter, text around")
            << QStringLiteral("x a") + repeated(acute, 19990) + QStringLiteral(" y")
            << QStringLiteral("x a") + repeated(acute, int(most) - 1) + QStringLiteral(" y");
        // Each mark is two UTF-16 units but counts as one character. The expected cut also ties
        // graphemeLength to at most 41, the 40 marks plus the a.
        QTest::newRow("marks past U+FFFF count as one each")
            << QStringLiteral("a") + repeated(musicalMark, 40)
            << QStringLiteral("a") + repeated(musicalMark, int(most) - 1);
        // Each pile is bounded on its own, so both keep most characters.
        QTest::newRow("two piles") << repeated(QStringLiteral("e") + repeated(acute, 100), 2)
                                   << repeated(QStringLiteral("e") + repeated(acute, int(most) - 1), 2);
        // Marks with no letter under them still form one grapheme, bounded to most marks.
        QTest::newRow("marks with nothing under them") << repeated(acute, 100) << repeated(acute, int(most));
        // A null text stays null.
        QTest::newRow("empty") << QString() << QString();
    }
    // notes must give the same result as boundedGraphemes for every row here.
    void boundsGraphemes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TextBounds::boundedGraphemes(text), shown);
        // A row's text: the same, within the notes' length.
        QCOMPARE(TextBounds::notes(text), shown);
    }

    // The length bound counts characters, then the graphemes of what is kept are bounded.
    void boundsLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QString>("shown");
        const QString emoji = QStringLiteral("\U0001F3A5");
        // 200 emoji are 400 UTF-16 units but only 200 characters, so they fit the line bound.
        QTest::newRow("200 emoji in a line") << repeated(emoji, 200) << TextBounds::lineLength << repeated(emoji, 200);
        // 301 emoji keep 300 plus the ellipsis, so this row holds only while lineLength is 300.
        QTest::newRow("301 emoji in a line")
            << repeated(emoji, 301) << TextBounds::lineLength << repeated(emoji, 300) + ellipsis;
        // The 25,001-character pile is first cut to the notes length, then its grapheme to most
        // characters, and then the ellipsis is added.
        QTest::newRow("notes of a pile past the bound")
            << QStringLiteral("a") + repeated(acute, 25000) << TextBounds::notesLength
            << QStringLiteral("a") + repeated(acute, TextBounds::graphemeLength - 1) + ellipsis;
        // An unpaired high surrogate counts as one character, so a length of 2 keeps it and b.
        QTest::newRow("a lone surrogate counts once")
            << QString(QChar(0xD800)) + QStringLiteral("bc") << qsizetype(2) << QString(QChar(0xD800)) + "b" + ellipsis;
    }
    void boundsLength()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, length);
        QFETCH(QString, shown);
        QCOMPARE(TextBounds::bounded(text, length), shown);
    }

    // head cuts by characters like bounded but adds no ellipsis.
    void head_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QString>("kept");
        const QString emoji = QStringLiteral("\U0001F3A5");
        QTest::newRow("shorter") << QStringLiteral("abc") << qsizetype(5) << QStringLiteral("abc");
        QTest::newRow("emoji count once") << repeated(emoji, 200) << qsizetype(300) << repeated(emoji, 200);
        // The cut falls after the 300th whole emoji, never between the two halves of a pair.
        QTest::newRow("cut after whole emoji") << repeated(emoji, 301) << qsizetype(300) << repeated(emoji, 300);
        QTest::newRow("no ellipsis") << QStringLiteral("abcdef") << qsizetype(3) << QStringLiteral("abc");
    }
    void head()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, length);
        QFETCH(QString, kept);
        QCOMPARE(TextBounds::head(text, length), kept);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestTextBounds)
#include "tst_textbounds.moc"
