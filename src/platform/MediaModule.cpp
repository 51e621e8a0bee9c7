// The definitions the rest of the program links against for MediaReader,
// PhotoReader and ImageVision: each forwards to the media module, loaded on the
// first call from whichever thread makes it.
#include "MediaModule.h"
#include "ModuleFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QThreadPool>
#include <atomic>
#include <cmath>
#include <limits>

namespace {
// Messages below warning level are off by default, so only load failures show unless logging rules
// turn more on.
Q_LOGGING_CATEGORY(mediaModuleLog, "lomvu.media", QtWarningMsg)

const QString moduleFile = QStringLiteral("lomvu-media.so");

// A function-local static, written only inside load(), which runs during the one-time
// initialisation in api(). Any caller that reads it after api() has returned sees the finished
// text.
QString &loadError()
{
    static QString error;
    return error;
}

// Tries each folder in the order moduleFolders() gives them, and the first file that hands out a
// table of the matching version wins. A folder without the file adds no reason. For example, if
// folder A has a file of another version and folder B has none, the error ends with
// "A/lomvu-media.so: another version".
const MediaModuleApi *load()
{
    const QStringList folders = moduleFolders();
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(moduleFile));
        if (!QFileInfo::exists(path))
            continue;
        // resolve() loads the library before looking up the symbol. Because of the hint, a file
        // that was loaded but turned down for its version also stays mapped, and the loop goes on
        // to the next folder.
        QLibrary library(path);
        // Never unloaded: readers and pictures made by it may outlive any owner.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        using Entry = const MediaModuleApi *(*)();
        auto entry = reinterpret_cast<Entry>(library.resolve(LOMVU_MEDIA_MODULE_ENTRY));
        const MediaModuleApi *api = entry ? entry() : nullptr;
        if (api && api->version == mediaModuleVersion)
            return api;
        // An entry that was found but whose table is null or of another version counts as "another
        // version". Without an entry, QLibrary's own text says why loading or lookup failed.
        reasons << (entry ? path + QStringLiteral(": another version") : library.errorString());
    }
    // The reasons are empty only when no folder held the file, so the message then lists where it
    // was looked for.
    loadError() = QStringLiteral("The media module could not be loaded: ") +
                  (reasons.isEmpty() ? moduleFile + QStringLiteral(" is in none of ") + folders.join(u", ")
                                     : reasons.join(u"; "));
    qCWarning(mediaModuleLog).noquote() << loadError();
    return nullptr;
}

// Thread-safe: the first caller loads, the others wait for it.
const MediaModuleApi *api()
{
    // The static is initialised once per process, even when load() returns null. A failed load is
    // therefore never retried, and every later call gets the same answer.
    static const MediaModuleApi *const loaded = load();
    return loaded;
}
} // namespace

void preloadMediaModule()
{
    // exchange() lets only the first call queue the load. If a caller reaches api() while the
    // worker is still loading, it blocks until the load finishes.
    static std::atomic_bool started = false;
    if (!started.exchange(true))
        QThreadPool::globalInstance()->start([] { api(); });
}

// Blocks until the load has finished, whether it is done here or by a preload already running.
bool mediaModuleLoaded(QString *error)
{
    if (api())
        return true;
    if (error)
        *error = loadError();
    return false;
}

// MediaReader: without the module, a reader that opens nothing.

MediaReader::MediaReader()
{
    // The module's constructor builds its real reader in this object's storage. Since api() never
    // changes its answer, construction here and destruction below either both happen or both do
    // not.
    if (const MediaModuleApi *m = api())
        m->readerConstruct(this);
}

MediaReader::~MediaReader()
{
    if (const MediaModuleApi *m = api())
        m->readerDestroy(this);
}

// Without the module, the caller gets the load error as the reason the file did not open.
bool MediaReader::open(const QString &path, QString *error)
{
    if (const MediaModuleApi *m = api())
        return m->readerOpen(this, path, error);
    if (error)
        *error = loadError();
    return false;
}

double MediaReader::duration() const
{
    const MediaModuleApi *m = api();
    // NaN is also what the module's own reader returns for a length it does not know, so callers
    // treat both cases alike.
    return m ? m->readerDuration(this) : std::numeric_limits<double>::quiet_NaN();
}

double MediaReader::videoDuration() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerVideoDuration(this) : std::numeric_limits<double>::quiet_NaN();
}

double MediaReader::videoReadEnd() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerVideoReadEnd(this) : std::numeric_limits<double>::quiet_NaN();
}

std::int64_t MediaReader::pictureBytes() const
{
    const MediaModuleApi *m = api();
    // Zero is also what the module gives when there is no video track.
    return m ? m->readerPictureBytes(this) : 0;
}

bool MediaReader::hasVideo() const
{
    const MediaModuleApi *m = api();
    return m && m->readerHasVideo(this);
}

bool MediaReader::hasAudio() const
{
    const MediaModuleApi *m = api();
    return m && m->readerHasAudio(this);
}

QSize MediaReader::displaySize() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerDisplaySize(this) : QSize();
}

double MediaReader::nominalFps() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerNominalFps(this) : 0;
}

std::optional<std::uint32_t> MediaReader::codecTag() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerCodecTag(this) : std::nullopt;
}

QString MediaReader::codecName() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerCodecName(this) : QString();
}

QList<MediaMetadataItem> MediaReader::metadata() const
{
    const MediaModuleApi *m = api();
    return m ? m->readerMetadata(this) : QList<MediaMetadataItem>();
}

// Without the module, this returns false and never calls onResult. The module's own version
// reports every requested time, even when it fails.
bool MediaReader::framesAt(const std::vector<std::int64_t> &ascendingMs, int maxSide, double tolerance,
                           const std::function<void(std::int64_t requestedMs, std::optional<Frame> frame)> &onResult)
{
    const MediaModuleApi *m = api();
    return m && m->readerFramesAt(this, ascendingMs, maxSide, tolerance, onResult);
}

// Without the module, the sound sink is left as it was, and its decoded flag is not set.
bool MediaReader::framesAtDeferred(
    const std::vector<std::int64_t> &ascendingMs, double tolerance,
    const std::function<void(std::int64_t requestedMs, std::optional<PendingFrame> frame)> &onResult, SoundSink *sound)
{
    const MediaModuleApi *m = api();
    return m && m->readerFramesAtDeferred(this, ascendingMs, tolerance, onResult, sound);
}

bool MediaReader::readAudio(
    double maxSeconds,
    const std::function<void(const float *samples, int frames, int channels, int sampleRate)> &onChunk)
{
    const MediaModuleApi *m = api();
    return m && m->readerReadAudio(this, maxSeconds, onChunk);
}

// Pending frames only come from a reader, so the module is loaded by then.
QImage MediaReader::PendingFrame::image(int maxSide) const { return api()->pendingImage(this, maxSide); }

// The view points into a per-thread buffer, so it stays valid only until the same thread next asks
// for an image or pixels.
MediaReader::PixelView MediaReader::PendingFrame::pixels(int maxSide) const
{
    return api()->pendingPixels(this, maxSide);
}

std::optional<PhotoData> PhotoReader::read(const QString &path, int maxSide, Failure *failure)
{
    if (const MediaModuleApi *m = api())
        return m->photoRead(path, maxSide, failure);
    // Every failure to load is reported as an unreadable file.
    if (failure)
        *failure = Failure::unreadable;
    return std::nullopt;
}

namespace ImageVision {

RegistrationPlane registrationPlane(std::span<const float> gray, int width, int height)
{
    const MediaModuleApi *m = api();
    return m ? m->registrationPlane(gray, width, height) : RegistrationPlane();
}

std::optional<QPointF> shift(std::span<const float> from, std::span<const float> to, int width, int height)
{
    const MediaModuleApi *m = api();
    return m ? m->shift(from, to, width, height) : std::nullopt;
}

std::optional<QPointF> shift(const RegistrationPlane &from, const RegistrationPlane &to)
{
    const MediaModuleApi *m = api();
    return m ? m->planeShift(from, to) : std::nullopt;
}

std::optional<double> horizonAngle(std::span<const float> gray, int width, int height)
{
    const MediaModuleApi *m = api();
    return m ? m->horizonAngle(gray, width, height) : std::nullopt;
}

bool faceDetectorReady()
{
    const MediaModuleApi *m = api();
    return m && m->faceDetectorReady();
}

std::vector<Face> faces(std::span<const float> gray, int width, int height)
{
    const MediaModuleApi *m = api();
    return m ? m->faces(gray, width, height) : std::vector<Face>();
}

double faceQuality(std::span<const float> gray, int width, int height, const QRect &area, int neighbours)
{
    const MediaModuleApi *m = api();
    return m ? m->faceQuality(gray, width, height, area, neighbours) : 0;
}

} // namespace ImageVision
