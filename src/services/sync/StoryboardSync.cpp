#include "StoryboardSync.h"

#include "L.h"
#include "OnWorker.h"
#include "Shot.h"
#include "backend/ListingPages.h"
#include "store/ModelContext.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QSet>
#include <qcoro/qcorotimer.h>

namespace StoryboardSync {

namespace {

const QString bucket = QStringLiteral("storyboards");

// How long gathering the shots may hold the event loop at a time, in milliseconds.
constexpr int sliceMs = 8;

// Ten times a busy account's images (one per shot); a listing that is still
// full there is not one of a real folder.
constexpr int maxPages = 100;

// A server time text as an instant; invalid when it is none.
QDateTime instant(const QString &text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }

QString pathOf(const QString &uid, const QString &name) { return uid + QLatin1Char('/') + name; }

} // namespace

bool isCanonicalID(const QString &id)
{
    if (id.size() != 36)
        return false;
    for (int i = 0; i < 36; ++i) {
        const QChar c = id.at(i);
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-'))
                return false;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                     (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) {
            return false;
        }
    }
    return true;
}

QString signature(const QByteArray &image)
{
    return QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).left(12).toHex());
}

QString contentType(const QByteArray &image)
{
    static const QByteArray png("\x89PNG", 4);
    return image.startsWith(png) ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
}

QString timeText(const QString &updatedAt)
{
    if (updatedAt.isEmpty())
        return QString(QLatin1String(""));
    const QDateTime when = QDateTime::fromString(updatedAt, Qt::ISODateWithMs);
    if (!when.isValid())
        return updatedAt;
    return when.toUTC().toString(Qt::ISODateWithMs);
}

QCoro::Task<SyncReply<Listing>> list(SyncBackend *backend, const QString &uid)
{
    Listing out;
    ListingPages pages(maxPages);
    for (;;) {
        auto reply = co_await backend->listObjects(bucket, uid, pageSize, pages.offset());
        if (!reply.ok())
            co_return SyncReply<Listing>::failure(reply.error());
        QList<StoredObject> &page = reply.value();
        // More than was asked for is not read.
        if (page.size() > pageSize)
            page.resize(pageSize);
        ListingPages::Page seen;
        for (const StoredObject &object : std::as_const(page)) {
            seen.add(object.name);
            seen.add(object.updatedAt);
            seen.endEntry();
        }
        const ListingPages::Next next = pages.take(seen);
        // A page given twice, or no end in sight: objects beyond what was
        // seen would pass for removed elsewhere, and their images would go.
        if (next == ListingPages::Next::repeated || next == ListingPages::Next::ceiling)
            co_return SyncReply<Listing>::failure(unlisted());
        for (const StoredObject &object : std::as_const(page)) {
            if (!isCanonicalID(object.name) || out.at.contains(object.name))
                continue;
            out.at.insert(object.name, timeText(object.updatedAt));
            if (object.size)
                out.sizes.insert(object.name, *object.size);
        }
        if (next == ListingPages::Next::end)
            co_return out;
    }
}

QString unlisted()
{
    return L("The storyboard folder could not be listed.", "Não foi possível listar a pasta dos storyboards.").text();
}

QSet<QString> shotsSeen(const SyncDocuments::Cache &cache)
{
    QSet<QString> out;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("shoot:")))
            continue;
        for (const QJsonValue &shot : it.value().value(QLatin1String("shots")).toArray()) {
            if (const auto id = SyncDocuments::string(shot.toObject().value(QLatin1String("id"))))
                out.insert(*id);
        }
    }
    return out;
}

bool isWholeImage(const QByteArray &bytes, std::optional<qint64> declared)
{
    if (declared && bytes.size() != *declared)
        return false;
    QImage image;
    return image.loadFromData(bytes) && !image.isNull();
}

QString unreadableImage()
{
    return L("A storyboard image could not be read from the server. The picture on this device is unchanged.",
             "Não foi possível ler uma imagem do storyboard do servidor. A imagem neste dispositivo não foi alterada.")
        .text();
}

QCoro::Task<SyncReply<SyncDone>> run(SyncBackend *backend, QPointer<ModelContext> context, const QString &uid,
                                     SyncMeta &meta, QSet<QString> seenShots)
{
    using Reply = SyncReply<SyncDone>;
    if (!backend || !context)
        co_return SyncDone{};
    // The folder name becomes part of every path.
    if (!isCanonicalID(uid))
        co_return Reply::failure(QStringLiteral("The signed-in user has an unexpected id."));

    // Shots with a usable sync id, the first of two equal ids taking part. Tens of
    // thousands of them are gathered in slices with the event loop running between.
    QHash<QString, QPointer<Shot>> shots;
    {
        const QList<QPointer<Shot>> all = [&] {
            QList<QPointer<Shot>> out;
            const QList<Shot *> fetched = context->fetch<Shot>();
            out.reserve(fetched.size());
            for (Shot *shot : fetched)
                out.append(shot);
            return out;
        }();
        shots.reserve(all.size());
        QElapsedTimer slice;
        slice.start();
        for (const QPointer<Shot> &shot : all) {
            if (slice.elapsed() >= sliceMs) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(0));
                if (!context)
                    co_return Reply::failure(QStringLiteral("The data store was closed during the sync."));
                slice.restart();
            }
            if (!shot || shot->isDeleted())
                continue;
            const auto id = shot->syncID();
            if (id && isCanonicalID(*id) && !shots.contains(*id))
                shots.insert(*id, shot);
        }
    }
    auto imageOf = [&](const QString &id) -> std::optional<QByteArray> {
        const QPointer<Shot> &shot = shots.value(id);
        return shot ? shot->storyboard() : std::nullopt;
    };

    auto listed = co_await list(backend, uid);
    if (!listed.ok())
        co_return Reply::failure(listed.error());
    QMap<QString, QString> remote = listed.value().at;
    QHash<QString, qint64> sizes = listed.value().sizes;

    // Images removed here whose objects are still the ones this device last saw.
    QStringList withdrawn;
    for (auto it = shots.cbegin(); it != shots.cend(); ++it) {
        if (!it.value() || imageOf(it.key()))
            continue;
        const auto object = remote.constFind(it.key());
        const auto seen = meta.boardAt.constFind(it.key());
        if (object != remote.cend() && seen != meta.boardAt.cend() && *seen == *object)
            withdrawn.append(it.key());
    }
    if (!withdrawn.isEmpty()) {
        QStringList paths;
        for (const QString &id : withdrawn)
            paths.append(pathOf(uid, id));
        auto removed = co_await backend->removeObjects(bucket, paths);
        if (!removed.ok())
            co_return Reply::failure(removed.error());
        for (const QString &id : withdrawn) {
            remote.remove(id);
            meta.boardAt.remove(id);
            meta.boardSig.remove(id);
        }
    }

    // Images changed here go up, whatever happened to their objects elsewhere.
    QStringList uploaded;
    for (auto it = shots.cbegin(); it != shots.cend(); ++it) {
        const auto image = imageOf(it.key());
        if (!image)
            continue;
        const QString sig = signature(*image);
        if (meta.boardSig.value(it.key(), QString()) == sig && meta.boardSig.contains(it.key()))
            continue;
        auto sent = co_await backend->uploadObject(bucket, pathOf(uid, it.key()), *image, contentType(*image),
                                                   QStringLiteral("3600"), true);
        if (!sent.ok())
            co_return Reply::failure(sent.error());
        meta.boardSig.insert(it.key(), sig);
        uploaded.append(it.key());
    }

    // Objects of shots this device has seen and no longer has. A listing comes
    // after the rows were read, so an object newer than the shoots document this
    // device is in step with may belong to a shot it has not received yet.
    const QDateTime inStepAt = instant(meta.pulled.value(QStringLiteral("shoots")));
    QStringList strays;
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        if (shots.contains(it.key()) || !seenShots.contains(it.key()))
            continue;
        const QDateTime at = instant(it.value());
        if (at.isValid() && inStepAt.isValid() && at < inStepAt)
            strays.append(pathOf(uid, it.key()));
    }
    if (!strays.isEmpty()) {
        auto removed = co_await backend->removeObjects(bucket, strays);
        if (!removed.ok())
            co_return Reply::failure(removed.error());
    }

    if (!uploaded.isEmpty() || !strays.isEmpty()) {
        auto again = co_await list(backend, uid);
        if (!again.ok())
            co_return Reply::failure(again.error());
        remote = again.value().at;
        sizes = again.value().sizes;
    }
    for (const QString &id : uploaded)
        meta.boardAt.insert(id, remote.value(id, QString(QLatin1String(""))));

    // Objects replaced elsewhere come down over unchanged local images.
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        if (!shots.contains(it.key()))
            continue;
        const auto seen = meta.boardAt.constFind(it.key());
        if (seen != meta.boardAt.cend() && *seen == it.value())
            continue;
        const auto before = imageOf(it.key());
        auto bytes = co_await backend->downloadObject(bucket, pathOf(uid, it.key()));
        if (!bytes.ok())
            co_return Reply::failure(bytes.error());
        // An error page or a cut-off answer must not replace a picture.
        const auto declared = sizes.constFind(it.key());
        auto check = [image = bytes.value(),
                      size = declared == sizes.cend() ? std::nullopt : std::optional<qint64>(*declared)] {
            return isWholeImage(image, size);
        };
        const bool whole = co_await onWorker(std::move(check));
        if (!whole)
            co_return Reply::failure(unreadableImage());
        QPointer<Shot> shot = shots.value(it.key());
        // Deleted or given a new image while the download ran: the next pass sends that one up.
        if (!shot || shot->storyboard() != before)
            continue;
        shot->setStoryboard(bytes.value());
        meta.boardSig.insert(it.key(), signature(bytes.value()));
        meta.boardAt.insert(it.key(), it.value());
    }

    // Objects removed elsewhere that this device had exchanged before. An image sent
    // in this pass is never taken back because a listing does not show it yet, and
    // one changed here since its last exchange is kept for the next pass to send.
    const QSet<QString> sentNow(uploaded.cbegin(), uploaded.cend());
    for (auto it = shots.cbegin(); it != shots.cend(); ++it) {
        if (!it.value() || remote.contains(it.key()) || !meta.boardAt.contains(it.key()) || sentNow.contains(it.key()))
            continue;
        const auto image = imageOf(it.key());
        if (!image || signature(*image) != meta.boardSig.value(it.key()))
            continue;
        it.value()->setStoryboard(std::nullopt);
        meta.boardAt.remove(it.key());
        meta.boardSig.remove(it.key());
    }

    if (context)
        context->save();
    co_return SyncDone{};
}

} // namespace StoryboardSync
