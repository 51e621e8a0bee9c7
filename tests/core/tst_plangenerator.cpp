/*
 * Qt Test suite checking how PlanGenerator::plan turns a playbook, a Brief and a kit of owned
 * items into a ShootPlan. Helpers build a small video or photo playbook whose gear is out of level
 * order, parse "name|kind" kit lines and reduce bilingual lines to their English halves. Each
 * _data slot fills rows that QTest feeds, one at a time, to the slot of the same name without the
 * suffix. The cases cover move fallbacks when gear is missing, gear ordering and ownership, phase
 * notes added by the brief, lists chosen by the brief, and plan sizes for every built-in playbook.
 */
#include "PlanGenerator.h"
#include "PlaybookTables.h"
#include "Playbooks.h"

#include <QTest>

namespace {

// Builds a ShotTemplate where only the title and the move vary; every other field is fixed, so
// each test can set just the move it checks.
ShotTemplate shot(const char *title, std::optional<QString> move)
{
    return {{"Part", "Parte"}, {title}, ShotSize::wide,         ShotAngle::eye,
            std::move(move),   "24mm",  ShotPriority::mustHave, 5};
}

// The need's kind list holds just the given kind, and the reason is the same for every need, so
// only kind, name and level matter here.
GearNeed need(GearKind kind, const char *name, GearNeed::Level level) { return {{kind}, {name}, level, {"Because."}}; }

// A small playbook whose gear is deliberately out of level order.
Playbook sample(ShootMedium medium)
{
    using Level = GearNeed::Level;
    // Gear levels in input order are recommended, essential, niceToHave, essential; the sorted
    // expectation puts Tripod need before Second body, so order within a level follows the
    // playbook. Only "Vertical cut" is vertical-only, and only the setup and arrival phases have
    // playbook lines.
    return {ShootType::event,
            medium,
            {"Intro"},
            {shot("Opening", "lockedOff"), shot("Still", std::nullopt)},
            {need(GearKind::slider, "Slider need", Level::recommended),
             need(GearKind::tripod, "Tripod need", Level::essential),
             need(GearKind::reflector, "Reflector need", Level::niceToHave),
             need(GearKind::camera, "Second body", Level::essential)},
            {{"Indoor 1"}, {"Indoor 2"}},
            {{"Outdoor 1"}},
            {{"Audio 1"}},
            {{"Client 1"}, {"Client 2"}},
            {{ChecklistPhase::setup, {{"Playbook setup"}}}, {ChecklistPhase::arrival, {{"Playbook arrival"}}}},
            {{{"Main"}, {"60 s"}, "16:9", false},
             {{"Vertical cut"}, {"30 s"}, "9:16", true},
             {{"Stills"}, {"20 images"}, "3:2", false}}};
}

// Each line is "name|kind"; the kind goes through gearKindOrOther, so an unknown kind such as
// "spaceship" becomes the other kind rather than failing.
QList<OwnedItem> kit(const QStringList &lines)
{
    QList<OwnedItem> items;
    for (const QString &line : lines) {
        const QStringList f = line.split(QLatin1Char('|'));
        items.append({f.at(0), gearKindOrOther(f.at(1))});
    }
    return items;
}

// Comparing only the en halves keeps expectations short; the Portuguese halves are checked
// separately where they matter.
QStringList english(const QList<L> &lines)
{
    QStringList out;
    for (const L &l : lines)
        out.append(l.en);
    return out;
}

// Lists gear needs in plan order, so comparisons check both which needs appear and their sort
// order.
QStringList gearNames(const ShootPlan &plan)
{
    QStringList out;
    for (const GearCheck &check : plan.gear)
        out.append(check.need.name.en);
    return out;
}

// Common gear the generator puts before any playbook gear for video; the photo list is the same
// minus headphones, which is why plan sizes add 5 for video and 4 for photo.
const QStringList videoCommon{"Camera body", "Main lens", "Spare batteries (charged)", "Formatted memory cards",
                              "Headphones"};
const QStringList photoCommon{"Camera body", "Main lens", "Spare batteries (charged)", "Formatted memory cards"};

} // namespace

class TestPlanGenerator : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void gearIsSortedByLevelCommonFirst_data();
    void gearIsSortedByLevelCommonFirst();
    void gearMatching_data();
    void gearMatching();
    void phaseNotes_data();
    void phaseNotes();
    void listsFollowTheBrief_data();
    void listsFollowTheBrief();
    void interviewVideoGear();
    void builtInPlanSizes_data();
    void builtInPlanSizes();
    void aerialOpenersNeedADrone_data();
    void aerialOpenersNeedADrone();
    void photoPlansHaveNoMoves();
};

void TestPlanGenerator::moves_data()
{
    QTest::addColumn<QString>("move"); // empty: the template has none
    QTest::addColumn<QStringList>("owned");
    QTest::addColumn<QString>("expected"); // empty: none
    QTest::addColumn<QString>("noteEn");   // empty: no note
    QTest::addColumn<QString>("notePt");

    // A null QString stands for "absent" in every column, matching the isEmpty checks in moves().
    const QString none;
    QTest::newRow("no move") << none << QStringList{} << none << none << none;
    // An id that names no known technique is passed through unchanged and gets no note.
    QTest::newRow("unknown id kept") << "notATechnique" << QStringList{} << "notATechnique" << none << none;
    QTest::newRow("needs no gear") << "handheld" << QStringList{} << "handheld" << none << none;
    // "orbit" needs no gear either, even though it appears elsewhere only as a fallback target.
    QTest::newRow("a later way needs no gear") << "orbit" << QStringList{} << "orbit" << none << none;
    QTest::newRow("owned gear") << "lockedOff" << QStringList{"tripod"} << "lockedOff" << none << none;
    // roboArm is kept when a slider is owned, so a technique can be satisfied by more than one
    // gear kind.
    QTest::newRow("second way owned") << "roboArm" << QStringList{"slider"} << "roboArm" << none << none;
    // slider with only a gimbal owned falls back to lockedOff, and the note names both techniques
    // in English and Portuguese.
    QTest::newRow("not a key: locked off")
        << "slider" << QStringList{"gimbal"} << "lockedOff"
        << "Planned as Slider Shot, which needs gear you don't own. Shoot it as Locked-off (static)."
        << "Planeado como Plano de Slider, que precisa de material que não tens. Filma como Plano fixo.";
    // Falling back to the technique already planned produces no note.
    QTest::newRow("locked off itself, no note") << "lockedOff" << QStringList{} << "lockedOff" << none << none;
    QTest::newRow("aerial")
        << "aerial" << QStringList{"gimbal", "slider"} << "lockedOff"
        << "Planned as Aerial Shot, which needs gear you don't own. Shoot it as Locked-off (static)."
        << "Planeado como Imagem Aérea, que precisa de material que não tens. Filma como Plano fixo.";
    QTest::newRow("fpvDrone")
        << "fpvDrone" << QStringList{} << "follow"
        << "Planned as FPV Drone, which needs gear you don't own. Shoot it as Follow."
        << "Planeado como Drone FPV, que precisa de material que não tens. Filma como Seguimento.";
    QTest::newRow("craneOver") << "craneOver" << QStringList{"slider"} << "boom"
                               << "Planned as Crane Over, which needs gear you don't own. Shoot it as Boom / pedestal."
                               << "Planeado como Grua por Cima, que precisa de material que não tens. Filma como Grua "
                                  "/ pedestal.";
    // The fallback is not checked against the kit: tracking needs gear too.
    QTest::newRow("carChase, no second substitution")
        << "carChase" << QStringList{} << "tracking"
        << "Planned as Car Chase, which needs gear you don't own. Shoot it as Tracking Shot."
        << "Planeado como Perseguição de Carro, que precisa de material que não tens. Filma como Travelling de "
           "Acompanhamento.";
    QTest::newRow("passThrough") << "passThrough" << QStringList{} << "dolly"
                                 << "Planned as Pass Through, which needs gear you don't own. Shoot it as Dolly In / "
                                    "Out."
                                 << "Planeado como Atravessar, que precisa de material que não tens. Filma como Dolly "
                                    "In / Out.";
    QTest::newRow("boltCam") << "boltCam" << QStringList{"slider"} << "orbit"
                             << "Planned as Bolt Cam, which needs gear you don't own. Shoot it as Orbit / arc."
                             << "Planeado como Bolt Cam, que precisa de material que não tens. Filma como Órbita / "
                                "arco.";
    QTest::newRow("roboArm") << "roboArm" << QStringList{"gimbal"} << "slider"
                             << "Planned as Robo Arm, which needs gear you don't own. Shoot it as Slider Shot."
                             << "Planeado como Braço Robótico, que precisa de material que não tens. Filma como "
                                "Plano de Slider.";
}

void TestPlanGenerator::moves()
{
    QFETCH(QString, move);
    QFETCH(QStringList, owned);
    QFETCH(QString, expected);
    QFETCH(QString, noteEn);
    QFETCH(QString, notePt);

    Playbook playbook = sample(ShootMedium::video);
    // An empty move column becomes nullopt so the "no move" row exercises a template with no move
    // at all.
    playbook.shots = {shot("Only", move.isEmpty() ? std::nullopt : std::optional<QString>(move))};
    QStringList lines;
    // Owned kinds are wrapped as "item|kind" so they go through the same kit() parsing as real kit
    // lines.
    for (const QString &kind : owned)
        lines.append(QStringLiteral("item|") + kind);

    // A default Brief is enough here because the move fallback depends only on the playbook shot
    // and the kit.
    const ShootPlan plan = PlanGenerator::plan(playbook, Brief{}, kit(lines));
    QCOMPARE(plan.shots.size(), 1);
    const PlannedShot &planned = plan.shots.first();
    QCOMPARE(planned.shotTemplate.title.en, QStringLiteral("Only"));
    QCOMPARE(planned.shotTemplate.move, playbook.shots.first().move); // the template itself is unchanged
    // value_or plus has_value together tell a missing moveID apart from one holding an empty
    // string.
    QCOMPARE(planned.moveID.value_or(QString()), expected);
    QCOMPARE(planned.moveID.has_value(), !expected.isEmpty());
    // A note must exist exactly when the row expects one, and both language halves are then
    // compared.
    QCOMPARE(planned.note.has_value(), !noteEn.isEmpty());
    if (planned.note) {
        QCOMPARE(planned.note->en, noteEn);
        QCOMPARE(planned.note->pt, notePt);
    }
}

void TestPlanGenerator::gearIsSortedByLevelCommonFirst_data()
{
    QTest::addColumn<ShootMedium>("medium");
    QTest::addColumn<QStringList>("names");
    // Essentials first (Tripod need, Second body in playbook order), then recommended, then
    // niceToHave, all after the common list.
    const QStringList playbookSorted{"Tripod need", "Second body", "Slider need", "Reflector need"};
    QTest::newRow("video") << ShootMedium::video << videoCommon + playbookSorted;
    QTest::newRow("photo: no headphones") << ShootMedium::photo << photoCommon + playbookSorted;
}

void TestPlanGenerator::gearIsSortedByLevelCommonFirst()
{
    QFETCH(ShootMedium, medium);
    QFETCH(QStringList, names);
    // With an empty kit, no gear check may name an owned item; the check id is shown if one does.
    const ShootPlan plan = PlanGenerator::plan(sample(medium), Brief{ShootType::event, true, false, medium}, {});
    QCOMPARE(gearNames(plan), names);
    for (const GearCheck &check : plan.gear)
        QVERIFY2(!check.ownedItem, qPrintable(check.id()));
}

void TestPlanGenerator::gearMatching_data()
{
    QTest::addColumn<QStringList>("kit");
    QTest::addColumn<QString>("need");
    QTest::addColumn<QString>("owner"); // empty: none

    // With two cameras, the Camera body need names the first one in kit order, as the reordered
    // row confirms.
    QTest::newRow("first of a kind names it") << QStringList{"Body A|camera", "Body B|camera"} << "Camera body"
                                              << "Body A";
    QTest::newRow("reordered kit") << QStringList{"Body B|camera", "Body A|camera"} << "Camera body"
                                   << "Body B";
    // The single camera satisfies both the common Camera body need and the playbook's Second body
    // need; matching does not use items up.
    QTest::newRow("one body covers a second need too")
        << QStringList{"Tripod|tripod", "Only body|camera"} << "Second body"
        << "Only body";
    // Main lens accepts a prime or a zoom lens; the earlier item in the kit wins.
    QTest::newRow("either lens kind, kit order decides")
        << QStringList{"Prime|primeLens", "Zoom|zoomLens"} << "Main lens"
        << "Prime";
    // A gimbal does not satisfy a tripod need, so ownedItem stays empty.
    QTest::newRow("unrelated kind") << QStringList{"Gimbal|gimbal"} << "Tripod need" << QString();
    QTest::newRow("unknown kind is other") << QStringList{"Thing|spaceship"} << "Tripod need" << QString();
}

void TestPlanGenerator::gearMatching()
{
    QFETCH(QStringList, kit);
    QFETCH(QString, need);
    QFETCH(QString, owner);
    // The :: prefix is needed because the fetched QStringList named kit hides the helper function.
    const ShootPlan plan = PlanGenerator::plan(sample(ShootMedium::video), Brief{}, ::kit(kit));
    const auto check =
        std::find_if(plan.gear.begin(), plan.gear.end(), [&](const GearCheck &c) { return c.need.name.en == need; });
    QVERIFY(check != plan.gear.end());
    QCOMPARE(check->ownedItem.value_or(QString()), owner);
    QCOMPARE(check->ownedItem.has_value(), !owner.isEmpty());
    if (need == QLatin1String("Second body")) // the body was not used up by the common need
        QCOMPARE(plan.gear.first().ownedItem.value_or(QString()), owner);
}

void TestPlanGenerator::phaseNotes_data()
{
    QTest::addColumn<ShootMedium>("medium");
    QTest::addColumn<bool>("isIndoor");
    QTest::addColumn<bool>("wantsVertical");
    QTest::addColumn<QStringList>("added"); // "phase: line" for every line beyond common + playbook

    // Expected extras are written as "phase: line", using the phase's raw value, the same form
    // phaseNotes() builds.
    const QString weather = "prep: Check weather and wind; plan around the sun times.";
    const QString frameGuide = "setup: Turn on the 9:16 frame guide, or leave headroom and side space for the crop.";
    const QString nd = "setup: Fit the variable ND before setting exposure.";
    const QString videoPass = "rolling: Vertical pass: reshoot the key moments framed for 9:16.";
    const QString photoShade = "setup: In hard sun, find open shade or use a reflector before raising shutter speed.";
    const QString photoPass = "rolling: Vertical pass: shoot the key frames in portrait too, for 4:5 and Stories.";

    // Indoor and non-vertical adds nothing. Outdoor adds the weather line to prep and, in setup,
    // the ND line for video or the shade line for photo. Vertical adds the frame guide to setup
    // (video only) and a vertical pass to rolling.
    QTest::newRow("video indoor") << ShootMedium::video << true << false << QStringList{};
    QTest::newRow("video vertical") << ShootMedium::video << true << true << QStringList{frameGuide, videoPass};
    QTest::newRow("video outdoor") << ShootMedium::video << false << false << QStringList{weather, nd};
    // Order follows phase order, then within setup the frame guide comes before the ND line:
    // weather, frameGuide, nd, videoPass.
    QTest::newRow("video outdoor vertical")
        << ShootMedium::video << false << true << QStringList{weather, frameGuide, nd, videoPass};
    QTest::newRow("photo indoor") << ShootMedium::photo << true << false << QStringList{};
    QTest::newRow("photo vertical") << ShootMedium::photo << true << true << QStringList{photoPass};
    QTest::newRow("photo outdoor vertical")
        << ShootMedium::photo << false << true << QStringList{weather, photoShade, photoPass};
}

void TestPlanGenerator::phaseNotes()
{
    QFETCH(ShootMedium, medium);
    QFETCH(bool, isIndoor);
    QFETCH(bool, wantsVertical);
    QFETCH(QStringList, added);

    const bool photo = medium == ShootMedium::photo;
    // The common lines come from the generator's own tables, so this test checks placement rather
    // than their wording.
    const PhaseLines &common = photo ? PlanGenerator::commonPhotoPhases() : PlanGenerator::commonPhases();
    const ShootPlan plan =
        PlanGenerator::plan(sample(medium), Brief{ShootType::event, isIndoor, wantsVertical, medium}, {});

    QStringList extra;
    // Only on-set phases are walked; gear and client are checked below to be absent from the
    // plan's phases altogether.
    for (ChecklistPhase phase : ChecklistPhases::onSet) {
        const QStringList lines = english(plan.phases.at(phase));
        const QStringList base = english(common.at(phase));
        // The common lines come first, then the playbook's, then the added notes.
        QCOMPARE(lines.mid(0, base.size()), base);
        // at marks where brief-added notes start: after the common lines and, for setup and
        // arrival, after the one playbook line.
        qsizetype at = base.size();
        if (phase == ChecklistPhase::setup || phase == ChecklistPhase::arrival) {
            QCOMPARE(lines.value(at), phase == ChecklistPhase::setup ? "Playbook setup" : "Playbook arrival");
            ++at;
        }
        // Everything after that point is a brief-added note, tagged with its phase to match the
        // data column.
        for (const QString &line : lines.mid(at))
            extra.append(rawValue(phase) + QStringLiteral(": ") + line);
    }
    QCOMPARE(extra, added);
    // count returns 0 when the phase is not a key, so these assert the generator adds no entry for
    // these phases.
    QVERIFY(!plan.phases.count(ChecklistPhase::gear));
    QVERIFY(!plan.phases.count(ChecklistPhase::client));

    // Portuguese halves come along with the notes.
    if (!isIndoor)
        QCOMPARE(plan.phases.at(ChecklistPhase::prep).last().pt,
                 QStringLiteral("Confirma o tempo e o vento; planeia em função das horas do sol."));
    if (wantsVertical && !photo)
        QCOMPARE(plan.phases.at(ChecklistPhase::rolling).last().pt,
                 QStringLiteral("Passagem vertical: repete os momentos-chave enquadrados para 9:16."));
}

void TestPlanGenerator::listsFollowTheBrief_data()
{
    QTest::addColumn<bool>("isIndoor");
    QTest::addColumn<bool>("wantsVertical");
    QTest::addColumn<QStringList>("lighting");
    QTest::addColumn<QStringList>("deliverables");
    // Indoor selects lightingIndoor; the vertical-only "Vertical cut" is kept only when
    // wantsVertical is set, and deliverable order is preserved.
    QTest::newRow("indoor") << true << false << QStringList{"Indoor 1", "Indoor 2"} << QStringList{"Main", "Stills"};
    QTest::newRow("outdoor vertical") << false << true << QStringList{"Outdoor 1"}
                                      << QStringList{"Main", "Vertical cut", "Stills"};
}

void TestPlanGenerator::listsFollowTheBrief()
{
    QFETCH(bool, isIndoor);
    QFETCH(bool, wantsVertical);
    QFETCH(QStringList, lighting);
    QFETCH(QStringList, deliverables);
    const ShootPlan plan = PlanGenerator::plan(
        sample(ShootMedium::video), Brief{ShootType::event, isIndoor, wantsVertical, ShootMedium::video}, {});
    QCOMPARE(english(plan.lighting), lighting);
    // Audio and client lists are copied from the playbook whatever the brief says.
    QCOMPARE(english(plan.audio), QStringList{"Audio 1"});
    QCOMPARE(english(plan.client), (QStringList{"Client 1", "Client 2"}));
    QStringList titles;
    for (const DeliverableTemplate &d : plan.deliverables)
        titles.append(d.title.en);
    QCOMPARE(titles, deliverables);
}

void TestPlanGenerator::interviewVideoGear()
{
    // This overload looks up a built-in playbook from the brief; a default Brief yields the gear
    // list expected below.
    const std::optional<ShootPlan> plan = PlanGenerator::plan(Brief{}, {});
    QVERIFY(plan);
    const QStringList interview{"Tripod",
                                "Lavalier mic",
                                "Key light",
                                "Softbox / diffusion",
                                "Shotgun (backup / ambience)",
                                "32-bit float recorder",
                                "Slider",
                                "Sandbags + gaffer tape",
                                "Reflector"};
    QCOMPARE(gearNames(*plan), videoCommon + interview);
    // Index 6 is the second interview item: five common video items occupy 0 to 4 and Tripod is 5.
    QCOMPARE(plan->gear.at(6).need.name.pt, QStringLiteral("Microfone de lapela"));
}

void TestPlanGenerator::builtInPlanSizes_data()
{
    QTest::addColumn<Brief>("brief");
    // Each medium and type gets two rows: plain (indoor, not vertical) and outdoor vertical, since
    // Brief takes type, isIndoor, wantsVertical, medium.
    for (ShootMedium medium : EnumTraits<ShootMedium>::all)
        for (ShootType type : EnumTraits<ShootType>::all)
            for (bool plain : {true, false})
                QTest::addRow("%s %s%s", EnumTraits<ShootType>::raw(type), EnumTraits<ShootMedium>::raw(medium),
                              plain ? "" : " outdoor vertical")
                    << Brief{type, plain, !plain, medium};
}

void TestPlanGenerator::builtInPlanSizes()
{
    QFETCH(Brief, brief);
    // Every type and medium combination must have a built-in playbook for the counts below to be
    // compared.
    const std::optional<Playbook> playbook = Playbooks::forType(brief.type, brief.medium);
    QVERIFY(playbook);
    const bool photo = brief.medium == ShootMedium::photo;
    const std::optional<ShootPlan> plan = PlanGenerator::plan(brief, {});
    QVERIFY(plan);

    QCOMPARE(plan->shots.size(), playbook->shots.size());
    for (qsizetype i = 0; i < plan->shots.size(); ++i)
        QCOMPARE(plan->shots.at(i).shotTemplate.title, playbook->shots.at(i).title);
    // Playbook gear is appended to the common list without any need being dropped or merged.
    QCOMPARE(plan->gear.size(), (photo ? 4 : 5) + playbook->gear.size());

    qsizetype playbookLines = 0;
    for (const auto &[phase, lines] : playbook->phases)
        playbookLines += lines.size();
    qsizetype planLines = 0;
    for (const auto &[phase, lines] : plan->phases)
        planLines += lines.size();
    // The formula treats 17 as the total of common phase lines for either medium. Example: a video
    // outdoor vertical brief with 6 playbook lines expects 17 + 6 + 2 + 2 = 27 lines.
    const int verticalLines = brief.wantsVertical ? (photo ? 1 : 2) : 0;
    const int outdoorLines = brief.isIndoor ? 0 : 2;
    QCOMPARE(planLines, 17 + playbookLines + verticalLines + outdoorLines);

    QCOMPARE(plan->lighting, brief.isIndoor ? playbook->lightingIndoor : playbook->lightingOutdoor);
    qsizetype deliverables = 0;
    // The bool adds 1 for each deliverable kept: all when vertical is wanted, otherwise only those
    // not vertical-only.
    for (const DeliverableTemplate &d : playbook->deliverables)
        deliverables += brief.wantsVertical || !d.verticalOnly;
    QCOMPARE(plan->deliverables.size(), deliverables);
}

void TestPlanGenerator::aerialOpenersNeedADrone_data()
{
    QTest::addColumn<ShootType>("type");
    QTest::newRow("wedding") << ShootType::wedding;
    QTest::newRow("real estate") << ShootType::realEstate;
}

// The wedding and real estate playbooks open with an aerial shot, used here to check the drone
// rule on built-in data.
void TestPlanGenerator::aerialOpenersNeedADrone()
{
    QFETCH(ShootType, type);
    const Brief brief{type, false, false, ShootMedium::video};
    // A gimbal is not enough for an aerial shot, so it falls back to lockedOff with a note while
    // the template keeps "aerial".
    const PlannedShot grounded = PlanGenerator::plan(brief, kit({"Gimbal|gimbal"}))->shots.first();
    QCOMPARE(grounded.shotTemplate.move, std::optional<QString>(QStringLiteral("aerial")));
    QCOMPARE(grounded.moveID, std::optional<QString>(QStringLiteral("lockedOff")));
    QVERIFY(grounded.note);
    QCOMPARE(
        grounded.note->en,
        QStringLiteral("Planned as Aerial Shot, which needs gear you don't own. Shoot it as Locked-off (static)."));

    // Owning any item of the drone kind keeps the aerial move and suppresses the note.
    const PlannedShot flown = PlanGenerator::plan(brief, kit({"Mini 4|drone"}))->shots.first();
    QCOMPARE(flown.moveID, std::optional<QString>(QStringLiteral("aerial")));
    QVERIFY(!flown.note);
}

void TestPlanGenerator::photoPlansHaveNoMoves()
{
    // One item per GearKind gives a kit that owns every kind, so photo plans are checked both with
    // nothing and with everything owned.
    QStringList everything;
    for (GearKind kind : EnumTraits<GearKind>::all)
        everything.append(QStringLiteral("item|") + rawValue(kind));
    for (const QStringList &lines : {QStringList{}, everything})
        for (ShootType type : EnumTraits<ShootType>::all) {
            const std::optional<ShootPlan> plan =
                PlanGenerator::plan(Brief{type, true, true, ShootMedium::photo}, kit(lines));
            QVERIFY(plan);
            // Photo plans carry no move and no fallback note for any shot, whatever the kit holds.
            for (const PlannedShot &shot : plan->shots) {
                QVERIFY(!shot.moveID);
                QVERIFY(!shot.note);
            }
        }
}

// Runs the suite without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPlanGenerator)
#include "tst_plangenerator.moc"
