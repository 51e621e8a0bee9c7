/*
 * Implements the lenient readers, the document hash, the merges by key, and the dispatch that
 * builds or applies a document for each key. The readers turn a value of the wrong shape into an
 * empty or absent result. Both the merges and apply() are built on them. The shoots and gear lists
 * are merged by id, with the optional cache deciding which side's copy of an item wins. apply()
 * reports whether a document was taken whole and saves the context afterwards.
 */
#include "SyncDocuments.h"

#include "AppLanguage.h"
#include "Clock.h"
#include "JsonWriter.h"
#include "store/ModelContext.h"

#include <QCryptographicHash>
#include <QSet>
#include <QUuid>
#include <cmath>
#include <limits>

namespace SyncDocuments {

const QStringList &keys()
{
    static const QStringList list{QStringLiteral("gear"), QStringLiteral("progress"), QStringLiteral("settings"),
                                  QStringLiteral("shoots")};
    return list;
}

QJsonObject object(const QJsonValue &value) { return value.isObject() ? value.toObject() : QJsonObject(); }

bool isListOfObjects(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    // An empty array counts as a list of objects.
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return v.isObject(); });
}

QList<QJsonObject> objects(const QJsonValue &value)
{
    QList<QJsonObject> out;
    if (!isListOfObjects(value))
        return out;
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue &v : array)
        out.append(v.toObject());
    return out;
}

std::optional<QString> string(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Only exact 1 and 0 convert, so 0.5 gives nothing.
std::optional<bool> boolean(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble()) {
        const double n = value.toDouble();
        if (n == 1)
            return true;
        if (n == 0)
            return false;
    }
    return std::nullopt;
}

std::optional<double> number(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    return std::nullopt;
}

// A missing, non-object or non-string half falls through. The resolved language is tried first,
// then "en", then the result is empty.
QString text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isObject())
        return {};
    const QJsonObject o = value.toObject();
    const QString own = AppLanguage::rawValue(AppLanguage::resolved());
    if (const auto s = string(o.value(own)))
        return *s;
    return string(o.value(QStringLiteral("en"))).value_or(QString());
}

// For example, 1.5 ms gives 1500 µs, and 1e16 ms would be 1e19 µs, so it is pinned to 8e18, inside
// the qint64 range. NaN becomes 0. llround rounds halves away from zero.
std::optional<qint64> date(const QJsonValue &ms)
{
    const auto n = number(ms);
    if (!n)
        return std::nullopt;
    // Stored to the microsecond; far-off values are pinned rather than overflowing.
    const double micros = *n * 1000.0;
    constexpr double limit = 8.0e18;
    const double pinned = std::isnan(micros) ? 0.0 : std::clamp(micros, -limit, limit);
    return static_cast<qint64>(std::llround(pinned));
}

// Integer division truncates, so -1500 µs gives -1 ms.
qint64 milliseconds(qint64 micros) { return micros / 1000; }

QString hash(const QJsonValue &document)
{
    // Inserting an undefined value would drop the member rather than fail.
    if (document.isUndefined())
        return {};
    // Wrapping in an object lets a scalar or an array be written too. Changing the writer options
    // would change every hash.
    QJsonObject wrapper;
    wrapper.insert(QStringLiteral("v"), document);
    JsonWriter::Options options;
    options.escapeSlash = true;
    const auto bytes = JsonWriter::write(wrapper, options);
    if (!bytes)
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex());
}

namespace {

// Without a cache, `server` stays empty, so every local item wins. Local items come first in their
// own order, followed by server items whose id is not local. With local [a unchanged since its
// cached copy, b] and remote [a', c], the result is [a', b, c].
QJsonValue mergeLists(const QString &key, const QJsonValue &local, const QJsonValue &remote, const Cache *cache)
{
    const QList<QJsonObject> mine = objects(local);
    const QList<QJsonObject> theirs = objects(remote);
    // The server's item for an id: the first one, as the appliers take the first.
    QHash<QString, QJsonObject> server;
    if (cache) {
        for (const QJsonObject &item : theirs) {
            if (const auto id = string(item.value(QStringLiteral("id"))); id && !server.contains(*id))
                server.insert(*id, item);
        }
    }
    QSet<QString> ids;
    QJsonArray out;
    for (const QJsonObject &item : mine) {
        const auto id = string(item.value(QStringLiteral("id")));
        if (id)
            ids.insert(*id);
        if (id && server.contains(*id)) {
            const auto cached = cache->constFind(cacheKey(key, *id));
            // The local item takes the server's version only when it hashes the same as its cached
            // copy, meaning it has not been edited here since.
            if (cached != cache->cend() && hash(*cached) == hash(item)) {
                out.append(server.value(*id));
                continue;
            }
        }
        out.append(item);
    }
    for (const QJsonObject &item : theirs) {
        // A server item without a text id reads as the empty id, so it is appended unless a local
        // item has the id "".
        if (!ids.contains(string(item.value(QStringLiteral("id"))).value_or(QString())))
            out.append(item);
    }
    return out;
}

// Non-objects read as empty. Every local member replaces the server's member of the same key, a
// null value included.
QJsonValue mergeSettings(const QJsonValue &local, const QJsonValue &remote)
{
    QJsonObject out = object(remote);
    const QJsonObject mine = object(local);
    for (auto it = mine.begin(); it != mine.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Missing or mistyped fields read as false or 0. Any other member of a lesson is dropped, and the
// numbers come out as doubles.
QJsonObject mergeLesson(const QJsonObject &a, const QJsonObject &b)
{
    auto flag = [&](const QString &k) {
        return boolean(a.value(k)).value_or(false) || boolean(b.value(k)).value_or(false);
    };
    auto larger = [&](const QString &k) {
        return std::max(number(a.value(k)).value_or(0.0), number(b.value(k)).value_or(0.0));
    };
    return QJsonObject{
        {QStringLiteral("cardsRead"), flag(QStringLiteral("cardsRead"))},
        {QStringLiteral("bestScore"), larger(QStringLiteral("bestScore"))},
        {QStringLiteral("quizTotal"), larger(QStringLiteral("quizTotal"))},
        {QStringLiteral("drillDone"), flag(QStringLiteral("drillDone"))},
        {QStringLiteral("updatedAt"), larger(QStringLiteral("updatedAt"))},
    };
}

// Server lessons the local side lacks stay as they are, even if they are not objects. A local
// lesson replaces the server's one only when the server's is not an object. Local entries that are
// not objects are skipped.
QJsonValue mergeProgress(const QJsonValue &local, const QJsonValue &remote)
{
    const QJsonObject theirs = object(remote);
    QJsonObject out = theirs;
    const QJsonObject mine = object(local);
    for (auto it = mine.begin(); it != mine.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonValue server = theirs.value(it.key());
        out.insert(it.key(),
                   server.isObject() ? mergeLesson(it.value().toObject(), server.toObject()) : it.value().toObject());
    }
    return out;
}

} // namespace

// Any key other than progress and settings, such as gear, shoots or an unknown key, is merged as a
// list.
QJsonValue merge(const QString &key, const QJsonValue &local, const QJsonValue &remote)
{
    if (key == QLatin1String("progress"))
        return mergeProgress(local, remote);
    if (key == QLatin1String("settings"))
        return mergeSettings(local, remote);
    return mergeLists(key, local, remote, nullptr);
}

QJsonValue merge(const QString &key, const QJsonValue &local, const QJsonValue &remote, const Cache &cache)
{
    if (key == QLatin1String("progress") || key == QLatin1String("settings"))
        return merge(key, local, remote);
    return mergeLists(key, local, remote, &cache);
}

QString cacheKey(const QString &key, const QString &id)
{
    if (key == QLatin1String("shoots"))
        return QStringLiteral("shoot:") + id;
    if (key == QLatin1String("gear"))
        return QStringLiteral("gear:") + id;
    return {};
}

// Any key other than gear, progress and settings builds the shoots document.
QJsonValue document(const QString &key, ModelContext *context, const Cache &cache)
{
    if (key == QLatin1String("gear"))
        return gear(context);
    if (key == QLatin1String("progress"))
        return progress(context);
    if (key == QLatin1String("settings"))
        return settings(cache.value(QStringLiteral("settings")), context);
    return shoots(context, cache);
}

bool apply(const QString &key, const QJsonValue &value, ModelContext *context)
{
    bool whole = false;
    if (key == QLatin1String("progress")) {
        // Both must hold: applyProgress reports every lesson well typed, and the value is an
        // object at all.
        whole = applyProgress(object(value), context) && value.isObject();
    } else if (key == QLatin1String("settings")) {
        // A non-object is applied as an empty object and reported as not whole.
        applySettings(object(value));
        whole = value.isObject();
    } else if (value.isArray()) {
        // Damaged elements are skipped and then nothing is removed: reading them
        // as absent would delete the local records they stood for. Anything but
        // a list is a damaged document and applies nothing.
        const QJsonArray list = value.toArray();
        QList<QJsonObject> elements;
        for (const QJsonValue &v : list) {
            if (v.isObject())
                elements.append(v.toObject());
        }
        // For gear, `whole` is passed on as removeMissing and also combined with applyGear's
        // result. Shoots report only the list's own wholeness.
        whole = isWholeList(list);
        if (key == QLatin1String("gear"))
            whole = applyGear(elements, context, whole) && whole;
        else
            applyShoots(elements, context, whole);
    }
    // The save runs whenever there is a context, even when nothing was applied.
    if (context)
        context->save();
    return whole;
}

bool isWholeList(const QJsonArray &list)
{
    // An empty list counts as whole.
    return std::all_of(list.begin(), list.end(), [](const QJsonValue &v) {
        return v.isObject() && v.toObject().value(QLatin1String("id")).isString();
    });
}

// Lower-case without braces, the same form deliverable ids use.
QString newSyncID() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

} // namespace SyncDocuments
