/*
 * Checks the field guide cards: their fixed order and id format, exact bilingual texts with
 * typographic characters, the Area enum's raw values and titles, and how search and sectioning
 * filter and group cards. Search matches substrings without regard to case, over problem and
 * symptom, in one language only. The rows pin edge cases such as spaces, accents and words from
 * the other language. initTestCase points Preferences at a file in a temporary directory before
 * any slot runs, so searchFollowsLanguage can change the app language without touching a real
 * settings file.
 */
#include "FieldGuide.h"
#include "Preferences.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using Area = FieldGuideCard::Area;

namespace {
// Flattens cards to their ids so whole result lists compare in one QCOMPARE.
QStringList ids(const QList<FieldGuideCard> &cards)
{
    QStringList out;
    for (const FieldGuideCard &c : cards)
        out << c.id;
    return out;
}
// The guide's full card order, which is also what an empty query returns.
const QStringList allIDs = {"backlit",    "mixed",   "flicker",      "harsh-sun",    "wall", "echo",
                            "hvac",       "rustle",  "wind",         "battery",      "card", "overheat",
                            "focus-hunt", "nervous", "running-late", "no-permission"};
} // namespace

class TestFieldGuide : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs once before the slots. m_dir lives as long as the test object, so the prefs file
    // outlasts every slot.
    void initTestCase() { Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini"))); }
    void table();
    void texts_data();
    void texts();
    void areas_data();
    void areas();
    void search_data();
    void search();
    void searchFollowsLanguage();
    void sections_data();
    void sections();
};

void TestFieldGuide::table()
{
    const QList<FieldGuideCard> &all = FieldGuide::all();
    QCOMPARE(ids(all), allIDs);
    // Card ids are lower-case letters in hyphen-joined groups; digits are not allowed.
    const QRegularExpression key(QStringLiteral("^[a-z]+(-[a-z]+)*$"));
    for (const FieldGuideCard &c : all) {
        QVERIFY2(key.match(c.id).hasMatch(), qPrintable(c.id));
        QVERIFY(!c.symbol.isEmpty());
        // Exactly three fixes per card, which texts_data addresses as 0 to 2.
        QCOMPARE(c.fixes.size(), 3);
        QList<L> texts = c.fixes;
        texts << c.problem << c.symptom;
        for (const L &t : texts) {
            QVERIFY2(!t.en.isEmpty() && !t.pt.isEmpty(), qPrintable(c.id));
            QVERIFY2(t.en != t.pt, qPrintable(t.en)); // every text has its own Portuguese
            // Portuguese must be stored precomposed (NFC), so a letter such as â is one code
            // point.
            QCOMPARE(t.pt, t.pt.normalized(QString::NormalizationForm_C));
        }
    }
    QCOMPARE(FieldGuide::card(QStringLiteral("harsh-sun"))->symbol,
             QStringLiteral("sun.max.trianglebadge.exclamationmark"));
    // Lookup is case-sensitive: "Harsh-sun" finds nothing.
    QVERIFY(!FieldGuide::card(QStringLiteral("Harsh-sun")));
}

void TestFieldGuide::texts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("field"); // -2 problem, -1 symptom, 0.. fix index
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    // Rows with typographic characters that are easy to flatten by accident.
    QTest::newRow("quotes and ellipsis")
        << "nervous" << 2 << QStringLiteral("Ask for stories (\"tell me about a time…\") rather than facts.")
        << QStringLiteral("Pede histórias (\"conta-me uma vez em que…\") em vez de factos.");
    QTest::newRow("en dash, decimal comma") << "wall" << 0 << QStringLiteral("Pull the subject 1.5–2 m forward.")
                                            << QStringLiteral("Afasta o sujeito 1,5–2 m da parede.");
    QTest::newRow("star") << "running-late" << 0 << QStringLiteral("Shoot only the ★ must-haves first.")
                          << QStringLiteral("Filma primeiro só os ★ obrigatórios.");
    QTest::newRow("percent") << "battery" << -1 << QStringLiteral("Last battery at 20%, hours left.")
                             << QStringLiteral("Última bateria a 20%, ainda faltam horas.");
    QTest::newRow("problem") << "backlit" << -2 << QStringLiteral("Subject backlit by a window")
                             << QStringLiteral("Sujeito em contraluz com uma janela");
    QTest::newRow("last fix") << "no-permission" << 2 << QStringLiteral("Get signed releases from featured people.")
                              << QStringLiteral("Recolhe autorizações assinadas das pessoas em destaque.");
}

void TestFieldGuide::texts()
{
    QFETCH(QString, id);
    QFETCH(int, field);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    const auto card = FieldGuide::card(id);
    QVERIFY(card);
    // -2 selects the problem, -1 the symptom, and anything else indexes fixes, so field 2 of
    // "nervous" is its third and last fix.
    const L text = field == -2 ? card->problem : field == -1 ? card->symptom : card->fixes.at(field);
    QCOMPARE(text.en, en);
    QCOMPARE(text.pt, pt);
}

void TestFieldGuide::areas_data()
{
    QTest::addColumn<Area>("area");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    QTest::newRow("light") << Area::light << "light"
                           << "Light"
                           << "Luz";
    QTest::newRow("sound") << Area::sound << "sound"
                           << "Sound"
                           << "Som";
    QTest::newRow("camera") << Area::camera << "camera"
                            << "Camera" << QStringLiteral("Câmara");
    QTest::newRow("people") << Area::people << "people"
                            << "People"
                            << "Pessoas";
    QTest::newRow("logistics") << Area::logistics << "logistics"
                               << "Logistics" << QStringLiteral("Logística");
}

void TestFieldGuide::areas()
{
    QFETCH(Area, area);
    QFETCH(QString, raw);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    QCOMPARE(rawValue(area), raw);
    QCOMPARE(enumFromRaw<Area>(raw), std::optional(area));
    QVERIFY(!enumFromRaw<Area>(en)); // the title is not a raw value
    QCOMPARE(title(area), L(en, pt));
    // EnumTraits<Area>::all is ordered by enum value, so entry n is the area whose int is n.
    QCOMPARE(int(EnumTraits<Area>::all.at(int(area))), int(area));
}

void TestFieldGuide::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("portuguese");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("empty") << "" << false << allIDs;
    QTest::newRow("empty, Portuguese") << "" << true << allIDs;
    // The query is not trimmed, yet every card matches a single space.
    QTest::newRow("one space, not trimmed") << " " << false << allIDs;
    // Matches inside longer words: backlit's problem "Subject backlit by a window" contains
    // "wind".
    QTest::newRow("word inside a word") << "wind" << false << QStringList{"backlit", "wind"};
    QTest::newRow("capitals") << "WIND" << false << QStringList{"backlit", "wind"};
    // With the trailing space kept, "window" no longer matches, leaving only the wind card.
    QTest::newRow("trailing space counts") << "wind " << false << QStringList{"wind"};
    QTest::newRow("other language not searched") << "wind" << true << QStringList{};
    // A word that appears only in the fixes finds nothing.
    QTest::newRow("fixes not searched") << "reflector" << false << QStringList{};
    QTest::newRow("symptom") << "squinting" << false << QStringList{"harsh-sun"};
    QTest::newRow("accented") << QStringLiteral("câmara") << true << QStringList{"overheat"};
    QTest::newRow("accented capitals") << QStringLiteral("CÂMARA") << true << QStringList{"overheat"};
    // A query written with a combining circumflex still finds the card stored in composed form.
    // Dropping the accent entirely finds nothing.
    QTest::newRow("combining accent") << QStringLiteral("ca\u0302mara") << true << QStringList{"overheat"};
    QTest::newRow("accent left out") << "camara" << true << QStringList{};
    QTest::newRow("Portuguese symptom") << QStringLiteral("ruído") << true << QStringList{"hvac", "wind"};
    QTest::newRow("no match") << "zebra" << false << QStringList{};
}

void TestFieldGuide::search()
{
    QFETCH(QString, query);
    QFETCH(bool, portuguese);
    QFETCH(QStringList, found);
    QCOMPARE(ids(FieldGuide::cards(query, portuguese)), found);
}

void TestFieldGuide::searchFollowsLanguage()
{
    Preferences::instance().setAppLanguage(QStringLiteral("pt"));
    // The one-argument overload takes its language from Preferences. Under "pt" the English word
    // finds nothing, and "luz" finds the two light cards.
    QCOMPARE(ids(FieldGuide::cards(QStringLiteral("wind"))), QStringList{});
    QCOMPARE(ids(FieldGuide::cards(QStringLiteral("luz"))), (QStringList{"backlit", "mixed"}));
    // Switching back makes the same call search English again.
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    QCOMPARE(ids(FieldGuide::cards(QStringLiteral("wind"))), (QStringList{"backlit", "wind"}));
}

void TestFieldGuide::sections_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected"); // "area: id id ..." per section

    QTest::newRow("everything") << ""
                                << QStringList{"light: backlit mixed flicker harsh-sun wall",
                                               "sound: echo hvac rustle wind", "camera: overheat focus-hunt",
                                               "people: nervous no-permission", "logistics: battery card running-late"};
    QTest::newRow("only sound") << "noise" << QStringList{"sound: hvac wind"};
    // Areas with no matching card produce no section.
    QTest::newRow("skips empty topics") << "face" << QStringList{"light: backlit mixed", "camera: focus-hunt"};
    QTest::newRow("nothing") << "zebra" << QStringList{};
}

void TestFieldGuide::sections()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    QStringList actual;
    // Searches English explicitly so the result does not depend on the saved language.
    for (const FieldGuide::Section &s : FieldGuide::sections(FieldGuide::cards(query, false)))
        actual << rawValue(s.area) + QStringLiteral(": ") + ids(s.cards).join(QLatin1Char(' '));
    QCOMPARE(actual, expected);
}

// Creates a non-GUI application object before running the slots.
QTEST_GUILESS_MAIN(TestFieldGuide)
#include "tst_fieldguide.moc"
