/*
 * Checks the shoot and lesson vocabularies: the raw string each enum case is stored as, exact
 * lookup of raw strings, the readers that fall back to a default, the bilingual labels, the on-set
 * phase order, lesson visuals and the lesson id list. Each slot stands alone, and the two
 * data-driven slots take their rows from the matching _data slot. QTEST_APPLESS_MAIN runs them
 * with no application object.
 */
#include "Lesson.h"
#include "ShootVocabulary.h"

#include <QSet>
#include <QTest>

class TestVocabularies : public QObject {
    Q_OBJECT

private slots:
    void rawValuesRoundTrip();
    void lookupIsExact_data();
    void lookupIsExact();
    void readerFallbacks_data();
    void readerFallbacks();
    void labels();
    void onSetPhases();
    void lessonDiagramRawValue();
    void lessonIDs();
};

namespace {
// Walks EnumTraits<E>::all in declared order and checks that each raw value reads back to the same
// case. It then compares the whole list, so both a renamed raw value and a reordered case fail.
// For example, ShootMedium must give exactly ["video", "photo"].
template <class E> void checkRoundTrip(const QStringList &expected)
{
    QStringList raws;
    for (E e : EnumTraits<E>::all) {
        raws << rawValue(e);
        QCOMPARE(enumFromRaw<E>(rawValue(e)), std::optional<E>(e));
    }
    QCOMPARE(raws, expected);
}
} // namespace

void TestVocabularies::rawValuesRoundTrip()
{
    checkRoundTrip<ShootMedium>({"video", "photo"});
    checkRoundTrip<ShotSize>(
        {"extremeWide", "wide", "medium", "mediumCloseUp", "closeUp", "extremeCloseUp", "overShoulder", "insert"});
    checkRoundTrip<ShotAngle>({"eye", "low", "high", "overhead"});
    checkRoundTrip<ShotPriority>({"mustHave", "niceToHave"});
    checkRoundTrip<ChecklistPhase>({"gear", "client", "prep", "arrival", "setup", "rolling", "wrap"});
}

// Every row is a near miss of a real raw value or label (wrong case, trailing space, hyphen, an
// English label), so enumFromRaw must match the raw value exactly with no normalising.
void TestVocabularies::lookupIsExact_data()
{
    QTest::addColumn<QString>("raw");
    QTest::newRow("empty") << "";
    QTest::newRow("capitalised") << "Photo";
    QTest::newRow("all caps") << "CLOSEUP";
    QTest::newRow("trailing space") << "wide ";
    QTest::newRow("hyphenated") << "close-up";
    QTest::newRow("label not raw") << "Night before";
}

// The same string is tried against all five enums, and none of them may accept it.
void TestVocabularies::lookupIsExact()
{
    QFETCH(QString, raw);
    QVERIFY(!enumFromRaw<ShootMedium>(raw));
    QVERIFY(!enumFromRaw<ShotSize>(raw));
    QVERIFY(!enumFromRaw<ShotAngle>(raw));
    QVERIFY(!enumFromRaw<ShotPriority>(raw));
    QVERIFY(!enumFromRaw<ChecklistPhase>(raw));
}

// Expected cases are held as ints so that one row can carry five different enum types. Each reader
// returns its own default for an unknown string: "photo" changes only the medium and "mustHave"
// only the priority, while the capitalised rows fall back everywhere.
void TestVocabularies::readerFallbacks_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("phase");

    QTest::newRow("empty") << "" << int(ShootMedium::video) << int(ShotSize::medium) << int(ShotAngle::eye)
                           << int(ShotPriority::niceToHave) << int(ChecklistPhase::prep);
    QTest::newRow("Photo") << "Photo" << int(ShootMedium::video) << int(ShotSize::medium) << int(ShotAngle::eye)
                           << int(ShotPriority::niceToHave) << int(ChecklistPhase::prep);
    QTest::newRow("MustHave") << "MustHave" << int(ShootMedium::video) << int(ShotSize::medium) << int(ShotAngle::eye)
                              << int(ShotPriority::niceToHave) << int(ChecklistPhase::prep);
    QTest::newRow("photo") << "photo" << int(ShootMedium::photo) << int(ShotSize::medium) << int(ShotAngle::eye)
                           << int(ShotPriority::niceToHave) << int(ChecklistPhase::prep);
    QTest::newRow("mustHave") << "mustHave" << int(ShootMedium::video) << int(ShotSize::medium) << int(ShotAngle::eye)
                              << int(ShotPriority::mustHave) << int(ChecklistPhase::prep);
}

void TestVocabularies::readerFallbacks()
{
    QFETCH(QString, raw);
    QFETCH(int, medium);
    QFETCH(int, size);
    QFETCH(int, angle);
    QFETCH(int, priority);
    QFETCH(int, phase);
    QCOMPARE(int(shootMediumOrVideo(raw)), medium);
    QCOMPARE(int(shotSizeOrMedium(raw)), size);
    QCOMPARE(int(shotAngleOrEye(raw)), angle);
    QCOMPARE(int(shotPriorityOrNiceToHave(raw)), priority);
    QCOMPARE(int(checklistPhaseOrPrep(raw)), phase);

    // A known case name is never replaced by a fallback.
    QCOMPARE(shotSizeOrMedium(u"overShoulder"), ShotSize::overShoulder);
    QCOMPARE(shotAngleOrEye(u"overhead"), ShotAngle::overhead);
    QCOMPARE(checklistPhaseOrPrep(u"wrap"), ChecklistPhase::wrap);
}

void TestVocabularies::labels()
{
    QCOMPARE(label(ShotSize::closeUp), L("Close-up", "Grande plano"));
    // 12 is the length of "Grande plano", so any extra or missing character in the Portuguese half
    // fails here as well as in the comparison above.
    QCOMPARE(label(ShotSize::closeUp).pt.size(), 12);
    QCOMPARE(label(ShotSize::insert), L("Insert / detail", "Insert / detalhe"));
    QCOMPARE(label(ChecklistPhase::prep), L("Night before", "Véspera"));
    QCOMPARE(label(ChecklistPhase::rolling), L("Rolling", "A gravar"));

    // Every case has both halves, and no two cases share a label.
    QSet<QString> sizeLabels;
    for (ShotSize s : EnumTraits<ShotSize>::all) {
        QVERIFY(!label(s).en.isEmpty() && !label(s).pt.isEmpty());
        sizeLabels << label(s).en << label(s).pt;
    }
    // Eight sizes with two halves each make 16 strings. A set of 16 means that no English half
    // equals any Portuguese half and that no two cases share one.
    QCOMPARE(sizeLabels.size(), 16);
    QSet<QString> phaseLabels;
    for (ChecklistPhase p : EnumTraits<ChecklistPhase>::all)
        phaseLabels << label(p).en << label(p).pt;
    // Seven phases with two halves each make 14 distinct labels.
    QCOMPARE(phaseLabels.size(), 14);
}

void TestVocabularies::onSetPhases()
{
    const QList<ChecklistPhase> expected = {ChecklistPhase::prep, ChecklistPhase::arrival, ChecklistPhase::setup,
                                            ChecklistPhase::rolling, ChecklistPhase::wrap};
    // onSet must be the last five of the seven phases, prep through wrap, in that order, which
    // leaves out gear and client.
    QCOMPARE(QList<ChecklistPhase>(ChecklistPhases::onSet.begin(), ChecklistPhases::onSet.end()), expected);
}

void TestVocabularies::lessonDiagramRawValue()
{
    QCOMPARE(EnumTraits<LessonDiagram>::all.size(), 13u);
    QCOMPARE(enumFromRaw<LessonDiagram>(u"threePoint"), std::optional(LessonDiagram::threePoint));
    // Lookup is case-sensitive here too: the capitalised form of a real raw value is rejected.
    QVERIFY(!enumFromRaw<LessonDiagram>(u"ThreePoint"));
    QCOMPARE(rawValue(LessonDiagram::histogram), QStringLiteral("histogram"));
    for (LessonDiagram d : EnumTraits<LessonDiagram>::all)
        QCOMPARE(enumFromRaw<LessonDiagram>(rawValue(d)), std::optional(d));

    QCOMPARE(EnumTraits<CameraTip>::all.size(), 13u);
    QCOMPARE(EnumTraits<CameraTip>::all.back(), CameraTip::audioInput);

    // A default LessonVisual has kind none and answers neither diagram() nor technique(). Each
    // factory below fills only its own accessor.
    const LessonVisual none;
    QCOMPARE(none.kind(), LessonVisual::Kind::none);
    QVERIFY(!none.diagram() && !none.technique());
    const auto thirds = LessonVisual::ofDiagram(LessonDiagram::thirds);
    QCOMPARE(thirds.diagram(), std::optional(LessonDiagram::thirds));
    QVERIFY(!thirds.technique());
    const auto orbit = LessonVisual::ofTechnique(QStringLiteral("orbit"));
    QCOMPARE(orbit.technique(), std::optional(QStringLiteral("orbit")));
    // Two technique visuals differ when their technique strings differ, and a diagram visual
    // differs from the default one.
    QVERIFY(!(orbit == LessonVisual::ofTechnique(QStringLiteral("pushIn"))));
    QVERIFY(!(none == thirds));
}

void TestVocabularies::lessonIDs()
{
    QStringList ids;
    // The twelve ids are compared in order, so both a reordering and an addition fail.
    for (const char *id : LessonIDs::all)
        ids << QString::fromLatin1(id);
    QCOMPARE(ids, QStringList({"video-exposure", "photo-exposure", "video-colour", "photo-colour", "composition",
                               "lenses", "focus", "lighting", "video-movement", "video-coverage", "photo-storytelling",
                               "video-audio"}));
    // "photo-colour" has 12 characters, which pins the named photoColour constant to that id.
    QCOMPARE(QString::fromLatin1(LessonIDs::photoColour).size(), 12);
}

QTEST_APPLESS_MAIN(TestVocabularies)
#include "tst_vocabularies.moc"
