#pragma once

#include "SyncBackend.h"
#include "backend/ListingPages.h"
#include "sync/SyncMeta.h"

#include "sync/SyncDocuments.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

class ModelContext;

// The shots' storyboard images, one object per shot in the bucket "storyboards"
// at "<user id>/<shot sync id>". Which way each image travels is decided from the
// shot's current bytes, the folder listing and the bookkeeping maps boardSig and
// boardAt, which are updated in the caller's working copy object by object.
namespace StoryboardSync {

inline constexpr int pageSize = ListingPages::pageSize;

// Whether `id` is a lower-case UUID in its canonical 8-4-4-4-12 form: the only
// text that may become part of an object path.
bool isCanonicalID(const QString &id);

// The first 12 bytes of the SHA-256 of the image as 24 lower-case hex digits.
QString signature(const QByteArray &image);

// "image/png" for bytes starting with the PNG signature, "image/jpeg" for anything else.
QString contentType(const QByteArray &image);

// An object's update time as compared with boardAt: UTC to the millisecond (the
// storage service's own precision, so two replacements within one second differ),
// "" when absent; a text that is no date-time is kept as it stands.
QString timeText(const QString &updatedAt);

// The objects of the user's folder, read page by page so that folders beyond one
// page are seen whole. Only an empty page ends it: a server may answer fewer
// entries a page than were asked for. A listing that gives a page twice or does
// not end within a bounded number of pages fails (unlisted()). Names that are no
// canonical id are left out: they are never turned into a path. The first of two
// equal names wins.
struct Listing {
    QMap<QString, QString> at;    // name -> update time as timeText gives it
    QHash<QString, qint64> sizes; // name -> stored length, where the service gives it
};
QCoro::Task<SyncReply<Listing>> list(SyncBackend *backend, const QString &uid);

// What this device says of a shot's picture that cannot travel: one on the
// server over the picture bound (or no picture) is left out here, one stored
// here over the bound (or no picture) is not sent. Each names the shoot and
// the shot: `shot` as "shot 3" or "shot “Title”" in the current language.
enum class LeftOut { tooLargeThere, unreadableThere, tooLargeHere, unreadableHere };
QString leftOut(LeftOut why, const QString &shoot, const QString &shot);

// The message of a pass whose folder listing could not be read whole.
QString unlisted();

// The message of a pass that fetched an image it could not take.
QString unreadableImage();

// What a run tells its caller as it goes.
struct Hooks {
    // The storyboard maps' entries of one shot changed after a request
    // succeeded (or before an upload begins): the caller hands them to the
    // store at once, with the shot's picture, so that a pass failing later
    // never sends a picture again that it has already exchanged. The run
    // saves the store before each upload leaves and after its answer.
    std::function<void(const QString &shotID)> exchanged;
    // One sentence for each picture that could not travel (see leftOut()).
    QStringList *notes = nullptr;
};

// One exchange. Fails with the first storage request that fails; what was done
// before stays done, and the bookkeeping of every exchange already made has been
// handed to Hooks::exchanged. What each shot's picture does is decided by
// PictureExchange; an object that may hold a picture this device sent, with no
// answer kept, is read to tell.
//
// A picture is taken off a shot because its object is gone only after that
// object itself was asked for and the server said it is not there: a listing
// may leave objects out (while another device removes some, say).
//
// An object whose shot is not here is removed only when this device exchanged
// that shot's picture and can tell the object is the one it exchanged or sent:
// another may belong to a shot another device has just added, or hold a later
// picture another device sent, which is that device's to remove once it sees
// the shot gone. The entries of a shot no longer here go with its object, or
// once another device's stands there.
//
// A shot kept here over its deletion elsewhere (meta.boardKept) sends its
// picture again, unless an object other than the one last exchanged stands
// there: that is a later change made elsewhere, and is fetched.
//
// A sent picture's object is recorded as this device's only when the listing
// that follows the sends shows it with the length sent and, read, it holds
// the picture sent; otherwise another device's later picture is fetched.
QCoro::Task<SyncReply<SyncDone>> run(SyncBackend *backend, QPointer<ModelContext> context, const QString &uid,
                                     SyncMeta &meta, Hooks hooks = {});

} // namespace StoryboardSync
