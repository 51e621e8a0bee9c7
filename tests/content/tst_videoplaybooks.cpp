/*
 * Pins down the six video playbooks held in PlaybooksA and PlaybooksB. It checks their order and
 * identity, their per-playbook counts, that gear is sorted by level, that every shot's move
 * resolves to a technique, that texts have both languages, and a set of exact rows. videoPlaybooks
 * joins both containers in A-then-B order. byName maps the row names used by summary_data to
 * references into those containers, which is only sound because containers() shows that the
 * accessors return the stored entries themselves.
 */
#include "PlaybookTables.h"
#include "TechniqueLibrary.h"

#include <QSet>
#include <QTest>

using PhaseCounts = QMap<ChecklistPhase, int>;
using Counts = QList<int>;
// Registered so the list and map columns can pass through addColumn and QFETCH.
Q_DECLARE_METATYPE(PhaseCounts)
Q_DECLARE_METATYPE(Counts)

class TestVideoPlaybooks : public QObject {
    Q_OBJECT

private slots:
    void containers();
    void summary_data();
    void summary();
    void gearInLevelOrder();
    void movesResolve();
    void bothLanguages();
    void exactRows();
};

namespace {
using Level = GearNeed::Level;

QList<Playbook> videoPlaybooks() { return PlaybooksA::all() + PlaybooksB::all(); }

const Playbook &byName(const QString &name)
{
    // Built once, on first use, from pointers to the containers' entries. Rows must use one of
    // these six keys, because the value found is dereferenced without a check.
    static const QHash<QString, const Playbook *> names = {
        {"interview", &PlaybooksA::interview()},   {"wedding", &PlaybooksA::wedding()},
        {"event", &PlaybooksA::event()},           {"social", &PlaybooksB::social()},
        {"realEstate", &PlaybooksB::realEstate()}, {"product", &PlaybooksB::product()},
    };
    return *names.value(name);
}

bool hasBoth(const L &l) { return !l.en.isEmpty() && !l.pt.isEmpty(); }
} // namespace

void TestVideoPlaybooks::containers()
{
    const QList<ShootType> a = {ShootType::interview, ShootType::wedding, ShootType::event};
    const QList<ShootType> b = {ShootType::social, ShootType::realEstate, ShootType::product};
    QCOMPARE(PlaybooksA::all().size(), 3);
    QCOMPARE(PlaybooksB::all().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(PlaybooksA::all()[i].type, a[i]);
        QCOMPARE(PlaybooksB::all()[i].type, b[i]);
        QCOMPARE(PlaybooksA::all()[i].medium, ShootMedium::video);
        QCOMPARE(PlaybooksB::all()[i].medium, ShootMedium::video);
    }
    // The members are the entries of `all`, not copies built a second time.
    QCOMPARE(&PlaybooksA::interview(), &PlaybooksA::all()[0]);
    QCOMPARE(&PlaybooksA::wedding(), &PlaybooksA::all()[1]);
    QCOMPARE(&PlaybooksA::event(), &PlaybooksA::all()[2]);
    QCOMPARE(&PlaybooksB::social(), &PlaybooksB::all()[0]);
    QCOMPARE(&PlaybooksB::realEstate(), &PlaybooksB::all()[1]);
    QCOMPARE(&PlaybooksB::product(), &PlaybooksB::all()[2]);
    // all() must return the same object on each call, which the pointers held by byName depend on.
    QCOMPARE(&PlaybooksA::all(), &PlaybooksA::all());
}

void TestVideoPlaybooks::summary_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shots");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("mustHave");
    QTest::addColumn<Counts>("gearByLevel"); // essential, recommended, nice to have
    QTest::addColumn<Counts>("lines");       // indoor, outdoor, audio, client
    QTest::addColumn<PhaseCounts>("phases");
    QTest::addColumn<Counts>("deliverables"); // all, vertical only
    using P = ChecklistPhase;
    // Example: interview has 10 shots totalling 90 minutes, 4 of them mustHave, and 3 + 5 + 1 = 9
    // gear needs. The phases map lists only the phases that have lines.
    QTest::newRow("interview") << "interview" << 10 << 90 << 4 << Counts{3, 5, 1} << Counts{5, 3, 5, 5}
                               << PhaseCounts{{P::arrival, 1}, {P::rolling, 1}} << Counts{3, 2};
    QTest::newRow("wedding") << "wedding" << 14 << 190 << 10 << Counts{4, 4, 1} << Counts{3, 3, 4, 5}
                             << PhaseCounts{{P::prep, 1}, {P::arrival, 1}, {P::rolling, 1}} << Counts{3, 1};
    QTest::newRow("event") << "event" << 9 << 120 << 5 << Counts{2, 3, 1} << Counts{3, 2, 3, 4}
                           << PhaseCounts{{P::arrival, 1}} << Counts{3, 1};
    QTest::newRow("social") << "social" << 8 << 65 << 6 << Counts{1, 3, 0} << Counts{2, 2, 2, 3}
                            << PhaseCounts{{P::setup, 1}, {P::rolling, 1}} << Counts{2, 0};
    QTest::newRow("realEstate") << "realEstate" << 11 << 80 << 7 << Counts{2, 3, 1} << Counts{3, 2, 2, 3}
                                << PhaseCounts{{P::setup, 1}} << Counts{2, 1};
    QTest::newRow("product") << "product" << 8 << 115 << 5 << Counts{4, 2, 1} << Counts{3, 1, 1, 3}
                             << PhaseCounts{{P::setup, 1}} << Counts{3, 1};
}

void TestVideoPlaybooks::summary()
{
    QFETCH(QString, name);
    QFETCH(int, shots);
    QFETCH(int, minutes);
    QFETCH(int, mustHave);
    QFETCH(Counts, gearByLevel);
    QFETCH(Counts, lines);
    QFETCH(PhaseCounts, phases);
    QFETCH(Counts, deliverables);
    const Playbook &p = byName(name);

    QCOMPARE(p.shots.size(), shots);
    int total = 0, must = 0;
    for (const ShotTemplate &s : p.shots) {
        total += s.minutes;
        // The comparison adds 1 for each mustHave shot and 0 for each other shot.
        must += s.priority == ShotPriority::mustHave;
        QVERIFY(s.minutes > 0);
    }
    QCOMPARE(total, minutes);
    QCOMPARE(must, mustHave);

    Counts levels = {0, 0, 0};
    for (const GearNeed &g : p.gear)
        ++levels[int(g.level)];
    QCOMPARE(levels, gearByLevel);

    QCOMPARE((Counts{int(p.lightingIndoor.size()), int(p.lightingOutdoor.size()), int(p.audio.size()),
                     int(p.client.size())}),
             lines);

    PhaseCounts actual;
    for (const auto &[phase, phaseLines] : p.phases)
        actual[phase] = int(phaseLines.size());
    QCOMPARE(actual, phases);

    int vertical = 0;
    // Adds 1 for each deliverable marked verticalOnly.
    for (const DeliverableTemplate &d : p.deliverables)
        vertical += d.verticalOnly;
    QCOMPARE((Counts{int(p.deliverables.size()), vertical}), deliverables);
}

// Each gear need lists one or two distinct kinds and never GearKind::other. Levels must never
// decrease along the list, so needs with equal levels may sit side by side, but a recommended need
// may not come before an essential one.
void TestVideoPlaybooks::gearInLevelOrder()
{
    for (const Playbook &p : videoPlaybooks()) {
        for (int i = 0; i < p.gear.size(); ++i) {
            const GearNeed &g = p.gear[i];
            QVERIFY2(g.kinds.size() == 1 || g.kinds.size() == 2, qPrintable(g.name.en));
            QVERIFY2(QSet<GearKind>(g.kinds.begin(), g.kinds.end()).size() == g.kinds.size(), qPrintable(g.name.en));
            QVERIFY(!g.kinds.contains(GearKind::other));
            if (i > 0)
                QVERIFY2(int(p.gear[i - 1].level) <= int(g.level), qPrintable(g.name.en));
        }
    }
}

// Every shot must name a move that the technique library resolves. The set of used ids is compared
// exactly, so a shot with a new move, or the removal of the last shot using one, means updating
// the expected set.
void TestVideoPlaybooks::movesResolve()
{
    QSet<QString> used;
    for (const Playbook &p : videoPlaybooks()) {
        for (const ShotTemplate &s : p.shots) {
            QVERIFY2(s.move.has_value(), qPrintable(s.title.en));
            QVERIFY2(TechniqueLibrary::technique(*s.move).has_value(), qPrintable(*s.move));
            used.insert(*s.move);
        }
    }
    // The set includes catalogue ids such as crashZoom and gimbal as well as move ids.
    const QSet<QString> expected = {"lockedOff", "pan",    "tilt",    "pushIn",     "pullOut",   "truck",  "parallax",
                                    "lead",      "orbit",  "reveal",  "whipPan",    "handheld",  "aerial", "crashZoom",
                                    "dolly",     "gimbal", "heroCam", "hyperlapse", "lazySusan", "slider", "slowZoom"};
    QCOMPARE(used, expected);
}

void TestVideoPlaybooks::bothLanguages()
{
    for (const Playbook &p : videoPlaybooks()) {
        // The playbook's raw type prefixes each failure message, so the failing playbook can be
        // found.
        const QString where = rawValue(p.type) + QLatin1String(": ");
        QVERIFY2(hasBoth(p.intro), qPrintable(where));
        for (const ShotTemplate &s : p.shots)
            QVERIFY2(hasBoth(s.segment) && hasBoth(s.title) && !s.lens.isEmpty(), qPrintable(where + s.title.en));
        for (const GearNeed &g : p.gear)
            QVERIFY2(hasBoth(g.name) && hasBoth(g.why), qPrintable(where + g.name.en));
        for (const QList<L> *list : {&p.lightingIndoor, &p.lightingOutdoor, &p.audio, &p.client})
            for (const L &l : *list)
                QVERIFY2(hasBoth(l), qPrintable(where + l.en));
        for (const auto &[phase, lines] : p.phases) {
            // Playbook phases may not be gear, client or wrap, and each phase listed must have at
            // least one line with both languages.
            QVERIFY2(phase != ChecklistPhase::gear && phase != ChecklistPhase::client && phase != ChecklistPhase::wrap,
                     qPrintable(where));
            QVERIFY(!lines.isEmpty());
            for (const L &l : lines)
                QVERIFY2(hasBoth(l), qPrintable(where + l.en));
        }
        for (const DeliverableTemplate &d : p.deliverables)
            QVERIFY2(hasBoth(d.title) && hasBoth(d.length) && !d.aspect.isEmpty(), qPrintable(where + d.title.en));
    }
}

// Spot-checks entries by index, so reordering shots, gear or deliverables breaks these checks even
// when the content is unchanged.
void TestVideoPlaybooks::exactRows()
{
    const Playbook &interview = PlaybooksA::interview();
    const ShotTemplate &main = interview.shots.first();
    QCOMPARE(main.segment, L("Interview", "Entrevista"));
    QCOMPARE(main.title, L("Main interview angle, eyeline just off-lens",
                           "Ângulo principal, olhar ligeiramente ao lado da objetiva"));
    QCOMPARE(main.size, ShotSize::mediumCloseUp);
    QCOMPARE(main.angle, ShotAngle::eye);
    QCOMPARE(main.move, std::optional<QString>("lockedOff"));
    QCOMPARE(main.lens, QString("50-70mm"));
    QCOMPARE(main.priority, ShotPriority::mustHave);
    QCOMPARE(main.minutes, 30);
    QCOMPARE(interview.shots[1].title.en, QString::fromUtf8("Second angle, tighter, ~45\u00b0 to the side"));
    // The order of kinds matters: interview lists the lav mic first, while wedding puts the
    // wireless mic first.
    QCOMPARE(interview.gear[1].kinds, (QList<GearKind>{GearKind::lavMic, GearKind::wirelessMic}));
    QCOMPARE(interview.lightingIndoor.first().pt,
             QString::fromUtf8("Senta o entrevistado a 1,5\u20132 m do fundo para dar profundidade."));
    QCOMPARE(interview.deliverables[2].length, L("3 \u00d7 15 s"));
    QCOMPARE(interview.deliverables[2].aspect, QString("1:1 / 9:16"));
    QCOMPARE(interview.phases.at(ChecklistPhase::rolling).first(),
             L("Shoot B-roll that matches what they talk about.", "Filma B-roll que corresponda ao que falam."));

    // The two establishing shots that fall back to a locked-off frame when there is no way to fly.
    const ShotTemplate &venue = PlaybooksA::wedding().shots.first();
    QCOMPARE(venue.move, std::optional<QString>("aerial"));
    QCOMPARE(venue.title, L("Venue establishing shot", "Plano de estabelecimento do espaço"));
    QCOMPARE(PlaybooksB::realEstate().shots.first().move, std::optional<QString>("aerial"));
    QCOMPARE(PlaybooksA::wedding().gear[1].kinds, (QList<GearKind>{GearKind::wirelessMic, GearKind::lavMic}));
    QCOMPARE(PlaybooksA::wedding().deliverables[1].length, L("full length", "integral"));

    // Segments label shots; they do not group them.
    const QList<ShotTemplate> &estate = PlaybooksB::realEstate().shots;
    QCOMPARE(estate[9].segment, L("Lifestyle", "Estilo de vida"));
    QCOMPARE(estate.last().segment, L("Exterior"));
    QCOMPARE(estate.last().title, L("Twilight exterior with lights on", "Exterior ao anoitecer com luzes acesas"));

    const Playbook &event = PlaybooksA::event();
    // Event's second shot uses a catalogue technique, not one of the fifteen moves.
    QCOMPARE(event.shots[1].move, std::optional<QString>("hyperlapse"));
    QCOMPARE(event.shots[4].lens, QString("24-70mm"));
    QCOMPARE(event.gear[4].name, L("Handle / cage", "Pega / cage"));

    const Playbook &social = PlaybooksB::social();
    QCOMPARE(social.deliverables[0].title, L("Reels / TikToks"));
    QCOMPARE(social.deliverables[0].length, L("3 \u00d7 15\u201330 s"));
    QCOMPARE(social.deliverables[1].aspect, QString("4:5"));
    QCOMPARE(social.shots[4].angle, ShotAngle::overhead);

    const Playbook &product = PlaybooksB::product();
    QCOMPARE(product.shots.first().move, std::optional<QString>("lazySusan"));
    QCOMPARE(product.shots[3].size, ShotSize::extremeCloseUp);
    // The last gear need is at the highest level, which is consistent with the level ordering that
    // gearInLevelOrder requires.
    QCOMPARE(product.gear.last().level, Level::niceToHave);
    QCOMPARE(product.gear.last().kinds, QList<GearKind>{GearKind::gimbal});
    QCOMPARE(product.deliverables.last().title, L("Bumper"));
    QCOMPARE(product.deliverables.last().length, L("6 s"));
    QVERIFY(!product.deliverables.last().verticalOnly);
}

QTEST_APPLESS_MAIN(TestVideoPlaybooks)
#include "tst_videoplaybooks.moc"
