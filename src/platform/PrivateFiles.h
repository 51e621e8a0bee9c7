#pragma once

#include <QString>
#include <QStringList>

// The application's own folders hold client plans, account bookkeeping and
// review copies: nobody but the user may read them. New files are private
// from the process's file-creation mask; folders and files that an earlier
// version left readable by others are tightened once at start.
namespace PrivateFiles {

// Sets the file-creation mask so that every folder is made 0700 and every
// file 0600. Called first thing in main, before any thread or file exists.
void restrictNewFiles();

// The application's data, config and cache folders (the organisation
// folders that hold them, where there is one).
QStringList ownFolders();

// Makes `folder` and everything under it private to the user: folders 0700,
// files 0600. Links are not followed and things of other users are left
// alone. Skipped when `folder` is already private, so a start costs one stat.
// Returns false when something could not be tightened.
bool tighten(const QString &folder);

} // namespace PrivateFiles
