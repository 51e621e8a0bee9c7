#include "ReviewFilePicker.h"

#include "L.h"
#include "MediaModule.h"
#include "core/review/MediaAnalyzer.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QVariantMap>

namespace {
QString existingFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}
} // namespace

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
