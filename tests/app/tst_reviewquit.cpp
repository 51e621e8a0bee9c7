// Closing the window ends the process, even while a review's reader waits on
// a file that never answers (a pipe no one writes to, a drive that stopped
// answering), while the file panel still asks a drive that never answers
// for its name or lists a folder on it, or while a large picture is being
// made into a storyboard: none keeps the process alive. The test runs itself as a second process
// that builds the window as the application does, and ends as the
// application's main does.
#include "BlockingDrive.h"
#include "Journey.h"
#include "QuitSignals.h"
#include "ReviewFilePicker.h"
#include "StoryboardBound.h"
#include "StoryboardPictures.h"
#include "services/review/ReviewRunner.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
const char childSwitch[] = "--close-while-reading";
const char askingSwitch[] = "--close-while-asking";
const char pickingSwitch[] = "--close-while-picking";
const char listingSwitch[] = "--close-while-listing";

// The second process: the window on the Review tab, a read on the review's
// threads that waits on `pipe` for good, and the window closed as a person
// closes it.
int closeWhileReading(int argc, char **argv, const QString &pipe)
{
    QApplication app(argc, argv);
    ProcessEnd end;
    int status = 3;
    {
        Journey j;
        if (!j.start({390, 844}) || !j.openTab(QStringLiteral("Review")))
            return 2;
        ReviewRunner::pool()->start([pipe] {
            QFile file(pipe);
            if (file.open(QIODevice::ReadOnly))
                file.readAll();
        });
        // The read has begun once the pool has a thread busy with it.
        QDeadlineTimer deadline(10000);
        while (ReviewRunner::pool()->activeThreadCount() == 0 && !deadline.hasExpired())
            QTest::qWait(10);
        std::puts("reading");
        std::fflush(stdout);
        QTimer::singleShot(0, j.window(), [&j] { j.window()->close(); });
        status = end.finish(app.exec());
    }
    return status;
}

// The second process: the Files panel open over a drive that never answers
// (asking it never returns), and the window closed.
int closeWhileAsking(int argc, char **argv, const QString &folder)
{
    QApplication app(argc, argv);
    ProcessEnd end;
    ReviewFilePicker::setVolumeSource(
        [folder] {
            return QList<MountedVolume>{{folder + QStringLiteral("/CARD"), QStringLiteral("CARD"), "vfat", true}};
        },
        {folder},
        [](const MountedVolume &v) {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
            return v;
        });
    int status = 3;
    {
        Journey j;
        if (!j.start({390, 844}) || !j.openTab(QStringLiteral("Review")) || !j.click(QStringLiteral("filesButton")))
            return 2;
        // The drive is being asked once the panel shows it as not answering.
        QDeadlineTimer deadline(30000);
        while (!j.findText(QStringLiteral("CARD (not answering)")) && !deadline.hasExpired())
            QTest::qWait(10);
        if (j.findText(QStringLiteral("CARD (not answering)")))
            std::puts("asking");
        std::fflush(stdout);
        QTimer::singleShot(0, j.window(), [&j] { j.window()->close(); });
        status = end.finish(app.exec());
    }
    return status;
}
// The second process: the Files panel opening a card whose reader has
// stalled for good (each look at it waits), and the window closed.
int closeWhileListing(int argc, char **argv, const QString &folder)
{
    QApplication app(argc, argv);
    ProcessEnd end;
    const QString card = folder + QStringLiteral("/CARD");
    if (!QDir().mkpath(card + QStringLiteral("/DCIM")))
        return 2;
    ReviewFilePicker::setVolumeSource(
        [card] {
            return QList<MountedVolume>{{card, QStringLiteral("CARD"), "vfat", true}};
        },
        {folder});
    int status = 3;
    {
        Journey j;
        if (!j.start({390, 844}) || !j.openTab(QStringLiteral("Review")) || !j.click(QStringLiteral("filesButton")))
            return 2;
        QQuickItem *place = nullptr;
        if (!QTest::qWaitFor([&] { return (place = j.findText(QStringLiteral("CARD"))) != nullptr; }, 30000))
            return 2;
        BlockingDrive::stall(card);
        if (!j.click(place))
            return 2;
        if (QTest::qWaitFor([] { return BlockingDrive::waiting() > 0; }, 30000))
            std::puts("listing");
        std::fflush(stdout);
        QTimer::singleShot(0, j.window(), [&j] { j.window()->close(); });
        status = end.finish(app.exec());
    }
    return status;
}
// The second process: a shot editor making `picture` the shot's storyboard,
// and the window closed while it does.
int closeWhilePicking(int argc, char **argv, const QString &picture)
{
    QApplication app(argc, argv);
    ProcessEnd end;
    int status = 3;
    {
        Journey j;
        QQuickItem *editor = j.start({390, 844}) ? j.openFirstShot(QStringLiteral("Picks")) : nullptr;
        if (!editor || !j.pickInDialog(editor, picture))
            return 2;
        QQuickItem *busy = j.find(QStringLiteral("storyboardBusy"), editor);
        if (busy && QTest::qWaitFor([busy] { return busy->isVisible(); }, 30000))
            std::puts("picking");
        std::fflush(stdout);
        QTimer::singleShot(0, j.window(), [&j] { j.window()->close(); });
        status = end.finish(app.exec());
    }
    return status;
}
} // namespace

class TestReviewQuit : public QObject {
    Q_OBJECT

private slots:
    void closingTheWindowEndsTheProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("begun");
        QTest::newRow("a review reading") << QString::fromLatin1(childSwitch) << QByteArray("reading");
        QTest::newRow("a drive asked") << QString::fromLatin1(askingSwitch) << QByteArray("asking");
        QTest::newRow("a pick decoding") << QString::fromLatin1(pickingSwitch) << QByteArray("picking");
        QTest::newRow("a folder listed") << QString::fromLatin1(listingSwitch) << QByteArray("listing");
    }
    void closingTheWindowEndsTheProcess()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, begun);
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("card clip.mp4"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString argument = mode == QLatin1String(childSwitch) ? pipe : dir.path();
        if (mode == QLatin1String(pickingSwitch)) {
            // Past the bound's pixels, so it is decoded to be made to fit, and
            // long to decode: each of its scans passes over every block.
            argument = dir.filePath(QStringLiteral("board.jpg"));
            QFile board(argument);
            QVERIFY(board.open(QIODevice::WriteOnly));
            board.write(StoryboardPictures::progressiveJpeg({12000, 8000}, StoryboardBound::maxScans));
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {mode, argument});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        QDeadlineTimer deadline(60000);
        while (!said.contains(begun) && !deadline.hasExpired() && child.state() == QProcess::Running)
            if (child.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000))))
                said += child.readAllStandardOutput();
        // A pick's picture is decoded here too from the moment the pick is
        // under way, as the pick decodes it: the process must be gone well
        // before that decode ends.
        const bool picking = mode == QLatin1String(pickingSwitch) && said.contains(begun);
        QElapsedTimer sincePicking;
        sincePicking.start();
        QFuture<qint64> sameDecode;
        if (picking)
            sameDecode = QtConcurrent::run([argument, sincePicking] {
                QImageReader reader(argument);
                reader.setScaledSize(reader.size() / 2);
                reader.read();
                return sincePicking.elapsed();
            });
        const bool ended = child.waitForFinished(60000);
        const qint64 endedMs = sincePicking.elapsed();
        if (!ended) {
            // Let the read go and the process with it.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2((said + child.readAllStandardOutput()).contains(begun), "the wait never began");
        QVERIFY2(ended, "the process outlived its window");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        if (picking)
            QVERIFY2(
                endedMs < sameDecode.result() / 2,
                qPrintable(
                    QStringLiteral("gone after %1 ms, the decode took %2 ms").arg(endedMs).arg(sameDecode.result())));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], childSwitch) == 0) {
        int childArgc = 1;
        return closeWhileReading(childArgc, argv, QFile::decodeName(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], pickingSwitch) == 0) {
        int childArgc = 1;
        return closeWhilePicking(childArgc, argv, QFile::decodeName(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], listingSwitch) == 0) {
        int childArgc = 1;
        return closeWhileListing(childArgc, argv, QFile::decodeName(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], askingSwitch) == 0) {
        int childArgc = 1;
        return closeWhileAsking(childArgc, argv, QFile::decodeName(argv[2]));
    }
    QApplication app(argc, argv);
    TestReviewQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewquit.moc"
