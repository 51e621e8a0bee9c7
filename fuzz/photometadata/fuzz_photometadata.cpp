/*
 * Fuzz entry that sends arbitrary bytes either to the camera XML parser or, saved as a temporary
 * file, to the photo reader. It traps when a result breaks its bounds: a frame rate that is
 * present but not positive, or an image that is null or larger than the 256 limit it asked for.
 */
#include "PhotoReader.h"
#include "core/review/CaptureSource.h"

#include "../NeedsMediaModule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The first byte picks the reader: the camera XML, or a photo file saved under
// one of the extensions the review reads (each goes to its own decoder).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    static const char *const extensions[] = {"jpg", "png", "tif", "heic", "dng", "nef", "cr3", "webp"};
    // There are nine choices: a first byte of 10 gives 10 % 9 = 1, which is "jpg"; 0 and 9 both go
    // to the XML parser.
    const unsigned choice = data[0] % (1 + std::size(extensions));
    if (choice == 0) {
        const CaptureSource s = CaptureSource::parseSonyXML(QString::fromUtf8(rest));
        if (s.captureFps && !(*s.captureFps > 0))
            __builtin_trap();
        return 0;
    }
    const QString path = QDir::temp().filePath(
        QStringLiteral("lomvu-fuzz-%1.%2").arg(getpid()).arg(QLatin1String(extensions[choice - 1])));
    {
        // The scope closes the file, flushing what was written, before the reader opens the same
        // path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(rest);
    }
    if (const std::optional<PhotoData> photo = PhotoReader::read(path, 256)) {
        if (photo->image.isNull() || photo->image.width() > 256 || photo->image.height() > 256)
            __builtin_trap();
        (void)CaptureSource::fromPhoto(*photo);
    }
    QFile::remove(path);
    return 0;
}
