// The client PDF through the WebEngine renderer: A4 pages a PDF reader accepts,
// the document's own text, hostile titles printed literally, scripts that do not
// run, requests that never leave, documents past setHtml's 2 MB limit, and one
// conversion at a time. Pages are read back with poppler's pdfinfo and pdftotext.
#include "ChecklistItem.h"
#include "ClientShare.h"
#include "PDFMakerLoader.h"
#include "PDFMakerWebEngine.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include "TempProfile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Holds one conversion's outcome: the PDF bytes when the maker finished, or the failure text, with
// the other left empty.
struct Result {
    QByteArray pdf;
    QString failure;
};

// Starts one conversion and waits up to 45 seconds for either signal, watching both spies so a
// refusal delivered late is still caught. A failure wins if both fired; otherwise the first
// argument of the first finished signal is the PDF. The spies exist before start, so a signal
// emitted during start is not missed.
Result render(PDFMaker &maker, const QString &html)
{
    QSignalSpy finished(&maker, &PDFMaker::finished);
    QSignalSpy failed(&maker, &PDFMaker::failed);
    maker.start(html);
    if (!QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, 45000))
        return {{}, QStringLiteral("timed out")};
    if (!failed.isEmpty())
        return {{}, failed.first().first().toString()};
    return {finished.first().first().toByteArray(), {}};
}

// A storyboard of about `bytes` bytes: a PNG with a drawing and noise that
// does not compress away.
QByteArray storyboard(int width, int height, int seed)
{
    // Red rises across the width and green down the height, while blue is random per pixel from a
    // seeded generator: the same seed gives the same picture, and PNG cannot squeeze it small.
    // With width 160, column 80 gets red 80 * 255 / 160 = 127.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, y * 255 / height, int(random.bounded(256)));
    }
    // The white ellipse covers the middle half in each direction, so the picture has a visible
    // shape besides the noise.
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
} // namespace

// Most tests share one PDFMakerWebEngine for the run. Plans are built in a temporary profile, each
// PDF is written into a temporary folder, and the pages are read back with the poppler tools.
class TestPDFMaker : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;
    // Each test saves its PDF here under its own name. The folder is removed at the end unless it
    // is kept.
    QTemporaryDir m_out;
    std::unique_ptr<PDFMakerWebEngine> m_maker;

    // Builds a stored plan with `shots` shots, one checklist item and one deliverable, so every
    // section of the client page has content. Shot i belongs to segment i / 10 + 1, so 40 shots
    // reach Segment 4, and shots whose index is a multiple of three are must-have. Callers remove
    // the shoot afterwards so later tests do not see it.
    Shoot *makeShoot(const QString &title, int shots, const QByteArray &board)
    {
        auto *shoot =
            new Shoot(title, QStringLiteral("Ana Silva"), ShootType::wedding,
                      QDateTime(QDate(2026, 5, 14), QTime(9, 30)), QStringLiteral("Lisboa"), false, true,
                      QStringLiteral("Tell the day"), QStringLiteral("Family"), QStringLiteral("Bring water"));
        m_profile->context()->insert(shoot);
        for (int i = 0; i < shots; ++i) {
            auto *shot = new Shot(i, QStringLiteral("Segment %1").arg(i / 10 + 1), QStringLiteral("Shot %1").arg(i + 1),
                                  ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("35mm"),
                                  i % 3 ? ShotPriority::niceToHave : ShotPriority::mustHave, 4, false);
            // An empty board leaves the shots without storyboards.
            if (!board.isEmpty())
                shot->setStoryboard(board);
            shot->setShoot(shoot);
        }
        (new ChecklistItem(ChecklistPhase::prep, QStringLiteral("Charge batteries"), 0))->setShoot(shoot);
        Deliverable film;
        film.title = QStringLiteral("Highlights");
        film.length = QStringLiteral("3 min");
        film.aspect = QStringLiteral("16:9");
        shoot->setDeliverables({film});
        return shoot;
    }

    // A write that fails or comes up short ends the whole run, since every check after it reads
    // this file.
    QString save(const QByteArray &pdf, const QString &name)
    {
        const QString path = m_out.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            qFatal("cannot write the PDF");
        return path;
    }

    // Runs a command line tool and returns its standard output. On a timeout or a non-zero exit it
    // returns a marked message with the error output instead, so the checks that search the text
    // fail and print why.
    static QString tool(const QString &name, const QStringList &args)
    {
        QProcess process;
        process.start(name, args);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<%1 failed: %2>").arg(name, QString::fromUtf8(process.readAllStandardError()));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Plain text of the whole PDF, sent to standard output by passing - as the output file.
    static QString text(const QString &pdf) { return tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

private slots:
    void initTestCase()
    {
        // Skipping here skips every test, since all of them read PDFs back with these tools.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed; scripts/setup.sh installs it");
        m_profile = std::make_unique<TempProfile>();
        QVERIFY(m_profile->isOpen());
        m_maker = std::make_unique<PDFMakerWebEngine>();
        // LOMVU_KEEP_PDFS=folder keeps the rendered pages for a look with pdftoppm.
        if (qEnvironmentVariableIsSet("LOMVU_KEEP_PDFS"))
            m_out.setAutoRemove(false);
    }
    void cleanupTestCase()
    {
        // Ends the shared maker here, while the test case is still running, rather than when the
        // object is destroyed.
        m_maker.reset();
        if (!m_out.autoRemove())
            qInfo("PDFs kept in %s", qPrintable(m_out.path()));
    }

    // Each language carries its own translated headings. Segment 4 comes from the plan's data, so
    // it reads the same in both.
    void longPlanPrintsOnA4Pages_data()
    {
        QTest::addColumn<bool>("portuguese");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("en") << false
                            << QStringList{"Shot list & storyboard", "What you'll receive", "Segment 4", "Notes"};
        QTest::newRow("pt") << true
                            << QStringList{"Lista de planos e storyboard", "O que vais receber", "Segment 4", "Notas"};
    }
    void longPlanPrintsOnA4Pages()
    {
        QFETCH(bool, portuguese);
        QFETCH(QStringList, headings);
        // Forty shots with small storyboards make the plan long enough for at least three pages.
        Shoot *shoot = makeShoot(QStringLiteral("Forty shots"), 40, storyboard(160, 90, 1));
        const Result result = render(*m_maker, ClientShare::html(shoot, {portuguese, true, true}));
        QCOMPARE(result.failure, QString());
        const QString path = save(result.pdf, QStringLiteral("forty-%1.pdf").arg(portuguese ? "pt" : "en"));

        const QString info = tool(QStringLiteral("pdfinfo"), {path});
        // Reads the count from pdfinfo's Pages: line. A missing line gives 0, which fails the next
        // check.
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(info));
        // The maker's own page counter must agree with the PDF reader.
        QCOMPARE(PDFMaker::pageCount(result.pdf), pages);
        // Every page A4 (595 x 842 points, within rounding).
        const QString sizes = tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                               QStringLiteral("-l"), QString::number(pages), path});
        // Given a page range, pdfinfo prints one size line per page, ending in (A4) when the size
        // matches that paper, so the count must equal the number of pages.
        QCOMPARE(sizes.count(QStringLiteral("(A4)")), pages);

        const QString body = text(path);
        for (const QString &heading : headings)
            QVERIFY2(body.contains(heading), qPrintable(heading));
        // The last shot being present shows that no page was dropped from the end.
        QVERIFY(body.contains(QStringLiteral("Shot 40")));
        m_profile->context()->remove(shoot);
    }

    void hostileTitlePrintsLiterally()
    {
        // The ampersand, apostrophe, markup and script tag must all come out as the characters
        // typed.
        const QString title = QStringLiteral("Tom & Jerry's <b>big</b> day <script>document.title='x'</script>");
        Shoot *shoot = makeShoot(title, 1, {});
        const Result result = render(*m_maker, ClientShare::html(shoot, {}));
        QCOMPARE(result.failure, QString());
        const QString body = text(save(result.pdf, QStringLiteral("hostile.pdf")));
        // Finding the tags as text shows the title was escaped, not parsed. Had it been parsed,
        // the b tags would vanish from the extracted text.
        QVERIFY2(body.contains(QStringLiteral("Tom & Jerry's <b>big</b> day")), qPrintable(body));
        QVERIFY(body.contains(QStringLiteral("<script>document.title='x'</script>")));
        m_profile->context()->remove(shoot);
    }

    void scriptsDoNotRun()
    {
        // A bare document whose script would rewrite the paragraph if scripts ran.
        const Result result =
            render(*m_maker,
                   QStringLiteral("<!doctype html><meta charset=utf-8><p id=p>Written by the document</p>"
                                  "<script>document.getElementById('p').textContent='Written by a script'</script>"));
        QCOMPARE(result.failure, QString());
        const QString body = text(save(result.pdf, QStringLiteral("script.pdf")));
        QVERIFY(body.contains(QStringLiteral("Written by the document")));
        // Only the document's own text may appear.
        QVERIFY(!body.contains(QStringLiteral("Written by a script")));
    }

    void nothingIsRequestedFromOutside()
    {
        // A local server counts any connection the renderer opens, and aborts each one at once.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                socket->abort();
            }
        });
        // Every outside reference points at the counting server: a stylesheet, an image, a frame
        // and a refresh that would navigate away.
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        const QString html = QStringLiteral("<!doctype html><meta charset=utf-8><link rel=stylesheet href='%1s.css'>"
                                            "<p>Kept</p><img src='%1a.png'><iframe src='%1frame'></iframe>"
                                            "<meta http-equiv=refresh content='0;url=%1away'>"
                                            "<img src='data:image/gif;base64,R0lGODlhAQABAAAAACw='>")
                                 .arg(base);
        const Result result = render(*m_maker, html);
        QCOMPARE(result.failure, QString());
        // Gives a request that started late time to reach the server before the count is read.
        QTest::qWait(200);
        QCOMPARE(connections, 0);
        // The document's own text still prints, so the blocked requests did not blank the page.
        QVERIFY(text(save(result.pdf, QStringLiteral("requests.pdf"))).contains(QStringLiteral("Kept")));
    }

    // setHtml refuses documents past 2 MB; plans with storyboards pass that easily.
    void storyboardsPastTwoMegabytesStillRender()
    {
        // In the box's own shape, so that it is printed as stored.
        const QByteArray board = storyboard(288, 513, 7);
        // What one storyboard adds to the document, as the document prints it
        // (made again from the stored picture, not the stored bytes).
        const auto documentSize = [&](int count) {
            // Builds a throwaway plan, measures it in UTF-8 bytes and removes it, so it does not
            // stay in the profile.
            Shoot *probe = makeShoot(QStringLiteral("Probe"), count, board);
            const qsizetype size = ClientShare::html(probe, {}).toUtf8().size();
            m_profile->context()->remove(probe);
            return size;
        };
        // The difference between two shots and one is what one more storyboard adds; the rest of
        // the plan cancels out.
        const qsizetype each = documentSize(2) - documentSize(1);
        QVERIFY(each > 0);
        // Picks enough shots to pass 3 MiB, well beyond the 2 MB limit. If each storyboard added
        // 100000 bytes, 3145728 / 100000 = 31, plus one gives 32 shots.
        const int shots = int(3 * 1024 * 1024 / each) + 1;
        Shoot *shoot = makeShoot(QStringLiteral("Heavy boards"), shots, board);
        const QString html = ClientShare::html(shoot, {});
        QVERIFY(html.toUtf8().size() > 3 * 1024 * 1024);
        const Result result = render(*m_maker, html);
        QCOMPARE(result.failure, QString());
        const QString path = save(result.pdf, QStringLiteral("heavy.pdf"));
        QVERIFY(PDFMaker::pageCount(result.pdf) >= 1);
        QVERIFY(text(path).contains(QStringLiteral("Heavy boards")));
        // Every storyboard is drawn, none left out.
        const QString images = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        // Counts the pdfimages -list rows whose type is image, so soft masks listed beside
        // pictures are not counted.
        static const QRegularExpression imageRow(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s"),
                                                 QRegularExpression::MultilineOption);
        int drawn = 0;
        for (auto it = imageRow.globalMatch(images); it.hasNext(); it.next())
            ++drawn;
        // One drawn image per shot shows that none was lost once the document passed the limit.
        QCOMPARE(drawn, shots);
        m_profile->context()->remove(shoot);
    }

    // The slow part of a plan with storyboards was the engine recompressing
    // every picture it had to crop: now each arrives in the box's shape and
    // goes into the PDF as the JPEG it is.
    void storyboardsAreCopiedNotRecompressed()
    {
        // A flat-colour JPEG that is wider than the storyboard box.
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPEG", 85));
        Shoot *shoot = makeShoot(QStringLiteral("Copied boards"), 3, jpeg);
        const Result result = render(*m_maker, ClientShare::html(shoot, {}));
        QCOMPARE(result.failure, QString());
        const QString images = tool(QStringLiteral("pdfimages"),
                                    {QStringLiteral("-list"), save(result.pdf, QStringLiteral("copied.pdf"))});
        // Captures width, height and encoding from the pdfimages -list columns: page, number,
        // type, width, height, colour, components, bits and encoding.
        static const QRegularExpression imageRow(
            QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)\\s+\\S+\\s+\\d+\\s+\\d+\\s+(\\S+)"),
            QRegularExpression::MultilineOption);
        int drawn = 0;
        for (auto it = imageRow.globalMatch(images); it.hasNext(); ++drawn) {
            const QRegularExpressionMatch row = it.next();
            QCOMPARE(row.captured(3), QStringLiteral("jpeg"));
            // 202 x 360 is the 640 x 360 picture cut to the box's shape. 360 * 288 / 513 is about
            // 202, the same shape as the 288 x 513 board in the test above.
            QCOMPARE(QSize(row.captured(1).toInt(), row.captured(2).toInt()), QSize(202, 360));
        }
        // Exactly one image per shot, with no extra copies.
        QCOMPARE(drawn, 3);
        m_profile->context()->remove(shoot);
    }

    void oneConversionAtATime()
    {
        // A maker of its own, so its signal counts start at zero.
        PDFMakerWebEngine maker;
        QSignalSpy finished(&maker, &PDFMaker::finished);
        QSignalSpy failed(&maker, &PDFMaker::failed);
        maker.start(QStringLiteral("<p>First</p>"));
        // The maker is busy as soon as start returns, so the second start lands while the first is
        // still running.
        QVERIFY(maker.isBusy());
        maker.start(QStringLiteral("<p>Second</p>"));
        // Refused later, never from inside start.
        QCOMPARE(failed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 45000);
        // The second request is refused through failed, while the first still finishes.
        QCOMPARE(failed.count(), 1);
        QVERIFY(!maker.isBusy());
        // And the maker serves the next one.
        maker.start(QStringLiteral("<p>Third</p>"));
        // A refused request leaves the maker able to take the next one.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 45000);
    }

    void aPageThatNeverLoadsFails()
    {
        PDFMakerWebEngine maker;
        // A timeout of 1 is too short for the load to complete, yet render must still return,
        // through failed.
        maker.setTimeout(1);
        const Result result = render(maker, QStringLiteral("<p>Slow</p>"));
        QVERIFY(result.pdf.isEmpty());
        QVERIFY(!result.failure.isEmpty());
        // A timed-out conversion leaves the maker free.
        QVERIFY(!maker.isBusy());
    }

    // The application's way in: the renderer module, loaded from beside the
    // program, answering through the application's own PDFMaker signals.
    void moduleRendersLikeTheLinkedRenderer()
    {
        QString error;
        // Returns null when the module cannot be loaded, with the reason written to error.
        std::unique_ptr<PDFMaker> maker(PDFMakerLoader::create(nullptr, &error));
        QVERIFY2(maker, qPrintable(error));
        const Result result = render(*maker, QStringLiteral("<!doctype html><meta charset=utf-8><p>From the module</p>"
                                                            "<script>document.body.textContent='Scripted'</script>"));
        QCOMPARE(result.failure, QString());
        const QString body = text(save(result.pdf, QStringLiteral("module.pdf")));
        QVERIFY(body.contains(QStringLiteral("From the module")));
        QVERIFY(!body.contains(QStringLiteral("Scripted")));
        // A one-line document fits on one page.
        QCOMPARE(PDFMaker::pageCount(result.pdf), 1);
        // A second maker comes from the module already loaded.
        std::unique_ptr<PDFMaker> second(PDFMakerLoader::create(nullptr, &error));
        QVERIFY2(second, qPrintable(error));
        // Each call gives a new maker object.
        QVERIFY(second != maker);
    }

    void pageCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty") << QByteArray() << 0;
        // Page objects without the PDF header are not counted.
        QTest::newRow("not a PDF") << QByteArray("<< /Type /Page >>") << 0;
        // /Type /Pages names the page tree, not a page, so it is not counted.
        QTest::newRow("no page objects") << QByteArray("%PDF-1.4\n<< /Type /Pages /Count 0 >>") << 0;
        // Page objects count with or without a space after /Type, while the /Pages tree object
        // again does not.
        QTest::newRow("two pages") << QByteArray("%PDF-1.4\n<< /Type /Pages >>\n<< /Type /Page >>\n<</Type/Page/X 1>>")
                                   << 2;
    }
    void pageCounts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, pages);
        QCOMPARE(PDFMaker::pageCount(bytes), pages);
    }
};

QTEST_MAIN(TestPDFMaker)
#include "tst_pdfmaker.moc"
