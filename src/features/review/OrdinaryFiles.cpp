#include "OrdinaryFiles.h"

#include <QFileInfo>

OrdinaryFiles::OrdinaryFiles(QObject *parent) : QSortFilterProxyModel(parent) {}

void OrdinaryFiles::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    m_pathRole = source ? source->roleNames().key(QByteArrayLiteral("filePath"), -1) : -1;
    setSourceModel(source);
    emit sourceChanged();
}

bool OrdinaryFiles::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_pathRole < 0)
        return true;
    const QString path = sourceModel()->index(sourceRow, 0, sourceParent).data(m_pathRole).toString();
    // QFileInfo follows links; isFile() holds for regular files only.
    const QFileInfo info(path);
    return info.isDir() || info.isFile();
}
