#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

// What the sync remembers between passes, kept as JSON data under the
// preference "syncMeta". Written at the end of a successful pass, and its
// storyboard maps also as each picture's exchange succeeds (see SyncPass);
// emptied by account deletion.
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

    bool operator==(const SyncMeta &) const = default;

    // Anything but an object with all four maps of texts reads as empty.
    // "boardLeftOut" and "boardSent" are read when they are maps of texts and
    // left empty otherwise.
    static SyncMeta fromData(const QByteArray &data);
    QByteArray toData() const;

    // Through Preferences::instance().
    static SyncMeta load();
    void store() const;
};
