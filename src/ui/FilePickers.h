#pragma once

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
    // Where an image picker opens: the pictures folder when it exists, else home.
    static QString picturesFolderPath();
    Q_INVOKABLE QUrl picturesFolder() const { return QUrl::fromLocalFile(picturesFolderPath()); }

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
