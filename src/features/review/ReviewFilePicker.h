#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// A mounted file system, as the places of the panel need to know it.
struct MountedVolume {
    QString rootPath;
    QString label; // the volume's own name; empty when it has none
    QByteArray fileSystemType;
    bool ready = true;
};

// The two ways footage is picked for a review, both in the window's own file
// panel (ReviewFilePanel) with several files allowed: "Photos" opens on the
// user's Pictures folder, with Videos one click away, "Files" on the home
// folder. This is the panel's logic: the places, the file types, the files
// a choice stands for.
class ReviewFilePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The name patterns of every image and movie type the system knows.
    Q_PROPERTY(QStringList patterns READ patternList CONSTANT)

public:
    explicit ReviewFilePicker(QObject *parent = nullptr);

    static QStringList patterns();
    QStringList patternList() const { return patterns(); }

    // Starts loading the media readers while the user is still choosing.
    Q_INVOKABLE void prepare();
    // Where the panel opens: Pictures for Photos (when it exists), else home.
    Q_INVOKABLE QUrl startFolder(bool library) const;
    // The places offered as buttons, each {key, title, symbol, folder}: home
    // (Files only), then Pictures and Videos where they exist, then the
    // memory cards and other removable drives mounted now, by their labels.
    Q_INVOKABLE QVariantList places(bool library) const;

    // The folders the system mounts removable drives in, for this user:
    // udisks' /media/<user> and /run/media/<user>, then /media and /mnt.
    static QStringList mediaFolders();
    // Of the mounted volumes, the drives to offer, sorted by label: those
    // mounted directly inside one of `mediaFolders` (or on one of them), that
    // are ready, and whose file system holds files (not a memory-backed,
    // kernel or read-only system image one).
    static QList<MountedVolume> removableDrives(const QList<MountedVolume> &mounted, const QStringList &mediaFolders);
    // Replaces the system's list of mounted volumes and its media folders
    // (tests); an empty function restores them.
    static void setVolumeSource(std::function<QList<MountedVolume>()> mounted, const QStringList &mediaFolders = {});

    // Why a folder's files cannot be listed, or empty when they can.
    Q_INVOKABLE static QString folderProblem(const QUrl &folder);
    // Why a typed name or path cannot be reviewed (missing, not an ordinary
    // file, not readable), or empty when it can, or names a folder.
    Q_INVOKABLE static QString typedProblem(const QString &typed, const QUrl &folder);
    // How the panel names a folder: its path, with the home folder as "~".
    Q_INVOKABLE static QString folderName(const QUrl &folder);
    // The local paths a choice stands for: the ticked files in their order,
    // else the name or path typed (a name is looked up in `folder`).
    // The folder a typed name or path stands for, when it is one; else empty.
    Q_INVOKABLE static QUrl typedFolder(const QString &typed, const QUrl &folder);
    Q_INVOKABLE static QStringList chosenPaths(const QVariantList &ticked, const QString &typed, const QUrl &folder);
};
