/*
 * Runs one file write at a time through DriveLooks::writeWhole and turns its end into an Outcome
 * and a message in English and Portuguese. Each start makes a new shared WriteHold, and the
 * watcher's callback compares its own copy with m_hold, so a write that was dropped or replaced is
 * ignored. A single-shot timer marks the write as not answering after
 * FolderListing::answerBoundMs. end() clears the hold, path, timer and silence before it signals
 * and reports to SavesUnderWay.
 */
#include "FileSave.h"

#include "DriveLooks.h"
#include "FolderListing.h"
#include "SavesUnderWay.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <cerrno>

FileSave::FileSave(QObject *parent) : QObject(parent)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        // Only fires while a write runs, because end() stops the timer and start() restarts it.
        m_silent = true;
        emit problemChanged();
    });
}

FileSave::~FileSave()
{
    // A write nobody waits for any more is not left to land later unseen.
    if (m_hold) {
        // The watcher is a child of this object and goes with it, so SavesUnderWay is told here,
        // with the unfinished message.
        m_hold->drop();
        SavesUnderWay::instance().ended(this, m_path, unfinished());
    }
}

QString FileSave::problem() const { return m_silent ? FolderListing::notAnswering() : QString(); }

namespace {
// Why a write the system refused failed, as the end of a sentence naming the folder.
L reasonOf(int error)
{
    // Several errno values share one reason, and any value not listed gets the general one.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return L("the drive is full", "a unidade está cheia");
    case EROFS:
        return L("the drive is read-only", "a unidade é só de leitura");
    case EACCES:
    case EPERM:
        return L("Lomvu may not write in that folder", "o Lomvu não tem permissão para escrever nessa pasta");
    case ENOENT:
    case ENOTDIR:
        return L("the folder isn't there", "a pasta não existe");
    case EIO:
        return L("the drive reported an error", "a unidade comunicou um erro");
    default:
        return L("the system reported an error", "o sistema comunicou um erro");
    }
}
} // namespace

L FileSave::failure(Outcome outcome, int error, const QString &path)
{
    L why;
    switch (outcome) {
    case Outcome::written:
        return {};
    case Outcome::stopped:
        return L("The file wasn't saved: its drive didn't answer.",
                 "O ficheiro não foi guardado: a unidade não respondeu.");
    case Outcome::stoppedPlacing:
        return L("The drive didn't answer while the file was being put in place: once it answers, the file may "
                 "be saved after all.",
                 "A unidade não respondeu enquanto o ficheiro era posto no lugar: quando responder, o ficheiro "
                 "pode ficar guardado.");
    case Outcome::readOnlyFile:
        why = L("the file there is read-only", "o ficheiro que lá está é só de leitura");
        break;
    case Outcome::failed:
        // A zero error, which end is given for a future that left no result, names no reason.
        if (error == 0)
            return L("The file couldn't be saved.", "Não foi possível guardar o ficheiro.");
        why = reasonOf(error);
        break;
    }
    // Names the folder that holds the path, with native separators: /tmp/plan.x gives /tmp.
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return L(QStringLiteral("The file couldn't be saved in “%1”: %2.").arg(folder, why.en),
             QStringLiteral("Não foi possível guardar o ficheiro em “%1”: %2.").arg(folder, why.pt));
}

L FileSave::unfinished() { return L("The file was still being written.", "O ficheiro ainda estava a ser escrito."); }

void FileSave::start(const QString &path, std::function<std::optional<QByteArray>()> content)
{
    // Taken before the old hold is replaced, so a restart while saving neither emits savingChanged
    // nor calls began again.
    const bool was = saving();
    if (m_hold)
        m_hold->drop();
    m_path = path;
    m_hold = std::make_shared<DriveLooks::WriteHold>();
    if (m_silent) {
        m_silent = false;
        emit problemChanged();
    }
    m_bound.start(FolderListing::answerBoundMs);
    // Owned here and told which write it waits for: an earlier write's end is not heard.
    auto *watcher = new QFutureWatcher<DriveLooks::Written>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, hold = m_hold] {
        watcher->deleteLater();
        // A hold that is no longer current belongs to a dropped write, and only the newest write
        // reports its outcome.
        if (hold != m_hold)
            return;
        const QFuture<DriveLooks::Written> future = watcher->future();
        // A future that ended without a result counts as failed, with error 0.
        if (future.resultCount() == 0) {
            end(Outcome::failed, 0);
            return;
        }
        const DriveLooks::Written written = future.result();
        // written takes precedence over readOnly, and any other result is a failure carrying its
        // errno.
        end(written.written    ? Outcome::written
            : written.readOnly ? Outcome::readOnlyFile
                               : Outcome::failed,
            written.error);
    });
    watcher->setFuture(DriveLooks::writeWhole(path, std::move(content), m_hold));
    if (!was) {
        SavesUnderWay::instance().began(this);
        emit savingChanged();
    }
}

void FileSave::stop()
{
    if (!m_hold)
        return;
    // drop() tells whether the write could still be abandoned; false means only the rename was
    // left.
    end(m_hold->drop() ? Outcome::stopped : Outcome::stoppedPlacing, 0);
}

void FileSave::end(Outcome outcome, int error)
{
    // Copied first, because m_path is cleared before the signals carry it.
    const QString path = m_path;
    // Resetting m_hold makes saving() false and makes any pending watcher callback ignore itself.
    m_hold.reset();
    m_path.clear();
    m_bound.stop();
    if (m_silent) {
        m_silent = false;
        emit problemChanged();
    }
    emit savingChanged();
    emit finished(path, outcome, error);
    // After the outcome is shown: a close that waited for it reads it there.
    SavesUnderWay::instance().ended(this, path, failure(outcome, error, path));
}
