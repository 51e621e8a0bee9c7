#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

// The one way a file is written, whether it is the app's own (the store's
// stored files, the sync cache, the preferences, a PDF) or one in a folder
// the user chose: whole or not at all. The bytes go to a new file beside the
// target, each step checked (a drive may refuse at the write, the sync or
// the close: a full one often only at the sync), and that file is then
// renamed over the target. On any failure the file there stays as it was and
// nothing is left beside it.
namespace WholeFile {

struct Options {
    // The mode of a file that is not there yet (less the umask); a file
    // replaced keeps its own.
    mode_t newFileMode = 0666;
    // Asked once the file beside is whole on the drive, just before it is
    // put in place: false leaves the target untouched (the write is
    // declined). None places it.
    std::function<bool()> mayPlace;
};

struct Outcome {
    // The system's error number of the step that failed; 0 when none did.
    int error = 0;
    // Whole beside the target, but `mayPlace` said no.
    bool declined = false;
    bool placed() const { return error == 0 && !declined; }
};

// Writes `bytes` to `path`. A link is followed, as an editor saves through
// one: the file it points to is replaced. A folder, or a file there that may
// not be written, is refused before anything is made.
Outcome write(const QString &path, const QByteArray &bytes, const Options &options = {});

} // namespace WholeFile
