#include "KnownPlace.h"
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
    void knownPlaces();
    void placeLookup_data();
    void placeLookup();
};

namespace {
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

void TestVocabularies::lookupIsExact()
{
    QFETCH(QString, raw);
    QVERIFY(!enumFromRaw<ShootMedium>(raw));
    QVERIFY(!enumFromRaw<ShotSize>(raw));
    QVERIFY(!enumFromRaw<ShotAngle>(raw));
    QVERIFY(!enumFromRaw<ShotPriority>(raw));
    QVERIFY(!enumFromRaw<ChecklistPhase>(raw));
}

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
    QCOMPARE(sizeLabels.size(), 16);
    QSet<QString> phaseLabels;
    for (ChecklistPhase p : EnumTraits<ChecklistPhase>::all)
        phaseLabels << label(p).en << label(p).pt;
    QCOMPARE(phaseLabels.size(), 14);
}

void TestVocabularies::onSetPhases()
{
    const QList<ChecklistPhase> expected = {ChecklistPhase::prep, ChecklistPhase::arrival, ChecklistPhase::setup,
                                            ChecklistPhase::rolling, ChecklistPhase::wrap};
    QCOMPARE(QList<ChecklistPhase>(ChecklistPhases::onSet.begin(), ChecklistPhases::onSet.end()), expected);
}

void TestVocabularies::lessonDiagramRawValue()
{
    QCOMPARE(EnumTraits<LessonDiagram>::all.size(), 13u);
    QCOMPARE(enumFromRaw<LessonDiagram>(u"threePoint"), std::optional(LessonDiagram::threePoint));
    QVERIFY(!enumFromRaw<LessonDiagram>(u"ThreePoint"));
    QCOMPARE(rawValue(LessonDiagram::histogram), QStringLiteral("histogram"));
    for (LessonDiagram d : EnumTraits<LessonDiagram>::all)
        QCOMPARE(enumFromRaw<LessonDiagram>(rawValue(d)), std::optional(d));

    QCOMPARE(EnumTraits<CameraTip>::all.size(), 13u);
    QCOMPARE(EnumTraits<CameraTip>::all.back(), CameraTip::audioInput);

    const LessonVisual none;
    QCOMPARE(none.kind(), LessonVisual::Kind::none);
    QVERIFY(!none.diagram() && !none.technique());
    const auto thirds = LessonVisual::ofDiagram(LessonDiagram::thirds);
    QCOMPARE(thirds.diagram(), std::optional(LessonDiagram::thirds));
    QVERIFY(!thirds.technique());
    const auto orbit = LessonVisual::ofTechnique(QStringLiteral("orbit"));
    QCOMPARE(orbit.technique(), std::optional(QStringLiteral("orbit")));
    QVERIFY(!(orbit == LessonVisual::ofTechnique(QStringLiteral("pushIn"))));
    QVERIFY(!(none == thirds));
}

void TestVocabularies::lessonIDs()
{
    QStringList ids;
    for (const char *id : LessonIDs::all)
        ids << QString::fromLatin1(id);
    QCOMPARE(ids, QStringList({"video-exposure", "photo-exposure", "video-colour", "photo-colour", "composition",
                               "lenses", "focus", "lighting", "video-movement", "video-coverage", "photo-storytelling",
                               "video-audio"}));
    QCOMPARE(QString::fromLatin1(LessonIDs::photoColour).size(), 12);
}

void TestVocabularies::knownPlaces()
{
    const auto &places = KnownPlace::all();
    QCOMPARE(places.size(), 16);
    QCOMPARE(places.first(), (KnownPlace{"Lisboa", 38.7223, -9.1393, "Europe/Lisbon"}));
    QCOMPARE(places.last(), (KnownPlace{"Ponta Delgada", 37.7412, -25.6756, "Atlantic/Azores"}));
    QCOMPARE(places.at(14), (KnownPlace{"Funchal", 32.6669, -16.9241, "Atlantic/Madeira"}));
    QCOMPARE(KnownPlace::named("Porto"), std::optional(KnownPlace{"Porto", 41.1579, -8.6291, "Europe/Lisbon"}));

    QSet<QString> names;
    for (int i = 0; i < places.size(); ++i) {
        const KnownPlace &p = places.at(i);
        names << p.name;
        // Stored precomposed, so an exact comparison against NFC input works.
        QCOMPARE(p.name, p.name.normalized(QString::NormalizationForm_C));
        // All in Portugal: west of Greenwich, between Madeira and Minho.
        QVERIFY(p.longitude < 0 && p.longitude > -26);
        QVERIFY(p.latitude > 32 && p.latitude < 42);
        if (i < 14)
            QCOMPARE(p.timeZone, QStringLiteral("Europe/Lisbon"));
    }
    QCOMPARE(names.size(), 16);
    QCOMPARE(qHash(places.at(0)), qHash(KnownPlace{"Lisboa", 38.7223, -9.1393, "Europe/Lisbon"}));
}

void TestVocabularies::placeLookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // empty: no place

    QTest::newRow("Porto") << "Porto"
                           << "Porto";
    QTest::newRow("with country") << "Porto, Portugal"
                                  << "";
    QTest::newRow("lower case") << "lisboa"
                                << "";
    QTest::newRow("trailing space") << "Lisboa "
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("precomposed") << QStringLiteral("Setúbal") << QStringLiteral("Setúbal");
    QTest::newRow("combining acute") << QStringLiteral("Setu\u0301bal") << QStringLiteral("Setúbal");
    QTest::newRow("combining, capital") << QStringLiteral("E\u0301vora") << QStringLiteral("Évora");
    QTest::newRow("accent dropped") << "Setubal"
                                    << "";
    QTest::newRow("parenthesised") << QStringLiteral("Peso da Régua (Douro)")
                                   << QStringLiteral("Peso da Régua (Douro)");
}

void TestVocabularies::placeLookup()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    const auto place = KnownPlace::named(typed);
    if (found.isEmpty()) {
        QVERIFY(!place);
        return;
    }
    QVERIFY(place);
    QCOMPARE(place->name, found);
}

QTEST_APPLESS_MAIN(TestVocabularies)
#include "tst_vocabularies.moc"
