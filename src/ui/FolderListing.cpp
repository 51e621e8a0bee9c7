/*
 * Lists a folder for a file panel without touching the drive on the window's thread. setFolder,
 * openFirst, setNameFilters, reload and componentComplete all lead to read(), which bumps m_look,
 * starts m_bound and hands the candidate paths to DriveLooks::readFolder through a QFutureWatcher.
 * An answer is applied only if no later read has begun; it then sets folder, rows, problem and
 * reading together and emits listed(). lookAt() keeps its own counter and timer, so each look ends
 * in one looked(): either the drive's answer or the timeout's.
 */
#include "FolderListing.h"

#include "L.h"

#include <QDir>
#include <QFutureWatcher>

namespace {
const L notAnsweringText("This drive isn't answering: the card or its reader may have stalled. Take the card "
                         "out and put it in again, or try another reader.",
                         "Esta unidade não responde: o cartão ou o leitor podem ter bloqueado. Retira o cartão e "
                         "volta a pô-lo, ou experimenta outro leitor.");

// Turns a read's problem into the text shown; none gives an empty string, which setProblem takes
// as no problem.
QString problemText(DriveLooks::FolderProblem problem)
{
    switch (problem) {
    case DriveLooks::FolderProblem::none:
        return {};
    case DriveLooks::FolderProblem::missing:
        return L("This folder no longer exists.", "Esta pasta já não existe.").text();
    case DriveLooks::FolderProblem::denied:
        return L("This folder can't be read: you don't have permission to open it.",
                 "Não é possível ler esta pasta: não tens permissão para a abrir.")
            .text();
    }
    return {};
}
} // namespace

FolderListing::FolderListing(QObject *parent) : QAbstractListModel(parent)
{
    // When m_bound fires before the answer, problem reports the silent drive while reading stays
    // true; a later answer stops the timer and replaces that text with its own.
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] { setProblem(notAnswering()); });
    // Each lookAt() connects its own timeout handler to m_pathBound, so none is connected here.
    m_pathBound.setSingleShot(true);
}

QString FolderListing::notAnswering() { return notAnsweringText.text(); }

QString FolderListing::missingFile()
{
    return L("This file doesn't exist: check its name and folder.",
             "Este ficheiro não existe: verifica o nome e a pasta.")
        .text();
}

void FolderListing::setFolder(const QUrl &folder)
{
    m_standIns.clear();
    if (folder == m_folder)
        return;
    m_folder = folder;
    emit folderChanged();
    read(false);
}

void FolderListing::openFirst(const QVariantList &folders)
{
    QList<QUrl> urls;
    for (const QVariant &folder : folders)
        if (const QUrl url = folder.toUrl(); !url.isEmpty())
            urls.append(url);
    if (urls.isEmpty())
        return;
    const QUrl first = urls.takeFirst();
    m_standIns = urls;
    // The same folder again is read afresh (files may have come since), its rows kept meanwhile.
    const bool same = first == m_folder;
    if (!same) {
        m_folder = first;
        emit folderChanged();
    }
    read(same);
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
    // read() returns early until this point, so the property sets made while QML builds the object
    // do not each start a read.
    m_complete = true;
    read(false);
}

void FolderListing::reload() { read(true); }

// For example, "/home/a/b/" is cleaned to "/home/a/b", and appending "/.." cleans to "/home/a".
// Non-local URLs and the root give an empty URL.
QUrl FolderListing::parentOf(const QUrl &folder)
{
    if (!folder.isLocalFile())
        return {};
    const QString path = QDir::cleanPath(folder.toLocalFile());
    if (path.isEmpty() || path == QLatin1String("/"))
        return {};
    return QUrl::fromLocalFile(QDir::cleanPath(path + QLatin1String("/..")));
}

// For example, "notes/../a.txt" typed in /data becomes /data/a.txt, and "~/x" becomes the home
// path followed by "/x".
QString FolderListing::typedPath(const QString &typed, const QUrl &folder)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    if (name.startsWith(QLatin1String("file:")))
        return QUrl(name).toLocalFile();
    const QString expanded =
        name == QLatin1String("~") || name.startsWith(QLatin1String("~/")) ? QDir::homePath() + name.mid(1) : name;
    if (QDir::isAbsolutePath(expanded))
        return QDir::cleanPath(expanded);
    return QDir::cleanPath(QDir(folder.toLocalFile()).filePath(expanded));
}

QUrl FolderListing::typedUrl(const QString &typed) const
{
    const QString path = typedPath(typed, m_folder);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

// For example, /d/log with filters ["*.csv"] and suffix ".csv" becomes /d/log.csv. The URL is
// returned unchanged when it has no local path, or when the suffix or the filters are empty.
QUrl FolderListing::savedUrl(const QUrl &typed, const QString &defaultSuffix) const
{
    const QString path = typed.toLocalFile();
    if (path.isEmpty() || defaultSuffix.isEmpty() || m_nameFilters.isEmpty() ||
        DriveLooks::matchesPatterns(QUrl(typed).fileName(), m_nameFilters))
        return typed;
    return QUrl::fromLocalFile(path + defaultSuffix);
}

void FolderListing::read(bool keepRows)
{
    if (!m_complete)
        return;
    // The number is captured by the answer's handler; any later read bumps m_look and makes this
    // answer stale.
    const int look = ++m_look;
    if (!keepRows)
        setRows({});
    setProblem({});
    // A folder that is not a local file ends the read at once: no timer, and m_listed records it
    // so the next answer's freshness compares against it.
    if (!m_folder.isLocalFile()) {
        m_bound.stop();
        m_listed = m_folder;
        setReading(false);
        return;
    }
    setReading(true);
    m_bound.start(answerBoundMs);
    QStringList candidates{m_folder.toLocalFile()};
    for (const QUrl &standIn : std::as_const(m_standIns))
        candidates << standIn.toLocalFile();
    // Owned here: once the panel is gone, so is the answer.
    auto *watcher = new QFutureWatcher<DriveLooks::FolderRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, look] {
        // The watcher is freed whether or not its answer is used. An answer is dropped if a later
        // read began or the future holds no result.
        watcher->deleteLater();
        if (look != m_look || watcher->future().resultCount() == 0)
            return;
        const DriveLooks::FolderRead answer = watcher->future().result();
        m_bound.stop();
        // A stand-in was read: the panel shows that folder from now on.
        if (const QUrl read = QUrl::fromLocalFile(answer.folder); read != m_folder) {
            m_folder = read;
            emit folderChanged();
        }
        m_standIns.clear();
        // This is worked out before m_listed moves on, so it is true after navigating and false on
        // reload.
        const bool fresh = m_folder != m_listed;
        m_listed = m_folder;
        setRows(answer.entries);
        setProblem(problemText(answer.problem));
        setReading(false);
        emit listed(fresh);
    });
    watcher->setFuture(DriveLooks::readFolder(candidates, m_nameFilters));
}

void FolderListing::lookAt(const QUrl &path)
{
    const int look = ++m_pathLook;
    // The handler bumps m_pathLook itself, so whichever of the watcher or the timeout arrives
    // second finds a mismatch and does nothing.
    const auto answer = [this, look, path](bool exists, bool isDir, const QString &problem) {
        if (look != m_pathLook)
            return;
        ++m_pathLook; // one answer a look: the drive's, or its silence
        m_pathBound.disconnect(this);
        m_pathBound.stop();
        emit looked(path, exists, isDir, problem);
    };
    // This drops the previous look's timeout handler, so the timer only ever answers for the
    // current look.
    m_pathBound.disconnect(this);
    connect(&m_pathBound, &QTimer::timeout, this, [answer] { answer(false, false, notAnswering()); });
    m_pathBound.start(answerBoundMs);
    auto *watcher = new QFutureWatcher<DriveLooks::PathLook>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, answer] {
        watcher->deleteLater();
        // A future with no result gives no answer; the timeout answers instead.
        if (watcher->future().resultCount() == 0)
            return;
        const DriveLooks::PathLook found = watcher->future().result();
        answer(found.exists, found.isDir, QString());
    });
    watcher->setFuture(DriveLooks::lookAt(path.toLocalFile()));
}

void FolderListing::setRows(const QList<DriveLooks::FolderEntry> &rows)
{
    // The same rows again leave the view (and the keyboard's row) as they are.
    if (rows == m_rows)
        return;
    // A reset reloads the whole view, but countChanged is emitted only when the number of rows
    // differs.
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

// The list is flat: a valid parent has no child rows.
int FolderListing::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant FolderListing::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const DriveLooks::FolderEntry &row = m_rows.at(index.row());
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

// An unknown role name maps to -1 and falls to the default case; an out-of-range index gives an
// invalid index. Either way the result is an empty QVariant.
QVariant FolderListing::get(int index, const QString &role) const
{
    return data(this->index(index), roleNames().key(role.toUtf8(), -1));
}
