#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

// Tightens one path if it is a folder or plain file of ours that others can use.
bool tightenOne(const QByteArray &path)
{
    struct stat st {};
    // lstat: a link is left as it is, and so is what it points to.
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT; // gone meanwhile
    if (st.st_uid != ::getuid())
        return true;
    mode_t wanted = 0;
    if (S_ISDIR(st.st_mode))
        wanted = (st.st_mode & 07777 & ~mode_t(077)) | folderMode;
    else if (S_ISREG(st.st_mode))
        wanted = (st.st_mode & 07777 & ~mode_t(077)) | fileMode;
    else
        return true;
    if ((st.st_mode & 07777) == wanted)
        return true;
    return ::chmod(path.constData(), wanted) == 0;
}

bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 077) == 0;
}

// The organisation folder around an application folder, where the two differ.
QString withOrganisation(const QString &appFolder)
{
    if (appFolder.isEmpty() || QCoreApplication::organizationName().isEmpty())
        return appFolder;
    const QFileInfo info(appFolder);
    return info.dir().dirName() == QCoreApplication::organizationName() ? info.absolutePath() : appFolder;
}

} // namespace

namespace PrivateFiles {

void restrictNewFiles() { ::umask(077); }

QStringList ownFolders()
{
    QStringList folders;
    for (auto location :
         {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation, QStandardPaths::CacheLocation}) {
        const QString folder = withOrganisation(QStandardPaths::writableLocation(location));
        if (!folder.isEmpty() && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

bool tighten(const QString &folder)
{
    const QByteArray top = QFile::encodeName(folder);
    if (!QFileInfo::exists(folder) || isPrivateFolder(top))
        return true;
    bool ok = tightenOne(top);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = tightenOne(QFile::encodeName(it.next())) && ok;
    return ok;
}

} // namespace PrivateFiles
