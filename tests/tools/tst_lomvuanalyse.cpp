// The lomvu-analyse developer tool: the engine, advice target and grader of
// the application over files named on the command line.
#include "MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built lomvu-analyse binary as a child process and checks its exit status and the JSON
// line it prints for each file.
class TestLomvuAnalyse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void jsonPerFile();
    void sameResultsWhateverTheThreads();
    void cutTransportStreams_data();
    void cutTransportStreams();
    void badArguments_data();
    void badArguments();

private:
    // Returns the tool's exit code, or -1 when it crashed or ran longer than five minutes.
    // Standard output goes to `out` when one is given; a timeout leaves `out` untouched.
    int run(const QStringList &args, QByteArray *out = nullptr);
    QString m_tool;
    QTemporaryDir m_dir;
};

void TestLomvuAnalyse::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The tool is built beside the program: <build>/tools/lomvu-analyse.
    const QFileInfo program(qEnvironmentVariable("LOMVU_BIN"));
    // LOMVU_BIN must name a program in the build tree, since the tool is found relative to that
    // program's folder. The test stops here when the tool is not executable.
    m_tool = QDir(program.absolutePath()).filePath(QStringLiteral("../tools/lomvu-analyse/lomvu-analyse"));
    QVERIFY2(QFileInfo(m_tool).isExecutable(), qPrintable(m_tool));
}

int TestLomvuAnalyse::run(const QStringList &args, QByteArray *out)
{
    QProcess p;
    p.start(m_tool, args);
    if (!p.waitForFinished(300000))
        return -1;
    if (out)
        *out = p.readAllStandardOutput();
    // A crash is not a NormalExit, so -1 keeps it apart from every real exit code.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestLomvuAnalyse::jsonPerFile()
{
    const QString clip = m_dir.filePath("clip.mp4");
    QVERIFY(MediaFiles::ffmpeg(
        clip, {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "2", "-pix_fmt", "yuv420p"}));
    const QString text = m_dir.filePath("notes.mov");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a movie\n");
    f.close();

    QByteArray out;
    // One file failed: the status says so, and both are still reported.
    QCOMPARE(run({clip, text, "--json", "--lang", "pt", "--region", "ntsc"}, &out), 1);
    // The output has one JSON object per line, one line per file, in argument order.
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    QCOMPARE(first.value("file").toString(), clip);
    QCOMPARE(first.value("kind").toString(), "video");
    QVERIFY(!first.contains("error"));
    const QJsonObject metrics = first.value("metrics").toObject();
    // These counts pin down how the tool samples this two-second, 25 fps clip; any change in how
    // it picks frames changes them.
    QCOMPARE(metrics.value("frames").toArray().size(), 48);
    QCOMPARE(metrics.value("faceFramesChecked").toInt(), 36);
    QCOMPARE(metrics.value("media").toObject().value("width").toInt(), 320);
    const QJsonArray checks = first.value("checks").toArray();
    QVERIFY(!checks.isEmpty());
    bool sawFile = false;
    for (const QJsonValue &c : checks) {
        const QJsonObject o = c.toObject();
        QVERIFY(!o.value("status").toString().isEmpty() && !o.value("title").toString().isEmpty());
        if (o.value("id").toString() == "file") {
            sawFile = true;
            QCOMPARE(o.value("title").toString(), QString("Ficheiro"));
        }
    }
    QVERIFY(sawFile);
    const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
    QCOMPARE(second.value("file").toString(), text);
    QCOMPARE(second.value("error").toString(),
             QString("Não foi possível ler este vídeo. Pode estar danificado ou num formato não suportado."));
    QVERIFY(!second.contains("metrics"));

    QCOMPARE(run({clip}, &out), 0);
    // Without --json the output is text, which writes the size with a multiplication sign.
    QVERIFY(out.contains("320×240"));
}

// The same bytes give the same measurements to the last digit, however many
// threads measure the frames and however they are scheduled: a stored report
// can be reproduced, and a clip near a threshold does not pass or fail at random.
void TestLomvuAnalyse::sameResultsWhateverTheThreads()
{
    // The pictures come from an installed python3-skimage; when they are missing the test fails
    // rather than skips.
    const QString faces = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
    QVERIFY2(QFile::exists(faces + "astronaut.png"), "the portrait comes from the python3-skimage package");
    const QStringList sound{"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=48000"};
    const QStringList h264{"-t", "3", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"};
    struct Clip {
        const char *name;
        QStringList args;
    };
    // plain and rotated are made the same way, and rotated differs only by the matrix patched in
    // below. flat has no detail, shaky pans a crop window by sums of sines, and faces moves a
    // cropped head across a background.
    const QList<Clip> clips{
        {"plain.mp4", QStringList{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25"} + sound + h264},
        {"rotated.mp4", QStringList{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25"} + sound + h264},
        {"flat.mp4", QStringList{"-f", "lavfi", "-i", "color=c=0x6a6a6a:size=640x360:rate=25"} + sound + h264},
        {"shaky.mp4", QStringList{"-f", "lavfi", "-i",
                                  "testsrc2=size=800x500:rate=30,crop=640:360:x='80+40*sin(n*2.7)+15*sin(n*7.3)':"
                                  "y='70+30*cos(n*3.1)+10*sin(n*5.9)'"} +
                          sound + h264},
        {"faces.mp4", QStringList{"-loop", "1", "-i", faces + "coffee.png", "-loop", "1", "-i", faces + "astronaut.png",
                                  "-filter_complex",
                                  "[0:v]scale=960:540,setsar=1[bg];[1:v]crop=160:190:145:10,scale=170:-2[head];"
                                  "[bg][head]overlay=x='(W-w)/2+20*sin(n)':y=H*0.12,format=yuv420p",
                                  "-r", "25"} +
                          sound + h264},
    };
    QStringList files;
    for (const Clip &c : clips) {
        const QString path = m_dir.filePath(c.name);
        QVERIFY2(MediaFiles::ffmpeg(path, c.args), c.name);
        files << path;
    }
    // The command-line tool of this FFmpeg cannot write a display matrix: the
    // track header's matrix is set to a quarter turn in place.
    QFile rotated(files[1]);
    QVERIFY(rotated.open(QIODevice::ReadWrite));
    QByteArray bytes = rotated.readAll();
    // indexOf finds the first tkhd, so the patch acts on whichever track header comes first in the
    // file.
    const qsizetype tkhd = bytes.indexOf("tkhd");
    // Version 0 is required because the offset sum below follows that version's layout.
    QVERIFY(tkhd > 0 && bytes.at(tkhd + 4) == 0);
    // Counted from the box's type name, past the version and flags and the version-0 fields that
    // come before the nine-entry matrix.
    const qsizetype matrix = tkhd + 4 + 4 + 4 * 5 + 8 + 2 * 4;
    const quint32 quarterTurn[9] = {0, 0x00010000, 0, 0xffff0000, 0, 0, 0, 0, 0x40000000};
    for (int i = 0; i < 9; ++i)
        for (int b = 0; b < 4; ++b)
            bytes[matrix + 4 * i + b] = char((quarterTurn[i] >> (8 * (3 - b))) & 0xff);
    QVERIFY(rotated.seek(0));
    QCOMPARE(rotated.write(bytes), bytes.size());
    rotated.close();
    QList<QByteArray> reference;
    // The first run, with one thread, becomes the reference, and every later run must match it
    // byte for byte.
    for (const char *threads : {"1", "2", "8"}) {
        QByteArray out;
        QCOMPARE(run(QStringList{"--json", "--threads", threads} + files, &out), 0);
        const QList<QByteArray> lines = out.trimmed().split('\n');
        QCOMPARE(lines.size(), files.size());
        if (reference.isEmpty()) {
            reference = lines;
            // The clips measure what they are made to show.
            const QJsonObject faced = QJsonDocument::fromJson(lines[4]).object().value("metrics").toObject();
            QVERIFY(!faced.value("faces").toArray().isEmpty());
            const QJsonObject shaky = QJsonDocument::fromJson(lines[3]).object().value("metrics").toObject();
            QVERIFY(shaky.value("motion").toArray().size() > 30);
            const QJsonObject turned = QJsonDocument::fromJson(lines[1]).object().value("metrics").toObject();
            // The quarter turn makes the 640x360 clip report a height of 640.
            QCOMPARE(turned.value("media").toObject().value("height").toInt(), 640);
            continue;
        }
        // Comparing whole JSON lines covers every number as printed.
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i] == reference[i],
                     qPrintable(QString("%1 with %2 threads differs").arg(clips[i].name, threads)));
    }
}

// A camera's MPEG-TS clip cut where a card was pulled ends on a whole
// transport packet but inside a picture, which the demuxer hands over as if
// whole: the measurements are still the same to the last digit whatever the
// threads, run after run. Plain 188-byte packets (.ts) and AVCHD's 192-byte
// ones (.mts), cut on a multiple of either.
void TestLomvuAnalyse::cutTransportStreams_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("muxing");
    QTest::newRow("AVCHD .mts") << "card.mts" << QStringList{"-f", "mpegts", "-mpegts_m2ts_mode", "1"};
    QTest::newRow("MPEG-TS .ts") << "card.ts" << QStringList{"-f", "mpegts"};
}

void TestLomvuAnalyse::cutTransportStreams()
{
    QFETCH(QString, name);
    QFETCH(QStringList, muxing);
    // Large pictures (each spans dozens of transport packets) with B-frames,
    // as a camera records them.
    const QString whole = m_dir.filePath(name);
    QVERIFY(
        MediaFiles::ffmpeg(whole, QStringList{"-f",       "lavfi",    "-i",   "testsrc2=size=960x540:rate=25",
                                              "-f",       "lavfi",    "-i",   "sine=frequency=330:sample_rate=48000",
                                              "-t",       "4",        "-c:v", "libx264",
                                              "-preset",  "veryfast", "-bf",  "2",
                                              "-g",       "25",       "-b:v", "12M",
                                              "-pix_fmt", "yuv420p",  "-c:a", "aac"} +
                                      muxing));
    QFile source(whole);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QStringList files;
    // Makes six cut files for each row: each packet size at each of three shares, all measured in
    // one run.
    for (const int packet : {188, 192})
        for (const double share : {0.55, 0.7, 0.85}) {
            // Rounds the cut down to a whole packet: a 1,000,000-byte file at 0.55 with 188-byte
            // packets is cut at 549,900 bytes.
            const qsizetype cut = qsizetype(bytes.size() * share) / packet * packet;
            // The share is part of the name, so each of the six files gets its own path.
            const QString path = m_dir.filePath(QStringLiteral("cut-%1-%2-%3").arg(packet).arg(share).arg(name));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes.left(cut)), cut);
            files << path;
        }
    QList<QByteArray> reference;
    // Repeated thread counts catch results that vary from run to run, not only with the number of
    // threads.
    for (const char *threads : {"1", "2", "8", "8", "8", "2"}) {
        QByteArray out;
        QCOMPARE(run(QStringList{"--json", "--threads", threads} + files, &out), 0);
        const QList<QByteArray> lines = out.trimmed().split('\n');
        QCOMPARE(lines.size(), files.size());
        if (reference.isEmpty()) {
            reference = lines;
            // Read up to the cut.
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QJsonObject metrics = QJsonDocument::fromJson(lines[i]).object().value("metrics").toObject();
                // Even the shortest cut keeps 55% of a four-second clip, so each one has well over
                // 24 frames of content to read.
                QVERIFY2(metrics.value("frames").toArray().size() > 24, qPrintable(files[i]));
            }
            continue;
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i] == reference[i],
                     qPrintable(QString("%1 with %2 threads differs").arg(QFileInfo(files[i]).fileName(), threads)));
    }
}

void TestLomvuAnalyse::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no file") << QStringList{"--json"};
    QTest::newRow("unknown language") << QStringList{"a.mp4", "--lang", "fr"};
    QTest::newRow("unknown region") << QStringList{"a.mp4", "--region", "secam"};
    // a.mp4 never exists. These rows expect status 2, which is distinct from the 1 that
    // jsonPerFile gets for an unreadable file.
    QTest::newRow("no threads") << QStringList{"a.mp4", "--threads", "0"};
}

void TestLomvuAnalyse::badArguments()
{
    QFETCH(QStringList, args);
    // Exit status 2 marks an argument error; a crash or a hang would give -1.
    QCOMPARE(run(args), 2);
}

// Creates a QCoreApplication, which is enough for QProcess.
QTEST_GUILESS_MAIN(TestLomvuAnalyse)
#include "tst_lomvuanalyse.moc"
