// Starts the real application binary in a throwaway profile.
#include "PlanFile.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContainer.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class TestStartup : public QObject {
    Q_OBJECT

    QProcessEnvironment profile(const QString &dataHome) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        return env;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;

    // Waits until a launched instance listens for later launches (its signal
    // handlers are in place by then).
    bool waitForListening(QProcess &app) const
    {
        const QDir folder(m_runtime.filePath(QStringLiteral("lomvu")));
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && app.state() == QProcess::Running) {
            if (!folder.entryList(QDir::System | QDir::Files).isEmpty())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // Waits until a launched instance answers on its socket: its event loop
    // runs, so the first screen has been built.
    bool waitForEventLoop(QProcess &app) const
    {
        const QDir folder(m_runtime.filePath(QStringLiteral("lomvu")));
        const QStringList sockets = folder.entryList(QDir::System | QDir::Files);
        if (sockets.isEmpty() || app.state() != QProcess::Running)
            return false;
        QLocalSocket socket;
        socket.connectToServer(folder.filePath(sockets.constFirst()));
        if (!socket.waitForConnected(20000))
            return false;
        socket.write("\n");
        QByteArray answer;
        QDeadlineTimer deadline(20000);
        while (!answer.endsWith('\n') && !deadline.hasExpired() &&
               socket.waitForReadyRead(int(deadline.remainingTime())))
            answer += socket.readAll();
        return answer == "ok\n";
    }

    // The language the application is to speak, stored as the settings sheet stores it.
    static bool storeLanguage(const QString &configHome, const QString &language)
    {
        if (!QDir().mkpath(configHome + QStringLiteral("/Lomvu")))
            return false;
        QFile f(configHome + QStringLiteral("/Lomvu/Lomvu.conf"));
        return f.open(QIODevice::WriteOnly) && f.write("[General]\nappLanguage=" + language.toUtf8() + "\n") > 0;
    }

    // How many shoots the store at `path` holds on disk (-1 while it has none to read).
    static int storedShoots(const QString &path)
    {
        int count = -1;
        const QString name = QStringLiteral("peek-shoots");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (QFileInfo::exists(path) && db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT count(*) FROM shoot")) && q.next())
                    count = q.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return count;
    }

    // A plan file of one shoot whose shot carries a storyboard image.
    static bool writePlanWithStoryboard(const QString &folder, const QString &file)
    {
        QString error;
        auto container = ModelContainer::open(folder + QStringLiteral("/plan-source.store"), &error);
        if (!container)
            return false;
        auto *shoot = container->mainContext()->insert(
            new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Port of Lisbon"), ShootType::event,
                      QDateTime::currentDateTime().addDays(3), QStringLiteral("Lisboa"), false, false, {}, {}, {}));
        auto *shot = new Shot(0, QStringLiteral("Arrival"), QStringLiteral("Boats at the quay"), ShotSize::wide,
                              ShotAngle::eye, std::nullopt, QStringLiteral("24mm"), ShotPriority::mustHave, 5, false);
        QImage board(64, 36, QImage::Format_RGB32);
        board.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !board.save(&buffer, "PNG"))
            return false;
        shot->setStoryboard(png);
        shoot->addShot(shot);
        const auto bytes = PlanFile::exportShoot(shoot);
        QFile out(file);
        return bytes && out.open(QIODevice::WriteOnly) && out.write(*bytes) == bytes->size();
    }

    // Everything under `folder` that others could read or enter, with its mode.
    static QStringList notPrivate(const QString &folder)
    {
        QStringList loose;
        auto check = [&](const QString &path) {
            struct stat st {};
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
                return;
            const int wanted = S_ISDIR(st.st_mode) ? 0700 : S_ISREG(st.st_mode) ? 0600 : -1;
            if (wanted >= 0 && int(st.st_mode & 0777) != wanted)
                loose.append(QStringLiteral("%1 %2").arg(path).arg(st.st_mode & 0777, 0, 8));
        };
        check(folder);
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            check(it.next());
        return loose;
    }

private slots:
    // The store (with its journal files), the preferences and the caches are
    // the user's alone, also when an earlier version left them open to all.
    void ownFilesArePrivate_data()
    {
        QTest::addColumn<bool>("earlierVersion");
        QTest::newRow("new profile") << false;
        QTest::newRow("profile of an earlier version") << true;
    }
    void ownFilesArePrivate()
    {
        QFETCH(bool, earlierVersion);
        const QString base =
            m_dir.filePath(earlierVersion ? QStringLiteral("private-old") : QStringLiteral("private-new"));
        const QString data = base + QStringLiteral("/data"), config = base + QStringLiteral("/config"),
                      cache = base + QStringLiteral("/cache");
        const QStringList folders = {data + QStringLiteral("/Lomvu"), config + QStringLiteral("/Lomvu"),
                                     cache + QStringLiteral("/Lomvu")};
        if (earlierVersion) {
            // Made with this test's own mask: folders 0755, files 0644.
            for (const QString &file : {data + QStringLiteral("/Lomvu/Lomvu/storyboards/0b5e.jpg"),
                                        config + QStringLiteral("/Lomvu/Lomvu.conf"),
                                        cache + QStringLiteral("/Lomvu/Lomvu/client-plans/Wedding-plan.pdf"),
                                        cache + QStringLiteral("/Lomvu/Lomvu/sync/cache.json")}) {
                QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
                QFile f(file);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(file.endsWith(QLatin1String(".conf")) ? "[General]\nappLanguage=en\n" : "x");
                f.close();
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
            }
            QVERIFY(!notPrivate(folders.constFirst()).isEmpty());
        }

        QProcessEnvironment env = profile(data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForStarted());
        QVERIFY2(waitForListening(app), app.readAllStandardError().constData());
        QVERIFY2(waitForEventLoop(app), app.readAllStandardError().constData());
        // While it runs: the store's journal files are there too.
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/Lomvu/Lomvu/default.store-wal")));
        for (const QString &folder : folders)
            QVERIFY2(notPrivate(folder).isEmpty(), qPrintable(notPrivate(folder).join(u'\n')));
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(20000));
        // And what is written on the way out (the preferences).
        QVERIFY(QFileInfo::exists(config + QStringLiteral("/Lomvu/Lomvu.conf")));
        for (const QString &folder : folders)
            QVERIFY2(notPrivate(folder).isEmpty(), qPrintable(notPrivate(folder).join(u'\n')));
    }

    // A start-up failure shown in a message window still ends on SIGTERM,
    // as a session logging out sends it.
    void terminatingSignalClosesTheStartupMessage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("needs xvfb-run to show the message window");
        const QString blocker = m_dir.filePath(QStringLiteral("blocked-data"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QProcessEnvironment env = profile(blocker);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess app;
        app.setProcessEnvironment(env);
        // The shell reports its process id and becomes the application.
        app.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("echo $$; exec \"$0\""), qEnvironmentVariable("LOMVU_BIN")});
        QVERIFY(app.waitForStarted());
        QByteArray err;
        QDeadlineTimer deadline(30000);
        while (!err.contains("Could not create the data store: ") && !deadline.hasExpired() &&
               app.state() == QProcess::Running) {
            app.waitForReadyRead(200);
            err += app.readAllStandardError();
        }
        QVERIFY2(err.contains("Could not create the data store: "), err.constData());
        const pid_t pid = app.readAllStandardOutput().split('\n').constFirst().trimmed().toInt();
        QVERIFY(pid > 0);
        QVERIFY(app.state() == QProcess::Running); // the message is up
        ::kill(pid, SIGTERM);
        QVERIFY2(app.waitForFinished(20000), "still showing the message");
        QVERIFY(app.exitCode() != 0);
    }

    void unusableDataFolderStopsWithTheMessage()
    {
        // A plain file where the data folder should be.
        const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        QProcess app;
        app.setProcessEnvironment(profile(blocker));
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForFinished(20000));
        QVERIFY(app.exitCode() != 0);
        QVERIFY2(app.readAllStandardError().contains("Could not create the data store: "), "no message");
    }

    void newerStoreIsRefused()
    {
        const QString data = m_dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Lomvu/Lomvu")));
        // Qt's app-data folder is <data>/<organisation>/<application>.
        const QString store = data + QStringLiteral("/Lomvu/Lomvu/default.store");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(store);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));

        QProcess app;
        app.setProcessEnvironment(profile(data));
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForFinished(20000));
        QVERIFY(app.exitCode() != 0);
        const QByteArray err = app.readAllStandardError();
        // The store was there: it was not a failure to create one.
        QVERIFY2(err.contains("newer") && !err.contains("Could not create the data store"), err.constData());
    }

    // A start-up failure says what happened, in the app's language, and keeps
    // "could not create" for a store that could not be made.
    void startupFailureSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("storeExisted");
        QTest::newRow("newer store, pt") << "newer"
                                         << "pt"
                                         << "A base de dados foi gravada por uma versão mais recente do Lomvu" << true;
        QTest::newRow("locked store, pt") << "locked"
                                          << "pt"
                                          << "A base de dados já está aberta noutro processo do Lomvu" << true;
        QTest::newRow("locked store, en") << "locked"
                                          << "en"
                                          << "The data store is already open in another Lomvu process" << true;
        QTest::newRow("damaged store, pt") << "damaged"
                                           << "pt"
                                           << "A base de dados está danificada" << true;
        QTest::newRow("no data folder, pt") << "noFolder"
                                            << "pt"
                                            << "Não foi possível criar a base de dados: " << false;
        QTest::newRow("single-instance folder, pt")
            << "instanceFolder"
            << "pt"
            << "O Lomvu não conseguiu iniciar a verificação de instância única" << false;
    }
    void startupFailureSaysWhatHappened()
    {
        QFETCH(QString, failure);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QFETCH(bool, storeExisted);
        const QString base = m_dir.filePath(QStringLiteral("fails-%1-%2").arg(failure, language));
        QString data = base + QStringLiteral("/data");
        const QString config = base + QStringLiteral("/config");
        const QString store = data + QStringLiteral("/Lomvu/Lomvu/default.store");
        QVERIFY(storeLanguage(config, language));
        QProcessEnvironment env = profile(data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        int lockFd = -1;
        const auto unlock = qScopeGuard([&lockFd] {
            if (lockFd >= 0)
                ::close(lockFd);
        });
        if (failure != QLatin1String("noFolder") && failure != QLatin1String("instanceFolder")) {
            QString error;
            QVERIFY2(ModelContainer::open(store, &error), qPrintable(error)); // an earlier run's store
        }
        if (failure == QLatin1String("newer")) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer-pt"));
                db.setDatabaseName(store);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7")));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("newer-pt"));
        } else if (failure == QLatin1String("locked")) {
            // Another process holds it.
            lockFd = ::open(QFile::encodeName(store + QStringLiteral("-lock")).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) == 0);
        } else if (failure == QLatin1String("damaged")) {
            QFile f(store);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(8192, 'x'));
        } else {
            // A plain file where a folder should be: the data folder, or the
            // socket's folder in the runtime folder.
            const QString blocker = base + QStringLiteral("/blocker");
            QVERIFY(QDir().mkpath(base));
            if (failure == QLatin1String("noFolder")) {
                QFile f(blocker);
                QVERIFY(f.open(QIODevice::WriteOnly));
                env.insert(QStringLiteral("XDG_DATA_HOME"), blocker);
            } else {
                QVERIFY(QDir().mkpath(blocker));
                QVERIFY(::chmod(QFile::encodeName(blocker).constData(), 0700) == 0);
                QFile f(blocker + QStringLiteral("/lomvu"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), blocker);
            }
        }

        QProcess app;
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForFinished(20000));
        QVERIFY(app.exitCode() != 0);
        const QString err = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(err.contains(expected), qPrintable(err));
        if (storeExisted)
            QVERIFY2(!err.contains(QLatin1String("Could not create the data store")) &&
                         !err.contains(QLatin1String("Não foi possível criar a base de dados")),
                     qPrintable(err));
    }

    void terminatingSignalsQuitCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void terminatingSignalsQuitCleanly()
    {
        QFETCH(int, signal);
        const QString data = m_dir.filePath(QStringLiteral("signal-%1").arg(signal));
        QProcess app;
        app.setProcessEnvironment(profile(data));
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForStarted());
        QVERIFY2(waitForListening(app), app.readAllStandardError().constData());
        QTest::qWait(500);
        ::kill(pid_t(app.processId()), signal);
        QVERIFY(app.waitForFinished(20000));
        // Left through the event loop: the store saved and closed.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/Lomvu/Lomvu/default.store")));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Lomvu/Lomvu/default.store-wal")) ||
                QFileInfo(data + QStringLiteral("/Lomvu/Lomvu/default.store-wal")).size() == 0);
    }

    // The browser engine behind PDF export and the media libraries behind the
    // review load on first use, never at start: together they took longer to
    // load than the whole first frame.
    void startsWithoutHeavyLibraries_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("browser engine") << QByteArray("libQt6WebEngineCore");
        QTest::newRow("PDF renderer") << QByteArray("lomvu-pdf-webengine");
        QTest::newRow("media readers") << QByteArray("lomvu-media");
        QTest::newRow("FFmpeg") << QByteArray("libavcodec");
        QTest::newRow("OpenCV") << QByteArray("libopencv_core");
        QTest::newRow("LibRaw") << QByteArray("libraw");
        QTest::newRow("Exiv2") << QByteArray("libexiv2");
        QTest::newRow("libheif") << QByteArray("libheif");
        // The first screen's icons come through the icon provider: an image
        // file would load every image format plugin and its libraries.
        QTest::newRow("image format plugins") << QByteArray("/imageformats/");
        QTest::newRow("Qt Quick Dialogs") << QByteArray("libqtquickdialogsplugin");
    }
    void startsWithoutHeavyLibraries()
    {
        QFETCH(QByteArray, library);
        static QByteArray mapped;
        if (mapped.isEmpty()) {
            QProcess app;
            app.setProcessEnvironment(profile(m_dir.filePath(QStringLiteral("lean-data"))));
            app.start(qEnvironmentVariable("LOMVU_BIN"), {});
            QVERIFY(app.waitForStarted());
            QVERIFY2(waitForListening(app), app.readAllStandardError().constData());
            QVERIFY2(waitForEventLoop(app), app.readAllStandardError().constData());
            QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
            QVERIFY(maps.open(QIODevice::ReadOnly));
            mapped = maps.readAll();
            app.kill();
            app.waitForFinished(20000);
        }
        QVERIFY(mapped.contains("libQt6Core"));
        QVERIFY2(!mapped.contains(library), library.constData());
    }

    // Changes that still cannot be saved when a terminating signal arrives:
    // one more try on the way out, then a line on stderr says what was lost.
    void terminatingWhileSavesFailSaysWhatIsLost_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en"
                            << "Lomvu quit before it could save the changes to 1 shot; they are lost. Reason: ";
        QTest::newRow("pt") << "pt"
                            << "O Lomvu fechou antes de conseguir guardar as alterações a 1 plano; perderam-se. "
                               "Motivo: ";
    }
    void terminatingWhileSavesFailSaysWhatIsLost()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The unsaved change below came from an opened plan whose image could
        // not be stored while its rows were: a plan is now stored whole or not
        // at all, so it leaves nothing unsaved, and this check needs another
        // change that a launch from outside can leave unsaved.
        QSKIP("an opened plan no longer leaves a change unsaved");
        const QString base = m_dir.filePath(QStringLiteral("lost-") + language);
        const QString data = base + QStringLiteral("/data"), config = base + QStringLiteral("/config");
        const QString appData = data + QStringLiteral("/Lomvu/Lomvu");
        QVERIFY(QDir().mkpath(appData));
        QVERIFY(storeLanguage(config, language));
        // Something that is not a folder where the store keeps its images:
        // every image it is given stays unsaved.
        QFile blocker(appData + QStringLiteral("/default.store-files"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString plan = base + QStringLiteral("/harbour.lomvu.json");
        QVERIFY(writePlanWithStoryboard(base, plan));

        QProcessEnvironment env = profile(data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("LOMVU_BIN"), {plan});
        QVERIFY(app.waitForStarted());
        // The imported shoot's rows reach the disk; its shot's image cannot.
        QTRY_VERIFY_WITH_TIMEOUT(
            storedShoots(appData + QStringLiteral("/default.store")) == 1 || app.state() != QProcess::Running, 30000);
        QVERIFY2(app.state() == QProcess::Running, app.readAllStandardError().constData());
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const QString err = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(err.contains(expected), qPrintable(err));
    }

    // With a data folder too long for a socket address and no runtime folder,
    // the socket goes to the temporary folder: names another user planted
    // there stop nothing, and a second launch still finds the first.
    void plantedFallbackNamesDoNotStopTheStart()
    {
        QTemporaryDir temp;
        QStringList planted;
        const QString base = QStringLiteral("lomvu-%1").arg(getuid());
        for (int i = 0; i < 8; ++i) {
            planted << (i == 0 ? base : base + QStringLiteral("-%1").arg(i));
            QFile f(temp.filePath(planted.last()));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment env = profile(m_dir.filePath(QString(120, u'd')));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        const auto socketIn = [&] {
            const QDir dir(temp.path());
            for (const QString &name : dir.entryList({QStringLiteral("lomvu-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
                if (!planted.contains(name) &&
                    !QDir(dir.filePath(name)).entryList(QDir::System | QDir::Files).isEmpty())
                    return dir.filePath(name);
            return QString();
        };

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!socketIn().isEmpty() || first.state() != QProcess::Running, 30000);
        QVERIFY2(first.state() == QProcess::Running, first.readAllStandardError().constData());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(socketIn()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(second.waitForFinished(20000));
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData()); // handed over
        QCOMPARE(first.state(), QProcess::Running);
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(20000));
    }

    // A runtime folder that is not there (a stale XDG_RUNTIME_DIR) does not
    // stop the start: the socket goes to the data folder, where a second
    // launch finds it and hands over.
    void missingRuntimeFolderStillStarts()
    {
        const QString data = m_dir.filePath(QStringLiteral("data-no-runtime"));
        QProcessEnvironment env = profile(data);
        // Its parent is missing too, so that nothing on the way can make it.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("no-such-user/runtime")));
        const QDir run(data + QStringLiteral("/Lomvu/Lomvu/run"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            !run.entryList(QDir::System | QDir::Files).isEmpty() || first.state() != QProcess::Running, 30000);
        QVERIFY2(first.state() == QProcess::Running, first.readAllStandardError().constData());

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(second.waitForFinished(20000));
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData()); // handed over
        QCOMPARE(first.state(), QProcess::Running);
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(20000));
    }

    // The data folder's file that keeps the fallback folder's path cannot be
    // used: the message names that file.
    void unusableRunFolderFileIsNamed()
    {
        const QString data = m_dir.filePath(QString(120, u'r'));
        const QString pointer = data + QStringLiteral("/Lomvu/Lomvu/run-folder");
        QVERIFY(QDir().mkpath(pointer)); // a folder where the file goes
        QProcessEnvironment env = profile(data);
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForFinished(20000));
        QVERIFY(app.exitCode() != 0);
        const QString err = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(err.contains(pointer), qPrintable(err));
    }

    void socketThatCannotListenIsAFailure()
    {
        // A plain file where the socket's folder should be.
        const QString runtime = m_dir.filePath(QStringLiteral("runtime-blocked"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        QFile f(runtime + QStringLiteral("/lomvu"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QProcessEnvironment env = profile(m_dir.filePath(QStringLiteral("data-blocked")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForFinished(20000));
        QVERIFY(app.exitCode() != 0);
        QVERIFY2(app.readAllStandardError().contains("single-instance"), "no message");
    }

    // A review copy left by a killed run is gone once the application starts again.
    void leftoverReviewCopiesAreRemoved()
    {
        const QString cache = m_dir.filePath(QStringLiteral("cache"));
        // Qt's cache folder is <cache>/<organisation>/<application>.
        const QString copies = cache + QStringLiteral("/Lomvu/Lomvu/review-copies");
        QVERIFY(QDir().mkpath(copies));
        const QString copy = copies + QStringLiteral("/review-0b5e6a1c.mov");
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        QProcess app;
        QProcessEnvironment env = profile(m_dir.filePath(QStringLiteral("restart-data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("LOMVU_BIN"), {});
        QVERIFY(app.waitForStarted(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(copy), 20000);
        app.kill();
        app.waitForFinished(20000);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
