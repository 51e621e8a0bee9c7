/*
 * Checks the typed views that records compute from their raw stored fields: enum parsing with
 * fallbacks, ordered and phase-filtered children, a progress fraction, and decoded review
 * contents. Records are either built bare or made through Records, which parents every object made
 * by make() to one QObject so they are all deleted together when the test returns. addShot and
 * addItem set a child's fields before attaching it to a shoot. Each data-driven test pairs a _data
 * function that fills named columns with a body that fetches them by name, so the enum columns
 * need the metatype declarations at the top.
 */
#include "ChecklistItem.h"
#include "LessonProgress.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"

#include <QTest>
#include <cmath>
#include <memory>

// QTest columns and QFETCH/QTEST carry their values in QVariant, which needs these enums
// registered as metatypes.
Q_DECLARE_METATYPE(ShotSize)
Q_DECLARE_METATYPE(ShotAngle)
Q_DECLARE_METATYPE(ShotPriority)

// The typed views that records derive from their stored fields. Records are
// used here without a store: the views read fields and relationships only.
class TestRecordViews : public QObject {
    Q_OBJECT

private slots:
    void shootFallbacks();
    void shotFallbacks_data();
    void shotFallbacks();
    void orderedShots();
    void checklistByPhase();
    void completion_data();
    void completion();
    void reviewKind();
    void reviewContents();
    void unreadableReviewContents();
};

namespace {
// Owns the records of one test; the shoot's lists only point at them.
struct Records {
    // Parent of every record made below; destroying it at the end of a test deletes them all.
    QObject owner;
    // T must be a QObject with a default constructor. Ownership passes to owner, so callers must
    // not delete the result.
    template <class T> T *make()
    {
        auto *r = new T();
        r->setParent(&owner);
        return r;
    }
};

// Order and title are set before addShot, so the shoot receives a complete child. The returned
// pointer stays owned by records.
Shot *addShot(Records &records, Shoot *shoot, qint64 order, const QString &title)
{
    Shot *shot = records.make<Shot>();
    shot->setOrder(order);
    shot->setTitle(title);
    shoot->addShot(shot);
    return shot;
}

// phaseRaw is stored exactly as given, so tests can feed empty or wrongly cased phases.
ChecklistItem *addItem(Records &records, Shoot *shoot, const QString &phaseRaw, qint64 order, const QString &text)
{
    ChecklistItem *item = records.make<ChecklistItem>();
    item->setPhaseRaw(phaseRaw);
    item->setOrder(order);
    item->setText(text);
    shoot->addChecklistItem(item);
    return item;
}

// Collects one label per record in list order: title() for Shot and text() for any other type,
// which in this file is ChecklistItem. if constexpr keeps the branch for the other type from being
// compiled.
template <class T> QStringList titles(const QList<T *> &list)
{
    QStringList out;
    for (const T *r : list) {
        if constexpr (std::is_same_v<T, Shot>)
            out << r->title();
        else
            out << r->text();
    }
    return out;
}

// Every text field gets the same placeholder, so two calls with equal id and status build checks
// that compare equal.
ReviewCheck check(CheckID id, CheckStatus status)
{
    ReviewCheck c;
    c.id = id;
    c.status = status;
    c.value = L("v");
    c.what = L("w");
    c.why = L("y");
    return c;
}
} // namespace

// Parsing the medium is exact: a capitalised, empty, upper-case or trailing-space raw value all
// read as video, the same as the default. The shoot type falls back to interview in the same way.
void TestRecordViews::shootFallbacks()
{
    Shoot shoot;
    QCOMPARE(shoot.mediumRaw(), QStringLiteral("video"));
    QCOMPARE(shoot.medium(), ShootMedium::video);
    shoot.setMediumRaw("photo");
    QCOMPARE(shoot.medium(), ShootMedium::photo);
    for (const char *raw : {"Photo", "", "PHOTO", "photo "}) {
        shoot.setMediumRaw(raw);
        QCOMPARE(shoot.medium(), ShootMedium::video);
    }

    shoot.setShootTypeRaw("");
    QCOMPARE(shoot.shootType(), ShootType::interview);
    shoot.setShootTypeRaw("RealEstate");
    QCOMPARE(shoot.shootType(), ShootType::interview);
    shoot.setShootTypeRaw("realEstate");
    QCOMPARE(shoot.shootType(), ShootType::realEstate);
}

void TestRecordViews::shotFallbacks_data()
{
    QTest::addColumn<QString>("sizeRaw");
    QTest::addColumn<QString>("angleRaw");
    QTest::addColumn<QString>("priorityRaw");
    QTest::addColumn<ShotSize>("size");
    QTest::addColumn<ShotAngle>("angle");
    QTest::addColumn<ShotPriority>("priority");

    // Every failing row expects the same three fallbacks, so each field falls back on its own, not
    // only on empty input.
    QTest::newRow("empty") << ""
                           << ""
                           << "" << ShotSize::medium << ShotAngle::eye << ShotPriority::niceToHave;
    QTest::newRow("wrong case") << "CloseUp"
                                << "Low"
                                << "MustHave" << ShotSize::medium << ShotAngle::eye << ShotPriority::niceToHave;
    QTest::newRow("unknown words") << "tight"
                                   << "dutch"
                                   << "essential" << ShotSize::medium << ShotAngle::eye << ShotPriority::niceToHave;
    // These last two rows cover values that parse, so a view that always returned its fallback
    // would fail here.
    QTest::newRow("known") << "extremeCloseUp"
                           << "overhead"
                           << "mustHave" << ShotSize::extremeCloseUp << ShotAngle::overhead << ShotPriority::mustHave;
    QTest::newRow("nice to have") << "wide"
                                  << "low"
                                  << "niceToHave" << ShotSize::wide << ShotAngle::low << ShotPriority::niceToHave;
}

void TestRecordViews::shotFallbacks()
{
    QFETCH(QString, sizeRaw);
    QFETCH(QString, angleRaw);
    QFETCH(QString, priorityRaw);
    Shot shot;
    shot.setSizeRaw(sizeRaw);
    shot.setAngleRaw(angleRaw);
    shot.setPriorityRaw(priorityRaw);
    // QTEST compares against the named column of the current row.
    QTEST(shot.size(), "size");
    QTEST(shot.angle(), "angle");
    QTEST(shot.priority(), "priority");
    // Reading never rewrites what is stored.
    QCOMPARE(shot.sizeRaw(), sizeRaw);
}

void TestRecordViews::orderedShots()
{
    Records records;
    Shoot *shoot = records.make<Shoot>();
    QVERIFY(shoot->orderedShots().isEmpty());
    // Shots are added out of order, so the sorted view must reorder them: orders 2, 0, 1 become
    // zero, one, two.
    addShot(records, shoot, 2, "two");
    addShot(records, shoot, 0, "zero");
    addShot(records, shoot, 1, "one");
    QCOMPARE(titles(shoot->orderedShots()), QStringList({"zero", "one", "two"}));

    // Equal orders keep the relationship's order, and negative orders sort first.
    addShot(records, shoot, 1, "one again");
    // The three shots with order 1 must come out in the order they were added, which requires a
    // stable sort.
    addShot(records, shoot, 1, "one more");
    addShot(records, shoot, -5, "first");
    QCOMPARE(titles(shoot->orderedShots()), QStringList({"first", "zero", "one", "one again", "one more", "two"}));
    // The relationship itself is left in its own order.
    QCOMPARE(shoot->shots().first()->title(), QStringLiteral("two"));
}

void TestRecordViews::checklistByPhase()
{
    Records records;
    Shoot *shoot = records.make<Shoot>();
    // The expected lists show that an empty or wrongly cased phase ("" and "Prep") lands in prep.
    // Each phase sorts by order with ties kept in insertion order: "no phase" and "pack" both have
    // order 3 and keep the sequence they were added in.
    addItem(records, shoot, "gear", 0, "tripod");
    addItem(records, shoot, "prep", 5, "charge");
    addItem(records, shoot, "", 3, "no phase");
    addItem(records, shoot, "rolling", 7, "record room tone");
    addItem(records, shoot, "Prep", 1, "odd case");
    addItem(records, shoot, "prep", 3, "pack");
    addItem(records, shoot, "rolling", 6, "slate");

    QCOMPARE(titles(shoot->items(ChecklistPhase::prep)), QStringList({"odd case", "no phase", "pack", "charge"}));
    QCOMPARE(titles(shoot->items(ChecklistPhase::rolling)), QStringList({"slate", "record room tone"}));
    QCOMPARE(titles(shoot->items(ChecklistPhase::gear)), QStringList({"tripod"}));
    QVERIFY(shoot->items(ChecklistPhase::wrap).isEmpty());

    // Every item lands in exactly one phase.
    int total = 0;
    // The sizes summed over every phase must equal the checklist size, so no item is dropped or
    // counted twice.
    for (ChecklistPhase phase : EnumTraits<ChecklistPhase>::all) {
        const auto items = shoot->items(phase);
        total += items.size();
        if (phase != ChecklistPhase::prep)
            QVERIFY(!titles(items).contains("no phase"));
    }
    QCOMPARE(total, shoot->checklist().size());
}

void TestRecordViews::completion_data()
{
    QTest::addColumn<bool>("cardsRead");
    QTest::addColumn<int>("bestScore");
    QTest::addColumn<int>("quizTotal");
    QTest::addColumn<bool>("drillDone");
    QTest::addColumn<double>("completion"); // to 5 places

    // The expected values fit three equal thirds: cards read, best score over quiz total, and
    // drill done. For example, 3 of 4 with cards gives 1/3 + 0.75/3 = 0.58333. A quiz total of 0
    // adds nothing, which is why the no-quiz row gives 2/3.
    QTest::newRow("fresh") << false << 0 << 0 << false << 0.0;
    QTest::newRow("cards only") << true << 0 << 0 << false << 0.33333;
    QTest::newRow("3 of 4 and cards") << true << 3 << 4 << false << 0.58333;
    QTest::newRow("all, perfect quiz") << true << 5 << 5 << true << 1.0;
    QTest::newRow("no quiz, both flags") << true << 0 << 0 << true << 0.66667;
    QTest::newRow("1 of 3 only") << false << 1 << 3 << false << 0.11111;
}

void TestRecordViews::completion()
{
    QFETCH(bool, cardsRead);
    QFETCH(int, bestScore);
    QFETCH(int, quizTotal);
    QFETCH(bool, drillDone);
    QFETCH(double, completion);
    LessonProgress progress;
    progress.setCardsRead(cardsRead);
    progress.setBestScore(bestScore);
    progress.setQuizTotal(quizTotal);
    progress.setDrillDone(drillDone);
    // Rounding to five places absorbs floating error: 7/12 = 0.583333… times 1e5 is 58333.33,
    // which rounds to 58333 and gives 0.58333.
    QCOMPARE(std::round(progress.completion() * 1e5) / 1e5, completion);
    // A complete lesson must be exactly 1.0, not merely close, so this compares the unrounded
    // value.
    if (completion == 1.0)
        QCOMPARE(progress.completion(), 1.0);
}

void TestRecordViews::reviewKind()
{
    // A record with no kind set reads as video. Only the exact lowercase photo reads as photo.
    ReviewRecord record;
    QCOMPARE(record.kind(), ReviewKind::video);
    record.setKindRaw("photo");
    QCOMPARE(record.kind(), ReviewKind::photo);
    record.setKindRaw("PHOTO");
    QCOMPARE(record.kind(), ReviewKind::video);
    record.setKindRaw("");
    QCOMPARE(record.kind(), ReviewKind::video);
}

void TestRecordViews::reviewContents()
{
    ReviewRecord record;
    ReviewCheck withFix = check(CheckID::exposure, CheckStatus::warn);
    withFix.fix = L("Open up a stop.", "Abre um stop.");
    const QList<ReviewCheck> checks = {check(CheckID::shake, CheckStatus::fail), withFix,
                                       check(CheckID::holds, CheckStatus::warn),
                                       check(CheckID::file, CheckStatus::info)};
    // The checks are stored as JSON bytes and decoded on each call to checks(), which must return
    // an equal list in the same order. count() tallies statuses over that list: two warns among
    // the four checks.
    record.setChecksData(ReviewCheck::listToJsonBytes(checks));
    QCOMPARE(record.checks(), checks);
    QCOMPARE(record.count(CheckStatus::fail), 1);
    QCOMPARE(record.count(CheckStatus::warn), 2);
    QCOMPARE(record.count(CheckStatus::pass), 0);
    QCOMPARE(record.count(CheckStatus::info), 1);

    ReviewTimeline timeline;
    // Fractional and negative values must come back equal after encoding, and motion stays an
    // empty series.
    timeline.exposure = {{0, 45}, {1, 47.5}};
    timeline.audio = {{0.5, -22}};
    record.setTimelineData(timeline.toJsonBytes());
    QCOMPARE(record.timeline(), timeline);

    // adviceNote holds no value until its data field contains a readable encoding.
    QVERIFY(!record.adviceNote());
    const L note("Shot on a phone.", "Filmado com um telemóvel.");
    record.setAdviceNoteData(note.toJsonBytes());
    QCOMPARE(record.adviceNote(), std::optional(note));

    // Nothing is cached: a new value in the field is read at once.
    record.setChecksData(ReviewCheck::listToJsonBytes({check(CheckID::horizon, CheckStatus::pass)}));
    QCOMPARE(record.count(CheckStatus::fail), 0);
    QCOMPARE(record.count(CheckStatus::pass), 1);
}

void TestRecordViews::unreadableReviewContents()
{
    ReviewRecord record;
    // A fresh record has empty checks data, which decodes to an empty list, zero for every status,
    // and a default timeline.
    QVERIFY(record.checksData().isEmpty());
    QVERIFY(record.checks().isEmpty());
    for (CheckStatus s : EnumTraits<CheckStatus>::all)
        QCOMPARE(record.count(s), 0);
    QCOMPARE(record.timeline(), ReviewTimeline());

    // One bad element makes the whole list unreadable.
    record.setChecksData(R"([{"id":"shake","status":"pass","value":{"en":"a","pt":"a"},)"
                         R"("what":{"en":"a","pt":"a"},"why":{"en":"a","pt":"a"}},{"id":"nope"}])");
    // The first element is valid, yet the result is empty, not a one-element list.
    QVERIFY(record.checks().isEmpty());

    // This timeline lacks the audio series, so it is unreadable and reads as empty in all three
    // series.
    record.setTimelineData(R"({"exposure":[{"t":0,"v":1}],"motion":[]})");
    const ReviewTimeline timeline = record.timeline();
    QVERIFY(timeline.exposure.isEmpty() && timeline.motion.isEmpty() && timeline.audio.isEmpty());

    // An advice note without its pt text is unreadable, and empty bytes give no note either.
    record.setAdviceNoteData(QByteArray(R"({"en":"only English"})"));
    QVERIFY(!record.adviceNote());
    record.setAdviceNoteData(QByteArray());
    QVERIFY(!record.adviceNote());
}

// No application object is created, since these tests use no event loop.
QTEST_APPLESS_MAIN(TestRecordViews)
#include "tst_recordviews.moc"
