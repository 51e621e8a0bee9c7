#include "BackendErrorText.h"
#include "BackendStandIn.h"
#include "FullDisk.h"
#include "LessonProgress.h"
#include "PlanFile.h"
#include "SmallDrive.h"
#include "StoryboardPick.h"
#include "StoryboardPictures.h"
#include "SyncDevice.h"
#include "TaskRunner.h"
#include "backend/BackendClient.h"
#include "backend/BackendConfig.h"
#include "backend/SessionStore.h"
#include "services/sync/BackendSyncAdapter.h"
#include "services/sync/StoryboardSync.h"
#include "services/sync/SyncLimits.h"
#include "store/StoreError.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <cerrno>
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

// A device's backend that lets something happen at chosen points of a pass:
// just before and right after it first read the rows (before it writes any), just before it
// first lists the storyboard folder (after it read and wrote the rows), before
// each listing, before each write of a row, before and after each upload and
// before each download of a picture. An upload that `uploadLeaves` turns down
// never reaches the server, as when the device dies before it leaves.
class Hooked : public SyncBackend {
public:
    using Hook = std::function<QCoro::Task<>()>;
    struct Hooks {
        Hook beforeFirstRead;
        Hook afterFirstRead;
        Hook beforeFirstListing;
        std::function<void()> beforeEachListing;
        std::function<void(const QString &key)> beforeEachWrite;
        std::function<void(const QString &path)> beforeEachUpload;
        std::function<bool(const QString &path)> uploadLeaves;
        std::function<void(const QString &path)> afterEachUpload;
        std::function<void(const QString &path)> beforeEachDownload;
    };
    Hooked(std::unique_ptr<SyncBackend> inner, Hooks hooks) : m_inner(std::move(inner)), m_hooks(std::move(hooks)) {}
    std::optional<QString> currentUserID() const override { return m_inner->currentUserID(); }
    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override
    {
        if (auto hook = std::exchange(m_hooks.beforeFirstRead, nullptr))
            co_await hook();
        auto rows = co_await m_inner->readRows();
        if (auto hook = std::exchange(m_hooks.afterFirstRead, nullptr))
            co_await hook();
        co_return rows;
    }
    QCoro::Task<SyncReply<std::optional<QString>>> writeRow(const QString &userID, const QString &key,
                                                            const QJsonValue &value, const QString &updatedAt,
                                                            const std::optional<QString> &readUpdatedAt) override
    {
        if (m_hooks.beforeEachWrite)
            m_hooks.beforeEachWrite(key);
        return m_inner->writeRow(userID, key, value, updatedAt, readUpdatedAt);
    }
    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                            int offset) override
    {
        if (auto hook = std::exchange(m_hooks.beforeFirstListing, nullptr))
            co_await hook();
        if (offset == 0 && m_hooks.beforeEachListing)
            m_hooks.beforeEachListing();
        co_return co_await m_inner->listObjects(bucket, folder, limit, offset);
    }
    QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                                                  const QString &contentType, const QString &cacheControl,
                                                  bool upsert) override
    {
        return upload(bucket, path, bytes, contentType, cacheControl, upsert);
    }
    QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) override
    {
        if (m_hooks.beforeEachDownload)
            m_hooks.beforeEachDownload(path);
        return m_inner->downloadObject(bucket, path);
    }
    QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) override
    {
        return m_inner->removeObjects(bucket, paths);
    }

private:
    // The arguments are copies: the upload outlives its caller's references.
    QCoro::Task<SyncReply<SyncDone>> upload(QString bucket, QString path, QByteArray bytes, QString contentType,
                                            QString cacheControl, bool upsert)
    {
        if (m_hooks.beforeEachUpload)
            m_hooks.beforeEachUpload(path);
        if (m_hooks.uploadLeaves && !m_hooks.uploadLeaves(path))
            co_return SyncReply<SyncDone>::failure(QStringLiteral("The device is gone."));
        auto sent = co_await m_inner->uploadObject(bucket, path, bytes, contentType, cacheControl, upsert);
        if (m_hooks.afterEachUpload)
            m_hooks.afterEachUpload(path);
        co_return sent;
    }

    std::unique_ptr<SyncBackend> m_inner;
    Hooks m_hooks;
};

// A device's backend whose folder listings leave one object out, as a listing
// does that shifts while another device removes objects.
class Omitting : public SyncBackend {
public:
    Omitting(std::unique_ptr<SyncBackend> inner, QString name) : m_inner(std::move(inner)), m_name(std::move(name)) {}
    std::optional<QString> currentUserID() const override { return m_inner->currentUserID(); }
    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override { return m_inner->readRows(); }
    QCoro::Task<SyncReply<std::optional<QString>>> writeRow(const QString &userID, const QString &key,
                                                            const QJsonValue &value, const QString &updatedAt,
                                                            const std::optional<QString> &readUpdatedAt) override
    {
        return m_inner->writeRow(userID, key, value, updatedAt, readUpdatedAt);
    }
    // The folder (of one page here) without that object, in pages as asked for.
    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                            int offset) override
    {
        auto all = co_await m_inner->listObjects(bucket, folder, 1000, 0);
        if (all.ok()) {
            all.value().removeIf([this](const StoredObject &o) { return o.name == m_name; });
            all.value() = all.value().mid(offset, limit);
        }
        co_return all;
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
    QString m_name;
};

// A device's backend through which the device dies at its `at`th moment of
// change: a request that reached the server and took effect, or a save of its
// store. Nothing of the device is then left but what its disk held at that
// moment (copied to `folder`, see SyncDevice::killSnapshot); no later request
// of it leaves. A kill anywhere in a pass leaves what one of these moments
// leaves.
class DiesAt : public SyncBackend {
public:
    DiesAt(std::unique_ptr<SyncBackend> inner, SyncDevice *device, int at, QString folder)
        : m_inner(std::move(inner)), m_device(device), m_at(at), m_folder(std::move(folder))
    {
        m_saves = QObject::connect(device->context(), &ModelContext::saved, [this] { moment(); });
    }
    ~DiesAt() override { QObject::disconnect(m_saves); }
    bool died() const { return m_dead; }
    std::optional<QString> currentUserID() const override { return m_inner->currentUserID(); }
    QCoro::Task<SyncReply<QList<SyncRow>>> readRows() override
    {
        return through<QList<SyncRow>>([this] { return m_inner->readRows(); });
    }
    QCoro::Task<SyncReply<std::optional<QString>>> writeRow(const QString &userID, const QString &key,
                                                            const QJsonValue &value, const QString &updatedAt,
                                                            const std::optional<QString> &readUpdatedAt) override
    {
        return through<std::optional<QString>>(
            [=, this] { return m_inner->writeRow(userID, key, value, updatedAt, readUpdatedAt); });
    }
    QCoro::Task<SyncReply<QList<StoredObject>>> listObjects(const QString &bucket, const QString &folder, int limit,
                                                            int offset) override
    {
        return through<QList<StoredObject>>([=, this] { return m_inner->listObjects(bucket, folder, limit, offset); });
    }
    QCoro::Task<SyncReply<SyncDone>> uploadObject(const QString &bucket, const QString &path, const QByteArray &bytes,
                                                  const QString &contentType, const QString &cacheControl,
                                                  bool upsert) override
    {
        return through<SyncDone>(
            [=, this] { return m_inner->uploadObject(bucket, path, bytes, contentType, cacheControl, upsert); });
    }
    QCoro::Task<SyncReply<QByteArray>> downloadObject(const QString &bucket, const QString &path) override
    {
        return through<QByteArray>([=, this] { return m_inner->downloadObject(bucket, path); });
    }
    QCoro::Task<SyncReply<SyncDone>> removeObjects(const QString &bucket, const QStringList &paths) override
    {
        return through<SyncDone>([=, this] { return m_inner->removeObjects(bucket, paths); });
    }

private:
    // `send` holds copies of the request's arguments for as long as it runs.
    template <class T> QCoro::Task<SyncReply<T>> through(std::function<QCoro::Task<SyncReply<T>>()> send)
    {
        if (m_dead)
            co_return SyncReply<T>::failure(QStringLiteral("The device is gone."));
        auto reply = co_await send();
        moment();
        co_return reply;
    }
    void moment()
    {
        if (m_dead || ++m_count != m_at)
            return;
        m_device->killSnapshot(m_folder);
        m_dead = true;
    }

    std::unique_ptr<SyncBackend> m_inner;
    SyncDevice *m_device;
    int m_at;
    QString m_folder;
    int m_count = 0;
    bool m_dead = false;
    QMetaObject::Connection m_saves;
};

// A 45 MP photo as a PNG (8256 x 5504, smooth colour with fine texture):
// picking it decodes and scales it down, which takes seconds.
bool largePhoto(const QString &path)
{
    QImage image(8256, 5504, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / image.width(), y * 255 / image.height(), (x ^ y) & 0xff);
    }
    return image.save(path, "PNG");
}

// A picture over the bound: bytes past what a storyboard may hold, or a picture
// of more pixels than one may have (small in bytes).
QByteArray overTheBound(const QString &shape)
{
    if (shape == QLatin1String("bytes")) {
        const QByteArray start = png(2);
        return start + QByteArray(int(33 * 1024 * 1024 - start.size()), '\0');
    }
    QImage image(5000, 5000, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A hook that runs `other`'s whole pass in the middle of this device's, and
// points the preferences back at this device afterwards.
Hooked::Hook wholePassOf(SyncDevice *other, SyncDevice *self)
{
    return [other, self]() -> QCoro::Task<> {
        other->use();
        co_await other->pass().run(other->client(), other->context());
        self->use();
    };
}
// A failed pass leaves the documents' bookkeeping as it was. At the first pass
// of a user only the bookkeeping it starts from can have been kept.
bool documentsKept(const SyncMeta &after, const SyncMeta &before)
{
    if (after.user != before.user)
        return after.pulled.isEmpty();
    return after.pulled == before.pulled && after.synced == before.synced;
}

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

    Device makeDevice(const QString &email = QStringLiteral("ana@example.com"))
    {
        Device d;
        d.sessions = std::make_unique<MemorySessionStore>();
        auto config = BackendConfig::make(server->url().toString(), server->key());
        d.client = std::make_unique<BackendClient>(*config, d.sessions.get());
        // The client's own bound on a silent server: the stand-in builds large
        // answers on this thread, which a busy machine slows a long way. Only
        // a test that stalls the server on purpose cuts it off sooner.
        run(d.client->restore());
        run(d.client->sendEmailLink(email, callback));
        run(d.client->exchangeCallback(server->emailLink(email), callback));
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

    // A shoot "Launch" of one shot, "Launch shot 0", whose first picture both
    // devices have synced; the shot's sync id, or none when a pass failed.
    QString pictureOnBoth(Device &a, Device &b)
    {
        addShoot(*a.device, QStringLiteral("Launch"), 1);
        Shot *shot = shotTitled(*a.device, QStringLiteral("Launch shot 0"));
        shot->setStoryboard(png(1));
        if (!a.device->sync() || !b.device->sync())
            return {};
        return shot->syncIDText();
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

    // The server's documents hold these shots (those of the first shoots done),
    // kit items and lessons read.
    void verifyServerHolds(const QStringList &shots, const QStringList &gear, const QStringList &lessons)
    {
        QMap<QString, bool> done;
        for (const QJsonValue &shoot : server->rowValue(uid, QStringLiteral("shoots")).toArray())
            for (const QJsonValue &shot : shoot.toObject().value("shots").toArray())
                done.insert(SyncDocuments::text(shot.toObject().value("title")),
                            shot.toObject().value("done").toBool());
        for (const QString &title : shots) {
            QVERIFY2(done.contains(title), qPrintable(title));
            QVERIFY2(!title.startsWith("Shoot ") || done.value(title), qPrintable(title));
        }
        QStringList names;
        for (const QJsonValue &item : server->rowValue(uid, QStringLiteral("gear")).toArray())
            names << item.toObject().value("name").toString();
        for (const QString &name : gear)
            QVERIFY2(names.contains(name), qPrintable(name));
        const QJsonObject progress = server->rowValue(uid, QStringLiteral("progress")).toObject();
        for (const QString &lesson : lessons)
            QVERIFY2(progress.value(lesson).toObject().value("cardsRead").toBool(), qPrintable(lesson));
    }

    // Deletes the shot `title`, or its whole shoot.
    static void deleteShot(SyncDevice &d, const QString &title, bool wholeShoot)
    {
        Shot *shot = shotTitled(d, title);
        if (wholeShoot)
            d.context()->remove(shot->shoot());
        else
            d.context()->remove(shot);
    }

    // After passes of B, A and B again: A's two pictures, `picked` that of its
    // shot `title`, stand on B and the server, and the documents agree.
    void verifyPictureCameBack(Device &a, Device &b, const QString &title, const QByteArray &picked)
    {
        for (SyncDevice *d : {b.device.get(), a.device.get(), b.device.get()})
            QVERIFY2(d->sync(), qPrintable(d->pass().failure()));
        const QMap<QString, QByteArray> expected = a.device->images();
        QCOMPARE(expected.size(), 2);
        QCOMPARE(expected.value(shotTitled(*a.device, title)->syncIDText()), picked);
        QCOMPARE(b.device->images(), expected);
        QCOMPARE(server->objectPaths(bucket).size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(server->object(bucket, uid + u'/' + it.key()), it.value());
        verifyConverged(*a.device, *b.device);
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

    // A backend whose writes keep the stamp they were filtered on cannot keep
    // one device's write from replacing another's: the pass says so instead
    // of reporting success.
    void stampsThatStandStillFailThePass()
    {
        Device a = makeDevice();
        QVERIFY(a.device->sync());
        a.device->context()->insert(
            new GearItem(QStringLiteral("Rode NTG5"), GearKind::shotgunMic, QString(), std::nullopt, false));
        server->setStampsKept(true);
        QVERIFY(!a.device->sync());
        QCOMPARE(a.device->pass().failure(), SyncPass::stampsStandStill());
        // The kit item stays here for a pass against a mended backend.
        server->setStampsKept(false);
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(server->rowValue(uid, QStringLiteral("gear")).toArray().size(), 1);
    }

    // A listing that gives the same page whatever the offset, or never ends,
    // fails the pass after a bounded number of requests, and no picture here
    // is taken for one removed elsewhere.
    void misbehavingListingEndsThePass_data()
    {
        QTest::addColumn<bool>("ignoresOffset");
        QTest::addColumn<int>("mostRequests");
        QTest::newRow("offset ignored") << true << 2;
        QTest::newRow("never ends") << false << 100;
    }
    void misbehavingListingEndsThePass()
    {
        QFETCH(bool, ignoresOffset);
        QFETCH(int, mostRequests);
        Device a = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 1);
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(png(1));
        QVERIFY(a.device->sync());
        for (int i = 0; i < StoryboardSync::pageSize; ++i)
            server->putObject(bucket, uid + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces), "x");
        server->setListIgnoresOffset(ignoresOffset);
        server->setListNeverEnds(!ignoresOffset);
        server->clearRequests();

        QVERIFY(!a.device->sync());
        QCOMPARE(a.device->pass().failure(), StoryboardSync::unlisted());
        QVERIFY(server->requests("POST", QStringLiteral("/storage/v1/object/list/")).size() <= mostRequests);
        QCOMPARE(shotTitled(*a.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(png(1)));
    }

    // Documents beyond what a real account holds are refused before anything
    // is taken from them: what this device stores stays as it was, and the
    // pass says why.
    void oversizedDocumentsAreRefused_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("answer longer than a plan file") << "long";
        QTest::newRow("more items than a hundred plans") << "many";
        QTest::newRow("a shoot with more shots than a plan") << "shots";
    }
    void oversizedDocumentsAreRefused()
    {
        QFETCH(QString, shape);
        Device a = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        a.device->context()->insert(
            new GearItem(QStringLiteral("Rode NTG5"), GearKind::shotgunMic, QString(), std::nullopt, false));
        QVERIFY(a.device->sync());
        const QJsonValue gearBefore = a.device->document(QStringLiteral("gear"));
        const QJsonValue shootsBefore = a.device->document(QStringLiteral("shoots"));

        QString key = QStringLiteral("gear");
        QJsonArray value;
        QString expected =
            BackendErrorText::of(BackendError(BackendError::badResponse, 0, QStringLiteral("tooLarge"))).text();
        if (shape == QLatin1String("long")) {
            value.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                     {"name", QString(int(SyncLimits::answerBytes), u'x')}});
        } else if (shape == QLatin1String("many")) {
            for (qsizetype i = 0; i <= SyncLimits::answerItems; ++i)
                value.append(QJsonObject());
        } else {
            key = QStringLiteral("shoots");
            value = server->rowValue(uid, key).toArray();
            QJsonObject shoot = value.at(0).toObject();
            QJsonArray shots;
            for (qsizetype i = 0; i <= PlanFile::maxShots; ++i)
                shots.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}});
            shoot.insert(QStringLiteral("shots"), shots);
            value.replace(0, shoot);
            expected = QStringLiteral("A shoot on the server has more than 2,000 shots, more than a plan may hold, so "
                                      "nothing was synchronised. Nothing on this device was changed.");
        }
        server->setRow(uid, key, value);
        value = {};
        server->clearRequests();

        QVERIFY(!a.device->sync());
        QCOMPARE(a.device->pass().failure(), expected);
        QCOMPARE(a.device->document(QStringLiteral("gear")), gearBefore);
        QCOMPARE(a.device->document(QStringLiteral("shoots")), shootsBefore);
        QCOMPARE(server->requests("PATCH", QStringLiteral("/rest/v1/")).size(), 0);
        QCOMPARE(server->requests("POST", QStringLiteral("/rest/v1/")).size(), 0);
    }

    // A picture within the bound goes to the other device and is taken away
    // again; one of 16 bits a channel counts its pixels as any other does.
    void storyboardAddedAndRemoved_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("small PNG") << png(1);
        QTest::newRow("13 MP PNG of 16 bits a channel") << StoryboardPictures::png16({4410, 3000});
    }
    void storyboardAddedAndRemoved()
    {
        QFETCH(QByteArray, picture);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        shotTitled(*a.device, QStringLiteral("Launch shot 1"))->setStoryboard(picture);
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(a.device->pass().notice(), QString());
        QCOMPARE(server->objectPaths(bucket).size(), 1);
        QVERIFY(b.device->sync());
        QCOMPARE(b.device->pass().notice(), QString());
        QCOMPARE(shotTitled(*b.device, QStringLiteral("Launch shot 1"))->storyboard(),
                 std::optional<QByteArray>(picture));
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

    // Both devices read the rows before either writes: the one that writes
    // second finds the documents changed, reads them again and merges, so the
    // first one's work is neither replaced on the server nor later undone on
    // the device itself. Every change is on the server when the passes end.
    void passesAtOnceLoseNothing_data()
    {
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("onlyTicks");
        QTest::newRow("A writes first") << true << false;
        QTest::newRow("B writes first") << false << false;
        QTest::newRow("one tick each, A first") << true << true;
        QTest::newRow("one tick each, B first") << false << true;
    }
    void passesAtOnceLoseNothing()
    {
        QFETCH(bool, aFirst);
        QFETCH(bool, onlyTicks);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Shoot A"), 1);
        addShoot(*a.device, QStringLiteral("Shoot B"), 1);
        a.device->context()->insert(
            new GearItem(QStringLiteral("Tripod"), GearKind::tripod, QString(), std::nullopt, false));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());

        QStringList shots, gear, lessons;
        const auto work = [&](SyncDevice &d, const QString &tag) {
            d.use();
            shotTitled(d, QStringLiteral("Shoot %1 shot 0").arg(tag))->setDone(true);
            shots << QStringLiteral("Shoot %1 shot 0").arg(tag);
            if (onlyTicks)
                return;
            addShoot(d, tag + QStringLiteral(" new"), 1);
            shots << tag + QStringLiteral(" new shot 0");
            d.context()->insert(
                new GearItem(tag + QStringLiteral(" kit"), GearKind::shotgunMic, QString(), std::nullopt, false));
            gear << tag + QStringLiteral(" kit");
            d.context()->insert(new LessonProgress(QStringLiteral("lesson-") + tag))->setCardsRead(true);
            lessons << QStringLiteral("lesson-") + tag;
        };
        work(*a.device, QStringLiteral("A"));
        work(*b.device, QStringLiteral("B"));

        Device &first = aFirst ? a : b;
        Device &second = aFirst ? b : a;
        Hooked::Hooks hooks;
        hooks.afterFirstRead = wholePassOf(first.device.get(), second.device.get());
        second.device->setClient(
            std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(second.client.get()), hooks));
        QVERIFY2(second.device->sync(), qPrintable(second.device->pass().failure()));
        QCOMPARE(first.device->pass().state(), SyncPass::State::idle);
        verifyServerHolds(shots, gear, lessons);

        QVERIFY(first.device->sync());
        QVERIFY(second.device->sync());
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            d->use();
            for (const QString &title : shots)
                QVERIFY2(shotTitled(*d, title) && (title.contains("new") || shotTitled(*d, title)->done()),
                         qPrintable(title));
            for (const QString &name : gear)
                QVERIFY2(gearNamed(*d, name), qPrintable(name));
            QStringList held;
            for (LessonProgress *p : d->context()->fetch<LessonProgress>())
                if (p->cardsRead())
                    held << p->lessonID();
            held.sort();
            QCOMPARE(held, lessons);
        }
        verifyConverged(*a.device, *b.device);
        verifyServerHolds(shots, gear, lessons);
    }

    // Two devices new to an account with no documents yet write their first
    // documents at once: the later insert finds the row there and merges.
    void firstDocumentsWrittenAtOnce()
    {
        Device a = makeDevice(), b = makeDevice();
        QStringList shots, gear, lessons;
        for (auto [d, tag] : {std::pair{a.device.get(), QStringLiteral("A")}, {b.device.get(), QStringLiteral("B")}}) {
            d->use();
            addShoot(*d, tag + QStringLiteral(" shoot"), 1);
            shots << tag + QStringLiteral(" shoot shot 0");
            d->context()->insert(
                new GearItem(tag + QStringLiteral(" kit"), GearKind::tripod, QString(), std::nullopt, false));
            gear << tag + QStringLiteral(" kit");
            d->context()->insert(new LessonProgress(QStringLiteral("lesson-") + tag))->setCardsRead(true);
            lessons << QStringLiteral("lesson-") + tag;
        }
        Hooked::Hooks hooks;
        hooks.afterFirstRead = wholePassOf(a.device.get(), b.device.get());
        b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QCOMPARE(a.device->pass().state(), SyncPass::State::idle);
        QCOMPARE(server->rowCount(uid), 4);
        verifyServerHolds(shots, gear, lessons);
        QVERIFY(a.device->sync());
        verifyConverged(*a.device, *b.device);
    }

    // A document that another writer changes before every write of this device
    // is tried a few times, then the pass fails with its message in the
    // application's language and keeps its bookkeeping; the next pass sends it.
    void writesThatKeepLosingEndInAnError_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("pt") << QStringLiteral("pt");
    }
    void writesThatKeepLosingEndInAnError()
    {
        QFETCH(QString, language);
        Device a = makeDevice();
        a.device->use();
        Preferences::instance().setAppLanguage(language);
        QVERIFY(a.device->sync());
        a.device->context()->insert(
            new GearItem(QStringLiteral("Rode NTG5"), GearKind::shotgunMic, QString(), std::nullopt, false));
        const SyncMeta before = a.device->meta();
        Hooked::Hooks hooks;
        hooks.beforeEachWrite = [this](const QString &key) { server->setRow(uid, key, server->rowValue(uid, key)); };
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
        server->clearRequests();
        QVERIFY(!a.device->sync());
        QCOMPARE(a.device->pass().failure(), SyncPass::keptChanging());
        QVERIFY(a.device->pass().failure().startsWith(language == QLatin1String("pt") ? "Os teus dados" : "Your data"));
        QCOMPARE(server->requests("PATCH", QStringLiteral("/rest/v1/user_data")).size(), SyncPass::writeAttempts);
        QCOMPARE(server->requests("GET", QStringLiteral("/rest/v1/user_data")).size(), SyncPass::writeAttempts);
        QCOMPARE(a.device->meta(), before);
        QCOMPARE(server->rowValue(uid, QStringLiteral("gear")), QJsonValue(QJsonArray()));

        a.device->setClient(std::make_unique<BackendSyncAdapter>(a.client.get()));
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(server->rowValue(uid, QStringLiteral("gear")).toArray().size(), 1);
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

        Hooked::Hooks hooks;
        hooks.beforeFirstListing = wholePassOf(b.device.get(), a.device.get());
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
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

    // B takes the pictures of A's two shots (replaced on A, removed on A, or
    // new to B on its first sync) and sends two of its own; at one stage of
    // that pass the user picks a new picture on B for one of A's shots not
    // yet taken. The pick is never overwritten: it stays on B and, after the
    // next passes, stands on both devices and the server.
    void pickDuringAPassStands_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stage");
        for (const char *kind : {"fetches", "takes off", "first sync"})
            for (const char *stage :
                 {"before the sends", "between two sends", "during the listing", "between two fetches"})
                QTest::addRow("%s, %s", kind, stage) << QString::fromLatin1(kind) << QString::fromLatin1(stage);
    }
    void pickDuringAPassStands()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stage);
        const bool firstSync = kind == QLatin1String("first sync");
        const QStringList theirs{QStringLiteral("Launch shot 0"), QStringLiteral("Launch shot 1")};
        Device a = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        for (int i = 0; i < 2; ++i)
            shotTitled(*a.device, theirs[i])->setStoryboard(png(1 + i));
        QVERIFY(a.device->sync());
        Device b = makeDevice();
        if (!firstSync) {
            QVERIFY(b.device->sync());
            a.device->use();
            for (int i = 0; i < 2; ++i)
                shotTitled(*a.device, theirs[i])
                    ->setStoryboard(kind == QLatin1String("fetches") ? std::optional(png(11 + i)) : std::nullopt);
            QVERIFY(a.device->sync());
        }
        b.device->use();
        addShoot(*b.device, QStringLiteral("Mine"), 2);
        for (int i = 0; i < 2; ++i)
            shotTitled(*b.device, QStringLiteral("Mine shot %1").arg(i))->setStoryboard(png(21 + i));

        const QByteArray pick = png(30);
        QString picked;
        // Picks on one of A's shots, not the one whose object is being asked for.
        auto pickOn = [&](const QString &asked) {
            for (const QString &title : theirs) {
                Shot *shot = shotTitled(*b.device, title);
                if (!picked.isEmpty() || !shot || asked.endsWith(shot->syncIDText()))
                    continue;
                shot->setStoryboard(pick);
                picked = title;
            }
        };
        Hooked::Hooks hooks;
        int uploads = 0, listings = 0;
        if (stage == QLatin1String("before the sends"))
            hooks.beforeEachUpload = [&](const QString &) { pickOn({}); };
        else if (stage == QLatin1String("between two sends"))
            hooks.afterEachUpload = [&](const QString &) {
                if (++uploads == 1)
                    pickOn({});
            };
        else if (stage == QLatin1String("during the listing"))
            hooks.beforeEachListing = [&] {
                if (++listings == 2) // the one that follows the sends
                    pickOn({});
            };
        else
            hooks.beforeEachDownload = [&](const QString &path) { pickOn(path); };
        b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QVERIFY(!picked.isEmpty());
        QCOMPARE(shotTitled(*b.device, picked)->storyboard(), std::optional(pick));

        b.device->setClient(std::make_unique<BackendSyncAdapter>(b.client.get()));
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        const QString id = shotTitled(*b.device, picked)->syncIDText();
        QCOMPARE(shotTitled(*a.device, picked)->storyboard(), std::optional(pick));
        QCOMPARE(shotTitled(*b.device, picked)->storyboard(), std::optional(pick));
        QCOMPARE(server->object(bucket, uid + u'/' + id), pick);
        QCOMPARE(a.device->images(), b.device->images());
        QCOMPARE(server->objectPaths(bucket).size(), kind == QLatin1String("takes off") ? 3 : 4);
    }

    // A mark the last version left: A picked a new picture (3) over the one
    // both devices had (1) after B had replaced that object (2), unfetched
    // by A, and the send never left. After the update A's picture stands on
    // both devices and the server, as it does with a mark of this version.
    void markOfTheLastVersionKeepsTheNewerPicture_data()
    {
        QTest::addColumn<bool>("inTheLedger"); // else in the preference, as before the ledger
        QTest::newRow("in the ledger") << true;
        QTest::newRow("in the preference") << false;
    }
    void markOfTheLastVersionKeepsTheNewerPicture()
    {
        QFETCH(bool, inTheLedger);
        Device a = makeDevice(), b = makeDevice();
        const QString title = QStringLiteral("Launch shot 0");
        const QString id = pictureOnBoth(a, b);
        QVERIFY(!id.isEmpty());
        b.device->use();
        shotTitled(*b.device, title)->setStoryboard(png(2));
        QVERIFY(b.device->sync());

        a.device->use();
        shotTitled(*a.device, title)->setStoryboard(png(3));
        // Marked as the last version marked: the last exchange's entries stay as they are.
        SyncMeta earlier = a.device->meta();
        QVERIFY(earlier.boardAt.contains(id));
        earlier.boardSent.insert(id, StoryboardSync::signature(png(3)));
        const QString scope = QStringLiteral("storyboards/") + uid;
        a.device->context()->clearLedger(scope);
        if (inTheLedger) {
            earlier.storeDocuments();
            a.device->context()->setLedgerEntry(scope, QString(QLatin1String("")), QByteArray("1"));
            const QJsonObject entry{{"sig", earlier.boardSig.value(id)},
                                    {"at", earlier.boardAt.value(id)},
                                    {"sent", earlier.boardSent.value(id)}};
            a.device->context()->setLedgerEntry(scope, id, QJsonDocument(entry).toJson(QJsonDocument::Compact));
        } else {
            earlier.store();
        }
        QVERIFY(a.device->context()->save());

        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), std::optional(png(3)));
        QCOMPARE(shotTitled(*b.device, title)->storyboard(), std::optional(png(3)));
        QCOMPARE(server->object(bucket, uid + u'/' + id), png(3));
    }

    // Another user signs in on the device while its pass sends a picture: the
    // pass ends without a word more to the server, and every picture of the
    // first user stays on the shots and in the folder.
    void passOfOneUserEndsWhenAnotherSignsIn()
    {
        Device a = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 3);
        for (int i = 0; i < 3; ++i)
            shotTitled(*a.device, QStringLiteral("Launch shot %1").arg(i))->setStoryboard(png(1 + i));
        QVERIFY(a.device->sync());
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(png(4));
        const QString other = QStringLiteral("bea@example.com");
        server->addUser(other);
        Hooked::Hooks hooks;
        hooks.afterEachUpload = [&](const QString &) {
            QVERIFY(run(a.client->signOut()).ok());
            QVERIFY(run(a.client->sendEmailLink(other, callback)).ok());
            QVERIFY(run(a.client->exchangeCallback(server->emailLink(other), callback)).ok());
        };
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
        QVERIFY(!a.device->sync());

        for (int i = 0; i < 3; ++i)
            QCOMPARE(shotTitled(*a.device, QStringLiteral("Launch shot %1").arg(i))->storyboard(),
                     std::optional(png(i ? 1 + i : 4)));
        QCOMPARE(server->objectPaths(bucket).size(), 3);
        QCOMPARE(
            server->object(bucket, uid + u'/' + shotTitled(*a.device, QStringLiteral("Launch shot 0"))->syncIDText()),
            png(4));
    }

    // Another account signed in before the pass read the rows: its documents
    // are not this pass's, and nothing of them is applied here.
    void rowsOfAnotherUserAreNotApplied()
    {
        Device a = makeDevice();
        a.device->context()->insert(
            new GearItem(QStringLiteral("Rode NTG5"), GearKind::shotgunMic, QString(), std::nullopt, false));
        QVERIFY(a.device->sync());
        const QString other = QStringLiteral("bea@example.com");
        server->addUser(other);
        Device b = makeDevice(other);
        b.device->context()->insert(
            new GearItem(QStringLiteral("Zoom F3"), GearKind::recorder32bit, QString(), std::nullopt, false));
        QVERIFY(b.device->sync());

        Hooked::Hooks hooks;
        bool switched = false;
        hooks.beforeFirstRead = [&]() -> QCoro::Task<> {
            co_await a.client->signOut();
            co_await a.client->sendEmailLink(other, callback);
            switched = co_await a.client->exchangeCallback(server->emailLink(other), callback);
        };
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
        QVERIFY(!a.device->sync());
        QVERIFY(switched);
        QVERIFY(gearNamed(*a.device, QStringLiteral("Rode NTG5")));
        QVERIFY(!gearNamed(*a.device, QStringLiteral("Zoom F3")));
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

    // A storyboard picture changed on one device while the other deletes its
    // shoot, or that very shot, is an edit of that shot, like a tick: the
    // shot comes back on both devices with the picture as this device left it.
    // Also when this device's document changed otherwise (another shoot
    // ticked), so that the server's copy is merged into it.
    void pictureChangedWhileTheShootIsDeletedElsewhere_data()
    {
        QTest::addColumn<bool>("wholeShoot"); // else only the shot whose picture changed
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("otherEdit");
        for (const bool whole : {true, false}) {
            const char *what = whole ? "shoot" : "shot";
            QTest::addRow("%s deleted; replaced", what) << whole << 6 << 7 << false;
            QTest::addRow("%s deleted; added", what) << whole << 0 << 7 << false;
            QTest::addRow("%s deleted; removed", what) << whole << 6 << 0 << false;
        }
        QTest::newRow("shot deleted; replaced, another shoot ticked") << false << 6 << 7 << true;
    }
    void pictureChangedWhileTheShootIsDeletedElsewhere()
    {
        QFETCH(bool, wholeShoot);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, otherEdit);
        const auto image = [](int n) { return n ? std::optional(picture(n)) : std::optional<QByteArray>(); };
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Kept"), 2);
        addShoot(*a.device, QStringLiteral("Other"), 1);
        shotTitled(*a.device, QStringLiteral("Kept shot 0"))->setStoryboard(image(before));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());

        a.device->use();
        shotTitled(*a.device, QStringLiteral("Kept shot 0"))->setStoryboard(image(after));
        if (otherEdit)
            shotTitled(*a.device, QStringLiteral("Other shot 0"))->setDone(true);
        b.device->use();
        if (wholeShoot)
            b.device->context()->remove(shotTitled(*b.device, QStringLiteral("Kept shot 0"))->shoot());
        else
            b.device->context()->remove(shotTitled(*b.device, QStringLiteral("Kept shot 0")));
        QVERIFY(b.device->sync());
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(b.device->sync());
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            d->use();
            QVERIFY(shotTitled(*d, QStringLiteral("Kept shot 1")));
            QVERIFY(shotTitled(*d, QStringLiteral("Kept shot 0")));
            QCOMPARE(shotTitled(*d, QStringLiteral("Kept shot 0"))->storyboard(), image(after));
        }
        QCOMPARE(server->objectPaths(bucket).size(), after ? 1 : 0);
        verifyConverged(*a.device, *b.device);
    }

    // B deletes a shoot of pictured shots, or one pictured shot, and its pass
    // removes their objects; A, which had not taken the deletion, edits that
    // shoot or shot (a tick, a title, a picture), and the later edit keeps it.
    // Every picture A holds for it comes back on the server and on B.
    void shootKeptOverADeletionKeepsItsPictures_data()
    {
        QTest::addColumn<bool>("wholeShoot"); // else the one shot "Kept shot 1"
        QTest::addColumn<QString>("edit");
        for (const bool whole : {true, false})
            for (const char *edit : {"tick", "title", "picture"})
                QTest::addRow("%s deleted; %s", whole ? "shoot" : "shot", edit) << whole << QString::fromLatin1(edit);
    }
    void shootKeptOverADeletionKeepsItsPictures()
    {
        QFETCH(bool, wholeShoot);
        QFETCH(QString, edit);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Kept"), 3);
        for (int i = 0; i < 3; ++i)
            shotTitled(*a.device, QStringLiteral("Kept shot %1").arg(i))->setStoryboard(picture(10 + i));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        QCOMPARE(b.device->images().size(), 3);

        b.device->use();
        if (wholeShoot)
            b.device->context()->remove(b.device->context()->fetch<Shoot>().at(0));
        else
            b.device->context()->remove(shotTitled(*b.device, QStringLiteral("Kept shot 1")));
        QVERIFY(b.device->sync());

        a.device->use();
        Shot *edited = shotTitled(*a.device, QStringLiteral("Kept shot 1"));
        if (edit == QLatin1String("tick"))
            edited->setDone(true);
        else if (edit == QLatin1String("title"))
            edited->setTitle(QStringLiteral("Kept shot 1, retitled"));
        else
            edited->setStoryboard(picture(20));
        const QMap<QString, QByteArray> expected = a.device->images();
        QCOMPARE(expected.size(), 3);

        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QCOMPARE(a.device->images(), expected);
        QCOMPARE(b.device->images(), expected);
        QCOMPARE(server->objectPaths(bucket).size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(server->object(bucket, uid + u'/' + it.key()), it.value());
        QVERIFY(a.device->sync());
        QCOMPARE(a.device->images(), expected);
        verifyConverged(*a.device, *b.device);
    }

    // A single shot deleted on either device takes its picture from the
    // server, as a deleted shoot does; the other shot's stays.
    void deletedShotTakesItsPicture_data()
    {
        QTest::addColumn<bool>("onTheSender"); // else on the device that fetched the picture
        QTest::newRow("deleted where it was picked") << true;
        QTest::newRow("deleted where it was fetched") << false;
    }
    void deletedShotTakesItsPicture()
    {
        QFETCH(bool, onTheSender);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(picture(4));
        shotTitled(*a.device, QStringLiteral("Launch shot 1"))->setStoryboard(picture(5));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QCOMPARE(server->objectPaths(bucket).size(), 2);
        const QString kept = uid + u'/' + shotTitled(*a.device, QStringLiteral("Launch shot 1"))->syncIDText();

        SyncDevice *deleting = onTheSender ? a.device.get() : b.device.get();
        SyncDevice *other = onTheSender ? b.device.get() : a.device.get();
        deleting->use();
        deleting->context()->remove(shotTitled(*deleting, QStringLiteral("Launch shot 0")));
        QVERIFY(deleting->sync());
        QVERIFY(other->sync());
        QVERIFY(deleting->sync());
        QVERIFY(other->sync());
        QCOMPARE(server->objectPaths(bucket), QStringList{kept});
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            d->use();
            QVERIFY(!shotTitled(*d, QStringLiteral("Launch shot 0")));
            QCOMPARE(d->images().size(), 1);
        }
    }

    // Three devices in step, all offline: A deletes a shoot of four pictured
    // shots, B ticks one of them and C replaces another's picture, the last
    // edit. Whatever order their passes come in, B's tick keeps the shoot and
    // C's picture stands on every device and the server beside the others.
    void latestPictureOfAKeptShootStandsInEveryOrder_data()
    {
        QTest::addColumn<QString>("order");
        for (const char *order : {"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"})
            QTest::newRow(order) << QString::fromLatin1(order);
    }
    void latestPictureOfAKeptShootStandsInEveryOrder()
    {
        QFETCH(QString, order);
        Device a = makeDevice(), b = makeDevice(), c = makeDevice();
        const QList<SyncDevice *> devices{a.device.get(), b.device.get(), c.device.get()};
        addShoot(*a.device, QStringLiteral("Kept"), 4);
        for (int i = 0; i < 4; ++i)
            shotTitled(*a.device, QStringLiteral("Kept shot %1").arg(i))->setStoryboard(picture(40 + i));
        // Two rounds: each device's first pass writes the row, the second finds all in step.
        for (int round = 0; round < 2; ++round)
            for (SyncDevice *d : devices)
                QVERIFY2(d->sync(), qPrintable(d->pass().failure()));
        QCOMPARE(c.device->images().size(), 4);

        a.device->use();
        a.device->context()->remove(shotTitled(*a.device, QStringLiteral("Kept shot 0"))->shoot());
        b.device->use();
        shotTitled(*b.device, QStringLiteral("Kept shot 0"))->setDone(true);
        c.device->use();
        shotTitled(*c.device, QStringLiteral("Kept shot 1"))->setStoryboard(picture(50));
        const QMap<QString, QByteArray> expected = c.device->images();

        for (const QChar name : order) {
            SyncDevice *d = devices.at(name.unicode() - u'A');
            QVERIFY2(d->sync(), qPrintable(d->pass().failure()));
        }
        // Each then takes what the others sent.
        for (int round = 0; round < 2; ++round)
            for (SyncDevice *d : devices)
                QVERIFY2(d->sync(), qPrintable(d->pass().failure()));
        for (SyncDevice *d : devices) {
            d->use();
            QCOMPARE(d->images(), expected);
            QVERIFY(shotTitled(*d, QStringLiteral("Kept shot 0"))->done());
        }
        QCOMPARE(server->objectPaths(bucket).size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(server->object(bucket, uid + u'/' + it.key()), it.value());
        verifyConverged(*a.device, *b.device);
        verifyConverged(*a.device, *c.device);
    }

    // A deletes a shot while B's new picture for it is on its way: A's pass,
    // done before the upload reaches the server, removes the object A knew,
    // and B's lands after it. B, which sent it, removes it once it sees the
    // shot gone; only the other shot's object stays.
    void pictureSentAsItsShotIsDeletedLeavesTheServer()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        for (int i = 0; i < 2; ++i)
            shotTitled(*a.device, QStringLiteral("Launch shot %1").arg(i))->setStoryboard(picture(60 + i));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        const QString kept = uid + u'/' + shotTitled(*a.device, QStringLiteral("Launch shot 1"))->syncIDText();
        a.device->context()->remove(shotTitled(*a.device, QStringLiteral("Launch shot 0")));
        b.device->use();
        shotTitled(*b.device, QStringLiteral("Launch shot 0"))->setStoryboard(picture(62));

        Hooked::Hooks hooks;
        bool aSynced = false;
        hooks.beforeEachUpload = [&](const QString &) {
            if (std::exchange(aSynced, true))
                return;
            QVERIFY(a.device->sync());
            b.device->use();
        };
        b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QVERIFY(aSynced);
        b.device->setClient(std::make_unique<BackendSyncAdapter>(b.client.get()));

        for (int round = 0; round < 2; ++round)
            for (SyncDevice *d : {a.device.get(), b.device.get()})
                QVERIFY2(d->sync(), qPrintable(d->pass().failure()));
        QCOMPARE(server->objectPaths(bucket), QStringList{kept});
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            d->use();
            QVERIFY(!shotTitled(*d, QStringLiteral("Launch shot 0")));
            QCOMPARE(d->images().size(), 1);
        }
        verifyConverged(*a.device, *b.device);
    }

    // B deletes a pictured shot, or its whole shoot, and edits every other
    // shoot. While A's pass applies that a slice at a time, the user on A
    // picks a new picture for the shot, at a turn of the event loop between
    // two slices, before the pass reaches its shoot. The pick is an edit of
    // the shot: shot and picture stay on A and come back on B and the server.
    void picturePickedWhileADeletionAppliesStays_data()
    {
        QTest::addColumn<bool>("wholeShoot");
        QTest::newRow("shot deleted") << false;
        QTest::newRow("shoot deleted") << true;
    }
    void picturePickedWhileADeletionAppliesStays()
    {
        QFETCH(bool, wholeShoot);
        const QString title = QStringLiteral("Last shot 1");
        Device a = makeDevice(), b = makeDevice();
        // Enough shoots that applying them all takes several slices.
        for (int i = 0; i < 200; ++i)
            addShoot(*a.device, QStringLiteral("Shoot %1").arg(i), 30);
        addShoot(*a.device, QStringLiteral("Last"), 2);
        shotTitled(*a.device, title)->shoot()->setCreatedAt(QDateTime(QDate(2030, 1, 1), QTime(9, 0)));
        for (int i = 0; i < 2; ++i)
            shotTitled(*a.device, QStringLiteral("Last shot %1").arg(i))->setStoryboard(picture(70 + i));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());

        for (Shoot *shoot : b.device->context()->fetch<Shoot>())
            shoot->setNotes(QStringLiteral("from B"));
        deleteShot(*b.device, title, wholeShoot);
        QVERIFY(b.device->sync());

        a.device->use();
        const QByteArray pick = picture(72);
        bool picked = false, beforeItsTurn = false;
        QObject receiver;
        QObject::connect(a.device->context(), &ModelContext::didChange, &receiver, [&](const RecordSchema *) {
            if (std::exchange(picked, true))
                return;
            // The pass has begun applying; the pick comes at the event loop's next turn.
            QTimer::singleShot(0, &receiver, [&] {
                if (Shot *shot = shotTitled(*a.device, title)) {
                    beforeItsTurn = true;
                    shot->setStoryboard(pick);
                }
            });
        });
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QObject::disconnect(a.device->context(), nullptr, &receiver, nullptr);
        QVERIFY(picked);
        QVERIFY2(beforeItsTurn, "the pick came after the pass reached the shot");
        QVERIFY(shotTitled(*a.device, title));
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), std::optional(pick));

        verifyPictureCameBack(a, b, title, pick);
    }

    // B deletes a pictured shot, or its whole shoot. On A the user has picked
    // a 45 MP photo for that shot, through the editor's own picker, and the
    // pick is still being made when A's pass applies B's copy: the picker's
    // one thread is busy with an earlier pick until the pass has written the
    // shoots. The pick under way is an edit of the shot: the shot stays on A,
    // the picture lands in it, and both come back on B and the server.
    void pictureBeingPickedWhileADeletionAppliesStays_data()
    {
        QTest::addColumn<bool>("wholeShoot");
        QTest::newRow("shot deleted") << false;
        QTest::newRow("shoot deleted") << true;
    }
    void pictureBeingPickedWhileADeletionAppliesStays()
    {
        QFETCH(bool, wholeShoot);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString photo = folder.filePath(QStringLiteral("harbour.png"));
        QVERIFY(largePhoto(photo));
        const QString title = QStringLiteral("Launch shot 1");
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        for (int i = 0; i < 2; ++i)
            shotTitled(*a.device, QStringLiteral("Launch shot %1").arg(i))->setStoryboard(picture(80 + i));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        deleteShot(*b.device, title, wholeShoot);
        QVERIFY(b.device->sync());

        a.device->use();
        auto earlier = std::make_shared<QSemaphore>();
        bool released = false;
        auto release = [&] {
            if (!std::exchange(released, true))
                earlier->release();
        };
        // Whatever happens, the picker's thread is let go and its work done
        // before the test ends.
        const auto done = qScopeGuard([&] {
            release();
            StoryboardPick::pool()->waitForDone();
        });
        StoryboardPick::pool()->start([earlier] { earlier->acquire(); });
        StoryboardPick picker;
        picker.setShot(shotTitled(*a.device, title));
        QSignalSpy finished(&picker, &StoryboardPick::finished);
        picker.pick(QUrl::fromLocalFile(photo));
        QVERIFY(picker.busy());

        Hooked::Hooks hooks;
        hooks.beforeFirstListing = [&]() -> QCoro::Task<> {
            release();
            co_return;
        };
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        a.device->setClient(std::make_unique<BackendSyncAdapter>(a.client.get()));
        QVERIFY(released);
        QVERIFY2(shotTitled(*a.device, title), "the shot was removed while its picture was being picked");
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 300000);
        QCOMPARE(finished.at(0).at(0).toString(), QString());
        const std::optional<QByteArray> picked = shotTitled(*a.device, title)->storyboard();
        QVERIFY(picked && *picked != picture(81));

        verifyPictureCameBack(a, b, title, *picked);
    }

    // A and B both replace one picture. B's send is stored first; before B
    // lists the folder, A's send of that shot is stored over it. B's listing
    // shows A's object, which B must not take for its own: A's picture, the
    // later change, stands on both devices and on the server. A's picture has
    // the length of B's or another.
    void laterSendOfOnePictureStandsOnBoth_data()
    {
        QTest::addColumn<QByteArray>("onA");
        QTest::newRow("same length") << png(3);
        QTest::newRow("other length") << picture(3, "JPG");
    }
    void laterSendOfOnePictureStandsOnBoth()
    {
        QFETCH(QByteArray, onA);
        Device a = makeDevice(), b = makeDevice();
        const QString title = QStringLiteral("Launch shot 0");
        const QString id = pictureOnBoth(a, b);
        QVERIFY(!id.isEmpty());
        QCOMPARE(png(2).size() == onA.size(), QTest::currentDataTag() == QLatin1String("same length"));
        a.device->use();
        shotTitled(*a.device, title)->setStoryboard(onA);
        b.device->use();
        shotTitled(*b.device, title)->setStoryboard(png(2));

        Hooked::Hooks hooks;
        bool aSent = false;
        hooks.afterEachUpload = [&](const QString &) {
            if (std::exchange(aSent, true))
                return;
            QVERIFY(a.device->sync());
            b.device->use();
        };
        b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QVERIFY(aSent);
        QCOMPARE(server->object(bucket, uid + u'/' + id), onA);

        b.device->setClient(std::make_unique<BackendSyncAdapter>(b.client.get()));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), std::optional(onA));
        QCOMPARE(shotTitled(*b.device, title)->storyboard(), std::optional(onA));
        QCOMPARE(server->object(bucket, uid + u'/' + id), onA);
    }

    // A picture B sent in a pass that failed is never sent again over the newer
    // one A put there since: A's stays on the server and reaches B. B's passes
    // keep failing on a picture it cannot fetch, or the answer to B's upload is
    // lost after the server stored it.
    void pictureSentInAFailedPassIsNotSentAgain_data()
    {
        QTest::addColumn<bool>("answerLost");
        QTest::newRow("every pass fails later") << false;
        QTest::newRow("the upload's answer is lost") << true;
    }
    void pictureSentInAFailedPassIsNotSentAgain()
    {
        QFETCH(bool, answerLost);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        // The shot whose picture B cannot fetch comes last in the folder, so
        // each of B's passes gets as far as the other shot before it fails.
        QStringList titles{QStringLiteral("Launch shot 0"), QStringLiteral("Launch shot 1")};
        std::sort(titles.begin(), titles.end(), [&](const QString &x, const QString &y) {
            return shotTitled(*a.device, x)->syncIDText() < shotTitled(*a.device, y)->syncIDText();
        });
        const QString shared = titles.at(0), broken = titles.at(1);
        const QString sharedPath = uid + u'/' + shotTitled(*a.device, shared)->syncIDText();
        a.device->use();
        shotTitled(*a.device, shared)->setStoryboard(png(1));
        shotTitled(*a.device, broken)->setStoryboard(png(9));
        QVERIFY(a.device->sync());
        if (!answerLost)
            server->failNext(BackendStandIn::Fault::http500, 1000, shotTitled(*a.device, broken)->syncIDText());
        QCOMPARE(b.device->sync(), answerLost);

        b.device->use();
        shotTitled(*b.device, shared)->setStoryboard(png(2));
        // The network stack sends a request again on a dropped connection: each try is dropped.
        if (answerLost)
            server->failNext(BackendStandIn::Fault::dropAfterApply, 10, shotTitled(*a.device, shared)->syncIDText());
        QVERIFY(!b.device->sync());
        if (answerLost)
            server->clearFaults();
        QCOMPARE(server->object(bucket, sharedPath), png(2));
        a.device->use();
        shotTitled(*a.device, shared)->setStoryboard(png(3));
        QVERIFY(a.device->sync());
        QCOMPARE(server->object(bucket, sharedPath), png(3));

        QCOMPARE(b.device->sync(), answerLost);
        QVERIFY(a.device->sync());
        QCOMPARE(server->object(bucket, sharedPath), png(3));
        QCOMPARE(shotTitled(*a.device, shared)->storyboard(), std::optional(png(3)));
        QCOMPARE(shotTitled(*b.device, shared)->storyboard(), std::optional(png(3)));

        server->clearFaults();
        QVERIFY(b.device->sync());
        QCOMPARE(b.device->images(), a.device->images());
    }

    // A kill (a crash, the power gone) in the middle of B's pass, right after B
    // fetched A's new picture of one shot or took off it a picture A removed,
    // and before the store's next save: B starts again with the shot as it was
    // and must not take it for a change of its own. A's pictures stay as A
    // left them, on the server and on both devices.
    void killAfterAnExchangeTakesNothingBack_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("after a download") << false;
        QTest::newRow("after a removal") << true;
    }
    void killAfterAnExchangeTakesNothingBack()
    {
        QFETCH(bool, removed);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        const QString titles[] = {QStringLiteral("Launch shot 0"), QStringLiteral("Launch shot 1")};
        shotTitled(*a.device, titles[0])->setStoryboard(png(1));
        shotTitled(*a.device, titles[1])->setStoryboard(png(2));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QCOMPARE(b.device->images().size(), 2);

        a.device->use();
        shotTitled(*a.device, titles[0])->setStoryboard(removed ? std::nullopt : std::optional(png(3)));
        shotTitled(*a.device, titles[1])->setStoryboard(removed ? std::nullopt : std::optional(png(4)));
        QVERIFY(a.device->sync());
        const auto onA = a.device->images();

        // B asks for each of the two objects in turn; the kill comes as it asks
        // for the second, when the first has been dealt with.
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        int asked = 0;
        Hooked::Hooks hooks;
        hooks.beforeEachDownload = [&](const QString &) {
            if (++asked == 2)
                b.device->killSnapshot(killed.path());
        };
        b.device->use();
        // The store's next save is not due before the kill.
        b.device->context()->setAutosaveDelay(3600 * 1000);
        b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QCOMPARE(asked, 2);

        QVERIFY(b.device->restartFrom(killed.path()));
        b.device->setClient(std::make_unique<BackendSyncAdapter>(b.client.get()));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QVERIFY(a.device->sync());
        QCOMPARE(a.device->images(), onA);
        QCOMPARE(b.device->images(), onA);
        QCOMPARE(server->objectPaths(bucket).size(), onA.size());
        for (Shot *shot : a.device->context()->fetch<Shot>())
            if (shot->storyboard())
                QCOMPARE(server->object(bucket, uid + u'/' + shot->syncIDText()), *shot->storyboard());
    }

    // B replaces a picture both devices hold, and its send arrives, but B does
    // not learn so: a kill as the picture leaves (before the store's next
    // save), or the answer lost. A then takes B's picture and replaces it,
    // removes it, or leaves it. B's next pass sends nothing again, and what A
    // did stands on the server and on both devices.
    void sendOfUnknownOutcomeTakesNothingBack_data()
    {
        QTest::addColumn<bool>("kill");
        QTest::addColumn<int>("elsewhere"); // A's picture afterwards: 0 removed, -1 B's left as it is
        QTest::newRow("killed, then replaced elsewhere") << true << 3;
        QTest::newRow("killed, then removed elsewhere") << true << 0;
        QTest::newRow("killed, nothing else") << true << -1;
        QTest::newRow("answer lost, then replaced elsewhere") << false << 3;
        QTest::newRow("answer lost, then removed elsewhere") << false << 0;
        QTest::newRow("answer lost, nothing else") << false << -1;
    }
    void sendOfUnknownOutcomeTakesNothingBack()
    {
        QFETCH(bool, kill);
        QFETCH(int, elsewhere);
        Device a = makeDevice(), b = makeDevice();
        const QString title = QStringLiteral("Launch shot 0");
        const QString id = pictureOnBoth(a, b);
        QVERIFY(!id.isEmpty());
        const QString path = uid + u'/' + id;

        b.device->use();
        shotTitled(*b.device, title)->setStoryboard(png(2));
        QVERIFY(b.device->context()->save());
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        if (kill) {
            b.device->context()->setAutosaveDelay(3600 * 1000);
            Hooked::Hooks hooks;
            hooks.beforeEachUpload = [&](const QString &) { b.device->killSnapshot(killed.path()); };
            b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
            QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        } else {
            // The network stack sends a request again on a dropped connection: each try is dropped.
            server->failNext(BackendStandIn::Fault::dropAfterApply, 10, id);
            QVERIFY(!b.device->sync());
            server->clearFaults();
        }
        QCOMPARE(server->object(bucket, path), png(2));

        QVERIFY(a.device->sync());
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), std::optional(png(2)));
        a.device->use();
        if (elsewhere >= 0)
            shotTitled(*a.device, title)->setStoryboard(elsewhere ? std::optional(png(elsewhere)) : std::nullopt);
        QVERIFY(a.device->sync());
        const auto onA = a.device->images();

        if (kill) {
            QVERIFY(b.device->restartFrom(killed.path()));
            b.device->setClient(std::make_unique<BackendSyncAdapter>(b.client.get()));
        }
        server->clearRequests();
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        const qsizetype sentAgain =
            server->requests("POST", QStringLiteral("/storage/v1/object/") + bucket + u'/').size();
        QVERIFY(a.device->sync());
        QCOMPARE(a.device->images(), onA);
        QCOMPARE(b.device->images(), onA);
        QCOMPARE(server->objectPaths(bucket).size(), onA.size());
        if (!onA.isEmpty())
            QCOMPARE(server->object(bucket, path), onA.first());
        QCOMPARE(sentAgain, 0);
    }

    // The same kill in the first pass of a device, whose bookkeeping names
    // the user only from this pass on: A's newer picture stands.
    void killInAFirstPassTakesNothingBack()
    {
        Device a = makeDevice(), b = makeDevice();
        QVERIFY(a.device->sync());
        addShoot(*b.device, QStringLiteral("Mine"), 1);
        const QString title = QStringLiteral("Mine shot 0");
        shotTitled(*b.device, title)->setStoryboard(png(2));
        QVERIFY(b.device->context()->save());
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        Hooked::Hooks hooks;
        hooks.beforeEachUpload = [&](const QString &) { b.device->killSnapshot(killed.path()); };
        b.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(b.client.get()), hooks));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));

        QVERIFY(a.device->sync());
        a.device->use();
        shotTitled(*a.device, title)->setStoryboard(png(3));
        QVERIFY(a.device->sync());

        QVERIFY(b.device->restartFrom(killed.path()));
        b.device->setClient(std::make_unique<BackendSyncAdapter>(b.client.get()));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QVERIFY(a.device->sync());
        const QString path = uid + u'/' + shotTitled(*a.device, title)->syncIDText();
        QCOMPARE(server->object(bucket, path), png(3));
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), std::optional(png(3)));
        QCOMPARE(shotTitled(*b.device, title)->storyboard(), std::optional(png(3)));
    }

    // A device that dies in the middle of its pass starts again from what its
    // disk held then: at each moment of the pass in turn, each request taken
    // by the server and each save. Offline, B deletes a shoot of pictured
    // shots, or one of them, and A ticks that shot, which keeps it; B's pass
    // comes first, or A's. Whichever of the two dies, wherever, the shot stays
    // ticked and every picture ends on both devices and on the server. (A shot
    // deleted on B and kept on A stays only when A's pass comes last: B's
    // shoot, written after A's, would win.)
    void deathAnywhereInAPassLosesNoPicture_data()
    {
        QTest::addColumn<bool>("wholeShoot"); // else the ticked shot alone
        QTest::addColumn<bool>("deleterFirst");
        QTest::addColumn<bool>("keeperDies"); // else the device that deleted
        QTest::newRow("shoot deleted first; keeper dies") << true << true << true;
        QTest::newRow("shot deleted first; keeper dies") << false << true << true;
        QTest::newRow("shoot deleted first; deleter dies") << true << true << false;
        QTest::newRow("shot ticked first; deleter dies") << true << false << false;
    }
    void deathAnywhereInAPassLosesNoPicture()
    {
        QFETCH(bool, wholeShoot);
        QFETCH(bool, deleterFirst);
        QFETCH(bool, keeperDies);
        const QString ticked = QStringLiteral("Kept shot 1");
        // Each moment in turn, until the pass ends before the death comes.
        for (int at = 1;; ++at) {
            QVERIFY(at < 100);
            const QString email = QStringLiteral("death%1@example.com").arg(at);
            uid = server->addUser(email);
            Device a = makeDevice(email), b = makeDevice(email);
            addShoot(*a.device, QStringLiteral("Kept"), 2);
            for (int i = 0; i < 2; ++i)
                shotTitled(*a.device, QStringLiteral("Kept shot %1").arg(i))->setStoryboard(picture(30 + i));
            QVERIFY(a.device->sync());
            QVERIFY(b.device->sync());
            QVERIFY(a.device->sync());
            const QMap<QString, QByteArray> expected = a.device->images();
            QCOMPARE(b.device->images(), expected);

            a.device->use();
            shotTitled(*a.device, ticked)->setDone(true);
            QVERIFY(a.device->context()->save());
            b.device->use();
            if (wholeShoot)
                b.device->context()->remove(b.device->context()->fetch<Shoot>().at(0));
            else
                b.device->context()->remove(shotTitled(*b.device, ticked));
            QVERIFY(b.device->context()->save());

            Device &dying = keeperDies ? a : b;
            QTemporaryDir killed;
            QVERIFY(killed.isValid());
            dying.device->use();
            // No automatic save comes to its rescue before the death.
            dying.device->context()->setAutosaveDelay(3600 * 1000);
            auto *death = new DiesAt(std::make_unique<BackendSyncAdapter>(dying.client.get()), dying.device.get(), at,
                                     killed.path());
            dying.device->setClient(std::unique_ptr<SyncBackend>(death));
            (deleterFirst ? b : a).device->sync();
            (deleterFirst ? a : b).device->sync();
            const bool died = death->died();
            dying.device->setClient(std::make_unique<BackendSyncAdapter>(dying.client.get()));
            if (died)
                QVERIFY(dying.device->restartFrom(killed.path()));

            const QString where = QStringLiteral("died at moment %1").arg(at);
            for (Device *d : {&dying, &a, &b, &a})
                QVERIFY2(d->device->sync(), qPrintable(where + QStringLiteral(": ") + d->device->pass().failure()));
            for (SyncDevice *d : {a.device.get(), b.device.get()}) {
                QVERIFY2(d->images() == expected,
                         qPrintable(where + QStringLiteral(": %1 of 2 pictures").arg(d->images().size())));
                QVERIFY2(shotTitled(*d, ticked) && shotTitled(*d, ticked)->done(), qPrintable(where));
            }
            // The server holds one account for each death.
            QCOMPARE(server->objectPaths(bucket).filter(uid + u'/').size(), expected.size());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(server->object(bucket, uid + u'/' + it.key()), it.value());
            verifyConverged(*a.device, *b.device);
            if (!died)
                break;
        }
    }

    // A's data folder fills up while A and B are in step: a pass on A with
    // nothing to send cannot write its cache (or, with the cache kept
    // elsewhere, its marks in the preferences), so it does not say it is in
    // step, and the files stay whole. Once there is room again, A starts
    // again from its disk, B ticks a shot of one shoot and retitles it, A
    // ticks a shot of the other, and each syncs: nothing B did is undone on
    // A, on B or on the server.
    void fullDataFolderUndoesNothing_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("cacheElsewhere");
        QTest::addColumn<QString>("unwritten");
        QTest::newRow("no room") << qint64(0) << false << "Could not write the sync cache";
        QTest::newRow("one block") << qint64(4096) << false << "Could not write the sync cache";
        QTest::newRow("marks, no room") << qint64(0) << true << "Could not write the sync marks";
    }
    void fullDataFolderUndoesNothing()
    {
        QFETCH(qint64, room);
        QFETCH(bool, cacheElsewhere);
        QFETCH(QString, unwritten);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("First"), 12);
        addShoot(*a.device, QStringLiteral("Second"), 12);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());

        // A's data folder on a drive of its own, as it was.
        const QString folder = QFileInfo(a.device->pass().cachePath()).absolutePath();
        QTemporaryDir aside;
        QVERIFY(aside.isValid());
        a.device->killSnapshot(aside.path());
        SmallDrive drive(folder, 1024 * 1024);
        if (!drive.why().isEmpty())
            QSKIP(qPrintable(drive.why()));
        QVERIFY(a.device->restartFrom(aside.path()));
        QTemporaryDir elsewhere;
        if (cacheElsewhere) {
            const QString moved = elsewhere.filePath(QStringLiteral("sync-cache.json"));
            QVERIFY(QFile::rename(a.device->pass().cachePath(), moved));
            a.device->pass().setCachePath(moved);
        }
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        auto contents = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QString cacheFile = a.device->pass().cachePath();
        const QString prefsFile = QDir(folder).filePath(QStringLiteral("prefs.ini"));
        const QByteArray cacheBefore = contents(cacheFile), prefsBefore = contents(prefsFile);
        // Small enough that a buffered write meets the full drive only as it closes.
        const QByteArray &filling = cacheElsewhere ? prefsBefore : cacheBefore;
        QVERIFY2(filling.size() > room && filling.size() < 16 * 1024, qPrintable(QString::number(filling.size())));
        const SyncMeta metaBefore = a.device->meta();

        QVERIFY(drive.fill(room));
        QVERIFY(!a.device->sync());
        QCOMPARE(a.device->pass().failure(), StoreError::fromErrno(ENOSPC, unwritten).text());
        QCOMPARE(contents(cacheFile), cacheBefore);
        QCOMPARE(contents(prefsFile), prefsBefore);

        // Room again, and A starts from what its disk holds.
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))));
        QTemporaryDir stopped;
        QVERIFY(stopped.isValid());
        a.device->killSnapshot(stopped.path());
        QVERIFY(a.device->restartFrom(stopped.path()));
        QCOMPARE(a.device->meta(), metaBefore);
        b.device->use();
        shotTitled(*b.device, QStringLiteral("First shot 0"))->setDone(true);
        shotTitled(*b.device, QStringLiteral("First shot 0"))->shoot()->setTitle(QStringLiteral("First, retitled"));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        a.device->use();
        shotTitled(*a.device, QStringLiteral("Second shot 0"))->setDone(true);
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            QVERIFY(shotTitled(*d, QStringLiteral("First shot 0"))->done());
            QCOMPARE(shotTitled(*d, QStringLiteral("First shot 0"))->shoot()->title(),
                     QStringLiteral("First, retitled"));
            QVERIFY(shotTitled(*d, QStringLiteral("Second shot 0"))->done());
        }
        verifyConverged(*a.device, *b.device);
    }

    // A keeps a shoot over B's deletion with a tick while its disk is full: the
    // bookkeeping of the kept shots cannot be saved, so the row that keeps the
    // shoot does not leave either. Started again from its disk once there is
    // room, A loses no picture, and neither does B.
    void fullDiskHoldsTheRowBack()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Kept"), 2);
        for (int i = 0; i < 2; ++i)
            shotTitled(*a.device, QStringLiteral("Kept shot %1").arg(i))->setStoryboard(picture(40 + i));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        const QMap<QString, QByteArray> expected = a.device->images();
        b.device->use();
        b.device->context()->remove(b.device->context()->fetch<Shoot>().at(0));
        QVERIFY(b.device->sync());
        a.device->use();
        shotTitled(*a.device, QStringLiteral("Kept shot 1"))->setDone(true);
        QVERIFY(a.device->context()->save());
        const QJsonValue rowBefore = server->rowValue(uid, QStringLiteral("shoots"));

        {
            FullDisk full;
            QVERIFY(!a.device->sync());
        }
        QCOMPARE(server->rowValue(uid, QStringLiteral("shoots")), rowBefore);
        QTemporaryDir stopped;
        QVERIFY(stopped.isValid());
        a.device->killSnapshot(stopped.path());
        QVERIFY(a.device->restartFrom(stopped.path()));
        for (SyncDevice *d : {a.device.get(), b.device.get(), a.device.get()})
            QVERIFY2(d->sync(), qPrintable(d->pass().failure()));
        QCOMPARE(a.device->images(), expected);
        QCOMPARE(b.device->images(), expected);
        QCOMPARE(server->objectPaths(bucket).size(), expected.size());
    }

    // B replaces a picture; before A fetches it, the user picks a newer one on
    // A, whose send never arrives: refused, or A killed before it leaves; or
    // it arrives and A is killed before the answer is kept, or its answer is
    // lost. Or B removes the old picture after A's refused send. A's picture
    // stands on A, on B and on the server.
    void newerPictureStandsAfterItsSendFailed_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("removedElsewhere"); // B removes the old picture instead of replacing it
        QTest::newRow("refused") << "refused" << false;
        QTest::newRow("killed before it leaves") << "killed before" << false;
        QTest::newRow("killed after it arrived") << "killed after" << false;
        QTest::newRow("answer lost") << "answer lost" << false;
        QTest::newRow("refused, then removed elsewhere") << "refused" << true;
    }
    void newerPictureStandsAfterItsSendFailed()
    {
        QFETCH(QString, failure);
        QFETCH(bool, removedElsewhere);
        Device a = makeDevice(), b = makeDevice();
        const QString title = QStringLiteral("Launch shot 0");
        const QString id = pictureOnBoth(a, b);
        QVERIFY(!id.isEmpty());
        const QString path = uid + u'/' + id;
        auto changeOnB = [&] {
            b.device->use();
            shotTitled(*b.device, title)->setStoryboard(removedElsewhere ? std::nullopt : std::optional(png(2)));
            QVERIFY(b.device->sync());
        };
        if (!removedElsewhere)
            changeOnB();

        a.device->use();
        shotTitled(*a.device, title)->setStoryboard(png(3));
        QVERIFY(a.device->context()->save());
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        const bool kill = failure.startsWith(QLatin1String("killed"));
        if (kill) {
            a.device->context()->setAutosaveDelay(3600 * 1000);
            Hooked::Hooks hooks;
            if (failure == QLatin1String("killed before")) {
                hooks.uploadLeaves = [&](const QString &) {
                    a.device->killSnapshot(killed.path());
                    return false;
                };
            } else {
                hooks.afterEachUpload = [&](const QString &) { a.device->killSnapshot(killed.path()); };
            }
            a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
            a.device->sync();
            QVERIFY(a.device->restartFrom(killed.path()));
            a.device->setClient(std::make_unique<BackendSyncAdapter>(a.client.get()));
        } else {
            // The network stack sends a request again on a dropped connection: each try is dropped.
            const bool refused = failure == QLatin1String("refused");
            server->failNext(refused ? BackendStandIn::Fault::http500 : BackendStandIn::Fault::dropAfterApply,
                             refused ? 1 : 10, id);
            QVERIFY(!a.device->sync());
            server->clearFaults();
        }
        if (removedElsewhere)
            changeOnB();

        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        QCOMPARE(server->object(bucket, path), png(3));
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), std::optional(png(3)));
        QCOMPARE(shotTitled(*b.device, title)->storyboard(), std::optional(png(3)));
    }

    // A's new picture (3) over one both devices hold (1): its send ends one
    // way or another, B then does nothing, replaces the picture (2) or
    // removes it, and A keeps its picture, removes it or picks another (4).
    // After the next passes both devices and the server hold the picture
    // that stands (0 for none).
    void eachWayASendEndsThroughTwoDevices_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("onB");
        QTest::addColumn<QString>("thenOnA");
        QTest::addColumn<int>("stands");
        const auto row = [](const char *end, const char *onB, const char *thenOnA, int stands) {
            QTest::addRow("%s; B %s; A %s", end, onB, thenOnA) << end << onB << thenOnA << stands;
        };
        row("refused", "does nothing", "removes", 0);
        row("killed before it leaves", "does nothing", "keeps", 3);
        row("killed before it leaves", "does nothing", "removes", 0);
        row("killed before it leaves", "replaces", "keeps", 2);
        row("killed before it leaves", "replaces", "removes", 2);
        row("killed before it leaves", "removes", "keeps", 0);
        row("killed after it arrived", "does nothing", "removes", 0);
        row("killed after it arrived", "removes", "keeps", 0);
        row("killed after it arrived", "replaces", "picks another", 4);
        row("answer lost", "does nothing", "removes", 0);
        row("answer lost", "replaces", "keeps", 2);
        row("listing failed", "does nothing", "keeps", 3);
        row("listing failed", "does nothing", "removes", 0);
        row("listing failed", "replaces", "keeps", 2);
        row("listing failed", "removes", "keeps", 0);
        row("killed before the listing", "removes", "keeps", 0);
    }
    void eachWayASendEndsThroughTwoDevices()
    {
        QFETCH(QString, end);
        QFETCH(QString, onB);
        QFETCH(QString, thenOnA);
        QFETCH(int, stands);
        Device a = makeDevice(), b = makeDevice();
        const QString title = QStringLiteral("Launch shot 0");
        const QString id = pictureOnBoth(a, b);
        QVERIFY(!id.isEmpty());

        a.device->use();
        shotTitled(*a.device, title)->setStoryboard(png(3));
        QVERIFY(a.device->context()->save());
        QTemporaryDir killed;
        QVERIFY(killed.isValid());
        Hooked::Hooks hooks;
        int listings = 0;
        if (end == QLatin1String("refused")) {
            server->failNext(BackendStandIn::Fault::http500, 1, id);
        } else if (end == QLatin1String("killed before it leaves")) {
            hooks.uploadLeaves = [&](const QString &) {
                a.device->killSnapshot(killed.path());
                return false;
            };
        } else if (end == QLatin1String("killed after it arrived")) {
            hooks.afterEachUpload = [&](const QString &) { a.device->killSnapshot(killed.path()); };
        } else if (end == QLatin1String("answer lost")) {
            // The network stack sends a request again on a dropped connection: each try is dropped.
            server->failNext(BackendStandIn::Fault::dropAfterApply, 10, id);
        } else if (end == QLatin1String("listing failed")) {
            hooks.afterEachUpload = [this](const QString &) {
                server->failNext(BackendStandIn::Fault::http500, 1, QStringLiteral("/storage/v1/object/list/"));
            };
        } else {
            hooks.beforeEachListing = [&] {
                if (++listings == 2)
                    a.device->killSnapshot(killed.path());
            };
        }
        const bool kill = end.startsWith(QLatin1String("killed"));
        if (kill)
            a.device->context()->setAutosaveDelay(3600 * 1000);
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
        a.device->sync();
        server->clearFaults();
        a.device->setClient(std::make_unique<BackendSyncAdapter>(a.client.get()));
        if (kill)
            QVERIFY(a.device->restartFrom(killed.path()));

        QVERIFY(b.device->sync());
        if (onB != QLatin1String("does nothing")) {
            b.device->use();
            shotTitled(*b.device, title)
                ->setStoryboard(onB == QLatin1String("replaces") ? std::optional(png(2)) : std::nullopt);
            QVERIFY(b.device->sync());
        }
        a.device->use();
        if (thenOnA == QLatin1String("removes"))
            shotTitled(*a.device, title)->setStoryboard(std::nullopt);
        else if (thenOnA == QLatin1String("picks another"))
            shotTitled(*a.device, title)->setStoryboard(png(4));

        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        const std::optional<QByteArray> expected = stands ? std::optional(png(stands)) : std::nullopt;
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), expected);
        QCOMPARE(shotTitled(*b.device, title)->storyboard(), expected);
        QCOMPARE(server->objectPaths(bucket).size(), stands ? 1 : 0);
        if (expected)
            QCOMPARE(server->object(bucket, uid + u'/' + id), *expected);
    }

    // A device new to the account takes the shots of many pictures from B
    // but none of the pictures yet; then the user picks a new picture for
    // every shot there. Its sends are cut by eight kills at random, before a
    // request leaves or after it arrived, with B syncing in between. Every
    // shot ends with the new picture on both devices and the server.
    void firstSyncCutByKillsEndsWithTheNewestPictures_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 3") << 3u;
    }
    void firstSyncCutByKillsEndsWithTheNewestPictures()
    {
        QFETCH(quint32, seed);
        const int count = 160;
        Device a = makeDevice(), b = makeDevice();
        addShoot(*b.device, QStringLiteral("Launch"), count);
        b.device->use();
        QHash<QString, int> numberOf; // title -> n
        for (int i = 0; i < count; ++i) {
            const QString title = QStringLiteral("Launch shot %1").arg(i);
            numberOf.insert(title, i);
        }
        for (Shot *shot : b.device->context()->fetch<Shot>())
            shot->setStoryboard(png(numberOf.value(shot->title())));
        QVERIFY(b.device->sync());

        // A takes the shots; its listing fails before any picture comes.
        server->failNext(BackendStandIn::Fault::http500, 1, QStringLiteral("/storage/v1/object/list/"));
        QVERIFY(!a.device->sync());
        QCOMPARE(a.device->context()->fetch<Shot>().size(), qsizetype(count));
        a.device->use();
        for (Shot *shot : a.device->context()->fetch<Shot>())
            shot->setStoryboard(png(count + numberOf.value(shot->title())));
        QVERIFY(a.device->context()->save());

        QRandomGenerator random(seed);
        for (int kill = 0; kill < 8; ++kill) {
            QTemporaryDir killed;
            QVERIFY(killed.isValid());
            const int at = random.bounded(1, 24);
            const bool afterArrival = random.bounded(2);
            int uploads = 0;
            bool dead = false;
            Hooked::Hooks hooks;
            hooks.uploadLeaves = [&](const QString &) {
                if (dead)
                    return false;
                if (++uploads == at && !afterArrival) {
                    a.device->killSnapshot(killed.path());
                    dead = true;
                    return false;
                }
                return true;
            };
            hooks.afterEachUpload = [&](const QString &) {
                if (!dead && uploads == at && afterArrival) {
                    a.device->killSnapshot(killed.path());
                    dead = true;
                }
            };
            a.device->use();
            a.device->context()->setAutosaveDelay(3600 * 1000);
            a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
            a.device->sync();
            if (!dead)
                break; // the pass ended before the chosen upload
            QVERIFY(a.device->restartFrom(killed.path()));
            a.device->setClient(std::make_unique<BackendSyncAdapter>(a.client.get()));
            QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        }
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());

        QStringList wrong;
        for (SyncDevice *d : {a.device.get(), b.device.get()}) {
            for (Shot *shot : d->context()->fetch<Shot>()) {
                const QByteArray newest = png(count + numberOf.value(shot->title()));
                if (shot->storyboard() != std::optional(newest) ||
                    server->object(bucket, uid + u'/' + shot->syncIDText()) != newest)
                    wrong << shot->title();
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + u' ' + wrong.mid(0, 5).join(u',')));
    }

    // Pass 1 sends a new picture and fails before it lists the folder again.
    // Then the picture is replaced, and pass 2 fails on its upload with an
    // error that stored nothing; or the picture is removed. The next pass that
    // succeeds leaves the user's last edit on the server and on both devices.
    void editAfterAFailedPassIsKept_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("sendRefused");
        QTest::newRow("replaced, its send refused") << 2 << true;
        QTest::newRow("removed") << 0 << false;
    }
    void editAfterAFailedPassIsKept()
    {
        QFETCH(int, edit);
        QFETCH(bool, sendRefused);
        const std::optional<QByteArray> last = edit ? std::optional(png(edit)) : std::nullopt;
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 1);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        const QString title = QStringLiteral("Launch shot 0");
        const QString path = uid + u'/' + shotTitled(*a.device, title)->syncIDText();

        a.device->use();
        shotTitled(*a.device, title)->setStoryboard(png(1));
        Hooked::Hooks hooks;
        hooks.beforeEachUpload = [this](const QString &) {
            server->failNext(BackendStandIn::Fault::http500, 1, QStringLiteral("/storage/v1/object/list/"));
        };
        a.device->setClient(std::make_unique<Hooked>(std::make_unique<BackendSyncAdapter>(a.client.get()), hooks));
        QVERIFY(!a.device->sync());
        QCOMPARE(server->object(bucket, path), png(1));

        a.device->setClient(std::make_unique<BackendSyncAdapter>(a.client.get()));
        shotTitled(*a.device, title)->setStoryboard(last);
        if (sendRefused) {
            server->failNext(BackendStandIn::Fault::http500, 1, shotTitled(*a.device, title)->syncIDText());
            QVERIFY(!a.device->sync());
            QCOMPARE(server->object(bucket, path), png(1));
        }

        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(a.device->pass().state(), SyncPass::State::idle);
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), last);
        QCOMPARE(server->objectPaths(bucket).size(), last ? 1 : 0);
        if (last)
            QCOMPARE(server->object(bucket, path), *last);
        QVERIFY(b.device->sync());
        QCOMPARE(shotTitled(*b.device, title)->storyboard(), last);
        QVERIFY(a.device->sync());
        QCOMPARE(shotTitled(*a.device, title)->storyboard(), last);
    }

    // A picture on the server over the picture bound is left out of its shot on
    // this device, with a message naming the shoot and the shot; the rest of the
    // pass goes on, and the same object is not fetched again.
    void pictureOverTheBoundIsLeftOut_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shotName");
        QTest::newRow("33 MiB") << "bytes"
                                << "en"
                                << "shot “Launch shot 1” in “Launch”";
        QTest::newRow("25 megapixels") << "pixels"
                                       << "pt"
                                       << "plano “Launch shot 1” em “Launch”";
    }
    void pictureOverTheBoundIsLeftOut()
    {
        QFETCH(QString, shape);
        QFETCH(QString, language);
        QFETCH(QString, shotName);
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        a.device->use();
        a.device->context()->insert(
            new GearItem(QStringLiteral("Rode NTG5"), GearKind::shotgunMic, QString(), std::nullopt, false));
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(png(1));
        QVERIFY(a.device->sync());
        // Stored by a client that does not keep to the bound.
        server->putObject(bucket, uid + u'/' + shotTitled(*a.device, QStringLiteral("Launch shot 1"))->syncIDText(),
                          overTheBound(shape), "image/png");

        b.device->use();
        Preferences::instance().setAppLanguage(language);
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QVERIFY(gearNamed(*b.device, QStringLiteral("Rode NTG5")));
        QCOMPARE(shotTitled(*b.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(png(1)));
        QVERIFY(!shotTitled(*b.device, QStringLiteral("Launch shot 1"))->storyboard());
        const QString notice = b.device->pass().notice();
        QVERIFY2(notice.contains(shotName), qPrintable(notice));

        server->clearRequests();
        QVERIFY(b.device->sync());
        QCOMPARE(server->requests("GET", QStringLiteral("/storage/v1/object/")).size(), 0);
        QCOMPARE(b.device->pass().notice(), notice);
    }

    // A picture stored here over the bound is not sent, and says so; it stays
    // on its shot, also when another device gives that shot a picture.
    void pictureOverTheBoundIsNotSent()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 1);
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        a.device->use();
        const QByteArray huge = overTheBound(QStringLiteral("bytes"));
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(huge);
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY(server->objectPaths(bucket).isEmpty());
        QVERIFY2(a.device->pass().notice().contains(QStringLiteral("shot “Launch shot 0” in “Launch”")),
                 qPrintable(a.device->pass().notice()));

        b.device->use();
        shotTitled(*b.device, QStringLiteral("Launch shot 0"))->setStoryboard(png(3));
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        QCOMPARE(shotTitled(*a.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(huge));
    }

    // A server that answers at most 500 entries a page: the folder is still read
    // whole, and no picture is taken off a shot.
    void shortListingPagesTakeNoPicture()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 12);
        a.device->use();
        for (int i = 0; i < 12; ++i)
            shotTitled(*a.device, QStringLiteral("Launch shot %1").arg(i))->setStoryboard(png(i));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        QCOMPARE(b.device->images().size(), 12);
        // Objects of shots neither device knows, which spread the shots' own over the pages.
        for (int i = 0; i < 1200; ++i)
            server->putObject(bucket, uid + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces), "x");
        server->setListPageMost(500);
        server->clearRequests();

        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QVERIFY2(b.device->sync(), qPrintable(b.device->pass().failure()));
        QCOMPARE(a.device->images().size(), 12);
        QCOMPARE(b.device->images(), a.device->images());
        QCOMPARE(server->requests("DELETE", QStringLiteral("/storage/v1/object/")).size(), 0);
        QCOMPARE(server->objectPaths(bucket).size(), 1212);
    }

    // An object a listing left out is asked for itself before its picture is
    // taken off the shot: there, the picture stays; gone, it goes.
    void objectLeftOutOfAListingKeepsItsPicture()
    {
        Device a = makeDevice(), b = makeDevice();
        addShoot(*a.device, QStringLiteral("Launch"), 2);
        a.device->use();
        shotTitled(*a.device, QStringLiteral("Launch shot 0"))->setStoryboard(png(1));
        shotTitled(*a.device, QStringLiteral("Launch shot 1"))->setStoryboard(png(2));
        QVERIFY(a.device->sync());
        QVERIFY(b.device->sync());
        const QString hidden = shotTitled(*a.device, QStringLiteral("Launch shot 0"))->syncIDText();
        a.device->setClient(std::make_unique<Omitting>(std::make_unique<BackendSyncAdapter>(a.client.get()), hidden));
        QVERIFY2(a.device->sync(), qPrintable(a.device->pass().failure()));
        QCOMPARE(shotTitled(*a.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(png(1)));

        b.device->use();
        shotTitled(*b.device, QStringLiteral("Launch shot 1"))->setStoryboard(std::nullopt);
        QVERIFY(b.device->sync());
        QVERIFY(a.device->sync());
        QCOMPARE(shotTitled(*a.device, QStringLiteral("Launch shot 0"))->storyboard(), std::optional(png(1)));
        QVERIFY(!shotTitled(*a.device, QStringLiteral("Launch shot 1"))->storyboard());
    }

    // HTTP 500, dropped connections (before and after the server acted), truncated
    // and malformed answers and stalls cut by the client's time limit, at random.
    void randomFaultsLoseNothing()
    {
        Device a = makeDevice(), b = makeDevice();
        SyncDevice *devices[] = {a.device.get(), b.device.get()};
        // The stalls never answer: they are cut off after a second. An answer
        // a busy machine makes slower than that is cut too, which is one more
        // fault of the kinds this test makes.
        const int usualBound = a.client->transferTimeout();
        for (Device *d : {&a, &b})
            d->client->setTransferTimeout(1000);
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
                // The documents' bookkeeping stays; that of pictures is kept as each is exchanged.
                QVERIFY(documentsKept(d.meta(), before));
            }
        }
        QVERIFY(failures > 5);
        server->clearFaults();
        for (Device *d : {&a, &b})
            d->client->setTransferTimeout(usualBound);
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
