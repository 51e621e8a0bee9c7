#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUrl>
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
    // exists (a new profile may have none), else the home folder.
    static QString saveFolderPath();
    // Where plan files are kept: the folder a plan was last imported from or
    // exported to in this session, while it exists, else the save folder.
    static QString planFolderPath();
    Q_INVOKABLE QUrl planFolder() const { return QUrl::fromLocalFile(planFolderPath()); }
    // Remembers the folder of a chosen plan file (a local URL) for the next dialog.
    Q_INVOKABLE static void rememberPlanFolder(const QUrl &file);
    // Forgets it (tests: each starts from a new session).
    static void forgetPlanFolder();
    // Where an image picker opens: the pictures folder when it exists, else home.
    static QString picturesFolderPath();
    Q_INVOKABLE QUrl picturesFolder() const { return QUrl::fromLocalFile(picturesFolderPath()); }

    // Gives Qt Quick's own file dialog our layout (rows, file-name field and
    // buttons that fit a phone-width window) in `engine`. Its behaviour stays Qt's.
    static void useOwnLayout(QQmlEngine &engine);
    // The layout that stands in for Qt Quick's file dialog.
    static QUrl layoutUrl();

    // The file a dialog chose as a local file URL. Qt Quick's dialog gives a
    // name typed into its field as a bare path, without the "file" scheme.
    Q_INVOKABLE static QUrl chosenFile(const QUrl &url);

    // A folder's own name, as its path button shows it ("/" for the root):
    // what a list of its files is heard as.
    Q_INVOKABLE static QString folderName(const QUrl &folder);

    // A file row's second line: size (files only) and time of the last change.
    Q_INVOKABLE static QString fileDetails(qint64 size, const QDateTime &modified, bool isFolder);
    // A size as file managers give it: bytes, then kB, MB, GB in steps of 1000.
    static QString sizeText(qint64 size);

    // The QML modules the built-in dialog is made of.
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
