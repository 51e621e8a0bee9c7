#include "StoryboardSync.h"

#include "L.h"
#include "OnWorker.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardBound.h"
#include "backend/ListingPages.h"
#include "store/ModelContext.h"
#include "sync/PictureExchange.h"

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

// Ten times a busy account's images (one per shot); a listing that still goes
// on there is not one of a real folder.
constexpr int maxPages = 100;

// Fetched pictures are saved a few at a time: the store writes each one's file
// to the disk on the window's thread, so a first sync of thousands of them
// must not leave them all to one save.
constexpr int picturesPerSave = 8;

// Pictures sent after one write of their marks; see run().
constexpr int sendsPerMark = 16;

QString pathOf(const QString &uid, const QString &name) { return uid + QLatin1Char('/') + name; }

QString storeClosed() { return QStringLiteral("The data store was closed during the sync."); }

// Writes what was handed to the store (a picture's bookkeeping with its
// picture) now, rather than with its next automatic save; why not, when it
// cannot.
std::optional<QString> saveNow(const QPointer<ModelContext> &context)
{
    if (!context)
        return storeClosed();
    if (!context->save())
        return context->lastFailure().text();
    return std::nullopt;
}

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
    ListingPages pages(maxPages, ListingPages::Ending::emptyPage);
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

QString leftOut(LeftOut why, const QString &shoot, const QString &shot)
{
    L text;
    switch (why) {
    case LeftOut::tooLargeThere:
        text = L("The storyboard picture of %1 in “%2” on the server is larger than a storyboard picture may be, so "
                 "this device left it out.",
                 "A imagem de storyboard do %1 em “%2” no servidor é maior do que uma imagem de storyboard pode ser, "
                 "por isso este dispositivo não a incluiu.");
        break;
    case LeftOut::unreadableThere:
        text = L("The storyboard picture of %1 in “%2” on the server cannot be read as a picture, so this device "
                 "left it out.",
                 "A imagem de storyboard do %1 em “%2” no servidor não pode ser lida como imagem, por isso este "
                 "dispositivo não a incluiu.");
        break;
    case LeftOut::tooLargeHere:
        text =
            L("The storyboard picture of %1 in “%2” is larger than a storyboard picture may be, so it is not sent "
              "to your other devices.",
              "A imagem de storyboard do %1 em “%2” é maior do que uma imagem de storyboard pode ser, por isso não é "
              "enviada para os teus outros dispositivos.");
        break;
    case LeftOut::unreadableHere:
        text = L("The storyboard picture of %1 in “%2” cannot be read as a picture, so it is not sent to your other "
                 "devices.",
                 "A imagem de storyboard do %1 em “%2” não pode ser lida como imagem, por isso não é enviada para os "
                 "teus outros dispositivos.");
        break;
    }
    return text.text().arg(shot, shoot);
}

QString unreadableImage()
{
    return L("A storyboard image could not be read from the server. The picture on this device is unchanged.",
             "Não foi possível ler uma imagem do storyboard do servidor. A imagem neste dispositivo não foi alterada.")
        .text();
}

namespace {

// A note that names a shot the way its shoot page shows it: its title, or its
// place in the shoot when it has none.
QString noteOf(LeftOut why, const Shot *shot)
{
    const Shoot *shoot = shot->shoot();
    const QString shootTitle = shoot ? shoot->title() : QString();
    QString shotName;
    if (!shot->title().trimmed().isEmpty()) {
        shotName = L("shot “%1”", "plano “%1”").arg(shot->title()).text();
    } else {
        const qsizetype place = shoot ? shoot->orderedShots().indexOf(const_cast<Shot *>(shot)) : -1;
        shotName = L("shot %1", "plano %1").arg(QString::number(place + 1)).text();
    }
    return leftOut(why, shootTitle, shotName);
}

} // namespace

QCoro::Task<SyncReply<SyncDone>> run(SyncBackend *backend, QPointer<ModelContext> context, const QString &uid,
                                     SyncMeta &meta, Hooks hooks)
{
    using Reply = SyncReply<SyncDone>;
    if (!backend || !context)
        co_return SyncDone{};
    // The folder name becomes part of every path.
    if (!isCanonicalID(uid))
        co_return Reply::failure(QStringLiteral("The signed-in user has an unexpected id."));
    auto exchanged = [&hooks](const QString &shotID) {
        if (hooks.exchanged)
            hooks.exchanged(shotID);
    };
    auto note = [&hooks](LeftOut why, const QPointer<Shot> &shot) {
        if (hooks.notes && shot)
            hooks.notes->append(noteOf(why, shot));
    };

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
                    co_return Reply::failure(storeClosed());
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
    if (!context)
        co_return Reply::failure(storeClosed());
    QMap<QString, QString> remote = listed.value().at;
    QHash<QString, qint64> sizes = listed.value().sizes;

    // What each shot holds as the pass decides: its picture's signature and length,
    // read when the pass begins and kept with each picture the pass puts on it.
    struct Held {
        QString sig;
        qint64 size = 0;
    };
    QHash<QString, std::optional<Held>> held;
    held.reserve(shots.size());
    QElapsedTimer slice;
    slice.start();
    // Thousands of pictures are read in slices, the event loop running between.
    auto yieldNow = [&slice]() -> bool {
        if (slice.elapsed() < sliceMs)
            return false;
        slice.restart();
        return true;
    };
    for (auto it = shots.cbegin(); it != shots.cend(); ++it) {
        if (yieldNow()) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (!context)
                co_return Reply::failure(storeClosed());
        }
        const auto image = imageOf(it.key());
        held.insert(it.key(), image ? std::optional<Held>(Held{signature(*image), image->size()}) : std::nullopt);
    }
    // What reading an object found: the listed time it was read at, and
    // whether it held this device's picture.
    QHash<QString, std::pair<QString, bool>> looked;

    auto optionalOf = [](const QMap<QString, QString> &map, const QString &id) {
        const auto it = map.constFind(id);
        return it == map.cend() ? std::nullopt : std::optional<QString>(*it);
    };
    auto factsOf = [&](const QString &id) {
        PictureExchange::Facts facts;
        if (const std::optional<Held> &here = held.value(id))
            facts.here = here->sig;
        facts.sig = optionalOf(meta.boardSig, id);
        facts.at = optionalOf(meta.boardAt, id);
        facts.kept = optionalOf(meta.boardKept, id);
        facts.gone = !shots.contains(id);
        facts.sent = optionalOf(meta.boardSent, id);
        if (facts.sent)
            facts.seen = optionalOf(meta.boardSeen, id);
        facts.listed = optionalOf(remote, id);
        const auto look = looked.constFind(id);
        if (look != looked.cend() && facts.listed == look->first)
            facts.holdsLookedFor = look->second;
        return facts;
    };
    auto judge = [&](const QString &id) { return PictureExchange::decide(factsOf(id)); };
    // Whether the shot still holds what the pass decided from. The user picks
    // and removes pictures while the pass runs: a shot changed since is left
    // as it is, and the next pass sends that change.
    auto stillHeld = [&](const QString &id) {
        const std::optional<QByteArray> now = imageOf(id);
        const std::optional<Held> &then = held.value(id);
        if (!now || !then)
            return !now && !then;
        return now->size() == then->size && signature(*now) == then->sig;
    };
    auto forget = [&](const QString &id) {
        meta.boardAt.remove(id);
        meta.boardSig.remove(id);
        meta.boardKept.remove(id);
        meta.boardSent.remove(id);
        meta.boardSeen.remove(id);
        exchanged(id);
    };
    auto unmark = [&](const QString &id) {
        meta.boardSent.remove(id);
        meta.boardSeen.remove(id);
        exchanged(id);
    };
    // The object holds this device's picture: that exchange is recorded with its time.
    auto settle = [&](const QString &id) {
        meta.boardSig.insert(id, *PictureExchange::lookedFor(factsOf(id)));
        meta.boardAt.insert(id, remote.value(id));
        meta.boardKept.remove(id);
        unmark(id);
    };
    // A picture whose object another device removed goes here too, with its entries.
    auto takeOff = [&](const QString &id) {
        if (const QPointer<Shot> &shot = shots.value(id))
            shot->setStoryboard(std::nullopt);
        held.insert(id, std::nullopt);
        forget(id);
    };

    // Objects that may hold this device's picture (a send of unknown outcome)
    // are read. A stored length other than the picture's tells without that.
    auto lookAt = [&](const QString &id) -> QCoro::Task<std::optional<QString>> {
        const PictureExchange::Facts facts = factsOf(id);
        const std::optional<QString> wanted = PictureExchange::lookedFor(facts);
        const QString at = *facts.listed;
        const std::optional<Held> &here = held.value(id);
        const auto size = sizes.constFind(id);
        if (!wanted || (here && here->sig == *wanted && size != sizes.cend() && *size != here->size)) {
            looked.insert(id, {at, false});
            co_return std::nullopt;
        }
        auto bytes = co_await backend->downloadObject(bucket, pathOf(uid, id));
        if (!bytes.ok() && bytes.fault() == SyncFault::notFound) {
            remote.remove(id); // gone since the listing
            co_return std::nullopt;
        }
        if (!bytes.ok() && bytes.fault() != SyncFault::tooLarge)
            co_return bytes.error();
        looked.insert(id, {at, bytes.ok() && signature(bytes.value()) == *wanted});
        co_return std::nullopt;
    };
    // The table's verdict for `id`, reading its object first where it asks to;
    // why the pass cannot go on, if it cannot.
    auto judgeLooking = [&](const QString &id, PictureExchange::Action &action) -> QCoro::Task<std::optional<QString>> {
        action = judge(id);
        if (action != PictureExchange::Action::look)
            co_return std::nullopt;
        if (const auto failed = co_await lookAt(id))
            co_return failed;
        if (!context)
            co_return storeClosed();
        action = judge(id);
        co_return std::nullopt;
    };

    // Every shot decided against the first listing. Removals and sends are
    // gathered; fetches and pictures taken off wait for the listing that
    // follows the sends (below).
    struct Send {
        QString id;
        QByteArray image;
        QString sig;
    };
    QStringList withdrawn;
    QList<Send> sends;
    QSet<QString> unsent;
    for (auto it = shots.cbegin(); it != shots.cend(); ++it) {
        const QString id = it.key();
        if (!it.value())
            continue;
        if (yieldNow()) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (!context)
                co_return Reply::failure(storeClosed());
        }
        PictureExchange::Action action = PictureExchange::Action::nothing;
        if (const auto failed = co_await judgeLooking(id, action))
            co_return Reply::failure(*failed);
        switch (action) {
        case PictureExchange::Action::removeThere:
            withdrawn.append(id);
            break;
        case PictureExchange::Action::settle:
            settle(id);
            break;
        case PictureExchange::Action::forget:
            forget(id);
            break;
        case PictureExchange::Action::unmark:
            unmark(id);
            break;
        case PictureExchange::Action::send: {
            // Never one over the picture bound, which no other device would take.
            const auto image = imageOf(id);
            if (!image)
                break;
            auto judgeBound = [bytes = *image] { return StoryboardBound::judge(bytes); };
            const StoryboardBound::Verdict verdict = co_await onWorker(std::move(judgeBound));
            if (!context)
                co_return Reply::failure(storeClosed());
            if (verdict != StoryboardBound::Verdict::fits) {
                unsent.insert(id);
                note(verdict == StoryboardBound::Verdict::notAPicture ? LeftOut::unreadableHere : LeftOut::tooLargeHere,
                     it.value());
                break;
            }
            sends.append({id, *image, signature(*image)});
            break;
        }
        default:
            break;
        }
    }

    if (!withdrawn.isEmpty()) {
        QStringList paths;
        for (const QString &id : std::as_const(withdrawn))
            paths.append(pathOf(uid, id));
        auto removed = co_await backend->removeObjects(bucket, paths);
        if (!removed.ok())
            co_return Reply::failure(removed.error());
        for (const QString &id : std::as_const(withdrawn)) {
            remote.remove(id);
            forget(id);
        }
        if (const auto failed = saveNow(context))
            co_return Reply::failure(*failed);
    }

    // The marks of a group of sends are on the disk before the first of them
    // leaves, each with the object the listing showed then: after a kill or a
    // lost answer, the next pass tells from the object standing there whether
    // the send arrived (this picture), never did (that same object) or was
    // followed by another device's change (anything else). Outcomes go to
    // the disk with the next group's marks; a refused send, and those of its
    // group that never left, take their marks back at once. A group, not each
    // send, costs a write: a first sync sends thousands. An outcome has no
    // time until the listing after the sends gives it one.
    QStringList uploaded;
    for (qsizetype first = 0; first < sends.size(); first += sendsPerMark) {
        // A shot deleted since it was looked at sends nothing.
        QList<Send> group = sends.mid(first, sendsPerMark);
        group.removeIf([&](const Send &send) {
            const QPointer<Shot> &shot = shots.value(send.id);
            return !shot || shot->isDeleted();
        });
        for (const Send &send : std::as_const(group)) {
            meta.boardSent.insert(send.id, send.sig);
            if (const auto at = optionalOf(remote, send.id))
                meta.boardSeen.insert(send.id, *at);
            else
                meta.boardSeen.remove(send.id);
            exchanged(send.id);
        }
        if (const auto failed = saveNow(context))
            co_return Reply::failure(*failed);
        for (qsizetype i = 0; i < group.size(); ++i) {
            const Send &send = group.at(i);
            auto sent = co_await backend->uploadObject(bucket, pathOf(uid, send.id), send.image,
                                                       contentType(send.image), QStringLiteral("3600"), true);
            if (!context)
                co_return Reply::failure(storeClosed());
            if (!sent.ok()) {
                const qsizetype unsentFrom = sent.fault() == SyncFault::refused ? i : i + 1;
                for (qsizetype j = unsentFrom; j < group.size(); ++j)
                    unmark(group.at(j).id);
                saveNow(context);
                co_return Reply::failure(sent.error());
            }
            meta.boardSig.insert(send.id, send.sig);
            meta.boardAt.remove(send.id);
            meta.boardKept.remove(send.id);
            unmark(send.id);
            uploaded.append(send.id);
        }
    }
    if (!sends.isEmpty()) {
        if (const auto failed = saveNow(context))
            co_return Reply::failure(*failed);
    }

    // Objects of shots this device no longer has, decided like any other:
    // one goes only where this device can tell it is the one it exchanged or
    // sent. A shot whose picture this device exchanged is one it has seen,
    // also once its shoot's copy here no longer names it (a shot deleted on
    // its own, or by the server's copy this device took).
    QSet<QString> gone;
    for (const QMap<QString, QString> *entries :
         {&meta.boardSig, &meta.boardAt, &meta.boardSent, &meta.boardSeen, &meta.boardKept}) {
        for (auto it = entries->cbegin(); it != entries->cend(); ++it) {
            if (!shots.contains(it.key()))
                gone.insert(it.key());
        }
    }
    QStringList strays;
    QStringList strayIDs;
    bool forgotten = false;
    for (const QString &id : std::as_const(gone)) {
        PictureExchange::Action action = PictureExchange::Action::nothing;
        if (const auto failed = co_await judgeLooking(id, action))
            co_return Reply::failure(*failed);
        if (action == PictureExchange::Action::removeThere) {
            strays.append(pathOf(uid, id));
            strayIDs.append(id);
        } else if (action == PictureExchange::Action::forget) {
            forget(id);
            forgotten = true;
        } else if (action == PictureExchange::Action::unmark) {
            unmark(id);
            forgotten = true;
        }
    }
    if (!strays.isEmpty()) {
        auto removed = co_await backend->removeObjects(bucket, strays);
        if (!removed.ok())
            co_return Reply::failure(removed.error());
    }
    // What this device exchanged of a shot it no longer has goes with its
    // object: should another device keep the shot over the deletion, it
    // comes back here as a new arrival and its picture is fetched, rather
    // than read as a picture removed here.
    for (const QString &id : std::as_const(strayIDs)) {
        remote.remove(id);
        forget(id);
        forgotten = true;
    }
    if (forgotten) {
        if (const auto failed = saveNow(context))
            co_return Reply::failure(*failed);
    }

    if (!uploaded.isEmpty() || !strays.isEmpty()) {
        auto again = co_await list(backend, uid);
        if (!again.ok())
            co_return Reply::failure(again.error());
        remote = again.value().at;
        sizes = again.value().sizes;
    }
    // A sent picture's object as listed is this device's only when it is known
    // to be: another device may have replaced it between the send and this
    // listing, and that later change must then stand here too. A length other
    // than the one sent tells at once; an equal one is read (a look). An
    // object not listed yet keeps the send's outcome without a time, for the
    // next pass to decide.
    for (const QString &id : std::as_const(uploaded)) {
        if (!remote.contains(id) || judge(id) != PictureExchange::Action::look)
            continue;
        if (const auto failed = co_await lookAt(id))
            co_return Reply::failure(*failed);
        if (!context)
            co_return Reply::failure(storeClosed());
        if (judge(id) == PictureExchange::Action::settle)
            settle(id);
    }
    if (!uploaded.isEmpty()) {
        if (const auto failed = saveNow(context))
            co_return Reply::failure(*failed);
    }
    const QSet<QString> sentNow(uploaded.cbegin(), uploaded.cend());

    // Objects to fetch, decided again against the latest listing. One over the
    // picture bound is left out of its shot here, and the pass goes on.
    int unsaved = 0;
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        if (!shots.contains(it.key()) || unsent.contains(it.key()))
            continue;
        if (judge(it.key()) != PictureExchange::Action::fetch)
            continue;
        // Remembered as the object's time, marked when it was no picture at all.
        const QString unreadableMark = QStringLiteral("?");
        const QString refused = meta.boardLeftOut.value(it.key(), QString());
        if (meta.boardLeftOut.contains(it.key()) && (refused == it.value() || refused == unreadableMark + it.value())) {
            note(refused == it.value() ? LeftOut::tooLargeThere : LeftOut::unreadableThere, shots.value(it.key()));
            continue;
        }
        auto leaveOut = [&](LeftOut why) {
            meta.boardLeftOut.insert(it.key(),
                                     why == LeftOut::unreadableThere ? unreadableMark + it.value() : it.value());
            note(why, shots.value(it.key()));
            exchanged(it.key());
        };
        const auto declared = sizes.constFind(it.key());
        if (declared != sizes.cend() && *declared > StoryboardBound::maxBytes) {
            leaveOut(LeftOut::tooLargeThere);
            continue;
        }
        auto bytes = co_await backend->downloadObject(bucket, pathOf(uid, it.key()));
        if (!bytes.ok() && bytes.fault() == SyncFault::tooLarge) {
            leaveOut(LeftOut::tooLargeThere);
            continue;
        }
        if (!bytes.ok())
            co_return Reply::failure(bytes.error());
        // An error page or a cut-off answer must not replace a picture.
        struct Check {
            bool whole;
            StoryboardBound::Verdict verdict;
        };
        auto check = [image = bytes.value(),
                      size = declared == sizes.cend() ? std::nullopt : std::optional<qint64>(*declared)] {
            const bool whole = !size || image.size() == *size;
            return Check{whole, whole ? StoryboardBound::judge(image) : StoryboardBound::Verdict::notAPicture};
        };
        const Check checked = co_await onWorker(std::move(check));
        if (!checked.whole)
            co_return Reply::failure(unreadableImage());
        if (checked.verdict != StoryboardBound::Verdict::fits) {
            leaveOut(checked.verdict == StoryboardBound::Verdict::notAPicture ? LeftOut::unreadableThere
                                                                              : LeftOut::tooLargeThere);
            continue;
        }
        QPointer<Shot> shot = shots.value(it.key());
        if (!shot || !stillHeld(it.key()))
            continue;
        shot->setStoryboard(bytes.value());
        const QString sig = signature(bytes.value());
        held.insert(it.key(), Held{sig, bytes.value().size()});
        meta.boardSig.insert(it.key(), sig);
        meta.boardAt.insert(it.key(), it.value());
        meta.boardKept.remove(it.key());
        meta.boardLeftOut.remove(it.key());
        unmark(it.key());
        if (++unsaved == picturesPerSave) {
            context->save();
            unsaved = 0;
        }
    }
    // What was left out of objects no longer there needs no memory.
    for (auto it = meta.boardLeftOut.begin(); it != meta.boardLeftOut.end();) {
        if (remote.contains(it.key())) {
            ++it;
            continue;
        }
        const QString id = it.key();
        it = meta.boardLeftOut.erase(it);
        exchanged(id);
    }

    // Pictures whose objects were removed elsewhere. One sent in this pass is
    // never taken back because a listing does not show it yet. A listing may
    // leave objects out, so the object itself is asked for first; and one
    // changed here meanwhile is kept for the next pass to send.
    QStringList removedElsewhere;
    for (auto it = shots.cbegin(); it != shots.cend(); ++it) {
        if (it.value() && !sentNow.contains(it.key()) && judge(it.key()) == PictureExchange::Action::takeOff)
            removedElsewhere.append(it.key());
    }
    for (const QString &id : std::as_const(removedElsewhere)) {
        auto asked = co_await backend->downloadObject(bucket, pathOf(uid, id));
        if (!asked.ok() && asked.fault() != SyncFault::notFound && asked.fault() != SyncFault::tooLarge)
            co_return Reply::failure(asked.error());
        if (asked.ok() || asked.fault() == SyncFault::tooLarge)
            continue; // still there: only the listing missed it
        if (!stillHeld(id))
            continue;
        takeOff(id);
    }

    if (context)
        context->save();
    co_return SyncDone{};
}

} // namespace StoryboardSync
