// One instance per user: the socket's private folder, the peer checks, what a
// peer may send, and the failures that must not pass for "already running".
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void cleanup()
    {
        // Leave a clean folder for the next case.
        QDir(m_runtime.filePath(QStringLiteral("lomvu"))).removeRecursively();
        QFile::remove(m_runtime.filePath(QStringLiteral("lomvu")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void secondLaunchForwardsItsUrl()
    {
        SingleInstance first;
        QCOMPARE(first.start(QString()), SingleInstance::Start::listening);
        QSignalSpy urls(&first, &SingleInstance::urlRequested);
        // The second launch waits for the answer, so it cannot run on this
        // thread: the running instance needs the event loop to read.
        SingleInstance::Start second = SingleInstance::Start::failed;
        QString why;
        std::thread sender([&] {
            SingleInstance later;
            second = later.start(QStringLiteral("lomvu://auth-callback#t=1"));
            why = later.errorString();
        });
        QTRY_COMPARE(urls.count(), 1);
        sender.join();
        QVERIFY2(second == SingleInstance::Start::forwarded, qPrintable(why));
        QCOMPARE(urls.first().first().toUrl(), QUrl(QStringLiteral("lomvu://auth-callback#t=1")));
    }

    // A launch while the running instance is closing (its window gone, work
    // still stopping) waits for it to end instead of opening the store beside
    // it, then starts as the one instance.
    void launchWaitsForAClosingInstance()
    {
        auto first = std::make_unique<SingleInstance>();
        QCOMPARE(first->start(QString()), SingleInstance::Start::listening);
        first->stopListening();
        std::atomic<bool> returned = false;
        SingleInstance::Start second = SingleInstance::Start::failed;
        QString why;
        std::thread launch([&] {
            SingleInstance later;
            second = later.start(QString());
            why = later.errorString();
            returned = true;
        });
        const auto joined = qScopeGuard([&launch] { launch.join(); });
        QVERIFY2(!QTest::qWaitFor([&] { return returned.load(); }, 1000), "started beside a running instance");
        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), SingleInstance::closingWaitMs);
        QVERIFY2(second == SingleInstance::Start::listening, qPrintable(why));
    }

    void socketLivesInAPrivateRuntimeFolder()
    {
        SingleInstance instance;
        QCOMPARE(instance.start(QString()), SingleInstance::Start::listening);
        const QFileInfo socket(SingleInstance::serverPath());
        QVERIFY(socket.exists());
        QCOMPARE(socket.absolutePath(), m_runtime.filePath(QStringLiteral("lomvu")));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(socket.absolutePath()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, getuid());
        // Not in the shared temporary folder, whatever TMPDIR says.
        QVERIFY(!socket.absoluteFilePath().startsWith(QDir::tempPath() + u'/') ||
                m_runtime.path().startsWith(QDir::tempPath()));
    }

    void looseFolderIsTightened()
    {
        const QString folder = m_runtime.filePath(QStringLiteral("lomvu"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        SingleInstance instance;
        QCOMPARE(instance.start(QString()), SingleInstance::Start::listening);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void folderOfAnotherUserIsRefused()
    {
        if (getuid() != 0)
            QSKIP("making a folder of another user needs root");
        const QString folder = m_runtime.filePath(QStringLiteral("lomvu"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        SingleInstance instance;
        QCOMPARE(instance.start(QStringLiteral("lomvu://secret")), SingleInstance::Start::failed);
        QVERIFY2(instance.errorString().contains(QLatin1String("another user")), qPrintable(instance.errorString()));
    }

    // Without a runtime folder the socket goes where no other user can make
    // the folder first, even when the shared temporary folder has a trap
    // under the name an earlier version used.
    void withoutRuntimeFolderTheSocketStaysWithTheUser()
    {
        QTemporaryDir temp;
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        QFile trap(temp.filePath(QStringLiteral("lomvu-%1").arg(getuid())));
        QVERIFY(trap.open(QIODevice::WriteOnly));
        trap.close();

        auto first = std::make_unique<SingleInstance>();
        const SingleInstance::Start started = first->start(QString());
        const QString path = SingleInstance::serverPath();
        qputenv("TMPDIR", oldTemp);
        QVERIFY2(started == SingleInstance::Start::listening, qPrintable(first->errorString()));
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(QFileInfo(path).absolutePath(), data + QStringLiteral("/run"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(data + QStringLiteral("/run")).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        first.reset();
        QDir(data + QStringLiteral("/run")).removeRecursively();
    }

    // A data folder too long for a socket address: the temporary folder, in a
    // folder of a random name that only this user can have made, whatever
    // names another user planted there first. Later launches find it again.
    void longDataFolderGetsAFolderNoNameCanBlock_data()
    {
        QTest::addColumn<int>("planted");
        QTest::addColumn<bool>("asFolders");
        QTest::newRow("nothing there") << 0 << false;
        QTest::newRow("eight names as files") << 8 << false;
        QTest::newRow("eight names as folders of another user") << 8 << true;
    }
    void longDataFolderGetsAFolderNoNameCanBlock()
    {
        QFETCH(int, planted);
        QFETCH(bool, asFolders);
        if (asFolders && getuid() != 0)
            QSKIP("making folders of another user needs root");
        QTemporaryDir temp;
        QStringList names;
        const QString base = QStringLiteral("lomvu-%1").arg(getuid());
        for (int i = 0; i < planted; ++i) {
            names << (i == 0 ? base : base + QStringLiteral("-%1").arg(i));
            const QString path = temp.filePath(names.last());
            if (asFolders) {
                QVERIFY(QDir().mkpath(path));
                QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
                QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
            } else {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        auto isPrivate = [](const QString &folder) {
            struct stat st {};
            return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
                   st.st_uid == getuid() && (st.st_mode & 0777) == 0700;
        };

        const QString shortData = temp.filePath(QStringLiteral("data"));
        QCOMPARE(SingleInstance::socketFolder(shortData, temp.path()), shortData + QStringLiteral("/run"));
        const QString longData = temp.filePath(QString(120, u'd'));
        const QString folder = SingleInstance::socketFolder(longData, temp.path());
        QVERIFY(!folder.isEmpty());
        QCOMPARE(QFileInfo(folder).absolutePath(), temp.path());
        QVERIFY2(!names.contains(QFileInfo(folder).fileName()), qPrintable(folder));
        QVERIFY2(isPrivate(folder), qPrintable(folder));
        // The next launch meets the first in the same folder.
        QCOMPARE(SingleInstance::socketFolder(longData, temp.path()), folder);

        // Swept away with the temporary folder, and something else put in
        // its place: that is not ours, so a new folder is made.
        QVERIFY(QDir(folder).removeRecursively());
        QFile trap(folder);
        QVERIFY(trap.open(QIODevice::WriteOnly));
        trap.close();
        const QString next = SingleInstance::socketFolder(longData, temp.path());
        QVERIFY(!next.isEmpty() && next != folder);
        QVERIFY2(isPrivate(next), qPrintable(next));
        QCOMPARE(SingleInstance::socketFolder(longData, temp.path()), next);
    }

    void failureToListenIsNotAnotherInstance()
    {
        // A plain file where the socket's folder should be.
        QFile f(m_runtime.filePath(QStringLiteral("lomvu")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        SingleInstance instance;
        QCOMPARE(instance.start(QString()), SingleInstance::Start::failed);
        QVERIFY(!instance.errorString().isEmpty());
    }

    // XDG_RUNTIME_DIR that cannot serve (missing, not a folder, another
    // user's as after su) is as good as none: the socket goes to the data
    // folder and the start goes on.
    void unusableRuntimeFolderFallsBack_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a plain file") << "file";
        QTest::newRow("another user's") << "foreign";
    }
    void unusableRuntimeFolderFallsBack()
    {
        QFETCH(QString, runtime);
        if (runtime == QLatin1String("foreign") && getuid() != 0)
            QSKIP("making a folder of another user needs root");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("runtime"));
        if (runtime == QLatin1String("file")) {
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (runtime == QLatin1String("foreign")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const auto tidy = qScopeGuard([data] { QDir(data + QStringLiteral("/run")).removeRecursively(); });
        SingleInstance instance;
        QVERIFY2(instance.start(QString()) == SingleInstance::Start::listening, qPrintable(instance.errorString()));
        QCOMPARE(QFileInfo(SingleInstance::serverPath()).absolutePath(), data + QStringLiteral("/run"));
    }

    // A runtime folder whose path leaves no room for the socket's in a socket
    // address is passed over as a long data folder is: the instance starts,
    // and a second launch still hands its file over.
    void longRuntimeFolderFallsBack_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("76 characters") << 76;
        QTest::newRow("90 characters") << 90;
        QTest::newRow("200 characters") << 200;
    }
    void longRuntimeFolderFallsBack()
    {
        QFETCH(int, length);
        QTemporaryDir dir;
        const int room = length - int(dir.path().size()) - 1;
        QVERIFY(room > 0);
        const QString runtime = dir.filePath(QString(room, u'r'));
        QCOMPARE(runtime.size(), length);
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

        SingleInstance first;
        const QString socket = SingleInstance::serverPath();
        const auto tidy = qScopeGuard([socket] { QDir(QFileInfo(socket).absolutePath()).removeRecursively(); });
        QVERIFY2(first.start(QString()) == SingleInstance::Start::listening, qPrintable(first.errorString()));
        QVERIFY2(!socket.startsWith(runtime + u'/'), qPrintable(socket));
        QVERIFY(QFileInfo::exists(socket));

        QSignalSpy urls(&first, &SingleInstance::urlRequested);
        SingleInstance::Start second = SingleInstance::Start::failed;
        QString why;
        std::thread sender([&] {
            SingleInstance later;
            second = later.start(QStringLiteral("/tmp/plan.lomvu.json"));
            why = later.errorString();
        });
        QTRY_COMPARE(urls.count(), 1);
        sender.join();
        QVERIFY2(second == SingleInstance::Start::forwarded, qPrintable(why));
        QCOMPARE(urls.first().first().toString(), QStringLiteral("/tmp/plan.lomvu.json"));
    }

    // The socket taken away while this instance runs (a cleaner of the
    // temporary folder, or of the runtime folder) is made again, so a later
    // launch still hands its file over instead of starting beside it.
    void removedSocketFolderIsMadeAgain_data()
    {
        QTest::addColumn<bool>("withRuntime");
        QTest::addColumn<bool>("folderToo");
        QTest::newRow("runtime folder, socket only") << true << false;
        QTest::newRow("runtime folder, whole folder") << true << true;
        QTest::newRow("data folder, whole folder") << false << true;
    }
    void removedSocketFolderIsMadeAgain()
    {
        QFETCH(bool, withRuntime);
        QFETCH(bool, folderToo);
        if (!withRuntime)
            qunsetenv("XDG_RUNTIME_DIR");
        SingleInstance first;
        QCOMPARE(first.start(QString()), SingleInstance::Start::listening);
        const QString socket = SingleInstance::serverPath();
        const auto tidy = qScopeGuard([socket] { QDir(QFileInfo(socket).absolutePath()).removeRecursively(); });
        QVERIFY(QFileInfo::exists(socket));
        if (folderToo)
            QVERIFY(QDir(QFileInfo(socket).absolutePath()).removeRecursively());
        else
            QVERIFY(QFile::remove(socket));
        QTRY_VERIFY(QFileInfo::exists(SingleInstance::serverPath()));

        QSignalSpy urls(&first, &SingleInstance::urlRequested);
        SingleInstance::Start second = SingleInstance::Start::failed;
        QString why;
        std::thread sender([&] {
            SingleInstance later;
            second = later.start(QStringLiteral("/tmp/plan.lomvu.json"));
            why = later.errorString();
        });
        QTRY_COMPARE(urls.count(), 1);
        sender.join();
        QVERIFY2(second == SingleInstance::Start::forwarded, qPrintable(why));
    }

    // When the data folder's file that keeps the fallback folder's path is
    // what failed, the message names that file, not the temporary folder.
    void failureNamesWhatFailed()
    {
        QTemporaryDir temp;
        const QString longData = temp.filePath(QString(120, u'd'));
        QVERIFY(QDir().mkpath(longData + QStringLiteral("/run-folder"))); // a folder where the file goes
        int code = 0;
        L why;
        QVERIFY(SingleInstance::socketFolder(longData, temp.path(), &code, &why).isEmpty());
        QVERIFY(code != 0);
        QVERIFY2(why.en.contains(longData + QStringLiteral("/run-folder")), qPrintable(why.en));
        QVERIFY2(why.pt.contains(longData + QStringLiteral("/run-folder")), qPrintable(why.pt));
    }

    void peerOfAnotherUserIsRejected()
    {
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        QVERIFY(SingleInstance::peerIs(fds[0], getuid()));
        // The same credential read against another user id: a foreign peer.
        QVERIFY(!SingleInstance::peerIs(fds[0], getuid() + 1));
        QVERIFY(!SingleInstance::peerIs(-1, getuid()));
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void silentInstanceIsReported()
    {
        // Something listens where the first instance would, but never answers.
        QVERIFY(!SingleInstance::makePrivateFolder(QFileInfo(SingleInstance::serverPath()).absolutePath()));
        QLocalServer mute;
        QVERIFY(mute.listen(SingleInstance::serverPath()));
        SingleInstance later;
        QCOMPARE(later.start(QStringLiteral("lomvu://x")), SingleInstance::Start::failed);
        QVERIFY2(later.errorString().contains(QLatin1String("did not answer")), qPrintable(later.errorString()));
    }

    void oversizedMessageIsDropped()
    {
        SingleInstance first;
        QCOMPARE(first.start(QString()), SingleInstance::Start::listening);
        QSignalSpy urls(&first, &SingleInstance::urlRequested);
        QSignalSpy shown(&first, &SingleInstance::activationRequested);
        std::atomic<bool> dropped = false;
        std::thread flood([&] {
            QLocalSocket socket;
            socket.connectToServer(SingleInstance::serverPath());
            // Bounds that only a connection never dropped reaches, however busy the machine.
            if (!socket.waitForConnected(30000))
                return;
            socket.write(QByteArray(SingleInstance::maxMessage * 2, 'a'));
            socket.waitForBytesWritten(30000);
            dropped = socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(30000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(dropped.load(), 120000);
        flood.join();
        QCOMPARE(urls.count(), 0);
        QCOMPARE(shown.count(), 0);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
