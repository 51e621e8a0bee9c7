// The client-share sheet's logic with a stand-in renderer: the starting
// language, choices that drop a made file, the file's name and private folder,
// failures that end in the alert and never in a file, builds that keep the
// choices they started with, and a build that outlives its sheet.
#include "ClientShareLogic.h"
#include "DesktopLauncher.h"
#include "PDFMaker.h"
#include "Preferences.h"
#include "Shoot.h"
#include "store/ModelContext.h"

#include "Shot.h"
#include "SmallDrive.h"
#include "TempProfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// Answers each conversion on the next turn of the event loop: with a one-page
// PDF naming the document's language, or with a failure while `failing`.
class FakeMaker : public PDFMaker {
public:
    static inline bool failing = false;
    static inline Failure failure = Failure::renderer;
    static inline int started = 0;
    static inline QString lastHtml;
    // While set, conversions wait for answer() instead.
    static inline bool holding = false;
    static inline QList<QPointer<FakeMaker>> held;
    // Bytes added to each PDF made.
    static inline int padding = 0;
    using PDFMaker::PDFMaker;
    bool isBusy() const override { return m_busy; }
    void start(const QString &html) override
    {
        ++started;
        lastHtml = html;
        m_busy = true;
        m_pdf = "%PDF-1.4\n<< /Type /Page >>\n" + html.left(60).toUtf8() + QByteArray(padding, ' ');
        if (holding)
            held.append(this);
        else
            QMetaObject::invokeMethod(this, &FakeMaker::answer, Qt::QueuedConnection);
    }
    void answer()
    {
        m_busy = false;
        setLastFailure(failure);
        if (failing)
            emit failed(QStringLiteral("no"));
        else
            emit finished(m_pdf);
    }

private:
    bool m_busy = false;
    QByteArray m_pdf;
};
PDFMaker *makeFake(QObject *parent) { return new FakeMaker(parent); }

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// An xdg-open first on PATH that notes what it was asked to open and exits
// with the given status.
class FakeLauncher {
public:
    explicit FakeLauncher(int exitCode) : m_path(qgetenv("PATH"))
    {
        QFile script(m_bin.filePath(QStringLiteral("xdg-open")));
        if (script.open(QIODevice::WriteOnly))
            script.write("#!/bin/sh\necho \"$@\" >> '" + QFile::encodeName(m_bin.filePath(QStringLiteral("asked"))) +
                         "'\nexit " + QByteArray::number(exitCode) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }
    ~FakeLauncher() { qputenv("PATH", m_path); }
    QStringList asked() const
    {
        QFile f(m_bin.filePath(QStringLiteral("asked")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};

class TestClientShareLogic : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProfile> m_profile;

    Shoot *addShoot(const QString &title)
    {
        auto *shoot = new Shoot(title, QString(), ShootType::event, QDateTime(QDate(2026, 6, 1), QTime(10, 0)),
                                QString(), true, false, QString(), QString(), QString());
        return m_profile->context()->insert(shoot);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PDFMaker::setFactory(&makeFake);
    }
    void init()
    {
        m_profile = std::make_unique<TempProfile>();
        FakeMaker::failing = false;
        FakeMaker::failure = PDFMaker::Failure::renderer;
        FakeMaker::started = 0;
        FakeMaker::lastHtml.clear();
        FakeMaker::holding = false;
        FakeMaker::held.clear();
        FakeMaker::padding = 0;
    }
    void cleanup() { m_profile.reset(); }

    void startsInTheApplicationLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("portuguese");
        QTest::newRow("en") << "en" << false;
        QTest::newRow("pt") << "pt" << true;
    }
    void startsInTheApplicationLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, portuguese);
        Preferences::instance().setAppLanguage(language);
        ClientShareLogic logic;
        QCOMPARE(logic.portuguese(), portuguese);
        QVERIFY(!logic.includeGear());
        QVERIFY(!logic.includeOnSet());
        QVERIFY(logic.file().isEmpty());
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("punctuation") << "Café & Bar — 2025!"
                                     << "cafe-bar-2025-plan.pdf";
        QTest::newRow("empty") << ""
                               << "lomvu-shoot-plan.pdf";
        QTest::newRow("no way out of the folder") << "../../etc/passwd"
                                                  << "etc-passwd-plan.pdf";
    }
    void pdfNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(ClientShareLogic::pdfName(title), name);
    }

    void buildWritesThePdfAndAChoiceDropsIt_data()
    {
        QTest::addColumn<QByteArray>("choice");
        QTest::newRow("language") << QByteArray("portuguese");
        QTest::newRow("gear") << QByteArray("includeGear");
        QTest::newRow("on the day") << QByteArray("includeOnSet");
    }
    void buildWritesThePdfAndAChoiceDropsIt()
    {
        QFETCH(QByteArray, choice);
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Launch Party")));
        QSignalSpy working(&logic, &ClientShareLogic::workingChanged);
        logic.build();
        QVERIFY(logic.working());
        QTRY_VERIFY(!logic.file().isEmpty());
        QVERIFY(!logic.working());
        QCOMPARE(working.count(), 2);
        QCOMPARE(logic.file(), QDir(ClientShareLogic::folder()).filePath(QStringLiteral("launch-party-plan.pdf")));
        QVERIFY(contents(logic.file()).startsWith("%PDF-"));
        // Only this user can look into the folder.
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                            QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(ClientShareLogic::folder()).permissions() & others, QFileDevice::Permissions());

        logic.setProperty(choice.constData(), !logic.property(choice.constData()).toBool());
        QVERIFY(logic.file().isEmpty());
        QVERIFY(!logic.failed());
    }

    void failureEndsInTheAlertOnly()
    {
        FakeMaker::failing = true;
        const QString path = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("doomed-plan.pdf"));
        QFile::remove(path); // the folder outlives test runs
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Doomed")));
        QSignalSpy failed(&logic, &ClientShareLogic::failedChanged);
        logic.build();
        QTRY_VERIFY(logic.failed());
        QCOMPARE(failed.count(), 1);
        QVERIFY(!logic.working());
        QVERIFY(logic.file().isEmpty());
        QVERIFY(!QFile::exists(path));
        logic.clearFailed();
        QVERIFY(!logic.failed());
        // And the user can try again.
        FakeMaker::failing = false;
        logic.build();
        QTRY_VERIFY(!logic.file().isEmpty());
    }

    // The PDF's folder on a drive with no room, or one block of room, and a
    // PDF made before: the file there is whole, the one before or the new
    // one, and the alert says so when it is the one before.
    void fullDriveKeepsTheFileBefore_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("fits");
        QTest::newRow("no room") << qint64(0) << 0 << false;
        QTest::newRow("one block, small") << qint64(4096) << 100 << true;
        QTest::newRow("one block, under 16 KB") << qint64(4096) << 9000 << false;
    }
    void fullDriveKeepsTheFileBefore()
    {
        QFETCH(qint64, room);
        QFETCH(int, padding);
        QFETCH(bool, fits);
        const QString folder = ClientShareLogic::folder();
        SmallDrive drive(folder);
        if (!drive.why().isEmpty())
            QSKIP(qPrintable(drive.why()));
        const QString path = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("full-plan.pdf"));
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Full")));
        logic.build();
        QTRY_VERIFY(!logic.file().isEmpty());
        const QByteArray before = contents(path);
        QVERIFY(!before.isEmpty());

        QVERIFY(drive.fill(room));
        FakeMaker::padding = padding;
        logic.setIncludeGear(!logic.includeGear()); // drops the file made: a new one is made
        logic.build();
        QTRY_VERIFY(!logic.working());
        QCOMPARE(logic.failed(), !fits);
        if (fits) {
            QCOMPARE(logic.file(), path);
            QVERIFY(contents(path).size() > 0);
            QVERIFY(contents(path) != before);
        } else {
            QCOMPARE(logic.failure(), QStringLiteral("The PDF couldn't be written: the disk is full."));
            QCOMPARE(contents(path), before);
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 QStringList({QStringLiteral("filler"), QStringLiteral("full-plan.pdf")}));
    }

    void noRendererIsAFailure()
    {
        PDFMaker::setFactory(nullptr);
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Nothing")));
        logic.build();
        QVERIFY(logic.failed());
        QVERIFY(!logic.working());
        PDFMaker::setFactory(&makeFake);
    }

    // Each way a PDF cannot be made is told, in the application's language.
    void theAlertSaysWhy_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        QTest::newRow("no printer") << "none"
                                    << "This installation of Lomvu has no PDF printer."
                                    << "Esta instalação do Lomvu não tem impressora de PDF.";
        QTest::newRow("printer stopped") << "stopped"
                                         << "The printer stopped before the PDF was made."
                                         << "A impressora parou antes de o PDF estar pronto.";
        QTest::newRow("too slow") << "slow"
                                  << "Printing took longer than a minute, so it was stopped."
                                  << "A impressão demorou mais de um minuto e foi interrompida.";
        QTest::newRow("not written") << "unwritable"
                                     << "The PDF couldn't be written: the system reported an error."
                                     << "Não foi possível escrever o PDF: o sistema comunicou um erro.";
    }
    void theAlertSaysWhy()
    {
        QFETCH(QString, cause);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        if (cause == QLatin1String("none"))
            PDFMaker::setFactory(nullptr);
        auto restore = qScopeGuard([] { PDFMaker::setFactory(&makeFake); });
        FakeMaker::failing = cause == QLatin1String("stopped") || cause == QLatin1String("slow");
        FakeMaker::failure = cause == QLatin1String("slow") ? PDFMaker::Failure::tooSlow : PDFMaker::Failure::renderer;
        // A folder where the file would go: no file can replace it.
        const QString target = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("why-plan.pdf"));
        QFile::remove(target);
        QDir(target).removeRecursively();
        if (cause == QLatin1String("unwritable"))
            QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
        auto removeFolder = qScopeGuard([&] { QDir(target).removeRecursively(); });
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Why")));
        QCOMPARE(logic.failure(), QString());
        logic.build();
        QTRY_VERIFY(logic.failed());
        QCOMPARE(logic.failure(), en);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(logic.failure(), pt);
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        logic.clearFailed();
        QCOMPARE(logic.failure(), QString());
    }

    // A storyboard of 4800 x 4800 pixels is scaled to the size printed before
    // it goes into the document, off this thread: the build returns before the
    // document is handed to the printer.
    void largeStoryboardsAreScaledOffThisThread()
    {
        QImage huge(4800, 4800, QImage::Format_RGB32);
        huge.fill(QColor(20, 120, 160));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(huge.save(&buffer, "PNG"));
        huge = QImage();
        Shoot *shoot = addShoot(QStringLiteral("Boards"));
        for (int i = 0; i < 3; ++i) {
            auto *shot = new Shot(i, QStringLiteral("Day"), QStringLiteral("Shot"), ShotSize::wide, ShotAngle::eye,
                                  std::nullopt, QString(), ShotPriority::niceToHave, 5, false);
            shot->setStoryboard(png);
            shot->setShoot(shoot);
        }
        ClientShareLogic logic;
        logic.setShoot(shoot);
        logic.build();
        QVERIFY(logic.working());
        QCOMPARE(FakeMaker::started, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.file().isEmpty(),
                                 120000); // three whole pictures decoded, on a busy machine too
        QCOMPARE(FakeMaker::started, 1);
        static const QRegularExpression image(
            QStringLiteral("<img class=\"board\" src=\"data:image/jpeg;base64,([^\"]+)\""));
        int images = 0;
        for (auto it = image.globalMatch(FakeMaker::lastHtml); it.hasNext(); ++images) {
            const QImage printed = QImage::fromData(QByteArray::fromBase64(it.next().captured(1).toLatin1()));
            QCOMPARE(printed.size(), QSize(288, 513)); // the box, 96 x 171, at three pixels a point
        }
        QCOMPARE(images, 3);
    }

    // The pictures are counted as they are made, in the application's language
    // with its grouping of thousands; the printer then starts with the count gone.
    void picturesAreCounted_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::newRow("en") << "en"
                            << "0 of 1,200 pictures";
        QTest::newRow("pt") << "pt"
                            << "0 de 1200 imagens";
    }
    void picturesAreCounted()
    {
        QFETCH(QString, language);
        QFETCH(QString, first);
        Preferences::instance().setAppLanguage(language);
        auto reset = qScopeGuard([] { Preferences::instance().setAppLanguage(QStringLiteral("en")); });
        QImage small(64, 64, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && small.save(&buffer, "JPEG"));
        Shoot *shoot = addShoot(QStringLiteral("Counted"));
        for (int i = 0; i < 1201; ++i) {
            auto *shot = new Shot(i, QStringLiteral("Day"), QStringLiteral("Shot"), ShotSize::wide, ShotAngle::eye,
                                  std::nullopt, QString(), ShotPriority::niceToHave, 1, false);
            if (i > 0) // one without a picture
                shot->setStoryboard(jpeg);
            shot->setShoot(shoot);
        }
        ClientShareLogic logic;
        logic.setShoot(shoot);
        QSignalSpy progress(&logic, &ClientShareLogic::progressChanged);
        logic.build();
        QCOMPARE(logic.picturesTotal(), 1200);
        QCOMPARE(logic.progressText(), first);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.file().isEmpty(), 120000);
        QVERIFY(!logic.working());
        QCOMPARE(logic.progressText(), QString());
        QCOMPARE(FakeMaker::lastHtml.count(QLatin1String("<img class=\"board\"")), 1200);
        QVERIFY(progress.size() >= 2);
    }

    // Cancelled while the pictures are made or while it prints, a build writes
    // nothing and shows no alert, and the next one runs at once (with a printer
    // of its own when the old one is still busy).
    void cancelWritesNothing()
    {
        const QString path = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("called-off-plan.pdf"));
        QFile::remove(path);
        Shoot *shoot = addShoot(QStringLiteral("Called off"));
        ClientShareLogic logic;
        logic.setShoot(shoot);
        logic.setPortuguese(false);
        FakeMaker::holding = true;
        logic.build();
        logic.cancel(); // before its page is written
        QVERIFY(!logic.working());
        logic.build();
        QTRY_COMPARE(FakeMaker::started, 1);
        QVERIFY(logic.working());
        logic.cancel(); // while it prints
        QVERIFY(!logic.working());
        QVERIFY(!logic.failed());
        logic.setPortuguese(true);
        logic.build();
        QTRY_COMPARE(FakeMaker::started, 2);
        QCOMPARE(FakeMaker::held.size(), 2);
        QVERIFY(FakeMaker::held.at(0) != FakeMaker::held.at(1));
        // The last build answers first; the cancelled one's answer is not heard.
        FakeMaker::held.at(1)->answer();
        QTRY_VERIFY(!logic.file().isEmpty());
        QCOMPARE(logic.file(), path);
        FakeMaker::held.at(0)->answer();
        QTRY_VERIFY(!FakeMaker::held.at(0)); // it goes once it has answered
        QVERIFY(contents(path).contains("lang=\"pt-PT\""));
        QVERIFY(!logic.failed());
        QCOMPARE(FakeMaker::started, 2);
    }

    void aBuildKeepsItsChoicesAndOneRunsAtATime()
    {
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Gala")));
        logic.setPortuguese(false);
        logic.build();
        logic.build(); // ignored while working
        logic.setPortuguese(true);
        QTRY_VERIFY(!logic.file().isEmpty());
        QCOMPARE(FakeMaker::started, 1);
        // Offered although the choice changed meanwhile: made from the choices at the start.
        QVERIFY(contents(logic.file()).contains("lang=\"en\""));
    }

    void sameTitleSameFile()
    {
        ClientShareLogic first;
        first.setShoot(addShoot(QStringLiteral("Twins")));
        first.setPortuguese(false);
        first.build();
        QTRY_VERIFY(!first.file().isEmpty());
        ClientShareLogic second;
        second.setShoot(addShoot(QStringLiteral("Twins")));
        second.setPortuguese(true);
        second.build();
        QTRY_VERIFY(!second.file().isEmpty());
        QCOMPARE(second.file(), first.file());
        QVERIFY(contents(second.file()).contains("lang=\"pt-PT\""));
    }

    void closingTheSheetDoesNotStopTheBuild()
    {
        const QString path = QDir(ClientShareLogic::folder()).filePath(QStringLiteral("left-early-plan.pdf"));
        QFile::remove(path);
        auto logic = std::make_unique<ClientShareLogic>();
        logic->setShoot(addShoot(QStringLiteral("Left early")));
        logic->build();
        logic.reset();
        QTRY_VERIFY(QFile::exists(path));
    }

    void saveAsCopiesTheMadeFile()
    {
        QTemporaryDir target;
        ClientShareLogic logic;
        QSignalSpy saveFailed(&logic, &ClientShareLogic::saveFailedChanged);
        QSignalSpy saved(&logic, &ClientShareLogic::saved);
        logic.saveAs(target.filePath(QStringLiteral("x.pdf"))); // nothing made yet
        QVERIFY(logic.saveFailed());
        QCOMPARE(logic.saveFailure(), QStringLiteral("The file couldn't be saved."));
        logic.clearSaveFailed();
        QCOMPARE(logic.saveFailure(), QString());
        logic.setShoot(addShoot(QStringLiteral("Copy me")));
        logic.build();
        QTRY_VERIFY(!logic.file().isEmpty());
        logic.saveAs(QUrl::fromLocalFile(target.filePath(QStringLiteral("for-client"))));
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), target.filePath(QStringLiteral("for-client.pdf")));
        QVERIFY(!logic.saving());
        QCOMPARE(contents(target.filePath(QStringLiteral("for-client.pdf"))), contents(logic.file()));
        logic.saveAs(target.filePath(QStringLiteral("missing/x.pdf")));
        QTRY_VERIFY(logic.saveFailed());
        QCOMPARE(logic.saveFailure(), QStringLiteral("The file couldn't be saved in “%1”: the folder isn't there.")
                                          .arg(target.filePath(QStringLiteral("missing"))));
        QCOMPARE(saved.count(), 1);
        QVERIFY(!logic.failed());
    }

    // What the desktop did with the made file decides the message: the file
    // manager showing it, or the folder opening instead, says nothing.
    void whatTheDesktopCouldNotDo_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<bool>("showFails");
        QTest::newRow("opens and shows") << true << true << false << false;
        QTest::newRow("file manager only") << false << true << true << false;
        QTest::newRow("folder opens instead") << true << false << false << false;
        QTest::newRow("nothing") << false << false << true << true;
    }
    void whatTheDesktopCouldNotDo()
    {
        QFETCH(bool, opens);
        QFETCH(bool, shows);
        QFETCH(bool, openFails);
        QFETCH(bool, showFails);
        QList<QUrl> opened;
        bool answered = false;
        ClientShareLogic::setDesktop({[&](const QUrl &url, std::function<void(bool)> done) {
                                          opened << url;
                                          done(opens);
                                      },
                                      [&](const QString &, std::function<void(bool)> done) {
                                          // Answers later, as the file manager does.
                                          QTimer::singleShot(0, [&answered, done, shows] {
                                              done(shows);
                                              answered = true;
                                          });
                                      }});
        const auto restore = qScopeGuard([] { ClientShareLogic::setDesktop({}); });
        ClientShareLogic logic;
        logic.openFile(); // nothing made yet: nothing to open, nothing to say
        QVERIFY(opened.isEmpty());
        QVERIFY(logic.openFailure().isEmpty());
        logic.setShoot(addShoot(QStringLiteral("Quay")));
        logic.build();
        QTRY_VERIFY(!logic.file().isEmpty());

        logic.openFile();
        QCOMPARE(opened.value(0), QUrl::fromLocalFile(logic.file()));
        QCOMPARE(logic.openFailure().isEmpty(), !openFails);

        logic.showInFolder();
        QVERIFY(logic.openFailure().isEmpty()); // a new try clears the old message
        QTRY_VERIFY(answered);
        QCOMPARE(opened.size(), shows ? 1 : 2);
        if (!shows)
            QCOMPARE(opened.last(), QUrl::fromLocalFile(QFileInfo(logic.file()).absolutePath()));
        QCOMPARE(logic.openFailure().isEmpty(), !showFails);

        // A message about the old file goes with it.
        logic.openFile();
        logic.setIncludeGear(true);
        QVERIFY(logic.file().isEmpty());
        QVERIFY(logic.openFailure().isEmpty());
    }

    // The launcher's exit status decides whether the desktop took the file:
    // xdg-open starts whether or not an app is found for it.
    void launcherDecidesByItsExitStatus_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::newRow("an app took it") << 0;
        QTest::newRow("no app for it") << 4;
    }
    void launcherDecidesByItsExitStatus()
    {
        QFETCH(int, exitCode);
        FakeLauncher launcher(exitCode);
        std::optional<bool> opened;
        QObject context;
        DesktopLauncher::open(QUrl::fromLocalFile(QStringLiteral("/tmp/plan.pdf")), &context,
                              [&](bool answer) { opened = answer; });
        QTRY_VERIFY(opened.has_value());
        QCOMPARE(*opened, exitCode == 0);
        QCOMPARE(launcher.asked(), QStringList{QStringLiteral("file:///tmp/plan.pdf")});
    }

    // A launcher that finds no app (xdg-open without a PDF viewer): Open and
    // Show in folder say so, with the path that leads to the file.
    void launcherThatFindsNothing()
    {
        FakeLauncher launcher(4);
        // The file manager is not there either; the folder goes to the launcher.
        ClientShareLogic::setDesktop({{}, [](const QString &, std::function<void(bool)> done) { done(false); }});
        const auto restore = qScopeGuard([] { ClientShareLogic::setDesktop({}); });
        ClientShareLogic logic;
        logic.setShoot(addShoot(QStringLiteral("Quay")));
        logic.build();
        QTRY_VERIFY(!logic.file().isEmpty());

        logic.openFile();
        QTRY_VERIFY(!logic.openFailure().isEmpty());
        QVERIFY2(logic.openFailure().startsWith(QLatin1String("Couldn't open the PDF")),
                 qPrintable(logic.openFailure()));
        QCOMPARE(launcher.asked(), QStringList{QUrl::fromLocalFile(logic.file()).toString(QUrl::FullyEncoded)});

        logic.showInFolder();
        QTRY_VERIFY(!logic.openFailure().isEmpty());
        QVERIFY2(logic.openFailure().startsWith(QLatin1String("Couldn't show the folder")),
                 qPrintable(logic.openFailure()));
        QCOMPARE(launcher.asked().value(1),
                 QUrl::fromLocalFile(QFileInfo(logic.file()).absolutePath()).toString(QUrl::FullyEncoded));
    }
};

QTEST_MAIN(TestClientShareLogic)
#include "tst_clientsharelogic.moc"
