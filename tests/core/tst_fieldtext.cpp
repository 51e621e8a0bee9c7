// A stored text in an editing field: a field that reads its text back in
// another form (a text area's document) leaves the stored text alone, and an
// edit changes only the stretch the user changed.
#include "FieldText.h"
#include "Preferences.h"
#include "TextBounds.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// What a text area reads back for a text it was given: its document's plain text.
QString asDocumentReads(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return document.toPlainText();
}

QString repeated(const QString &part, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += part;
    return out;
}

} // namespace

class TestFieldText : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini"))); }

    void splices_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("text"); // what the field holds
        QTest::addColumn<QString>("stored");
        const QString notes = QStringLiteral("One\r\ntwo\u2028three\rfour\u2029five\u00a0six");
        QTest::newRow("read back, no edit") << notes << asDocumentReads(notes) << notes;
        QTest::newRow("typed at the end")
            << notes << asDocumentReads(notes) + QStringLiteral("!") << notes + QStringLiteral("!");
        QTest::newRow("typed at the start")
            << notes << QStringLiteral("!") + asDocumentReads(notes) << QStringLiteral("!") + notes;
        QTest::newRow("typed between two CR LF")
            << QStringLiteral("a\r\nb\r\nc") << QStringLiteral("a\nbX\nc") << QStringLiteral("a\r\nbX\r\nc");
        QTest::newRow("a CR LF deleted") << QStringLiteral("a\r\nb") << QStringLiteral("ab") << QStringLiteral("ab");
        QTest::newRow("a line break added")
            << QStringLiteral("a\r\nb") << QStringLiteral("a\n\nb") << QStringLiteral("a\r\n\nb");
        QTest::newRow("beside a no-break space")
            << QStringLiteral("10\u00a0km") << QStringLiteral("10 kms") << QStringLiteral("10\u00a0kms");
        QTest::newRow("the no-break space replaced")
            << QStringLiteral("a\u00a0b") << QStringLiteral("a-b") << QStringLiteral("a-b");
        QTest::newRow("frame marks read back")
            << QStringLiteral("a\uFDD0b\uFDD1c") << asDocumentReads(QStringLiteral("a\uFDD0b\uFDD1c"))
            << QStringLiteral("a\uFDD0b\uFDD1c");
        QTest::newRow("lone CR kept") << QStringLiteral("a\rb") << QStringLiteral("a\nbc") << QStringLiteral("a\rbc");
        QTest::newRow("all cleared") << notes << QString() << QString();
        QTest::newRow("into an empty field") << QString() << QStringLiteral("x") << QStringLiteral("x");
        QTest::newRow("an emoji for another of the same first unit")
            << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F603") << QStringLiteral("\U0001F603");
        QTest::newRow("the same text typed over a CR LF")
            << QStringLiteral("x\r\ny") << QStringLiteral("x\ny") << QStringLiteral("x\r\ny");
    }
    void splices()
    {
        QFETCH(QString, given);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(FieldText::spliced(given, text), stored);
    }

    // Given, read back, edited: the stored text changes only with the edit.
    void editsOnlyWhatTheUserChanged()
    {
        const QString title = QStringLiteral("Gala\u00a0") + repeated(QStringLiteral("\U0001F389"), 195);
        FieldText field(TextBounds::lineLength);
        QCOMPARE(field.shown(title), title); // 200 characters: shown whole
        QCOMPARE(field.note(title), QString());
        QVERIFY(!field.edit(asDocumentReads(title), title));
        // The field keeps what it holds: giving it again is no change.
        QCOMPARE(field.shown(title), asDocumentReads(title));

        const auto edited = field.edit(asDocumentReads(title) + QStringLiteral("!"), title);
        QVERIFY(edited);
        QCOMPARE(*edited, title + QStringLiteral("!"));
        QCOMPARE(field.shown(*edited), asDocumentReads(title) + QStringLiteral("!"));
        // The next keystroke goes on from the stored text.
        QCOMPARE(field.edit(asDocumentReads(title) + QStringLiteral("!?"), *edited), title + QStringLiteral("!?"));

        // Changed elsewhere (a sync): the field is given the new text.
        field.clear();
        QCOMPARE(field.shown(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
    }

    // A field of a long text shows its start, says so, and keeps it until edited.
    void longTextShownShortened_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::newRow("English") << "en"
                                 << "Shown shortened: the first 20,000 of 250,000 characters. Editing this field "
                                    "keeps only what it shows.";
        QTest::newRow("Portuguese") << "pt"
                                    << "Mostrado encurtado: os primeiros 20\u00a0000 de 250\u00a0000 caracteres. "
                                       "Editar este campo guarda só o que mostra.";
    }
    void longTextShownShortened()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        Preferences::instance().setAppLanguage(language);
        // Emoji: two units each, one character each.
        const QString stored = repeated(QStringLiteral("\U0001F3A5"), 250000);
        FieldText field(TextBounds::notesLength);
        const QString shown = field.shown(stored);
        QCOMPARE(shown, stored.left(2 * TextBounds::notesLength));
        QCOMPARE(field.note(stored), note);
        QVERIFY(!field.edit(shown, stored));
        QCOMPARE(field.note(stored), note);

        const auto edited = field.edit(shown + QStringLiteral("!"), stored);
        QVERIFY(edited);
        QCOMPARE(*edited, shown + QStringLiteral("!"));
        QCOMPARE(field.note(*edited), QString());
        QCOMPARE(field.shown(*edited), shown + QStringLiteral("!"));
    }

    // A field with a limit takes no more characters (code points) than it:
    // what an edit adds past it is cut, wherever it was put; a stored text
    // already past it can be shortened, never lengthened.
    void takesNoMoreThanItsLimit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text"); // what the field holds after the edit
        QTest::addColumn<QString>("kept"); // stored and shown; empty: nothing stored
        const QString at = repeated(QStringLiteral("a"), 10);
        const QString emoji = QStringLiteral("\U0001F3A5");
        QTest::newRow("one typed at the limit") << at << at + QStringLiteral("b") << QString();
        QTest::newRow("a paste cut to fit")
            << QStringLiteral("aaaaaaaa") << QStringLiteral("aaaaaaaaxyz") << QStringLiteral("aaaaaaaaxy");
        QTest::newRow("a paste in the middle")
            << QStringLiteral("aaaa") << QStringLiteral("aaxxxxxxxxxxaa") << QStringLiteral("aaxxxxxxaa");
        QTest::newRow("emoji count once") << repeated(emoji, 8) << repeated(emoji, 11) << repeated(emoji, 10);
        QTest::newRow("an emoji never split")
            << repeated(QStringLiteral("a"), 9) << QStringLiteral("aaaaaaaaa") + emoji + emoji
            << QStringLiteral("aaaaaaaaa") + emoji;
        // A cut falls where a visible character ends: one code point short
        // of room for a flag, a letter with its accent or a family emoji, the
        // field keeps none of it.
        const QString flag = QStringLiteral("\U0001F1F5\U0001F1F9");
        QTest::newRow("a flag never split")
            << repeated(QStringLiteral("a"), 9) << QStringLiteral("aaaaaaaaa") + flag << QString();
        QTest::newRow("flags pasted, cut between two")
            << QStringLiteral("aaaaa") << QStringLiteral("aa") + flag + flag + flag + QStringLiteral("aaa")
            << QStringLiteral("aa") + flag + flag + QStringLiteral("aaa");
        QTest::newRow("an accent kept with its letter")
            << repeated(QStringLiteral("a"), 8) << QStringLiteral("aaaaaaaaxe\u0301") << QStringLiteral("aaaaaaaax");
        QTest::newRow("a family emoji kept whole")
            << QStringLiteral("aaaa")
            << QStringLiteral("aaaa\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466") << QString();
        QTest::newRow("an older text shortened")
            << repeated(QStringLiteral("a"), 15) << repeated(QStringLiteral("a"), 14)
            << repeated(QStringLiteral("a"), 14);
        QTest::newRow("an older text not lengthened")
            << repeated(QStringLiteral("a"), 15) << repeated(QStringLiteral("a"), 15) + QStringLiteral("b")
            << QString();
        QTest::newRow("replaced by a shorter one within")
            << repeated(QStringLiteral("a"), 15) << QStringLiteral("b") << QStringLiteral("b");
    }
    void takesNoMoreThanItsLimit()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        FieldText field(TextBounds::lineLength, 10);
        QCOMPARE(field.shown(stored), stored);
        const auto edited = field.edit(text, stored);
        if (kept.isEmpty()) {
            QVERIFY(!edited);
            QCOMPARE(field.shown(stored), stored);
            return;
        }
        QVERIFY(edited);
        QCOMPARE(*edited, kept);
        QCOMPARE(field.shown(*edited), kept);
    }

    // An edit cut at the limit (typed or pasted) is said under the field,
    // until an edit that is kept whole; the field reporting what it was
    // given back changes nothing.
    void aCutIsSaid()
    {
        FieldText field(TextBounds::lineLength, 10);
        const QString stored = QStringLiteral("aaaaaaaa");
        QCOMPARE(field.note(stored), QString());
        const auto cut = field.edit(QStringLiteral("aaaaaaaaxyz"), stored);
        QVERIFY(cut);
        QCOMPARE(field.note(*cut), FieldText::limitNote(10));
        QVERIFY(field.note(*cut).contains(QLatin1String(" 10 ")));
        QVERIFY(!field.edit(*cut, *cut));
        QCOMPARE(field.note(*cut), FieldText::limitNote(10));
        QVERIFY(!field.edit(*cut + QStringLiteral("w"), *cut));
        QCOMPARE(field.note(*cut), FieldText::limitNote(10));
        const auto whole = field.edit(QStringLiteral("aaaaaaaa"), *cut);
        QVERIFY(whole);
        QCOMPARE(field.note(*whole), QString());
    }

    // The cursor stays after what the field kept of the edit.
    void cursorAfterTheCut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("after");
        QTest::newRow("typed at the end") << "aaaab" << 5 << "aaaa" << 4;
        QTest::newRow("typed in the middle") << "aabaa" << 3 << "aaaa" << 2;
        QTest::newRow("paste cut in the middle") << "aaxyzaa" << 5 << "aaxaa" << 3;
        QTest::newRow("nothing cut") << "aaaa" << 1 << "aaaa" << 1;
    }
    void cursorAfterTheCut()
    {
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, after);
        QCOMPARE(FieldText::cursorAfter(typed, cursor, kept), after);
    }
};

QTEST_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
