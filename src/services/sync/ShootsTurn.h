#pragma once

#include "SyncBackend.h"
#include "sync/SyncDocuments.h"
#include "sync/SyncMeta.h"

#include <QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

class ModelContext;

// The shoots document's turn in a sync pass. With hundreds of shoots of dozens of
// shots each, building, merging and applying it at once would hold the GUI thread
// for a long time, so the records are read and written in short slices with the
// event loop running between them, and the pure work (hashing, merging, comparing)
// runs on a worker thread from plain copies.
//
// Nothing the user does in between is overwritten or lost: changes of shoots,
// shots and checklist items not made by the turn itself are counted, and once
// any was seen a shoot is only replaced or removed while it still reads exactly
// as it did when the document was built; otherwise the local shoot wins and the
// pass writes it back. Such a turn never records the server's copy as in step.
namespace ShootsTurn {

struct Outcome {
    QJsonValue local; // the local document after any pull
    QString hash;     // its hash
};

// Builds the local document and, when `row` is a server copy not yet pulled,
// applies it (whole while the local document is in step, merged otherwise).
// Nothing when the store went away in between.
QCoro::Task<std::optional<Outcome>> run(QPointer<ModelContext> context, std::optional<SyncRow> row, SyncMeta &meta,
                                        SyncDocuments::Cache &cache);

// How long one slice of record work may hold the GUI thread, in milliseconds.
constexpr int sliceMs = 8;

} // namespace ShootsTurn
