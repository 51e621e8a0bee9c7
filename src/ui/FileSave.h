#pragma once

#include "DriveLooks.h"
#include "L.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// Writes a file the user chose, whole or not at all, off the window's thread
// (DriveLooks::writeWhole): the drive may be a card that stops answering,
// and the window answers meanwhile. While the write goes on `saving` is
// true; one that has not ended within the bound a drive has to answer a
// look (FolderListing::answerBoundMs) is said not to answer, as the file
// panels say of a folder, until it ends or the user stops waiting. One
// write at a time: starting another, or stopping, drops the one under way
// unless it is already being put in place, and its end is never heard, so
// a late end cannot overwrite what followed it.
class FileSave : public QObject {
    Q_OBJECT

public:
    // `stopped`: the file there was left as it was; `stoppedPlacing`: the
    // user stopped waiting once only the rename was left, which the drive
    // may still do when it answers; `readOnlyFile`: the file there is
    // read-only and was left as it was.
    enum class Outcome { written, failed, stopped, stoppedPlacing, readOnlyFile };

    explicit FileSave(QObject *parent = nullptr);
    ~FileSave() override;

    // Writes what `content` gives (called on the writing thread) to `path`.
    void start(const QString &path, std::function<std::optional<QByteArray>()> content);
    // Stops waiting for the write under way: finished() follows at once, stopped.
    void stop();

    bool saving() const { return m_hold != nullptr; }
    // The file being written, while saving.
    QString path() const { return m_path; }
    // Why the write has not ended: its drive is not answering; empty otherwise.
    QString problem() const;
    // What the user is told of a write to `path` that ended other than
    // written: why, naming the folder chosen (a full or read-only drive, a
    // folder Lomvu may not write in), or what is true of one stopped.
    static L failure(Outcome outcome, int error, const QString &path);
    // What is true of a write that was dropped before it ended.
    static L unfinished();

signals:
    void savingChanged();
    void problemChanged();
    // Once for each start: how it ended, and the system's error number when it failed.
    void finished(const QString &path, FileSave::Outcome outcome, int error);

private:
    // Ends the write under way as far as this object is concerned.
    void end(Outcome outcome, int error);

    QString m_path;
    std::shared_ptr<DriveLooks::WriteHold> m_hold; // the write under way
    QTimer m_bound;
    bool m_silent = false;
};
