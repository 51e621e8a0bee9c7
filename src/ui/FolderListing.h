#pragma once

#include "DriveLooks.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The rows of the folder a file panel shows, with the roles of Qt's
// FolderListModel (fileName, filePath, fileUrl, fileSize, fileModified,
// fileIsDir): its folders first, then its files whose names match
// `nameFilters` in any case, each by name without regard to case, and only
// what may be opened. Every file panel of the application lists through it.
// Nothing here looks at a drive: the folder is read on a thread of its own
// (DriveLooks), since a card can stop answering at any moment and whoever
// looks at it then waits as long as it is silent. While a read goes on
// `reading` is true; one that has not answered within `answerBoundMs` says
// so in `problem`, until its rows come. An answer about a folder the panel
// has left is dropped. Texts are made here, on the window's thread.
class FolderListing : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    // The folder above, from the path alone (it asks no drive); empty at the root.
    Q_PROPERTY(QUrl parentFolder READ parentFolder NOTIFY folderChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
    // Why the folder's rows are not shown: it cannot be listed, or its drive
    // is not answering; empty otherwise.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        FileNameRole = Qt::UserRole + 1,
        FilePathRole,
        FileUrlRole,
        FileSizeRole,
        FileModifiedRole,
        FileIsDirRole,
    };

    explicit FolderListing(QObject *parent = nullptr);

    // How long a drive may take to answer before it is said not to.
    static constexpr int answerBoundMs = 2000;
    // What a panel says of a drive that has not answered within `answerBoundMs`.
    static QString notAnswering();
    // What a panel says of a name or path typed that names no file.
    Q_INVOKABLE static QString missingFile();

    QUrl folder() const { return m_folder; }
    void setFolder(const QUrl &folder);
    QUrl parentFolder() const { return parentOf(m_folder); }
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);
    bool reading() const { return m_reading; }
    QString problem() const { return m_problem; }
    int count() const { return int(m_rows.size()); }

    // Opens the first of `folders` (local URLs) that is a folder, the others
    // standing in for one that has gone; `folder` is the first until the
    // answer names the one read.
    Q_INVOKABLE void openFirst(const QVariantList &folders);
    // Reads the folder again (a card put back, files copied since); its
    // rows stay until the new ones come.
    Q_INVOKABLE void reload();
    // The value of `role` (a role's name) at `index`, as FolderListModel's get().
    Q_INVOKABLE QVariant get(int index, const QString &role) const;
    // Looks at a typed name or path (typedUrl) off the window's thread:
    // looked() follows with what it is, or with why it could not be told.
    Q_INVOKABLE void lookAt(const QUrl &path);

    // The folder above `folder`, by its path alone; empty at the root.
    static QUrl parentOf(const QUrl &folder);
    // A typed name or path as a local path: "~" is the home folder, a bare
    // name lies in `folder`; empty when nothing is typed. Asks no drive.
    static QString typedPath(const QString &typed, const QUrl &folder);
    Q_INVOKABLE QUrl typedUrl(const QString &typed) const;
    // The file a save names: `typed`, with `defaultSuffix` added when its
    // name matches none of the name filters (in any case). Asks no drive.
    Q_INVOKABLE QUrl savedUrl(const QUrl &typed, const QString &defaultSuffix) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Made in QML, it reads once its properties are all set.
    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void folderChanged();
    void nameFiltersChanged();
    void readingChanged();
    void problemChanged();
    void countChanged();
    // The rows of a read are in; `fresh` when they are of another folder
    // than the rows before them.
    void listed(bool fresh);
    // What lookAt() found at `path`: whether something is there and whether
    // it is a folder, or why not (its drive does not answer).
    void looked(const QUrl &path, bool exists, bool isDir, const QString &problem);

private:
    void read(bool keepRows);
    void setRows(const QList<DriveLooks::FolderEntry> &rows);
    void setReading(bool reading);
    void setProblem(const QString &problem);

    QUrl m_folder;
    QList<QUrl> m_standIns; // read in place of `m_folder` when it is no folder
    QUrl m_listed;          // the folder the rows are of
    QStringList m_nameFilters;
    QList<DriveLooks::FolderEntry> m_rows;
    bool m_reading = false;
    QString m_problem;
    bool m_complete = true;
    int m_look = 0; // answers to an earlier read are dropped
    QTimer m_bound;
    int m_pathLook = 0; // likewise for lookAt()
    QTimer m_pathBound;
};
