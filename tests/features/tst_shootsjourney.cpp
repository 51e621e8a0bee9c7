// Shoots through the whole window, as a person uses them: a shoot of
// thousands of shots opened and scrolled, plan files opened from outside one
// after another, and a plan exported on a profile without a documents folder.
#include "Journey.h"
#include "MediaFiles.h"
#include "PlanFile.h"
#include "PlanOpenRequests.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardBound.h"
#include "StoryboardPictures.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestShootsJourney : public QObject {
    Q_OBJECT

    // A stored shoot of `shots` shots in segments of 200, as a long festival plan.
    static Shoot *longShoot(ModelContext *ctx, int shots)
    {
        auto *shoot =
            new Shoot(QStringLiteral("Festival"), QString(), ShootType::event, QDateTime::currentDateTime().addDays(3),
                      QStringLiteral("Porto"), false, false, {}, {}, {});
        for (int i = 0; i < shots; ++i)
            shoot->addShot(new Shot(i, QStringLiteral("Day %1").arg(i / 200 + 1), QStringLiteral("Shot %1").arg(i + 1),
                                    ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("24mm"),
                                    ShotPriority::niceToHave, 4, false));
        ctx->insert(shoot);
        ctx->save();
        return shoot;
    }
    static QString writePlan(const QString &folder, const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // Every storyboard frame on screen has its picture decoded at about the
    // size it is drawn: it covers the frame, and is not much larger than it.
    static bool framesAtShownSize(const Journey &j, QString *why)
    {
        const QList<QQuickItem *> frames = j.findAll(QStringLiteral("shotThumbnail"));
        if (frames.isEmpty())
            return (*why = QStringLiteral("no frame on screen")), false;
        const qreal ratio = j.window()->effectiveDevicePixelRatio();
        for (QQuickItem *frame : frames) {
            QQuickItem *image = nullptr;
            for (QQuickItem *child : frame->childItems())
                if (child->inherits("StoryboardImage"))
                    image = child;
            if (!image || !image->property("decoded").toBool())
                return (*why = QStringLiteral("a frame without its picture")), false;
            const QSize decoded = image->property("decodedSize").toSize();
            const int w = int(std::ceil(image->width() * ratio));
            const int h = int(std::ceil(image->height() * ratio));
            if (decoded.width() < w - 1 || decoded.height() < h - 1 ||
                std::max(decoded.width(), decoded.height()) > 2 * std::max(w, h)) {
                *why = QStringLiteral("%1 x %2 decoded for a frame of %3 x %4")
                           .arg(decoded.width())
                           .arg(decoded.height())
                           .arg(w)
                           .arg(h);
                return false;
            }
        }
        return true;
    }

    // The StoryboardImage of a row's thumbnail.
    static QQuickItem *pictureOf(QQuickItem *frame)
    {
        for (QQuickItem *child : frame->childItems())
            if (child->inherits("StoryboardImage"))
                return child;
        return nullptr;
    }

    // A picture file of each kind a pick meets, made with ffmpeg (and libheif's
    // encoder); empty when it cannot be made.
    static QString writePicked(const QString &folder, const QString &kind)
    {
        const QDir dir(folder);
        if (kind == QLatin1String("61 MP camera JPEG")) {
            const QString path = dir.filePath(QStringLiteral("camera.jpg"));
            return MediaFiles::ffmpeg(path, {"-f", "lavfi", "-i", "color=c=0x3070b0:s=9504x6336", "-frames:v", "1",
                                             "-pix_fmt", "yuvj420p", "-q:v", "10"})
                       ? path
                       : QString();
        }
        if (kind == QLatin1String("HEIC photo")) {
            const QString png = dir.filePath(QStringLiteral("source.png"));
            const QString path = dir.filePath(QStringLiteral("photo.heic"));
            if (!MediaFiles::ffmpeg(png, {"-f", "lavfi", "-i", "testsrc2=size=1600x1200", "-frames:v", "1"}))
                return {};
            QProcess encoder;
            encoder.start(QStringLiteral("heif-enc"), {"-q", "80", png, "-o", path});
            return encoder.waitForFinished(120000) && encoder.exitCode() == 0 ? path : QString();
        }
        if (kind == QLatin1String("motion photo")) {
            // A still, and the clip a phone appends after its end: motion JPEG
            // frames, each with its own scan marker.
            const QString still = dir.filePath(QStringLiteral("still.jpg"));
            const QString clip = dir.filePath(QStringLiteral("clip.mov"));
            if (!MediaFiles::ffmpeg(still, {"-f", "lavfi", "-i", "testsrc2=size=640x480", "-frames:v", "1"}) ||
                !MediaFiles::ffmpeg(clip,
                                    {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=30:duration=5", "-c:v", "mjpeg"}))
                return {};
            QFile a(still);
            QFile b(clip);
            if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
                return {};
            return writePlan(folder, QStringLiteral("motion.jpg"), a.readAll() + b.readAll());
        }
        if (kind == QLatin1String("20 MP PNG of 16 bits a channel"))
            return writePlan(folder, QStringLiteral("deep.png"), StoryboardPictures::png16({5000, 4000}));
        if (kind == QLatin1String("link to a FIFO")) {
            const QString fifo = dir.filePath(QStringLiteral("pipe"));
            const QString path = dir.filePath(QStringLiteral("board.png"));
            if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 || !QFile::link(fifo, path))
                return {};
            return path;
        }
        return {};
    }

private slots:
    // Pictures of every kind picked through the editor's file dialog in the
    // real window: a camera's 61 MP JPEG is made to fit (decoded straight at
    // half its size) while the editor shows that it is working; a HEIC photo
    // is stored as a JPEG; a motion photo (a clip after the picture) is
    // stored as it came, and so is a PNG of 16 bits a channel within the
    // bound; a link to a FIFO is refused without being read.
    void picksThroughTheEditor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("stored"); // invalid: refused
        QTest::addColumn<bool>("asItCame");
        QTest::newRow("61 MP camera JPEG") << "61 MP camera JPEG" << QSize(4752, 3168) << false;
        QTest::newRow("HEIC photo") << "HEIC photo" << QSize(1600, 1200) << false;
        QTest::newRow("motion photo") << "motion photo" << QSize(640, 480) << true;
        // Within the bound, though Qt's reader would not hold it at 16 bits a channel.
        QTest::newRow("20 MP PNG of 16 bits a channel")
            << "20 MP PNG of 16 bits a channel" << QSize(5000, 4000) << true;
        QTest::newRow("link to a FIFO") << "link to a FIFO" << QSize() << false;
    }
    void picksThroughTheEditor()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, stored);
        QFETCH(bool, asItCame);
        Journey j;
        QVERIFY(j.start());
        const QString path = writePicked(j.folder(), kind);
        QVERIFY2(!path.isEmpty(), "fixture");
        // A reader the pick let open the FIFO would wait there for a writer:
        // one comes after a while, so that the test ends either way.
        std::atomic<bool> done{false};
        std::atomic<bool> readerWaited{false};
        std::thread writer;
        if (!stored.isValid())
            writer = std::thread([&] {
                for (int i = 0; i < 300 && !done; ++i) {
                    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        readerWaited = true;
                        ::close(fd);
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        auto join = qScopeGuard([&] {
            done = true;
            if (writer.joinable())
                writer.join();
        });
        QQuickItem *editor = j.openFirstShot(QStringLiteral("Picks"));
        QVERIFY(editor);
        // Whether the window drew a frame showing the pick at work.
        bool drawnBusy = false;
        const QMetaObject::Connection drawn = QObject::connect(j.window(), &QQuickWindow::frameSwapped, editor, [&] {
            QQuickItem *busy = j.find(QStringLiteral("storyboardBusy"), editor);
            drawnBusy = drawnBusy || (busy && busy->isVisible());
        });
        auto disconnect = qScopeGuard([&] { QObject::disconnect(drawn); });
        QVERIFY(j.pickInDialog(editor, path));
        Shot *shot = j.context()->fetch<Shoot>().first()->orderedShots().first();
        if (!stored.isValid()) {
            QQuickItem *message = j.waitFor(QStringLiteral("storyboardMessage"), editor);
            QVERIFY(message);
            QVERIFY2(message->property("text").toString().contains(QLatin1String("isn't a file that can be read")),
                     qPrintable(message->property("text").toString()));
            QVERIFY(!shot->hasStoryboard());
            QVERIFY(!readerWaited);
            // The window goes on answering: Done closes the editor.
            QVERIFY(j.click(j.find(QStringLiteral("doneButton"), editor)));
            QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(shot->hasStoryboard(), 120000);
        QTRY_VERIFY(j.find(QStringLiteral("storyboardPreview"), editor));
        QVERIFY(!j.find(QStringLiteral("storyboardMessage"), editor));
        const QByteArray bytes = shot->storyboard().value_or(QByteArray());
        QVERIFY(StoryboardBound::fits(bytes));
        if (asItCame) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(bytes, file.readAll());
        } else {
            QVERIFY(bytes.startsWith(QByteArray::fromHex("FFD8FF")));
        }
        QCOMPARE(StoryboardBound::Picture(bytes).size(), stored);
        if (kind == QLatin1String("61 MP camera JPEG"))
            QVERIFY(drawnBusy);
        QTRY_VERIFY(!j.find(QStringLiteral("storyboardBusy"), editor));
    }

    // A text typed past what a plan file holds of it is cut at that limit as
    // it is typed, so the exported plan is one that import takes.
    void typedPastThePlanLimitExportsAPlanImportTakes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("title") << "shotTitleField" << QByteArray("title");
        QTest::newRow("lens") << "lensField" << QByteArray("lens");
    }
    void typedPastThePlanLimitExportsAPlanImportTakes()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, property);
        const QByteArray home = qgetenv("HOME");
        QTemporaryDir fresh;
        qputenv("HOME", fresh.path().toUtf8());
        auto restore = qScopeGuard([&] { qputenv("HOME", home); });
        Journey j;
        QVERIFY(j.start());
        QQuickItem *editor = j.openFirstShot(QStringLiteral("Limits"));
        QVERIFY(editor);
        QQuickItem *input = j.find(field, editor);
        QVERIFY(j.reveal(input));
        QVERIFY(j.click(input));
        QTRY_VERIFY(input->hasActiveFocus());
        j.key(Qt::Key_A, Qt::ControlModifier);
        j.type(QString(301, u'x'));
        Shot *shot = j.context()->fetch<Shoot>().first()->orderedShots().first();
        const qsizetype limit =
            PlanFile::limit(field == QLatin1String("lensField") ? PlanFile::Part::shotLens : PlanFile::Part::shotTitle);
        QCOMPARE(shot->property(property.constData()).toString(), QString(limit, u'x'));
        QTRY_COMPARE(input->property("text").toString(), QString(limit, u'x'));
        QVERIFY(j.click(j.find(QStringLiteral("doneButton"), editor)));
        QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));

        QVERIFY(j.click(j.waitFor(QStringLiteral("shootMenuButton"))));
        QVERIFY(j.click(j.waitFor(QStringLiteral("exportPlanItem"))));
        QQuickItem *saveButton = nullptr;
        QTRY_VERIFY((saveButton = j.findText(QStringLiteral("Save"))));
        QVERIFY(j.click(saveButton));
        const QString written = fresh.filePath(QStringLiteral("limits.lomvu.json"));
        QTRY_VERIFY(QFileInfo::exists(written));
        PlanFile::Failure failure;
        const std::optional<PlanFile::Plan> plan = PlanFile::parseFile(written, &failure);
        QVERIFY2(plan, qPrintable(failure.message.en));
        const PlanFile::ShotData &first = plan->shots.first();
        QCOMPARE(field == QLatin1String("lensField") ? first.lens : first.title.en, QString(limit, u'x'));
    }

    // An edit cut at a field's limit, in the shot editor and the new-shoot
    // form: a paste keeps whole flags only, the cursor stays after what was
    // kept, a character typed at the limit is refused where the cursor is,
    // and the field's note says the edit was cut.
    void cutAtTheLimitKeepsTheCursorAndSaysSo_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        const QString en = QStringLiteral("Cut to fit: this field holds at most %1 characters.");
        const QString pt = QStringLiteral("Cortado para caber: este campo guarda no máximo %1 caracteres.");
        QTest::newRow("shot title en") << "shotTitleField"
                                       << "titleShortenedNote" << int(PlanFile::limit(PlanFile::Part::shotTitle))
                                       << "en" << en.arg(200);
        QTest::newRow("shot lens pt") << "lensField"
                                      << "lensShortenedNote" << int(PlanFile::limit(PlanFile::Part::shotLens)) << "pt"
                                      << pt.arg(200);
        QTest::newRow("new shoot title pt")
            << "titleField"
            << "titleCutNote" << int(PlanFile::limit(PlanFile::Part::title)) << "pt" << pt.arg(200);
        QTest::newRow("new shoot goal en")
            << "goalField"
            << "goalCutNote" << int(PlanFile::limit(PlanFile::Part::goal)) << "en" << en.arg(QStringLiteral("2,000"));
    }
    void cutAtTheLimitKeepsTheCursorAndSaysSo()
    {
        QFETCH(QString, field);
        QFETCH(QString, note);
        QFETCH(int, limit);
        QFETCH(QString, language);
        QFETCH(QString, said);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start());
        const QString tab = language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
        QQuickItem *screen = nullptr;
        if (field.startsWith(QLatin1String("shot")) || field == QLatin1String("lensField")) {
            screen = j.openFirstShot(QStringLiteral("Limits"), tab);
        } else {
            QVERIFY(j.openTab(tab));
            QVERIFY(j.click(QStringLiteral("planShootButton")));
            screen = j.waitFor(QStringLiteral("newShootForm"));
        }
        QVERIFY(screen);
        QQuickItem *input = j.find(field, screen);
        QVERIFY(j.reveal(input));
        QVERIFY(j.click(input));
        QTRY_VERIFY(input->hasActiveFocus());
        auto paste = [&](const QString &text) {
            QGuiApplication::clipboard()->setText(text);
            j.key(Qt::Key_V, Qt::ControlModifier);
        };
        auto cursor = [&] { return input->property("cursorPosition").toInt(); };
        auto noteShown = [&] {
            QQuickItem *label = j.find(note, screen);
            return label ? label->property("text").toString() : QString();
        };
        // Three short of the limit, then two flags pasted after the second
        // character: one fits whole, the other is not split.
        j.key(Qt::Key_A, Qt::ControlModifier);
        paste(QString(limit - 3, u'x'));
        QTRY_COMPARE(input->property("text").toString(), QString(limit - 3, u'x'));
        QCOMPARE(noteShown(), QString());
        // To the start: of the text in an area, of the line in a line field.
        j.key(Qt::Key_Home, Qt::ControlModifier);
        j.key(Qt::Key_Home);
        QTRY_COMPARE(cursor(), 0);
        j.key(Qt::Key_Right);
        j.key(Qt::Key_Right);
        QTRY_COMPARE(cursor(), 2);
        const QString flag = QStringLiteral("\U0001F1F5\U0001F1F9");
        paste(flag + flag);
        const QString kept = QStringLiteral("xx") + flag + QString(limit - 5, u'x');
        QTRY_COMPARE(input->property("text").toString(), kept);
        QCOMPARE(cursor(), 2 + int(flag.size()));
        QTRY_COMPARE(noteShown(), said);

        // One more fits; the next is refused where it was typed.
        j.type(QStringLiteral("y"));
        QTRY_COMPARE(input->property("text").toString(), QStringLiteral("xx") + flag + u'y' + QString(limit - 5, u'x'));
        QTRY_COMPARE(noteShown(), QString());
        j.type(QStringLiteral("z"));
        QTRY_COMPARE(noteShown(), said);
        QCOMPARE(input->property("text").toString(), QStringLiteral("xx") + flag + u'y' + QString(limit - 5, u'x'));
        QCOMPARE(cursor(), 3 + int(flag.size()));
    }

    // A shoot whose stored pictures the bound refuses (as a sync may bring
    // them: one stating a smaller size than it decodes to, an icon holding a
    // large picture, a JPEG of thousands of scans) opens, and draws them as
    // no picture without decoding them; a picture within the bound beside
    // them is drawn.
    void refusedPicturesAreNotDecoded()
    {
        const QList<QByteArray> refused{
            StoryboardPictures::withStrayByte(StoryboardPictures::ofSize({6001, 4000}, "JPEG")),
            StoryboardPictures::iconHolding(StoryboardPictures::ofSize({6001, 4000})),
            StoryboardPictures::progressiveJpeg({512, 512}, 3000)};
        Journey j;
        QVERIFY(j.start(QSize(390, 844)));
        auto *shoot =
            new Shoot(QStringLiteral("Refused"), QString(), ShootType::event, QDateTime::currentDateTime().addDays(3),
                      QStringLiteral("Porto"), false, false, {}, {}, {});
        for (int i = 0; i <= refused.size(); ++i) {
            auto *shot = new Shot(i, QStringLiteral("Day 1"), QStringLiteral("Shot %1").arg(i + 1), ShotSize::wide,
                                  ShotAngle::eye, std::nullopt, QString(), ShotPriority::niceToHave, 4, false);
            shot->setStoryboard(i < refused.size() ? refused.at(i) : StoryboardPictures::ofSize({640, 480}, "JPEG"));
            shoot->addShot(shot);
        }
        j.context()->insert(shoot);
        QVERIFY(j.context()->save());
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("shootRow")));
        QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
        QList<QQuickItem *> frames;
        QTRY_COMPARE((frames = j.findAll(QStringLiteral("shotThumbnail"))).size(), refused.size() + 1);
        // Frames are asked for in the order of the rows: the last is decoded last.
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(frames.last()) && pictureOf(frames.last())->property("decoded").toBool(),
                                 60000);
        for (qsizetype i = 0; i < refused.size(); ++i)
            QVERIFY2(!pictureOf(frames.at(i))->property("decoded").toBool(), qPrintable(QString::number(i)));
    }

    // A shoot whose storyboards are pictures of 4800 x 4800 pixels (small
    // files, as a plan may bring) opens with each frame decoded at the size
    // it is shown, off the GUI thread, and again after a width change either
    // way (the frames of the desktop's rows are larger).
    void largeStoryboardsAreDecodedAtTheirShownSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("other");
        QTest::newRow("phone, then desktop") << QSize(390, 844) << QSize(1280, 800);
        QTest::newRow("desktop, then phone") << QSize(1280, 800) << QSize(390, 844);
    }
    void largeStoryboardsAreDecodedAtTheirShownSize()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, other);
        QImage huge(4800, 4800, QImage::Format_Grayscale8);
        huge.fill(120);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(huge.save(&buffer, "PNG"));
        huge = QImage();

        Journey j;
        QVERIFY(j.start(size));
        auto *shoot =
            new Shoot(QStringLiteral("Boards"), QString(), ShootType::event, QDateTime::currentDateTime().addDays(3),
                      QStringLiteral("Porto"), false, false, {}, {}, {});
        for (int i = 0; i < 12; ++i) {
            auto *shot = new Shot(i, QStringLiteral("Day 1"), QStringLiteral("Shot %1").arg(i + 1), ShotSize::wide,
                                  ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("24mm"),
                                  ShotPriority::niceToHave, 4, false);
            shot->setStoryboard(png);
            shoot->addShot(shot);
        }
        j.context()->insert(shoot);
        QVERIFY(j.context()->save());
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("shootRow")));
        QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
        QString why;
        // Each picture is decoded whole before it is scaled: slow on a busy machine.
        QTRY_VERIFY2_WITH_TIMEOUT(framesAtShownSize(j, &why), qPrintable(why), 120000);
        for (const QSize &now : {other, size}) {
            j.window()->resize(now);
            QTRY_COMPARE(j.window()->contentItem()->width(), qreal(now.width()));
            // Narrowing shows the list: the shoot opens again from its row.
            if (now.width() < 700) {
                QVERIFY(j.click(QStringLiteral("shootRow")));
                QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
            }
            QTRY_VERIFY2_WITH_TIMEOUT(framesAtShownSize(j, &why), qPrintable(why), 120000);
        }
    }

    // A shoot of 2,000 shots opens with only the rows on screen made, scrolls
    // by dragging and to its end by the scroll bar, and its last shot answers a click.
    void longShootOpensAndScrolls_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void longShootOpensAndScrolls()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        Shoot *shoot = longShoot(j.context(), 2000);
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("shootRow")));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QQuickItem *list = j.waitFor(QStringLiteral("detailList"), detail);
        QVERIFY(list);
        QTRY_VERIFY(!j.findAll(QStringLiteral("shotDelegate"), detail).isEmpty());
        QVERIFY2(j.findAll(QStringLiteral("shotDelegate"), detail).size() < 60,
                 qPrintable(QString::number(j.findAll(QStringLiteral("shotDelegate"), detail).size())));
        QCOMPARE(j.find(QStringLiteral("segmentHeader"), detail)->property("text").toString(), QStringLiteral("Day 1"));

        // A drag up the list moves it on by rows.
        const qreal top = list->property("contentY").toReal();
        const QRectF listRect = list->mapRectToScene(list->boundingRect());
        const QPoint from(int(listRect.center().x()), int(listRect.bottom()) - 40);
        QTest::mousePress(j.window(), Qt::LeftButton, {}, from);
        for (int dy = 10; dy <= 400; dy += 10)
            QTest::mouseMove(j.window(), from - QPoint(0, dy));
        QTest::mouseRelease(j.window(), Qt::LeftButton, {}, from - QPoint(0, 400));
        QTRY_VERIFY(list->property("contentY").toReal() > top + 300);
        QTRY_VERIFY(!list->property("moving").toBool());

        // Then the scroll bar's handle dragged down past the bottom, as a hand
        // does (the handle keeps the mouse outside the window): the end of
        // the list, however tall its rows are drawn.
        auto *bar = j.find(QStringLiteral("detailScrollBar"), detail);
        QVERIFY(bar);
        const QRectF barRect = bar->mapRectToScene(bar->boundingRect());
        const qreal handleY = barRect.top() + bar->property("position").toReal() * barRect.height() + 4;
        QPoint at(int(barRect.center().x()), int(handleY));
        // QTest warns of each event below the window, which is no fault here.
        auto outside = [&](int y) {
            if (y >= j.window()->height())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside target window")));
        };
        QTest::mousePress(j.window(), Qt::LeftButton, {}, at);
        const int end = int(barRect.bottom() + barRect.height() / 2);
        for (int y = at.y(); y < end; y += 40) {
            outside(y);
            QTest::mouseMove(j.window(), QPoint(at.x(), y));
        }
        outside(end);
        QTest::mouseMove(j.window(), QPoint(at.x(), end));
        // The hand stays past the end until the list shows its end: the list
        // learns the height of its last rows only as it builds them.
        for (int i = 0; i < 20 && !QTest::qWaitFor([&] { return list->property("atYEnd").toBool(); }, 500); ++i) {
            outside(end + 1 + i % 2);
            QTest::mouseMove(j.window(), QPoint(at.x(), end + 1 + i % 2));
        }
        outside(end);
        QTest::mouseRelease(j.window(), Qt::LeftButton, {}, QPoint(at.x(), end));
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTRY_VERIFY(!list->property("moving").toBool());
        QTRY_VERIFY(j.findAll(QStringLiteral("shotDelegate"), detail).size() < 60);

        // The last shot, drawn at the end of the list, toggled by a click.
        QQuickItem *last = nullptr;
        for (QQuickItem *row : j.findAll(QStringLiteral("shotDelegate"), detail))
            if (row->property("Accessible.name").toString() == QLatin1String("Shot 2000") ||
                j.findText(QStringLiteral("Shot 2000"), row))
                last = row;
        QVERIFY(last);
        QVERIFY(j.click(j.find(QStringLiteral("shotDoneToggle"), last)));
        QTRY_VERIFY(shoot->orderedShots().last()->done());
        QVERIFY(!shoot->orderedShots().first()->done());
        QVERIFY(j.find(QStringLiteral("addShotButton"), detail));
    }

    // A plan whose storyboard is a 13 MP PNG of 16 bits a channel, as earlier
    // versions imported and exported it, opened from outside: imported whole,
    // and its frame drawn from the decoded picture, not as no picture.
    void deepPngPlanIsImportedAndShown()
    {
        Journey j;
        QVERIFY(j.start({390, 844}));
        const QByteArray deep = StoryboardPictures::png16({4410, 3000});
        const QJsonArray shots{QJsonObject{
            {"order", 0},
            {"title", "Harbour"},
            {"storyboard", QJsonObject{{"mimeType", "image/png"}, {"data", QString::fromLatin1(deep.toBase64())}}}}};
        const QJsonObject plan{
            {"format", "lomvu.shoot"}, {"version", 1}, {"shoot", QJsonObject{{"title", "Deep"}, {"shots", shots}}}};
        const QString path = writePlan(j.folder(), QStringLiteral("deep.lomvu.json"),
                                       QJsonDocument(plan).toJson(QJsonDocument::Compact));
        QVERIFY(!path.isEmpty());
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(j.context()->fetchCount<Shoot>() == 1 || j.find(QStringLiteral("alertMessage")),
                                 60000);
        if (QQuickItem *alert = j.find(QStringLiteral("alertMessage")))
            QFAIL(qPrintable(alert->property("text").toString()));
        Shot *shot = j.context()->fetch<Shoot>().first()->orderedShots().first();
        QCOMPARE(shot->storyboard(), std::optional<QByteArray>(deep));
        QVERIFY(j.settle());
        if (!j.find(QStringLiteral("shootDetailView"))) {
            QVERIFY(j.openTab(QStringLiteral("Shoots")));
            QVERIFY(j.click(QStringLiteral("shootRow")));
        }
        QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(framesAtShownSize(j, &why), qPrintable(why), 60000);
    }

    // Two plan files opened from outside while the first one's question is
    // open: the second waits for its turn and shows its own error.
    void twoOpenedPlansEachGetTheirTurn()
    {
        Journey j;
        QVERIFY(j.start({390, 844}));
        j.context()->insert(new Shoot(QStringLiteral("Wedding"), QString(), ShootType::wedding,
                                      QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"), true, false, {},
                                      {}, {}));
        j.context()->save();
        const QString first = writePlan(j.folder(), QStringLiteral("wedding.lomvu.json"),
                                        R"({"format":"lomvu.shoot","version":1,"shoot":{"title":"Wedding"}})");
        const QString second = writePlan(j.folder(), QStringLiteral("broken.lomvu.json"), "{");
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(first));
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(second));

        QQuickItem *question = j.waitFor(QStringLiteral("duplicateMessage"));
        QVERIFY(question);
        QCOMPARE(question->property("text").toString(),
                 QStringLiteral("You already have a shoot called “Wedding”. Replace it, or keep both?"));
        QVERIFY(j.settle());
        QVERIFY(!j.find(QStringLiteral("importErrorAlert")));
        QVERIFY(j.click(QStringLiteral("keepBothButton")));

        QQuickItem *message = j.waitFor(QStringLiteral("alertMessage"));
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("The file couldn't be read: it isn't valid JSON."));
        QVERIFY(j.click(QStringLiteral("alertOkButton")));
        QTRY_VERIFY(!j.find(QStringLiteral("alertMessage")));
        QStringList titles;
        for (Shoot *s : j.context()->fetch<Shoot>())
            titles << s->title();
        titles.sort();
        QCOMPARE(titles, (QStringList{QStringLiteral("Wedding"), QStringLiteral("Wedding (copy)")}));
        QCOMPARE(PlanOpenRequests::shared().take(), QString());
    }

    // Export on a profile without a documents folder: a save dialog, in the
    // app's language, whose suggested file lands in the home folder.
    void exportWithoutDocumentsFolder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("filter");
        QTest::newRow("en") << "en"
                            << "Save"
                            << "Cancel"
                            << "Filter";
        QTest::newRow("pt") << "pt"
                            << "Guardar"
                            << "Cancelar"
                            << "Filtro";
    }
    void exportWithoutDocumentsFolder()
    {
        QFETCH(QString, language);
        QFETCH(QString, save);
        QFETCH(QString, cancel);
        QFETCH(QString, filter);
        const QByteArray home = qgetenv("HOME");
        QTemporaryDir fresh;
        qputenv("HOME", fresh.path().toUtf8());
        auto restore = qScopeGuard([&] { qputenv("HOME", home); });
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({1280, 800}));
        j.context()->insert(new Shoot(QStringLiteral("Ana & Rui"), QString(), ShootType::wedding,
                                      QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"), true, false, {},
                                      {}, {}));
        j.context()->save();
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("shootRow")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootMenuButton"))));
        QVERIFY(j.click(j.waitFor(QStringLiteral("exportPlanItem"))));

        QQuickItem *saveButton = nullptr;
        QTRY_VERIFY((saveButton = j.findText(save)));
        QVERIFY(j.findText(cancel));
        QVERIFY(j.findText(filter));
        QVERIFY(j.click(saveButton));
        const QString written = fresh.filePath(QStringLiteral("ana-rui.lomvu.json"));
        QTRY_VERIFY(QFileInfo::exists(written));
        QVERIFY(!j.find(QStringLiteral("exportErrorAlert")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestShootsJourney test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shootsjourney.moc"
