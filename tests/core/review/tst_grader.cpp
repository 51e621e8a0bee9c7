/*
 * Tests the shared parts of ReviewGrader: the percentage formatter, the ND advice text, log-gamma
 * detection, the face-count threshold, which checks grade() returns for photos and videos and in
 * what order, and the three plots built by timeline(). Each test builds a ClipMetrics from the
 * GraderFixtures helpers, changes only the fields under test, and compares the grader's output
 * with fixed figures. The data-driven tests pair a _data slot, which declares columns and rows,
 * with the slot of the same name, which QtTest runs once per row.
 */
#include "GraderFixtures.h"

#include "core/review/ReviewMath.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <span>

using namespace GraderFixtures;

// QtTest runs each private slot as a separate test function, and a slot ending in _data supplies
// the rows for the slot with the same base name.
class TestGrader : public QObject {
    Q_OBJECT

private slots:
    void pct_data();
    void pct();
    void ndText();
    void looksLog_data();
    void looksLog();
    void facesToJudge_data();
    void facesToJudge();
    void checksOfEachKind();
    void failuresFirstThenRunOrder();
    void neverEmpty();
    void exposureTimeline();
    void motionTimeline();
    void audioTimeline();
};

namespace {

// Keeps only the ids, in the same order, so a test can compare which checks ran and in what
// sequence without comparing any texts.
QList<CheckID> ids(const QList<ReviewCheck> &checks)
{
    QList<CheckID> out;
    for (const ReviewCheck &c : checks)
        out.append(c.id);
    return out;
}

// Every measurement present and healthy, so that every check of the kind applies and passes.
ClipMetrics everything(ReviewKind kind)
{
    ClipMetrics m = video(20);
    m.media.kind = kind;
    // With these arguments the holds test expects a move that is held still at both ends, so
    // smoothness and holds are judged and pass.
    m.motion = move(2, 6, 2);
    m.horizonDegrees = {0.2, 0.3, 0.1};
    FaceSample face;
    face.rect = QRectF(0.4, 0.2, 0.2, 0.3);
    face.quality = 0.8;
    face.sharpnessRatio = 1.2;
    // Ten checked frames need three faces before faces are judged, as facesToJudge shows, so three
    // identical faces is just enough for framing and face focus.
    m.faceFramesChecked = 10;
    m.faces = {face, face, face};
    m.hasAudioTrack = true;
    m.audio = AudioStats{-6, -18, -60, {-20, -18}};
    // At 1/500 s against 50 mm the shutter is well inside the 1/50 safe time the photo tests use,
    // and ISO 200 is far below their high-ISO limits.
    m.media.exposureTime = 1.0 / 500;
    m.media.focal35 = 50;
    m.media.iso = 200;
    return m;
}

} // namespace

void TestGrader::pct_data()
{
    // Rows pin the formatting: below 10% one decimal is kept (0.004 gives 0.4%, 0.05 gives 5.0%),
    // from 10% the figure is whole (0.125 is 12.5 and rounds up to 13%), zero and a tiny negative
    // both print 0% rather than -0%, and NaN or infinity print a dash.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0%";
    QTest::newRow("small") << 0.004 << "0.4%";
    QTest::newRow("five per cent keeps its decimal") << 0.05 << "5.0%";
    QTest::newRow("ten per cent is whole") << 0.1 << "10%";
    QTest::newRow("rounds half away") << 0.125 << "13%";
    QTest::newRow("whole") << 1.0 << "100%";
    QTest::newRow("tiny negative is not minus zero") << -0.001 << "0%";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "—";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "—";
}

void TestGrader::pct()
{
    QFETCH(double, fraction);
    QFETCH(QString, text);
    // pct is static, so no grader or clip is needed here.
    QCOMPARE(ReviewGrader::pct(fraction), text);
}

void TestGrader::ndText()
{
    // The sony() context gets advice naming a filter size, while canon() gets the generic wording.
    QCOMPARE(grader(video(), sony()).ndText(), L("your 82mm ND", "o teu ND de 82mm"));
    QCOMPARE(grader(video(), canon()).ndText(), L("an ND filter", "um filtro ND"));
}

void TestGrader::looksLog_data()
{
    // Rows show that a gamma named in the file decides on its own: S-Log3 with normal contrast is
    // log, HLG with a flat picture is not. Without a name, a flat picture counts only when blacks
    // are lifted (p5 0.1 yes, 0.07 no), when a spread of 0.55 (0.25 to 0.8) is not reached, and
    // not for the 0.45 to 0.9 row even though its spread is narrower. A photo is never log.
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<QString>("gamma"); // null: the file names no gamma
    QTest::addColumn<double>("p5");
    QTest::addColumn<double>("p95");
    QTest::addColumn<bool>("log");
    QTest::newRow("named log, normal picture") << false << "S-Log3" << 0.02 << 0.95 << true;
    QTest::newRow("named not log, flat picture") << false << "HLG" << 0.1 << 0.6 << false;
    QTest::newRow("flat, lifted, unclipped") << false << QString() << 0.1 << 0.6 << true;
    QTest::newRow("normal contrast") << false << QString() << 0.02 << 0.95 << false;
    QTest::newRow("blacks not lifted") << false << QString() << 0.07 << 0.6 << false;
    QTest::newRow("range at the limit") << false << QString() << 0.25 << 0.8 << false;
    QTest::newRow("whites too high") << false << QString() << 0.45 << 0.9 << false;
    QTest::newRow("a photo never") << true << QString() << 0.1 << 0.6 << false;
}

void TestGrader::looksLog()
{
    QFETCH(bool, isPhoto);
    QFETCH(QString, gamma);
    QFETCH(double, p5);
    QFETCH(double, p95);
    QFETCH(bool, log);
    // One frame, so the means are the row's own figures.
    ClipMetrics m = isPhoto ? photo() : video(1);
    for (FrameStats &f : m.frames) {
        f.p5 = p5;
        f.p95 = p95;
    }
    // A null gamma leaves the capture source unset, so the grader must infer log from the
    // percentiles; any other value creates a source carrying that name.
    if (!gamma.isNull()) {
        m.media.source = CaptureSource{};
        m.media.source->gamma = gamma;
    }
    QCOMPARE(grader(m).looksLog(), log);
    // A clip with no frames is never judged log, since there are no percentiles to average.
    QVERIFY(!grader(video(0)).looksLog());
}

void TestGrader::facesToJudge_data()
{
    // Rows show the number of detected faces needed grows with the frames checked: 3 of 10, 6 of
    // 20 and 10 of 35, each tested one below and at the threshold. A photo with one checked frame
    // needs one face.
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("judged");
    QTest::newRow("photo with one face") << true << 1 << 1 << true;
    QTest::newRow("photo without") << true << 1 << 0 << false;
    QTest::newRow("10 stills need 3: 2") << false << 10 << 2 << false;
    QTest::newRow("10 stills need 3: 3") << false << 10 << 3 << true;
    QTest::newRow("20 stills need 6: 5") << false << 20 << 5 << false;
    QTest::newRow("20 stills need 6: 6") << false << 20 << 6 << true;
    QTest::newRow("35 stills need 10: 9") << false << 35 << 9 << false;
    QTest::newRow("35 stills need 10: 10") << false << 35 << 10 << true;
}

void TestGrader::facesToJudge()
{
    QFETCH(bool, isPhoto);
    QFETCH(int, checked);
    QFETCH(int, found);
    QFETCH(bool, judged);
    ClipMetrics m = isPhoto ? photo() : video();
    m.faceFramesChecked = checked;
    // Every face gets a different first field and the same centred rectangle, quality 0.8 and
    // ratio 1.0, so only the count decides.
    for (int i = 0; i < found; ++i)
        m.faces.append(FaceSample{double(i), QRectF(0.4, 0.2, 0.2, 0.3), 0.8, 1.0});
    // faces() returns every found face once the threshold is met, and an empty list below it.
    QCOMPARE(grader(m).faces().size(), judged ? found : 0);
}

void TestGrader::checksOfEachKind()
{
    using enum CheckID;
    // With every measurement present, these lists fix the full set and the order of checks: eight
    // for a photo and sixteen for a video, always ending with the file check.
    const QList<ReviewCheck> photoChecks = ReviewGrader::grade(everything(ReviewKind::photo), sony(), Region::pal50Hz);
    QCOMPARE(ids(photoChecks),
             (QList<CheckID>{exposure, highlights, horizon, framing, faceFocus, handheldShutter, highISO, file}));
    const QList<ReviewCheck> videoChecks = ReviewGrader::grade(everything(ReviewKind::video), sony(), Region::pal50Hz);
    QCOMPARE(ids(videoChecks),
             (QList<CheckID>{exposure, highlights, exposureStability, whiteBalance, shake, smoothness, holds, horizon,
                             framing, faceFocus, audioClipping, audioLevel, audioNoise, duration, frameRate, file}));
    for (const auto &list : {photoChecks, videoChecks})
        for (const ReviewCheck &c : list) {
            // The file check is always informational; every other check must pass and carry no
            // advice, and a failure message is built from the offending check's id.
            QCOMPARE(c.status, c.id == file ? CheckStatus::info : CheckStatus::pass);
            QVERIFY2(!c.fix, qPrintable(rawValue(c.id)));
        }
}

void TestGrader::failuresFirstThenRunOrder()
{
    ClipMetrics m = video(10);
    for (FrameStats &f : m.frames) {
        f.meanLuma = 0.1; // underexposed: a failure
        f.crushed = 0.5;
        f.clipped = 0.02; // a highlights warning
    }
    for (int i = 1; i <= 40; ++i) // jitter without a move: a shake warning
        m.motion.append({i * 0.1, i % 2 ? 0.08 : -0.08, 0});
    // The jitter must fall in the warning band (above 0.05, at most 0.12, as in the shake tests)
    // with no move detected, or the statuses expected below would not hold.
    const auto summary =
        ReviewMath::motionSummary(std::span(m.motion.constData(), size_t(m.motion.size())), m.media.duration);
    QVERIFY(summary && summary->jitter > 0.05 && summary->jitter <= 0.12 && !summary->hasMove);

    using enum CheckID;
    const QList<ReviewCheck> checks = ReviewGrader::grade(m, sony(), Region::pal50Hz);
    // Sorting is by status first and run order second: the exposure failure, then the highlights
    // and shake warnings, then the passes, then the infos. audioLevel runs before duration in the
    // full video list but moves behind frameRate here because it is info. Move, horizon, face and
    // the other audio checks are absent because their data is.
    QCOMPARE(ids(checks), (QList<CheckID>{exposure, highlights, shake, exposureStability, whiteBalance, duration,
                                          frameRate, audioLevel, file}));
    QList<CheckStatus> statuses;
    for (const ReviewCheck &c : checks)
        statuses.append(c.status);
    using enum CheckStatus;
    QCOMPARE(statuses, (QList<CheckStatus>{fail, warn, warn, pass, pass, pass, pass, info, info}));
}

void TestGrader::neverEmpty()
{
    // A default ClipMetrics carries no measurements at all, yet grade() still returns the file
    // check, so the result is never empty.
    ClipMetrics bare;
    bare.media.kind = ReviewKind::photo;
    QCOMPARE(ids(ReviewGrader::grade(bare, canon(), Region::ntsc60Hz)), QList<CheckID>{CheckID::file});
    bare.media.kind = ReviewKind::video;
    // No sound track is itself reported; a clip of no length is too short.
    QCOMPARE(ids(ReviewGrader::grade(bare, canon(), Region::ntsc60Hz)),
             (QList<CheckID>{CheckID::duration, CheckID::audioLevel, CheckID::file}));
}

void TestGrader::exposureTimeline()
{
    ClipMetrics m = video(0);
    // The expected points fit the first argument scaled by 100 as the value and the last argument
    // as the time: frame(0.5, 0, 0, 2) becomes {2, 50}.
    m.frames = {frame(0.5, 0, 0, 2), frame(0.25, 0, 0, 0), frame(0.1, 0, 0, 2), frame(0.75, 0, 0, 1)};
    const ReviewTimeline t = ReviewGrader::timeline(m);
    // Time order; frames of the same time keep their order.
    QCOMPARE(t.exposure, (QList<TimePoint>{{0, 25}, {1, 75}, {2, 50}, {2, 10}}));
}

void TestGrader::motionTimeline()
{
    ClipMetrics m = video();
    m.motion = move(1, 3, 1);
    // A sideways speed of 2.0 sits above the 1.5 cut-off that the loop below uses to skip samples
    // that are not camera moves.
    m.motion.insert(5, MotionSample{0.55, 2.0, 0}); // too fast to be a camera move
    const auto summary =
        ReviewMath::motionSummary(std::span(m.motion.constData(), size_t(m.motion.size())), m.media.duration);
    QVERIFY(summary);
    const ReviewTimeline t = ReviewGrader::timeline(m);
    // The outlier is dropped, so the plot has one point fewer than the samples and exactly one
    // point per smoothed speed.
    QCOMPARE(t.motion.size(), m.motion.size() - 1);
    QCOMPARE(t.motion.size(), summary->smoothedSpeed.size());
    for (qsizetype i = 0, k = 0; i < m.motion.size(); ++i) {
        if (m.motion[i].vx >= 1.5)
            continue;
        QCOMPARE(t.motion[k].t, m.motion[i].time);
        // Each plotted value is the summary's smoothed speed times 100, at the time of the sample
        // it came from.
        QCOMPARE(t.motion[k].v, summary->smoothedSpeed[k] * 100);
        ++k;
    }

    m.motion.resize(3); // too few samples for a summary
    QVERIFY(ReviewGrader::timeline(m).motion.isEmpty());
}

void TestGrader::audioTimeline()
{
    ClipMetrics m = video();
    // Without audio statistics there is no audio plot.
    QVERIFY(ReviewGrader::timeline(m).audio.isEmpty());
    m.audio = AudioStats{-1, -20, -50, {-80, -60, -12.5}};
    // Three levels are spread to times 0, 0.5 and 1.0; the -80 reading is plotted as -60 while
    // -12.5 is kept.
    QCOMPARE(ReviewGrader::timeline(m).audio, (QList<TimePoint>{{0, -60}, {0.5, -60}, {1.0, -12.5}}));
}

QTEST_GUILESS_MAIN(TestGrader)
#include "tst_grader.moc"
