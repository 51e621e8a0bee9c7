// The technique screens loaded in QML: browsing, searching and opening the
// library, the page's kit badge against the live kit, its media fallbacks
// and looping clips, and its jump buttons.
#include "CameraPreviewLoop.h"
#include "GearItem.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "PreviewLoopFrames.h"
#include "QmlTestEnv.h"
#include "TechniqueAssets.h"
#include "TechniqueMediaLogic.h"
#include "models/Clock.h"
#include "store/ModelContext.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestTechniqueUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    QQuickWindow *m_window = nullptr;

    // A window with a navigation stack holding `screen`.
    void open(const QString &screen, int width = 390)
    {
        m_window = m_env->loadInStack(screen, QSize(width, 844));
        QVERIFY(m_window);
    }
    QObject *stack() const { return m_window->property("stack").value<QObject *>(); }
    QQuickItem *current() const { return QmlTestEnv::currentPage(m_window); }
    QQuickItem *find(const QString &name) const { return QmlTestEnv::find(current(), name); }
    static void click(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(QmlTestEnv::click(item));
    }
    void openPage(const QString &id, int width = 390)
    {
        open(QStringLiteral("TechniqueDetailView { techniqueId: \"%1\" }").arg(id), width);
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<QmlTestEnv>();
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
    }
    void cleanup()
    {
        m_env->unload();
        m_window = nullptr;
        TechniqueAssets::setSearchFolders({}, {});
        Clock::setSource({});
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        for (GearItem *item : ModelContext::main()->fetch<GearItem>())
            ModelContext::main()->remove(item);
        QStringList warnings = m_env->takeWarnings();
        // Offscreen, the software scene graph never draws video, so GStreamer's
        // sink gives up waiting for its surface; with a display the clip draws.
        warnings.removeIf([](const QString &w) { return w.contains(QLatin1String("Failed to start video surface")); });
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void libraryBrowsesSearchesAndOpens()
    {
        open(QStringLiteral("TechniqueLibraryView {}"));
        QCOMPARE(find(QStringLiteral("sectionCount"))->property("text").toString(), QStringLiteral("63"));
        QVERIFY(find(QStringLiteral("chip_all")));
        QVERIFY(find(QStringLiteral("chip_movement")));
        QVERIFY(find(QStringLiteral("card_lockedOff")));
        QVERIFY(!find(QStringLiteral("noResults"))->isVisible());

        QQuickItem *search = find(QStringLiteral("techniqueSearch"));
        click(search);
        for (const QChar c : QStringLiteral("ORBIT"))
            QTest::keyClick(m_window, c.toLatin1());
        QTRY_VERIFY(find(QStringLiteral("card_orbit")));
        QTRY_VERIFY(!find(QStringLiteral("card_lockedOff")));

        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("zzz")));
        QTRY_VERIFY(find(QStringLiteral("noResults"))->isVisible());
        QCOMPARE(find(QStringLiteral("noResultsTitle"))->property("text").toString(),
                 QStringLiteral("No Results for “zzz”"));
        // The list drops its rows as it next lays itself out.
        QTRY_VERIFY(!find(QStringLiteral("sectionCount")));

        // A chip re-filters; "All" brings every section back and is highlighted again.
        QVERIFY(QmlTestEnv::typeInto(search, QString()));
        click(find(QStringLiteral("chip_movement")));
        QVERIFY(find(QStringLiteral("chip_movement"))->property("selected").toBool());
        QVERIFY(!find(QStringLiteral("chip_all"))->property("selected").toBool());
        click(find(QStringLiteral("chip_all")));
        QVERIFY(find(QStringLiteral("chip_all"))->property("selected").toBool());
        QCOMPARE(find(QStringLiteral("sectionCount"))->property("text").toString(), QStringLiteral("63"));

        click(find(QStringLiteral("card_pan")));
        QTRY_COMPARE(stack()->property("depth").toInt(), 2);
        QTRY_VERIFY(!stack()->property("busy").toBool()); // the page has slid in
        QCOMPARE(current()->objectName(), QStringLiteral("techniqueDetailView"));
        QCOMPARE(current()->property("techniqueId").toString(), QStringLiteral("pan"));
        QCOMPARE(find(QStringLiteral("pageTitle"))->property("text").toString(), QStringLiteral("Pan"));

        // A compared technique opens on the same stack; back returns.
        QQuickItem *compare = find(QStringLiteral("compare_truck"));
        QVERIFY(compare);
        click(compare);
        QTRY_COMPARE(stack()->property("depth").toInt(), 3);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(current()->property("techniqueId").toString(), QStringLiteral("truck"));
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(stack()->property("depth").toInt(), 2);
    }

    // Typing a search leaves the cards that still match where they were
    // built: the same card objects, moved to their new places in the grid,
    // while the ones it hides go away.
    void searchKeepsTheCardsThatStay()
    {
        open(QStringLiteral("TechniqueLibraryView {}"));
        QQuickItem *list = find(QStringLiteral("techniqueList"));
        QVERIFY(list);
        auto cards = [list] {
            QHash<QString, QPointer<QQuickItem>> out;
            QList<QQuickItem *> todo{list};
            while (!todo.isEmpty()) {
                QQuickItem *item = todo.takeLast();
                if (item->objectName().startsWith(QLatin1String("card_")))
                    out.insert(item->objectName().mid(5), item);
                todo << item->childItems();
            }
            return out;
        };
        const auto before = cards();
        QVERIFY(before.contains(QStringLiteral("lockedOff")));
        QVERIFY(before.contains(QStringLiteral("pushIn")));
        QVERIFY(before.contains(QStringLiteral("pullOut")));
        const qreal firstColumn = before.value(QStringLiteral("lockedOff"))->x();

        // "Push in" and "pull out" stay; "locked off" goes.
        QVERIFY(QmlTestEnv::typeInto(find(QStringLiteral("techniqueSearch")), QStringLiteral("pu")));
        QTRY_VERIFY(!find(QStringLiteral("card_lockedOff")));
        const auto after = cards();
        int kept = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                continue;
            QVERIFY2(it.value(), qPrintable(it.key() + QStringLiteral(" was built again")));
            QCOMPARE(after.value(it.key()).data(), it.value().data());
            ++kept;
        }
        QVERIFY(kept >= 2);
        QVERIFY(before.value(QStringLiteral("lockedOff")).isNull());
        // "Push in" now leads the grid, in the first column.
        QTRY_COMPARE(after.value(QStringLiteral("pushIn"))->x(), firstColumn);
        QCOMPARE(find(QStringLiteral("sectionCount"))->property("text").toString(),
                 QString::number(current()
                                     ->property("logic")
                                     .value<QObject *>()
                                     ->property("rows")
                                     .value<QAbstractItemModel *>()
                                     ->rowCount() -
                                 1));
    }

    // The cards of one grid row hang from rows of no height: while the grid
    // row is partly scrolled away at the top, every card of it stays shown
    // (and heard), not only the one whose row holds the height.
    void partlyScrolledGridRowStaysShown()
    {
        open(QStringLiteral("TechniqueLibraryView {}"), 1280);
        QQuickItem *list = find(QStringLiteral("techniqueList"));
        QVERIFY(list);
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = find(QStringLiteral("card_lockedOff"))));
        const qreal top = first->mapToItem(list->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        const qreal halfway = qRound(top + first->height() / 2);
        list->setProperty("contentY", halfway);
        QTRY_COMPARE(list->property("contentY").toReal(), halfway);
        const QRectF shownArea(QPointF(), list->size());
        int shown = 0;
        for (QQuickItem *card : QmlTestEnv::findAll(list, QStringLiteral("cardMedia"))) {
            const QRectF r = card->mapRectToItem(list, card->boundingRect());
            if (!qFuzzyCompare(r.top() + 1, first->mapRectToItem(list, first->boundingRect()).top() + 1))
                continue;
            QVERIFY(r.intersects(shownArea));
            QVERIFY2(card->isVisible(), "a card of the partly shown grid row is hidden");
            ++shown;
        }
        QCOMPARE(shown, current()->property("logic").value<QObject *>()->property("columns").toInt());
    }

    void introSitsUnderTheSearch_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("gap");
        // From the search field's bottom to the introduction's top: the
        // toolbar's own spacing, and on a wide window the page margin too.
        QTest::newRow("phone en") << 390 << "en" << 8.0;
        QTest::newRow("phone pt") << 390 << "pt" << 8.0;
        QTest::newRow("desktop en") << 1280 << "en" << 24.0;
        QTest::newRow("desktop pt") << 1280 << "pt" << 24.0;
    }

    // The library opens with the introduction at its place under the search
    // field, and comes back to it after a search that changed the header and
    // after scrolling down and back up.
    void introSitsUnderTheSearch()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        QFETCH(qreal, gap);
        Preferences::instance().setAppLanguage(language);
        open(QStringLiteral("TechniqueLibraryView {}"), width);
        QQuickItem *list = find(QStringLiteral("techniqueList"));
        QQuickItem *intro = find(QStringLiteral("libraryIntro"));
        QQuickItem *search = find(QStringLiteral("techniqueSearch"));
        QVERIFY(list && intro && search);
        auto shownGap = [&] {
            return intro->mapToScene(QPointF()).y() - search->mapToScene(QPointF(0, search->height())).y();
        };
        QTRY_VERIFY(!list->property("moving").toBool());
        QTRY_COMPARE(shownGap(), gap);

        // The no-results note grows the header, and clearing the search shrinks it.
        QVERIFY(QmlTestEnv::typeInto(search, QStringLiteral("zzz")));
        QTRY_VERIFY(find(QStringLiteral("noResults"))->isVisible());
        QTRY_COMPARE(shownGap(), gap);
        QVERIFY(QmlTestEnv::typeInto(search, QString()));
        QTRY_VERIFY(!find(QStringLiteral("noResults"))->isVisible());
        QTRY_COMPARE(shownGap(), gap);

        QmlTestEnv::wheel(list, 5);
        QTRY_VERIFY(shownGap() < 0);
        QmlTestEnv::wheel(list, -20);
        QTRY_VERIFY(!list->property("moving").toBool());
        QTRY_COMPARE(shownGap(), gap);
    }

    // A wide library plays its previews back from frames drawn once per
    // move: a phase seen before costs no drawing, and the window shows the
    // frame of the phase.
    void widePreviewsPlayBackDrawnFrames()
    {
        qint64 now = 1'700'000'000'050'000; // microseconds, mid-frame
        Clock::setSource([&now] { return now; });
        open(QStringLiteral("TechniqueLibraryView {}"), 1280);
        QList<CameraPreviewLoop *> loops;
        for (QQuickItem *card : QmlTestEnv::findAll(current(), QStringLiteral("cardMedia"), true))
            if (auto *loop = card->findChild<CameraPreviewLoop *>())
                loops.append(loop);
        QVERIFY2(loops.size() >= 5, qPrintable(QString::number(loops.size())));
        CameraPreviewLoop *first = loops.constFirst();

        // Phases a fifth of a loop apart, each shown at the next tick.
        auto showPhases = [&] {
            for (int step = 0; step < 5; ++step) {
                now += qint64(5.5e6 / 5);
                const int expected = int(TechniqueMediaLogic::previewPhaseAt(now) * 55);
                QTRY_COMPARE(first->frameIndex(), expected);
            }
        };
        showPhases();
        const qint64 drawn = PreviewLoopFrames::drawnFrames();
        showPhases(); // the same five phases again
        QCOMPARE(PreviewLoopFrames::drawnFrames(), drawn);
        for (CameraPreviewLoop *loop : loops)
            QCOMPARE(loop->frameIndex(), first->frameIndex());

        // What the window shows is the frame: a pixel near the card's corner
        // (inside the rounding, above the shade and the name).
        QTRY_VERIFY(!first->currentImage().isNull());
        const QImage shown = m_window->grabWindow();
        const QPointF at = first->mapToScene(QPointF(first->width() / 2, 12));
        const QImage frame = first->currentImage();
        const QColor expected = frame.pixelColor(QPointF(first->width() / 2, 12).toPoint() * frame.devicePixelRatio());
        const QColor seen = shown.pixelColor((at * shown.devicePixelRatio()).toPoint());
        QVERIFY2(qAbs(seen.red() - expected.red()) <= 3 && qAbs(seen.green() - expected.green()) <= 3 &&
                     qAbs(seen.blue() - expected.blue()) <= 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(seen.name(), expected.name())));
    }

    void libraryInPortuguese()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        open(QStringLiteral("TechniqueLibraryView {}"));
        QCOMPARE(find(QStringLiteral("techniqueSearch"))->property("placeholderText").toString(),
                 QStringLiteral("Procurar planos, movimentos, luz…"));
        QVERIFY(find(QStringLiteral("libraryIntro"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("Uma bíblia visual de câmara")));
        QCOMPARE(find(QStringLiteral("card_orbit"))->property("techniqueId").toString(), QStringLiteral("orbit"));
        QCOMPARE(QmlTestEnv::find(find(QStringLiteral("card_orbit")), QStringLiteral("cardTitle"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("ÓRBITA / ARCO"));
    }

    void badgeFollowsTheKit()
    {
        openPage(QStringLiteral("orbit")); // gimbal first, handheld second
        QQuickItem *compact = find(QStringLiteral("compactBadge"));
        QQuickItem *full = find(QStringLiteral("fullBadge"));
        QVERIFY(compact && full);
        QVERIFY(compact->isVisible());
        QCOMPARE(compact->property("verdict").toString(), QStringLiteral("doable"));
        QVERIFY(!QmlTestEnv::find(compact, QStringLiteral("badgeText"))->isVisible());
        QCOMPARE(QmlTestEnv::find(full, QStringLiteral("badgeText"))->property("text").toString(),
                 QStringLiteral("Doable with your kit. A gimbal would be better"));
        QCOMPARE(compact->property("status").toString(), full->property("status").toString());

        ModelContext::main()->insert(new GearItem(QStringLiteral("RS 4"), GearKind::gimbal, {}, std::nullopt, false));
        QTRY_COMPARE(compact->property("verdict").toString(), QStringLiteral("ideal"));
        QCOMPARE(QmlTestEnv::find(full, QStringLiteral("badgeText"))->property("text").toString(),
                 QStringLiteral("Your kit has the ideal tool"));
        QVERIFY(find(QStringLiteral("bestOption"))->isVisible());
    }

    void pageSections()
    {
        openPage(QStringLiteral("slowZoom")); // a catalogue technique: no move, no diagram
        QVERIFY(!find(QStringLiteral("howDone"))->isVisible());
        QVERIFY(!find(QStringLiteral("movementDiagram"))->isVisible());
        QCOMPARE(find(QStringLiteral("pageMedia"))->property("kind").toString(), QStringLiteral("placeholder"));
        QCOMPARE(find(QStringLiteral("compactBadge"))->property("verdict").toString(), QStringLiteral("needsGear"));
        // Zoom in and zoom out, but neither clip is installed: both would show the same placeholder.
        QVERIFY(!find(QStringLiteral("directionPicker"))->isVisible());
        QVERIFY(!find(QStringLiteral("aiCaption"))->isVisible());
        QVERIFY(find(QStringLiteral("step1")));

        openPage(QStringLiteral("tilt"));
        QVERIFY(find(QStringLiteral("howDone"))->isVisible());
        QVERIFY(find(QStringLiteral("sideViewDiagram")));
        QCOMPARE(find(QStringLiteral("pageMedia"))->property("kind").toString(), QStringLiteral("animated"));
        // The animated stand-in is drawn here, not a recorded clip.
        QVERIFY(!find(QStringLiteral("aiCaption"))->isVisible());

        // Jump buttons only for present sections; "Drill" brings its box to the top.
        QVERIFY(find(QStringLiteral("jump_drill")));
        QQuickItem *flick = find(QStringLiteral("techniqueScroll"));
        // The button may sit beyond the bar's visible part: the click scrolls the bar first.
        click(find(QStringLiteral("jump_drill")));
        QQuickItem *drill = find(QStringLiteral("section_drill"));
        QQuickItem *content = flick->property("contentItem").value<QQuickItem *>();
        const double top = drill->mapToItem(content, QPointF()).y();
        const double maxY = flick->property("contentHeight").toDouble() - flick->height();
        QTRY_COMPARE(flick->property("contentY").toDouble(), std::min(top, maxY));
    }

    // Every jump button is in sight, whole, on a phone and in the split's detail column, in
    // both languages; the last one, clicked, brings its section up.
    void everyJumpIsReachable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("phone en") << "en" << 390;
        QTest::newRow("phone pt") << "pt" << 390;
        QTest::newRow("split detail en") << "en" << 680;
        QTest::newRow("split detail pt") << "pt" << 680;
    }
    void everyJumpIsReachable()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        Preferences::instance().setAppLanguage(language);
        openPage(QStringLiteral("orbit"), width); // every section present
        QQuickItem *bar = find(QStringLiteral("anchorBar"));
        QVERIFY(bar);
        QVERIFY(QmlTestEnv::waitStill(bar->window()));
        const QStringList keys{"narrative", "how", "when", "kit", "compared", "film", "mistakes", "drill"};
        for (const QString &key : keys) {
            QQuickItem *button = find(QStringLiteral("jump_") + key);
            QVERIFY2(button && button->isVisible(), qPrintable(key));
            const QRectF r = button->mapRectToScene(button->boundingRect());
            QVERIFY2(r.left() >= 0 && r.right() <= m_window->width(), qPrintable(key));
            // Not cut by the bar either.
            const QRectF b = bar->mapRectToScene(bar->boundingRect());
            QVERIFY2(b.contains(r), qPrintable(key));
            // Its words fit: the button is as wide as it asks to be.
            QVERIFY2(button->width() >= button->implicitWidth(), qPrintable(key));
        }
        QQuickItem *flick = find(QStringLiteral("techniqueScroll"));
        click(find(QStringLiteral("jump_mistakes")));
        QQuickItem *section = find(QStringLiteral("section_mistakes"));
        QVERIFY(section);
        const double top = section->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        const double maxY = flick->property("contentHeight").toDouble() - flick->height();
        QTRY_COMPARE(flick->property("contentY").toDouble(), std::min(top, maxY));
    }

    void clipsLoopAndSwitch()
    {
        if (!MediaFiles::available())
            QSKIP("ffmpeg is needed to make the test clips");
        QTemporaryDir dir;
        for (const char *name : {"orbit", "arc-left"})
            QVERIFY(MediaFiles::ffmpeg(
                dir.filePath(QString::fromLatin1(name) + QStringLiteral(".mp4")),
                {"-f", "lavfi", "-i", "testsrc=size=64x36:rate=10:duration=1", "-pix_fmt", "yuv420p"}));
        TechniqueAssets::setSearchFolders({dir.path()}, {dir.path()});

        openPage(QStringLiteral("orbit"));
        QQuickItem *media = find(QStringLiteral("pageMedia"));
        QCOMPARE(media->property("kind").toString(), QStringLiteral("video"));
        QPointer<QQuickItem> first = QmlTestEnv::find(media, QStringLiteral("loopingVideo"));
        QVERIFY(first);
        QObject *player = first->property("player").value<QObject *>();
        QCOMPARE(player->property("loops").toInt(), -1); // for ever
        QVERIFY(!player->property("audioOutput").value<QObject *>());
        QTRY_COMPARE(player->property("playbackState").toInt(), 1); // playing
        // A clip plays, so the caption names it; the directions differ, so the picker is offered.
        QVERIFY(find(QStringLiteral("aiCaption"))->isVisible());
        QVERIFY(find(QStringLiteral("directionPicker"))->isVisible());

        // Another direction replaces the player; its clip starts from the beginning.
        click(find(QStringLiteral("direction_arc-left")));
        QTRY_VERIFY(!first);
        QQuickItem *second = QmlTestEnv::find(media, QStringLiteral("loopingVideo"));
        QVERIFY(second);
        QCOMPARE(second->property("name").toString(), QStringLiteral("arc-left"));
        QObject *secondPlayer = second->property("player").value<QObject *>();
        QTRY_COMPARE(secondPlayer->property("playbackState").toInt(), 1);
        QCOMPARE(secondPlayer->property("source").toUrl(),
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("arc-left.mp4"))));

        // Quick switches back and forth, each made while the last clip is
        // still starting, leave one playing player of the chosen clip.
        for (const QString &name : {QStringLiteral("orbit"), QStringLiteral("arc-left"), QStringLiteral("orbit"),
                                    QStringLiteral("arc-left"), QStringLiteral("orbit")}) {
            click(find(QStringLiteral("direction_") + name));
            QTRY_COMPARE(QmlTestEnv::findAll(media, QStringLiteral("loopingVideo")).size(), 1);
            QTRY_COMPARE(QmlTestEnv::find(media, QStringLiteral("loopingVideo"))->property("name").toString(), name);
        }
        QObject *last = QmlTestEnv::find(media, QStringLiteral("loopingVideo"))->property("player").value<QObject *>();
        QTRY_COMPARE(last->property("playbackState").toInt(), 1);

        // A direction whose clip is not installed falls back to the animated move.
        click(find(QStringLiteral("direction_orbit-360")));
        QTRY_COMPARE(media->property("kind").toString(), QStringLiteral("animated"));
        QTRY_VERIFY(!QmlTestEnv::find(media, QStringLiteral("loopingVideo")));
        QVERIFY(!find(QStringLiteral("aiCaption"))->isVisible());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestTechniqueUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_techniqueui.moc"
