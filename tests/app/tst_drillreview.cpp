// A lesson's drill reviews the user's own take through the Review panel. The
// panel and the run belong to the window: the window narrowed past the split
// (which takes the lesson page away) or widened again keeps the panel open
// with its folder and ticks, and a run going on across such a change still
// brings its result, stored for the lesson and opened in the Learn tab.
#include "InSight.h"
#include "Journey.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "store/ModelContext.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

QSize sizeFor(int width) { return width < 700 ? QSize(width, 844) : QSize(width, 800); }

} // namespace

class TestDrillReview : public QObject {
    Q_OBJECT

    static void resize(Journey &j, int width)
    {
        j.window()->resize(sizeFor(width));
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(width));
        QVERIFY(j.settle());
        // Whatever the new layout let go of is gone by now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The Learn tab, its first lesson by its row, the Drill segment; returns
    // the lesson's id, with the drill's Files button clicked.
    static QString openDrillFiles(Journey &j, bool pt)
    {
        if (!j.openTab(pt ? QStringLiteral("Aprender") : QStringLiteral("Learn")))
            return {};
        QQuickItem *list = j.waitFor(QStringLiteral("learnHomeView"));
        QQuickItem *row = list ? QmlTestEnv::findPrefixed(list, QStringLiteral("lessonRow_")) : nullptr;
        if (!row || !j.reveal(row) || !j.click(row))
            return {};
        const QString lessonId = row->objectName().mid(int(qstrlen("lessonRow_")));
        QQuickItem *lesson = j.waitFor(QStringLiteral("lessonView"));
        if (!lesson || !j.click(j.waitFor(QStringLiteral("segment2"), lesson)))
            return {};
        QQuickItem *drill = j.waitFor(QStringLiteral("drillImport"), lesson);
        QQuickItem *files = drill ? j.find(QStringLiteral("filesButton"), drill) : nullptr;
        if (!files || !j.reveal(files) || !j.click(files))
            return {};
        return lessonId;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void drillReviewSurvivesWidthChanges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("language");
        // Whether the widths change while the run goes on (a clip) rather
        // than while the panel is open (two photos ticked).
        QTest::addColumn<bool>("running");
        // Taken with Enter, the focus still in the panel's name field.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("picking, narrowing first, en") << 1280 << 390 << "en" << false << false;
        QTest::newRow("picking, narrowing first, pt, Enter") << 1280 << 390 << "pt" << false << true;
        QTest::newRow("picking, widening first, en") << 390 << 1280 << "en" << false << false;
        QTest::newRow("running, narrowing first, pt") << 1280 << 390 << "pt" << true << false;
    }
    void drillReviewSurvivesWidthChanges()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, language);
        QFETCH(bool, running);
        QFETCH(bool, byKey);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(from)));
        QStringList files;
        if (running) {
            files << QStringLiteral("take.mp4");
            QVERIFY(MediaFiles::ffmpeg(j.folder() + QStringLiteral("/take.mp4"),
                                       {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=8", "-c:v",
                                        "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
        } else {
            files << QStringLiteral("dock.jpg") << QStringLiteral("quay.jpg");
            for (const QString &name : std::as_const(files)) {
                QImage photo(320, 240, QImage::Format_RGB32);
                photo.fill(QColor(90, 120, 150));
                QVERIFY(photo.save(j.folder() + u'/' + name));
            }
        }

        const QString lessonId = openDrillFiles(j, pt);
        QVERIFY(!lessonId.isEmpty());
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), files));

        if (!running) {
            const QString open = pt ? QStringLiteral("Abrir 2") : QStringLiteral("Open 2");
            for (int width : {to, from}) {
                resize(j, width);
                QPointer<QQuickItem> list = j.find(QStringLiteral("reviewFileList"));
                QVERIFY2(list, qPrintable(QStringLiteral("the panel closed at %1 px").arg(width)));
                QCOMPARE(j.find(QStringLiteral("reviewFileOpen"))->property("text").toString(), open);
                // Still in the typed folder, both photos ticked.
                for (const QString &name : std::as_const(files))
                    QVERIFY2(j.findText(name, list), qPrintable(name));
                const QRectF shown(0, 0, j.window()->width(), j.window()->height());
                QVERIFY(shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(list)));
            }
        }

        if (byKey) {
            QQuickItem *name = j.find(QStringLiteral("reviewFileName"));
            QVERIFY(name && name->hasActiveFocus());
            j.key(Qt::Key_Return);
        } else {
            QVERIFY(j.click(QStringLiteral("reviewFileOpen")));
        }
        if (running) {
            // The drill shows the run; the window narrows and widens under it.
            QVERIFY(j.find(QStringLiteral("importProgress")));
            resize(j, to);
            resize(j, from);
        }
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));

        const QString result = running ? QStringLiteral("reviewReportView") : QStringLiteral("reviewBatchView");
        QVERIFY2(j.waitFor(result, nullptr, 120000), qPrintable(result));
        const QList<ReviewRecord *> records = j.context()->fetch<ReviewRecord>();
        QCOMPARE(records.size(), files.size());
        for (ReviewRecord *record : records)
            QCOMPARE(record->lessonID().value_or(QString()), lessonId);
        // The lesson page that opened it has gone with a narrowing: the
        // window's review goes too once its run is over.
        QTRY_VERIFY(QmlTestEnv::findAll(j.window(), QStringLiteral("drillTakeReview")).isEmpty());
    }
};

QTEST_MAIN(TestDrillReview)
#include "tst_drillreview.moc"
