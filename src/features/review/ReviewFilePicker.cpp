#include "ReviewFilePicker.h"

#include "L.h"
#include "MediaModule.h"
#include "core/review/MediaAnalyzer.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariantMap>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace {
QString existingFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

struct VolumeSource {
    std::function<QList<MountedVolume>()> mounted;
    QStringList mediaFolders;
};

VolumeSource &volumeSource()
{
    static VolumeSource source;
    return source;
}

QList<MountedVolume> systemVolumes()
{
    QList<MountedVolume> out;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid())
            out.append({v.rootPath(), v.name(), v.fileSystemType(), v.isReady()});
    return out;
}

QString userName()
{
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
    return !type.isEmpty() && !none.contains(type);
}
} // namespace

QStringList ReviewFilePicker::mediaFolders()
{
    if (!volumeSource().mediaFolders.isEmpty())
        return volumeSource().mediaFolders;
    QStringList out;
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
        const bool inMediaFolder = std::any_of(mediaFolders.begin(), mediaFolders.end(), [&](const QString &f) {
            const QString folder = QDir::cleanPath(f);
            return root == folder || parent == folder;
        });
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
    std::stable_sort(out.begin(), out.end(), [](const MountedVolume &a, const MountedVolume &b) {
        return a.label.compare(b.label, Qt::CaseInsensitive) < 0;
    });
    return out;
}

void ReviewFilePicker::setVolumeSource(std::function<QList<MountedVolume>()> mounted, const QStringList &mediaFolders)
{
    const bool replaced = bool(mounted);
    volumeSource() = {std::move(mounted), replaced ? mediaFolders : QStringList()};
}

ReviewFilePicker::ReviewFilePicker(QObject *parent) : QObject(parent) {}

QStringList ReviewFilePicker::patterns()
{
    static const QStringList list = [] {
        QStringList out;
        for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
            const QString name = type.name();
            if (!name.startsWith(QLatin1String("image/")) && !name.startsWith(QLatin1String("video/")))
                continue;
            for (const QString &glob : type.globPatterns())
                if (glob.startsWith(QLatin1String("*.")) && !out.contains(glob))
                    out.append(glob);
        }
        // Containers the engine opens that the MIME database files elsewhere (.ts, .mxf).
        for (const QStringList *engine : {&MediaAnalyzer::movieExtensions(), &MediaAnalyzer::photoExtensions()})
            for (const QString &extension : *engine)
                if (const QString glob = QStringLiteral("*.") + extension; !out.contains(glob))
                    out.append(glob);
        out.sort();
        return out;
    }();
    return list;
}

void ReviewFilePicker::prepare() { preloadMediaModule(); }

QUrl ReviewFilePicker::startFolder(bool library) const
{
    const QString pictures = existingFolder(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(library && !pictures.isEmpty() ? pictures : QDir::homePath());
}

QVariantList ReviewFilePicker::places(bool library) const
{
    QVariantList out;
    auto add = [&](const char *key, const L &title, const char *symbol, const QString &folder) {
        if (folder.isEmpty())
            return;
        out.append(QVariantMap{{QStringLiteral("key"), QLatin1String(key)},
                               {QStringLiteral("title"), title.text()},
                               {QStringLiteral("symbol"), QLatin1String(symbol)},
                               {QStringLiteral("folder"), QUrl::fromLocalFile(folder)}});
    };
    if (!library)
        add("home", L("Home", "Pasta pessoal"), "house", QDir::homePath());
    add("pictures", L("Pictures", "Imagens"), "photo", existingFolder(QStandardPaths::PicturesLocation));
    add("videos", L("Videos", "Vídeos"), "video", existingFolder(QStandardPaths::MoviesLocation));
    // Read when the panel opens: a card put in since is there the next time.
    const auto &source = volumeSource().mounted;
    const QList<MountedVolume> drives = removableDrives(source ? source() : systemVolumes(), mediaFolders());
    for (qsizetype i = 0; i < drives.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("key"), QStringLiteral("drive%1").arg(i)},
                               {QStringLiteral("title"), drives.at(i).label},
                               {QStringLiteral("symbol"), QStringLiteral("sdcard")},
                               {QStringLiteral("folder"), QUrl::fromLocalFile(drives.at(i).rootPath)}});
    return out;
}

QString ReviewFilePicker::folderName(const QUrl &folder)
{
    const QString path = QDir::cleanPath(folder.toLocalFile());
    const QString home = QDir::cleanPath(QDir::homePath());
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return QStringLiteral("~") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

namespace {
// A typed name or path as a local path: "~" is the home folder, a bare name
// lies in `folder`.
QString typedPath(const QString &typed, const QUrl &folder)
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
    return QDir(folder.toLocalFile()).filePath(expanded);
}
} // namespace

QUrl ReviewFilePicker::typedFolder(const QString &typed, const QUrl &folder)
{
    const QString path = typedPath(typed, folder);
    return !path.isEmpty() && QFileInfo(path).isDir() ? QUrl::fromLocalFile(path) : QUrl();
}

QString ReviewFilePicker::folderProblem(const QUrl &folder)
{
    const QFileInfo info(folder.toLocalFile());
    if (!info.isDir())
        return L("This folder no longer exists.", "Esta pasta já não existe.").text();
    if (!info.isReadable() || !info.isExecutable())
        return L("This folder can't be read: you don't have permission to open it.",
                 "Não é possível ler esta pasta: não tens permissão para a abrir.")
            .text();
    return {};
}

QString ReviewFilePicker::typedProblem(const QString &typed, const QUrl &folder)
{
    const QString path = typedPath(typed, folder);
    if (path.isEmpty() || QFileInfo(path).isDir())
        return {};
    const auto why = MediaAnalyzer::unopenable(path);
    return why ? why->text() : QString();
}

QStringList ReviewFilePicker::chosenPaths(const QVariantList &ticked, const QString &typed, const QUrl &folder)
{
    QStringList out;
    for (const QVariant &v : ticked) {
        const QUrl url(v.toString());
        if (url.isLocalFile())
            out.append(url.toLocalFile());
    }
    if (!out.isEmpty())
        return out;
    const QString path = typedPath(typed, folder);
    return path.isEmpty() ? QStringList() : QStringList{path};
}
