#pragma once

#include "ReviewFilePicker.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The rows of the folder the file panel shows, with the roles of Qt's
// FolderListModel (fileName, filePath, fileUrl, fileSize, fileModified,
// fileIsDir): its folders first, then its files whose names match
// `nameFilters`, each by name without regard to case, and only what may be
// opened. Nothing here looks at a drive: the folder is read on a thread of
// its own (ReviewFilePicker::readFolder), since a card can stop answering at
// any moment and whoever looks at it then waits as long as it is silent.
// While a read goes on `reading` is true; one that has not answered within
// ReviewFilePicker::answerBoundMs says so in `problem`, until its rows come.
// An answer about a folder the panel has left is dropped.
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

    QUrl folder() const { return m_folder; }
    void setFolder(const QUrl &folder);
    QUrl parentFolder() const { return parentOf(m_folder); }
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);
    bool reading() const { return m_reading; }
    QString problem() const { return m_problem; }
    int count() const { return int(m_rows.size()); }

    // Reads the folder again (a card put back, files copied since); its
    // rows stay until the new ones come.
    Q_INVOKABLE void reload();
    // The value of `role` (a role's name) at `index`, as FolderListModel's get().
    Q_INVOKABLE QVariant get(int index, const QString &role) const;

    // The folder above `folder`, by its path alone; empty at the root.
    static QUrl parentOf(const QUrl &folder);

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

private:
    void read(bool keepRows);
    void setRows(const QList<FolderEntry> &rows);
    void setReading(bool reading);
    void setProblem(const QString &problem);

    QUrl m_folder;
    QUrl m_listed; // the folder the rows are of
    QStringList m_nameFilters;
    QList<FolderEntry> m_rows;
    bool m_reading = false;
    QString m_problem;
    bool m_complete = true;
    int m_look = 0; // answers to an earlier read are dropped
    QTimer m_bound;
};
