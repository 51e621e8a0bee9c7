#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The rows of a folder listing (a FolderListModel) that can be opened: folders
// and regular files, links followed. A pipe, device or socket, or a link to
// one (a "clip.mp4" that is a FIFO), is left out: reading it would wait for
// good. Every role of the listing passes through unchanged.
class OrdinaryFiles : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)

public:
    explicit OrdinaryFiles(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);

signals:
    void sourceChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_pathRole = -1;
};
