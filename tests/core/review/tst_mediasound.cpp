/*
 * Tests the audio meter on hand-built interleaved float buffers, and the whole analysis on files
 * made by ffmpeg and read through MediaReader. Meter::add takes chunks of samples, windowFrames
 * and windowLevels show how the samples were cut into windows and how loud each window was, and
 * finish returns optional stats with a peak, level points and a noise figure. Every fixture is
 * written into one temporary folder owned by the test object, and initTestCase checks that the
 * folder is valid before any test uses it.
 */
#include "MediaFiles.h"
#include "core/review/AudioAnalyzer.h"
#include "platform/MediaReader.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

class TestMediaSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowLength_data();
    void windowLength();
    void louderChannelCounts();
    void windowsSpanChunks();
    void levels_data();
    void levels();
    void files_data();
    void files();
    void readsTenMinutesAtMost();

private:
    QString make(const QString &name, const QStringList &args);
    // Holds every fixture for the whole run; QTemporaryDir deletes the folder when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

void TestMediaSound::initTestCase() { QVERIFY(m_dir.isValid()); }

// Runs ffmpeg to make a fixture in the temporary folder.
QString TestMediaSound::make(const QString &name, const QStringList &args)
{
    const QString path = m_dir.filePath(name);
    MediaFiles::ffmpeg(path, args);
    return path;
}

void TestMediaSound::windowLength_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    // A window is 50 ms of frames: 48000 × 0.05 = 2400, 44100 × 0.05 = 2205 and 8000 × 0.05 = 400.
    // Without a rate the window is a single frame, and zero channels are counted as one.
    QTest::newRow("48 kHz") << 48000.0 << 2 << 2400;
    QTest::newRow("44.1 kHz") << 44100.0 << 1 << 2205;
    QTest::newRow("8 kHz") << 8000.0 << 1 << 400;
    QTest::newRow("no rate") << 0.0 << 1 << 1;
    QTest::newRow("no channels is one") << 8000.0 << 0 << 400;
}

void TestMediaSound::windowLength()
{
    QFETCH(double, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);
    AudioAnalyzer::Meter meter;
    // Sizes the buffer with at least one channel, so the zero-channel row still holds 400 frames
    // and fills exactly one window.
    const std::vector<float> samples(size_t(frames) * std::max(channels, 1), 0.5f);
    meter.add(samples.data(), int(samples.size()), channels, rate);
    QCOMPARE(meter.windowFrames(), frames);
    QCOMPARE(meter.windowLevels().size(), size_t(1));
    // A constant 0.5 fills exactly one window, so there is one level and it equals that amplitude.
    QCOMPARE(meter.windowLevels().front(), 0.5);
}

void TestMediaSound::louderChannelCounts()
{
    // Left silent, right at 0.25: the channels are not mixed.
    AudioAnalyzer::Meter meter;
    std::vector<float> samples;
    for (int f = 0; f < 800; ++f) {
        samples.push_back(0.f);
        // Alternating signs make the right channel swing ±0.25. At 8 kHz, 800 frames fill two
        // 400-frame windows, which gives the two levels.
        samples.push_back(f % 2 ? 0.25f : -0.25f);
    }
    meter.add(samples.data(), int(samples.size()), 2, 8000);
    QCOMPARE(meter.windowLevels(), std::vector<double>({0.25, 0.25}));
    const auto stats = meter.finish();
    QVERIFY(stats);
    // The peak is 20·log10(0.25) ≈ −12.04 dB. Both sides are rounded to hundredths so that small
    // floating-point differences do not fail the test.
    QCOMPARE(std::round(stats->peakDB * 100), std::round(20 * std::log10(0.25) * 100));
}

void TestMediaSound::windowsSpanChunks()
{
    // 300 + 300 frames of a 400-frame window: one window, the rest dropped; a
    // trailing half frame is ignored; later chunks keep the first format.
    AudioAnalyzer::Meter meter;
    const std::vector<float> chunk(300, 1.f);
    meter.add(chunk.data(), 300, 1, 8000);
    // After 300 frames no window is complete yet, so no stats are returned.
    QVERIFY(!meter.finish());
    meter.add(chunk.data(), 300, 2, 48000);
    QCOMPARE(meter.windowFrames(), 400);
    QCOMPARE(meter.windowLevels().size(), size_t(1));
}

void TestMediaSound::levels_data()
{
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<double>("db");
    QTest::newRow("full-scale square") << 1.f << 0.0;
    // Digital silence is reported at a −120 dB floor rather than minus infinity.
    QTest::newRow("digital silence") << 0.f << -120.0;
}

void TestMediaSound::levels()
{
    QFETCH(float, amplitude);
    QFETCH(double, db);
    AudioAnalyzer::Meter meter;
    // One second at 8 kHz is 8000 / 400 = 20 windows, which the stats group into 2 level points.
    // The sign flips every 4 samples, so the square wave has a period of 8 samples.
    std::vector<float> samples(8000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 4) % 2 ? amplitude : -amplitude;
    meter.add(samples.data(), int(samples.size()), 1, 8000);
    const auto stats = meter.finish();
    QVERIFY(stats);
    QCOMPARE(stats->peakDB, db);
    QCOMPARE(stats->levels.size(), 2);
    for (double level : stats->levels)
        QCOMPARE(level, db);
}

void TestMediaSound::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hasTrack");
    QTest::addColumn<bool>("hasStats");
    QTest::addColumn<int>("levelPoints");
    QTest::addColumn<double>("peakDB");

    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25"};
    QTest::newRow("no sound") << "silent.mp4" << picture + QStringList{"-t", "1", "-an"} << false << false << 0 << 0.0;
    QTest::newRow("tone in a clip") << "tone.mp4"
                                    << picture + QStringList{"-f",        "lavfi",
                                                             "-i",        "sine=frequency=1000:sample_rate=48000",
                                                             "-t",        "2",
                                                             "-shortest", "-c:a",
                                                             "aac"}
                                    << true << true << 4 << -18.0;
    QTest::newRow("clipped tone") << "clipped.wav"
                                  << QStringList{"-f",   "lavfi",    "-i",  "sine=frequency=1000:sample_rate=8000",
                                                 "-t",   "1",        "-af", "volume=30dB",
                                                 "-c:a", "pcm_s16le"}
                                  << true << true << 2 << 0.0;
    QTest::newRow("shorter than a window")
        << "short.mov"
        << picture + QStringList{"-f",   "lavfi",    "-i", "anullsrc=r=48000", "-t", "1", "-af", "atrim=duration=0.03",
                                 "-c:a", "pcm_s16le"}
        << true << false << 0 << 0.0;
}

void TestMediaSound::files()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    QFETCH(bool, hasTrack);
    QFETCH(bool, hasStats);
    QFETCH(int, levelPoints);
    QFETCH(double, peakDB);
    MediaReader reader;
    QVERIFY(reader.open(make(name, args), nullptr));
    const AudioAnalyzer::Result result = AudioAnalyzer::analyze(reader);
    QCOMPARE(result.hasTrack, hasTrack);
    QCOMPARE(result.stats.has_value(), hasStats);
    if (!hasStats)
        return;
    // A lossy encoder pads the sound a little and moves its peak.
    QVERIFY2(std::abs(result.stats->levels.size() - levelPoints) <= 1,
             qPrintable(QString::number(result.stats->levels.size())));
    QVERIFY2(std::abs(result.stats->peakDB - peakDB) < 1.5, qPrintable(QString::number(result.stats->peakDB)));
}

void TestMediaSound::readsTenMinutesAtMost()
{
    // 15 minutes at 8 kHz: 600 s of 400-frame windows, 10 windows per point.
    MediaReader reader;
    QVERIFY(reader.open(
        make("long.wav", {"-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "900", "-c:a", "pcm_s16le"}), nullptr));
    const AudioAnalyzer::Result result = AudioAnalyzer::analyze(reader);
    QVERIFY(result.stats);
    // 600 s × 8000 / 400 = 12000 windows, and at 10 windows a point that makes 1200 points. The
    // last 300 s are not read.
    QCOMPARE(result.stats->levels.size(), 1200);
    QCOMPARE(result.stats->noiseDB, -120.0);
}

QTEST_GUILESS_MAIN(TestMediaSound)
#include "tst_mediasound.moc"
