#pragma once

#include <QStringList>

// The folders the modules loaded on first use (the media readers, the PDF
// renderer) are looked for in, in order: the folder fixed at build time relative
// to the program, which the build tree mirrors, then the same one level up, for
// tools and benchmarks that sit a folder deeper in the build tree. Never the
// working folder or a path from the environment, so no other code can be
// slipped in.
QStringList moduleFolders();
