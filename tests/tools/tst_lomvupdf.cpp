// The lomvu-pdf developer tool: a plan file to the client PDF in the chosen
// language, with only the storyboards our own readers accept, and the reader's
// own message with a failing exit status for a file it refuses.
#include "PlanFile.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include "SmallDrive.h"
#include "StoryboardPictures.h"
#include "TempProfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

// Runs the built lomvu-pdf as a separate process against plan files written into m_dir, and judges
// it by exit code, standard error and what poppler's pdftotext and pdfimages find in the PDF it
// writes.
class TestLomvuPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Absolute path of the tool, set once in initTestCase and used by every run() call.
    QString m_tool;

    // The default code of -1 marks a run that timed out or crashed, so it can never pass a check
    // for exit code 0, 1 or 2.
    struct Run {
        int code = -1;
        QString out;
        QString err;
    };
    // Starts the tool with the test's own environment plus one variable, and waits up to 60 s; a
    // run still going after that returns the default Run, with code -1 and empty output.
    Run run(const QStringList &args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt WebEngine reads this variable and turns off its sandbox in the child process.
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.start(m_tool, args);
        if (!process.waitForFinished(60000))
            return {};
        // A crash is reported as -1 rather than whatever exit code QProcess holds, so only a
        // normal exit can match an expected code.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }
    // Writes a fixture into the temporary folder and returns its full path, so callers can pass
    // the result straight to run(); a short write aborts the whole test run with qFatal.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return file.fileName();
    }
    // pdftotext writes the text to standard output when the output name is "-"; if it fails, the
    // text is empty and every contains() check on it fails.
    static QString text(const QString &pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The pictures a PDF holds, as pdfimages lists them: width x height each.
    static QList<QSize> images(const QString &pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        process.waitForFinished(30000);
        QList<QSize> out;
        // Matches the table rows of pdfimages -list (page, number, type, width, height); smask
        // rows are the alpha masks that belong to an image, so only "image" rows are kept and each
        // picture counts once.
        static const QRegularExpression row(QStringLiteral(R"(^\s*\d+\s+\d+\s+(image|smask)\s+(\d+)\s+(\d+))"));
        for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
            const QRegularExpressionMatch m = row.match(line);
            if (m.hasMatch() && m.captured(1) == QLatin1String("image"))
                out << QSize(m.captured(2).toInt(), m.captured(3).toInt());
        }
        return out;
    }

private slots:
    // Finds the tool from LOMVU_BIN, e.g. /b/app/lomvu gives /b/app/../tools/lomvu-pdf/lomvu-pdf,
    // and skips the whole suite when poppler's tools are absent.
    void initTestCase()
    {
        // The tool is built beside the program: <build>/tools/lomvu-pdf.
        const QFileInfo program(qEnvironmentVariable("LOMVU_BIN"));
        m_tool = QDir(program.absolutePath()).filePath(QStringLiteral("../tools/lomvu-pdf/lomvu-pdf"));
        QVERIFY2(QFileInfo(m_tool).isExecutable(), qPrintable(m_tool));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfimages) is not installed; scripts/setup.sh installs it");

        // The shoot and its shots exist only while this profile does; only the exported plan
        // bytes, written at the end, outlive this function.
        TempProfile profile;
        auto *shoot = new Shoot(QStringLiteral("Studio day"), QStringLiteral("Ana"), ShootType::product,
                                QDateTime(QDate(2026, 3, 2), QTime(8, 0)), QStringLiteral("Porto"), true, false,
                                QString(), QString(), QString());
        profile.context()->insert(shoot);
        // Three shots named Bottle 1 to Bottle 3; rendersThePlan looks for "Bottle 3", so the last
        // shot must reach the PDF.
        for (int i = 0; i < 3; ++i)
            (new Shot(i, QStringLiteral("Hero"), QStringLiteral("Bottle %1").arg(i + 1), ShotSize::closeUp,
                      ShotAngle::eye, std::nullopt, QStringLiteral("100mm"), ShotPriority::mustHave, 5, false))
                ->setShoot(shoot);
        // This studio.lomvu.json fixture is shared by rendersThePlan, fullDriveKeepsTheFileThere
        // and badArguments.
        write(QStringLiteral("studio.lomvu.json"), *PlanFile::exportShoot(shoot));
    }

    void rendersThePlan_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English by default") << QStringList() << "Shot list & storyboard";
        QTest::newRow("Portuguese") << QStringList{"--lang", "pt"} << "Lista de planos e storyboard";
    }
    void rendersThePlan()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, heading);
        const QString out = m_dir.filePath(QStringLiteral("studio.pdf"));
        // Removes the previous row's PDF, so text() cannot read an earlier run's output if this
        // run writes nothing.
        QFile::remove(out);
        const Run result = run(QStringList{m_dir.filePath(QStringLiteral("studio.lomvu.json")), out} + options);
        // On failure the tool's standard error is printed as the reason.
        QVERIFY2(result.code == 0, qPrintable(result.err));
        const QString body = text(out);
        QVERIFY2(body.contains(heading), qPrintable(body));
        QVERIFY(body.contains(QStringLiteral("Bottle 3")));
    }

    // A drive with no room, or one block of room: the PDF cannot be written
    // whole, so the one there before stays as it was, nothing is left beside
    // it, and the tool fails saying why.
    void fullDriveKeepsTheFileThere_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("one block") << qint64(4096);
    }
    // Each row leaves the given number of bytes free on the small drive, after an old PDF is
    // already in place; the run must then fail with code 1 and the operating system's "No space
    // left on device" message.
    void fullDriveKeepsTheFileThere()
    {
        QFETCH(qint64, room);
        const QString folder = m_dir.filePath(QStringLiteral("card"));
        SmallDrive drive(folder);
        // SmallDrive gives a reason when it cannot make a drive here, and the row is skipped
        // rather than failed.
        if (!drive.why().isEmpty())
            QSKIP(qPrintable(drive.why()));
        const QString out = QDir(folder).filePath(QStringLiteral("studio.pdf"));
        QFile before(out);
        // The old PDF is written and flushed before the drive is filled, so its bytes are already
        // on the drive.
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("%PDF-1.4 before\n") > 0 && before.flush());
        before.close();
        QVERIFY(drive.fill(room));
        const Run result = run({m_dir.filePath(QStringLiteral("studio.lomvu.json")), out});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(QStringLiteral("No space left on device")), qPrintable(result.err));
        QFile after(out);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("%PDF-1.4 before\n"));
        // Sorted by name, the folder must hold exactly the filler and the old PDF; any partial or
        // temporary file left by the tool makes this comparison fail.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 QStringList({QStringLiteral("filler"), QStringLiteral("studio.pdf")}));
    }

    // A storyboard in a format no reader of ours knows (here an AVIF, which a
    // plan declares as a JPEG) never reaches the print engine, which would
    // decode it whole: its box prints empty. A picture our reader accepts is
    // printed from the bytes made at its printed size.
    void picturesOurReadersRefuseAreLeftOut()
    {
        // An empty result means no AV1 encoder was found, so the test is skipped.
        const QByteArray avif = StoryboardPictures::avif({1024, 1024});
        if (avif.isEmpty())
            QSKIP("ffmpeg with an AV1 encoder is not installed; scripts/setup.sh installs it");
        // In the ISO media format a file opens with a 4-byte box size, then "ftyp" and the brand,
        // so bytes 4 to 11 prove the storyboard really is AVIF.
        QVERIFY(avif.mid(4, 8) == "ftypavif");

        // A 1080 by 1920 portrait JPEG filled with blue is the picture the reader accepts.
        QImage photo(1080, 1920, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "JPEG", 90));

        TempProfile profile;
        auto *shoot = new Shoot(QStringLiteral("Pictures"), QStringLiteral("Ana"), ShootType::product,
                                QDateTime(QDate(2026, 3, 2), QTime(8, 0)), QStringLiteral("Porto"), true, false,
                                QString(), QString(), QString());
        profile.context()->insert(shoot);
        // Board 1 carries the AVIF and Board 2 the JPEG, in that order.
        const QList<QByteArray> boards{avif, jpeg};
        for (int i = 0; i < boards.size(); ++i) {
            auto *shot = new Shot(i, QStringLiteral("Hero"), QStringLiteral("Board %1").arg(i + 1), ShotSize::wide,
                                  ShotAngle::eye, std::nullopt, QString(), ShotPriority::niceToHave, 5, false);
            shot->setStoryboard(boards.at(i));
            shot->setShoot(shoot);
        }
        const QByteArray plan = *PlanFile::exportShoot(shoot);
        // Both JSON spacings are accepted; either way the plan must label the AVIF storyboard as a
        // JPEG, so the tool cannot rely on the declared type.
        QVERIFY(plan.contains(R"("mimeType": "image/jpeg")") || plan.contains(R"("mimeType":"image/jpeg")"));
        const QString out = m_dir.filePath(QStringLiteral("pictures.pdf"));
        QFile::remove(out);
        const Run result = run({write(QStringLiteral("pictures.lomvu.json"), plan), out});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        // Board 2's text must be printed even though Board 1's picture is left out.
        QVERIFY(text(out).contains(QStringLiteral("Board 2")));
        // The JPEG alone, cut to the box and scaled to its printed size.
        QCOMPARE(images(out), QList<QSize>{QSize(288, 513)});
    }

    // A storyboard that is a 13 MP PNG of 16 bits a channel, which Qt's
    // reader keeps at 8 bytes a pixel, is printed in its colour.
    void deepPngIsPrinted()
    {
        // A 4410 by 3000 storyboard is about 13.2 million pixels, so at 8 bytes a pixel the
        // decoded image takes about 106 MB.
        TempProfile profile;
        auto *shoot = new Shoot(QStringLiteral("Deep"), QStringLiteral("Ana"), ShootType::product,
                                QDateTime(QDate(2026, 3, 2), QTime(8, 0)), QStringLiteral("Porto"), true, false,
                                QString(), QString(), QString());
        profile.context()->insert(shoot);
        auto *shot = new Shot(0, QStringLiteral("Hero"), QStringLiteral("Harbour"), ShotSize::wide, ShotAngle::eye,
                              std::nullopt, QString(), ShotPriority::niceToHave, 5, false);
        shot->setStoryboard(StoryboardPictures::png16({4410, 3000}));
        shot->setShoot(shoot);
        const QString out = m_dir.filePath(QStringLiteral("deep.pdf"));
        QFile::remove(out);
        const Run result = run({write(QStringLiteral("deep.lomvu.json"), *PlanFile::exportShoot(shoot)), out});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        const QList<QSize> printed = images(out);
        QCOMPARE(printed.size(), 1);
        // The same printed height as the JPEG in picturesOurReadersRefuseAreLeftOut.
        QCOMPARE(printed.first().height(), 513);
        QProcess extract;
        extract.start(QStringLiteral("pdfimages"),
                      {QStringLiteral("-png"), out, m_dir.filePath(QStringLiteral("deep"))});
        // pdfimages -png names the first extracted picture <prefix>-000.png, which is read next.
        QVERIFY(extract.waitForFinished(30000) && extract.exitCode() == 0);
        // (144, 256) is about the middle of a 288 by 513 picture; each channel must lie within 6
        // of (30, 90, 160).
        const QColor colour = QImage(m_dir.filePath(QStringLiteral("deep-000.png"))).pixelColor(144, 256);
        QVERIFY2(qAbs(colour.red() - 30) <= 6 && qAbs(colour.green() - 90) <= 6 && qAbs(colour.blue() - 160) <= 6,
                 qPrintable(colour.name()));
    }

    void refusesWithTheReadersMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a plan") << QByteArray("[1, 2]") << QStringList()
                                    << "This isn't a Lomvu shooting plan (.lomvu.json).";
        QTest::newRow("newer, in Portuguese")
            << QByteArray(R"({"format":"lomvu.shoot","version":7,"shoot":{}})") << QStringList{"--lang", "pt"}
            << "Este plano foi feito numa versão mais recente do Lomvu. Atualiza a app e tenta de novo.";
    }
    // Each row must end with exit code 1, the reader's own message in the chosen language on
    // standard error, and no PDF written.
    void refusesWithTheReadersMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString out = m_dir.filePath(QStringLiteral("refused.pdf"));
        const Run result = run(QStringList{write(QStringLiteral("bad.lomvu.json"), bytes), out} + options);
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(!QFile::exists(out));
    }

    // What the path leads to is asked before a byte is read: a pipe no one
    // writes to, an endless device and an oversized file are each refused at once.
    void refusesWhatCannotBeAPlan_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("a pipe") << "fifo"
                                << "The file couldn't be read.";
        QTest::newRow("a link to /dev/zero") << "zero"
                                             << "The file couldn't be read.";
        QTest::newRow("a sparse file of 1 GiB") << "sparse"
                                                << "This plan is too large to import: the file is over 48 MB.";
    }
    // Builds the path's target fresh for each row; (1 << 30) is 1,073,741,824 bytes set by resize
    // without writing them.
    void refusesWhatCannotBeAPlan()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(kind + QStringLiteral(".lomvu.json"));
        QFile::remove(path);
        if (kind == QLatin1String("fifo")) {
            // A FIFO that no process opens for writing; a plain read of it would block, so
            // finishing within run()'s 60 s shows the tool checks before reading.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            QFile sparse(path);
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(qint64(1) << 30));
        }
        const QString out = m_dir.filePath(QStringLiteral("refused.pdf"));
        const Run result = run({path, out});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(!QFile::exists(out));
        // Deleted so the next row's QFile::remove and mkfifo or link start from an empty path.
        QFile::remove(path);
    }

    // Exit code 2 is expected for a command line the tool rejects (a missing output path, or "fr"
    // as the language), and 1 for an input file that does not exist.
    void badArguments()
    {
        QCOMPARE(run({m_dir.filePath(QStringLiteral("studio.lomvu.json"))}).code, 2);
        QCOMPARE(run({m_dir.filePath(QStringLiteral("studio.lomvu.json")), m_dir.filePath(QStringLiteral("x.pdf")),
                      QStringLiteral("--lang"), QStringLiteral("fr")})
                     .code,
                 2);
        QCOMPARE(
            run({m_dir.filePath(QStringLiteral("missing.lomvu.json")), m_dir.filePath(QStringLiteral("x.pdf"))}).code,
            1);
    }
};

QTEST_MAIN(TestLomvuPdf)
#include "tst_lomvupdf.moc"
