#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

// What the sync remembers between passes, kept as JSON data under the
// preference "syncMeta". Written only at the end of a successful pass and
// emptied by account deletion.
struct SyncMeta {
    std::optional<QString> user;     // the signed-in user's id, lower-case
    QMap<QString, QString> pulled;   // key -> server updated_at last applied or written
    QMap<QString, QString> synced;   // key -> hash of the local document last in step with the server
    QMap<QString, QString> boardSig; // shot sync id -> signature of the storyboard last moved
    QMap<QString, QString> boardAt;  // shot sync id -> server update time of that storyboard

    bool operator==(const SyncMeta &) const = default;

    // Anything but an object with all four maps of texts reads as empty.
    static SyncMeta fromData(const QByteArray &data);
    QByteArray toData() const;

    // Through Preferences::instance().
    static SyncMeta load();
    void store() const;
};
