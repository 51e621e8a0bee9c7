#pragma once

#include "SyncBackend.h"
#include "sync/SyncMeta.h"
#include "sync/SyncDocuments.h"

#include "sync/ShootValues.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <optional>

class ModelContext;
class Record;
class Shoot;

// The two-way synchronisation of the signed-in user's kit, progress, settings,
// shoots and storyboard images with the backend, and the state the screens show
// of it. One pass at a time; a request during a pass returns at once.
//
// For each document key the local document is built, a newer server copy merged
// into it and the result applied to the records the document was built from:
// an edit made while the pass waits can never be taken for a deletion. The
// small documents go in one stretch on the GUI thread. The shoots document,
// which grows with the user's work, is read from the records in short steps,
// built, hashed and merged on a worker thread and applied in short steps, so the
// screens stay responsive; every shoot that anything but the pass changes from
// the first read to the end of the apply keeps its local state (local wins), is
// neither overwritten nor removed, and is written back. The bookkeeping is
// stored only when the whole pass succeeds, so a failed pass leaves the next one
// to redo its work.
class SyncPass : public QObject {
    Q_OBJECT

public:
    enum class State { idle, syncing, failed };
    Q_ENUM(State)

    explicit SyncPass(QObject *parent = nullptr);

    // Where the server-copy cache lives; the app-data folder's "sync-cache.json" by default.
    void setCachePath(const QString &path) { m_cachePath = path; }
    QString cachePath() const;

    State state() const { return m_state; }
    // The description of the error that ended the last pass, when it failed.
    QString failure() const { return m_failure; }
    bool isSyncing() const { return m_syncing; }
    std::optional<QDateTime> lastSync() const { return m_lastSync; }

    // One pass; nothing happens without a backend, a store or a signed-in user.
    QCoro::Task<> run(SyncBackend *backend, ModelContext *context);

signals:
    void stateChanged();
    void lastSyncChanged();

private:
    // The shoots read from the store, with the records they were read from.
    struct ShootsRead {
        QList<SyncDocuments::ShootValues> values;
        QList<QPointer<Shoot>> records;
    };

    QCoro::Task<SyncReply<SyncDone>> pass(SyncBackend *backend, QPointer<ModelContext> context, QString uid);
    QCoro::Task<SyncReply<SyncDone>> syncShoots(SyncBackend *backend, QPointer<ModelContext> context, QString uid,
                                                std::optional<SyncRow> row, SyncMeta &meta,
                                                SyncDocuments::Cache &cache);
    QCoro::Task<std::optional<ShootsRead>> readShoots(QPointer<ModelContext> context);
    // Applies the changed elements and removes the shoots at `removed`, in short
    // steps, leaving alone every shoot touched by others; whether all of it was applied.
    QCoro::Task<std::optional<bool>> applyShoots(QPointer<ModelContext> context, const ShootsRead &read,
                                                 const QList<QJsonObject> &changed, const QList<int> &removed);
    void noteChange(Record *record);
    void setState(State state, const QString &failure = {});

    QString m_cachePath;
    State m_state = State::idle;
    QString m_failure;
    bool m_syncing = false;
    std::optional<QDateTime> m_lastSync;
    // Shoots changed by anything but the pass since its shoots turn began.
    QSet<const QObject *> m_touched;
    bool m_ownChange = false;
};
