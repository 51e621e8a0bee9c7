/*
 * Reads, writes and fills the sync cache, kept on disk as one JSON object whose members are the
 * cache entries. remember() adds entries from a shoots, gear or settings document, and saveCache
 * writes the whole map back.
 */
#include "SyncCache.h"

#include "JsonWriter.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <cerrno>

namespace SyncCache {

QString filePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("sync-cache.json"));
}

SyncDocuments::Cache loadCache(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty cache.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    SyncDocuments::Cache cache;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // A single non-object member empties the whole cache, not just that entry.
        if (!it.value().isObject())
            return {};
        cache.insert(it.key(), it.value().toObject());
    }
    return cache;
}

int saveCache(const SyncDocuments::Cache &cache, const QString &path)
{
    QJsonObject o;
    for (auto it = cache.begin(); it != cache.end(); ++it)
        o.insert(it.key(), it.value());
    const auto bytes = JsonWriter::write(o, {});
    // A JSON write failure is reported as EINVAL.
    if (!bytes)
        return EINVAL;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return errno ? errno : EACCES;
    return WholeFile::write(path, *bytes).error;
}

void remember(const QString &key, const QJsonValue &document, SyncDocuments::Cache &cache)
{
    // Other keys, such as progress, enter nothing. A list containing a non-object enters nothing,
    // because objects() is then empty. Elements without a text id are skipped, and an existing
    // entry for an id is overwritten.
    if (key == QLatin1String("shoots") || key == QLatin1String("gear")) {
        for (const QJsonObject &item : SyncDocuments::objects(document)) {
            if (const auto id = SyncDocuments::string(item.value(QStringLiteral("id"))))
                cache.insert(SyncDocuments::cacheKey(key, *id), item);
        }
    } else if (key == QLatin1String("settings") && document.isObject()) {
        cache.insert(QStringLiteral("settings"), document.toObject());
    }
}

} // namespace SyncCache
