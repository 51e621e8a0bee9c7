/*
 * Qt Test cases for the camera-move vocabulary. They check that enumeration raw texts parse and
 * print back unchanged, that difficulty comes from the integers 1 to 3, and the bilingual gear
 * short names and category symbols and titles. They also check which tool option
 * Technique::bestOption picks for a set of owned gear kinds, when TechniqueMedia values compare
 * equal, and which clip Technique::move takes as its media. Each *_data slot fills a table whose
 * columns the matching slot reads by name with QFETCH, so column names and types must agree
 * between the pair.
 */
#include "CameraMove.h"
#include "Technique.h"

#include <QTest>

using Kinds = QSet<GearKind>;
using Options = QList<ToolOption>;
// Registering these types lets QTest::addColumn and QFETCH use them as table columns; without it
// those uses do not compile.
Q_DECLARE_METATYPE(Kinds)
Q_DECLARE_METATYPE(Options)
Q_DECLARE_METATYPE(std::optional<ToolOption>)

class TestCameraMove : public QObject {
    Q_OBJECT

private slots:
    void rawValues_data();
    void rawValues();
    void difficultyFromRaw();
    void shortNames();
    void bestOption_data();
    void bestOption();
    void categories();
    void mediaEquality();
    void factoryMedia();
};

void TestCameraMove::rawValues_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("isMove");
    QTest::addColumn<bool>("isCategory");

    QTest::newRow("move") << "dollyZoom" << true << false;
    // Parsing matches the whole raw text with its case, so a capitalised or cut-down name finds no
    // move and no category.
    QTest::newRow("move, capital first letter") << "DollyZoom" << false << false;
    QTest::newRow("move, shortened") << "dolly" << false << false;
    QTest::newRow("first move") << "lockedOff" << true << false;
    QTest::newRow("category") << "timeMotion" << false << true;
    QTest::newRow("category, shortened") << "time" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestCameraMove::rawValues()
{
    QFETCH(QString, raw);
    QFETCH(bool, isMove);
    QFETCH(bool, isCategory);

    // Each text is tried against both enumerations, and a hit must print back as the very same
    // text, so text to value to text is a round trip.
    const auto move = enumFromRaw<MoveID>(raw);
    QCOMPARE(move.has_value(), isMove);
    if (move)
        QCOMPARE(rawValue(*move), raw);
    const auto category = enumFromRaw<TechniqueCategory>(raw);
    QCOMPARE(category.has_value(), isCategory);
    if (category)
        QCOMPARE(rawValue(*category), raw);
}

void TestCameraMove::difficultyFromRaw()
{
    // Only 1, 2 and 3 map to a difficulty; 0 and 4 just outside that range give an empty optional.
    QCOMPARE(::difficultyFromRaw(2), Difficulty::medium);
    QCOMPARE(::difficultyFromRaw(1), Difficulty::easy);
    QCOMPARE(::difficultyFromRaw(3), Difficulty::advanced);
    QVERIFY(!::difficultyFromRaw(0));
    QVERIFY(!::difficultyFromRaw(4));
}

void TestCameraMove::shortNames()
{
    // For zoomLens both languages give the same word.
    QCOMPARE(shortName(GearKind::zoomLens), L("zoomLens", "zoomLens"));
    QCOMPARE(shortName(GearKind::carMount), L("car mount", "suporte para carro"));
    QCOMPARE(shortName(GearKind::tripod), L("tripod", "tripé"));
    // Words chosen to follow "a" in a sentence.
    QCOMPARE(shortName(GearKind::shoulderRig).en.size(), 12);
    QCOMPARE(shortName(GearKind::shoulderRig).pt.size(), 12);
    // The English postVFX name is also 12 characters; the Portuguese one is checked as exact text.
    QCOMPARE(shortName(GearKind::postVFX).en.size(), 12);
    QCOMPARE(shortName(GearKind::postVFX).pt, QString("fluxo de VFX"));
}

namespace {
const ToolOption tripod{GearKind::tripod, {"Tripod.", "Tripé."}};
const ToolOption slider{GearKind::slider, {"Slider.", "Slider."}};
const ToolOption gimbal{GearKind::gimbal, {"Gimbal.", "Gimbal."}};
// An option with no gear kind stands for a way of doing the move that needs no gear at all.
const ToolOption byHand{std::nullopt, {"By hand.", "À mão."}};
} // namespace

void TestCameraMove::bestOption_data()
{
    QTest::addColumn<Options>("tools");
    QTest::addColumn<Kinds>("owned");
    QTest::addColumn<std::optional<ToolOption>>("expected");

    // Together the rows require list order to decide: the first option whose kind is owned, or
    // which needs no kind, wins. With {byHand, slider} and a slider owned, byHand comes first and
    // is chosen.
    QTest::newRow("tripod owned wins over no gear")
        << Options{tripod, byHand} << Kinds{GearKind::tripod} << std::optional(tripod);
    QTest::newRow("nothing owned falls to no gear") << Options{tripod, byHand} << Kinds{} << std::optional(byHand);
    QTest::newRow("no gear first wins over owned slider")
        << Options{byHand, slider} << Kinds{GearKind::slider} << std::optional(byHand);
    // Owning only a camera matches neither gimbal nor slider, so no option is chosen; an empty
    // tool list gives none too.
    QTest::newRow("only a camera") << Options{gimbal, slider} << Kinds{GearKind::camera} << std::optional<ToolOption>();
    QTest::newRow("second option owned") << Options{gimbal, slider} << Kinds{GearKind::slider} << std::optional(slider);
    QTest::newRow("no tools") << Options{} << Kinds{GearKind::tripod, GearKind::gimbal} << std::optional<ToolOption>();
}

void TestCameraMove::bestOption()
{
    QFETCH(Options, tools);
    QFETCH(Kinds, owned);
    QFETCH(std::optional<ToolOption>, expected);

    // Only tools is set on a default Technique, which is enough for every row here.
    Technique t;
    t.tools = tools;
    QCOMPARE(t.bestOption(owned), expected);
}

void TestCameraMove::categories()
{
    // The category list holds exactly ten cases.
    QCOMPARE(EnumTraits<TechniqueCategory>::all.size(), std::size_t(10));
    QCOMPARE(symbol(TechniqueCategory::movement), QString("video"));
    QCOMPARE(title(TechniqueCategory::optical), L("In-Camera Effects", "Efeitos na Câmara"));
    QCOMPARE(symbol(TechniqueCategory::editing), QString("scissors"));
    QCOMPARE(title(TechniqueCategory::editing), L("Editing & Transitions", "Edição e Transições"));
}

void TestCameraMove::mediaEquality()
{
    // Media of different kinds differ even with the same clip name, and two videos differ by name.
    QVERIFY(TechniqueMedia::video("orbit") != TechniqueMedia::image("orbit"));
    QVERIFY(TechniqueMedia::video("orbit") == TechniqueMedia::video("orbit"));
    QVERIFY(TechniqueMedia::video("orbit") != TechniqueMedia::video("arc-left"));
    // A none media equals another none even with a name set, so the name plays no part in that
    // comparison.
    TechniqueMedia named = TechniqueMedia::none();
    named.name = "left over";
    QVERIFY(named == TechniqueMedia::none());
}

void TestCameraMove::factoryMedia()
{
    // Two variants, each with a bilingual label and a clip name; the first one's clip is "a-in".
    const QList<MediaVariant> twoWays{{{"In", "Entrar"}, "a-in"}, {{"Out", "Sair"}, "a-out"}};
    // Every argument of Technique::move but the clip and the variants is fixed, so only those two
    // change between calls.
    auto make = [](std::optional<QString> clip, QList<MediaVariant> variants) {
        return Technique::move("x", {"X", "X"}, {}, Difficulty::easy, {"d", "d"}, {"n", "n"}, {}, {}, {}, {}, {},
                               {"drill", "treino"}, clip, variants, {}, {}, {});
    };

    // With no own clip the first variant's clip becomes the media, and the variants are kept as
    // given.
    const Technique fromVariant = make(std::nullopt, twoWays);
    QCOMPARE(fromVariant.media, TechniqueMedia::video("a-in"));
    QCOMPARE(fromVariant.variants, twoWays);
    // An own clip wins whether or not there are variants; with neither, the media is none.
    QCOMPARE(make("own", {}).media, TechniqueMedia::video("own"));
    QCOMPARE(make("own", twoWays).media, TechniqueMedia::video("own"));
    QCOMPARE(make(std::nullopt, {}).media, TechniqueMedia::none());

    // The test expects a move built this way to have the movement category and an empty moveID.
    const Technique t = make("own", {});
    QCOMPARE(t.category, TechniqueCategory::movement);
    QVERIFY(!t.moveID);
}

// The tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestCameraMove)
#include "tst_cameramove.moc"
