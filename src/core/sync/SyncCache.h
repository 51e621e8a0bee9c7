#pragma once

#include "SyncDocuments.h"

// The server copies the settings and shoots documents are built on, kept in
// "sync-cache.json" in the app-data folder. Entries are never removed and the
// file belongs to no user: it outlives sign-out and account deletion.
namespace SyncCache {

QString filePath();
// Anything but an object whose every member is an object reads as empty.
SyncDocuments::Cache loadCache(const QString &path = filePath());
// Written whole or not at all (WholeFile): the errno of a failure, which
// leaves the file as it was; 0 when written.
int saveCache(const SyncDocuments::Cache &cache, const QString &path = filePath());
// Enters a document seen on the server or pushed to it: each shoot and kit item
// by its id, the settings whole.
void remember(const QString &key, const QJsonValue &document, SyncDocuments::Cache &cache);

} // namespace SyncCache
