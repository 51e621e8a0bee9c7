/*
 * Helpers for the file panels in QML that work from paths alone. They turn a chosen URL into a
 * local file URL, split name filters, name folders and files, and format a row's size and time. A
 * process-wide static keeps the folder of the last plan file for this session, and planFolders
 * puts it ahead of documents and home. Each folder list leaves out empty paths.
 */
#include "FilePickers.h"

#include "AppLanguage.h"
#include "NumberFormat.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString &lastPlanFolder()
{
    // Empty until a plan is remembered, and folderUrls then skips it.
    static QString folder;
    return folder;
}

} // namespace

QUrl FilePickers::chosenFile(const QUrl &url)
{
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(url.path()))
        return QUrl::fromLocalFile(url.path());
    return url;
}

QString FilePickers::sizeText(qint64 size)
{
    if (size < 1000)
        return size == 1 ? QStringLiteral("1 byte") : NumberFormat::integer(size) + QStringLiteral(" bytes");
    static const char *const units[] = {"kB", "MB", "GB", "TB"};
    double value = double(size);
    int unit = -1;
    do {
        value /= 1000.0;
        ++unit;
    } while (value >= 999.95 && unit < 3);
    return NumberFormat::fixed(value, 1) + u' ' + QLatin1String(units[unit]);
}

QStringList FilePickers::patternsOf(const QString &nameFilter)
{
    // Takes what is inside the last bracket pair at the end of the filter; a filter without one is
    // split whole, so "*.txt *.md" gives both patterns.
    static const QRegularExpression inBrackets(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = inBrackets.match(nameFilter);
    return (match.hasMatch() ? match.captured(1) : nameFilter).split(u' ', Qt::SkipEmptyParts);
}

QUrl FilePickers::folderOf(const QUrl &file)
{
    const QString path = chosenFile(file).toLocalFile();
    // A URL that is not local gives an empty path, and so an empty URL.
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::cleanPath(path + QLatin1String("/..")));
}

QString FilePickers::nameOf(const QUrl &file) { return chosenFile(file).fileName(); }

QString FilePickers::folderPath(const QUrl &folder)
{
    const QString path = QDir::cleanPath(folder.toLocalFile());
    const QString home = QDir::cleanPath(QDir::homePath());
    if (path == home)
        return QStringLiteral("~");
    // The trailing slash keeps a folder such as /home/ab2 from counting as inside a home of
    // /home/ab.
    if (path.startsWith(home + u'/'))
        return QStringLiteral("~") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

QString FilePickers::folderName(const QUrl &folder)
{
    const QString name = QDir(folder.toLocalFile()).dirName();
    // Empty and "." names are both shown as "/".
    return name.isEmpty() || name == QLatin1String(".") ? QStringLiteral("/") : name;
}

QString FilePickers::fileDetails(qint64 size, const QDateTime &modified, bool isFolder)
{
    const QString when =
        modified.isValid() ? AppLanguage::locale().toString(modified.toLocalTime(), QLocale::ShortFormat) : QString();
    // A folder shows only its time; a file without a valid time shows only its size.
    if (isFolder)
        return when;
    if (when.isEmpty())
        return sizeText(size);
    return sizeText(size) + QStringLiteral(" · ") + when;
}

void FilePickers::rememberPlanFolder(const QUrl &file)
{
    const QUrl local = chosenFile(file);
    if (!local.isLocalFile())
        return;
    // By the path alone: whether it is still a folder is asked when a dialog opens there.
    const QString folder = QDir::cleanPath(local.toLocalFile() + QLatin1String("/.."));
    if (QDir::isAbsolutePath(folder))
        lastPlanFolder() = folder;
}

void FilePickers::forgetPlanFolder() { lastPlanFolder().clear(); }

namespace {
QVariantList folderUrls(const QStringList &paths)
{
    QVariantList out;
    for (const QString &path : paths)
        if (!path.isEmpty())
            out.append(QUrl::fromLocalFile(path));
    return out;
}
} // namespace

QVariantList FilePickers::saveFolders()
{
    return folderUrls({QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()});
}

QVariantList FilePickers::planFolders()
{
    return folderUrls(
        {lastPlanFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()});
}

QVariantList FilePickers::picturesFolders()
{
    return folderUrls({QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()});
}
