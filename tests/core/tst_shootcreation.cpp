/*
 * Tests ShootCreation::create, which builds a Shoot together with its shots, checklist items and
 * deliverables from a Brief and a list of kit items. Every test function and data row starts with
 * a fresh temporary profile. The helpers add gear to the profile's context, call create with a
 * fixed title, client, date, place, goal, audience and notes, and flatten checklist items into
 * texts or per-phase counts. Cases cover the record contents, persistence across a reopen, the
 * language texts are written in, how kit names fill gear lines, vertical shots, and moves swapped
 * out for missing gear.
 */
#include "ChecklistItem.h"
#include "GearItem.h"
#include "Preferences.h"
#include "Shoot.h"
#include "ShootCreation.h"
#include "Shot.h"
#include "TempProfile.h"

#include <QTest>
#include <memory>

namespace {

// Separator between a gear line's role and either the kit item's name or the "not in your kit"
// text.
const QString dash = QStringLiteral(" \u2014 ");

QStringList texts(const QList<ChecklistItem *> &items)
{
    QStringList out;
    for (const ChecklistItem *item : items)
        out.append(item->text());
    return out;
}

// Counts come out in the order of EnumTraits<ChecklistPhase>::all, which the counts columns below
// follow.
QList<int> phaseCounts(const Shoot *shoot)
{
    QList<int> counts;
    for (ChecklistPhase phase : EnumTraits<ChecklistPhase>::all)
        counts.append(int(shoot->items(phase).size()));
    return counts;
}

} // namespace

class TestShootCreation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void interviewVideo_data();
    void interviewVideo();
    void recordsAreStoredWithTheShoot();
    void textsInTheLanguageOfCreation_data();
    void textsInTheLanguageOfCreation();
    void kitNamesTheGear_data();
    void kitNamesTheGear();
    void verticalShots_data();
    void verticalShots();
    void replacedMoveIsExplained();
    void photoShotsHaveNoMoves();

private:
    // Valid only between init and cleanup, while m_profile is set.
    ModelContext *context() const { return m_profile->context(); }
    // Kit items as "name|kindRaw", inserted in order.
    QList<GearItem *> kit(const QStringList &lines);
    Shoot *create(const Brief &brief, const QList<GearItem *> &gear = {});

    // Recreated in init before each test function and each data row, so every case starts with an
    // empty store.
    std::unique_ptr<TempProfile> m_profile;
};

void TestShootCreation::init()
{
    m_profile = std::make_unique<TempProfile>();
    // Fails the test early, with the profile's own error text, if the store could not be opened.
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

void TestShootCreation::cleanup() { m_profile.reset(); }

QList<GearItem *> TestShootCreation::kit(const QStringList &lines)
{
    QList<GearItem *> items;
    for (const QString &line : lines) {
        const QStringList f = line.split(QLatin1Char('|'));
        // Created as GearKind::other and then given the raw kind text, so kinds the enum does not
        // list, such as "Camera" below, can still be stored.
        auto *item = new GearItem(f.at(0), GearKind::other, {}, {}, false);
        item->setKindRaw(f.at(1));
        items.append(context()->insert(item));
    }
    return items;
}

Shoot *TestShootCreation::create(const Brief &brief, const QList<GearItem *> &gear)
{
    // Every field except the brief and the gear is fixed, and the tests compare against these
    // values.
    return ShootCreation::create(context(), QStringLiteral("Acme film"), QStringLiteral("Acme"), brief,
                                 QDateTime(QDate(2025, 6, 14), QTime(9, 30)), QStringLiteral("Lisboa"),
                                 QStringLiteral("Launch"), QStringLiteral("Customers"), QStringLiteral("Bring badges"),
                                 gear);
}

void TestShootCreation::interviewVideo_data()
{
    QTest::addColumn<bool>("isIndoor");
    QTest::addColumn<bool>("wantsVertical");
    QTest::addColumn<QList<int>>("counts"); // per phase: gear, client, prep, arrival, setup, rolling, wrap
    QTest::addColumn<QStringList>("deliverables");

    // Outdoor adds one prep and one setup line over indoor; vertical adds one more setup line, one
    // rolling line and two extra deliverables.
    QTest::newRow("indoor") << true << false << QList<int>{14, 5, 4, 4, 4, 4, 3} << QStringList{"Main film"};
    QTest::newRow("outdoor") << false << false << QList<int>{14, 5, 5, 4, 5, 4, 3} << QStringList{"Main film"};
    QTest::newRow("outdoor vertical") << false << true << QList<int>{14, 5, 5, 4, 6, 5, 3}
                                      << QStringList{"Main film", "Social cut", "Teaser clips"};
}

void TestShootCreation::interviewVideo()
{
    QFETCH(bool, isIndoor);
    QFETCH(bool, wantsVertical);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, deliverables);

    // Must equal the date that create passes.
    const QDateTime date(QDate(2025, 6, 14), QTime(9, 30));
    Shoot *shoot = create({ShootType::interview, isIndoor, wantsVertical, ShootMedium::video},
                          kit({"A7|camera", "Sigma|zoomLens"}));

    // The new shoot is the only one in the fresh profile.
    QCOMPARE(context()->fetch<Shoot>(), QList<Shoot *>{shoot});
    QCOMPARE(shoot->title(), QStringLiteral("Acme film"));
    QCOMPARE(shoot->client(), QStringLiteral("Acme"));
    QCOMPARE(shoot->shootTypeRaw(), QStringLiteral("interview"));
    QCOMPARE(shoot->mediumRaw(), QStringLiteral("video"));
    QCOMPARE(shoot->date(), date);
    QCOMPARE(shoot->locationName(), QStringLiteral("Lisboa"));
    QCOMPARE(shoot->isIndoor(), isIndoor);
    QCOMPARE(shoot->wantsVertical(), wantsVertical);
    QCOMPARE(shoot->goal(), QStringLiteral("Launch"));
    QCOMPARE(shoot->audience(), QStringLiteral("Customers"));
    QCOMPARE(shoot->notes(), QStringLiteral("Bring badges"));
    // A newly created shoot has no sync identifier yet.
    QVERIFY(!shoot->syncID());
    QVERIFY(shoot->createdAt().isValid());

    const QList<Shot *> shots = shoot->orderedShots();
    // Ten shots numbered 0 to 9 in order, none done, and none vertical for an interview.
    QCOMPARE(shots.size(), 10);
    for (qsizetype i = 0; i < shots.size(); ++i) {
        QCOMPARE(shots.at(i)->order(), i);
        QVERIFY(!shots.at(i)->done());
        QVERIFY(!shots.at(i)->hasStoryboard());
        QVERIFY(!shots.at(i)->isVertical());
    }
    QCOMPARE(shots.first()->title(), QStringLiteral("Main interview angle, eyeline just off-lens"));
    QCOMPARE(shots.first()->sizeRaw(), QStringLiteral("mediumCloseUp"));
    QCOMPARE(shots.first()->angleRaw(), QStringLiteral("eye"));
    QCOMPARE(shots.first()->priorityRaw(), QStringLiteral("mustHave"));
    QCOMPARE(shots.first()->minutes(), 30);
    QCOMPARE(shots.last()->title(), QStringLiteral("Closing portrait"));

    // One counter runs through gear, client and the on-set phases, in that order.
    QCOMPARE(phaseCounts(shoot), counts);
    // Checklist order is one running count across phases, so with 14 gear and 5 client items the
    // first prep item has order 19.
    qint64 expected = 0;
    for (ChecklistPhase phase : EnumTraits<ChecklistPhase>::all)
        for (const ChecklistItem *item : shoot->items(phase)) {
            QCOMPARE(item->order(), expected++);
            QCOMPARE(item->phaseRaw(), rawValue(phase));
            QVERIFY(!item->done());
        }
    // Every checklist item must sit in one of the listed phases, or the total would exceed the
    // counter.
    QCOMPARE(expected, shoot->checklist().size());

    const QStringList gear = texts(shoot->items(ChecklistPhase::gear));
    // Camera and lens lines take the names of the matching kit items; a role the kit lacks, like
    // the tripod, gets the "not in your kit" suffix.
    QCOMPARE(gear.value(0), QStringLiteral("Camera body") + dash + QStringLiteral("A7"));
    QCOMPARE(gear.value(1), QStringLiteral("Main lens") + dash + QStringLiteral("Sigma"));
    QCOMPARE(gear.value(5), QStringLiteral("Tripod") + dash + QStringLiteral("not in your kit"));
    QCOMPARE(gear.value(13), QStringLiteral("Reflector") + dash + QStringLiteral("not in your kit"));

    const QStringList arrival = texts(shoot->items(ChecklistPhase::arrival));
    QCOMPARE(arrival.last(), QStringLiteral("Pick the interview room: quiet, space for depth, controllable windows."));
    const QStringList setup = texts(shoot->items(ChecklistPhase::setup));
    // Only in the vertical case does setup have six entries; the last two are checked here.
    if (wantsVertical)
        QCOMPARE(setup.mid(4),
                 (QStringList{"Turn on the 9:16 frame guide, or leave headroom and side space for the crop.",
                              "Fit the variable ND before setting exposure."}));

    QStringList titles;
    for (const Deliverable &d : shoot->deliverables()) {
        titles.append(d.title);
        QVERIFY(!d.delivered);
        // Each deliverable gets a non-null id, and the two extra deliverables must not share one.
        QVERIFY(!d.id.isNull());
    }
    QCOMPARE(titles, deliverables);
    const Deliverable main = shoot->deliverables().first();
    QCOMPARE(main.length, QStringLiteral("60–120 s"));
    QCOMPARE(main.aspect, QStringLiteral("16:9"));
    if (deliverables.size() > 1)
        QVERIFY(shoot->deliverables().at(1).id != shoot->deliverables().at(2).id);
}

void TestShootCreation::recordsAreStoredWithTheShoot()
{
    // Wedding, outdoor, vertical wanted, photo medium, with no kit.
    create({ShootType::wedding, false, true, ShootMedium::photo});
    QVERIFY(context()->hasChanges()); // left to the automatic save
    QString error;
    // Saves explicitly so the reopen below reads the stored records.
    QVERIFY2(context()->save(&error), qPrintable(error));

    // Reopening reloads everything from storage, so the checks below see only what was saved.
    QVERIFY2(m_profile->reopen(), qPrintable(m_profile->error()));
    const QList<Shoot *> shoots = context()->fetch<Shoot>();
    QCOMPARE(shoots.size(), 1);
    const Shoot *shoot = shoots.first();
    QCOMPARE(shoot->mediumRaw(), QStringLiteral("photo"));
    // Matching the store-wide counts shows that every stored shot and checklist item belongs to
    // this one shoot.
    QCOMPARE(shoot->shots().size(), context()->fetchCount<Shot>());
    QCOMPARE(shoot->checklist().size(), context()->fetchCount<ChecklistItem>());
    QVERIFY(shoot->shots().size() > 0);
    QVERIFY(shoot->checklist().size() > 0);
    // A photo shoot with vertical wanted still gets three deliverables.
    QCOMPARE(shoot->deliverables().size(), 3);
}

void TestShootCreation::textsInTheLanguageOfCreation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shot");        // segment, title, lens of the first shot
    QTest::addColumn<QStringList>("checklist");   // first gear, third gear, first client line, first prep line
    QTest::addColumn<QStringList>("deliverable"); // title, length, aspect

    // The lens text "50-70mm" and the deliverable length and aspect are the same in both
    // languages; only prose is translated.
    QTest::newRow("en") << "en" << QStringList{"Interview", "Main interview angle, eyeline just off-lens", "50-70mm"}
                        << QStringList{"Camera body — Câmara do João", "Spare batteries (charged) — not in your kit",
                                       "Agree goal, audience and key messages before the day.",
                                       "Charge every battery (camera, mics, lights, gimbal)."}
                        << QStringList{"Main film", "60–120 s", "16:9"};
    QTest::newRow("pt") << "pt"
                        << QStringList{"Entrevista", "Ângulo principal, olhar ligeiramente ao lado da objetiva",
                                       "50-70mm"}
                        << QStringList{"Corpo de câmara — Câmara do João",
                                       "Baterias extra (carregadas) — não está no teu kit",
                                       "Combina objetivo, público e mensagens-chave antes do dia.",
                                       "Carrega todas as baterias (câmara, microfones, luzes, gimbal)."}
                        << QStringList{"Filme principal", "60–120 s", "16:9"};
}

void TestShootCreation::textsInTheLanguageOfCreation()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shot);
    QFETCH(QStringList, checklist);
    QFETCH(QStringList, deliverable);

    // Preferences is one process-wide instance; the language set here is the one create writes in.
    Preferences::instance().setAppLanguage(language);
    Shoot *shoot = create({ShootType::interview, true, false, ShootMedium::video}, kit({"Câmara do João|camera"}));
    // Stored texts stay in the language of creation.
    Preferences::instance().setAppLanguage(language == QLatin1String("pt") ? "en" : "pt");

    // These texts are read after the switch and must still be in the creation language.
    const Shot *first = shoot->orderedShots().first();
    QCOMPARE((QStringList{first->segment(), first->title(), first->lens()}), shot);
    const QStringList gear = texts(shoot->items(ChecklistPhase::gear));
    // Gear index 2 is the spare batteries line, which a one-camera kit cannot fill.
    QCOMPARE((QStringList{gear.value(0), gear.value(2), texts(shoot->items(ChecklistPhase::client)).value(0),
                          texts(shoot->items(ChecklistPhase::prep)).value(0)}),
             checklist);
    const Deliverable d = shoot->deliverables().first();
    QCOMPARE((QStringList{d.title, d.length, d.aspect}), deliverable);

    // An empty kit: every gear line says so.
    Preferences::instance().setAppLanguage(language);
    const QString missing = dash + (language == QLatin1String("pt") ? QStringLiteral("não está no teu kit")
                                                                    : QStringLiteral("not in your kit"));
    // A product photo shoot with no kit: all 8 gear lines must end with the missing text in the
    // current language.
    Shoot *bare = create({ShootType::product, false, false, ShootMedium::photo});
    const QStringList bareGear = texts(bare->items(ChecklistPhase::gear));
    QCOMPARE(bareGear.size(), 8);
    for (const QString &line : bareGear)
        QVERIFY2(line.endsWith(missing), qPrintable(line));
}

void TestShootCreation::kitNamesTheGear_data()
{
    QTest::addColumn<QStringList>("kit");
    QTest::addColumn<QString>("cameraLine");
    // The first kit item whose kind matches names the line, so swapping the two bodies changes the
    // name.
    QTest::newRow("first item of the kind") << QStringList{"Body A|camera", "Body B|camera"} << "Camera body — Body A";
    QTest::newRow("kit order decides") << QStringList{"Body B|camera", "Body A|camera"} << "Camera body — Body B";
    // Kind text is matched exactly, so "Camera" does not count as the camera kind and is skipped.
    QTest::newRow("unknown kind matches nothing")
        << QStringList{"Odd|Camera", "Body A|camera"} << "Camera body — Body A";
    QTest::newRow("no body") << QStringList{"Odd|Camera"} << "Camera body — not in your kit";
}

void TestShootCreation::kitNamesTheGear()
{
    QFETCH(QStringList, kit);
    QFETCH(QString, cameraLine);
    // The local QStringList kit hides the member function of the same name, hence this->kit.
    Shoot *shoot = create({ShootType::event, true, false, ShootMedium::video}, this->kit(kit));
    QCOMPARE(texts(shoot->items(ChecklistPhase::gear)).first(), cameraLine);
}

void TestShootCreation::verticalShots_data()
{
    QTest::addColumn<Brief>("brief");
    QTest::addColumn<bool>("vertical");
    // Only the social video gets vertical shots; wanting vertical does not make photo or event
    // shots vertical.
    QTest::newRow("social video") << Brief{ShootType::social, true, false, ShootMedium::video} << true;
    QTest::newRow("social photo, vertical wanted") << Brief{ShootType::social, true, true, ShootMedium::photo} << false;
    QTest::newRow("event video, vertical wanted") << Brief{ShootType::event, true, true, ShootMedium::video} << false;
}

void TestShootCreation::verticalShots()
{
    QFETCH(Brief, brief);
    QFETCH(bool, vertical);
    const Shoot *shoot = create(brief);
    QVERIFY(!shoot->shots().isEmpty());
    for (const Shot *shot : shoot->shots())
        QCOMPARE(shot->isVertical(), vertical);
}

void TestShootCreation::replacedMoveIsExplained()
{
    // The wedding film opens with an aerial shot.
    const Shot *grounded = create({ShootType::wedding, false, false, ShootMedium::video})->orderedShots().first();
    // Without a drone in the kit, the opening aerial move becomes lockedOff and the note names
    // both moves.
    QCOMPARE(grounded->moveID(), std::optional<QString>(QStringLiteral("lockedOff")));
    QCOMPARE(grounded->notes(), QStringLiteral("Planned as Aerial Shot, which needs gear you don't own. Shoot it as "
                                               "Locked-off (static)."));

    Preferences::instance().setAppLanguage(QStringLiteral("pt"));
    // Passing a drone keeps the aerial move, with no note.
    const Shot *flown =
        create({ShootType::wedding, false, false, ShootMedium::video}, kit({"Mini 4|drone"}))->orderedShots().first();
    QCOMPARE(flown->moveID(), std::optional<QString>(QStringLiteral("aerial")));
    QCOMPARE(flown->notes(), QString());
    // The drone added above is still in the context but is not passed to create, so the move is
    // replaced again, this time with a Portuguese note.
    const Shot *groundedPt = create({ShootType::wedding, false, false, ShootMedium::video})->orderedShots().first();
    QCOMPARE(groundedPt->notes(), QStringLiteral("Planeado como Imagem Aérea, que precisa de material que não tens. "
                                                 "Filma como Plano fixo."));
}

void TestShootCreation::photoShotsHaveNoMoves()
{
    // Loops every shoot type in photo medium; each must have shots, all with no move and no note.
    for (ShootType type : EnumTraits<ShootType>::all) {
        const Shoot *shoot = create({type, true, false, ShootMedium::photo});
        QVERIFY(!shoot->shots().isEmpty());
        for (const Shot *shot : shoot->shots()) {
            QVERIFY(!shot->moveID());
            QVERIFY(shot->notes().isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestShootCreation)
#include "tst_shootcreation.moc"
