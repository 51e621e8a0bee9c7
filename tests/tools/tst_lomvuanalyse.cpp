// The lomvu-analyse developer tool: the engine, advice target and grader of
// the application over files named on the command line.
#include "MediaFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestLomvuAnalyse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void jsonPerFile();
    void badArguments_data();
    void badArguments();

private:
    int run(const QStringList &args, QByteArray *out = nullptr);
    QString m_tool;
    QTemporaryDir m_dir;
};

void TestLomvuAnalyse::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The tool is built beside the program: <build>/tools/lomvu-analyse.
    const QFileInfo program(qEnvironmentVariable("LOMVU_BIN"));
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
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    QCOMPARE(first.value("file").toString(), clip);
    QCOMPARE(first.value("kind").toString(), "video");
    QVERIFY(!first.contains("error"));
    const QJsonObject metrics = first.value("metrics").toObject();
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
    QVERIFY(out.contains("320×240"));
}

void TestLomvuAnalyse::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no file") << QStringList{"--json"};
    QTest::newRow("unknown language") << QStringList{"a.mp4", "--lang", "fr"};
    QTest::newRow("unknown region") << QStringList{"a.mp4", "--region", "secam"};
}

void TestLomvuAnalyse::badArguments()
{
    QFETCH(QStringList, args);
    QCOMPARE(run(args), 2);
}

QTEST_GUILESS_MAIN(TestLomvuAnalyse)
#include "tst_lomvuanalyse.moc"
