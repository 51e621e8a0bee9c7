// The review runner on real files made by ffmpeg: what it stores, the
// messages of a run in both languages, the private copies of photo-library
// picks, and a GUI thread that keeps running while a clip is measured.
#include "GuiStallMeter.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "core/review/MediaAnalyzer.h"
#include "services/review/ReviewRunner.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestReviewRunner : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    QTemporaryDir m_files;

    QString path(const QString &name) const { return m_files.filePath(name); }

    // Lets a reader that is waiting on the pipe go (a writer comes and goes:
    // the reader sees the end), so that a failing check does not leave a
    // thread waiting for good.
    void releasePipe() const
    {
        const int fd = ::open(QFile::encodeName(path("pipe.mp4")).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }

    static ModelContext *context() { return ModelContext::main(); }
    static QStringList copiesLeft()
    {
        return QDir(ReviewRunner::temporaryFolder()).entryList({QStringLiteral("review-*")}, QDir::Files);
    }
    // Waits for the run to end and hands back its records.
    static QList<ReviewRecord *> finish(ReviewRunner &runner, QSignalSpy &finished)
    {
        if (finished.isEmpty() && !finished.wait(120000))
            return {};
        [&] { QVERIFY(!runner.isRunning()); }();
        return finished.takeFirst().at(0).value<QList<ReviewRecord *>>();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<ReviewRecord *>>();
        m_env = std::make_unique<QmlTestEnv>();
        QVERIFY(MediaFiles::ffmpeg(path("Harbour take.mp4"),
                                   {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=4", "-f", "lavfi",
                                    "-i", "sine=duration=4", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                                    "yuv420p", "-shortest"}));
        for (const char *name : {"one.jpg", "two.jpg", "three.jpg"})
            QVERIFY(MediaFiles::ffmpeg(path(name), {"-f", "lavfi", "-i", "testsrc2=size=320x240", "-frames:v", "1"}));
        QFile broken(path("broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("this is not a picture at all").repeated(20));
        broken.close();
        QFile notes(path("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("shot list");
        for (const char *name : {"four.jpg", "five.jpg", "six.jpg"})
            QVERIFY(QFile::copy(path("broken.jpg"), path(name)));
        // A pipe named as a clip, and a link named as a clip that leads to it.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.mp4")).constData(), 0600), 0);
        QVERIFY(QFile::link(path("pipe.mp4"), path("link to pipe.mp4")));
        QVERIFY(QFile::link(path("pipe.mp4"), path("link to pipe.jpg")));
    }
    void init()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        ReviewRunner::removeLeftovers();
    }
    void cleanup()
    {
        for (ReviewRecord *r : context()->fetch<ReviewRecord>())
            context()->remove(r);
        context()->save();
        QVERIFY2(copiesLeft().isEmpty(), qPrintable(copiesLeft().join(u',')));
    }

    // A clip from the file picker is read in place and stored under its own
    // name; the GUI thread keeps turning meanwhile and progress only rises.
    void fileClipIsStoredUnderItsName()
    {
        ReviewRunner runner(context());
        runner.setLessonID(QStringLiteral("video-movement"));
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        QSignalSpy done(&runner, &ReviewRunner::done);
        QList<double> progress;
        connect(&runner, &ReviewRunner::progressChanged, this, [&] { progress << runner.progress(); });

        GuiStallMeter stall;
        stall.start();
        runner.start({QUrl::fromLocalFile(path("Harbour take.mp4")).toString()}, false);
        QVERIFY(runner.isRunning());
        QCOMPARE(runner.progressLabel(), QStringLiteral("Analysing on your device…"));
        const QList<ReviewRecord *> records = finish(runner, finished);
        const qint64 longest = stall.stop();

        QCOMPARE(records.size(), 1);
        ReviewRecord *record = records.first();
        QCOMPARE(record->title(), QStringLiteral("Harbour take"));
        QCOMPARE(record->kind(), ReviewKind::video);
        QCOMPARE(record->lessonID(), std::optional<QString>(QStringLiteral("video-movement")));
        QVERIFY(!record->checks().isEmpty());
        QVERIFY(record->thumbnail().has_value());
        QVERIFY(!record->adviceCameraNameText().isEmpty());
        QVERIFY(!context()->hasChanges()); // saved at the end of the run
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).value<QObject *>(), record);
        QVERIFY(runner.errorMessage().isEmpty());
        QVERIFY(QFile::exists(path("Harbour take.mp4")));
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QVERIFY(!progress.isEmpty() && progress.last() > 0.9);
        QVERIFY2(longest < 100, qPrintable(QStringLiteral("the GUI thread stalled %1 ms").arg(longest)));
    }

    // A video and three photos from the photo library: the video is skipped,
    // the photos are copied privately, numbered and returned as a batch.
    void libraryVideoIsSkippedAmongPhotos_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("en") << "en"
                            << "Photo from Photos"
                            << "Videos are reviewed one at a time, so 1 clip was skipped.";
        QTest::newRow("pt") << "pt"
                            << "Fotografia das Fotografias"
                            << "Os vídeos são revistos um de cada vez, por isso foi ignorado 1 clip.";
    }
    void libraryVideoIsSkippedAmongPhotos()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, message);
        Preferences::instance().setAppLanguage(language);
        ReviewRunner runner(context());
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        QSignalSpy batch(&runner, &ReviewRunner::batchDone);
        QList<int> indices;
        connect(&runner, &ReviewRunner::batchIndexChanged, this, [&] { indices << runner.batchIndex(); });

        runner.start({path("Harbour take.mp4"), path("one.jpg"), path("two.jpg"), path("three.jpg")}, true);
        QCOMPARE(runner.batchCount(), 3);
        const QList<ReviewRecord *> records = finish(runner, finished);
        QCOMPARE(records.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(records.at(i)->title(), title + QStringLiteral(" (%1/3)").arg(i + 1));
            QCOMPARE(records.at(i)->kind(), ReviewKind::photo);
        }
        QCOMPARE(runner.errorMessage(), message);
        QCOMPARE(batch.size(), 1);
        QCOMPARE(batch.first().at(1).value<QList<QObject *>>().size(), 3);
        QVERIFY(indices.contains(3));
        QCOMPARE(runner.progress(), 2.0 / 3.0); // photos report no progress of their own
        QVERIFY(copiesLeft().isEmpty());
        QVERIFY(QFile::exists(path("one.jpg")));
        // The private folder is the user's alone.
        QCOMPARE(QFile::permissions(ReviewRunner::temporaryFolder()) & 0x0077, QFileDevice::Permissions());
    }

    // Failures are counted and the first one is told, in the language of the end of the run.
    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("stored");
        QTest::newRow("broken jpeg en") << "en" << QStringList{"broken.jpg", "one.jpg"} << false
                                        << "1 of 2 couldn't be read: “broken.jpg”: "
                                        << int(ReviewError::unreadableImage) << 1;
        QTest::newRow("broken jpeg pt") << "pt" << QStringList{"broken.jpg", "one.jpg"} << false
                                        << "1 de 2 não foi lida: «broken.jpg»: " << int(ReviewError::unreadableImage)
                                        << 1;
        QTest::newRow("broken library jpeg")
            << "en" << QStringList{"one.jpg", "broken.jpg"} << true
            << "1 of 2 couldn't be read: “broken.jpg”: " << int(ReviewError::unreadableImage) << 1;
        QTest::newRow("not footage") << "en" << QStringList{"notes.txt", "two.jpg"} << false
                                     << "1 of 2 couldn't be read: “notes.txt”: " << int(ReviewError::unsupported) << 1;
        QTest::newRow("single failure is told as it is")
            << "pt" << QStringList{"broken.jpg"} << true << "" << int(ReviewError::unreadableImage) << 0;
    }
    void failuresAreReported()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        QFETCH(bool, library);
        QFETCH(QString, prefix);
        QFETCH(int, error);
        QFETCH(int, stored);
        Preferences::instance().setAppLanguage(language);
        ReviewRunner runner(context());
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        QSignalSpy done(&runner, &ReviewRunner::done);
        QStringList paths;
        for (const QString &f : files)
            paths << path(f);
        runner.start(paths, library);
        QCOMPARE(finish(runner, finished).size(), stored);
        QCOMPARE(runner.errorMessage(), prefix + errorDescription(ReviewError(error)));
        QCOMPARE(done.size(), stored);
        QCOMPARE(context()->fetchCount<ReviewRecord>(), stored);
    }

    // Several failures: each failed file is named with its reason, the first
    // three of them, then how many more; the count agrees in number.
    void everyFailureIsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        const QString image = QStringLiteral("Couldn't read this image.");
        const QString imagem = QStringLiteral("Não foi possível ler esta imagem.");
        const QString text = QStringLiteral("Pick a video or a photo.");
        QTest::newRow("two of three, en")
            << "en" << QStringList{"broken.jpg", "one.jpg", "notes.txt"}
            << "2 of 3 couldn't be read: “broken.jpg”: " + image + " “notes.txt”: " + text;
        QTest::newRow("two of three, pt")
            << "pt" << QStringList{"broken.jpg", "one.jpg", "four.jpg"}
            << "2 de 3 não foram lidas: «broken.jpg»: " + imagem + " «four.jpg»: " + imagem;
        QTest::newRow("five, en") << "en" << QStringList{"broken.jpg", "four.jpg", "five.jpg", "six.jpg", "notes.txt"}
                                  << "5 of 5 couldn't be read: “broken.jpg”: " + image + " “four.jpg”: " + image +
                                         " “five.jpg”: " + image + " And 2 more.";
        QTest::newRow("four, pt") << "pt" << QStringList{"broken.jpg", "four.jpg", "five.jpg", "six.jpg"}
                                  << "4 de 4 não foram lidas: «broken.jpg»: " + imagem + " «four.jpg»: " + imagem +
                                         " «five.jpg»: " + imagem + " E mais 1.";
    }
    void everyFailureIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        Preferences::instance().setAppLanguage(language);
        ReviewRunner runner(context());
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        QStringList paths;
        for (const QString &f : files)
            paths << path(f);
        runner.start(paths, false);
        finish(runner, finished);
        QCOMPARE(runner.errorMessage(), message);
    }

    // Only regular files are opened: a pipe named as a clip, or a link to
    // one, is refused at once with a message in the user's language, picked
    // as a file or from the library (which copies it first); so is a file
    // that is gone. The run ends; nothing waits on the pipe.
    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("message");
        const QString pipe =
            QStringLiteral("Only ordinary files can be reviewed: this is a pipe, a device or a folder.");
        const QString pipePt =
            QStringLiteral("Só se podem rever ficheiros comuns: isto é um pipe, um dispositivo ou uma pasta.");
        QTest::newRow("pipe, file, en") << "en"
                                        << "pipe.mp4" << false << pipe;
        QTest::newRow("link to a pipe, file, pt") << "pt"
                                                  << "link to pipe.mp4" << false << pipePt;
        QTest::newRow("link to a pipe as a photo, file") << "en"
                                                         << "link to pipe.jpg" << false << pipe;
        QTest::newRow("pipe, library, pt") << "pt"
                                           << "pipe.mp4" << true << pipePt;
        QTest::newRow("link to a pipe, library") << "en"
                                                 << "link to pipe.jpg" << true << pipe;
        QTest::newRow("gone, library, pt") << "pt"
                                           << "gone.jpg" << true << "Este ficheiro já não existe.";
    }
    void onlyRegularFilesAreOpened()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(bool, library);
        QFETCH(QString, message);
        Preferences::instance().setAppLanguage(language);
        ReviewRunner runner(context());
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        runner.start({path(file)}, library);
        const bool ended = finished.wait(30000);
        releasePipe();
        QVERIFY2(ended, "the run waits on the pipe");
        QCOMPARE(runner.errorMessage(), message);
        QCOMPARE(context()->fetchCount<ReviewRecord>(), 0);
    }

    void threeLibraryVideosAnalyseNothing()
    {
        ReviewRunner runner(context());
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        const QString clip = path("Harbour take.mp4");
        runner.start({clip, clip, clip}, true);
        QVERIFY(finish(runner, finished).isEmpty());
        QCOMPARE(runner.errorMessage(), QStringLiteral("Videos are reviewed one at a time, so 3 clips were skipped."));
        QCOMPARE(context()->fetchCount<ReviewRecord>(), 0);

        // No sources: nothing happens at all.
        QSignalSpy running(&runner, &ReviewRunner::isRunningChanged);
        runner.start({}, false);
        QCOMPARE(running.size(), 0);
        QCOMPARE(finished.size(), 0);
    }

    // A killed run leaves its copy behind; the next start removes it and only it.
    void leftoverCopiesAreRemoved()
    {
        QDir().mkpath(ReviewRunner::temporaryFolder());
        const QString copy = QDir(ReviewRunner::temporaryFolder()).filePath(QStringLiteral("review-1234.mov"));
        const QString other = QDir(ReviewRunner::temporaryFolder()).filePath(QStringLiteral("keep.txt"));
        for (const QString &p : {copy, other}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ReviewRunner::removeLeftovers();
        QVERIFY(!QFile::exists(copy));
        QVERIFY(QFile::exists(other));
        QFile::remove(other);
    }

    // Twenty at most are taken from a pick.
    void pickIsCappedAtTwenty()
    {
        ReviewRunner runner(context());
        QSignalSpy finished(&runner, &ReviewRunner::finished);
        QStringList paths;
        for (int i = 0; i < 25; ++i)
            paths << path("notes.txt");
        runner.start(paths, false);
        QCOMPARE(runner.batchCount(), 20);
        finish(runner, finished);
        QVERIFY(runner.errorMessage().startsWith(QStringLiteral("20 of 20 couldn't be read: ")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestReviewRunner test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewrunner.moc"
