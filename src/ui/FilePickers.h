#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Whether the file dialogs can open. Without a platform dialog, Qt Quick
// builds its own from QML modules that a machine may lack; opening it then
// crashes, so screens ask first and show the reason instead.
class FilePickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FilePickers(QQmlEngine *engine, QObject *parent = nullptr) : QObject(parent), m_engine(engine) {}
    static FilePickers *create(QQmlEngine *engine, QJSEngine *) { return new FilePickers(engine); }

    // Empty when a file dialog can open; else the message to show, in the
    // current language. Checked once per engine.
    Q_INVOKABLE QString unavailableReason();

    // Where a save dialog suggests its file: the documents folder when it
    // exists (a new profile may have none), else the home folder. It looks
    // at the drive: never on the window's thread (saveFolders() there).
    static QString saveFolderPath();
    // Where plan files are kept: the folder a plan was last imported from or
    // exported to in this session, while it exists, else the save folder
    // (looks at the drive, as saveFolderPath()).
    static QString planFolderPath();
    // Remembers the folder of a chosen plan file (a local URL) for the next
    // dialog, by its path alone.
    Q_INVOKABLE static void rememberPlanFolder(const QUrl &file);
    // Forgets it (tests: each starts from a new session).
    static void forgetPlanFolder();
    // Where an image picker opens: the pictures folder when it exists, else
    // home (looks at the drive, as saveFolderPath()).
    static QString picturesFolderPath();

    // The same folders for a file panel, each followed by those that stand
    // in for it when it is no folder (FolderListing::openFirst, which looks
    // off the window's thread); these ask no drive.
    Q_INVOKABLE static QVariantList saveFolders();
    Q_INVOKABLE static QVariantList planFolders();
    Q_INVOKABLE static QVariantList picturesFolders();

    // The file a dialog chose as a local file URL. Qt Quick's dialog gives a
    // name typed into its field as a bare path, without the "file" scheme.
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

    // The QML modules the file panel is made of.
    static QStringList requiredModules();
    // Replaces the list (tests); an empty list restores it.
    static void setRequiredModules(const QStringList &modules);
    // The first of `modules` that `engine` cannot import, or empty.
    static QString missingModule(QQmlEngine *engine, const QStringList &modules);

private:
    QQmlEngine *m_engine = nullptr;
    bool m_checked = false;
    QString m_missing;
};
