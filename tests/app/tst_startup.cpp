// Starts the real application binary in a throwaway profile.
#include "SmallDrive.h"
#include "store/ModelContainer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Where the desktop's accessibility bus is found: on the session bus, the
// service that tells its address.
class AccessibilityBusService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")
public:
    explicit AccessibilityBusService(QString address) : m_address(std::move(address)) {}
public slots:
    QString GetAddress() const { return m_address; }

private:
    QString m_address;
};

// A screen reader on a private session bus, which also serves as the
// accessibility bus: it finds a running instance's controls by the names it
// gives them and acts on them through the application's own accessibility
// interface, as assistive technology does.
class ScreenReader {
public:
    ScreenReader() = default;
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;
    ~ScreenReader()
    {
        QDBusConnection::disconnectFromBus(connectionName);
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(5000);
        }
    }

    // Starts the bus (its socket in `folder`); the application launched with
    // `env` afterwards finds it as its desktop's.
    bool start(const QString &folder, QProcessEnvironment &env)
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                     QStringLiteral("--address=unix:path=") + folder + QStringLiteral("/bus")});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000))
            return false;
        const QString address = QString::fromLatin1(m_bus.readLine().trimmed());
        QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
        m_service = std::make_unique<AccessibilityBusService>(address);
        if (address.isEmpty() || !bus.isConnected() ||
            !bus.registerObject(QStringLiteral("/org/a11y/bus"), m_service.get(), QDBusConnection::ExportAllSlots) ||
            !bus.registerService(QStringLiteral("org.a11y.Bus")))
            return false;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // As when the desktop's screen reader is on.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return true;
    }

    // Waits until the application shows a control named `name` that offers
    // `action` ("Press", "Toggle"), then performs it once: false when none
    // came, or the action failed.
    bool act(const QString &name, const QString &action)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (const std::optional<bool> done = tryAct(name, action))
                return *done;
            QTest::qWait(50);
        }
        return false;
    }

private:
    static inline const QString connectionName = QStringLiteral("screen-reader");

    // The action's outcome, or nothing while no such control is shown.
    std::optional<bool> tryAct(const QString &name, const QString &action)
    {
        QDBusConnection bus(connectionName);
        const QStringList peers = bus.interface()->registeredServiceNames().value();
        for (const QString &peer : peers) {
            if (!peer.startsWith(u':') || peer == bus.baseService())
                continue;
            QList<QString> queue{QStringLiteral("/org/a11y/atspi/accessible/root")};
            for (qsizetype i = 0; i < queue.size() && i < 20000; ++i) {
                const QString path = queue.at(i);
                if (property(bus, peer, path, QStringLiteral("Name")).toString() == name) {
                    const int count =
                        property(bus, peer, path, QStringLiteral("NActions"), QStringLiteral("org.a11y.atspi.Action"))
                            .toInt();
                    for (int a = 0; a < count; ++a) {
                        const QDBusMessage named = call(bus, peer, path, QStringLiteral("org.a11y.atspi.Action"),
                                                        QStringLiteral("GetName"), {a});
                        if (named.arguments().value(0).toString().compare(action, Qt::CaseInsensitive) != 0)
                            continue;
                        const QDBusMessage done = call(bus, peer, path, QStringLiteral("org.a11y.atspi.Action"),
                                                       QStringLiteral("DoAction"), {a});
                        return done.type() == QDBusMessage::ReplyMessage && done.arguments().value(0).toBool();
                    }
                }
                const QDBusMessage children = call(bus, peer, path, QStringLiteral("org.a11y.atspi.Accessible"),
                                                   QStringLiteral("GetChildren"), {});
                if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty())
                    continue;
                const auto list = children.arguments().constFirst().value<QDBusArgument>();
                list.beginArray();
                while (!list.atEnd()) {
                    QString service;
                    QDBusObjectPath child;
                    list.beginStructure();
                    list >> service >> child;
                    list.endStructure();
                    if (service == peer && !queue.contains(child.path()))
                        queue.append(child.path());
                }
                list.endArray();
            }
        }
        return std::nullopt;
    }

    static QDBusMessage call(QDBusConnection &bus, const QString &peer, const QString &path, const QString &interface,
                             const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(peer, path, interface, method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, 5000);
    }
    static QVariant property(QDBusConnection &bus, const QString &peer, const QString &path, const QString &name,
                             const QString &interface = QStringLiteral("org.a11y.atspi.Accessible"))
    {
        const QDBusMessage reply = call(bus, peer, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QProcess m_bus;
    std::unique_ptr<AccessibilityBusService> m_service;
};
} // namespace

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

    // The sockets in `folder` (beside them lies the instance's lock file).
    static QStringList socketsIn(const QDir &folder)
    {
        QStringList out;
        for (const QString &name : folder.entryList(QDir::System | QDir::Files)) {
            struct stat st {};
            if (::lstat(QFile::encodeName(folder.filePath(name)).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
                out << name;
        }
        return out;
    }

    // Waits until a launched instance listens for later launches (its signal
    // handlers are in place by then).
    bool waitForListening(QProcess &app) const
    {
        const QDir folder(m_runtime.filePath(QStringLiteral("lomvu")));
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && app.state() == QProcess::Running) {
            if (!socketsIn(folder).isEmpty())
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
        const QStringList sockets = socketsIn(folder);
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

    // The first value `sql` reads from the store at `path` as it is on disk
    // (invalid while there is none to read).
    static QVariant storedValue(const QString &path, const QString &sql)
    {
        QVariant value;
        const QString name = QStringLiteral("peek-store");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (QFileInfo::exists(path) && db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next())
                    value = q.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    // The bytes of the file at `path` (none when it cannot be read).
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    // one more try on the way out, then a line on stderr says what was lost,
    // and what the store held before stays whole. The disk fills up while
    // Lomvu runs, or it filled up while Lomvu was closed: SQLite then cannot
    // grow the index it keeps beside the store, and calls that an I/O error;
    // Lomvu opens all the same, the kit there to see and change. Either way
    // the reason is that the disk is full.
    void terminatingWhileSavesFailSaysWhatIsLost_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fullAtStart");
        QTest::addColumn<QString>("mainBody");
        QTest::addColumn<QString>("expected");
        const QString en =
            QStringLiteral("Lomvu quit before it could save the changes to 1 kit item; they are lost. Reason: the "
                           "disk is full (");
        const QString pt = QStringLiteral("O Lomvu fechou antes de conseguir guardar as alterações a 1 item do kit; "
                                          "perderam-se. Motivo: o disco está cheio (");
        QTest::newRow("filled while running, en") << "en" << false << "Main body" << en;
        QTest::newRow("filled while running, pt") << "pt" << false << "Corpo principal" << pt;
        QTest::newRow("full at the start, en") << "en" << true << "Main body" << en;
        QTest::newRow("full at the start, pt") << "pt" << true << "Corpo principal" << pt;
    }
    void terminatingWhileSavesFailSaysWhatIsLost()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("needs xvfb-run to show the window");
        QFETCH(QString, language);
        QFETCH(bool, fullAtStart);
        QFETCH(QString, mainBody);
        QFETCH(QString, expected);
        const QString base =
            m_dir.filePath(QStringLiteral("lost-%1-%2").arg(language, fullAtStart ? "start" : "running"));
        const QString data = base + QStringLiteral("/data"), config = base + QStringLiteral("/config");
        const QString store = data + QStringLiteral("/Lomvu/Lomvu/default.store");
        QVERIFY(QDir().mkpath(base));
        QVERIFY(storeLanguage(config, language));
        QProcessEnvironment env = profile(data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // The first start's kit is on the disk, its camera the main body.
        const QString mainStored =
            QStringLiteral("SELECT count(*) FROM gear_item WHERE name = 'Sony A7 V' AND isPrimary = 1");
        std::optional<SmallDrive> drive;
        QByteArray storedBefore;
        if (fullAtStart) {
            drive.emplace(data, 4 * 1024 * 1024);
            if (!drive->why().isEmpty())
                QSKIP(qPrintable(QStringLiteral("no disk can be made here: ") + drive->why()));
            // A first start stores the kit; a quit closes the store.
            QProcess first;
            first.setProcessEnvironment(env);
            first.start(qEnvironmentVariable("LOMVU_BIN"), {});
            QVERIFY(first.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(storedValue(store, mainStored).toInt() == 1 || first.state() != QProcess::Running,
                                     30000);
            ::kill(pid_t(first.processId()), SIGTERM);
            QVERIFY(first.waitForFinished(20000));
            QCOMPARE(first.exitCode(), 0);
            storedBefore = contents(store);
            QVERIFY(!storedBefore.isEmpty());
            QVERIFY(drive->fill());
        }
        ScreenReader reader;
        QVERIFY2(reader.start(base, env), "dbus-daemon is needed (package dbus-daemon)");
        // A window system, whose windows the accessibility interface serves.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

        QProcess app;
        app.setProcessEnvironment(env);
        // A write past the file size limit set below fails instead of ending
        // the process: the application inherits the ignored signal.
        const auto previous = ::signal(SIGXFSZ, SIG_IGN);
        // The shell reports its process id and becomes the application.
        app.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("echo $$; exec \"$0\""), qEnvironmentVariable("LOMVU_BIN")});
        ::signal(SIGXFSZ, previous);
        QVERIFY(app.waitForStarted());
        QVERIFY(app.waitForReadyRead(20000));
        const pid_t pid = app.readAllStandardOutput().split('\n').constFirst().trimmed().toInt();
        QVERIFY(pid > 0);
        const auto stop = qScopeGuard([&app, pid] {
            if (app.state() != QProcess::NotRunning) {
                ::kill(pid, SIGKILL);
                app.waitForFinished(20000);
            }
        });
        int gear = 0;
        if (!fullAtStart) {
            QTRY_VERIFY_WITH_TIMEOUT(storedValue(store, mainStored).toInt() == 1 || app.state() != QProcess::Running,
                                     30000);
            QVERIFY2(app.state() == QProcess::Running, app.readAllStandardError().constData());
            gear = storedValue(store, QStringLiteral("SELECT count(*) FROM gear_item")).toInt();
            QVERIFY(gear > 0);
            // Then its files can no longer be written, as when the disk fills up.
            rlimit full{};
            QCOMPARE(::prlimit(pid, RLIMIT_FSIZE, nullptr, &full), 0);
            full.rlim_cur = 0;
            QCOMPARE(::prlimit(pid, RLIMIT_FSIZE, &full, nullptr), 0);
        }

        // The user opens the camera in the Kit tab and switches off its main body.
        QVERIFY2(reader.act(QStringLiteral("Kit"), QStringLiteral("Press")), app.readAllStandardError().constData());
        QVERIFY(reader.act(QStringLiteral("Sony A7 V"), QStringLiteral("Press")));
        QVERIFY(reader.act(mainBody, QStringLiteral("Toggle")));
        QVERIFY2(app.state() == QProcess::Running, app.readAllStandardError().constData());

        ::kill(pid, SIGTERM);
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const QString err = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(err.contains(expected), qPrintable(err));

        // The store is whole and holds what it held before the disk filled.
        if (fullAtStart) {
            QCOMPARE(contents(store), storedBefore);
            return;
        }
        QCOMPARE(storedValue(store, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(storedValue(store, QStringLiteral("SELECT count(*) FROM gear_item")).toInt(), gear);
        QCOMPARE(storedValue(store, mainStored).toInt(), 1);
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
                if (!planted.contains(name) && !socketsIn(QDir(dir.filePath(name))).isEmpty())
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
        QTRY_VERIFY_WITH_TIMEOUT(!socketsIn(run).isEmpty() || first.state() != QProcess::Running, 30000);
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
