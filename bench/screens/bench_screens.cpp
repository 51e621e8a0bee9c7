// Measures the screens in one fresh process per call; bench/screens/run
// turns the numbers into figures against their goals.
//   bench_screens seed <folder> <shoots>   a profile with that many shoots of 20 shots
//   bench_screens shoots <folder>          first frame of the Shoots tab (ms), idle RSS (MB), done tap
//                                          with the list shown and with the shoot open beside it (ms)
//   bench_screens kit <folder>             Kit tab ready, slowest add-gear keystroke (ms of GUI thread)
//   bench_screens seedshoot <folder> <shots>  a profile with one shoot of that many shots
//   bench_screens shoot <folder>          first frame of that shoot's page (ms), slowest frame while
//                                          scrolling through it (ms of GUI thread)
//   bench_screens seedlimits <folder>     a profile with one shoot at every limit of a plan file
//   bench_screens onset <folder>          On Set over that shoot's rolling phase: first frame (ms), RSS once
//                                          shown (MB), slowest frame over 200 screens of scrolling (ms of GUI thread)
//   bench_screens seedlong <folder>       a profile with one shoot of oversized stored texts and lists
//   bench_screens longshoot <folder>      that shoot's page: first frame (ms), then its Deliver and Gear
//                                          tabs chosen, the slower (ms of GUI thread)
//   bench_screens home <folder>           first frame of the root view on Home (ms)
//   bench_screens idle <folder>            CPU (% of one core) of each idle tab, the technique library
//                                          and a move's technique page
//   bench_screens library <folder> <w> <h> CPU (% of one core) of the technique library left alone in a
//                                          window of that size, over its first 10 s and the 10 s after
#include "ChecklistItem.h"
#include "Deliverable.h"
#include "EngineSetup.h"
#include "LomvuApp.h"
#include "OversizedShoot.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

const char *harness = R"qml(
import QtQuick
import QtQuick.Controls
import Lomvu

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    visible: true
    property Item root: null
    function buildShoot(shoot) {
        root = Qt.createQmlObject("import Lomvu; ShootDetailView {}", window.contentItem, "ShootDetailView")
        root.anchors.fill = window.contentItem
        root.shoot = shoot
        return root
    }
    property QtObject cover: null
    function buildOnSet(shoot) {
        cover = Qt.createQmlObject("import Lomvu; OnSetView { destroyOnClose: false }", window.contentItem, "OnSetView")
        cover.shoot = shoot
        cover.open()
        cover.logic.phase = "rolling"
        return cover
    }
    function build(screen, tab) {
        root = Qt.createQmlObject("import Lomvu; " + screen + " {}", window.contentItem, screen)
        root.anchors.fill = window.contentItem
        if (tab >= 0)
            root.currentTab = tab
        return root
    }
}
)qml";

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double processCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the window has shown its next frame (or a second passed).
void waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(c);
}

QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *hit = find(child, name))
            return hit;
    return root->findChild<QQuickItem *>(name);
}

// Every item named `name` in the visual tree under `root`.
QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out += findAll(child, name);
    return out;
}

// A click at the middle of `item`, if the window shows it.
bool click(QQuickWindow *window, QQuickItem *item)
{
    const QPoint at = item->mapToScene(item->boundingRect().center()).toPoint();
    if (!item->isVisible() || !window->contentItem()->contains(at))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    return true;
}

struct Profile {
    explicit Profile(const QString &folder)
    {
        Preferences::useFile(folder + QStringLiteral("/prefs.ini"));
        app = std::make_unique<LomvuApp>(folder + QStringLiteral("/default.store"));
    }
    std::unique_ptr<LomvuApp> app;
};

int seed(const QString &folder, int shoots)
{
    Profile profile(folder);
    ModelContext *ctx = profile.app->mainContext();
    if (!ctx)
        return 1;
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    LomvuApp::startServices(ctx);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-shoots / 2);
    for (int i = 0; i < shoots; ++i) {
        auto *shoot =
            new Shoot(QStringLiteral("Shoot %1").arg(i + 1), QStringLiteral("Client %1").arg(i % 37),
                      i % 2 ? ShootType::wedding : ShootType::interview, start.addDays(i), QStringLiteral("Porto"),
                      i % 3 == 0, false, QStringLiteral("Goal"), QStringLiteral("Audience"), {});
        for (int s = 0; s < 20; ++s)
            shoot->addShot(new Shot(s, QStringLiteral("Segment"), QStringLiteral("Shot %1").arg(s + 1), ShotSize::wide,
                                    ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("24mm"),
                                    ShotPriority::mustHave, 4, false));
        ctx->insert(shoot);
    }
    ctx->save();
    return 0;
}

int seedShoot(const QString &folder, int shots)
{
    Profile profile(folder);
    ModelContext *ctx = profile.app->mainContext();
    if (!ctx)
        return 1;
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    LomvuApp::startServices(ctx);
    auto *shoot = new Shoot(QStringLiteral("Festival"), QStringLiteral("Client"), ShootType::event,
                            QDateTime::currentDateTimeUtc().addDays(3), QStringLiteral("Porto"), false, false,
                            QStringLiteral("Goal"), QStringLiteral("Audience"), {});
    // Segments of 200 shots, some with notes, as a long festival plan would have.
    for (int s = 0; s < shots; ++s) {
        auto *shot =
            new Shot(s, QStringLiteral("Day %1").arg(s / 200 + 1), QStringLiteral("Shot %1").arg(s + 1),
                     s % 3 ? ShotSize::wide : ShotSize::closeUp, ShotAngle::eye, QStringLiteral("pushIn"),
                     QStringLiteral("24mm"), s % 4 ? ShotPriority::niceToHave : ShotPriority::mustHave, 4, false);
        if (s % 5 == 0)
            shot->setNotes(QStringLiteral("Wait for the crowd to settle before rolling."));
        shoot->addShot(shot);
    }
    ctx->insert(shoot);
    ctx->save();
    return 0;
}

// The harness window with `screen` built in it; the time to its first frame in `ms`.
QQuickWindow *show(QQmlApplicationEngine &engine, const QString &screen, int tab, double *ms)
{
    EngineSetup::prepare(engine);
    QElapsedTimer clock;
    clock.start();
    engine.loadData(harness);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return nullptr;
    QVariant item;
    QMetaObject::invokeMethod(window, "build", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, screen),
                              Q_ARG(QVariant, tab));
    waitForFrame(window);
    if (ms)
        *ms = clock.nsecsElapsed() / 1e6;
    return window;
}

int shoots(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    double first = 0;
    QQuickWindow *window = show(engine, QStringLiteral("RootView"), 2, &first);
    if (!window || !find(window->contentItem(), QStringLiteral("shootsList")))
        return 2;
    wait(1500);
    const double rss = rssMb();

    // Done marks toggled on shots of a shoot in the list; the GUI thread's time
    // while the change settles, less what the same wait costs with no change.
    ModelContext *ctx = profile.app->mainContext();
    const QList<Shoot *> all = ctx->fetch<Shoot>(QStringLiteral("date"), true);
    Shoot *shoot = all.value(all.size() / 2);
    if (!shoot || shoot->shots().isEmpty())
        return 2;
    const int taps = 20;
    double busy = 0, idle = 0;
    for (int i = 0; i < taps; ++i) {
        double t = threadCpuMs();
        wait(60);
        idle += threadCpuMs() - t;
        Shot *shot = shoot->shots().at(i % shoot->shots().size());
        t = threadCpuMs();
        shot->setDone(!shot->done());
        wait(60);
        busy += threadCpuMs() - t;
    }
    const double tap = std::max(0.0, (busy - idle) / taps);

    // The same shoot opened beside the list and its done marks clicked, as a
    // videographer ticks shots off: the list row, the shoot's screen and its
    // shot rows all follow each tap.
    double opened = 0;
    QQuickItem *row = nullptr;
    for (QQuickItem *item : findAll(window->contentItem(), QStringLiteral("shootRow")))
        if (auto *content = item->property("contentItem").value<QQuickItem *>();
            content && content->property("shoot").value<QObject *>() == shoot)
            row = item;
    if (!row || !click(window, row))
        return 2;
    wait(1500);
    QList<QQuickItem *> marks;
    for (QQuickItem *mark : findAll(window->contentItem(), QStringLiteral("shotDoneToggle")))
        if (mark->isVisible() && window->contentItem()->contains(mark->mapToScene(mark->boundingRect().center())))
            marks.append(mark);
    if (marks.size() < 3)
        return 2;
    busy = idle = 0;
    for (int i = 0; i < taps; ++i) {
        double t = threadCpuMs();
        wait(60);
        idle += threadCpuMs() - t;
        t = threadCpuMs();
        if (!click(window, marks.at(i % marks.size())))
            return 2;
        wait(60);
        busy += threadCpuMs() - t;
    }
    opened = std::max(0.0, (busy - idle) / taps);
    std::printf("%.1f %.1f %.2f %.2f\n", first, rss, tap, opened);
    return 0;
}

// The harness window with the page of the profile's first shoot built in it;
// the time to its first frame in `ms`.
QQuickWindow *showShoot(QQmlApplicationEngine &engine, const Profile &profile, double *ms)
{
    EngineSetup::prepare(engine);
    const QList<Shoot *> all = profile.app->mainContext()->fetch<Shoot>();
    if (all.isEmpty())
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    engine.loadData(harness);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return nullptr;
    QVariant item;
    QMetaObject::invokeMethod(window, "buildShoot", Q_RETURN_ARG(QVariant, item),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(all.first())));
    waitForFrame(window);
    *ms = clock.nsecsElapsed() / 1e6;
    return window;
}

// The stored shoot's page opened in the harness: its first frame, then the
// list scrolled to its end a screen at a time, each step drawn.
int shoot(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    double first = 0;
    QQuickWindow *window = showShoot(engine, profile, &first);
    if (!window)
        return 2;
    if (!find(window->contentItem(), QStringLiteral("shotDelegate")))
        return 2;
    wait(500);

    QQuickItem *list = find(window->contentItem(), QStringLiteral("detailList"));
    if (!list)
        return 2;
    double slowest = 0;
    const double step = window->height() * 0.8;
    for (int i = 0; i < 400 && !list->property("atYEnd").toBool(); ++i) {
        const double start = threadCpuMs();
        list->setProperty("contentY", list->property("contentY").toDouble() + step);
        waitForFrame(window);
        slowest = std::max(slowest, threadCpuMs() - start);
    }
    if (!list->property("atYEnd").toBool())
        return 2;
    std::printf("%.1f %.2f\n", first, slowest);
    return 0;
}

// One shoot with every list and text at the most a plan file may bring in:
// 2,000 shots with titles and lenses of 200 characters and notes of 20,000,
// 500 checklist lines of 2,000 (all for rolling), 200 deliverables.
int seedLimits(const QString &folder)
{
    Profile profile(folder);
    ModelContext *ctx = profile.app->mainContext();
    if (!ctx)
        return 1;
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    LomvuApp::startServices(ctx);
    const QString line(200, u'l');
    const QString paragraph(2000, u'g');
    const QString notes(20000, u'n');
    auto *shoot = new Shoot(line, line, ShootType::event, QDateTime::currentDateTimeUtc().addDays(3), line, false,
                            false, paragraph, paragraph, notes);
    for (int s = 0; s < 2000; ++s) {
        auto *shot = new Shot(s, line, QStringLiteral("Shot %1 ").arg(s + 1) + line, ShotSize::wide, ShotAngle::eye,
                              QStringLiteral("pushIn"), line, s % 4 ? ShotPriority::niceToHave : ShotPriority::mustHave,
                              4, false);
        shot->setNotes(notes);
        shoot->addShot(shot);
    }
    for (int i = 0; i < 500; ++i)
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::rolling, paragraph, i));
    QList<Deliverable> list;
    for (int i = 0; i < 200; ++i) {
        Deliverable d;
        d.title = line;
        d.length = QStringLiteral("1 min");
        d.aspect = QStringLiteral("16:9");
        list.append(d);
    }
    shoot->setDeliverables(list);
    ctx->insert(shoot);
    ctx->save();
    return 0;
}

// On Set over the profile's first shoot, rolling: its first frame, the
// memory it leaves, then its list scrolled to the end a screen at a time.
int onSet(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    EngineSetup::prepare(engine);
    const QList<Shoot *> all = profile.app->mainContext()->fetch<Shoot>();
    if (all.isEmpty())
        return 2;
    QElapsedTimer clock;
    clock.start();
    engine.loadData(harness);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    QVariant item;
    QMetaObject::invokeMethod(window, "buildOnSet", Q_RETURN_ARG(QVariant, item),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(all.first())));
    waitForFrame(window);
    const double first = clock.nsecsElapsed() / 1e6;
    // The cover lies in the window's overlay, beside its content.
    QQuickItem *top = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    QQuickItem *list = find(top, QStringLiteral("onSetScroll"));
    if (!list)
        return 2;
    wait(500);
    const double rss = rssMb();
    double slowest = 0;
    const double step = window->height() * 0.8;
    // 200 screens down (the long plan's shots are far more), or to the end.
    for (int i = 0; i < 200 && !list->property("atYEnd").toBool(); ++i) {
        const double start = threadCpuMs();
        list->setProperty("contentY", list->property("contentY").toDouble() + step);
        waitForFrame(window);
        slowest = std::max(slowest, threadCpuMs() - start);
    }
    std::printf("%.1f %.1f %.2f\n", first, rss, slowest);
    return 0;
}

// One upcoming shoot as a store may hold it from before plan files had limits:
// megabyte title, goal and notes, 5,000 checklist lines, 20,000 deliverables.
int seedLong(const QString &folder)
{
    Profile profile(folder);
    ModelContext *ctx = profile.app->mainContext();
    if (!ctx)
        return 1;
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    LomvuApp::startServices(ctx);
    OversizedShoot::seed(ctx);
    return 0;
}

// The stored shoot's page, then its Deliver and Gear tabs chosen with the
// mouse, each until drawn.
int longShoot(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    double first = 0;
    QQuickWindow *window = showShoot(engine, profile, &first);
    if (!window)
        return 2;
    wait(500);
    double slowest = 0;
    for (const char *tab : {"tab_deliver", "tab_gear"}) {
        QQuickItem *button = find(window->contentItem(), QString::fromLatin1(tab));
        const double start = threadCpuMs();
        if (!button || !click(window, button))
            return 2;
        waitForFrame(window);
        slowest = std::max(slowest, threadCpuMs() - start);
        wait(300);
    }
    std::printf("%.1f %.2f\n", first, slowest);
    return 0;
}

// The root view on Home, as at start: its first frame.
int home(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    double first = 0;
    QQuickWindow *window = show(engine, QStringLiteral("RootView"), 0, &first);
    if (!window || !find(window->contentItem(), QStringLiteral("nextShootCard")))
        return 2;
    std::printf("%.1f\n", first);
    return 0;
}

int kit(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    QQuickWindow *window = show(engine, QStringLiteral("RootView"), 0, nullptr);
    if (!window)
        return 2;
    wait(500);
    QObject *root = window->property("root").value<QObject *>();
    // GUI-thread time, which a busy machine inflates far less than wall time.
    double start = threadCpuMs();
    root->setProperty("currentTab", 4);
    waitForFrame(window);
    const double ready = threadCpuMs() - start;
    QQuickItem *kitView = find(window->contentItem(), QStringLiteral("kitView"));
    QQuickItem *add = find(kitView, QStringLiteral("addGearButton"));
    if (!add)
        return 2;
    wait(300);
    QTest::mouseClick(window, Qt::LeftButton, {}, add->mapToScene(add->boundingRect().center()).toPoint());
    wait(500);
    QQuickItem *field = nullptr;
    for (QObject *o : kitView->findChildren<QObject *>(QStringLiteral("addGearView")))
        if (auto *popup = o->property("contentItem").value<QQuickItem *>())
            field = find(popup->parentItem(), QStringLiteral("searchField"));
    if (!field) {
        // The search field sits in the sheet's header.
        for (QObject *o : kitView->findChildren<QObject *>(QStringLiteral("addGearView")))
            if (auto *header = o->property("header").value<QQuickItem *>())
                field = find(header, QStringLiteral("searchField"));
    }
    if (!field)
        return 2;
    field->forceActiveFocus();
    double slowest = 0;
    for (char key : QByteArray("sony fx")) {
        start = threadCpuMs();
        QTest::keyClick(window, key);
        waitForFrame(window);
        slowest = std::max(slowest, threadCpuMs() - start);
        wait(100);
    }
    for (int i = 0; i < 7; ++i) {
        start = threadCpuMs();
        QTest::keyClick(window, Qt::Key_Backspace);
        waitForFrame(window);
        slowest = std::max(slowest, threadCpuMs() - start);
        wait(100);
    }
    std::printf("%.1f %.1f\n", ready, slowest);
    return 0;
}

double cpuPercentOver(int ms)
{
    QElapsedTimer clock;
    clock.start();
    const double before = processCpuMs();
    wait(ms);
    return 100.0 * (processCpuMs() - before) / (clock.nsecsElapsed() / 1e6);
}

int idle(const QString &folder)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    QQuickWindow *window = show(engine, QStringLiteral("RootView"), 0, nullptr);
    if (!window)
        return 2;
    QObject *root = window->property("root").value<QObject *>();
    double worst = 0;
    int worstTab = 0;
    for (int tab = 0; tab < 5; ++tab) {
        root->setProperty("currentTab", tab);
        wait(1500);
        const double cpu = cpuPercentOver(2000);
        if (cpu > worst) {
            worst = cpu;
            worstTab = tab;
        }
    }
    // The technique library with its previews running, on a page of its own.
    QQmlApplicationEngine libraryEngine;
    QQuickWindow *library = show(libraryEngine, QStringLiteral("TechniqueLibraryView"), -1, nullptr);
    if (!library)
        return 2;
    window->hide();
    wait(1500);
    const double previews = cpuPercentOver(3000);

    // A move's technique page: its large animated preview at the top, then
    // scrolled down to the playing diagram of how it is done; the busier of
    // the two counts.
    QQmlApplicationEngine pageEngine;
    QQuickWindow *page = show(pageEngine, QStringLiteral("TechniqueDetailView"), -1, nullptr);
    if (!page)
        return 2;
    library->hide();
    QObject *detail = page->property("root").value<QObject *>();
    detail->setProperty("techniqueId", QStringLiteral("pushIn"));
    wait(1500);
    const double top = cpuPercentOver(3000);
    auto *flick = qobject_cast<QQuickItem *>(find(page->contentItem(), QStringLiteral("techniqueScroll")));
    QQuickItem *diagram = find(page->contentItem(), QStringLiteral("cameraPreview"));
    if (!flick || !diagram)
        return 2;
    auto *content = flick->property("contentItem").value<QQuickItem *>();
    flick->setProperty("contentY", diagram->mapToItem(content, QPointF(0, 0)).y() - 40);
    wait(1500);
    const double how = cpuPercentOver(3000);
    std::printf("%.1f %d %.1f %.1f\n", worst, worstTab, previews, std::max(top, how));
    return 0;
}

// The library as a user opens it and leaves it: its first ten seconds, while
// the previews go round their loop (5.5 s) and draw their frames, and the ten
// after, while they play back the frames they drew.
int library(const QString &folder, QSize size)
{
    Profile profile(folder);
    QQmlApplicationEngine engine;
    EngineSetup::prepare(engine);
    engine.loadData(harness);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || size.isEmpty())
        return 2;
    window->resize(size);
    wait(500);
    QVariant item;
    QMetaObject::invokeMethod(window, "build", Q_RETURN_ARG(QVariant, item),
                              Q_ARG(QVariant, QStringLiteral("TechniqueLibraryView")), Q_ARG(QVariant, -1));
    waitForFrame(window);
    int cards = 0;
    for (QQuickItem *media : findAll(window->contentItem(), QStringLiteral("cardMedia")))
        if (media->isVisible() && window->contentItem()->contains(media->mapToScene(media->boundingRect().center())))
            ++cards;
    // The first ten seconds, the previews' first pass through their loop
    // included (it draws their frames), then ten seconds of playing back.
    const double first = cpuPercentOver(10000);
    const double later = cpuPercentOver(10000);
    std::printf("%.1f %.1f %d\n", first, later, cards);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lomvu"));
    EngineSetup::prepareProcess();
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QString what = args.at(1), folder = args.at(2);
    if (what == QLatin1String("seed"))
        return seed(folder, args.value(3).toInt());
    if (what == QLatin1String("seedshoot"))
        return seedShoot(folder, args.value(3).toInt());
    if (what == QLatin1String("shoot"))
        return shoot(folder);
    if (what == QLatin1String("seedlimits"))
        return seedLimits(folder);
    if (what == QLatin1String("onset"))
        return onSet(folder);
    if (what == QLatin1String("seedlong"))
        return seedLong(folder);
    if (what == QLatin1String("longshoot"))
        return longShoot(folder);
    if (what == QLatin1String("home"))
        return home(folder);
    if (what == QLatin1String("shoots"))
        return shoots(folder);
    if (what == QLatin1String("kit"))
        return kit(folder);
    if (what == QLatin1String("idle"))
        return idle(folder);
    if (what == QLatin1String("library"))
        return library(folder, QSize(args.value(3).toInt(), args.value(4).toInt()));
    return 2;
}
