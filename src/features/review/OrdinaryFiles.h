#pragma once

#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The rows of a folder listing (a FolderListModel) that can be opened: folders
// and regular files, links followed. A pipe, device or socket, or a link to
// one (a "clip.mp4" that is a FIFO), is left out: reading it would wait for
// good. Each row's path is looked at off the window's thread, as the listing
// is, and a row is shown only once its look found it listable, so nothing
// unchecked is ever offered. Every role of the listing passes through
// unchanged.
class OrdinaryFiles : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)
    // Whether rows of the listing are still being looked at.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    explicit OrdinaryFiles(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);
    bool checking() const { return m_pending > 0; }

signals:
    void sourceChanged();
    void checkingChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString pathAt(int sourceRow, const QModelIndex &sourceParent = {}) const;
    void restart();
    void check(int first, int last);
    void ask(int first, int last); // leaves telling of `checking` to the caller

    int m_pathRole = -1;
    QList<QMetaObject::Connection> m_watching;
    QHash<QString, bool> m_listable; // the rows looked at so far, by path
    int m_generation = 0;            // answers about an earlier listing are dropped
    int m_pending = 0;               // looks of this listing not yet answered
};
