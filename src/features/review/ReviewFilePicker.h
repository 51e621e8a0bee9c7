#pragma once

#include "FolderListing.h"

#include <QByteArray>
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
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
    // The places offered as buttons, each {key, title, symbol, folder,
    // problem}: home (Files only), then Pictures and Videos where they exist,
    // then the memory cards and other removable drives mounted now, by their
    // labels. A drive that has not answered within `answerBoundMs` is listed
    // with why it cannot be opened in `problem`; empty for every other place.
    Q_PROPERTY(QVariantList places READ placeList NOTIFY placesChanged)

public:
    explicit ReviewFilePicker(QObject *parent = nullptr);

    static QStringList patterns();
    QStringList patternList() const { return patterns(); }

    // Starts loading the media readers while the user is still choosing.
    Q_INVOKABLE void prepare();
    // Where the panel opens: Pictures for Photos (when it exists), else
    // home; the folders for FolderListing::openFirst, which looks off the
    // window's thread.
    Q_INVOKABLE static QVariantList startFolders(bool library);
    // Lists the places again (a card may have come or gone since the last
    // time): the folders at once, the drives as they answer. A drive is asked
    // off the window's thread, since a card reader that stalls, or a card
    // going bad, keeps whoever asks waiting for as long as it stalls.
    Q_INVOKABLE void listPlaces(bool library);
    QVariantList placeList() const { return m_places; }
    // How long a drive may take to answer before it is shown as not answering.
    static constexpr int answerBoundMs = FolderListing::answerBoundMs;
    // What the panel says of a drive that has not answered within `answerBoundMs`.
    static QString notAnswering();

    // The folders the system mounts removable drives in, for this user:
    // udisks' /media/<user> and /run/media/<user>, then /media and /mnt.
    static QStringList mediaFolders();
    // Of the mounted volumes, the drives to offer, sorted by label: those
    // mounted directly inside one of `mediaFolders` (or on one of them), that
    // are ready, and whose file system holds files (not a memory-backed,
    // kernel or read-only system image one).
    static QList<MountedVolume> removableDrives(const QList<MountedVolume> &mounted, const QStringList &mediaFolders);
    // Asks a mounted drive for its label and whether it is ready: the step
    // that waits on the drive itself, run off the window's thread.
    using VolumeProbe = std::function<MountedVolume(const MountedVolume &fromMountTable)>;
    // Replaces the system's list of mounted volumes, its media folders and
    // the asking of each drive (tests; without a probe, each volume answers
    // as listed); an empty function restores them.
    static void setVolumeSource(std::function<QList<MountedVolume>()> mounted, const QStringList &mediaFolders = {},
                                VolumeProbe probe = {});

    // Makes every look at a path first wait as the drive holding it would
    // (tests); an empty function waits for nothing.
    static void setDriveWait(std::function<void(const QString &path)> wait);
    // Looks at a typed name or path off the window's thread, as at a folder:
    // typedLooked() follows with the folder it names when it is one, else
    // why it cannot be reviewed (missing, not an ordinary file, not
    // readable, or a drive that has not answered within `answerBoundMs`),
    // or nothing when it can.
    Q_INVOKABLE void lookAtTyped(const QString &typed, const QUrl &folder);
    // How the panel names a folder: its path, with the home folder as "~".
    Q_INVOKABLE static QString folderName(const QUrl &folder);
    // The local paths a choice stands for: the ticked files in their order,
    // else the name or path typed (a name is looked up in `folder`).
    Q_INVOKABLE static QStringList chosenPaths(const QVariantList &ticked, const QString &typed, const QUrl &folder);

signals:
    void placesChanged();
    // What lookAtTyped() found for `typed` in `lookedIn`.
    void typedLooked(const QString &typed, const QUrl &lookedIn, const QUrl &typedFolder, const QString &problem);

private:
    // A drive of the current listing: asked, answered or not.
    struct Drive {
        MountedVolume volume;
        bool answered = false;
    };
    void askDrives(const QList<MountedVolume> &candidates);
    void answered(int generation, const QString &root, const MountedVolume &answer);
    void showPlaces();

    QVariantList m_folders; // the places that are folders of the user's own, once asked
    QVariantList m_places;
    QList<Drive> m_drives;
    bool m_boundPassed = false;
    int m_generation = 0; // answers to an earlier listing are dropped
    QTimer m_bound;
    int m_typedLook = 0; // an answer after the bound, or to an earlier look, is dropped
    QTimer m_typedBound;
};
