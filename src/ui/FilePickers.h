#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Where the file panels open and what they show of a file, by paths alone:
// nothing here asks a drive.
class FilePickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Remembers the folder of a chosen plan file (a local URL) for the next
    // dialog, by its path alone.
    Q_INVOKABLE static void rememberPlanFolder(const QUrl &file);
    // Forgets it (tests: each starts from a new session).
    static void forgetPlanFolder();

    // Where a file panel opens, each folder followed by those that stand in
    // for it when it is no folder (FolderListing::openFirst, which looks off
    // the window's thread): a save in the documents folder, else home (a new
    // profile may have no documents folder); plans where a plan was last
    // imported from or exported to in this session, else as a save; images
    // in the pictures folder, else home.
    Q_INVOKABLE static QVariantList saveFolders();
    Q_INVOKABLE static QVariantList planFolders();
    Q_INVOKABLE static QVariantList picturesFolders();

    // A path given with or without the "file" scheme as a local file URL.
    Q_INVOKABLE static QUrl chosenFile(const QUrl &url);

    // The patterns of a name filter as file dialogs write it ("Images
    // (*.png *.jpg)" gives *.png and *.jpg); the listing matches them in any case.
    Q_INVOKABLE static QStringList patternsOf(const QString &nameFilter);
    // A file's folder and its name, by its path alone (they ask no drive).
    Q_INVOKABLE static QUrl folderOf(const QUrl &file);
    Q_INVOKABLE static QString nameOf(const QUrl &file);
    Q_INVOKABLE static QString localPath(const QUrl &file) { return file.toLocalFile(); }
    // How a file panel names the folder it shows: its path, with the home
    // folder as "~".
    Q_INVOKABLE static QString folderPath(const QUrl &folder);

    // A folder's own name, as its path button shows it ("/" for the root):
    // what a list of its files is heard as.
    Q_INVOKABLE static QString folderName(const QUrl &folder);

    // A file row's second line: size (files only) and time of the last change.
    Q_INVOKABLE static QString fileDetails(qint64 size, const QDateTime &modified, bool isFolder);
    // A size as file managers give it: bytes, then kB, MB, GB in steps of 1000.
    static QString sizeText(qint64 size);
};
