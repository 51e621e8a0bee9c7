#include "FileSave.h"

#include "DriveLooks.h"
#include "FolderListing.h"

#include <QFutureWatcher>

FileSave::FileSave(QObject *parent) : QObject(parent)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        m_silent = true;
        emit problemChanged();
    });
}

FileSave::~FileSave()
{
    // A write nobody waits for any more is not left to land later unseen.
    if (m_drop)
        m_drop->store(true);
}

QString FileSave::problem() const { return m_silent ? FolderListing::notAnswering() : QString(); }

L FileSave::notSaved()
{
    return L("The file wasn't saved: its drive didn't answer.",
             "O ficheiro não foi guardado: a unidade não respondeu.");
}

void FileSave::start(const QString &path, std::function<std::optional<QByteArray>()> content)
{
    const bool was = saving();
    if (m_drop)
        m_drop->store(true);
    m_path = path;
    m_drop = std::make_shared<std::atomic<bool>>(false);
    if (m_silent) {
        m_silent = false;
        emit problemChanged();
    }
    m_bound.start(FolderListing::answerBoundMs);
    // Owned here and told which write it waits for: an earlier write's end is not heard.
    auto *watcher = new QFutureWatcher<DriveLooks::Written>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, drop = m_drop] {
        watcher->deleteLater();
        if (drop != m_drop)
            return;
        const QFuture<DriveLooks::Written> future = watcher->future();
        if (future.resultCount() == 0) {
            end(Outcome::failed, 0);
            return;
        }
        const DriveLooks::Written written = future.result();
        end(written.written ? Outcome::written : Outcome::failed, written.error);
    });
    watcher->setFuture(DriveLooks::writeWhole(path, std::move(content), m_drop));
    if (!was)
        emit savingChanged();
}

void FileSave::stop()
{
    if (!m_drop)
        return;
    m_drop->store(true);
    end(Outcome::stopped, 0);
}

void FileSave::end(Outcome outcome, int error)
{
    const QString path = m_path;
    m_drop.reset();
    m_path.clear();
    m_bound.stop();
    if (m_silent) {
        m_silent = false;
        emit problemChanged();
    }
    emit savingChanged();
    emit finished(path, outcome, error);
}
