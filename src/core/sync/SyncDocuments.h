#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class ModelContext;
class Shoot;

// The four documents that carry the user's data to and from the backend, one
// JSON tree per key: how they are read leniently, hashed, merged, built from
// the store and the preferences, and applied back. Nothing here suspends or
// keeps state. What builds from or applies to records or preferences runs on
// the main thread; what works on JSON values alone (reading, hashing, merging,
// comparing) may run on any thread.
namespace SyncDocuments {

// Server copies of objects kept between passes: "settings", "shoot:<id>" and "gear:<id>".
using Cache = QMap<QString, QJsonObject>;

// The keys in the order a pass handles them.
const QStringList &keys();

// --- reading: a value of the wrong shape becomes empty or absent, never an error ---

// An object; anything else (a missing member included) reads as empty.
QJsonObject object(const QJsonValue &value);
// An array of objects only; anything else, or one element that is no object, reads as empty.
QList<QJsonObject> objects(const QJsonValue &value);
// Whether the value is an array whose every element is an object.
bool isListOfObjects(const QJsonValue &value);
std::optional<QString> string(const QJsonValue &value);
// true/false, or a number equal to 1 or 0.
std::optional<bool> boolean(const QJsonValue &value);
// Any number; true and false read as 1 and 0.
std::optional<double> number(const QJsonValue &value);
// A plain text, or the resolved language's half of an {"en", "pt"} object, else its "en".
QString text(const QJsonValue &value);
// Milliseconds since 1970 read as a number, to the store's microseconds since 1970.
std::optional<qint64> date(const QJsonValue &ms);
// Microseconds since 1970 as whole milliseconds, truncated toward zero.
qint64 milliseconds(qint64 micros);

// --- common operations ---

// SHA-256 of the compact key-sorted text of {"v": document} as 64 lower-case
// hex digits; empty when the document cannot be written as JSON.
QString hash(const QJsonValue &document);
// Local entries win: by id for the lists, member by member for settings, and
// field by field (the larger or the true one) for lessons on both sides.
QJsonValue merge(const QString &key, const QJsonValue &local, const QJsonValue &remote);
// The same, item by item for the lists: an item on both sides that is unchanged
// here since its cached copy (the cache as it was before this pull) takes the
// server's version, so a stale copy never undoes an edit made elsewhere.
QJsonValue merge(const QString &key, const QJsonValue &local, const QJsonValue &remote, const Cache &cache);
// The cache key of a list item, "shoot:<id>" or "gear:<id>"; empty for other keys.
QString cacheKey(const QString &key, const QString &id);

// --- dispatch by key ---

QJsonValue document(const QString &key, ModelContext *context, const Cache &cache);
// Applies and then saves the context (a failed save is left to the pass's own save).
// Whether the document was taken whole: false when a damaged part of it (an
// element or member of the wrong shape or type) was left out, and the local
// records it may stand for were kept as they are.
bool apply(const QString &key, const QJsonValue &value, ModelContext *context);

// --- the single documents ---

QJsonObject progress(ModelContext *context);
QJsonObject settings(const QJsonObject &base, ModelContext *context);
// Whether every lesson and member was of its type; a mistyped member leaves its field as stored.
bool applyProgress(const QJsonObject &document, ModelContext *context);
void applySettings(const QJsonObject &document);

// Whether every element of the list is an object with a text "id". Applying a
// list that is not removes nothing: a damaged element may stand for any record.
bool isWholeList(const QJsonArray &list);

// Gives every kit item without one its sync id.
QJsonArray gear(ModelContext *context);
// Removes the items the list lacks only when `removeMissing` and every element
// could be taken: one with a member of the wrong type is skipped, and then
// nothing is removed. Whether every element was taken.
bool applyGear(const QList<QJsonObject> &document, ModelContext *context, bool removeMissing = true);

// Gives every shoot, shot and checklist item without one its sync id.
QJsonArray shoots(ModelContext *context, const Cache &cache);
void applyShoots(const QList<QJsonObject> &document, ModelContext *context, bool removeMissing = true);

// One shoot's object in the shoots document, giving it and its children sync ids.
QJsonObject shoot(Shoot *shoot, const Cache &cache);
// Applies one element of the shoots document (one with a text "id") to `shoot`,
// or to a new shoot inserted into the context when `shoot` is null; returns the shoot.
Shoot *applyShoot(Shoot *shoot, const QJsonObject &element, ModelContext *context);

// What applying a shoots document over the local shoots changes. `local` holds
// the local shoot objects by id. Elements equal to the local shoot of their id
// change nothing and are left out, unless their id appears more than once.
struct ShootsChanges {
    QList<QJsonObject> changed; // elements with a text id to apply, in document order
    QSet<QString> named;        // every id the document names
    bool whole = false;         // whether local shoots the document lacks go
    bool applies = false;       // whether the document is a list at all
    // Whether every element can be taken as it stands: false when one lacks its
    // shots or checklist as a list of objects, whose local children then stay.
    bool sound = true;
};
ShootsChanges shootsChanges(const QJsonValue &document, const QHash<QString, QJsonObject> &local);

// A fresh sync id: a random UUID as lower-case canonical text.
QString newSyncID();

} // namespace SyncDocuments
