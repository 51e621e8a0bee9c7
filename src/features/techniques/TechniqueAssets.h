#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Where technique clips and still images are found by name. Clips are
// "<name>.mp4" (a lighter preview is "<name>.thumb.mp4"); images are
// "<name>.png" or "<name>.jpg". Each is looked up first among the bundled
// resources, then in the "clips" or "images" folder of the app-data folders,
// so clips can be added without rebuilding. None ships with the source.
namespace TechniqueAssets {

// Folders searched for clips and for images, first match wins.
QStringList clipFolders();
QStringList imageFolders();
// Replaces both searches with these folders (tests); an empty list restores the defaults.
void setSearchFolders(const QStringList &clipFolders, const QStringList &imageFolders);

// The file of a clip or image, if one exists. Names that could leave the
// folder (a slash, a backslash, "..") are never looked up.
std::optional<QString> clipPath(const QString &name);
std::optional<QString> imagePath(const QString &name);
bool hasClip(const QString &name);

// A file path as a URL for QML ("qrc:" for resources).
QUrl urlFor(const QString &path);

} // namespace TechniqueAssets
