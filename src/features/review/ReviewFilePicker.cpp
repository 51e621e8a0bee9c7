/*
 * Builds the file panel's places and answers typed names, doing every wait on a drive off the
 * window's thread and dropping stale answers by counter. listPlaces() shows the user's folders at
 * once. It then checks Pictures and Videos and reads the mount table in the background, filters
 * the mounts through removableDrives() and has askDrives() probe each one. Each answer goes
 * through answered() into `m_drives`, and showPlaces() rebuilds `m_places` from `m_folders` and
 * `m_drives`, telling only real changes. `m_bound` marks the moment unanswered drives are shown as
 * not answering, and `VolumeSource` lets tests replace the mount list, media folders and probe.
 */
#include "ReviewFilePicker.h"

#include "FilePickers.h"
#include "L.h"
#include "MediaModule.h"
#include "RegularFile.h"
#include "core/review/MediaAnalyzer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QPromise>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariantMap>
#include <algorithm>
#include <memory>
#include <mntent.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
// Filled only by setVolumeSource. An empty `mounted` means the kernel's table, an empty `probe`
// means askSystem, and empty `mediaFolders` means the system's.
struct VolumeSource {
    std::function<QList<MountedVolume>()> mounted;
    QStringList mediaFolders;
    ReviewFilePicker::VolumeProbe probe;
};

VolumeSource &volumeSource()
{
    static VolumeSource source;
    return source;
}

// The kernel's table of mounts. Reading it never touches the drives
// themselves (Qt's list of volumes asks each one for its size, and waits
// on any that stalls).
QList<MountedVolume> systemVolumes()
{
    QList<MountedVolume> out;
    // If the table cannot be opened, the list is empty and no drive is offered.
    FILE *table = ::setmntent("/proc/self/mounts", "r");
    if (!table)
        return out;
    mntent entry{};
    // getmntent_r points the entry's strings into this buffer, so each entry is decoded before the
    // next read.
    char text[8192];
    while (::getmntent_r(table, &entry, text, sizeof text))
        out.append({QFile::decodeName(entry.mnt_dir), QString(), QByteArray(entry.mnt_type), true});
    ::endmntent(table);
    return out;
}

// The drive's own answer: whether it is ready, and its label.
MountedVolume askSystem(const MountedVolume &listed)
{
    MountedVolume out = listed;
    const QStorageInfo info(listed.rootPath);
    out.ready = info.isValid() && info.isReady();
    // A blank name keeps the label as listed.
    if (const QString name = info.name(); !name.trimmed().isEmpty())
        out.label = name;
    return out;
}

QFuture<MountedVolume> ask(const MountedVolume &drive, const ReviewFilePicker::VolumeProbe &probe)
{
    // The probe and drive are copied into the call because it runs off the window's thread.
    return DriveLooks::askOnce<MountedVolume>(drive.rootPath, [probe, drive] { return probe(drive); });
}

QString userName()
{
    // The account's name comes from the user database, with $USER as the fallback.
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// File systems that hold no one's footage: in memory, the kernel's own,
// an automounter's stand-in, read-only system images (snaps, live systems).
bool holdsFiles(const QByteArray &type)
{
    static const QList<QByteArray> none{"tmpfs",     "devtmpfs", "ramfs",      "proc",        "sysfs",   "autofs",
                                        "overlay",   "squashfs", "erofs",      "cgroup",      "cgroup2", "devpts",
                                        "debugfs",   "tracefs",  "securityfs", "pstore",      "bpf",     "mqueue",
                                        "hugetlbfs", "configfs", "fusectl",    "binfmt_misc", "nsfs"};
    // A volume with no type counts as holding nothing.
    return !type.isEmpty() && !none.contains(type);
}
} // namespace

QStringList ReviewFilePicker::mediaFolders()
{
    // A test's own folders win when given.
    if (!volumeSource().mediaFolders.isEmpty())
        return volumeSource().mediaFolders;
    QStringList out;
    // A name with '/' would reach outside these folders, so it is left out. For user "ana" the
    // list is /media/ana, /run/media/ana, /media, /mnt.
    if (const QString user = userName(); !user.isEmpty() && !user.contains(u'/'))
        out << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    out << QStringLiteral("/media") << QStringLiteral("/mnt");
    return out;
}

QList<MountedVolume> ReviewFilePicker::removableDrives(const QList<MountedVolume> &mounted,
                                                       const QStringList &mediaFolders)
{
    QList<MountedVolume> out;
    QStringList seen;
    for (const MountedVolume &v : mounted) {
        const QString root = QDir::cleanPath(v.rootPath);
        const QString parent = QFileInfo(root).path();
        // Only a drive mounted directly in a folder, or on it, counts. /media/ana/CARD has parent
        // /media/ana and counts, while /media/ana/CARD/x has parent /media/ana/CARD and does not.
        const bool inMediaFolder = std::any_of(mediaFolders.begin(), mediaFolders.end(), [&](const QString &f) {
            const QString folder = QDir::cleanPath(f);
            return root == folder || parent == folder;
        });
        // Roots are cleaned first, so "/mnt/x/" and "/mnt/x" mounted twice are offered once.
        if (!inMediaFolder || !v.ready || !holdsFiles(v.fileSystemType) || seen.contains(root))
            continue;
        seen << root;
        MountedVolume drive = v;
        drive.rootPath = root;
        // A drive without a label of its own is named by its mount folder,
        // which the system names after the label or the drive's id.
        if (drive.label.trimmed().isEmpty())
            drive.label = QFileInfo(root).fileName();
        out.append(drive);
    }
    // The sort is stable, so drives with equal labels keep the mount table's order.
    std::stable_sort(out.begin(), out.end(), [](const MountedVolume &a, const MountedVolume &b) {
        return a.label.compare(b.label, Qt::CaseInsensitive) < 0;
    });
    return out;
}

void ReviewFilePicker::setVolumeSource(std::function<QList<MountedVolume>()> mounted, const QStringList &mediaFolders,
                                       VolumeProbe probe)
{
    // An empty `mounted` restores every default: the media folders and probe are cleared along
    // with it.
    const bool replaced = bool(mounted);
    if (replaced && !probe)
        probe = [](const MountedVolume &v) { return v; };
    VolumeSource &source = volumeSource();
    source.mounted = std::move(mounted);
    source.mediaFolders = replaced ? mediaFolders : QStringList();
    source.probe = replaced ? std::move(probe) : VolumeProbe();
}

void ReviewFilePicker::setDriveWait(std::function<void(const QString &path)> wait)
{
    DriveLooks::setWait(std::move(wait));
}

ReviewFilePicker::ReviewFilePicker(QObject *parent) : QObject(parent)
{
    m_bound.setSingleShot(true);
    // Once the bound passes, drives that have not answered are shown as not answering.
    connect(&m_bound, &QTimer::timeout, this, [this] {
        m_boundPassed = true;
        showPlaces();
    });
    m_typedBound.setSingleShot(true);
}

// The panel and the folder listing use the same words.
QString ReviewFilePicker::notAnswering() { return FolderListing::notAnswering(); }

QStringList ReviewFilePicker::patterns()
{
    // The list is built once, on first use, from the MIME database and the engine's own
    // extensions.
    static const QStringList list = [] {
        QStringList out;
        for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
            const QString name = type.name();
            if (!name.startsWith(QLatin1String("image/")) && !name.startsWith(QLatin1String("video/")))
                continue;
            // Only "*.ext" globs are kept, once each.
            for (const QString &glob : type.globPatterns())
                if (glob.startsWith(QLatin1String("*.")) && !out.contains(glob))
                    out.append(glob);
        }
        // Containers the engine opens that the MIME database files elsewhere (.ts, .mxf).
        for (const QStringList *engine : {&MediaAnalyzer::movieExtensions(), &MediaAnalyzer::photoExtensions()})
            for (const QString &extension : *engine)
                if (const QString glob = QStringLiteral("*.") + extension; !out.contains(glob))
                    out.append(glob);
        // Sorted, so the order does not depend on the database's.
        out.sort();
        return out;
    }();
    return list;
}

void ReviewFilePicker::prepare() { preloadMediaModule(); }

QVariantList ReviewFilePicker::startFolders(bool library)
{
    QVariantList out;
    // Pictures comes first only for Photos and only when the system names such a folder, and home
    // is always last.
    if (const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        library && !pictures.isEmpty())
        out.append(QUrl::fromLocalFile(pictures));
    out.append(QUrl::fromLocalFile(QDir::homePath()));
    return out;
}

void ReviewFilePicker::listPlaces(bool library)
{
    // Answers to any earlier call compare against this number and are dropped.
    const int generation = ++m_generation;
    m_folders.clear();
    auto add = [this](const char *key, const L &title, const char *symbol, const QString &folder) {
        m_folders.append(QVariantMap{{QStringLiteral("key"), QLatin1String(key)},
                                     {QStringLiteral("title"), title.text()},
                                     {QStringLiteral("symbol"), QLatin1String(symbol)},
                                     {QStringLiteral("folder"), QUrl::fromLocalFile(folder)},
                                     {QStringLiteral("problem"), QString()}});
    };
    if (!library)
        add("home", L("Home", "Pasta pessoal"), "house", QDir::homePath());
    // Drives are cleared and the bound reset, so showPlaces publishes the folders at once and no
    // drive yet.
    m_drives.clear();
    m_boundPassed = false;
    showPlaces();

    // Pictures and Videos join once their drive has said they exist.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    auto *folders = new QFutureWatcher<QList<bool>>(this);
    connect(folders, &QFutureWatcherBase::finished, this, [this, folders, generation, add, pictures, videos] {
        folders->deleteLater();
        // A listing replaced meanwhile, or a look that gave no result, adds nothing.
        if (generation != m_generation || folders->future().resultCount() == 0)
            return;
        const QList<bool> exist = folders->future().result();
        // value() gives false for a missing entry.
        if (exist.value(0))
            add("pictures", L("Pictures", "Imagens"), "photo", pictures);
        if (exist.value(1))
            add("videos", L("Videos", "Vídeos"), "video", videos);
        showPlaces();
    });
    // The wait hook is read on this thread and carried to the look. An unset location counts as
    // not existing.
    folders->setFuture(DriveLooks::detached<QList<bool>>([wait = DriveLooks::wait(), pictures, videos] {
        QList<bool> out;
        for (const QString &folder : {pictures, videos}) {
            if (wait && !folder.isEmpty())
                wait(folder);
            out.append(!folder.isEmpty() && QFileInfo(folder).isDir());
        }
        return out;
    }));

    const VolumeSource &source = volumeSource();
    std::function<QList<MountedVolume>()> mounted = source.mounted ? source.mounted : systemVolumes;
    auto *watcher = new QFutureWatcher<QList<MountedVolume>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation == m_generation && watcher->future().resultCount() > 0)
            askDrives(watcher->future().result());
    });
    // mediaFolders() is read here and copied in, and only the table reading and filtering run in
    // the background.
    watcher->setFuture(DriveLooks::detached<QList<MountedVolume>>(
        [mounted, folders = mediaFolders()] { return removableDrives(mounted(), folders); }));
    // Restarting the single-shot timer drops an earlier listing's timeout.
    m_bound.start(answerBoundMs);
}

void ReviewFilePicker::askDrives(const QList<MountedVolume> &candidates)
{
    const VolumeProbe probe = volumeSource().probe ? volumeSource().probe : askSystem;
    // Drives are tagged with the listing they belong to, so answered() can drop a late one.
    const int generation = m_generation;
    for (const MountedVolume &drive : candidates) {
        // Each drive is recorded unanswered first, so it can still be shown as not answering after
        // the bound.
        m_drives.append({drive, false});
        auto *watcher = new QFutureWatcher<MountedVolume>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, root = drive.rootPath] {
            watcher->deleteLater();
            if (watcher->future().resultCount() > 0)
                answered(generation, root, watcher->future().result());
        });
        watcher->setFuture(ask(drive, probe));
    }
    showPlaces();
}

void ReviewFilePicker::answered(int generation, const QString &root, const MountedVolume &answer)
{
    if (generation != m_generation)
        return;
    for (Drive &drive : m_drives) {
        if (drive.volume.rootPath != root)
            continue;
        // A blank answered label keeps the earlier one, and the root is forced back so it still
        // matches this drive.
        const QString label = answer.label.trimmed().isEmpty() ? drive.volume.label : answer.label;
        drive.volume = answer;
        drive.volume.rootPath = root;
        drive.volume.label = label;
        drive.answered = true;
    }
    showPlaces();
}

void ReviewFilePicker::showPlaces()
{
    // A drive is shown once it answered ready, or, when it has not answered
    // in time, as not answering (until it does).
    QList<const Drive *> shown;
    for (const Drive &drive : m_drives)
        if (drive.answered ? drive.volume.ready : m_boundPassed)
            shown.append(&drive);
    std::stable_sort(shown.begin(), shown.end(), [](const Drive *a, const Drive *b) {
        return a->volume.label.compare(b->volume.label, Qt::CaseInsensitive) < 0;
    });
    QVariantList out = m_folders;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Drive &drive = *shown.at(i);
        const QString label = drive.volume.label;
        out.append(
            QVariantMap{{QStringLiteral("key"), QStringLiteral("drive%1").arg(i)},
                        {QStringLiteral("title"),
                         drive.answered ? label : L("%1 (not answering)", "%1 (não responde)").arg(label).text()},
                        {QStringLiteral("symbol"),
                         drive.answered ? QStringLiteral("sdcard") : QStringLiteral("exclamationmark.triangle")},
                        {QStringLiteral("folder"), QUrl::fromLocalFile(drive.volume.rootPath)},
                        {QStringLiteral("problem"), drive.answered ? QString() : notAnswering()}});
    }
    // An unchanged list is not told again, so QML does not rebuild the buttons.
    if (out == m_places)
        return;
    m_places = out;
    emit placesChanged();
}

QString ReviewFilePicker::folderName(const QUrl &folder) { return FilePickers::folderPath(folder); }

void ReviewFilePicker::lookAtTyped(const QString &typed, const QUrl &folder)
{
    struct Found {
        QUrl folder;
        std::optional<L> problem;
        bool missing = false; // said as every file panel says it
    };
    // Each look gets a number, and the watcher and the timer both answer through `answer`, which
    // checks it.
    const int look = ++m_typedLook;
    const QString path = FolderListing::typedPath(typed, folder);
    auto *watcher = new QFutureWatcher<Found>(this);
    const auto answer = [this, look, typed, folder](const QUrl &typedFolder, const QString &problem) {
        if (look != m_typedLook)
            return;
        // Raising the counter after the first answer makes the second, whether result or timeout,
        // a no-op.
        ++m_typedLook;
        m_typedBound.disconnect(this);
        m_typedBound.stop();
        emit typedLooked(typed, folder, typedFolder, problem);
    };
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, answer] {
        watcher->deleteLater();
        if (watcher->future().resultCount() == 0)
            return;
        const Found found = watcher->future().result();
        answer(found.folder, found.missing   ? FolderListing::missingFile()
                             : found.problem ? found.problem->text()
                                             : QString());
    });
    // The previous look's timeout is cut before this look's is connected.
    m_typedBound.disconnect(this);
    connect(&m_typedBound, &QTimer::timeout, this, [answer] { answer({}, notAnswering()); });
    m_typedBound.start(answerBoundMs);
    watcher->setFuture(DriveLooks::askOnce<Found>(path, [wait = DriveLooks::wait(), path]() -> Found {
        // An empty path answers with no folder and no problem.
        if (path.isEmpty())
            return {};
        if (wait)
            wait(path);
        if (QFileInfo(path).isDir())
            return {QUrl::fromLocalFile(path), std::nullopt};
        // A name typed may never have existed: the review's own "no longer exists" is for a file it was given.
        if (RegularFile::check(path) == RegularFile::Problem::missing)
            return {QUrl(), std::nullopt, true};
        // Anything else gets MediaAnalyzer's reason it cannot be opened, or none when it can be
        // reviewed.
        return {QUrl(), MediaAnalyzer::unopenable(path)};
    }));
}

QStringList ReviewFilePicker::chosenPaths(const QVariantList &ticked, const QString &typed, const QUrl &folder)
{
    QStringList out;
    for (const QVariant &v : ticked) {
        const QUrl url(v.toString());
        // Only local files count, and other URLs are dropped.
        if (url.isLocalFile())
            out.append(url.toLocalFile());
    }
    // Ticked files win over anything typed.
    if (!out.isEmpty())
        return out;
    const QString path = FolderListing::typedPath(typed, folder);
    // When nothing is typed, the choice is empty.
    return path.isEmpty() ? QStringList() : QStringList{path};
}
