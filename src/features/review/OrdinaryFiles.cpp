/*
 * Narrows a folder listing to the rows whose paths a look off the window's thread found listable,
 * keeping every source role. Each new source or reset starts a fresh generation that forgets all
 * answers and asks about every row, while inserted or changed top-level rows are asked about on
 * their own. Answers land in `m_listable` by path and re-run the filter. `m_pending` counts the
 * looks not yet answered and drives `checking`.
 */
#include "OrdinaryFiles.h"

#include "ReviewFilePicker.h"

#include <QFutureWatcher>

OrdinaryFiles::OrdinaryFiles(QObject *parent) : QSortFilterProxyModel(parent) {}

void OrdinaryFiles::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_watching))
        disconnect(c);
    m_watching.clear();
    // This is found before setSourceModel, which filters at once through pathAt. With no
    // "filePath" role it stays -1, every row passes, and nothing is asked.
    m_pathRole = source ? source->roleNames().key(QByteArrayLiteral("filePath"), -1) : -1;
    setSourceModel(source);
    if (source) {
        m_watching = {
            connect(source, &QAbstractItemModel::modelReset, this, &OrdinaryFiles::restart),
            connect(source, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex &parent, int first, int last) {
                        if (!parent.isValid())
                            check(first, last);
                    }),
            // A file replaced by another kind of thing under the same name
            // is looked at again; it keeps its place meanwhile.
            connect(source, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        if (!topLeft.parent().isValid())
                            check(topLeft.row(), bottomRight.row());
                    }),
        };
    }
    // This drops the answers kept for the old source and asks about every row of the new one.
    restart();
    emit sourceChanged();
}

QString OrdinaryFiles::pathAt(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(m_pathRole).toString();
}

void OrdinaryFiles::restart()
{
    const bool wasChecking = checking();
    // Answers of earlier generations return before touching `m_pending`, so zeroing it below keeps
    // the count true.
    ++m_generation;
    m_listable.clear();
    m_pending = 0;
    // The cache is now empty, so every row is hidden until its own look answers.
    invalidateRowsFilter();
    if (sourceModel())
        ask(0, sourceModel()->rowCount() - 1);
    if (checking() != wasChecking)
        emit checkingChanged();
}

void OrdinaryFiles::check(int first, int last)
{
    const bool wasChecking = checking();
    ask(first, last);
    if (checking() != wasChecking)
        emit checkingChanged();
}

void OrdinaryFiles::ask(int first, int last)
{
    if (m_pathRole < 0 || last < first)
        return;
    QStringList paths;
    for (int row = first; row <= last; ++row)
        paths.append(pathAt(row));
    auto *watcher = new QFutureWatcher<QList<bool>>(this);
    // The paths are captured by value and cached by path, not by row, since rows may move before
    // the answer comes.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, paths, generation = m_generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        // A future with no result still ends its look, and those rows stay hidden.
        if (watcher->future().resultCount() > 0) {
            const QList<bool> listable = watcher->future().result();
            for (qsizetype i = 0; i < paths.size() && i < listable.size(); ++i)
                m_listable.insert(paths.at(i), listable.at(i));
            invalidateRowsFilter();
        }
        // Only the fall to zero is told here; callers tell the rise by comparing before and after.
        if (--m_pending == 0)
            emit checkingChanged();
    });
    ++m_pending;
    watcher->setFuture(ReviewFilePicker::listable(paths));
}

bool OrdinaryFiles::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Without a path role nothing can be looked at, so every row passes.
    if (m_pathRole < 0)
        return true;
    // Only a row its look found listable: the one rule of what may be opened.
    return m_listable.value(pathAt(sourceRow, sourceParent), false);
}
