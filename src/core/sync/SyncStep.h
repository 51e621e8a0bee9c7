#pragma once

#include "SyncDocuments.h"
#include "SyncMeta.h"

#include <optional>

class ModelContext;

// The local half of one key's turn in a sync pass, free of the network: the
// bookkeeping a pass starts from, when a server row is pulled, what is applied,
// and when a document is written back.
namespace SyncStep {

// The stored bookkeeping when it belongs to `uid`. Otherwise a fresh one for
// `uid` in which default settings and an untouched starter kit already count as
// written, so the server's copies replace them instead of being overwritten by
// them. Building the gear document gives kit items their sync ids.
SyncMeta begin(const SyncMeta &stored, const QString &uid, ModelContext *context);

// Whether the local document is still the one last in step with the server.
bool unchanged(const SyncMeta &meta, const QString &key, const QJsonValue &local);

// A server row not yet applied: its update time differs from the one last pulled.
bool needsPull(const SyncMeta &meta, const QString &key, const QString &rowUpdatedAt);

// Applies a pulled server document (whole when the local one is unchanged, else
// merged under local wins), records it and returns the local document rebuilt
// from the records. An unchanged key is then in step and needs no write, unless
// part of the server's document was damaged and left out: then this device's
// document is written back over it.
QJsonValue pull(const QString &key, const QJsonValue &local, const QJsonValue &remote, const QString &rowUpdatedAt,
                SyncMeta &meta, SyncDocuments::Cache &cache, ModelContext *context);

// A server copy that could not be taken as it stands (of the wrong shape, or
// with damaged parts left out): this device's document goes back over it, so
// the pass never ends in step with a server that holds something else.
void damaged(const QString &key, SyncMeta &meta);

// Written when its hash is not the recorded one, or when the server has no row
// and the document holds something.
bool needsWrite(const SyncMeta &meta, const QString &key, const QJsonValue &local, bool serverHasRow);
// The same with the document's hash already taken.
bool needsWrite(const SyncMeta &meta, const QString &key, const QJsonValue &local, const QString &localHash,
                bool serverHasRow);

// After the backend stored `local` and returned its update time.
void recordWrite(const QString &key, const QJsonValue &local, const QString &storedUpdatedAt, SyncMeta &meta,
                 SyncDocuments::Cache &cache);
void recordWrite(const QString &key, const QJsonValue &local, const QString &localHash, const QString &storedUpdatedAt,
                 SyncMeta &meta, SyncDocuments::Cache &cache);

} // namespace SyncStep
