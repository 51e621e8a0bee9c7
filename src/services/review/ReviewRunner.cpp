/*
 * Runs on-device reviews of picked photos and videos, one item at a time. start or run resets the
 * batch and calls startItem, which hands measure to a private thread pool under a QFutureWatcher.
 * itemFinished turns each result into a ReviewRecord in the model context, or into a failure, and
 * calls startItem again. When no items remain, finishRun saves and reports. A generation counter
 * raised per run lets progress reports from the pool be dropped once their run is over, and
 * library items are analysed from a private copy removed when the item ends.
 */
#include "ReviewRunner.h"

#include "NumberFormat.h"
#include "Preferences.h"
#include "ReviewRecord.h"
#include "core/review/AdviceTarget.h"
#include "core/review/ReviewGrader.h"
#include "store/ModelContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>
#include <new>

namespace {

// Owner-only rights for the copy folder and each copy, so other users of the machine cannot read
// them.
constexpr QFileDevice::Permissions ownerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString localPath(const QString &pathOrUrl)
{
    const QUrl url(pathOrUrl);
    return url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
}

// Copies `from` into the private folder under a name of our own, created
// new with owner-only rights. Returns the copy's path, or nothing with `error` set.
std::optional<QString> privateCopy(const QString &from, L &error)
{
    // Opened only as a regular file: a pipe would hold the copy for good.
    if (const auto why = MediaAnalyzer::unopenable(from)) {
        error = *why;
        return std::nullopt;
    }
    // The folder's rights are set again before each copy, so a folder left with wider rights is
    // narrowed.
    const QString folder = ReviewRunner::temporaryFolder();
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, ownerFolder)) {
        error = L("Couldn't prepare a private folder for the copy.",
                  "Não foi possível preparar uma pasta privada para a cópia.");
        return std::nullopt;
    }
    const L unreadable("Couldn't read this file.", "Não foi possível ler este ficheiro.");
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        // The check is run again to explain the failure when it can; otherwise the plain
        // unreadable text is used.
        error = MediaAnalyzer::unopenable(from).value_or(unreadable);
        return std::nullopt;
    }
    // A fresh UUID gives each copy its own name and keeps the original's suffix. For example,
    // photo.jpg becomes review-<uuid>.jpg, which removeLeftovers matches by its prefix.
    const QString name = QStringLiteral("review-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                         QStringLiteral(".") + QFileInfo(from).suffix();
    QFile out(QDir(folder).filePath(name));
    // A full disk (ResourceError) gets its own text; every other write error gets the general one.
    const auto copyFailed = [&out](QFileDevice::FileError why) {
        return why == QFileDevice::ResourceError ? L("There is no room on the disk for a private copy of this file.",
                                                     "Não há espaço no disco para uma cópia privada deste ficheiro.")
                                                 : L("Couldn't make a private copy of this file.",
                                                     "Não foi possível fazer uma cópia privada deste ficheiro.");
    };
    // NewOnly refuses a file that already exists, so a copy never writes into another file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerFile)) {
        error = copyFailed(out.error());
        return std::nullopt;
    }
    QByteArray chunk;
    // Reads 1 MiB (1 << 20 bytes) at a time. A short write removes the partial copy.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            error = copyFailed(out.error());
            out.close();
            QFile::remove(out.fileName());
            return std::nullopt;
        }
    }
    // read() returns empty both at the end of the file and on failure, so the error is checked
    // after the loop before the copy is kept.
    if (in.error() != QFileDevice::NoError) {
        error = unreadable;
        out.close();
        QFile::remove(out.fileName());
        return std::nullopt;
    }
    // Bytes still buffered that cannot be written, for example on a full disk, also fail the copy.
    if (!out.flush()) {
        error = copyFailed(out.error());
        out.close();
        QFile::remove(out.fileName());
        return std::nullopt;
    }
    out.close();
    return out.fileName();
}

// Removes the copy when the item is over, whatever happened to it.
struct RemoveAfter {
    QString path;
    // Declared before the analysis in measure, so the copy is removed on every way out. A file
    // source leaves the path empty and removes nothing.
    ~RemoveAfter()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

QString skipNote(int skipped)
{
    return L::plural(skipped,
                     L("Videos are reviewed one at a time, so %n clip was skipped.",
                       "Os vídeos são revistos um de cada vez, por isso foi ignorado %n clip."),
                     L("Videos are reviewed one at a time, so %n clips were skipped.",
                       "Os vídeos são revistos um de cada vez, por isso foram ignorados %n clips."))
        .text();
}

// How many failed files a note names; the rest are counted.
constexpr int namedFailures = 3;

// One item alone: its reason as it stands. Several: how many failed, then
// each failed file with its reason, the first few only.
QString failureNote(const QList<ReviewFailure> &failures, int count)
{
    // count is the batch size, while failed counts the failures. A single item shows only its
    // reason, with no header.
    if (failures.isEmpty())
        return {};
    if (count < 2)
        return failures.constFirst().reason;
    // With 5 failures in a batch of 12, the note gives the header for 5 of 12, names three files,
    // then adds "And 2 more."
    const int failed = int(failures.size());
    QStringList parts{L::plural(failed, L("%n of %1 couldn't be read:", "%n de %1 não foi lida:"),
                                L("%n of %1 couldn't be read:", "%n de %1 não foram lidas:"))
                          .arg(NumberFormat::grouped(count).text())
                          .text()};
    const QString named = L("“%1”: %2", "«%1»: %2").text();
    for (const ReviewFailure &f : failures.mid(0, namedFailures))
        parts << named.arg(f.name, f.reason);
    if (failed > namedFailures)
        parts << L::plural(failed - namedFailures, L("And %n more.", "E mais %n."), L("And %n more.", "E mais %n."))
                     .text();
    return parts.join(u' ');
}

} // namespace

ReviewRunner::ReviewRunner(QObject *parent) : ReviewRunner(ModelContext::main(), parent) {}

ReviewRunner::ReviewRunner(ModelContext *context, QObject *parent) : QObject(parent), m_context(context) {}

// A measurement still going finishes on the pool and removes its own copy;
// its result has nowhere to go.
ReviewRunner::~ReviewRunner() = default;

void ReviewRunner::setLessonID(const QString &id)
{
    if (id == m_lessonID)
        return;
    m_lessonID = id;
    emit lessonIDChanged();
}

QString ReviewRunner::progressLabel() const
{
    if (m_batchCount < 2)
        return L("Analysing on your device…", "A analisar no teu dispositivo…").text();
    const QString i = NumberFormat::grouped(m_batchIndex).text();
    const QString n = NumberFormat::grouped(m_batchCount).text();
    return L("Analysing photo %1 of %2 on your device…", "A analisar a fotografia %1 de %2 no teu dispositivo…")
        .text()
        .arg(i, n);
}

QString ReviewRunner::temporaryFolder()
{
    // Under the per-user cache location; privateCopy and removeLeftovers both use it.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/review-copies");
}

void ReviewRunner::removeLeftovers()
{
    // Clears copies a previous process left if it ended before RemoveAfter ran. Only review-*
    // files are touched, hidden ones included.
    QDir folder(temporaryFolder());
    if (!folder.exists())
        return;
    for (const QString &name : folder.entryList({QStringLiteral("review-*")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

bool ReviewRunner::isMovie(const QString &path) { return MediaAnalyzer::isMovie(path); }

QThreadPool *ReviewRunner::pool()
{
    // Never deleted, so nothing waits for it at exit (QApplication waits for
    // the global pool): the process ends when the window closes, even with a
    // reader waiting on a drive that stopped answering.
    static QThreadPool *const threads = new QThreadPool;
    return threads;
}

ReviewItemResult ReviewRunner::measure(const ReviewSource &source, const std::function<void(double)> &progress)
{
    // Runs on a pool thread and touches no runner state; it reports only through progress and its
    // result.
    ReviewItemResult result;
    RemoveAfter copy;
    QString path = source.path;
    // Library items are analysed from a private copy. If the copy fails, the result carries only
    // platformError.
    if (source.kind == ReviewSource::library) {
        const auto made = privateCopy(source.path, result.platformError);
        if (!made)
            return result;
        path = copy.path = *made;
    }
    try {
        const auto kind = MediaAnalyzer::kind(path);
        if (!kind)
            throw AnalysisFailure(ReviewError::unsupported);
        result.output = *kind == ReviewKind::photo ? MediaAnalyzer::analyzePhoto(path)
                                                   : MediaAnalyzer::analyzeVideo(path, progress);
    } catch (const AnalysisFailure &failure) {
        result.failure = failure;
    } catch (const std::bad_alloc &) {
        result.platformError = L("There isn't enough free memory to review this file.",
                                 "Não há memória livre suficiente para rever este ficheiro.");
    } catch (...) {
        result.platformError = L("Couldn't read this file.", "Não foi possível ler este ficheiro.");
    }
    return result;
}

void ReviewRunner::start(const QStringList &paths, bool library)
{
    QList<ReviewSource> sources;
    // At most pickLimit paths are taken, and URLs become local paths. An empty lesson id means the
    // run has no lesson.
    for (const QString &p : paths.mid(0, pickLimit))
        sources.append({library ? ReviewSource::library : ReviewSource::file, localPath(p)});
    QList<GearItem *> kit;
    if (m_context)
        kit = m_context->fetch<GearItem>();
    run(sources, m_lessonID.isEmpty() ? std::nullopt : std::optional<QString>(m_lessonID), kit);
}

void ReviewRunner::run(const QList<ReviewSource> &sources, const std::optional<QString> &lessonID,
                       const QList<GearItem *> &kit)
{
    // A call while a run is going, or with nothing to review, is ignored.
    if (sources.isEmpty() || m_running)
        return;
    QList<ReviewSource> kept = sources;
    // Videos are dropped only from a batch: 3 photos and 2 videos keep the 3 and count 2 as
    // skipped, while a single video runs alone. If every item was a video, the batch is empty and
    // startItem finishes at once with only the skip note.
    if (sources.size() >= 2)
        kept.removeIf([](const ReviewSource &s) { return isMovie(s.path); });

    // Raising the generation first makes any queued progress report of the previous run stale.
    ++m_generation;
    m_sources = kept;
    m_skipped = int(sources.size() - kept.size());
    m_index = 0;
    m_runLesson = lessonID;
    m_kit.clear();
    // The kit is held through QPointer, so an item deleted during the run is left out when records
    // are stored.
    for (GearItem *item : kit)
        m_kit.append(item);
    m_records.clear();
    m_failures.clear();

    setRunning(true);
    setProgress(0);
    setErrorMessage({});
    setBatchCount(int(kept.size()));
    startItem();
}

void ReviewRunner::startItem()
{
    const int n = int(m_sources.size());
    if (m_index >= n) {
        finishRun();
        return;
    }
    // Each item owns an equal slice of the bar: item 2 of 4 starts at 0.25, and its report of 0.5
    // shows as 0.375.
    const double base = double(m_index) / std::max(n, 1);
    const double scale = 1.0 / std::max(n, 1);
    setBatchIndex(m_index + 1);
    setProgress(base);

    // Reports travel back as queued calls; a runner that is gone, or a report
    // of an earlier run, is dropped, and progress only ever rises.
    QPointer<ReviewRunner> self(this);
    const quint64 generation = m_generation;
    // Called on the pool thread, it only queues the update onto the runner's thread.
    auto report = [self, generation, base, scale](double p) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, base, scale, p] {
                if (self && self->m_generation == generation)
                    self->setProgress(std::max(self->m_progress, base + std::clamp(p, 0.0, 1.0) * scale));
            },
            Qt::QueuedConnection);
    };
    const ReviewSource source = m_sources.at(m_index);
    // The previous item's watcher has finished by now and is deleted before the next one is made.
    delete m_watcher;
    m_watcher = new QFutureWatcher<ReviewItemResult>(this);
    // Connected before setFuture, so a future that finishes at once still delivers finished.
    connect(m_watcher, &QFutureWatcher<ReviewItemResult>::finished, this, &ReviewRunner::itemFinished);
    m_watcher->setFuture(QtConcurrent::run(pool(), [source, report] { return measure(source, report); }));
}

void ReviewRunner::itemFinished()
{
    // m_index still names the item just measured; it is advanced only after the result is kept.
    const ReviewItemResult result = m_watcher->result();
    const ReviewSource source = m_sources.at(m_index);
    const int n = int(m_sources.size());
    if (result.failed()) {
        m_failures.append({QFileInfo(source.path).fileName(), result.errorText()});
    } else {
        // Batch items get a position suffix, such as " (2/4)" for the second of four; store leaves
        // it off for files.
        const QString suffix = n < 2 ? QString() : QStringLiteral(" (%1/%2)").arg(m_index + 1).arg(n);
        if (ReviewRecord *record = store(*result.output, source.kind == ReviewSource::file, source.path, suffix))
            m_records.append(record);
    }
    ++m_index;
    startItem();
}

ReviewRecord *ReviewRunner::store(const AnalysisOutput &output, bool fromFile, const QString &path,
                                  const QString &suffix)
{
    // Without a model context nothing is stored, and the success adds no record.
    if (!m_context)
        return nullptr;
    const ClipMetrics &metrics = output.metrics;
    const Region region = Preferences::instance().region();
    QList<GearItem *> kit;
    // Gear items deleted since the run began are skipped.
    for (const QPointer<GearItem> &item : std::as_const(m_kit))
        if (item)
            kit.append(item);
    // The camera for the advice is resolved from the media's source device and the kit, and
    // grading then uses it together with the region preference.
    const AdviceTarget::Result advice = AdviceTarget::resolve(metrics.media.source, kit);
    const QList<ReviewCheck> checks = ReviewGrader::grade(metrics, advice.camera, region);
    const bool photo = metrics.media.kind == ReviewKind::photo;
    // A file keeps its own name and never the batch suffix.
    const QString title = fromFile ? QFileInfo(path).completeBaseName()
                                   : (photo ? L("Photo from Photos", "Fotografia das Fotografias")
                                            : L("Clip from Photos", "Clip das Fotografias"))
                                             .text() +
                                         suffix;
    std::optional<QString> device;
    if (metrics.media.source)
        device = metrics.media.source->displayName();
    // The record is inserted into the context here; finishRun saves it.
    auto *record =
        new ReviewRecord(title, metrics.media.kind, m_runLesson, metrics.media.summary(), output.thumbnail, checks,
                         ReviewGrader::timeline(metrics), device, advice.note, advice.camera.bodyName);
    m_context->insert(record);
    return record;
}

void ReviewRunner::finishRun()
{
    if (m_context)
        m_context->save(); // a failure leaves the records in the context, saved later
    // Running is cleared before the notes and signals, so their handlers see the runner idle.
    setRunning(false);

    const int n = int(m_sources.size());
    QStringList notes;
    if (m_skipped > 0)
        notes << skipNote(m_skipped);
    if (!m_failures.isEmpty())
        notes << failureNote(m_failures, n);
    setErrorMessage(notes.join(u' '));

    // The list is taken and the members cleared before emitting, so a handler that starts another
    // run begins empty.
    const QList<ReviewRecord *> records = m_records;
    m_records.clear();
    m_kit.clear();
    emit finished(records);
    // One record, or several when batches are not accepted, goes out as done with the last record.
    // Several records otherwise go out as batchDone under a new id. With no record, only finished
    // is emitted.
    if (records.size() == 1 || (records.size() >= 2 && !m_acceptsBatch)) {
        emit done(records.constLast());
    } else if (records.size() >= 2) {
        QList<QObject *> objects;
        for (ReviewRecord *r : records)
            objects.append(r);
        emit batchDone(QUuid::createUuid().toString(QUuid::WithoutBraces), objects);
    }
}

void ReviewRunner::setRunning(bool running)
{
    // Each setter emits only on a real change, so an equal value sends no signal.
    if (running == m_running)
        return;
    m_running = running;
    emit isRunningChanged();
}

void ReviewRunner::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void ReviewRunner::setBatchIndex(int index)
{
    if (index == m_batchIndex)
        return;
    m_batchIndex = index;
    emit batchIndexChanged();
}

void ReviewRunner::setBatchCount(int count)
{
    if (count == m_batchCount)
        return;
    m_batchCount = count;
    emit batchCountChanged();
    emit batchIndexChanged(); // the label reads both
}

void ReviewRunner::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}
