// The screenshot tool on the screens it used to get wrong: a crash, sheets
// taken while still opening, warnings from components still being created.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestScreenshots : public QObject {
    Q_OBJECT

private slots:
    void rendersWithoutWarnings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("image");
        QTest::newRow("gear detail with an item")
            << QStringList{QStringLiteral("GearDetailView"), QStringLiteral("--set"), QStringLiteral("item=first")}
            << QStringLiteral("GearDetailView");
        QTest::newRow("catalogue picker sheet")
            << QStringList{QStringLiteral("CatalogPicker")} << QStringLiteral("CatalogPicker");
        QTest::newRow("settings sheet") << QStringList{QStringLiteral("AppSettingsView")}
                                        << QStringLiteral("AppSettingsView");
        QTest::newRow("new shoot sheet") << QStringList{QStringLiteral("NewShootView")}
                                         << QStringLiteral("NewShootView");
        QTest::newRow("review home") << QStringList{QStringLiteral("ReviewHomeView")}
                                     << QStringLiteral("ReviewHomeView");
        QTest::newRow("root view on the review tab")
            << QStringList{QStringLiteral("RootView"), QStringLiteral("--tab"), QStringLiteral("3")}
            << QStringLiteral("RootView-tab3");
    }
    void rendersWithoutWarnings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, image);
        QTemporaryDir out;
        QTemporaryDir runtime; // private, as a session's runtime folder is
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        tool.setProcessEnvironment(env);
        tool.start(qEnvironmentVariable("LOMVU_SCREENSHOTS"),
                   arguments + QStringList{QStringLiteral("--out"), out.path()});
        QVERIFY(tool.waitForFinished(300000));
        const QByteArray err = tool.readAllStandardError();
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QVERIFY2(tool.exitCode() == 0, err.constData());
        QVERIFY2(err.trimmed().isEmpty(), err.constData());
        for (const char *name : {"phone-en", "phone-pt", "desktop-en", "desktop-pt"}) {
            const QImage shot(out.filePath(QStringLiteral("%1-%2.png").arg(image, QLatin1String(name))));
            QVERIFY2(!shot.isNull(), name);
            // A sheet caught in its opening transition is one flat or dimmed
            // field; a screen shows text, icons and controls.
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height(); y += 3)
                for (int x = 0; x < shot.width(); x += 3)
                    colours.insert(shot.pixel(x, y));
            QVERIFY2(colours.size() > 40, qPrintable(QStringLiteral("%1: %2 colours").arg(name).arg(colours.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
