#pragma once

#include <QString>
#include <QStringList>

// Media fixtures (clips, stills, sounds) made by the ffmpeg command-line tool,
// shared by the tests and the benchmarks so both measure the same files.
namespace MediaFiles {

// Whether ffmpeg is on the PATH.
bool available();

// Runs `ffmpeg -y -v error <args> <path>`: writes `path` from the inputs and
// options in `args`, replacing any file there. False when ffmpeg fails, with
// its messages printed as a warning.
bool ffmpeg(const QString &path, const QStringList &args);

} // namespace MediaFiles
