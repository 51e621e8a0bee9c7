#include "BackendStandIn.h"
#include "LessonProgress.h"
#include "SyncDevice.h"
#include "TaskRunner.h"
#include "backend/BackendClient.h"
#include "backend/BackendConfig.h"
#include "backend/SessionStore.h"
#include "services/sync/BackendSyncAdapter.h"
#include "services/sync/StoryboardSync.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <functional>

namespace {
using TaskRunner::run;
const QUrl callback(QStringLiteral("lomvu://auth-callback"));
const QString bucket = QStringLiteral("storyboards");

// A small picture that differs with `n`, noisy enough that half of it is no picture.
QByteArray picture(int n, const char *format = "PNG")
{
    QImage image(48, 32, QImage::Format_RGB32);
    QRandomGenerator noise(quint32(n) + 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, noise.generate() | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
QByteArray png(int n) { return picture(n); }

// A device's backend that lets something happen just before the pass first
// lists the storyboard folder, after it has read and written the rows.
class BeforeListing : public SyncBackend {
public:
    BeforeListing(std::unique_ptr<SyncBackend> inner, std::function<QCoro::Task<>()> hook)
        : m_inner(std::move(inner)), m_hook(std::move(hook))
    {}
    std::optional<QString> currentUserID() const override { return m_inner->currentUserID(); }
    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override { return m_inner->readRows(); }
    QCoro::Task<SyncReply<QString>> upsertRow(const QString &userID, const QString &key, const QJsonValue &value,
                                              const QString &updatedAt) override
    {
        return m_inner->upsertRow(userID, key, value, updatedAt);
    }
    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                            int offset) override
    {
        if (auto hook = std::exchange(m_hook, nullptr))
            co_await hook();
        co_return co_await m_inner->listObjects(bucket, folder, limit, offset);
    }
    QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                                                  const QString &contentType, const QString &cacheControl,
                                                  bool upsert) override
    {
        return m_inner->uploadObject(bucket, path, bytes, contentType, cacheControl, upsert);
    }
    QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) override
    {
        return m_inner->downloadObject(bucket, path);
    }
    QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) override
    {
        return m_inner->removeObjects(bucket, paths);
    }

private:
    std::unique_ptr<SyncBackend> m_inner;
    std::function<QCoro::Task<>()> m_hook;
};
} // namespace

// Two devices, each with its own store and backend client signed in to one
// account, synchronising over HTTP with the strict stand-in server.
class TestSyncStandIn : public QObject {
    Q_OBJECT

    struct Device {
        std::unique_ptr<MemorySessionStore> sessions;
        std::unique_ptr<BackendClient> client;
        std::unique_ptr<SyncDevice> device;
    };

    std::unique_ptr<BackendStandIn> server;
    QString uid;

    Device makeDevice()
    {
        Device d;
        d.sessions = std::make_unique<MemorySessionStore>();
        auto config = BackendConfig::make(server->url().toString(), server->key());
        d.client = std::make_unique<BackendClient>(*config, d.sessions.get());
        // A stalled server is cut off quickly here; the application keeps the client's default.
        d.client->setTransferTimeout(250);
        run(d.client->restore());
        run(d.client->sendEmailLink(QStringLiteral("ana@example.com"), callback));
        run(d.client->exchangeCallback(server->emailLink(QStringLiteral("ana@example.com")), callback));
        d.device = std::make_unique<SyncDevice>(std::make_unique<BackendSyncAdapter>(d.client.get()));
        return d;
    }

    static Shot *shotTitled(SyncDevice &d, const QString &title)
    {
        for (Shot *s : d.context()->fetch<Shot>()) {
            if (s->title() == title)
                return s;
        }
        return nullptr;
    }

    static void addShoot(SyncDevice &d, const QString &title, int shots)
    {
        auto *shoot = new Shoot(title, QString(), ShootType::event, QDateTime(QDate(2026, 5, 1), QTime(10, 0)),
                                QString(), true, false, QString(), QString(), QString());
        for (int i = 0; i < shots; ++i) {
            auto *shot = new Shot(i, QString(), title + QStringLiteral(" shot ") + QString::number(i), ShotSize::wide,
                                  ShotAngle::eye, std::nullopt, QString(), ShotPriority::mustHave, 5, false);
            shot->setShoot(shoot);
        }
        d.context()->insert(shoot);
    }

    static GearItem *gearNamed(SyncDevice &d, const QString &name)
    {
        for (GearItem *g : d.context()->fetch<GearItem>()) {
            if (g->name() == name)
                return g;
        }
        return nullptr;
    }

    // Every document the same on both devices and on the server.
    void verifyConverged(SyncDevice &a, SyncDevice &b)
    {
        for (const QString &key : SyncDocuments::keys()) {
            QCOMPARE(a.document(key), b.document(key));
            QCOMPARE(SyncDevice::canonical(server->rowValue(uid, key)), a.document(key));
        }
    }

private slots:
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        server = std::make_unique<BackendStandIn>();
        QVERIFY(server->start());
        uid = server->addUser(QStringLiteral("ana@example.com"));
    }
    void cleanup()
    {
        if (server)
            QCOMPARE(server->violations(), QStringList());
        server.reset();
    }

    void kitItemReachesTheOtherDevice()
    {
        Device a = makeDevice(), b = makeDevice();
        QVERIFY(a.client->currentUser() && b.client->currentUser());
        QVERIFY(b.device->sync());
        a.device->context()->insert(
            new GearItem(QStringLiteral("Rode NTG5"), GearKind::shotgunMic, QString(), std::nullopt, false));
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(b.device->sync());
        QCOMPARE(b.device->document(QStringLiteral("gear")), a.device->document(QStringLiteral("gear")));
        QCOMPARE(b.device->context()->fetch<GearItem>().at(0)->name(), QStringLiteral("Rode NTG5"));

        server->clearRequests();
        QVERIFY(b.device->sync());
        QCOMPARE(server->requests("GET", QStringLiteral("/rest/v1/user_data")).size(), 1);
        QCOMPARE(server->requests("POST", QStringLiteral("/rest/v1/")).size(), 0);
    }

    void storyboardAddedAndRemoved()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        shotTitled(*a.device, QStringLiteral("Launch shot 1"))->setStoryboard(png(1));
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(server->objectPaths(bucket).size(), 1);
        QVERIFY(b.device->sync());
        QCOMPARE(shotTitled(*b.device, QStringLiteral("Launch shot 1"))->storyboard(),
                 std::optional<QByteArray>(png(1)));
        shotTitled(*a.device, QStringLiteral("Launch shot 1"))->setStoryboard(std::nullopt);
        QVERIFY(a.device->sync());
        QVERIFY(server->objectPaths(bucket).isEmpty());
        QVERIFY(b.device->sync());
        QVERIFY(b.device->images().isEmpty());
    }

    // Offline, each device edits a different shoot and a different kit item; the
    // one that syncs second must not undo the first one's edits with its stale
    // copies of the items it never touched.
    void offlineEditsToDifferentItems_data()
    {
        QTest::addColumn<bool>("aFirst");
        QTest::newRow("A then B") << true;
        QTest::newRow("B then A") << false;
    }
    void offlineEditsToDifferentItems()
    {
        QFETCH(bool, aFirst);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("X"), 1);
        addShoot(*a.device, QStringLiteral("Y"), 1);
        for (const char *name : {"Tripod one", "Tripod two"})
            a.device->context()->insert(
                new GearItem(QString::fromLatin1(name), GearKind::tripod, QString(), std::nullopt, false));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());

        shotTitled(*a.device, QStringLiteral("X shot 0"))->setDone(true);
        gearNamed(*a.device, QStringLiteral("Tripod one"))->setNotes(QStringLiteral("from A"));
        shotTitled(*b.device, QStringLiteral("Y shot 0"))->setDone(true);
        gearNamed(*b.device, QStringLiteral("Tripod two"))->setNotes(QStringLiteral("from B"));

        SyncDevice &first = aFirst ? *a.device : *b.device;
        SyncDevice &second = aFirst ? *b.device : *a.device;
        QVERIFY2(first.sync(), qPrintable(first.pass().failure()));
        QVERIFY2(second.sync(), qPrintable(second.pass().failure()));
        QVERIFY(first.sync());
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            d->use();
            QVERIFY(shotTitled(*d, QStringLiteral("X shot 0"))->done());
            QVERIFY(shotTitled(*d, QStringLiteral("Y shot 0"))->done());
            QCOMPARE(gearNamed(*d, QStringLiteral("Tripod one"))->notes(), QStringLiteral("from A"));
            QCOMPARE(gearNamed(*d, QStringLiteral("Tripod two"))->notes(), QStringLiteral("from B"));
        }
        verifyConverged(*a.device, *b.device);
    }

    // A hostile or broken client leaves a well-shaped document with members of
    // the wrong type: the devices keep their kit and progress as they are and
    // put their own copy back on the server.
    void malformedMembersChangeNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("kit element: name a number, kind a list") << "gear" << QByteArray() << QByteArray();
        QTest::newRow("kit item named by an object") << "gear" << QByteArray("name") << QByteArray(R"({"en":"x"})");
        QTest::newRow("kit item primary as text") << "gear" << QByteArray("isPrimary") << QByteArray(R"("yes")");
        QTest::newRow("cards read as text") << "progress" << QByteArray("cardsRead") << QByteArray(R"("yes")");
        QTest::newRow("best score as text") << "progress" << QByteArray("bestScore") << QByteArray(R"("9")");
    }
    void malformedMembersChangeNothing()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, member);
        QFETCH(QByteArray, value);
        Device a = makeDevice(), b = makeDevice();
        for (const char *name : {"Tripod one", "Tripod two"})
            a.device->context()->insert(
                new GearItem(QString::fromLatin1(name), GearKind::tripod, QString(), std::nullopt, false));
        auto *lesson = a.device->context()->insert(new LessonProgress(QStringLiteral("exposure-basics")));
        lesson->setCardsRead(true);
        lesson->setBestScore(4);
        lesson->setQuizTotal(5);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        const QJsonValue gearBefore = b.device->document(QStringLiteral("gear"));
        const QJsonValue progressBefore = b.device->document(QStringLiteral("progress"));

        QJsonValue hostile;
        if (key == QLatin1String("gear") && member.isEmpty()) {
            hostile = QJsonArray{QJsonObject{{"id", SyncDocuments::newSyncID()}, {"name", 7}, {"kind", QJsonArray{}}}};
        } else if (key == QLatin1String("gear")) {
            QJsonArray list = server->rowValue(uid, key).toArray();
            QJsonObject first = list.at(0).toObject();
            first.insert(QString::fromLatin1(member), QJsonDocument::fromJson("[" + value + "]").array().at(0));
            list.replace(0, first);
            hostile = list;
        } else {
            QJsonObject progress = server->rowValue(uid, key).toObject();
            QJsonObject entry = progress.value(QStringLiteral("exposure-basics")).toObject();
            entry.insert(QString::fromLatin1(member), QJsonDocument::fromJson("[" + value + "]").array().at(0));
            progress.insert(QStringLiteral("exposure-basics"), entry);
            hostile = progress;
        }
        server->setRow(uid, key, hostile);

        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QCOMPARE(b.device->document(QStringLiteral("gear")), gearBefore);
        QCOMPARE(b.device->document(QStringLiteral("progress")), progressBefore);
        // Not "in step" with a server that holds something else: the device's copy went back.
        QCOMPARE(SyncDevice::canonical(server->rowValue(uid, key)), b.device->document(key));
        QVERIFY(a.device->sync());
        verifyConverged(*a.device, *b.device);
        QCOMPARE(a.device->document(QStringLiteral("gear")), gearBefore);
        QCOMPARE(a.device->document(QStringLiteral("progress")), progressBefore);
    }

    // A download whose body was cut short (with a length that matches the cut
    // body) is not taken: the pass fails with its message and the old picture stays.
    void cutDownloadKeepsThePicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG") << QByteArray("PNG");
        QTest::newRow("JPEG") << QByteArray("JPG");
    }
    void cutDownloadKeepsThePicture()
    {
        QFETCH(QByteArray, format);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 1);
        const QByteArray first = picture(1, format), second = picture(2, format);
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(first);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(second);
        QVERIFY(a.device->sync());

        server->failNext(BackendStandIn::Fault::truncated, 1, QStringLiteral("/storage/v1/object/storyboards/"));
        QVERIFY(!b.device->sync());
        QCOMPARE(b.device->pass().failure(), StoryboardSync::unreadableImage());
        QCOMPARE(shotTitled(*b.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(first));

        QVERIFY(b.device->sync());
        QCOMPARE(shotTitled(*b.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(second));
    }

    // B adds a shot with a picture while A's pass runs: A read the rows before B
    // wrote them, and lists the folder after B uploaded. The picture is not A's
    // to remove, and nothing is lost on either device.
    void pictureOfAShotAddedDuringAPassStays()
    {
        Device a = makeDevice(), b = makeDevice();
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        addShoot(*a.device, QStringLiteral("Mine"), 1);
        addShoot(*b.device, QStringLiteral("Theirs"), 1);
        const QByteArray image = picture(3);
        shotTitled(*b.device, QStringLiteral("Theirs shot 0"))->setStoryboard(image);

        SyncDevice *bd = b.device.get(), *ad = a.device.get();
        auto hook = [bd, ad]() -> QCoro::Task<> {
            bd->use();
            co_await bd->pass().run(bd->client(), bd->context());
            ad->use();
        };
        a.device->setClient(
            std::make_unique<BeforeListing>(std::make_unique<BackendSyncAdapter>(a.client.get()), hook));
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(b.device->pass().state(), SyncPass::State::idle);
        QCOMPARE(server->objectPaths(bucket).size(), 1);

        QVERIFY(b.device->sync());
        QCOMPARE(shotTitled(*b.device, QStringLiteral("Theirs shot 0"))->storyboard(), std::optional(image));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QCOMPARE(shotTitled(*a.device, QStringLiteral("Theirs shot 0"))->storyboard(), std::optional(image));
        QVERIFY(shotTitled(*b.device, QStringLiteral("Mine shot 0")));
        verifyConverged(*a.device, *b.device);
        QCOMPARE(a.device->images(), b.device->images());
    }

    // The shots' pictures still go with a shoot deleted on either device.
    void deletedShootTakesItsPictures()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Gone"), 2);
        shotTitled(*a.device, QStringLiteral("Gone shot 0"))->setStoryboard(picture(4));
        shotTitled(*a.device, QStringLiteral("Gone shot 1"))->setStoryboard(picture(5));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QCOMPARE(server->objectPaths(bucket).size(), 2);
        b.device->context()->remove(b.device->context()->fetch<Shoot>().at(0));
        QVERIFY(b.device->sync());
        QVERIFY(server->objectPaths(bucket).isEmpty());
        QVERIFY(a.device->sync());
        QVERIFY(a.device->context()->fetch<Shoot>().isEmpty());
        QVERIFY(a.device->images().isEmpty());
    }

    // HTTP 500, dropped connections (before and after the server acted), truncated
    // and malformed answers and stalls cut by the client's time limit, at random.
    void randomFaultsLoseNothing()
    {
        Device a = makeDevice(), b = makeDevice();
        SyncDevice *devices[] = {a.device.get(), b.device.get()};
        server->setRandomFaults(0.08, 99,
                                {BackendStandIn::Fault::http500, BackendStandIn::Fault::drop,
                                 BackendStandIn::Fault::dropAfterApply, BackendStandIn::Fault::truncated,
                                 BackendStandIn::Fault::malformed, BackendStandIn::Fault::stall});
        QRandomGenerator random(4242);
        QStringList kept;
        int failures = 0;
        for (int pass = 0; pass < 200; ++pass) {
            SyncDevice &d = *devices[pass % 2];
            d.use();
            const QString tag = QStringLiteral("%1-%2").arg(pass % 2 ? "B" : "A").arg(pass);
            switch (random.bounded(3)) {
            case 0:
                d.context()->insert(
                    new GearItem(QStringLiteral("gear ") + tag, GearKind::tripod, QString(), std::nullopt, false));
                kept << QStringLiteral("gear ") + tag;
                break;
            case 1:
                addShoot(d, QStringLiteral("shoot ") + tag, 1);
                kept << QStringLiteral("shoot ") + tag + QStringLiteral(" shot 0");
                if (random.bounded(2))
                    shotTitled(d, kept.last())->setStoryboard(png(pass));
                break;
            default:
                d.context()
                    ->insert(new LessonProgress(QStringLiteral("lesson-%1").arg(random.bounded(5))))
                    ->setBestScore(random.bounded(10));
                break;
            }
            const SyncMeta before = d.meta();
            if (!d.sync()) {
                ++failures;
                QCOMPARE(d.meta(), before);
            }
        }
        QVERIFY(failures > 5);
        server->clearFaults();
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        for (const QString &key : SyncDocuments::keys()) {
            QCOMPARE(a.device->document(key), b.device->document(key));
            QCOMPARE(SyncDevice::canonical(server->rowValue(uid, key)), a.device->document(key));
        }
        const auto ia = a.device->images(), ib = b.device->images();
        for (auto it = ia.cbegin(); it != ia.cend(); ++it)
            if (ib.value(it.key()) != it.value())
                qWarning() << "A" << it.key() << it.value() << "B" << ib.value(it.key());
        for (auto it = ib.cbegin(); it != ib.cend(); ++it)
            if (!ia.contains(it.key()))
                qWarning() << "only B" << it.key() << it.value();
        QCOMPARE(a.device->images(), b.device->images());
        QCOMPARE(server->objectPaths(bucket).size(), a.device->images().size());
        for (SyncDevice *d : devices) {
            for (const QString &name : kept) {
                bool found = shotTitled(*d, name);
                for (GearItem *g : d->context()->fetch<GearItem>())
                    found = found || g->name() == name;
                QVERIFY2(found, qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(TestSyncStandIn)
#include "tst_syncstandin.moc"
