#pragma once

#include "SyncBackend.h"
#include "sync/SyncDocuments.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <optional>

class ModelContext;

// The two-way synchronisation of the signed-in user's kit, progress, settings,
// shoots and storyboard images with the backend, and the state the screens show
// of it. One pass at a time; a request during a pass returns at once.
//
// For each document key the local document is built, a newer server copy merged
// into it and the result applied in one stretch on the GUI thread, with no
// suspension in between: an edit made while the pass waits on the network can
// never be taken for a deletion. The documents' bookkeeping is stored only when
// the whole pass succeeds, so a failed pass leaves the next one to redo its
// work; that of each storyboard picture as soon as its exchange succeeds, in
// the store with the picture itself, and the mark of a picture's send before
// it leaves, since sending a picture again could put it over a newer one from
// another device. What a pass applied to the records, with the picture
// bookkeeping that goes with it, is saved before each row leaves: a start
// after a kill reads it against what the server then holds.
//
// A document is written only over the row the pass read. When another device
// wrote it in between, the pass reads it again, merges that copy in as it
// merges any newer server copy, and writes again: a document counts as in step
// only once the server holds what this device wrote.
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
    // What the last pass could not carry, one sentence a line (storyboard
    // pictures over the bound); empty when it carried everything.
    QString notice() const { return m_notice; }
    bool isSyncing() const { return m_syncing; }
    std::optional<QDateTime> lastSync() const { return m_lastSync; }

    // One pass; nothing happens without a backend, a store or a signed-in user.
    QCoro::Task<> run(SyncBackend *backend, ModelContext *context);

    // How often a pass writes one document before it gives up when another
    // device writes that document each time in between; and what it then says.
    static constexpr int writeAttempts = 5;
    static QString keptChanging();
    // What a pass says when a write came back with the very stamp it was
    // filtered on (a backend whose trigger stamps whole seconds, or none).
    static QString stampsStandStill();
    // What a pass says when another account signed in while it ran.
    static QString userChanged();

signals:
    void stateChanged();
    void lastSyncChanged();

private:
    QCoro::Task<SyncReply<SyncDone>> pass(SyncBackend *backend, QPointer<ModelContext> context, QString uid,
                                          QStringList &notes);
    void setState(State state, const QString &failure = {});

    QString m_cachePath;
    State m_state = State::idle;
    QString m_failure;
    QString m_notice;
    bool m_syncing = false;
    std::optional<QDateTime> m_lastSync;
};
