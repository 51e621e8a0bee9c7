// The installed desktop integration: `cmake --install` into a temporary prefix
// places the program, a valid desktop entry for plan files and the lomvu:
// callback, the plan file type (a kind of JSON known by its double extension)
// and the icons; the MIME database built from it names plan files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopIntegration : public QObject {
    Q_OBJECT
    QTemporaryDir m_prefix;

    static QString run(const QString &program, const QStringList &args, int *code = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, args);
        process.waitForFinished(120000);
        if (code)
            *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAll());
    }

private slots:
    void initTestCase()
    {
        // The program lies in <build>/src; the install reads the whole build tree.
        const QFileInfo program(qEnvironmentVariable("LOMVU_BIN"));
        QVERIFY2(program.exists(), "LOMVU_BIN names the built program");
        const QString build = QDir(program.absolutePath() + QStringLiteral("/..")).canonicalPath();
        int code = 0;
        const QString out =
            run(QStringLiteral("cmake"),
                {QStringLiteral("--install"), build, QStringLiteral("--prefix"), m_prefix.path()}, &code);
        QVERIFY2(code == 0, qPrintable(out));
    }

    void filesInTheirPlaces_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/lomvu";
        // Where the installed program looks for the modules it loads on first use, relative to itself.
        QTest::newRow("PDF renderer") << QDir::cleanPath(QString::fromUtf8("bin/" LOMVU_PDF_MODULE));
        QTest::newRow("media readers") << QDir::cleanPath(QString::fromUtf8("bin/" LOMVU_MEDIA_MODULE));
        QTest::newRow("desktop entry") << "share/applications/lomvu.desktop";
        QTest::newRow("file type") << "share/mime/packages/lomvu-plan.xml";
        QTest::newRow("application icon") << "share/icons/hicolor/scalable/apps/lomvu.svg";
        QTest::newRow("file type icon") << "share/icons/hicolor/scalable/mimetypes/application-x-lomvu-plan.svg";
    }
    void filesInTheirPlaces()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo::exists(m_prefix.filePath(path)), qPrintable(path));
    }

    // A library search path in the program or a module would let a library
    // placed in some folder be loaded in place of the system's; an empty entry
    // means the folder the program was started from.
    void noLibrarySearchPath_data() { filesInTheirPlaces_data(); }
    void noLibrarySearchPath()
    {
        QFETCH(QString, path);
        if (!path.startsWith(QLatin1String("bin/")))
            QSKIP("not a binary");
        // Both as installed and as built (the build tree has the same layout).
        const QString built = QFileInfo(qEnvironmentVariable("LOMVU_BIN")).absolutePath() + path.mid(3);
        for (const QString &file : {m_prefix.filePath(path), built}) {
            int code = 0;
            const QString dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), file}, &code);
            QVERIFY2(code == 0, qPrintable(file + QStringLiteral(": ") + dynamic));
            QVERIFY2(!dynamic.contains(QLatin1String("RPATH")) && !dynamic.contains(QLatin1String("RUNPATH")),
                     qPrintable(file + QStringLiteral(": ") + dynamic));
        }
    }

    void desktopEntryOpensPlansAndCallbacks()
    {
        const QString path = m_prefix.filePath(QStringLiteral("share/applications/lomvu.desktop"));
        // Read by hand: the entry's lists use ";", which QSettings takes for comments.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QHash<QString, QString> keys;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("lomvu %U"));
        QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("lomvu"));
        const QStringList types = keys.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
        QCOMPARE(types,
                 (QStringList{QStringLiteral("application/x-lomvu-plan"), QStringLiteral("x-scheme-handler/lomvu")}));
        if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QSKIP("desktop-file-validate is not installed");
        int code = 0;
        const QString out = run(QStringLiteral("desktop-file-validate"), {path}, &code);
        QVERIFY2(code == 0 && !out.contains(QLatin1String("error")), qPrintable(out));
    }

    void planFilesAreKnownByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("plan") << "wedding.lomvu.json"
                              << "application/x-lomvu-plan";
        QTest::newRow("upper case") << "WEDDING.LOMVU.JSON"
                                    << "application/x-lomvu-plan";
        QTest::newRow("other JSON") << "data.json"
                                    << "application/json";
    }
    void planFilesAreKnownByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        const QString mime = m_prefix.filePath(QStringLiteral("share/mime"));
        if (!QFileInfo::exists(mime + QStringLiteral("/mime.cache"))) {
            if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
                QSKIP("update-mime-database (shared-mime-info) is not installed");
            run(QStringLiteral("update-mime-database"), {mime});
        }
        // The database is read on first use, from the data folders of the moment.
        qputenv("XDG_DATA_DIRS", (m_prefix.filePath(QStringLiteral("share")) + QStringLiteral(":/usr/share")).toUtf8());
        const QMimeDatabase db;
        const QMimeType found = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        QCOMPARE(found.name(), type);
        if (type == QLatin1String("application/x-lomvu-plan"))
            QVERIFY(found.inherits(QStringLiteral("application/json")));
    }
};

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
