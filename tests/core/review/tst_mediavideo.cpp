#include "MediaFiles.h"
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sched.h>
#include <thread>

class TestMediaVideo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void kind_data();
    void kind();
    void samplingPlan_data();
    void samplingPlan();
    void codecName_data();
    void codecName();
    void clip();
    void panning_data();
    void panning();
    void rotated();
    void longClipFramesMatchTheirTimes_data();
    void longClipFramesMatchTheirTimes();
    void truncatedTail();
    void sizeChangesMidStream();
    void cutFile_data();
    void cutFile();
    void cutOnAPicture_data();
    void cutOnAPicture();
    void failures_data();
    void failures();
    void noPictureDecodes_data();
    void noPictureDecodes();
    void cutShortSameOnAnyMachine_data();
    void cutShortSameOnAnyMachine();

private:
    QString make(const QString &name, const QStringList &args);
    QTemporaryDir m_dir;
};

void TestMediaVideo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath("prefs.ini"));
}

QString TestMediaVideo::make(const QString &name, const QStringList &args)
{
    const QString path = m_dir.filePath(name);
    MediaFiles::ffmpeg(path, args);
    return path;
}

void TestMediaVideo::kind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind"); // -1 for nothing
    QTest::newRow("mov") << "a.mov" << int(ReviewKind::video);
    QTest::newRow("mp4") << "a.MP4" << int(ReviewKind::video);
    QTest::newRow("sound only") << "a.m4a" << int(ReviewKind::video);
    QTest::newRow("jpg") << "a.jpg" << int(ReviewKind::photo);
    QTest::newRow("heic") << "a.heic" << int(ReviewKind::photo);
    // Containers the engine reads, whatever the MIME database calls them.
    QTest::newRow("MPEG-TS, a translation file to the desktop") << "a.ts" << int(ReviewKind::video);
    QTest::newRow("MXF") << "a.mxf" << int(ReviewKind::video);
    QTest::newRow("AVCHD") << "00001.MTS" << int(ReviewKind::video);
    QTest::newRow("Blu-ray MPEG-TS") << "a.m2ts" << int(ReviewKind::video);
    QTest::newRow("camera RAW") << "a.ARW" << int(ReviewKind::photo);
    QTest::newRow("text") << "a.txt" << -1;
    QTest::newRow("no extension") << "movie" << -1;
}

void TestMediaVideo::kind()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    const auto k = MediaAnalyzer::kind("/nowhere/" + name);
    QCOMPARE(k ? int(*k) : -1, kind);
}

void TestMediaVideo::samplingPlan_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("tail"); // motion times from the tail start on
    QTest::addColumn<double>("tailStart");
    QTest::newRow("2 s: 12 stills on motion times") << 2.0 << 48 << 0 << 0.0;
    QTest::newRow("0.03 s: stills share milliseconds") << 0.03 << 30 << 0 << 0.0;
    QTest::newRow("15 s: no tail") << 15.0 << 216 << 0 << 0.0;
    QTest::newRow("16 s") << 16.0 << -1 << 12 << 15.0;
    QTest::newRow("20 s") << 20.0 << -1 << 36 << 17.0;
}

void TestMediaVideo::samplingPlan()
{
    QFETCH(double, duration);
    QFETCH(int, requested);
    QFETCH(int, tail);
    QFETCH(double, tailStart);
    const MediaAnalyzer::SamplingPlan plan = MediaAnalyzer::samplingPlan(duration);
    QVERIFY(std::is_sorted(plan.requestedMs.begin(), plan.requestedMs.end()));
    QVERIFY(std::adjacent_find(plan.requestedMs.begin(), plan.requestedMs.end()) == plan.requestedMs.end());
    if (requested >= 0)
        QCOMPARE(int(plan.requestedMs.size()), requested);
    // Past 15 s only the tail's motion times and stills are requested.
    QSet<qint64> tailMs;
    for (int k = 0; k < tail; ++k)
        tailMs.insert(qint64((tailStart + k / 12.0) * 1000));
    for (const qint64 ms : plan.requestedMs)
        if (ms >= 15000)
            QVERIFY2(tailMs.contains(ms) || plan.stillMs.contains(ms), qPrintable(QString::number(ms)));
    for (const qint64 ms : tailMs)
        QVERIFY(std::binary_search(plan.requestedMs.begin(), plan.requestedMs.end(), ms));
    QCOMPARE(std::count_if(plan.requestedMs.begin(), plan.requestedMs.end(), [&](qint64 ms) { return ms < 15000; }) > 0,
             true);
    QVERIFY(plan.stillMs.size() <= 36);
}

void TestMediaVideo::codecName_data()
{
    QTest::addColumn<QByteArray>("fourcc");
    QTest::addColumn<QString>("name");
    QTest::newRow("avc1") << QByteArray("avc1") << "H.264";
    QTest::newRow("hev1") << QByteArray("hev1") << "HEVC";
    QTest::newRow("hvc1") << QByteArray("hvc1") << "HEVC";
    QTest::newRow("ap4h") << QByteArray("ap4h") << "ProRes";
    QTest::newRow("apcs") << QByteArray("apcs") << "ProRes";
    QTest::newRow("ap4x") << QByteArray("ap4x") << "ap4x";
    QTest::newRow("avc3") << QByteArray("avc3") << "avc3";
    QTest::newRow("trailing space") << QByteArray("mp4 ") << "mp4";
    QTest::newRow("not ASCII") << QByteArray("a\xe9xy") << "?";
    QTest::newRow("MPEG-TS stream type") << QByteArray("\x1b\0\0\0", 4) << "?";
}

void TestMediaVideo::codecName()
{
    QFETCH(QByteArray, fourcc);
    QFETCH(QString, name);
    const auto b = reinterpret_cast<const unsigned char *>(fourcc.constData());
    const std::uint32_t code = (std::uint32_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    QCOMPARE(MediaAnalyzer::codecName(code), name);
}

void TestMediaVideo::clip()
{
    const QString path =
        make("clip.mp4", {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-f", "lavfi", "-i",
                          "sine=frequency=1000", "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"});
    QList<double> progress;
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, [&progress](double p) { progress.append(p); });
    const ClipMetrics &m = out.metrics;
    QCOMPARE(m.media.kind, ReviewKind::video);
    QCOMPARE(qRound(m.media.duration * 10), 20);
    QCOMPARE(m.media.fps, 25.0);
    QCOMPARE(m.media.width, 320);
    QCOMPARE(m.media.height, 240);
    QCOMPARE(m.media.codec, std::optional<QString>("H.264"));
    QVERIFY(!m.media.exposureTime && !m.media.iso);

    // Every one of the 48 requested times gives a frame near it, in order.
    QCOMPARE(m.frames.size(), 48);
    for (qsizetype i = 1; i < m.frames.size(); ++i)
        QVERIFY(m.frames[i].time >= m.frames[i - 1].time);
    QVERIFY(m.frames.first().meanLuma > 0.05 && m.frames.first().meanLuma < 0.95);
    QVERIFY(m.motion.size() >= 20);
    QCOMPARE(m.faceFramesChecked, 36);
    QVERIFY(out.thumbnail && out.thumbnail->startsWith("\xff\xd8"));
    QVERIFY(m.hasAudioTrack);
    QVERIFY(m.audio && !m.audio->levels.isEmpty());

    // After results 8, 16 ... 48, then before and after the sound.
    QList<double> expected;
    for (int k = 8; k <= 48; k += 8)
        expected.append(0.85 * k / 48);
    expected << 0.9 << 1.0;
    QCOMPARE(progress, expected);
}

void TestMediaVideo::panning_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("step");     // pixels a frame, even so that the chroma planes can follow
    QTest::addColumn<double>("speed"); // frame widths a second, leftwards
    QTest::newRow("small") << QSize(320, 240) << 4 << 0.3125;
    // Larger than the frames measured for motion alone, so that a still
    // (measured larger) and its neighbours differ in size.
    QTest::newRow("HD") << QSize(1280, 720) << 8 << 0.15625;
}

void TestMediaVideo::panning()
{
    // A window sliding right over a still texture at 25 frames a second: the
    // content moves left by step * 25 / width frame widths a second.
    QFETCH(QSize, window);
    QFETCH(int, step);
    QFETCH(double, speed);
    const QString texture =
        QString("nullsrc=size=%1x%2:rate=25,geq=lum='128+60*sin(X/7)*cos(Y/5)+50*sin(X*X/3000+Y/11)':"
                "cb=128:cr=128")
            .arg(window.width() + 50 * step)
            .arg(window.height());
    const QString crop = QString("crop=%1:%2:n*%3:0").arg(window.width()).arg(window.height()).arg(step);
    const QString path =
        make(QString("pan-%1.mp4").arg(QTest::currentDataTag()),
             {"-f", "lavfi", "-i", texture, "-t", "2", "-vf", crop, "-c:v", "libx264", "-pix_fmt", "yuv420p"});
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    const ClipMetrics &m = out.metrics;
    QVERIFY(m.motion.size() >= 20);
    QVERIFY(!m.hasAudioTrack && !m.audio);
    // Every pair of measured frames close enough in time gives a sample,
    // stills included.
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < m.frames.size(); ++i) {
        const double dt = m.frames[i].time - m.frames[i - 1].time;
        pairs += dt > 0.01 && dt < 0.15 ? 1 : 0;
    }
    QCOMPARE(m.motion.size(), pairs);
    QList<double> vx;
    for (const MotionSample &s : m.motion) {
        vx.append(s.vx);
        QVERIFY2(std::abs(s.vy) < 0.05, qPrintable(QString::number(s.vy)));
    }
    std::sort(vx.begin(), vx.end());
    const double median = vx[vx.size() / 2];
    QVERIFY2(std::abs(median + speed) < 0.02, qPrintable(QString::number(median)));
    for (qsizetype i = 1; i < m.motion.size(); ++i)
        QVERIFY(m.motion[i].time > m.motion[i - 1].time);
}

void TestMediaVideo::rotated()
{
    // A landscape recording with a quarter-turn display matrix plays as portrait.
    const QString path = make("rotated.mp4", {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "1", "-c:v",
                                              "libx264", "-pix_fmt", "yuv420p"});
    // The command-line tool of this FFmpeg cannot write a display matrix, so the
    // track header's matrix is set to a quarter turn in place.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype tkhd = bytes.indexOf("tkhd");
    QVERIFY(tkhd > 0 && bytes.at(tkhd + 4) == 0); // version 0 header
    const qsizetype matrix = tkhd + 4 + 4 + 4 * 5 + 8 + 2 * 4;
    const quint32 quarterTurn[9] = {0, 0x00010000, 0, 0xffff0000, 0, 0, 0, 0, 0x40000000};
    for (int i = 0; i < 9; ++i)
        for (int b = 0; b < 4; ++b)
            bytes[matrix + 4 * i + b] = char((quarterTurn[i] >> (8 * (3 - b))) & 0xff);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    QCOMPARE(out.metrics.media.width, 240);
    QCOMPARE(out.metrics.media.height, 320);
    QVERIFY(out.thumbnail);
    const QImage thumb = QImage::fromData(*out.thumbnail);
    QCOMPARE(thumb.size(), QSize(240, 320));
}

void TestMediaVideo::truncatedTail()
{
    // The index comes first, the second half of the pictures is gone: what can be
    // decoded is measured, the rest is skipped.
    const QString clip = make("faststart.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "2", "-c:v",
                                                "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart"});
    QFile file(clip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(clip, {});
    QVERIFY(!out.metrics.frames.isEmpty());
    QVERIFY(out.metrics.frames.size() < 48);
    QVERIFY(out.thumbnail);
}

// A broadcast stream may change its picture size mid-way: the decoder's
// pictures are then laid out afresh, and every frame is measured at its own
// size (two segments of different sizes and brightness, joined as MPEG-TS is).
void TestMediaVideo::sizeChangesMidStream()
{
    QByteArray joined;
    // The second part's clock goes on from the first's, as one recording's would.
    for (const auto &[size, luma, from] : {std::tuple{"160x120", 60, "0"}, std::tuple{"352x288", 180, "2"}}) {
        const QString part =
            make(QString("part-%1.ts").arg(size),
                 {"-f", "lavfi", "-i", QString("nullsrc=size=%1:rate=25,geq=lum=%2:cb=128:cr=128").arg(size).arg(luma),
                  "-t", "2", "-c:v", "libx264", "-bf", "2", "-pix_fmt", "yuv420p", "-output_ts_offset", from});
        QFile file(part);
        QVERIFY(file.open(QIODevice::ReadOnly));
        joined += file.readAll();
    }
    const QString clip = m_dir.filePath("joined.ts");
    QFile out(clip);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(joined) == joined.size());
    out.close();
    const ClipMetrics m = MediaAnalyzer::analyzeVideo(clip, {}).metrics;
    QVERIFY2(m.frames.size() >= 80, qPrintable(QString::number(m.frames.size())));
    int dark = 0, light = 0;
    for (const FrameStats &f : m.frames) {
        // Studio-range luma 60 and 180, each frame wholly one or the other.
        const double expected = f.time < 1.9 ? (60 - 16) / 219.0 : f.time > 2.1 ? (180 - 16) / 219.0 : f.meanLuma;
        QVERIFY2(std::abs(f.meanLuma - expected) < 0.02,
                 qPrintable(QString("t %1 luma %2").arg(f.time).arg(f.meanLuma)));
        (f.time < 2 ? dark : light) += 1;
    }
    QVERIFY(dark > 30 && light > 30);
}

void TestMediaVideo::cutFile_data()
{
    QTest::addColumn<double>("kept"); // share of the file's bytes left
    QTest::addColumn<bool>("cut");
    QTest::newRow("whole") << 1.0 << false;
    QTest::newRow("last 3% gone") << 0.97 << false; // under a second and under a tenth short
    QTest::newRow("last fifth gone") << 0.8 << true;
    QTest::newRow("over half gone") << 0.45 << true;
}

// A copy cut short keeps the header's length: the clip is measured and graded
// on what could be read, and the file check warns that it seems cut.
void TestMediaVideo::cutFile()
{
    QFETCH(double, kept);
    QFETCH(bool, cut);
    const QString clip = make(QString("cut-%1.mp4").arg(QTest::currentDataTag()).replace(' ', '-'),
                              {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "6", "-c:v", "libx264", "-g",
                               "25", "-pix_fmt", "yuv420p", "-movflags", "+faststart"});
    QFile file(clip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(qint64(file.size() * kept)));
    file.close();
    const ClipMetrics m = MediaAnalyzer::analyzeVideo(clip, {}).metrics;
    QCOMPARE(m.media.headerDuration.has_value(), cut);
    const auto graded = ReviewGrader::grade(m, CameraContext(), Region::pal50Hz);
    const auto fileCheck =
        std::find_if(graded.begin(), graded.end(), [](const ReviewCheck &c) { return c.id == CheckID::file; });
    QVERIFY(fileCheck != graded.end());
    if (!cut) {
        QVERIFY2(m.media.duration > 5.9, qPrintable(QString::number(m.media.duration)));
        QCOMPARE(fileCheck->status, CheckStatus::info);
        return;
    }
    QCOMPARE(*m.media.headerDuration, 6.0);
    QVERIFY2(m.media.duration > 6 * kept - 1.2 && m.media.duration < 6 * kept + 0.6,
             qPrintable(QString::number(m.media.duration)));
    QCOMPARE(fileCheck->status, CheckStatus::warn);
    QVERIFY(fileCheck->what.en.startsWith("This file seems cut"));
    QVERIFY(fileCheck->what.pt.startsWith("Este ficheiro parece cortado"));
    const auto length =
        std::find_if(graded.begin(), graded.end(), [](const ReviewCheck &c) { return c.id == CheckID::duration; });
    QVERIFY(length != graded.end());
    // Judged on what was read: under 5 s is too short to edit.
    QCOMPARE(length->status == CheckStatus::pass, m.media.duration >= 5);
}

// Byte offset of the first video packet shown at or after `seconds`, from ffprobe.
static std::optional<qint64> pictureFrom(const QString &path, double seconds)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts_time,pos", "-of",
                            "csv=p=0", path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return std::nullopt;
    for (const QString &line : QString::fromLatin1(probe.readAllStandardOutput()).trimmed().split(u'\n')) {
        const QStringList fields = line.split(u',');
        bool okTime = false, okPos = false;
        const double time = fields.value(0).toDouble(&okTime);
        const qint64 pos = fields.value(1).toLongLong(&okPos);
        if (okTime && okPos && time >= seconds - 1e-6)
            return pos;
    }
    return std::nullopt;
}

void TestMediaVideo::cutOnAPicture_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("cutAt");
    QTest::addColumn<bool>("cut");
    QTest::newRow("last second of 10 gone") << 10.0 << 9.0 << true;
    QTest::newRow("last half second of 10 gone") << 10.0 << 9.5 << false;
    QTest::newRow("last tenth of 4 s gone") << 4.0 << 3.6 << true;
}

// A copy that ends on a whole picture, short of its header's length by
// exactly the limit: a clip that ends a second early, or a tenth of its
// length early, seems cut.
void TestMediaVideo::cutOnAPicture()
{
    QFETCH(double, length);
    QFETCH(double, cutAt);
    QFETCH(bool, cut);
    const QString clip =
        make(QString("picture-cut-%1.mp4").arg(QTest::currentDataTag()).replace(' ', '-'),
             {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", QString::number(length), "-c:v", "libx264",
              "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-movflags", "+faststart"});
    const std::optional<qint64> at = pictureFrom(clip, cutAt);
    QVERIFY(at);
    QFile file(clip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(*at));
    file.close();
    const ClipMetrics m = MediaAnalyzer::analyzeVideo(clip, {}).metrics;
    QVERIFY2(m.media.headerDuration.has_value() == cut, qPrintable(QString::number(m.media.duration)));
    const auto graded = ReviewGrader::grade(m, CameraContext(), Region::pal50Hz);
    const auto fileCheck =
        std::find_if(graded.begin(), graded.end(), [](const ReviewCheck &c) { return c.id == CheckID::file; });
    QVERIFY(fileCheck != graded.end());
    QCOMPARE(fileCheck->status, cut ? CheckStatus::warn : CheckStatus::info);
    if (cut) {
        QCOMPARE(*m.media.headerDuration, length);
        QCOMPARE(m.media.duration, cutAt);
    }
}

void TestMediaVideo::longClipFramesMatchTheirTimes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QStringList>("codec");
    // B-frames that no picture refers to are left undecoded where a reference
    // picture can serve: their slice headers are read from length-prefixed
    // units (MP4) and from start codes (MPEG-TS), for H.264 and HEVC.
    QTest::newRow("H.264 in MP4, 25 fps, 3 B-frames") << "long.mp4" << 25 << QStringList{"-c:v", "libx264"};
    QTest::newRow("H.264 in MPEG-TS, 30 fps, 2 B-frames")
        << "long.ts" << 30 << QStringList{"-c:v", "libx264", "-bf", "2"};
    QTest::newRow("HEVC in MP4, 30 fps") << "long-hevc.mp4" << 30
                                         << QStringList{"-c:v", "libx265", "-x265-params", "log-level=none"};
    QTest::newRow("no B-frames, 30 fps") << "long-p.mp4" << 30 << QStringList{"-c:v", "libx264", "-bf", "0"};
}

void TestMediaVideo::longClipFramesMatchTheirTimes()
{
    QFETCH(QString, name);
    QFETCH(int, rate);
    QFETCH(QStringList, codec);
    // Each frame's brightness tells its number (N mod 50), so a frame delivered for the
    // wrong time, after a seek, a forward decode or a skipped picture, shows up.
    // Stills 5.5 s apart are reached by seeking; keyframes every second.
    const QString path =
        make(name, QStringList{"-f", "lavfi", "-i",
                               QString("nullsrc=size=64x48:rate=%1,geq=lum='16+mod(N\\,50)*4':cb=128:cr=128").arg(rate),
                               "-t", "200"} +
                       codec + QStringList{"-g", QString::number(rate), "-pix_fmt", "yuv420p"});
    QVERIFY(QFile::exists(path));
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    const MediaAnalyzer::SamplingPlan plan = MediaAnalyzer::samplingPlan(out.metrics.media.duration);
    QCOMPARE(out.metrics.frames.size(), qsizetype(plan.requestedMs.size()));
    for (qsizetype i = 0; i < out.metrics.frames.size(); ++i) {
        const FrameStats &f = out.metrics.frames[i];
        QVERIFY2(std::abs(f.time - plan.requestedMs[size_t(i)] / 1000.0) <= 1.0 / 24 + 1e-6,
                 qPrintable(QString::number(f.time)));
        const int n = int(std::lround(f.time * rate)) % 50;
        QVERIFY2(std::abs(f.meanLuma - n * 4 / 219.0) < 0.006,
                 qPrintable(QString("t %1 luma %2").arg(f.time).arg(f.meanLuma)));
    }
    QVERIFY(!out.metrics.motion.isEmpty() && out.metrics.motion.last().time > 197);
}

void TestMediaVideo::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message"); // empty: the media library's own
    QTest::newRow("sound only") << "m4a"
                                << "en"
                                << "This file has no video track.";
    QTest::newRow("sound only, Portuguese") << "m4a"
                                            << "pt"
                                            << "Este ficheiro não tem pista de vídeo.";
    QTest::newRow("not a movie") << "text"
                                 << "en"
                                 << "";
    QTest::newRow("empty file") << "empty"
                                << "en"
                                << "";
    QTest::newRow("truncated head") << "truncated"
                                    << "en"
                                    << "";
}

void TestMediaVideo::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(QString, message);
    Preferences::instance().setAppLanguage(language);
    QString path;
    if (kind == "m4a") {
        path = make("sound.m4a", {"-f", "lavfi", "-i", "sine", "-t", "1", "-c:a", "aac"});
    } else {
        const QString clip = make("whole.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "1", "-c:v",
                                                "libx264", "-pix_fmt", "yuv420p"});
        QFile whole(clip);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        path = m_dir.filePath(kind + ".mp4");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == "text")
            f.write("just some words, not a movie\n");
        else if (kind == "truncated")
            f.write(bytes.left(bytes.size() / 3)); // the index sits at the end and is lost
    }
    try {
        MediaAnalyzer::analyzeVideo(path, {});
        QFAIL("no error");
    } catch (const AnalysisFailure &failure) {
        if (message.isEmpty())
            QVERIFY(!failure.error() && !failure.description().isEmpty());
        else
            QCOMPARE(failure.description(), message);
    }
    Preferences::instance().setAppLanguage("en");
}

// Byte offset and size of the first video packet of a file, from ffprobe.
static std::optional<std::pair<qint64, qint64>> firstPicture(const QString &path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pos,size", "-of",
                            "csv=p=0", "-read_intervals", "%+#1", path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return std::nullopt;
    const QStringList fields =
        QString::fromLatin1(probe.readAllStandardOutput()).trimmed().split(u'\n').value(0).split(u',');
    bool okPos = false, okSize = false;
    const qint64 pos = fields.value(1).toLongLong(&okPos);
    const qint64 size = fields.value(0).toLongLong(&okSize);
    if (!okPos || !okSize)
        return std::nullopt;
    return std::pair(pos, size);
}

void TestMediaVideo::noPictureDecodes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << "en"
                             << "The pictures of this movie can't be decoded.";
    QTest::newRow("Portuguese") << "pt"
                                << "Não foi possível descodificar as imagens deste vídeo.";
}

// The head of a movie whose index comes first, cut inside its first picture:
// the track and its length are there, but no picture decodes. That is the
// engine's error, not a review of nothing.
void TestMediaVideo::noPictureDecodes()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    const QString clip = make("head.mp4", {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25", "-t", "10", "-c:v",
                                           "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart"});
    const auto first = firstPicture(clip);
    QVERIFY(first);
    QFile file(clip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Under 1% of the file: the index and half of the first picture.
    QVERIFY(first->first + first->second / 2 < file.size() / 100);
    QVERIFY(file.resize(first->first + first->second / 2));
    file.close();
    Preferences::instance().setAppLanguage(language);
    try {
        MediaAnalyzer::analyzeVideo(clip, {});
        QFAIL("analysed");
    } catch (const AnalysisFailure &failure) {
        QCOMPARE(failure.description(), message);
    }
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
}

void TestMediaVideo::cutShortSameOnAnyMachine_data()
{
    QTest::addColumn<QStringList>("codec");
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("extension");
    const QStringList mp4{"-movflags", "+faststart"};
    QTest::newRow("H.264 with B-frames") << QStringList{"-c:v", "libx264", "-bf", "3"} + mp4 << 0.63 << "mp4";
    QTest::newRow("H.264 without B-frames") << QStringList{"-c:v", "libx264", "-bf", "0"} + mp4 << 0.71 << "mp4";
    QTest::newRow("HEVC") << QStringList{"-c:v", "libx265", "-x265-params", "log-level=error"} + mp4 << 0.58 << "mp4";
    // A camera's AVCHD file: no index, and the last picture of a cut copy is
    // only as long as the bytes that are left.
    QTest::newRow("H.264 in MPEG-TS") << QStringList{"-c:v", "libx264", "-bf", "3", "-f", "mpegts"} << 0.63 << "mts";
    QTest::newRow("H.264 in MPEG-TS without B-frames")
        << QStringList{"-c:v", "libx264", "-bf", "0", "-f", "mpegts"} << 0.71 << "mts";
}

// A clip cut short mid-picture, measured as a machine with one core, two
// cores and all of them would: the decoder takes as many threads as the
// cores it may use, and the measurements must not depend on that.
void TestMediaVideo::cutShortSameOnAnyMachine()
{
    QFETCH(QStringList, codec);
    QFETCH(double, kept);
    QFETCH(QString, extension);
    cpu_set_t all;
    CPU_ZERO(&all);
    QVERIFY(sched_getaffinity(0, sizeof all, &all) == 0);
    std::vector<int> cores;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &all))
            cores.push_back(i);
    if (cores.size() < 2)
        QSKIP("one core only: nothing to compare");
    const QString clip = make(
        QString("short-%1.%2").arg(QTest::currentDataTag(), extension).replace(' ', '-').replace(',', ""),
        QStringList{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25", "-t", "5", "-pix_fmt", "yuv420p"} + codec);
    QFile file(clip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(qint64(file.size() * kept)));
    file.close();

    auto measuredOn = [&clip, &cores](size_t count) {
        ClipMetrics metrics;
        std::thread worker([&] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (size_t i = 0; i < count && i < cores.size(); ++i)
                CPU_SET(cores[i], &some);
            sched_setaffinity(0, sizeof some, &some);
            metrics = MediaAnalyzer::analyzeVideo(clip, {}).metrics;
        });
        worker.join();
        return metrics;
    };
    const ClipMetrics one = measuredOn(1);
    QVERIFY(!one.frames.isEmpty());
    for (const size_t count : {size_t(2), cores.size()}) {
        const ClipMetrics other = measuredOn(count);
        QCOMPARE(other.frames.size(), one.frames.size());
        QCOMPARE(other.frames.last().time, one.frames.last().time);
        QCOMPARE(other.motion.size(), one.motion.size());
        QCOMPARE(other.media.duration, one.media.duration);
        QVERIFY(other == one);
        QVERIFY(ReviewGrader::grade(other, CameraContext(), Region::pal50Hz) ==
                ReviewGrader::grade(one, CameraContext(), Region::pal50Hz));
    }
}

QTEST_GUILESS_MAIN(TestMediaVideo)
#include "tst_mediavideo.moc"
