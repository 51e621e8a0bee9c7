/*
 * Moves plan files between disk and the store. Imports run one request at a time from a queue:
 * each file is read and its pictures stored on a worker thread, then inserted and saved on the
 * main thread. Exports hand the serialized bytes to a FileSave. A read in progress, a pending
 * duplicate-title question or a shown error blocks the queue, and clearing any of these schedules
 * the next file. Pictures written ahead are tracked as boardFiles and removed by discard whenever
 * their plan is not inserted.
 */
#include "PlanTransfer.h"

#include "FilePickers.h"
#include "FileSave.h"
#include "PlanInsertion.h"
#include "Shoot.h"
#include "store/ModelContext.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const L openFailure("The file couldn't be opened.", "Não foi possível abrir o ficheiro.");
const L readFailure("The file couldn't be read.", "Não foi possível ler o ficheiro.");
const L writeFailure("The file couldn't be saved.", "Não foi possível guardar o ficheiro.");

// Separator_Space covers ordinary and no-break spaces; line breaks are not in it, so titleKey
// keeps them.
bool isEdgeSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

} // namespace

PlanTransfer::PlanTransfer(QObject *parent) : PlanTransfer(ModelContext::main(), parent) {}

PlanTransfer::PlanTransfer(ModelContext *context, QObject *parent)
    : QObject(parent), m_context(context), m_save(new FileSave(this))
{
    connect(m_save, &FileSave::savingChanged, this, &PlanTransfer::savingChanged);
    connect(m_save, &FileSave::problemChanged, this, &PlanTransfer::saveProblemChanged);
    // A failed write sets exportError from FileSave's description; only a written file updates the
    // remembered plan folder and emits exported.
    connect(m_save, &FileSave::finished, this, [this](const QString &path, FileSave::Outcome outcome, int error) {
        if (outcome != FileSave::Outcome::written) {
            setExportError(FileSave::failure(outcome, error, path));
            return;
        }
        FilePickers::rememberPlanFolder(QUrl::fromLocalFile(path));
        emit exported(path);
    });
}

PlanTransfer::~PlanTransfer()
{
    // A read still running stops at its next picture and removes what it wrote.
    if (m_watcher)
        m_watcher->future().cancel();
    // Pictures written ahead for a plan still awaiting the duplicate choice are removed, since no
    // row will name them.
    discard(m_pendingFiles);
}

QString PlanTransfer::pendingMessage() const
{
    if (!m_pending)
        return {};
    const L before("You already have a shoot called “", "Já tens uma filmagem chamada “");
    const L after("”. Replace it, or keep both?", "”. Substituir, ou ficar com as duas?");
    return before.text() + m_pending->title + after.text();
}

QString PlanTransfer::localPath(const QVariant &file)
{
    // A URL that is not local yields an empty path, which importFile turns into the open failure.
    if (file.metaType() == QMetaType::fromType<QUrl>()) {
        const QUrl url = file.toUrl();
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    const QString text = file.toString();
    // Text starting with file: is parsed as a URL; anything else is taken as a plain path,
    // unchecked here.
    if (text.startsWith(QLatin1String("file:")))
        return QUrl(text).toLocalFile();
    return text;
}

void PlanTransfer::importFile(const QVariant &file)
{
    const QString path = localPath(file);
    if (path.isEmpty()) {
        enqueue({QString(), openFailure});
        return;
    }
    importPath(path);
}

void PlanTransfer::importPath(const QString &path) { enqueue({path, std::nullopt}); }

void PlanTransfer::enqueue(const Request &request)
{
    m_queue.append(request);
    startNext();
}

void PlanTransfer::scheduleNext()
{
    // After the dialog or alert that asked for it has finished closing.
    QTimer::singleShot(0, this, &PlanTransfer::startNext);
}

void PlanTransfer::startNext()
{
    // Only one file is handled at a time: the queue waits while a read runs, a question is open or
    // an error is shown.
    if (m_reading || m_pending || m_error || m_queue.isEmpty())
        return;
    const Request request = m_queue.takeFirst();
    // A request that already failed in the picker shows its error in its turn without reading
    // anything; the queue moves on only through clearError.
    if (request.failure) {
        setError(request.failure);
        return;
    }
    setProgress(0);
    setReading(true);
    if (!m_watcher) {
        m_watcher = new QFutureWatcher<ReadOutcome>(this);
        connect(m_watcher, &QFutureWatcherBase::progressValueChanged, this,
                [this](int value) { setProgress(value / 1000.0); });
        connect(m_watcher, &QFutureWatcherBase::finished, this, [this] {
            const QFuture<ReadOutcome> future = m_watcher->future();
            // A future that ended without a result is reported as a read failure.
            finishRead(future.resultCount() > 0 ? future.result() : ReadOutcome{std::nullopt, readFailure});
        });
    }
    const QString path = request.path;
    // The stored-files handle is taken on the main thread. Without a context it is absent, so
    // pictures are not stored and stay in the plan's memory.
    const std::optional<StoredFiles> files =
        m_context ? std::optional<StoredFiles>(m_context->storedFiles()) : std::nullopt;
    m_watcher->setFuture(QtConcurrent::run([path, files](QPromise<ReadOutcome> &promise) {
        // Progress runs 0 to 1000: reading fills 0 to 800, storing fills 800 to 950, and insert
        // then sets 0.95 and 1. A file half read reports 400, shown as 0.4.
        promise.setProgressRange(0, 1000);
        ReadOutcome outcome = readPlan(path, [&promise](double share) {
            promise.setProgressValue(int(share * 800)); // the rest is storing
        });
        // The pictures go to the disk here, so the window does not wait for
        // a write and a flush of each.
        if (outcome.plan && files)
            storePictures(
                outcome, *files, [&promise](double share) { promise.setProgressValue(800 + int(share * 150)); },
                [&promise] { return promise.isCanceled(); });
        promise.addResult(std::move(outcome));
    }));
}

void PlanTransfer::storePictures(ReadOutcome &outcome, const StoredFiles &files,
                                 const std::function<void(double)> &progress, const std::function<bool()> &stop)
{
    if (!outcome.plan)
        return;
    QList<PlanFile::ShotData> &shots = outcome.plan->shots;
    // One entry per shot, left empty for shots without a picture, so boardFiles indexes match shot
    // indexes.
    QList<QString> written(shots.size());
    auto undo = [&] {
        for (const QString &id : std::as_const(written))
            files.remove(id);
    };
    for (qsizetype i = 0; i < shots.size(); ++i) {
        // Cancellation is checked before each shot, so a cancelled read removes what it wrote and
        // ends as a read failure.
        if (stop && stop()) {
            undo();
            outcome = {std::nullopt, readFailure};
            return;
        }
        if (!shots.at(i).storyboard)
            continue;
        StoreError failure;
        const std::optional<QString> id = files.write(shots.at(i).storyboard->data, &failure);
        if (!id) {
            undo();
            outcome = {std::nullopt, notStored(failure.reason)};
            return;
        }
        written[i] = *id;
        // After shot i of n, storing is (i + 1) / n done; the third of four shots reports 0.75.
        if (progress)
            progress(double(i + 1) / double(shots.size()));
    }
    // The files hold the bytes now; the plan need not keep them in memory.
    for (PlanFile::ShotData &shot : shots)
        shot.storyboard.reset();
    outcome.boardFiles = written;
}

L PlanTransfer::notStored(const L &reason)
{
    return L(QStringLiteral("The plan couldn't be stored: %1. Nothing of it was kept.").arg(reason.en),
             QStringLiteral("Não foi possível guardar o plano: %1. Nada dele ficou guardado.").arg(reason.pt));
}

void PlanTransfer::discard(const QList<QString> &boardFiles) const
{
    if (!m_context)
        return;
    const StoredFiles files = m_context->storedFiles();
    for (const QString &id : boardFiles)
        files.remove(id);
}

PlanTransfer::ReadOutcome PlanTransfer::readPlan(const QString &path, const std::function<void(double)> &progress)
{
    PlanFile::Failure failure;
    std::optional<PlanFile::Plan> plan = PlanFile::parseFile(path, &failure, progress);
    if (!plan)
        return {std::nullopt, failure.message};
    return {std::move(plan), std::nullopt};
}

void PlanTransfer::finishRead(const ReadOutcome &outcome)
{
    if (outcome.error) {
        setReading(false);
        setError(outcome.error);
        return;
    }
    // No error means a plan is present. A same-titled shoot holds the plan and its written
    // pictures for the question, and the queue stays stopped until it is answered.
    if (existing(outcome.plan->title)) {
        setReading(false);
        setPending(outcome.plan, outcome.boardFiles);
        return;
    }
    setPending(std::nullopt);
    insert(*outcome.plan, std::nullopt, nullptr, outcome.boardFiles);
    setReading(false);
    scheduleNext();
}

void PlanTransfer::setProgress(double progress)
{
    // qFuzzyCompare cannot compare against zero, so both values are shifted by 1.
    if (qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_progress = progress;
    emit progressChanged();
}

void PlanTransfer::setReading(bool reading)
{
    if (reading == m_reading)
        return;
    m_reading = reading;
    emit busyChanged();
}

void PlanTransfer::replace()
{
    if (!m_pending)
        return;
    // The plan and its files are copied first because setPending clears both members.
    const PlanFile::Plan plan = *m_pending;
    const QList<QString> files = m_pendingFiles;
    setPending(std::nullopt);
    // Looked up again: the store may have changed while the question was open.
    insert(plan, std::nullopt, existing(plan.title), files);
    scheduleNext();
}

void PlanTransfer::keepBoth()
{
    if (!m_pending)
        return;
    const PlanFile::Plan plan = *m_pending;
    const QList<QString> files = m_pendingFiles;
    setPending(std::nullopt);
    // A plan titled Field day is inserted as Field day (copy), or its Portuguese form, beside the
    // stored shoot.
    insert(plan, plan.title + u' ' + L("(copy)", "(cópia)").text(), nullptr, files);
    scheduleNext();
}

void PlanTransfer::cancel()
{
    // Cancelling removes the pictures written ahead, since this plan will not be inserted.
    discard(m_pendingFiles);
    setPending(std::nullopt);
    scheduleNext();
}

void PlanTransfer::dismiss(int id)
{
    // A stale id, from a dialog for an earlier plan, is ignored, so the newer question stays open.
    if (m_pending && id == m_pendingId)
        cancel();
}

void PlanTransfer::clearError()
{
    setError(std::nullopt);
    scheduleNext();
}

QString PlanTransfer::titleKey(const QString &title)
{
    qsizetype begin = 0;
    qsizetype end = title.size();
    // For example, two spaces, Ensaio and a tab give ensaio; an all-space title gives an empty
    // key.
    while (begin < end && isEdgeSpace(title.at(begin)))
        ++begin;
    while (end > begin && isEdgeSpace(title.at(end - 1)))
        --end;
    // Canonical composition makes an accented letter typed as one code point equal to the letter
    // followed by a combining accent.
    return title.mid(begin, end - begin).toLower().normalized(QString::NormalizationForm_C);
}

Shoot *PlanTransfer::existing(const QString &title) const
{
    if (!m_context)
        return nullptr;
    const QString key = titleKey(title);
    for (Shoot *shoot : m_context->fetch<Shoot>())
        if (titleKey(shoot->title()) == key)
            return shoot;
    return nullptr;
}

void PlanTransfer::insert(const PlanFile::Plan &plan, const std::optional<QString> &title, Shoot *replacing,
                          const QList<QString> &boardFiles)
{
    if (!m_context)
        return;
    setProgress(0.95);
    // Linked first and inserted at once: the lists hear of it once per record type.
    Shoot *shoot = m_context->insert(PlanInsertion::make(plan, title, boardFiles));
    // One transaction with whatever else waits to be saved. When the shoot's
    // row is not in it, nothing of the plan is: it is taken back whole, so
    // that a later save, or quitting without one, cannot keep half of it.
    m_context->save();
    // A row id of 0 marks a shoot the save did not write. The store's reason is used when it gives
    // one, otherwise a generic one.
    if (shoot->rowId() == 0) {
        const StoreError failure = m_context->lastFailure();
        m_context->remove(shoot); // never written: leaves nothing behind
        discard(boardFiles);
        setProgress(1);
        setError(notStored(failure.reason.en.isEmpty()
                               ? L("the store reported an error", "o armazenamento comunicou um erro")
                               : failure.reason));
        return;
    }
    // The shoot it replaces goes once the plan is stored, never before: a
    // failed save leaves both rather than neither.
    if (replacing) {
        m_context->remove(replacing); // its shots and checklist go with it
        m_context->save();            // a failure keeps the removal pending, as any change
    }
    setProgress(1);
    emit imported(shoot);
}

void PlanTransfer::setError(const std::optional<L> &error)
{
    m_error = error;
    emit errorChanged();
}

void PlanTransfer::setPending(const std::optional<PlanFile::Plan> &plan, const QList<QString> &boardFiles)
{
    const bool was = m_pending.has_value();
    m_pending = plan;
    // Files are kept only with a plan, so clearing the pending plan forgets them; callers discard
    // or insert them first.
    m_pendingFiles = plan ? boardFiles : QList<QString>();
    // Each new pending plan gets a fresh id, and the signal fires only when a plan was or now is
    // pending.
    if (plan)
        ++m_pendingId;
    if (was || plan)
        emit pendingChanged();
}

QString PlanTransfer::suggestedFileName(QObject *shoot) const
{
    auto *s = qobject_cast<Shoot *>(shoot);
    return PlanFile::fileName(s ? s->title() : QString());
}

QString PlanTransfer::exportFileName(const QVariant &target)
{
    return QFileInfo(exportPath(localPath(target))).fileName();
}

QString PlanTransfer::exportPath(const QString &chosen)
{
    // An empty choice stays empty, so exportTo reports the write failure. A name ending in .json
    // in any case is kept as chosen, and trip becomes trip plus the plan extension.
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(PlanFile::fileExtension);
}

void PlanTransfer::exportTo(QObject *shoot, const QVariant &target)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    const QString path = exportPath(localPath(target));
    // The records are read here, on their thread; only the writing leaves it.
    const std::optional<QByteArray> bytes = s ? PlanFile::exportShoot(s) : std::nullopt;
    // An empty path, or an export that produced nothing, fails at once without starting a save.
    if (path.isEmpty() || !bytes) {
        setExportError(writeFailure);
        return;
    }
    m_save->start(path, [bytes] { return bytes; });
}

bool PlanTransfer::isSaving() const { return m_save->saving(); }

QString PlanTransfer::saveProblem() const { return m_save->problem(); }

void PlanTransfer::stopSaving() { m_save->stop(); }

void PlanTransfer::setExportError(const L &error)
{
    m_exportError = error;
    emit exportErrorChanged();
}

void PlanTransfer::clearExportError()
{
    m_exportError.reset();
    emit exportErrorChanged();
}
