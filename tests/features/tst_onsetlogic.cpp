// The rules of On Set mode, its home and the field guide list, without QML:
// the opening phase, the next shot, counts that follow the records, the
// settings card's input to the video engine, and the home's next shoot.
#include "ChecklistItem.h"
#include "Clock.h"
#include "ExposureCalculator.h"
#include "FieldGuideLogic.h"
#include "GearItem.h"
#include "OnSetHomeLogic.h"
#include "OnSetLogic.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoredPreference.h"
#include "TempProfile.h"
#include "store/ModelContext.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
// One role of the phase tile at `row`, by the role's name.
QVariant tile(OnSetLogic &logic, int row, const QByteArray &role)
{
    // Looks up the role number by name through roleNames().key(role). A name missing from
    // roleNames() gives QHash's default key 0, so the call then reads role 0 instead of failing.
    const PhaseRowModel *model = logic.phases();
    return model->data(model->index(row, 0), model->roleNames().key(role));
}
} // namespace

// Each test gets a fresh TempProfile and a fixed clock from init(), and both are dropped in
// cleanup(), so records and time never carry over from one test to the next.
class TestOnSetLogic : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProfile> m_profile;
    // The fixed "now" handed to Clock in init(); shoot dates are built relative to its date, and
    // the home tests rely on its 18:00 time.
    QDateTime m_now;

    // Valid only between init() and cleanup(), since m_profile is created and reset there.
    ModelContext *context() const { return m_profile->context(); }

    Shoot *addShoot(const QString &title, const QDateTime &date, ShootType type = ShootType::interview,
                    bool indoor = true)
    {
        // The Shoot is set in Lisboa with its other text fields empty, passed to the context's
        // insert, and whatever insert returns is handed back.
        return context()->insert(new Shoot(title, QString(), type, date, QStringLiteral("Lisboa"), indoor, false,
                                           QString(), QString(), QString()));
    }
    // Shots given as "M" (must-have) or "n" (nice to have), upper case when done.
    static void addShots(Shoot *shoot, const QString &pattern)
    {
        // The counter is each shot's position and title number, so a shot's index in orderedShots
        // matches its letter's place in the pattern; e.g. "nMm" gives Shot 0 open nice-to-have,
        // Shot 1 done must-have, Shot 2 open must-have.
        int order = 0;
        for (QChar c : pattern) {
            auto *shot = new Shot(order, QStringLiteral("A"), QStringLiteral("Shot %1").arg(order), ShotSize::wide,
                                  ShotAngle::eye, std::nullopt, QStringLiteral("24mm"),
                                  c.toLower() == u'm' ? ShotPriority::mustHave : ShotPriority::niceToHave, 5, false);
            // Priority comes from the lower-cased letter, while done is set only for the
            // upper-case forms.
            shot->setDone(c == u'M' || c == u'N');
            shoot->addShot(shot);
            ++order;
        }
    }

private slots:
    void init()
    {
        // A new profile per test keeps records added by one test out of the next.
        m_profile = std::make_unique<TempProfile>();
        QVERIFY(m_profile->isOpen());
        // A fixed "now": 12 March 2026, 18:00 in Lisbon (tests run with TZ=Europe/Lisbon).
        m_now = QDateTime(QDate(2026, 3, 12), QTime(18, 0));
        // The lambda captures the fixed instant by value, so every Clock read during the test
        // returns the same moment.
        const qint64 micros = Clock::toMicros(m_now);
        Clock::setSource([micros] { return micros; });
    }
    void cleanup()
    {
        // Clears the fixed source set in init() before the profile is dropped.
        Clock::setSource({});
        m_profile.reset();
    }

    void defaultPhase_data()
    {
        // Columns: day offset from m_now's date, time of day, shot pattern, and the expected raw
        // phase name.
        QTest::addColumn<int>("days");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shots");
        QTest::addColumn<QString>("phase");
        // Same day with nothing done gives arrival at any hour, even with no shots at all; any
        // done shot gives rolling, even a week back; another day with nothing done gives prep,
        // whether tomorrow or yesterday.
        QTest::newRow("today, nothing done") << 0 << QTime(9, 0) << "mn"
                                             << "arrival";
        QTest::newRow("today, no shots") << 0 << QTime(23, 59) << ""
                                         << "arrival";
        QTest::newRow("today, one done") << 0 << QTime(9, 0) << "mN"
                                         << "rolling";
        QTest::newRow("tomorrow") << 1 << QTime(0, 0) << "mn"
                                  << "prep";
        QTest::newRow("yesterday, late") << -1 << QTime(23, 59) << "mn"
                                         << "prep";
        QTest::newRow("last week, one done") << -7 << QTime(9, 0) << "Mn"
                                             << "rolling";
    }
    void defaultPhase()
    {
        QFETCH(int, days);
        QFETCH(QTime, time);
        QFETCH(QString, shots);
        QFETCH(QString, phase);
        Shoot *shoot = addShoot(QStringLiteral("S"), QDateTime(m_now.date().addDays(days), time));
        addShots(shoot, shots);
        // First checks the static rule on its own, then the same rule through a live OnSetLogic.
        QCOMPARE(QString::fromLatin1(EnumTraits<ChecklistPhase>::raw(OnSetLogic::defaultPhase(shoot, m_now))), phase);

        OnSetLogic logic(context());
        logic.setShoot(shoot);
        // setShoot alone leaves the phase at setup; only appear() applies the default phase.
        QCOMPARE(logic.phaseRaw(), QStringLiteral("setup")); // until it comes on screen
        logic.appear();
        QCOMPARE(logic.phaseRaw(), phase);
    }

    void nextShot_data()
    {
        QTest::addColumn<QString>("shots");
        // Rows are traced by index: "nnmm" gives 2, the first open must-have ahead of the open
        // nice-to-have at 0; "MnMn" has no open must-have, so the first open nice-to-have, 1,
        // wins.
        QTest::addColumn<int>("next"); // position in shot order, -1 for none
        QTest::newRow("must-have before earlier nice-to-have") << "nnmm" << 2;
        QTest::newRow("first must-have done") << "nMm" << 2;
        QTest::newRow("all must-haves done") << "MnMn" << 1;
        QTest::newRow("all done") << "MN" << -1;
        QTest::newRow("no shots") << "" << -1;
    }
    void nextShot()
    {
        QFETCH(QString, shots);
        QFETCH(int, next);
        Shoot *shoot = addShoot(QStringLiteral("S"), m_now);
        addShots(shoot, shots);
        Shot *found = OnSetLogic::nextShot(shoot);
        // A null result is compared as -1, matching the data's "none".
        QCOMPARE(found ? int(shoot->orderedShots().indexOf(found)) : -1, next);
    }

    // The header, the badges and the next shot follow the records as they change.
    void countsFollowTheRecords()
    {
        Shoot *shoot = addShoot(QStringLiteral("S"), m_now);
        OnSetLogic logic(context());
        logic.setShoot(shoot);
        // An empty shoot shows "0/0" counts and counts as having its must-haves done, since it has
        // none.
        QCOMPARE(logic.shotCount(), QStringLiteral("0/0"));
        QCOMPARE(logic.mustHaveCount(), QStringLiteral("★ 0/0"));
        QVERIFY(logic.mustHavesDone());
        for (int row = 0; row < logic.phases()->rowCount(); ++row) // no items at all: every badge is a tick
            QCOMPARE(tile(logic, row, "remaining").toString(), QStringLiteral("✓"));

        // Records added after setShoot must still reach the counts and tiles.
        addShots(shoot, QStringLiteral("mmn"));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::rolling, QStringLiteral("Room tone"), 10));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::rolling, QStringLiteral("Backups"), 11));
        QSignalSpy changed(&logic, &OnSetLogic::changed);
        QSignalSpy lists(&logic, &OnSetLogic::listsChanged);
        // The spies are made only after the additions, so listsChanged arrives once the event loop
        // runs; QTRY_VERIFY spins it until the signal lands.
        QTRY_VERIFY(lists.count() > 0);
        QCOMPARE(logic.shotCount(), QStringLiteral("0/3"));
        QCOMPARE(logic.mustHaveCount(), QStringLiteral("★ 0/2"));
        QVERIFY(!logic.mustHavesDone());
        // Row 3 is the rolling tile (row 2 is setup, per the next test); its two unticked items
        // show "2".
        QCOMPARE(tile(logic, 3, "remaining").toString(), QStringLiteral("2"));
        // A screen reader hears the count in words, not the tick.
        QVERIFY(tile(logic, 3, "spoken").toString().endsWith(QStringLiteral(", 2 left")));

        const QList<Shot *> shots = shoot->orderedShots();
        // Cleared so the checks below see only what the ticks emit.
        changed.clear();
        lists.clear();
        shots.at(0)->setDone(true);
        QVERIFY(changed.count() > 0); // at once, not after a reload
        QCOMPARE(logic.shotCount(), QStringLiteral("1/3"));
        // With shot 0 done, the open must-have at 1 is next; once that is done too, no must-have
        // is open, so the nice-to-have at 2 follows.
        QCOMPARE(logic.nextShotObject(), shots.at(1));
        shots.at(1)->setDone(true);
        QCOMPARE(logic.mustHaveCount(), QStringLiteral("★ 2/2"));
        QVERIFY(logic.mustHavesDone());
        QCOMPARE(logic.nextShotObject(), shots.at(2));
        shots.at(2)->setDone(true);
        QCOMPARE(logic.nextShotObject(), nullptr);
        // With every shot done there is no next shot and the title is empty.
        QCOMPARE(logic.nextTitle(), QString());
        shoot->items(ChecklistPhase::rolling).at(0)->setDone(true);
        shoot->items(ChecklistPhase::rolling).at(1)->setDone(true);
        QCOMPARE(tile(logic, 3, "allDone").toBool(), true);
        QVERIFY(tile(logic, 3, "spoken").toString().endsWith(QStringLiteral(", all done")));
        // Spins the event loop so any deferred listsChanged from the ticks would be counted before
        // asserting none came.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(lists.count(), 0); // ticks rebuild no rows
    }

    // Choosing a phase changes the two tiles involved and no other; a tick
    // changes its own phase's tile. The tiles are never rebuilt.
    void phaseTilesChangeOneByOne()
    {
        Shoot *shoot = addShoot(QStringLiteral("S"), m_now);
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::wrap, QStringLiteral("Backups"), 0));
        OnSetLogic logic(context());
        logic.setShoot(shoot);
        // Sets setup explicitly, since without appear() the tile layout is checked against a known
        // choice.
        logic.setPhaseRaw(QStringLiteral("setup"));
        PhaseRowModel *model = logic.phases();
        // The tester checks the model's consistency through every change made below.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(tile(logic, 2, "key").toString(), QStringLiteral("setup"));
        QVERIFY(tile(logic, 2, "selected").toBool());

        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        // Flattens each dataChanged range, from top-left row to bottom-right row, into single row
        // numbers, sorted; e.g. one signal for row 3 and one for row 2 gives {2, 3}.
        auto changedRows = [&changed] {
            QList<int> rows;
            for (const auto &args : changed)
                for (int r = args.at(0).value<QModelIndex>().row(); r <= args.at(1).value<QModelIndex>().row(); ++r)
                    rows << r;
            std::sort(rows.begin(), rows.end());
            return rows;
        };

        logic.setPhaseRaw(QStringLiteral("rolling"));
        // Only the old choice (setup, row 2) and the new one (rolling, row 3) report a change.
        QCOMPARE(changedRows(), QList<int>({2, 3}));
        QVERIFY(!tile(logic, 2, "selected").toBool());
        QVERIFY(tile(logic, 3, "selected").toBool());

        changed.clear();
        logic.setPhaseRaw(QStringLiteral("rolling")); // the chosen one again: nothing
        QCOMPARE(changed.size(), 0);

        // The wrap line ticked: only the wrap tile says so, at once.
        shoot->items(ChecklistPhase::wrap).first()->setDone(true);
        // The list holds only signals since the clear at 213, as the repeat at 214 emitted none;
        // row 4 is the wrap tile.
        QCOMPARE(changedRows(), QList<int>({4}));
        QCOMPARE(tile(logic, 4, "remaining").toString(), QStringLiteral("✓"));
        // Across the whole test no reset and no inserted rows, so tiles keep their identity.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 0);
    }

    void nextLineNamesTheTechnique()
    {
        Shoot *shoot = addShoot(QStringLiteral("S"), m_now);
        // Plain leaves the optional argument empty, while Moving gives "pushIn", which the checks
        // below treat as the technique.
        auto *plain = new Shot(0, QStringLiteral("A"), QStringLiteral("Plain"), ShotSize::wide, ShotAngle::eye,
                               std::nullopt, QStringLiteral("24mm"), ShotPriority::mustHave, 5, false);
        auto *moving = new Shot(1, QStringLiteral("A"), QStringLiteral("Moving"), ShotSize::closeUp, ShotAngle::eye,
                                QStringLiteral("pushIn"), QStringLiteral("50mm"), ShotPriority::mustHave, 5, false);
        shoot->addShot(plain);
        shoot->addShot(moving);
        OnSetLogic logic(context());
        logic.setShoot(shoot);
        QCOMPARE(logic.nextTitle(), QStringLiteral("Plain"));
        QCOMPARE(logic.nextLine(), QString()); // no third line without a technique
        plain->setDone(true);
        // Once Plain is done, Moving is next, and its line starts with the size label and the
        // lens.
        QVERIFY(logic.nextLine().startsWith(QStringLiteral("Close-up · 50mm · ")));
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        // Switching the app language changes the line without setting the shoot again.
        QVERIFY(logic.nextLine().startsWith(QStringLiteral("Grande plano · 50mm · ")));
    }

    // The card always asks the video engine, for the shoot's light, type and the stored region.
    void settingsInput_data()
    {
        // region is the stored text; expectedRegion is what that text is read as, with "NTSC" in
        // the last row read as pal50Hz.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("indoor");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("expectedRegion");
        // Light follows indoor/outdoor (bright interior or bright sun), and look follows the shoot
        // type.
        QTest::newRow("indoor interview, PAL")
            << int(ShootType::interview) << true << "pal50Hz" << int(LightCondition::brightInterior)
            << int(Look::cinematic) << int(Region::pal50Hz);
        QTest::newRow("outdoor social, NTSC")
            << int(ShootType::social) << false << "ntsc60Hz" << int(LightCondition::brightSun) << int(Look::standard)
            << int(Region::ntsc60Hz);
        QTest::newRow("unknown region reads PAL")
            << int(ShootType::wedding) << false << "NTSC" << int(LightCondition::brightSun) << int(Look::cinematic)
            << int(Region::pal50Hz);
    }
    void settingsInput()
    {
        QFETCH(int, type);
        QFETCH(bool, indoor);
        QFETCH(QString, region);
        QFETCH(int, light);
        QFETCH(int, look);
        QFETCH(int, expectedRegion);
        // Stored as text so Preferences::instance().region() at 286 reads it back.
        storePreferenceText(QStringLiteral("region"), region);
        Preferences::instance().setAppMode(AppMode::photo); // never changes the card
        Shoot *shoot = addShoot(QStringLiteral("S"), m_now, ShootType(type), indoor);
        // A photo medium on the shoot is set too, and still the expected input stays a video one.
        shoot->setMediumRaw(QStringLiteral("photo"));

        OnSetLogic logic(context());
        logic.setShoot(shoot);
        QCOMPARE(logic.lightIndex(), light);
        const ExposureCalculator::Setup setup = ExposureCalculator::Setup::defaultSetup(); // empty kit
        // Built by hand: profile sCinetone and the lens's widest aperture hold in every row; only
        // light, look and region vary.
        CalculatorInput expected;
        expected.light = LightCondition(light);
        expected.look = Look(look);
        expected.region = Region(expectedRegion);
        expected.profile = PictureProfile::sCinetone;
        expected.aperture = setup.lens.maxAperture;
        // std::nullopt means no picked light, so the shoot's default light is used.
        QCOMPARE(OnSetLogic::settingsInput(shoot, std::nullopt, Preferences::instance().region(), setup), expected);
        // The card's result must be the engine's own calculation on that same input.
        QCOMPARE(logic.result(), ExposureCalculator::calculate(expected, setup));

        // A picked light replaces the default and reaches the result.
        logic.setLightIndex(int(LightCondition::streetNight));
        expected.light = LightCondition::streetNight;
        QCOMPARE(logic.result(), ExposureCalculator::calculate(expected, setup));
        // Preferences is a single instance shared by all tests, so region and mode are set back to
        // PAL and video before the next row.
        Preferences::instance().setRegion(Region::pal50Hz);
        Preferences::instance().setAppMode(AppMode::video);
    }

    void phaseAndChecklist()
    {
        Shoot *shoot = addShoot(QStringLiteral("S"), m_now);
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::wrap, QStringLiteral("Backups"), 1));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::gear, QStringLiteral("Tripod"), 0));
        OnSetLogic logic(context());
        logic.setShoot(shoot);
        // Shown in the starting setup phase.
        QVERIFY(logic.settingsShown());
        logic.setPhaseRaw(QStringLiteral("wrap"));
        QVERIFY(!logic.settingsShown());
        // Only the wrap line belongs to wrap; the gear line is left out.
        QCOMPARE(logic.items().size(), 1);
        QCOMPARE(logic.checklistTitle(), QStringLiteral("Wrap"));
        logic.setPhaseRaw(QStringLiteral("gear")); // not a phase of the day
        QCOMPARE(logic.phaseRaw(), QStringLiteral("wrap"));
        logic.setPhaseRaw(QStringLiteral("rolling"));
        // The rolling list gets its own title rather than the phase name.
        QCOMPARE(logic.checklistTitle(), QStringLiteral("Don't forget"));
        QVERIFY(logic.settingsShown());
        // Together with the checks above, the card shows in setup and rolling only.
        for (const char *p : {"prep", "arrival"}) {
            logic.setPhaseRaw(QString::fromLatin1(p));
            QVERIFY(!logic.settingsShown());
        }

        // The list's rows: the shots only while rolling, then the title and the phase's lines.
        addShots(shoot, QStringLiteral("mn"));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::rolling, QStringLiteral("Room tone"), 2));
        // Waits for the new shots to reach the logic, as the list update needs the event loop.
        QTRY_COMPARE(logic.shots().size(), 2);
        const OnSetRowsModel *rows = logic.rows();
        auto kinds = [rows] {
            QStringList out;
            for (int i = 0; i < rows->rowCount(); ++i)
                out << rows->data(rows->index(i), OnSetRowsModel::KindRole).toString();
            return out;
        };
        // The phase is still arrival from the loop above; with no arrival lines there is only the
        // title row, and firstRecordRow is -1 when no record row exists.
        QCOMPARE(kinds(), QStringList{"title"});
        QCOMPARE(rows->firstRecordRow(), -1);
        logic.setPhaseRaw(QStringLiteral("rolling"));
        // While rolling the shots come first, then the title, then the rolling line.
        QCOMPARE(kinds(), (QStringList{"shot", "shot", "title", "item"}));
        // rowOf gives the row showing a record: shot 1 at row 1, the rolling line at row 3, after
        // the two shots and the title.
        QCOMPARE(rows->rowOf(shoot->orderedShots().at(1)), 1);
        QCOMPARE(rows->rowOf(shoot->items(ChecklistPhase::rolling).first()), 3);
        logic.setPhaseRaw(QStringLiteral("wrap"));
        QCOMPARE(kinds(), (QStringList{"title", "item"}));
        // In wrap the first record sits right after the title, at row 1.
        QCOMPARE(rows->firstRecordRow(), 1);
    }

    void homeNextShoot_data()
    {
        // Each shoot is titled "d" plus its day offset.
        QTest::addColumn<QList<int>>("days"); // shoot days from today, in insertion order
        QTest::addColumn<QString>("next");    // title ("d<days>") or empty
        QTest::addColumn<QStringList>("others");
        // A shoot still ahead wins over past ones; one earlier today still counts as next; with
        // only past shoots the latest, d-2, is next and the rest are listed in insertion order.
        QTest::newRow("yesterday and in 3 days") << QList<int>{-1, 3} << "d3" << QStringList{"d-1"};
        QTest::newRow("earlier today still counts") << QList<int>{0, 5} << "d0" << QStringList{"d5"};
        QTest::newRow("only past: the latest") << QList<int>{-9, -2, -5} << "d-2" << QStringList{"d-9", "d-5"};
        QTest::newRow("one past shoot") << QList<int>{-30} << "d-30" << QStringList{};
        QTest::newRow("none") << QList<int>{} << "" << QStringList{};
    }
    void homeNextShoot()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, next);
        QFETCH(QStringList, others);
        // Today's shoot is at 08:00, before m_now's 18:00, so it is already past the clock; the
        // others are at noon.
        for (int d : days)
            addShoot(QStringLiteral("d%1").arg(d),
                     QDateTime(m_now.date().addDays(d), d == 0 ? QTime(8, 0) : QTime(12, 0)));
        OnSetHomeLogic logic(context());
        auto *found = qobject_cast<Shoot *>(logic.nextObject());
        // A null next shoot compares as the empty title.
        QCOMPARE(found ? found->title() : QString(), next);
        QStringList kinds;
        QStringList listed;
        // Each row is a map with a "kind"; "other" rows also carry the shoot under "shoot".
        for (const QVariant &v : logic.rows()) {
            const QVariantMap row = v.toMap();
            kinds << row.value(QStringLiteral("kind")).toString();
            if (row.value(QStringLiteral("kind")) == QLatin1String("other"))
                listed << qobject_cast<Shoot *>(row.value(QStringLiteral("shoot")).value<QObject *>())->title();
        }
        QCOMPARE(listed, others);
        // No shoots at all gives a single "empty" row; otherwise the others header appears exactly
        // when there are other shoots.
        if (next.isEmpty())
            QCOMPARE(kinds, QStringList{QStringLiteral("empty")});
        else
            QCOMPARE(kinds.contains(QStringLiteral("othersHeader")), !others.isEmpty());
    }

    void homeFollowsTheStore()
    {
        OnSetHomeLogic logic(context());
        // With no shoots stored the home starts empty.
        QVERIFY(logic.isEmpty());
        QSignalSpy spy(&logic, &OnSetHomeLogic::rowsChanged);
        Shoot *later = addShoot(QStringLiteral("later"), m_now.addDays(10));
        QTRY_COMPARE(logic.nextObject(), later);
        // A nearer future shoot takes over as next.
        Shoot *sooner = addShoot(QStringLiteral("sooner"), m_now.addDays(2));
        QTRY_COMPARE(logic.nextObject(), sooner);
        // Changing the date on the record alone, outside the home logic, must move "next" back to
        // the later shoot.
        sooner->setDate(m_now.addDays(20)); // re-dated elsewhere
        QTRY_COMPARE(logic.nextObject(), later);
        // At least one rowsChanged per store change: two inserts and a re-date.
        QVERIFY(spy.count() >= 3);
    }

    void fieldGuideRows()
    {
        FieldGuideLogic logic;
        // The areas of the cards listed, each once, in the order shown.
        auto areas = [&logic] {
            QStringList out;
            for (const QVariant &v : logic.cards())
                if (out.isEmpty() || out.last() != v.toMap().value(QStringLiteral("area")).toString())
                    out << v.toMap().value(QStringLiteral("area")).toString();
            return out;
        };
        // Sixteen cards with no query.
        QCOMPARE(logic.cards().size(), 16);
        QCOMPARE(areas(), (QStringList{"light", "sound", "camera", "people", "logistics"}));
        // The query "echo" leaves only cards of the sound area.
        logic.setQuery(QStringLiteral("echo"));
        QCOMPARE(areas(), QStringList{QStringLiteral("sound")});
        QCOMPARE(logic.cards().first().toMap().value(QStringLiteral("areaTitle")).toString(), QStringLiteral("Sound"));
        // A card looked up by key; its three fixes are numbered "1" to "3" as text.
        const QVariantMap card = FieldGuideLogic::card(QStringLiteral("wind"));
        const QVariantList fixes = card.value(QStringLiteral("fixes")).toList();
        QCOMPARE(fixes.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fixes.at(i).toMap().value(QStringLiteral("number")).toString(), QString::number(i + 1));
        // An unknown key gives an empty map.
        QVERIFY(FieldGuideLogic::card(QStringLiteral("nope")).isEmpty());
    }
};

QTEST_MAIN(TestOnSetLogic)
#include "tst_onsetlogic.moc"
