/*
 * Holds the folder search for technique clips and images in file-scope state. By default the
 * search covers the bundled resource folder, then a subfolder of each app-data location; after
 * setSearchFolders with any non-empty list, it covers the given lists exactly. Lookups reject
 * unsafe names, then try folders in order and extensions in order, and return the first existing
 * file.
 */
#include "TechniqueAssets.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
QStringList overrideClips;
QStringList overrideImages;
// Set only by setSearchFolders. While true, both searches use the override lists, so an empty
// override list finds nothing of that sort.
bool overridden = false;

QStringList defaults(const QString &resourceFolder, const QString &dataFolder)
{
    QStringList folders{resourceFolder};
    for (const QString &base : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
        folders << base + u'/' + dataFolder;
    return folders;
}

bool safeName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String(".."));
}

std::optional<QString> find(const QStringList &folders, const QString &name, const QStringList &extensions)
{
    if (!safeName(name))
        return std::nullopt;
    for (const QString &folder : folders)
        for (const QString &ext : extensions) {
            // Folder order outranks extension order: a jpg in the first folder wins over a png in
            // a later one.
            const QString path = folder + u'/' + name + u'.' + ext;
            if (QFileInfo(path).isFile())
                return path;
        }
    return std::nullopt;
}
} // namespace

QStringList TechniqueAssets::clipFolders()
{
    return overridden ? overrideClips
                      : defaults(QStringLiteral(":/Lomvu/features/techniques/clips"), QStringLiteral("clips"));
}

QStringList TechniqueAssets::imageFolders()
{
    return overridden ? overrideImages
                      : defaults(QStringLiteral(":/Lomvu/features/techniques/images"), QStringLiteral("images"));
}

void TechniqueAssets::setSearchFolders(const QStringList &clipFolders, const QStringList &imageFolders)
{
    overridden = !clipFolders.isEmpty() || !imageFolders.isEmpty();
    overrideClips = clipFolders;
    overrideImages = imageFolders;
}

std::optional<QString> TechniqueAssets::clipPath(const QString &name)
{
    return find(clipFolders(), name, {QStringLiteral("mp4")});
}

std::optional<QString> TechniqueAssets::imagePath(const QString &name)
{
    return find(imageFolders(), name, {QStringLiteral("png"), QStringLiteral("jpg")});
}

bool TechniqueAssets::hasClip(const QString &name) { return clipPath(name).has_value(); }

QUrl TechniqueAssets::urlFor(const QString &path)
{
    // Resource paths begin with ':', so ":/x.mp4" becomes "qrc:/x.mp4"; any other path is taken as
    // a local file.
    if (path.startsWith(u':'))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}
