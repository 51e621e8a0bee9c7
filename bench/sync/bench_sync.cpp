// Time of one sync pass with 500 shoots of 40 shots each against the in-memory
// stand-in server, and the longest stretch the pass holds the GUI thread, next
// to a reference measured in the same run: writing the same four documents as
// JSON text and reading them back. Then the first sync of 2,000 storyboard
// pictures (one device sends them, a second one fetches them), next to moving
// the same pictures through the same server alone. One figure a line:
// "<figure>  <value>  goal <goal>  ok|MISS".

#include "GuiStallMeter.h"
#include "StoryboardBound.h"
#include "SyncDevice.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <cstdio>

namespace {

const QString user = QStringLiteral("5f0c6a52-8d1e-4c1b-9a8e-3b2f6d7c9e01");

struct Timing {
    double ms = 0;
    double longestStretchMs = 0;
};

// One pass, with the longest stretch of GUI-thread CPU time between two turns of the event loop.
Timing timedPass(SyncDevice &d)
{
    QElapsedTimer clock;
    GuiStallMeter meter;
    d.use();
    clock.start();
    meter.start();
    const bool ok = d.sync();
    const double longest = double(meter.stop());
    if (!ok)
        std::fprintf(stderr, "pass failed: %s\n", qPrintable(d.pass().failure()));
    return {clock.nsecsElapsed() / 1e6, longest};
}

// Writing the device's four documents as JSON text and reading them back.
double reference(SyncDevice &d)
{
    d.use();
    QElapsedTimer clock;
    clock.start();
    for (const QString &key : SyncDocuments::keys()) {
        const QJsonValue doc = SyncDocuments::document(key, d.context(), d.cache());
        const QByteArray text = QJsonDocument(QJsonArray{doc}).toJson(QJsonDocument::Compact);
        const QJsonDocument back = QJsonDocument::fromJson(text);
        if (back.isNull())
            std::fprintf(stderr, "reference failed\n");
    }
    return clock.nsecsElapsed() / 1e6;
}

constexpr int pictureCount = 2000;

// A small PNG that differs with `n`.
QByteArray picture(int n)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(0xff000000u | quint32(n * 2654435761u))));
    image.setPixel(n % 24, (n / 24) % 16, 0xffffffffu);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// `shoots` shoots of 40 shots, each shot with its own picture when `withPictures`.
void fill(SyncDevice &d, int shoots, bool withPictures)
{
    d.use();
    int n = 0;
    for (int s = 0; s < shoots; ++s) {
        auto *shoot = new Shoot(QStringLiteral("Shoot %1").arg(s), QStringLiteral("Client"), ShootType::wedding,
                                QDateTime(QDate(2026, 6, 1 + s % 28), QTime(10, 0)), QStringLiteral("Lisbon"), false,
                                true, QStringLiteral("goal"), QStringLiteral("audience"), QStringLiteral("notes"));
        for (int i = 0; i < 40; ++i) {
            auto *shot = new Shot(i, QStringLiteral("Ceremony"), QStringLiteral("Shot %1 of shoot %2").arg(i).arg(s),
                                  ShotSize::medium, ShotAngle::eye, std::nullopt, QStringLiteral("24-70mm"),
                                  ShotPriority::mustHave, 5, false);
            if (withPictures)
                shot->setStoryboard(picture(n));
            ++n;
            shot->setShoot(shoot);
        }
        d.context()->insert(shoot);
    }
    d.context()->save();
}

// Each picture uploaded and then downloaded, one request at a time, through a
// server of its own: what the first sync of both devices moves, with nothing else.
QCoro::Task<double> movedAlone()
{
    MemorySyncServer server(user);
    const auto client = server.client();
    const QString bucket = QStringLiteral("storyboards");
    QList<QByteArray> pictures;
    QStringList paths;
    for (int n = 0; n < pictureCount; ++n) {
        pictures.append(picture(n));
        paths.append(user + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces));
    }
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < pictureCount; ++n)
        co_await client->uploadObject(bucket, paths.at(n), pictures.at(n), QStringLiteral("image/png"),
                                      QStringLiteral("3600"), true);
    for (int n = 0; n < pictureCount; ++n) {
        const auto bytes = co_await client->downloadObject(bucket, paths.at(n));
        if (!bytes.ok() || bytes.value() != pictures.at(n))
            std::fprintf(stderr, "reference transfer failed\n");
    }
    co_return clock.nsecsElapsed() / 1e6;
}

// What taking in the same pictures costs on a device with nothing else: each
// judged as the picture bound judges it, set on its shot and saved with the
// store, a few at a time as the sync saves them.
double storedAlone(SyncDevice &d)
{
    fill(d, pictureCount / 40, false);
    const QList<Shot *> shots = d.context()->fetch<Shot>();
    QElapsedTimer clock;
    clock.start();
    int n = 0;
    for (Shot *shot : shots) {
        const QByteArray bytes = picture(n++);
        if (StoryboardBound::judge(bytes) != StoryboardBound::Verdict::fits)
            std::fprintf(stderr, "reference picture refused\n");
        shot->setStoryboard(bytes);
        if (n % 8 == 0)
            d.context()->save();
    }
    d.context()->save();
    return clock.nsecsElapsed() / 1e6;
}

void line(const char *figure, double value, const char *goal, bool ok)
{
    std::printf("%s  %.3f  goal %s  %s\n", figure, value, goal, ok ? "ok" : "MISS");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    MemorySyncServer server(user);
    SyncDevice a(server.client()), b(server.client());
    if (!a.isOpen() || !b.isOpen()) {
        std::fprintf(stderr, "store: %s\n", qPrintable(a.error()));
        return 1;
    }
    fill(a, 500, false);
    const Timing first = timedPass(a);  // writes everything
    const Timing joined = timedPass(b); // a second device takes all of it
    const Timing steady = timedPass(a); // nothing changed anywhere
    // One shot edited on the other device: pulled, merged and applied.
    b.use();
    b.context()->fetch<Shot>().at(12345)->setTitle(QStringLiteral("Edited elsewhere"));
    timedPass(b);
    a.context()->fetch<Shot>().at(54)->setDone(true);
    const Timing merged = timedPass(a);

    double ref = 1e9;
    for (int i = 0; i < 3; ++i)
        ref = std::min(ref, reference(a));

    std::fprintf(stderr, "first %.1f ms, joined %.1f ms, steady %.1f ms, merged %.1f ms, reference %.1f ms\n", first.ms,
                 joined.ms, steady.ms, merged.ms, ref);
    line("sync pass, nothing changed (x reference)", steady.ms / ref, "<= 3", steady.ms / ref <= 3);
    line("sync pass, one edit on each device (x reference)", merged.ms / ref, "<= 6", merged.ms / ref <= 6);
    const double stretch = std::max({steady.longestStretchMs, merged.longestStretchMs});
    line("sync pass, longest GUI stretch (ms)", stretch, "<= 50", stretch <= 50);
    const double firstStretch = std::max(first.longestStretchMs, joined.longestStretchMs);
    line("first sync of a device, longest GUI stretch (ms)", firstStretch, "<= 50", firstStretch <= 50);

    // The first sync of 2,000 pictures: one device sends them all, another fetches them all.
    MemorySyncServer pictureServer(user);
    SyncDevice sender(pictureServer.client()), receiver(pictureServer.client());
    if (!sender.isOpen() || !receiver.isOpen()) {
        std::fprintf(stderr, "store: %s\n", qPrintable(sender.error()));
        return 1;
    }
    fill(sender, pictureCount / 40, true);
    const Timing sent = timedPass(sender);
    const Timing fetched = timedPass(receiver);
    if (receiver.images() != sender.images() || receiver.images().size() != pictureCount)
        std::fprintf(stderr, "the pictures did not all arrive\n");
    double moved = 1e9;
    for (int i = 0; i < 2; ++i)
        moved = std::min(moved, QCoro::waitFor(movedAlone()));
    SyncDevice storing(pictureServer.client());
    const double stored = storedAlone(storing);
    std::fprintf(stderr, "2,000 pictures: sent %.1f ms, fetched %.1f ms, moved alone %.1f ms, stored alone %.1f ms\n",
                 sent.ms, fetched.ms, moved, stored);
    const double pictures = (sent.ms + fetched.ms) / (moved + stored);
    line("first sync of 2,000 pictures, both devices (x moving and storing them alone)", pictures, "<= 3",
         pictures <= 3);
    const double pictureStretch = std::max(sent.longestStretchMs, fetched.longestStretchMs);
    line("first sync of 2,000 pictures, longest GUI stretch (ms)", pictureStretch, "<= 50", pictureStretch <= 50);
    return 0;
}
