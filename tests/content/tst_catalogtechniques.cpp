/*
 * Checks the three movement-technique catalogues against fixed expected data. It covers
 * per-catalogue totals, the order and fields of all 48 rows, the id and clip naming rules, cross
 * references, bilingual texts, and which tool option bestOption picks for a given kit. The helpers
 * in the anonymous namespace flatten a Technique into space-joined strings, so each data row
 * compares field by field with one QCOMPARE apiece. allCatalogues joins A, B and C in that order,
 * which fixes the indices that the row table and the first/last id checks rely on.
 */
#include "TechniqueTables.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Any letter other than 'A' or 'B' yields catalogue C; totals_data passes only 'A', 'B' and 'C'.
const QList<Technique> &catalogue(char which)
{
    switch (which) {
    case 'A':
        return MovementCatalogA::all();
    case 'B':
        return MovementCatalogB::all();
    default:
        return MovementCatalogC::all();
    }
}

// The order A, B, C gives indices 0–16 for A, 17–32 for B and 33–47 for C; index 17, doubleDolly,
// is the first row of B.
QList<Technique> allCatalogues() { return MovementCatalogA::all() + MovementCatalogB::all() + MovementCatalogC::all(); }

// Returns a pointer into a static list built on the first call, so the pointer stays valid for the
// whole run. An unknown id gives nullptr, and callers that use -> on the result assume the id
// exists.
const Technique *find(const QString &id)
{
    static const QList<Technique> every = allCatalogues();
    for (const Technique &t : every)
        if (t.id == id)
            return &t;
    return nullptr;
}

// Space-separated, so an empty list yields an empty string.
QString joined(const QStringList &parts) { return parts.join(u' '); }

// Shoot types follow the order of whenToUse, so slowZoom gives "interview event".
QString shootTypes(const Technique &t)
{
    QStringList out;
    for (const UseCase &u : t.whenToUse)
        out << rawValue(u.shootType);
    return joined(out);
}

// "-" stands for an option that needs no gear.
QString toolKinds(const Technique &t)
{
    // Kept in tool order, so "tripod -" means a tripod option followed by a gear-free one. texts()
    // labels the same gear-free case "none" instead of "-".
    QStringList out;
    for (const ToolOption &o : t.tools)
        out << (o.kind ? rawValue(*o.kind) : QStringLiteral("-"));
    return joined(out);
}

// Every bilingual text of a technique with a label saying where it sits.
QList<QPair<QString, L>> texts(const Technique &t)
{
    // The four single texts come first. List entries get an index, so the third mistake is
    // labelled "mistakes[2]". Keyed entries carry their shoot type, tool kind, compared id or
    // clip, and bothLanguages prints that label when a check fails.
    QList<QPair<QString, L>> out{
        {"name", t.name}, {"definition", t.definition}, {"narrative", t.narrative}, {"drill", t.drill}};
    auto add = [&out](const char *field, const QList<L> &list) {
        for (qsizetype i = 0; i < list.size(); ++i)
            out.append({QStringLiteral("%1[%2]").arg(QLatin1String(field)).arg(i), list[i]});
    };
    add("howItWorks", t.howItWorks);
    add("inFilm", t.inFilm);
    add("mistakes", t.mistakes);
    add("settings", t.settings);
    for (const UseCase &u : t.whenToUse)
        out.append({"use " + rawValue(u.shootType), u.example});
    for (const ToolOption &o : t.tools)
        out.append({"tool " + (o.kind ? rawValue(*o.kind) : QStringLiteral("none")), o.note});
    for (const Comparison &c : t.comparedWith)
        out.append({"compared " + c.techniqueID, c.difference});
    for (const MediaVariant &v : t.variants)
        out.append({"variant " + v.clip, v.label});
    return out;
}

} // namespace

// Each _data slot fills QTest rows that QFETCH reads in the slot of the same name without the
// suffix.
class TestCatalogTechniques : public QObject {
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void rows_data();
    void rows();
    void identityAndMedia();
    void relatedAndComparedIdsExist();
    void bothLanguages();
    void bestOptionWithoutGear();
    void bestOptionWithOnlyAGimbal();
};

void TestCatalogTechniques::totals_data()
{
    QTest::addColumn<char>("which");
    QTest::addColumn<QList<int>>("expected");
    // size, aliases, steps, uses, comparisons, films, mistakes, settings, tools, variants, related,
    // easy, medium, advanced
    QTest::newRow("A") << 'A' << QList<int>{17, 26, 30, 31, 2, 6, 19, 3, 31, 15, 43, 3, 7, 7};
    // The comparison totals of 2, 0 and 0 agree with identityAndMedia, where only two techniques
    // of A compare themselves with another.
    QTest::newRow("B") << 'B' << QList<int>{16, 18, 20, 24, 0, 3, 16, 4, 26, 0, 34, 3, 4, 9};
    QTest::newRow("C") << 'C' << QList<int>{15, 18, 15, 24, 0, 0, 15, 0, 28, 4, 33, 1, 3, 11};
}

void TestCatalogTechniques::totals()
{
    QFETCH(char, which);
    QFETCH(QList<int>, expected);

    // Fourteen counters in the order of the expected list: index 0 is the table size and indices
    // 1–10 are summed list lengths.
    QList<int> got(14, 0);
    const QList<Technique> &table = catalogue(which);
    got[0] = int(table.size());
    for (const Technique &t : table) {
        got[1] += int(t.aliases.size());
        got[2] += int(t.howItWorks.size());
        got[3] += int(t.whenToUse.size());
        got[4] += int(t.comparedWith.size());
        got[5] += int(t.inFilm.size());
        got[6] += int(t.mistakes.size());
        got[7] += int(t.settings.size());
        got[8] += int(t.tools.size());
        got[9] += int(t.variants.size());
        got[10] += int(t.related.size());
        // Difficulty adds to slots 11–13, so this relies on easy, medium and advanced converting
        // to 1, 2 and 3. In row A, 3 + 7 + 7 = 17 matches the table size, so every technique is
        // counted exactly once.
        got[10 + int(t.difficulty)] += 1;
    }
    QCOMPARE(got, expected);
}

void TestCatalogTechniques::rows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("uses");
    QTest::addColumn<QString>("tools");
    QTest::addColumn<QString>("related");

    struct Row {
        const char *id, *uses, *tools, *related;
    };
    // In catalogue order; the test also checks that order.
    static const Row rows[] = {
        {"slowZoom", "interview event", "tripod", "pushIn crashZoom dollyZoom"},
        {"crashZoom", "social event", "tripod -", "slowZoom rapidZoom whipPan"},
        {"rapidZoom", "event social", "tripod", "crashZoom slowZoom"},
        {"yoyoZoom", "social", "tripod postVFX", "crashZoom wiggle"},
        {"dolly", "interview realEstate", "slider gimbal", "pushIn pullOut superDolly"},
        {"whipTilt", "social wedding", "- tripod", "whipPan tilt"},
        {"crane", "wedding event", "drone gimbal -", "boom jib craneOver"},
        {"craneOver", "realEstate wedding", "drone gimbal", "crane reveal craneOverHead"},
        {"craneOverHead", "product event", "gimbal -", "craneOver crane"},
        {"jib", "product event", "gimbal slider", "crane boom"},
        {"tracking", "social wedding", "gimbal carMount", "truck follow lead"},
        {"steadicam", "wedding event", "gimbal -", "follow gimbal walkAndTalk"},
        {"gimbal", "product wedding", "gimbal -", "steadicam orbit follow"},
        {"fpvDrone", "realEstate event", "drone", "aerial flyingCamTransition"},
        {"aerial", "wedding realEstate", "drone", "fpvDrone crane earthZoom"},
        {"dutchRoll", "social", "gimbal -", "cameraRoll handheld"},
        {"cameraRoll", "social", "gimbal postVFX", "dutchRoll rotation3D"},
        {"doubleDolly", "social", "gimbal", "lead dolly"},
        {"snorricam", "social", "handle", "lockedOn handheld"},
        {"lockedOn", "social", "carMount", "snorricam fixedCam carGrip"},
        {"walkAndTalk", "interview realEstate", "gimbal -", "lead steadicam"},
        {"hyperlapse", "event social", "tripod gimbal", "follow"},
        {"slider", "product interview", "slider", "truck parallax dolly"},
        {"lazySusan", "product social", "tripod", "rotation3D orbit"},
        {"boltCam", "product", "motionControl gimbal", "roboArm orbit"},
        {"choreo", "social wedding", "gimbal -", "orbit gimbal"},
        {"conveyor", "product", "slider gimbal", "tracking slider"},
        {"falling", "social", "drone postVFX", "crane aerial"},
        {"fixedCam", "wedding social", "carMount", "lockedOn carGrip"},
        {"omnidirectional", "event", "gimbal drone", "wandering steadicam"},
        {"passThrough", "realEstate event", "drone gimbal", "throughObject fpvDrone reveal"},
        {"wandering", "realEstate wedding", "gimbal -", "omnidirectional steadicam"},
        {"headTracking", "social", "gimbal postVFX", "tracking follow"},
        {"eyesIn", "social", "postVFX slider", "pushIn mouthIn"},
        {"mouthIn", "social", "postVFX", "eyesIn throughObject"},
        {"eatingZoom", "product social", "slider postVFX", "crashZoom pushIn"},
        {"buckleUp", "social", "- postVFX", "crashZoom wiggle"},
        {"carChase", "product wedding", "carMount drone", "carGrip roadRush tracking"},
        {"carGrip", "wedding social", "carMount", "fixedCam carChase lockedOn"},
        {"roadRush", "social", "drone carMount", "carChase fpvDrone"},
        {"flyingCamTransition", "event realEstate", "drone postVFX", "aerial fpvDrone"},
        {"throughObject", "wedding social", "slider postVFX", "passThrough eyesIn"},
        {"superDolly", "social wedding", "drone postVFX", "dolly aerial earthZoom"},
        {"heroCam", "interview social", "gimbal slider", "orbit pushIn"},
        {"roboArm", "product", "motionControl slider", "boltCam slider"},
        {"wiggle", "event social", "- postVFX", "handheld buckleUp"},
        {"rotation3D", "product", "gimbal postVFX", "lazySusan orbit"},
        {"earthZoom", "wedding realEstate", "postVFX drone", "aerial superDolly"},
    };
    // Each row's index i is its position in allCatalogues(). The tag adds 16, so index 0 appears
    // as "16 slowZoom".
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row &row = rows[i];
        // Named by library position (the catalogues follow the fifteen camera moves).
        QTest::addRow("%d %s", 16 + i, row.id) << i << QString::fromLatin1(row.id) << QString::fromLatin1(row.uses)
                                               << QString::fromLatin1(row.tools) << QString::fromLatin1(row.related);
    }
}

void TestCatalogTechniques::rows()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, uses);
    QFETCH(QString, tools);
    QFETCH(QString, related);

    // 48 is 17 + 16 + 15, the sizes checked in totals. A failed QCOMPARE returns, so at() is never
    // reached with an index past the end.
    const QList<Technique> every = allCatalogues();
    QCOMPARE(every.size(), 48);
    const Technique &t = every.at(index);
    QCOMPARE(t.id, id);
    QCOMPARE(shootTypes(t), uses);
    QCOMPARE(toolKinds(t), tools);
    QCOMPARE(joined(t.related), related);
}

void TestCatalogTechniques::identityAndMedia()
{
    // The first and last ids pin the split points between catalogues. rows() alone would not
    // notice a technique moving from the end of one table to the start of the next.
    QCOMPARE(MovementCatalogA::all().first().id, QStringLiteral("slowZoom"));
    QCOMPARE(MovementCatalogB::all().first().id, QStringLiteral("doubleDolly"));
    QCOMPARE(MovementCatalogC::all().first().id, QStringLiteral("eyesIn"));
    QCOMPARE(MovementCatalogC::all().last().id, QStringLiteral("earthZoom"));

    static const QRegularExpression camelId(QStringLiteral("^[a-z][a-zA-Z0-9]*$"));
    static const QRegularExpression clipName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    QSet<QString> ids;
    QSet<QString> withVariants;
    for (const Technique &t : allCatalogues()) {
        QVERIFY2(camelId.match(t.id).hasMatch(), qPrintable(t.id));
        QVERIFY2(!ids.contains(t.id), qPrintable("duplicate id " + t.id));
        // An id that parses as a MoveID raw value would be ambiguous, because
        // relatedAndComparedIdsExist accepts either kind of id.
        QVERIFY2(!enumFromRaw<MoveID>(t.id), qPrintable("id taken by a camera move: " + t.id));
        ids.insert(t.id);
        // Every entry is a movement technique rather than a camera move, so moveID stays empty.
        QCOMPARE(t.category, TechniqueCategory::movement);
        QVERIFY(!t.moveID);

        QCOMPARE(t.media.kind, TechniqueMedia::Kind::video);
        QVERIFY2(clipName.match(t.media.name).hasMatch(), qPrintable(t.id + ": " + t.media.name));
        // When variants exist, the main clip is the first variant's clip. slowZoom's media name
        // equals its first variant's clip, while its last variant is "slow-zoom-out".
        if (!t.variants.isEmpty()) {
            withVariants.insert(t.id);
            QCOMPARE(t.media.name, t.variants.first().clip);
        }
        // Clip names need to be unique only within one technique.
        QSet<QString> clips;
        for (const MediaVariant &v : t.variants) {
            QVERIFY2(clipName.match(v.clip).hasMatch(), qPrintable(t.id + ": " + v.clip));
            QVERIFY2(!clips.contains(v.clip), qPrintable(t.id + ": " + v.clip));
            clips.insert(v.clip);
        }
        // Only the slow zoom and the dolly compare themselves with another technique.
        const bool compares = t.id == u"slowZoom" || t.id == u"dolly";
        QCOMPARE(t.comparedWith.size(), compares ? 1 : 0);
    }
    // The set must match exactly, so giving variants to any other technique fails here.
    QCOMPARE(withVariants, (QSet<QString>{"slowZoom", "crashZoom", "rapidZoom", "dolly", "crane", "jib", "aerial",
                                          "throughObject", "superDolly"}));
    QCOMPARE(find("aerial")->variants.size(), 3);
    QCOMPARE(find("slowZoom")->variants.last().clip, QStringLiteral("slow-zoom-out"));
    QCOMPARE(find("slowZoom")->comparedWith.first().techniqueID, QStringLiteral("pushIn"));
    QCOMPARE(find("craneOverHead")->media.name, QStringLiteral("crane-over-the-head"));
}

void TestCatalogTechniques::relatedAndComparedIdsExist()
{
    for (const Technique &t : allCatalogues()) {
        // Related ids and compared ids are checked together, and each may name either a technique
        // or a camera move. slowZoom's related "pushIn" is not in the row table, so it must parse
        // as a MoveID.
        QStringList refs = t.related;
        for (const Comparison &c : t.comparedWith)
            refs << c.techniqueID;
        for (const QString &ref : refs)
            QVERIFY2(find(ref) || enumFromRaw<MoveID>(ref), qPrintable(t.id + " names unknown " + ref));
        // A technique may not list itself as related.
        QVERIFY2(!t.related.contains(t.id), qPrintable(t.id));
    }
    // Ids that the shoot planner's playbooks and fallbacks look up by name.
    for (const char *id :
         {"aerial", "crashZoom", "dolly", "gimbal", "heroCam", "hyperlapse", "lazySusan", "slider", "slowZoom",
          "fpvDrone", "craneOver", "carChase", "passThrough", "boltCam", "roboArm", "tracking"})
        QVERIFY2(find(QString::fromLatin1(id)), id);
}

void TestCatalogTechniques::bothLanguages()
{
    // Names and variant labels may keep an English film term in Portuguese; prose never does.
    for (const Technique &t : allCatalogues()) {
        // The drill is also checked through texts(); this line gives a failure without a label.
        QVERIFY(!t.drill.en.isEmpty());
        for (const auto &[where, text] : texts(t)) {
            const QString at = t.id + " " + where;
            // Both languages need visible text, and neither may carry leading or trailing
            // whitespace.
            QVERIFY2(!text.en.trimmed().isEmpty() && !text.pt.trimmed().isEmpty(), qPrintable(at));
            QVERIFY2(text.en == text.en.trimmed() && text.pt == text.pt.trimmed(), qPrintable(at));
            // Only names and variant labels may read the same in both languages. Every other
            // label, such as "use social" or "mistakes[0]", must differ between en and pt.
            if (where != u"name" && !where.startsWith(u"variant"))
                QVERIFY2(text.en != text.pt, qPrintable(at + ": " + text.en));
        }
        for (const QString &alias : t.aliases)
            QVERIFY2(!alias.trimmed().isEmpty(), qPrintable(t.id));
    }
}

void TestCatalogTechniques::bestOptionWithoutGear()
{
    QSet<QString> found;
    QSet<QString> first;
    for (const Technique &t : allCatalogues()) {
        // Passes an empty kit. An option must come back exactly for the twelve techniques listed
        // below, and it must be the gear-free one.
        const std::optional<ToolOption> option = t.bestOption({});
        if (!option)
            continue;
        QVERIFY(!option->kind);
        found.insert(t.id);
        // Only three of the twelve list the gear-free option first. crashZoom, listed as "tripod
        // -", still gets its second option, not the tripod.
        if (*option == t.tools.first())
            first.insert(t.id);
    }
    QCOMPARE(found, (QSet<QString>{"crashZoom", "whipTilt", "crane", "craneOverHead", "steadicam", "gimbal",
                                   "dutchRoll", "walkAndTalk", "choreo", "wandering", "buckleUp", "wiggle"}));
    QCOMPARE(first, (QSet<QString>{"whipTilt", "buckleUp", "wiggle"}));
}

void TestCatalogTechniques::bestOptionWithOnlyAGimbal()
{
    // The kit holds a camera and a gimbal only.
    const QSet<GearKind> kit{GearKind::camera, GearKind::gimbal};
    int listing = 0;
    for (const Technique &t : allCatalogues()) {
        // An empty optional kind compares unequal to gimbal, so gear-free options never count
        // here.
        const bool listsGimbal =
            std::any_of(t.tools.begin(), t.tools.end(), [](const ToolOption &o) { return o.kind == GearKind::gimbal; });
        if (!listsGimbal)
            continue;
        ++listing;
        const std::optional<ToolOption> option = t.bestOption(kit);
        // The gimbal must win even where a gear-free option exists, as in steadicam's "gimbal -",
        // and where it is listed second, as in dolly's "slider gimbal".
        QVERIFY2(option && option->kind == GearKind::gimbal, qPrintable(t.id));
    }
    // 22 is the number of rows in rows_data whose tools column contains gimbal.
    QCOMPARE(listing, 22);
    // Drone-only techniques need the drone itself.
    QVERIFY(!find("fpvDrone")->bestOption(kit));
    // aerial lists only a drone, so the gimbal kit yields nothing, while a kit with just a drone
    // yields that option.
    QVERIFY(!find("aerial")->bestOption(kit));
    QCOMPARE(find("aerial")->bestOption({GearKind::drone})->kind, GearKind::drone);
}

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestCatalogTechniques)
#include "tst_catalogtechniques.moc"
