// Renders the client document of a one-shot plan and of a 40-shot plan with
// storyboards to PDF, each several times after a warm-up, and prints the median
// times and their ratio; then makes the whole PDF (pictures at their printed
// size, page, print) of a stored 100-shot plan with a 24 MP camera photo for
// every shot against the same plan without pictures, in time and in this
// process's peak memory. One figure a line:
// "<figure>  <value>  goal <goal>  ok|MISS".
#include "ClientShare.h"
#include "PDFMakerWebEngine.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
QByteArray storyboard(int seed)
{
    QImage image(640, 360, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / image.width(), y * 255 / image.height(), int(random.bounded(64)) + 96);
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(120, 60, 400, 240);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Frame %1").arg(seed));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

// A 24 MP photo as a camera writes it: 6000 x 4000, baseline 4:2:0 at high
// quality, with the fine grain of a real scene (about 7 MB).
QByteArray cameraPhoto(int seed)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24));
            line[x] = qRgb(40 + x * 160 / image.width() + grain, 60 + y * 140 / image.height() + grain,
                           90 + ((x / 97 + y / 61) % 7) * 20 + grain);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return jpeg;
}

Shoot *plan(ModelContext *context, int shots)
{
    auto *shoot = new Shoot(QStringLiteral("Bench %1").arg(shots), QStringLiteral("Client"), ShootType::wedding,
                            QDateTime(QDate(2026, 5, 14), QTime(9, 30)), QStringLiteral("Lisboa"), false, true,
                            QStringLiteral("Goal"), QStringLiteral("Audience"), QStringLiteral("Notes"));
    context->insert(shoot);
    for (int i = 0; i < shots; ++i) {
        auto *shot = new Shot(i, QStringLiteral("Segment %1").arg(i / 8 + 1), QStringLiteral("Shot %1").arg(i + 1),
                              ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("35mm"),
                              ShotPriority::mustHave, 4, false);
        shot->setStoryboard(storyboard(i));
        shot->setShoot(shoot);
    }
    return shoot;
}

// Seconds for one conversion; negative on failure.
double render(PDFMaker &maker, const QString &html)
{
    QEventLoop loop;
    bool ok = false;
    auto done = QObject::connect(&maker, &PDFMaker::finished, &loop, [&] {
        ok = true;
        loop.quit();
    });
    auto failed = QObject::connect(&maker, &PDFMaker::failed, &loop, [&] { loop.quit(); });
    QElapsedTimer timer;
    timer.start();
    maker.start(html);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QObject::disconnect(done);
    QObject::disconnect(failed);
    return ok ? seconds : -1;
}

// The most this process has held in memory since the last resetPeak(), in
// MB of 1,000,000 bytes.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024 / 1e6;
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Seconds for the whole PDF of `content`: its pictures made, its page written, printed.
double wholePdf(PDFMaker &maker, const ClientShare::Content &content)
{
    QElapsedTimer timer;
    timer.start();
    const QString html = ClientShare::html(content);
    const double page = timer.nsecsElapsed() / 1e9;
    const double print = render(maker, html);
    return print < 0 ? -1 : page + print;
}

double medianWhole(PDFMaker &maker, const ClientShare::Content &content, int runs)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times << wholePdf(maker, content);
    std::sort(times.begin(), times.end());
    return times.first() < 0 ? -1 : times.at(times.size() / 2);
}

double median(PDFMaker &maker, const QString &html, int runs)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times << render(maker, html);
    std::sort(times.begin(), times.end());
    return times.first() < 0 ? -1 : times.at(times.size() / 2);
}

void line(const char *figure, double value, const char *goal, bool ok)
{
    std::printf("%s  %.3f  goal %s  %s\n", figure, value, goal, ok ? "ok" : "MISS");
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PDFMakerWebEngine::prepareProcess();
    QGuiApplication app(argc, argv);
    QTemporaryDir profile;
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    QString error;
    auto container = ModelContainer::open(profile.filePath(QStringLiteral("default.store")), &error);
    if (!container) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const QString one = ClientShare::html(plan(container->mainContext(), 1), {});
    const QString forty = ClientShare::html(plan(container->mainContext(), 40), {false, true, true});

    PDFMakerWebEngine maker;
    render(maker, one); // starts the engine
    const int runs = 5;
    const double oneTime = median(maker, one, runs);
    const double fortyTime = median(maker, forty, runs);
    if (oneTime < 0 || fortyTime < 0) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    line("pdf.forty_shots_over_one_shot", fortyTime / oneTime, "<= 4", fortyTime / oneTime <= 4);
    line("pdf.forty_shots_seconds", fortyTime, "< 1.5", fortyTime < 1.5);
    line("pdf.one_shot_seconds", oneTime, "< 1.0", oneTime < 1.0);

    // The same hundred shots with and without a camera photo each (two photos
    // in turn, each shot's in a file of its own beside the store: the pictures
    // are read and decoded anew for every shot all the same), read back from
    // the store as after a restart.
    {
        const QByteArray photo[2] = {cameraPhoto(1), cameraPhoto(2)};
        Shoot *photos = plan(container->mainContext(), 100);
        photos->setTitle(QStringLiteral("Photos"));
        for (Shot *shot : photos->orderedShots())
            shot->setStoryboard(photo[shot->order() % 2]);
        Shoot *bare = plan(container->mainContext(), 100);
        bare->setTitle(QStringLiteral("Bare"));
        for (Shot *shot : bare->orderedShots())
            shot->setStoryboard(std::nullopt);
        if (!container->mainContext()->save()) {
            std::fprintf(stderr, "the store could not be saved\n");
            return 2;
        }
    }
    const QString storePath = container->path();
    container.reset();
    container = ModelContainer::open(storePath, &error);
    if (!container) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const auto shootTitled = [&](const QString &title) -> const Shoot * {
        for (const Shoot *shoot : container->mainContext()->fetch<Shoot>())
            if (shoot->title() == title)
                return shoot;
        return nullptr;
    };
    const Shoot *bareShoot = shootTitled(QStringLiteral("Bare"));
    const Shoot *photosShoot = shootTitled(QStringLiteral("Photos"));
    // Each figure from the shoot itself, its pictures read as it is printed.
    const auto peakOf = [&](const Shoot *shoot) {
        resetPeak();
        return wholePdf(maker, ClientShare::content(shoot, {})) < 0 ? -1 : peakMb();
    };
    const double barePeak = peakOf(bareShoot);
    const double photosPeak = peakOf(photosShoot);
    const double bareTime = medianWhole(maker, ClientShare::content(bareShoot, {}), 3);
    const double photosTime = medianWhole(maker, ClientShare::content(photosShoot, {}), 3);
    if (bareTime < 0 || photosTime < 0 || barePeak < 0 || photosPeak < 0) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    std::fprintf(stderr, "100 shots: %.2f s with camera photos, %.2f s without\n", photosTime, bareTime);
    std::fprintf(stderr, "100 shots: peak %.0f MB with camera photos, %.0f MB without\n", photosPeak, barePeak);
    line("pdf.hundred_camera_photos_over_no_pictures", photosTime / bareTime, "<= 4", photosTime / bareTime <= 4);
    // Each of at most eight workers holds one picture's file and its decode at
    // a time: about 10 MB each (reading them all first came to about 8 times).
    line("pdf.hundred_camera_photos_peak_memory_over_no_pictures", photosPeak / barePeak, "<= 3",
         photosPeak / barePeak <= 3);
    return 0;
}
