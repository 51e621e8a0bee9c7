#include "OrdinaryFiles.h"

#include "RegularFile.h"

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
    // The one rule of what may be opened, links followed.
    return RegularFile::isListable(path);
}
