// Starts the real application binary in a throwaway profile.
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

    QProcessEnvironment profile(const QString &dataHome) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    QTemporaryDir m_dir;

private slots:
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
        QVERIFY2(err.contains("Could not create the data store: ") && err.contains("newer"), err.constData());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
