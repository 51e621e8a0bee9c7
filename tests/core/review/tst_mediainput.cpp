#include "MediaFiles.h"
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

// Files from outside that must be read safely, and scenes that must not be
// mistaken for camera movement or a tilted horizon.
class TestMediaInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesFilesThatOpenOthers_data();
    void refusesFilesThatOpenOthers();
    void cameraContainers_data();
    void cameraContainers();
    void tinyVideos_data();
    void tinyVideos();
    void flatLockedOffClip_data();
    void flatLockedOffClip();
    void horizon_data();
    void horizon();

private:
    QString ffmpeg(const QString &name, const QStringList &args);
    QTemporaryDir m_dir;
};

namespace {
const QString dataDir = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
}

void TestMediaInput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath("prefs.ini"));
}

QString TestMediaInput::ffmpeg(const QString &name, const QStringList &args)
{
    const QString path = m_dir.filePath(name);
    return MediaFiles::ffmpeg(path, args) ? path : QString();
}

void TestMediaInput::refusesFilesThatOpenOthers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // %1: the path of a real clip beside it
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    const QString en = "This movie can't be read. It may be damaged or in a format that isn't supported.";
    const QString pt = "Não foi possível ler este vídeo. Pode estar danificado ou num formato não suportado.";
    QTest::newRow("HLS playlist saved as mp4")
        << "playlist.mp4"
        << "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:%1\n#EXT-X-ENDLIST\n"
        << "en" << en;
    QTest::newRow("concatenation list saved as mov, Portuguese") << "list.mov"
                                                                 << "ffconcat version 1.0\nfile '%1'\n"
                                                                 << "pt" << pt;
    QTest::newRow("plain text") << "words.mp4"
                                << "just some words, not a movie\n"
                                << "en" << en;
}

void TestMediaInput::refusesFilesThatOpenOthers()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, message);
    const QString other = ffmpeg("other.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "1", "-c:v",
                                               "libx264", "-pix_fmt", "yuv420p"});
    QVERIFY(!other.isEmpty());
    const QString path = m_dir.filePath(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.arg(other).toUtf8());
    f.close();
    Preferences::instance().setAppLanguage(language);
    try {
        const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
        QFAIL(qPrintable(QString("measured %1 frames of another file").arg(out.metrics.frames.size())));
    } catch (const AnalysisFailure &failure) {
        QCOMPARE(failure.description(), message);
    }
    Preferences::instance().setAppLanguage("en");
}

void TestMediaInput::cameraContainers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args"); // applied to a 2 s H.264 clip with sound
    QTest::addColumn<QString>("codec");
    const QStringList copy{"-c", "copy", "-f", "mpegts"};
    QTest::newRow("AVCHD") << "00001.MTS" << copy << "H.264";
    QTest::newRow("Blu-ray") << "clip.m2ts" << (copy + QStringList{"-mpegts_m2ts_mode", "1"}) << "H.264";
    QTest::newRow("broadcast TS") << "clip.ts" << copy << "H.264";
    QTest::newRow("MXF") << "clip.mxf" << QStringList{"-c:v", "mpeg2video", "-c:a", "pcm_s16le", "-f", "mxf"}
                         << "MPEG-2";
}

// Camera and broadcast containers are read as videos, and their codec is named
// by its decoder: MPEG-TS keeps a stream type number where MP4 keeps letters.
void TestMediaInput::cameraContainers()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    QFETCH(QString, codec);
    const QString base = m_dir.filePath("camera-base.mp4");
    if (!QFile::exists(base))
        QVERIFY(MediaFiles::ffmpeg(base, {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-f", "lavfi", "-i",
                                          "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v", "libx264",
                                          "-pix_fmt", "yuv420p", "-c:a", "aac"}));
    const QString path = ffmpeg(name, QStringList{"-i", base} + args);
    QVERIFY(!path.isEmpty());
    QCOMPARE(MediaAnalyzer::kind(path), std::optional(ReviewKind::video));
    QVERIFY(MediaAnalyzer::isMovie(path));
    const ClipMetrics m = MediaAnalyzer::analyzeVideo(path, {}).metrics;
    QCOMPARE(m.media.codec, std::optional(codec));
    QVERIFY2(std::abs(m.media.duration - 2) < 0.2, qPrintable(QString::number(m.media.duration)));
    QVERIFY(m.frames.size() >= 40);
    QVERIFY(m.hasAudioTrack && m.audio);
    const QString summary = m.media.summary();
    QVERIFY2(std::all_of(summary.begin(), summary.end(), [](QChar c) { return c.isPrint(); }), qPrintable(summary));
    QVERIFY2(summary.contains(" · " + codec + " · "), qPrintable(summary));
}

void TestMediaInput::tinyVideos_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("codec");
    QTest::newRow("1x1") << "1x1"
                         << "png";
    QTest::newRow("2x2") << "2x2"
                         << "libx264";
    QTest::newRow("3x5") << "3x5"
                         << "png";
    QTest::newRow("8x8") << "8x8"
                         << "libx264";
    QTest::newRow("12x12") << "12x12"
                           << "libx264";
    QTest::newRow("12x2") << "12x2"
                          << "libx264";
    QTest::newRow("14x10") << "14x10"
                           << "libx264";
    QTest::newRow("2x400") << "2x400"
                           << "libx264";
}

// Pictures a few pixels wide are measured (or refused) without touching
// memory outside their buffers; run this test under valgrind to see it.
void TestMediaInput::tinyVideos()
{
    QFETCH(QString, size);
    QFETCH(QString, codec);
    // Odd sizes go through PNG pictures in QuickTime, which keep any size.
    QStringList args{
        "-f", "lavfi", "-i", "testsrc2=size=32x32:rate=25", "-vf", "scale=" + QString(size).replace('x', ':'), "-t",
        "1",  "-c:v",  codec};
    if (codec == "libx264")
        args << "-pix_fmt"
             << "yuv420p";
    const QString path = ffmpeg("tiny-" + size + (codec == "png" ? ".mov" : ".mp4"), args);
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    const QStringList wh = size.split('x');
    QCOMPARE(out.metrics.media.width, wh[0].toInt());
    QCOMPARE(out.metrics.media.height, wh[1].toInt());
    QCOMPARE(out.metrics.frames.size(), 48);
    for (const FrameStats &f : out.metrics.frames)
        QVERIFY(f.meanLuma >= 0 && f.meanLuma <= 1);
    QCOMPARE(out.metrics.faceFramesChecked, 36);
}

void TestMediaInput::flatLockedOffClip_data()
{
    QTest::addColumn<QString>("source");
    // Sensor noise that changes every frame over a wall and a sky gradient.
    QTest::newRow("white wall") << "color=c=0xd8d8d0:size=640x360:rate=25,noise=alls=4:allf=t";
    QTest::newRow("sky gradient")
        << "nullsrc=size=640x360:rate=25,geq=lum='70+Y*0.3':cb=150:cr=118,noise=alls=3:allf=t";
    QTest::newRow("dim grey, compressed") << "color=c=0x303030:size=640x360:rate=25,noise=alls=2:allf=t";
}

// A tripod shot of a surface with no detail holds still: there is nothing to
// register, so every pair counts as no movement.
void TestMediaInput::flatLockedOffClip()
{
    QFETCH(QString, source);
    const QString path =
        ffmpeg("flat.mp4", {"-f", "lavfi", "-i", source, "-t", "4", "-c:v", "libx264", "-pix_fmt", "yuv420p"});
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    QVERIFY(out.metrics.motion.size() > 40);
    for (const MotionSample &s : out.metrics.motion)
        QVERIFY2(std::hypot(s.vx, s.vy) < 0.01, qPrintable(QString("%1: %2 %3").arg(s.time).arg(s.vx).arg(s.vy)));
    const ReviewGrader grader{out.metrics, CameraContext(), Region::pal50Hz};
    const auto holds = grader.holds();
    QVERIFY(!holds || holds->status == CheckStatus::pass || holds->status == CheckStatus::info);
    const auto shake = grader.shake();
    QVERIFY(!shake || shake->status == CheckStatus::pass);
}

void TestMediaInput::horizon_data()
{
    QTest::addColumn<QString>("input"); // an image file, or a lavfi source
    QTest::addColumn<double>("turn");   // degrees, counter-clockwise
    QTest::addColumn<double>("expected");

    const QString sea = "nullsrc=size=960x540,geq=lum='if(lt(Y\\,270)\\,190-Y/8\\,70+10*sin(X/9))':cb=140:cr=120";
    QTest::newRow("test pattern") << "testsrc2=size=960x540" << 0.0 << 0.0;
    QTest::newRow("sea, level") << sea << 0.0 << 0.0;
    QTest::newRow("sea, 4 degrees") << sea << 4.0 << 4.0;
    QTest::newRow("sea, -7 degrees") << sea << -7.0 << -7.0;
    QTest::newRow("coffee") << dataDir + "coffee.png" << 0.0 << 0.0;
    QTest::newRow("astronaut") << dataDir + "astronaut.png" << 0.0 << 0.0;
    QTest::newRow("rocket") << dataDir + "rocket.jpg" << 0.0 << 0.0;
    // A level room: a floor line, a wall corner and a door, with one long
    // slanted shadow across the floor.
    const QString room = "nullsrc=size=960x540,geq=lum='if(gt(Y\\,360)\\,70\\,170)+if(between(X\\,300\\,306)\\,-80\\,0)"
                         "+if(between(X\\,620\\,740)*lt(Y\\,360)*gt(Y\\,110)\\,-60\\,0)"
                         "+if(lt(abs(Y-380-(X-100)*0.35)\\,6)\\,60\\,0)':cb=128:cr=128";
    QTest::newRow("room with a slanted shadow") << room << 0.0 << 0.0;
    QTest::newRow("room, 3 degrees") << room << 3.0 << 3.0;
}

// Level scenes read level (or no horizon at all); turned scenes read their
// turn within a degree.
void TestMediaInput::horizon()
{
    QFETCH(QString, input);
    QFETCH(double, turn);
    QFETCH(double, expected);
    QStringList args;
    const QStringList parts = input.split('#'); // a file may name a crop to start from
    if (input.startsWith('/'))
        args << "-i" << parts.first();
    else
        args << "-f"
             << "lavfi"
             << "-i" << input;
    // Turned, then cropped to the middle so that no corner of the turn shows.
    QString filter = parts.size() > 1 ? parts[1] + ",format=rgb24" : "format=rgb24";
    if (turn != 0)
        filter += QString(",rotate=%1*PI/180:fillcolor=black,crop=iw*0.7:ih*0.7").arg(-turn);
    args << "-vf" << filter + ",scale=960:-2"
         << "-frames:v"
         << "1";
    const QString path = ffmpeg(QString("scene-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'), args);
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(path);
    const QList<double> &angles = out.metrics.horizonDegrees;
    if (expected == 0) {
        QVERIFY2(angles.isEmpty() || std::abs(angles.first()) <= 1,
                 qPrintable(QString("tilted %1").arg(angles.value(0))));
    } else {
        QCOMPARE(angles.size(), 1);
        QVERIFY2(std::abs(angles.first() - expected) <= 1, qPrintable(QString::number(angles.first())));
    }
}

QTEST_GUILESS_MAIN(TestMediaInput)
#include "tst_mediainput.moc"
