/*
 * Pins down the technique library's content and lookups: the order and count of entries built from
 * MovementTechniques and three catalogues, and exact-match lookup by id or through a Shot. It
 * checks each move's list shapes against totals and that move techniques repeat the fields of
 * their CameraMove. It also checks that every cross-reference resolves, that texts carry both en
 * and pt, and how bestOption picks a tool for a given kit. Data-driven slots pair with _data
 * functions that add one named row per case, and the metatype declarations let the list, enum and
 * optional columns pass through addColumn and QFETCH.
 */
#include "MovementLibrary.h"
#include "Shot.h"
#include "TechniqueLibrary.h"
#include "TechniqueTables.h"

#include <QTest>

using ShootTypes = QList<ShootType>;
using ToolKinds = QList<std::optional<GearKind>>;
// QTest can only store and fetch column values of declared metatypes, so each column type below
// that Qt does not already know is registered here.
Q_DECLARE_METATYPE(ShootTypes)
Q_DECLARE_METATYPE(ToolKinds)
Q_DECLARE_METATYPE(MoveID)
Q_DECLARE_METATYPE(Difficulty)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestTechniqueLibrary : public QObject {
    Q_OBJECT

private slots:
    void libraryOrder();
    void lookupById_data();
    void lookupById();
    void byCategory();
    void moveShape_data();
    void moveShape();
    void moveTechniquesCopyTheirMoves();
    void moveTotals();
    void clips_data();
    void clips();
    void diagrams();
    void referencesResolve();
    void bothLanguages();
    void noGearWithEmptyKit();
    void gimbalOnlyKit();
    void shotTechnique_data();
    void shotTechnique();
};

namespace {
// Stands for a tool option with no gear kind in ToolKinds rows, so {K::tripod, none} means a
// tripod option followed by a no-gear option.
constexpr auto none = std::nullopt;
using K = GearKind;
using S = ShootType;

// True only when both the en and pt strings are non-empty; a string of blanks still counts as
// present.
bool hasBoth(const L &l) { return !l.en.isEmpty() && !l.pt.isEmpty(); }

// Keeps list order, so comparing two results checks order as well as membership.
QStringList ids(const QList<Technique> &list)
{
    QStringList out;
    for (const Technique &t : list)
        out.append(t.id);
    return out;
}
} // namespace

// The first 15 entries must follow EnumTraits<MoveID>::all index by index, with each id equal to
// the raw string of its MoveID.
void TestTechniqueLibrary::libraryOrder()
{
    const QList<Technique> &all = TechniqueLibrary::all();
    QCOMPARE(MovementTechniques::all().size(), 15);
    for (int i = 0; i < 15; ++i) {
        const MoveID move = EnumTraits<MoveID>::all[i];
        QCOMPARE(all[i].id, rawValue(move));
        QCOMPARE(all[i].moveID, move);
    }
    QCOMPARE(all.first().id, QString("lockedOff"));
    QCOMPARE(all[14].id, QString("dollyZoom"));

    // 15 + 17 + 16 + 15 = 63 entries, so index 62 is the last one, and 15, 32 and 48 are the
    // offsets after 15, 15 + 17 and 15 + 17 + 16 entries.
    QCOMPARE(MovementCatalogA::all().size(), 17);
    QCOMPARE(MovementCatalogB::all().size(), 16);
    QCOMPARE(MovementCatalogC::all().size(), 15);
    QCOMPARE(all[15].id, QString("slowZoom"));
    QCOMPARE(all[32].id, QString("doubleDolly"));
    QCOMPARE(all[48].id, QString("eyesIn"));
    QCOMPARE(all[62].id, QString("earthZoom"));

    const QStringList allIds = ids(all);
    // Expects 63 distinct ids; a duplicate id would shrink the set below that.
    QCOMPARE(QSet<QString>(allIds.begin(), allIds.end()).size(), 63);
    // Every entry past the move block has no moveID and shows a video; the failing id is printed.
    for (int i = 15; i < all.size(); ++i) {
        QVERIFY2(!all[i].moveID, qPrintable(all[i].id));
        QVERIFY2(all[i].media.kind == TechniqueMedia::Kind::video, qPrintable(all[i].id));
    }
}

// Only the exact camel-case id is found; a change of letter case, a trailing blank, an empty
// string or the hyphenated clip name all miss.
void TestTechniqueLibrary::lookupById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");

    QTest::newRow("move") << "pushIn" << true;
    QTest::newRow("capital first letter") << "PushIn" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("trailing blank") << "pushIn " << false;
    QTest::newRow("clip name, not an id") << "push-in" << false;
}

void TestTechniqueLibrary::lookupById()
{
    QFETCH(QString, id);
    QFETCH(bool, found);

    const std::optional<Technique> t = TechniqueLibrary::technique(id);
    QCOMPARE(t.has_value(), found);
    // Only the found row goes on, and the field checks below belong to pushIn alone, so any other
    // found row would need its own expectations.
    if (!t)
        return;
    QCOMPARE(t->id, id);
    QCOMPARE(t->moveID, MoveID::pushIn);
    QCOMPARE(t->category, TechniqueCategory::movement);
    QCOMPARE(t->media, TechniqueMedia::video("push-in"));
    QVERIFY(t->variants.isEmpty());
    QCOMPARE(t->name, L("Push-in (dolly in)", "Aproximação (dolly in)"));
}

void TestTechniqueLibrary::byCategory()
{
    // Every technique is in the movement category for now: asking for movement must return all ids
    // in library order, and each other category must come back empty.
    QCOMPARE(ids(TechniqueLibrary::byCategory(TechniqueCategory::movement)), ids(TechniqueLibrary::all()));
    for (TechniqueCategory c : EnumTraits<TechniqueCategory>::all)
        if (c != TechniqueCategory::movement)
            QVERIFY2(TechniqueLibrary::byCategory(c).isEmpty(), EnumTraits<TechniqueCategory>::raw(c));
}

// Each move's lists, as the technique shows them: shoot types, tool kinds in order of
// preference, list lengths, comparisons and related ids in display order.
void TestTechniqueLibrary::moveShape_data()
{
    QTest::addColumn<MoveID>("move");
    QTest::addColumn<Difficulty>("difficulty");
    QTest::addColumn<ShootTypes>("uses");
    QTest::addColumn<ToolKinds>("tools");
    QTest::addColumn<QList<int>>("counts"); // settings, steps, mistakes, aliases, in film
    QTest::addColumn<QStringList>("compared");
    QTest::addColumn<QStringList>("related");

    // Starts a row named by the move's raw string and streams the MoveID first; returning the
    // QTestData reference lets each caller append the other columns in column order.
    auto row = [](MoveID m) -> QTestData & { return QTest::newRow(EnumTraits<MoveID>::raw(m)) << m; };
    using D = Difficulty;
    // Example of the counts column: lockedOff has 2 settings, 3 steps, 2 mistakes, 3 aliases and 2
    // film entries.
    row(MoveID::lockedOff) << D::easy << ShootTypes{S::interview, S::wedding, S::realEstate} << ToolKinds{K::tripod}
                           << QList<int>{2, 3, 2, 3, 2} << QStringList{"handheld"} << QStringList{"pan", "handheld"};
    row(MoveID::pan) << D::easy << ShootTypes{S::event, S::wedding, S::realEstate} << ToolKinds{K::tripod, K::gimbal}
                     << QList<int>{2, 3, 2, 3, 0} << QStringList{"truck", "whipPan"}
                     << QStringList{"tilt", "whipPan", "truck"};
    row(MoveID::tilt) << D::easy << ShootTypes{S::wedding, S::realEstate, S::product} << ToolKinds{K::tripod, none}
                      << QList<int>{1, 3, 1, 2, 0} << QStringList{"boom"} << QStringList{"pan", "boom"};
    row(MoveID::pushIn) << D::medium << ShootTypes{S::interview, S::wedding, S::product}
                        << ToolKinds{K::slider, K::gimbal, none} << QList<int>{2, 3, 2, 3, 1}
                        << QStringList{"dollyZoom", "pullOut"} << QStringList{"pullOut", "dollyZoom", "parallax"};
    row(MoveID::pullOut) << D::medium << ShootTypes{S::wedding, S::realEstate, S::event}
                         << ToolKinds{K::slider, K::gimbal, none} << QList<int>{1, 3, 1, 3, 1} << QStringList{"pushIn"}
                         << QStringList{"pushIn", "boom"};
    row(MoveID::truck) << D::medium << ShootTypes{S::realEstate, S::product, S::interview}
                       << ToolKinds{K::slider, K::gimbal} << QList<int>{1, 2, 1, 4, 2} << QStringList{"parallax", "pan"}
                       << QStringList{"parallax", "pan"};
    row(MoveID::parallax) << D::medium << ShootTypes{S::wedding, S::product, S::interview}
                          << ToolKinds{K::slider, K::gimbal} << QList<int>{1, 2, 1, 2, 0}
                          << QStringList{"orbit", "truck"} << QStringList{"truck", "orbit"};
    row(MoveID::follow) << D::medium << ShootTypes{S::wedding, S::realEstate, S::social} << ToolKinds{K::gimbal, none}
                        << QList<int>{3, 2, 1, 3, 1} << QStringList{"lead"} << QStringList{"lead", "handheld"};
    row(MoveID::lead) << D::advanced << ShootTypes{S::interview, S::wedding} << ToolKinds{K::gimbal, none}
                      << QList<int>{1, 2, 1, 2, 0} << QStringList{"follow"} << QStringList{"follow"};
    row(MoveID::orbit) << D::advanced << ShootTypes{S::wedding, S::product, S::social} << ToolKinds{K::gimbal, none}
                       << QList<int>{1, 2, 1, 4, 2} << QStringList{"parallax"} << QStringList{"parallax", "follow"};
    row(MoveID::boom) << D::medium << ShootTypes{S::realEstate, S::product, S::event}
                      << ToolKinds{K::slider, K::gimbal, none} << QList<int>{1, 2, 1, 4, 1} << QStringList{"tilt"}
                      << QStringList{"tilt", "reveal"};
    row(MoveID::reveal) << D::medium << ShootTypes{S::wedding, S::realEstate, S::social}
                        << ToolKinds{K::slider, K::gimbal, none} << QList<int>{1, 2, 1, 2, 0} << QStringList{"truck"}
                        << QStringList{"truck", "boom", "whipPan"};
    row(MoveID::whipPan) << D::medium << ShootTypes{S::social, S::event} << ToolKinds{none, K::tripod}
                         << QList<int>{1, 2, 1, 3, 1} << QStringList{"pan"} << QStringList{"pan", "reveal"};
    row(MoveID::handheld) << D::easy << ShootTypes{S::wedding, S::event, S::social} << ToolKinds{none}
                          << QList<int>{2, 2, 1, 3, 2} << QStringList{"lockedOff"}
                          << QStringList{"follow", "lockedOff"};
    row(MoveID::dollyZoom) << D::advanced << ShootTypes{S::social} << ToolKinds{K::slider, K::gimbal}
                           << QList<int>{1, 2, 1, 3, 2} << QStringList{"pushIn"} << QStringList{"pushIn", "pullOut"};
}

// Lookup goes through rawValue(move), so each move technique's id must equal its MoveID's raw
// string.
void TestTechniqueLibrary::moveShape()
{
    QFETCH(MoveID, move);
    QFETCH(Difficulty, difficulty);
    QFETCH(ShootTypes, uses);
    QFETCH(ToolKinds, tools);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, compared);
    QFETCH(QStringList, related);

    const std::optional<Technique> t = TechniqueLibrary::technique(rawValue(move));
    QVERIFY(t);
    QCOMPARE(t->difficulty, difficulty);
    // Each list is reduced to one field per entry, so the comparisons check order and length
    // together.
    ShootTypes gotUses;
    for (const UseCase &u : t->whenToUse)
        gotUses.append(u.shootType);
    QCOMPARE(gotUses, uses);
    ToolKinds gotTools;
    for (const ToolOption &o : t->tools)
        gotTools.append(o.kind);
    QCOMPARE(gotTools, tools);
    // The sizes are cast to int to match the int list in the counts column.
    const QList<int> gotCounts{int(t->settings.size()), int(t->howItWorks.size()), int(t->mistakes.size()),
                               int(t->aliases.size()), int(t->inFilm.size())};
    QCOMPARE(gotCounts, counts);
    QStringList gotCompared;
    for (const Comparison &c : t->comparedWith)
        gotCompared.append(c.techniqueID);
    QCOMPARE(gotCompared, compared);
    QCOMPARE(t->related, related);
}

void TestTechniqueLibrary::moveTechniquesCopyTheirMoves()
{
    // A move technique must repeat its CameraMove's name, steps, use cases, tools, settings,
    // mistakes, drill and difficulty, with the narrative taken from the move's emotion. The
    // definition has no counterpart in the move and only needs both languages.
    for (const Technique &t : MovementTechniques::all()) {
        const std::optional<CameraMove> m = MovementLibrary::move(*t.moveID);
        QVERIFY(m);
        QCOMPARE(t.name, m->name);
        QCOMPARE(t.narrative, m->emotion);
        QCOMPARE(t.howItWorks, m->steps);
        QCOMPARE(t.whenToUse, m->useCases);
        QCOMPARE(t.tools, m->tools);
        QCOMPARE(t.settings, m->settings);
        QCOMPARE(t.mistakes, m->mistakes);
        QCOMPARE(t.drill, m->drill);
        QCOMPARE(t.difficulty, m->difficulty);
        QVERIFY2(hasBoth(t.definition), qPrintable(t.id));
    }
}

// Fields stored on CameraMove are summed over the moves, and fields found only on techniques are
// summed over the move techniques.
void TestTechniqueLibrary::moveTotals()
{
    qsizetype uses = 0, tools = 0, settings = 0, steps = 0, mistakes = 0;
    qsizetype aliases = 0, compared = 0, films = 0, related = 0;
    for (const CameraMove &m : MovementLibrary::all()) {
        uses += m.useCases.size();
        tools += m.tools.size();
        settings += m.settings.size();
        steps += m.steps.size();
        mistakes += m.mistakes.size();
    }
    for (const Technique &t : MovementTechniques::all()) {
        aliases += t.aliases.size();
        compared += t.comparedWith.size();
        films += t.inFilm.size();
        related += t.related.size();
    }
    QCOMPARE(MovementLibrary::all().size(), 15);
    // These totals agree with the moveShape rows; for example, the settings column adds up as
    // 2+2+1+2+1+1+1+3+1+1+1+1+1+2+1 = 21, and the uses column as twelve lists of 3 plus 2, 2 and 1
    // = 41.
    QCOMPARE(uses, 41);
    QCOMPARE(tools, 32);
    QCOMPARE(settings, 21);
    QCOMPARE(steps, 35);
    QCOMPARE(mistakes, 18);
    QCOMPARE(aliases, 44);
    QCOMPARE(compared, 19);
    QCOMPARE(films, 15);
    QCOMPARE(related, 32);
}

// Only 8 of the 15 moves have rows here. lockedOff and handheld have no variants, and where
// variants exist the first one repeats the main clip.
void TestTechniqueLibrary::clips_data()
{
    QTest::addColumn<MoveID>("move");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QStringList>("variants");

    auto row = [](MoveID m) -> QTestData & { return QTest::newRow(EnumTraits<MoveID>::raw(m)) << m; };
    row(MoveID::lockedOff) << "locked-off" << QStringList{};
    row(MoveID::pan) << "pan-right" << QStringList{"pan-right", "pan-left"};
    row(MoveID::tilt) << "tilt-up" << QStringList{"tilt-up", "tilt-down"};
    row(MoveID::truck) << "dolly-right" << QStringList{"dolly-right", "dolly-left"};
    row(MoveID::orbit) << "orbit" << QStringList{"orbit", "arc-left", "orbit-360"};
    row(MoveID::boom) << "pedestal-up" << QStringList{"pedestal-up", "pedestal-down"};
    row(MoveID::handheld) << "handheld" << QStringList{};
    row(MoveID::dollyZoom) << "dolly-zoom" << QStringList{"dolly-zoom", "dolly-zoom-out"};
}

void TestTechniqueLibrary::clips()
{
    QFETCH(MoveID, move);
    QFETCH(QString, clip);
    QFETCH(QStringList, variants);

    // Expects one movement media entry per move.
    QCOMPARE(TechniqueLibrary::movementMedia().size(), 15);
    const std::optional<Technique> t = TechniqueLibrary::technique(rawValue(move));
    QVERIFY(t);
    QCOMPARE(t->media, TechniqueMedia::video(clip));
    QStringList got;
    for (const MediaVariant &v : t->variants) {
        got.append(v.clip);
        // Every variant label needs both languages, whatever its clip.
        QVERIFY(hasBoth(v.label));
    }
    QCOMPARE(got, variants);
}

void TestTechniqueLibrary::diagrams()
{
    for (const CameraMove &m : MovementLibrary::all()) {
        // Only tilt and boom count as vertical and take the side view; every other move keeps the
        // top view.
        const bool vertical = m.id == MoveID::tilt || m.id == MoveID::boom;
        QCOMPARE(m.diagram, vertical ? CameraMove::DiagramView::side : CameraMove::DiagramView::top);
    }
    // The raw groups keep the top-down view; only the assembled list turns the vertical moves.
    for (const QList<CameraMove> *group : {&MovementLibrary::groupA(), &MovementLibrary::groupB()})
        for (const CameraMove &m : *group)
            QCOMPARE(m.diagram, CameraMove::DiagramView::top);
    // 7 + 8 = 15, the same count as MovementLibrary::all.
    QCOMPARE(MovementLibrary::groupA().size(), 7);
    QCOMPARE(MovementLibrary::groupB().size(), 8);
    // Lookup by id returns the assembled entry, so boom comes back with its side view rather than
    // the top view it has in its group.
    QCOMPARE(MovementLibrary::move(MoveID::boom)->diagram, CameraMove::DiagramView::side);
}

void TestTechniqueLibrary::referencesResolve()
{
    // Each related id and each compared technique must be found by exact id lookup; the failure
    // message names both ends of the link.
    for (const Technique &t : TechniqueLibrary::all()) {
        for (const QString &id : t.related)
            QVERIFY2(TechniqueLibrary::technique(id), qPrintable(t.id + " relates to " + id));
        for (const Comparison &c : t.comparedWith)
            QVERIFY2(TechniqueLibrary::technique(c.techniqueID), qPrintable(t.id + " compares with " + c.techniqueID));
    }
}

void TestTechniqueLibrary::bothLanguages()
{
    for (const Technique &t : TechniqueLibrary::all()) {
        // The UTF-8 bytes are kept in a named variable so the pointer from constData stays valid
        // for every failure message in this iteration.
        const QByteArray idBytes = t.id.toUtf8();
        const char *id = idBytes.constData();
        QVERIFY2(hasBoth(t.name) && hasBoth(t.definition) && hasBoth(t.narrative) && hasBoth(t.drill), id);
        for (const QList<L> *list : {&t.howItWorks, &t.inFilm, &t.mistakes, &t.settings})
            for (const L &l : *list)
                QVERIFY2(hasBoth(l), id);
        for (const UseCase &u : t.whenToUse)
            QVERIFY2(hasBoth(u.example), id);
        for (const ToolOption &o : t.tools)
            QVERIFY2(hasBoth(o.note), id);
        for (const Comparison &c : t.comparedWith)
            QVERIFY2(hasBoth(c.difference), id);
        // Aliases are plain strings, so they only have to be non-empty.
        for (const QString &alias : t.aliases)
            QVERIFY2(!alias.isEmpty(), id);
        // These four lists need at least one entry, while settings, inFilm, aliases and
        // comparedWith may be empty; pan, for example, has no film entries.
        QVERIFY2(!t.howItWorks.isEmpty() && !t.whenToUse.isEmpty() && !t.tools.isEmpty() && !t.mistakes.isEmpty(), id);
    }
}

// With an empty kit, bestOption may return nothing, and such techniques are skipped. When it does
// return an option, that option must have no gear kind. The ids are split by whether they carry a
// moveID and collected in library order.
void TestTechniqueLibrary::noGearWithEmptyKit()
{
    QStringList moves, catalogue;
    for (const Technique &t : TechniqueLibrary::all()) {
        const std::optional<ToolOption> best = t.bestOption({});
        if (!best)
            continue;
        QVERIFY(!best->kind);
        (t.moveID ? moves : catalogue).append(t.id);
    }
    // These are exactly the moves whose tools in moveShape_data include none. lockedOff, pan,
    // truck, parallax and dollyZoom list only gear, so they must return nothing.
    QCOMPARE(moves, (QStringList{"tilt", "pushIn", "pullOut", "follow", "lead", "orbit", "boom", "reveal", "whipPan",
                                 "handheld"}));
    // whipPan and handheld list the no-gear option first.
    QCOMPARE(TechniqueLibrary::technique("whipPan")->bestOption({}), TechniqueLibrary::technique("whipPan")->tools[0]);
    QCOMPARE(catalogue, (QStringList{"crashZoom", "whipTilt", "crane", "craneOverHead", "steadicam", "gimbal",
                                     "dutchRoll", "walkAndTalk", "choreo", "wandering", "buckleUp", "wiggle"}));
}

void TestTechniqueLibrary::gimbalOnlyKit()
{
    // Any technique that lists a gimbal option must pick one when the kit holds only a gimbal;
    // techniques without one are skipped.
    for (const Technique &t : TechniqueLibrary::all()) {
        const bool listsGimbal =
            std::any_of(t.tools.begin(), t.tools.end(), [](const ToolOption &o) { return o.kind == GearKind::gimbal; });
        if (!listsGimbal)
            continue;
        const std::optional<ToolOption> best = t.bestOption({GearKind::gimbal});
        QVERIFY2(best, qPrintable(t.id));
        QVERIFY2(best->kind == GearKind::gimbal, qPrintable(t.id));
    }
    // dollyZoom lists its slider option first, so with only a gimbal the first option is passed
    // over in favour of the second.
    QCOMPARE(TechniqueLibrary::technique("dollyZoom")->bestOption({GearKind::gimbal})->kind, GearKind::gimbal);
}

void TestTechniqueLibrary::shotTechnique_data()
{
    QTest::addColumn<std::optional<QString>>("moveID");
    QTest::addColumn<QString>("expected"); // empty: no technique

    // Lookup through a Shot follows the same exact-id rule: "Orbit" misses, as does an id not in
    // the library or an absent one.
    QTest::newRow("move id") << std::optional<QString>("orbit") << "orbit";
    QTest::newRow("absent") << std::optional<QString>() << "";
    QTest::newRow("unknown id") << std::optional<QString>("spiralDive") << "";
    QTest::newRow("other letter case") << std::optional<QString>("Orbit") << "";
}

void TestTechniqueLibrary::shotTechnique()
{
    QFETCH(std::optional<QString>, moveID);
    QFETCH(QString, expected);

    Shot shot;
    shot.setMoveID(moveID);
    // Resolves the technique from the shot's stored move id; an absent id gives no technique.
    const std::optional<Technique> t = TechniqueLibrary::technique(shot);
    QCOMPARE(t ? t->id : QString(), expected);
    QCOMPARE(shot.moveID(), moveID); // an unknown id stays stored as it was
}

QTEST_APPLESS_MAIN(TestTechniqueLibrary)
#include "tst_techniquelibrary.moc"
