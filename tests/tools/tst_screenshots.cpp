// The screenshot tool on the screens it used to get wrong: a crash, sheets
// taken while still opening, warnings from components still being created,
// a white control on the dark On Set cover.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

class TestScreenshots : public QObject {
    Q_OBJECT

    static int longestWhiteRun(const QImage &image)
    {
        int longest = 0;
        for (int y = 0; y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                run = std::min({c.red(), c.green(), c.blue()}) > 235 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    }

private slots:
    void rendersWithoutWarnings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("dark");
        QTest::newRow("gear detail with an item")
            << QStringList{QStringLiteral("GearDetailView"), QStringLiteral("--set"), QStringLiteral("item=first")}
            << QStringLiteral("GearDetailView") << false;
        QTest::newRow("catalogue picker sheet")
            << QStringList{QStringLiteral("CatalogPicker")} << QStringLiteral("CatalogPicker") << false;
        QTest::newRow("settings sheet") << QStringList{QStringLiteral("AppSettingsView")}
                                        << QStringLiteral("AppSettingsView") << false;
        QTest::newRow("new shoot sheet") << QStringList{QStringLiteral("NewShootView")}
                                         << QStringLiteral("NewShootView") << false;
        QTest::newRow("review home") << QStringList{QStringLiteral("ReviewHomeView")}
                                     << QStringLiteral("ReviewHomeView") << false;
        // The dark cover with its camera settings, the light picker among them.
        QTest::newRow("on set mode") << QStringList{QStringLiteral("OnSetView"), QStringLiteral("--set"),
                                                    QStringLiteral("shoot=last")}
                                     << QStringLiteral("OnSetView") << true;
        QTest::newRow("root view on the review tab")
            << QStringList{QStringLiteral("RootView"), QStringLiteral("--tab"), QStringLiteral("3")}
            << QStringLiteral("RootView-tab3") << false;
    }
    void rendersWithoutWarnings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, image);
        QFETCH(bool, dark);
        QTemporaryDir out;
        QTemporaryDir runtime; // private, as a session's runtime folder is
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // As its script runs it: on a virtual X server with the style's own
        // renderer, which draws the raised controls that offscreen drops.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        tool.setProcessEnvironment(env);
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        QVERIFY2(!xvfb.isEmpty(), "xvfb-run is needed (package xvfb)");
        tool.start(xvfb,
                   QStringList{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
                               qEnvironmentVariable("LOMVU_SCREENSHOTS")} +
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
            // On a dark screen only words and symbols are light: a control
            // drawn as a white field leaves a long white run across a row.
            if (dark) {
                const int run = longestWhiteRun(shot);
                QVERIFY2(run < 60, qPrintable(QStringLiteral("%1: %2 white pixels in a row").arg(name).arg(run)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
