/*
 * Lists a local folder as a list model for QML. The folder is read through a future from
 * ReviewFilePicker::readFolder, and the answer is applied when it arrives. Each read takes a new
 * look number, and an answer whose number is no longer current is dropped, so only the latest
 * folder or filter change lands. A single-shot timer reports a not-answering problem if no answer
 * comes within the bound. Reads wait for componentComplete, so setters that run during creation
 * lead to one read.
 */
#include "FolderListing.h"

#include <QDir>
#include <QFutureWatcher>

FolderListing::FolderListing(QObject *parent) : QAbstractListModel(parent)
{
    m_bound.setSingleShot(true);
    // The timer only reports the problem; the read keeps going, and its answer, if it still
    // arrives, replaces the problem.
    connect(&m_bound, &QTimer::timeout, this, [this] { setProblem(ReviewFilePicker::notAnswering()); });
}

void FolderListing::setFolder(const QUrl &folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    emit folderChanged();
    read(false);
}

void FolderListing::setNameFilters(const QStringList &filters)
{
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    emit nameFiltersChanged();
    read(false);
}

void FolderListing::componentComplete()
{
    m_complete = true;
    read(false);
}

void FolderListing::reload() { read(true); }

QUrl FolderListing::parentOf(const QUrl &folder)
{
    if (!folder.isLocalFile())
        return {};
    const QString path = QDir::cleanPath(folder.toLocalFile());
    if (path.isEmpty() || path == QLatin1String("/"))
        return {};
    // Adding ".." and cleaning gives the parent; for example /a/b/ becomes /a. The root and
    // non-local URLs have no parent.
    return QUrl::fromLocalFile(QDir::cleanPath(path + QLatin1String("/..")));
}

void FolderListing::read(bool keepRows)
{
    if (!m_complete)
        return;
    const int look = ++m_look;
    if (!keepRows)
        setRows({});
    setProblem({});
    // A non-local URL is not read: it counts as listed, with no rows and no problem, and listed is
    // not emitted.
    if (!m_folder.isLocalFile()) {
        m_bound.stop();
        m_listed = m_folder;
        setReading(false);
        return;
    }
    setReading(true);
    m_bound.start(ReviewFilePicker::answerBoundMs);
    // Owned here: once the panel is gone, so is the answer.
    auto *watcher = new QFutureWatcher<FolderRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, look, folder = m_folder] {
        watcher->deleteLater();
        // An answer from an older read is ignored. A current read with no result leaves the bound
        // timer running, so it ends in the not-answering problem.
        if (look != m_look || watcher->future().resultCount() == 0)
            return;
        const FolderRead answer = watcher->future().result();
        m_bound.stop();
        // fresh is false when the same folder is listed again, as with reload.
        const bool fresh = folder != m_listed;
        m_listed = folder;
        setRows(answer.entries);
        setProblem(answer.problem);
        setReading(false);
        emit listed(fresh);
    });
    watcher->setFuture(ReviewFilePicker::readFolder(m_folder.toLocalFile(), m_nameFilters));
}

void FolderListing::setRows(const QList<FolderEntry> &rows)
{
    // The same rows again leave the view (and the keyboard's row) as they are.
    if (rows == m_rows)
        return;
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (counted)
        emit countChanged();
}

void FolderListing::setReading(bool reading)
{
    if (reading == m_reading)
        return;
    m_reading = reading;
    emit readingChanged();
}

void FolderListing::setProblem(const QString &problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

int FolderListing::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant FolderListing::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const FolderEntry &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return row.name;
    case FilePathRole:
        return row.path;
    case FileUrlRole:
        return QUrl::fromLocalFile(row.path);
    case FileSizeRole:
        return row.size;
    case FileModifiedRole:
        return row.modified;
    case FileIsDirRole:
        return row.isDir;
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderListing::roleNames() const
{
    return {{FileNameRole, "fileName"}, {FilePathRole, "filePath"},         {FileUrlRole, "fileUrl"},
            {FileSizeRole, "fileSize"}, {FileModifiedRole, "fileModified"}, {FileIsDirRole, "fileIsDir"}};
}

QVariant FolderListing::get(int index, const QString &role) const
{
    return data(this->index(index), roleNames().key(role.toUtf8(), -1));
}
