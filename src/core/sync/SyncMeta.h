#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

class ModelContext;

// What the sync remembers between passes, kept as JSON data under the
// preference "syncMeta". Written at the end of a successful pass; emptied by
// account deletion. The storyboard maps are the exception: each picture's
// entries are kept in the store's ledger (see load(ModelContext *)), where they
// are written in one transaction with the picture they describe, as soon as
// its exchange succeeds.
struct SyncMeta {
    std::optional<QString> user;     // the signed-in user's id, lower-case
    QMap<QString, QString> pulled;   // key -> server updated_at last applied or written
    QMap<QString, QString> synced;   // key -> hash of the local document last in step with the server
    QMap<QString, QString> boardSig; // shot sync id -> signature of the storyboard last moved
    QMap<QString, QString> boardAt;  // shot sync id -> server update time of that storyboard
    // shot sync id -> update time of a server picture this device could not take
    // (over the bound), so that the same object is not fetched again. Optional
    // in the stored data: bookkeeping without it reads as none.
    QMap<QString, QString> boardLeftOut;
    // shot sync id -> signature of a picture whose upload was begun and whose
    // outcome is not known yet (an answer lost after the server stored it).
    // Optional in the stored data, like boardLeftOut.
    QMap<QString, QString> boardSent;
    // shot sync id -> update time of the object the listing showed when that
    // upload was marked; no entry when it showed none. With boardSent: the
    // object a send that never arrived leaves standing. Optional, like boardSent.
    QMap<QString, QString> boardSeen;
    // shot sync id -> update time of the object last exchanged, for a shot kept
    // here over its deletion elsewhere (its picture is sent again unless another
    // object stands there since; boardAt then has no entry). Optional, like boardSent.
    QMap<QString, QString> boardKept;

    bool operator==(const SyncMeta &) const = default;

    // Anything but an object with all four maps of texts reads as empty.
    // "boardLeftOut", "boardSent", "boardSeen" and "boardKept" are read when
    // they are maps of texts and left empty otherwise.
    static SyncMeta fromData(const QByteArray &data);
    QByteArray toData() const;

    // Through Preferences::instance(), every map included. store() gives the
    // errno of a write that failed (the file on the disk keeps the marks it
    // had), 0 when written.
    static SyncMeta load();
    int store() const;

    // The preference, with the storyboard maps of the user's entries in the
    // store's ledger (one entry a shot, under "storyboards/<user>"). Storyboard
    // maps found in the preference (an older version kept them there) move
    // into the ledger the first time it is read for that user. Marks written
    // before boardSeen existed do not say which object they were made over;
    // they are dropped, so that the picture they name is sent again.
    static SyncMeta load(ModelContext *context);
    // The preference with the storyboard maps left empty: they live in the
    // ledger. As store().
    int storeDocuments() const;
    // Hands the entries of one shot, as the maps hold them now, to the store:
    // they are written with the store's next save (an explicit one where a
    // request to the server depends on them), together with the shot's
    // picture when it is pending too.
    void keepBoard(ModelContext *context, const QString &shotID) const;
    // The storyboard bookkeeping of `user` starts again from nothing.
    static void forgetBoards(ModelContext *context, const QString &user);
};
