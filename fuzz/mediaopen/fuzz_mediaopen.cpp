/*
 * Writes each input to a temporary file, opens it with MediaReader, asks every query the reader
 * offers, decodes frames at four times and one second of audio, then deletes the file. A decoded
 * frame that is null or larger than 64 pixels on a side stops the run with a trap.
 */
#include "MediaReader.h"

#include "../NeedsMediaModule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The process id in the name keeps parallel fuzzing processes from overwriting each other's
    // input.
    const QString path = QDir::temp().filePath(QStringLiteral("lomvu-fuzz-%1.mp4").arg(getpid()));
    {
        // The inner scope closes the file, so every byte is written before the reader opens the
        // path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    MediaReader reader;
    if (reader.open(path, nullptr)) {
        (void)reader.duration();
        (void)reader.displaySize();
        (void)reader.codecTag();
        (void)reader.codecName();
        (void)reader.videoDuration();
        (void)reader.metadata();
        if (reader.hasVideo())
            reader.framesAt({0, 40, 500, 2000}, 64, 1.0 / 24, [](std::int64_t, std::optional<MediaReader::Frame> f) {
                // The check pairs with the 64 passed to framesAt, and the trap makes the fuzzer
                // record a crash.
                if (f && (f->image.isNull() || f->image.width() > 64 || f->image.height() > 64))
                    __builtin_trap();
            });
        (void)reader.videoReadEnd();
        if (reader.hasAudio())
            reader.readAudio(1.0, [](const float *samples, int frames, int channels, int) {
                // Being volatile keeps the sum, so the loop really reads every sample.
                volatile float sum = 0;
                for (int i = 0; i < frames * channels; ++i)
                    sum = sum + samples[i];
            });
    }
    QFile::remove(path);
    return 0;
}
