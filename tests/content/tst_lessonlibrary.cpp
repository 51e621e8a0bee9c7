/*
 * Qt Test cases that pin the lesson content LessonLibrary serves. They cover order and totals,
 * each lesson's shape, the per-mode lists and lookup by id. They also check text hygiene in both
 * languages, that technique references resolve in TechniqueLibrary, and that every diagram and
 * camera tip appears somewhere. Helpers in the anonymous namespace flatten a lesson into short
 * codes for cards, quiz and modes, so one lesson compares as a few strings; field() reaches a
 * single text by path for the exact-text rows. shape() finds its lesson by the data row's tag, so
 * every row name must be a lesson id.
 */
#include "LessonLibrary.h"
#include "TechniqueLibrary.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestLessonLibrary : public QObject {
    Q_OBJECT

private slots:
    void order();
    void shape_data();
    void shape();
    void modeLists_data();
    void modeLists();
    void lookup_data();
    void lookup();
    void texts();
    void referencesResolve();
    void everyDiagramAndTipUsed();
    void exactTexts_data();
    void exactTexts();
};

namespace {
// Maps a CameraTip to the name used in card codes by indexing with the tip's integer value. The
// array must therefore list one name per enum value, in the enum's declared order.
const char *tipName(CameraTip tip)
{
    static const char *const names[] = {
        "frameRates", "stabilisation", "profiles",     "exposureTools", "autofocus", "whiteBalance", "ndFilter",
        "focal",      "aperture",      "photoShutter", "photoFormats",  "photoAF",   "audioInput",
    };
    return names[int(tip)];
}

// One token per card: the diagram's case name, "@" and a technique id, or "-";
// then ":" and the camera tip when there is one.
QString cardsCode(const Lesson &lesson)
{
    QStringList out;
    for (const LessonCard &card : lesson.cards) {
        QString token = QStringLiteral("-");
        // A diagram wins over a technique when both are present; a card with neither stays "-".
        // For example, a kelvin diagram card with the whiteBalance tip becomes
        // "kelvin:whiteBalance", and a technique card with a tip becomes "@slider:stabilisation".
        if (const auto d = card.visual.diagram())
            token = rawValue(*d);
        else if (const auto t = card.visual.technique())
            token = QLatin1Char('@') + *t;
        if (card.tip)
            token += QLatin1Char(':') + QLatin1String(tipName(*card.tip));
        out << token;
    }
    return out.join(QLatin1Char(' '));
}

// "answer/options" per question.
QString quizCode(const Lesson &lesson)
{
    QStringList out;
    for (const QuizQuestion &q : lesson.quiz)
        out << QStringLiteral("%1/%2").arg(q.answer).arg(q.options.size());
    return out.join(QLatin1Char(' '));
}

// Mode names are joined in the order the lesson stores them, giving "video photo" for lessons
// shared by both modes.
QString modesCode(const Lesson &lesson)
{
    QStringList out;
    for (AppMode mode : lesson.modes)
        out << rawValue(mode);
    return out.join(QLatin1Char(' '));
}

// Lesson ids in list order, used to compare both the library order and the per-mode lists against
// expected lists.
QStringList ids(const QList<Lesson> &lessons)
{
    QStringList out;
    for (const Lesson &l : lessons)
        out << l.id;
    return out;
}

// A text of a lesson by a short path: title, summary, task, cardN.title,
// cardN.body, quizN.question, quizN.why, quizN.optionK, checkN (N, K from 0).
L field(const Lesson &lesson, const QString &path)
{
    // The groups are the kind, the index N, an optional part name and optional trailing digits K.
    // The lazy \w+? leaves the digits to the last group, so "option0" splits into "option" and
    // "0", while "title" keeps K empty. The expression is static, so it is compiled once for all
    // calls.
    static const QRegularExpression re(QStringLiteral("^(card|quiz|check)(\\d+)(?:\\.(\\w+?)(\\d*))?$"));
    if (path == QLatin1String("title"))
        return lesson.title;
    if (path == QLatin1String("summary"))
        return lesson.summary;
    if (path == QLatin1String("task"))
        return lesson.drill.task;
    const QRegularExpressionMatch m = re.match(path);
    // A path that fits none of the forms returns a default-constructed L.
    if (!m.hasMatch())
        return {};
    const int n = m.captured(2).toInt();
    const QString part = m.captured(3);
    // QList::value returns a default-constructed element for an index out of range, so a path to a
    // missing item gives a default L rather than touching memory outside the list.
    if (m.captured(1) == QLatin1String("check"))
        return lesson.drill.checklist.value(n);
    if (m.captured(1) == QLatin1String("card")) {
        const LessonCard card = lesson.cards.value(n);
        // Any card part other than "title" reads the body.
        return part == QLatin1String("title") ? card.title : card.body;
    }
    const QuizQuestion q = lesson.quiz.value(n);
    if (part == QLatin1String("question"))
        return q.question;
    if (part == QLatin1String("why"))
        return q.why;
    // Every other quiz part is read as an option, with K as the option index. An empty K converts
    // to 0, so a path like "quiz1.option" reads the first option.
    return q.options.value(m.captured(4).toInt());
}
} // namespace

void TestLessonLibrary::order()
{
    QStringList expected;
    // Library order must equal LessonIDs::all entry for entry. The totals below then pin the
    // content, so adding or removing a card, question or checklist item anywhere fails this test.
    for (const char *id : LessonIDs::all)
        expected << QString::fromLatin1(id);
    QCOMPARE(ids(LessonLibrary::all()), expected);

    int cards = 0, questions = 0, checks = 0;
    for (const Lesson &l : LessonLibrary::all()) {
        cards += l.cards.size();
        questions += l.quiz.size();
        checks += l.drill.checklist.size();
    }
    QCOMPARE(cards, 44);
    QCOMPARE(questions, 38);
    QCOMPARE(checks, 34);
}

// Each row name is a lesson id that shape() reads back through currentDataTag. The columns hold
// the modesCode string, the symbol, the English and Portuguese titles, the cardsCode and quizCode
// strings, the checklist size and the drill's technique ids.
void TestLessonLibrary::shape_data()
{
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("titleEn");
    QTest::addColumn<QString>("titlePt");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("quiz");
    QTest::addColumn<int>("checklist");
    QTest::addColumn<QStringList>("techniques");

    QTest::newRow("video-exposure") << "video"
                                    << "dial.medium" << QStringLiteral("Exposure & the 180° rule")
                                    << QStringLiteral("Exposição e a regra dos 180°")
                                    << "-:frameRates shutterAngle exposureTriangle:ndFilter histogram:exposureTools"
                                    << "1/3 1/3 1/3 1/3" << 3 << QStringList();
    // For example, this cards string means four diagram cards, two of which carry tips. The quiz
    // "2/3 1/3 0/3" means three questions of three options each, answered at options 2, 1 and 0.
    QTest::newRow("photo-exposure") << "photo"
                                    << "camera.metering.matrix"
                                    << "The exposure triangle" << QStringLiteral("O triângulo de exposição")
                                    << "exposureTriangle motionBlur:photoShutter depthOfField:aperture histogram"
                                    << "2/3 1/3 0/3" << 3 << QStringList();
    QTest::newRow("video-colour") << "video"
                                  << "paintpalette"
                                  << "White balance & picture profiles"
                                  << QStringLiteral("Equilíbrio de brancos e perfis de imagem")
                                  << "kelvin:whiteBalance -:profiles -"
                                  << "0/3 1/3 1/3" << 2 << QStringList();
    QTest::newRow("photo-colour") << "photo"
                                  << "paintpalette"
                                  << "Colour, white balance & RAW" << QStringLiteral("Cor, equilíbrio de brancos e RAW")
                                  << "-:photoFormats kelvin:whiteBalance -"
                                  << "1/3 1/2" << 2 << QStringList();
    QTest::newRow("composition") << "video photo"
                                 << "squareshape.split.3x3"
                                 << "Composition & shot sizes" << QStringLiteral("Composição e tamanhos de plano")
                                 << "shotSizes thirds - -"
                                 << "1/3 1/3 0/3 1/3" << 3 << QStringList();
    QTest::newRow("lenses") << "video photo"
                            << "camera.aperture"
                            << "Lenses & focal length"
                            << "Objetivas e distância focal"
                            << "focalLengths:focal - depthOfField:aperture"
                            << "2/3 0/3 1/3" << 3 << QStringList();
    QTest::newRow("focus") << "video photo"
                           << "scope"
                           << "Focus & autofocus"
                           << "Foco e autofoco"
                           << "-:autofocus depthOfField - -:photoAF"
                           << "1/3 1/3 0/3" << 3 << QStringList();
    QTest::newRow("lighting") << "video photo"
                              << "lightbulb"
                              << "Lighting people"
                              << "Iluminar pessoas"
                              << "- threePoint - -:whiteBalance"
                              << "1/3 1/3 1/3 1/3" << 3 << QStringList();
    // Every card here points at a technique (the "@" prefix), and this is the only row with drill
    // techniques. All of those ids must resolve in referencesResolve.
    QTest::newRow("video-movement") << "video"
                                    << "move.3d"
                                    << "Camera movement" << QStringLiteral("Movimento de câmara")
                                    << "@pushIn @parallax @slider:stabilisation @orbit"
                                    << "1/3 0/3 1/3" << 3 << QStringList{"lockedOff", "pushIn", "parallax"};
    QTest::newRow("video-coverage") << "video"
                                    << "film.stack"
                                    << "Coverage: shoot for the edit"
                                    << QStringLiteral("Cobertura: filmar a pensar na edição") << "fiveShot - @slider -"
                                    << "1/3 1/3 0/3" << 3 << QStringList();
    QTest::newRow("photo-storytelling") << "photo"
                                        << "photo.stack"
                                        << "Telling a story in photos"
                                        << QStringLiteral("Contar uma história em fotografias") << "shotSizes - -"
                                        << "1/3 1/2" << 3 << QStringList();
    QTest::newRow("video-audio") << "video"
                                 << "waveform"
                                 << "Audio clients trust" << QStringLiteral("Áudio em que os clientes confiam")
                                 << "- lavPlacement audioMeter:audioInput -"
                                 << "1/3 1/3 1/3 1/3" << 3 << QStringList();
}

void TestLessonLibrary::shape()
{
    QFETCH(QString, modes);
    QFETCH(QString, symbol);
    QFETCH(QString, titleEn);
    QFETCH(QString, titlePt);
    QFETCH(QString, cards);
    QFETCH(QString, quiz);
    QFETCH(int, checklist);
    QFETCH(QStringList, techniques);

    // The row tag doubles as the lesson id; a tag with no matching lesson fails at the next check.
    const std::optional<Lesson> lesson = LessonLibrary::lesson(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(lesson);
    QCOMPARE(modesCode(*lesson), modes);
    QCOMPARE(lesson->symbol, symbol);
    // L compares as a pair, so both languages must match at once.
    QCOMPARE(lesson->title, L(titleEn, titlePt));
    QCOMPARE(cardsCode(*lesson), cards);
    QCOMPARE(quizCode(*lesson), quiz);
    QCOMPARE(lesson->drill.checklist.size(), checklist);
    QCOMPARE(lesson->drill.techniques, techniques);
}

void TestLessonLibrary::modeLists_data()
{
    QTest::addColumn<AppMode>("mode");
    QTest::addColumn<QStringList>("ids");
    // Lessons listed for both modes appear in both expected lists.
    QTest::newRow("video") << AppMode::video
                           << QStringList{"video-exposure", "video-colour",   "composition",    "lenses",     "focus",
                                          "lighting",       "video-movement", "video-coverage", "video-audio"};
    QTest::newRow("photo") << AppMode::photo
                           << QStringList{"photo-exposure", "photo-colour", "composition",       "lenses",
                                          "focus",          "lighting",     "photo-storytelling"};
}

void TestLessonLibrary::modeLists()
{
    QFETCH(AppMode, mode);
    QFETCH(QStringList, ids);
    // The leading :: reaches the namespace helper, because the local QFETCH variable named ids
    // hides it inside this function.
    QCOMPARE(::ids(LessonLibrary::lessons(mode)), ids);
}

void TestLessonLibrary::lookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("first") << "video-exposure" << true;
    QTest::newRow("last") << "video-audio" << true;
    QTest::newRow("shared") << "lighting" << true;
    // Lookup is exact: letter case, padding, a missing hyphen or a plausible but unknown
    // combination all miss.
    QTest::newRow("letter case") << "Video-Exposure" << false;
    QTest::newRow("upper case") << "LENSES" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("padded") << " focus" << false;
    QTest::newRow("no hyphen") << "videoexposure" << false;
    QTest::newRow("unknown") << "video-lighting" << false;
}

void TestLessonLibrary::lookup()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    const std::optional<Lesson> lesson = LessonLibrary::lesson(id);
    QCOMPARE(lesson.has_value(), found);
    if (found)
        QCOMPARE(lesson->id, id);
}

// Every text exists in both languages, in clean form, and prose is really
// translated; quiz answers point at an option; card and question identities
// are unique within a lesson.
void TestLessonLibrary::texts()
{
    // Catches two joined literals with no space between sentences ("edit.Set").
    const QRegularExpression joined(QStringLiteral("[a-z]{2}[.;:,][A-Za-z]"));
    // For each language, clean requires the string to be non-empty, free of outer or double spaces
    // and joined sentences, and in NFC form. With translated set, the two languages must also
    // differ. Because QVERIFY2 returns from the lambda, a failure ends only that call and the
    // loops go on to later texts.
    const auto clean = [&](const L &t, bool translated, const QString &where) {
        for (const QString &s : {t.en, t.pt}) {
            QVERIFY2(!s.isEmpty(), qPrintable(where));
            QVERIFY2(s == s.trimmed() && !s.contains(QLatin1String("  ")), qPrintable(where + ": " + s));
            QVERIFY2(!joined.match(s).hasMatch(), qPrintable(where + ": " + s));
            QVERIFY2(s == s.normalized(QString::NormalizationForm_C), qPrintable(where));
        }
        if (translated)
            QVERIFY2(t.en != t.pt, qPrintable(where + ": " + t.en));
    };

    for (const Lesson &lesson : LessonLibrary::all()) {
        QVERIFY(!lesson.symbol.isEmpty());
        QVERIFY(!lesson.modes.empty());
        clean(lesson.title, true, lesson.id);
        clean(lesson.summary, true, lesson.id);
        clean(lesson.drill.task, true, lesson.id);
        // Each drill needs at least two checklist items.
        QVERIFY(lesson.drill.checklist.size() >= 2);
        for (const L &item : lesson.drill.checklist)
            clean(item, true, lesson.id);

        QSet<QString> cardIDs;
        for (const LessonCard &card : lesson.cards) {
            const QString where = lesson.id + QLatin1Char('/') + card.title.en;
            clean(card.title, true, where);
            clean(card.body, true, where);
            cardIDs.insert(card.id());
        }
        // Equal sizes mean no two cards in a lesson share an id().
        QCOMPARE(cardIDs.size(), lesson.cards.size());

        QSet<QString> questionIDs;
        for (const QuizQuestion &q : lesson.quiz) {
            const QString where = lesson.id + QLatin1Char('/') + q.question.en;
            clean(q.question, true, where);
            clean(q.why, false, where); // a worked sum reads the same in both languages
            // Each question has two or three options, and the answer is a 0-based index into them,
            // which is what the quiz codes in shape_data encode.
            QVERIFY2(q.options.size() >= 2 && q.options.size() <= 3, qPrintable(where));
            QVERIFY2(q.answer >= 0 && q.answer < q.options.size(), qPrintable(where));
            for (const L &option : q.options)
                clean(option, false, where); // "1/50" or "Gimbal" need no translation
            questionIDs.insert(q.id());
        }
        // As with cards, equal sizes mean question ids are unique within a lesson.
        QCOMPARE(questionIDs.size(), lesson.quiz.size());
    }
}

void TestLessonLibrary::referencesResolve()
{
    for (const Lesson &lesson : LessonLibrary::all()) {
        // References come from the drill's technique list plus every card whose visual is a
        // technique. Each must be found by TechniqueLibrary::technique, and a failure names the
        // lesson and the missing id.
        QStringList refs = lesson.drill.techniques;
        for (const LessonCard &card : lesson.cards) {
            if (const auto t = card.visual.technique())
                refs << *t;
        }
        for (const QString &id : refs)
            QVERIFY2(TechniqueLibrary::technique(id), qPrintable(lesson.id + ": " + id));
    }
}

void TestLessonLibrary::everyDiagramAndTipUsed()
{
    QSet<LessonDiagram> diagrams;
    QSet<CameraTip> tips;
    for (const Lesson &lesson : LessonLibrary::all()) {
        for (const LessonCard &card : lesson.cards) {
            if (const auto d = card.visual.diagram())
                diagrams.insert(*d);
            if (card.tip)
                tips.insert(*card.tip);
        }
    }
    // The sets hold only enum values, so a size equal to the enum's full list means each diagram
    // and each tip is used on at least one card somewhere in the library.
    QCOMPARE(diagrams.size(), int(EnumTraits<LessonDiagram>::all.size()));
    QCOMPARE(tips.size(), int(EnumTraits<CameraTip>::all.size()));
}

void TestLessonLibrary::exactTexts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    // Rows with typographic characters that are easy to flatten by accident.
    QTest::newRow("degree and multiply") << "video-exposure"
                                         << "card1.title" << QStringLiteral("Shutter = 1 / (2 × frame rate)")
                                         << QStringLiteral("Obturador = 1 / (2 × cadência)");
    // The explanation is the same in both languages, which texts() permits for quiz explanations.
    QTest::newRow("worked sum") << "video-exposure"
                                << "quiz0.why" << QStringLiteral("1 / (2 × 25) = 1/50.")
                                << QStringLiteral("1 / (2 × 25) = 1/50.");
    QTest::newRow("ellipsis") << "video-exposure"
                              << "quiz2.question" << QStringLiteral("For 2× slow motion delivered at 25p, record at…")
                              << QStringLiteral("Para câmara lenta 2× entregue a 25p, gravas a…");
    QTest::newRow("two-thirds") << "photo-exposure"
                                << "quiz2.option0" << QStringLiteral("Dial in +⅔ to +1 exposure compensation")
                                << QStringLiteral("Aplicas +⅔ a +1 de compensação de exposição");
    QTest::newRow("minus sign") << "video-audio"
                                << "card2.title" << QStringLiteral("Levels: −12 to −6 dB peaks")
                                << QStringLiteral("Níveis: picos entre −12 e −6 dB");
    // English writes the decimal point and Portuguese the decimal comma inside the same f-number
    // range.
    QTest::newRow("decimal comma") << "photo-exposure"
                                   << "card2.body"
                                   << "Wide open for portraits and low light; f/5.6–8 for groups, products and "
                                      "landscapes."
                                   << QStringLiteral("Toda aberta para retratos e pouca luz; f/5,6–8 para grupos, "
                                                     "produtos e paisagens.");
    // Here the Portuguese keeps "1.4" but writes "2,8", and this row pins exactly that mix.
    QTest::newRow("mixed decimals") << "focus"
                                    << "card1.body"
                                    << "At f/1.4–2.8 close up, only a few centimetres are sharp. Stop down a little "
                                       "for moving subjects or groups."
                                    << QStringLiteral("A f/1.4–2,8 de perto, só alguns centímetros estão nítidos. "
                                                      "Fecha um pouco para sujeitos em movimento ou grupos.");
    // Checklist paths are 0-based, so check1 is the second item.
    QTest::newRow("single quotes") << "photo-storytelling"
                                   << "check1"
                                   << "At least one real 'moment'"
                                   << "Pelo menos um 'momento' verdadeiro";
    QTest::newRow("two-option question") << "photo-colour"
                                         << "quiz1.option1"
                                         << "No, only the JPEG and preview"
                                         << QStringLiteral("Não, só o JPEG e a pré-visualização");
    QTest::newRow("summary") << "video-coverage"
                             << "summary"
                             << "The 5-shot method, B-roll and room tone, so you never run out of shots in the edit."
                             << QStringLiteral("O método dos 5 planos, B-roll e som ambiente, para nunca te faltarem "
                                               "planos na edição.");
    QTest::newRow("task") << "lighting"
                          << "task"
                          << "Light a friend with only a window: facing it, side-on, and with their back to it. Add "
                             "a reflector to the side version."
                          << QStringLiteral("Ilumina um amigo só com uma janela: de frente, de lado e de costas. "
                                            "Acrescenta um refletor à versão de lado.");
    QTest::newRow("last checklist item") << "video-audio"
                                         << "check2"
                                         << "I heard the difference between the two mics"
                                         << QStringLiteral("Ouvi a diferença entre os dois microfones");
}

void TestLessonLibrary::exactTexts()
{
    QFETCH(QString, id);
    QFETCH(QString, path);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    const std::optional<Lesson> lesson = LessonLibrary::lesson(id);
    QVERIFY(lesson);
    // Both languages are compared at once through L's equality.
    QCOMPARE(field(*lesson, path), L(en, pt));
}

QTEST_APPLESS_MAIN(TestLessonLibrary)
#include "tst_lessonlibrary.moc"
