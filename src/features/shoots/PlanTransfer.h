#pragma once

#include "L.h"
#include "PlanFile.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class FileSave;
class ModelContext;
class Shoot;
class StoredFiles;

// Plan files in and out of the store. Export writes the whole file or nothing,
// off the window's thread (the folder chosen may be on a card that stops
// answering);
// import reads and checks a file and writes its pictures to the store's folder
// on a worker thread (progress shown), asks before a shoot of the same title is
// replaced, inserts the plan and saves it: the plan lands whole or, when the
// save fails, not at all (its error says why).
// Files asked for while one is read, questioned or its error shown wait in
// line, so each gets its own question or error. The object lives on the main
// thread; only the reading leaves it.
class PlanTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A read plan waits for the duplicate-title choice exactly while this is true.
    Q_PROPERTY(bool pending READ hasPending NOTIFY pendingChanged)
    // Which plan waits: a new number for each, so a dialog closing late for an
    // earlier plan cannot dismiss the next one.
    Q_PROPERTY(int pendingId READ pendingId NOTIFY pendingChanged)
    // The choice's question, with the plan's title between typographic quotes.
    Q_PROPERTY(QString pendingMessage READ pendingMessage NOTIFY pendingChanged)
    // Why the last import failed; empty when none did.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // A file is being read or stored.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // How far the current file is, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // Why the last export failed; empty when none did.
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportErrorChanged)
    // A plan file is being written; `saveProblem` says when its drive has not
    // answered for a while (empty otherwise).
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged)
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)

public:
    explicit PlanTransfer(QObject *parent = nullptr);
    explicit PlanTransfer(ModelContext *context, QObject *parent = nullptr);
    ~PlanTransfer() override;

    bool hasPending() const { return m_pending.has_value(); }
    int pendingId() const { return m_pendingId; }
    QString pendingMessage() const;
    QString error() const { return m_error ? m_error->text() : QString(); }
    QString exportError() const { return m_exportError ? m_exportError->text() : QString(); }
    bool isBusy() const { return m_reading; }
    double progress() const { return m_progress; }
    bool isSaving() const;
    QString saveProblem() const;

    // --- import ---

    // Reads the file at `file` (a local URL or a plain path) and imports it, or
    // holds it for the duplicate choice, or sets `error`; after the files
    // already in line.
    Q_INVOKABLE void importFile(const QVariant &file);
    void importPath(const QString &path);
    // The duplicate choice: replace the stored shoot, keep both (the plan as a
    // copy), or leave the store as it is. Each clears the pending plan.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void keepBoth();
    Q_INVOKABLE void cancel();
    // The question for plan `id` went away without a choice: cancel, if that plan still waits.
    Q_INVOKABLE void dismiss(int id);
    Q_INVOKABLE void clearError();

    // The first stored shoot (store order) whose title matches `title`: equal
    // after trimming spaces and tabs (not line breaks) at both ends, lower-casing
    // and canonical composition.
    Shoot *existing(const QString &title) const;
    static QString titleKey(const QString &title);

    // --- export ---

    // The suggested file name for the shoot's title (the export dialog
    // offers it in the folder plans were last picked from or saved to:
    // FilePickers::planFolders()).
    Q_INVOKABLE QString suggestedFileName(QObject *shoot) const;
    // Starts writing the shoot's plan file to `target` (a local URL or a
    // plain path), whole or not at all; a name without ".json" gets
    // ".lomvu.json". `exported` follows once it is written, or `exportError`
    // (at once when there is nothing to write).
    Q_INVOKABLE void exportTo(QObject *shoot, const QVariant &target);
    // Stops waiting for a plan file whose drive does not answer: it is not
    // written (unless only its rename was left, which the drive may still
    // do), and `exportError` says which.
    Q_INVOKABLE void stopSaving();
    // The name of the file an export to `target` writes, for the question.
    Q_INVOKABLE static QString exportFileName(const QVariant &target);
    Q_INVOKABLE void clearExportError();
    static QString exportPath(const QString &chosen);

    static QString localPath(const QVariant &file);

signals:
    void pendingChanged();
    void busyChanged();
    void progressChanged();
    void errorChanged();
    void exportErrorChanged();
    void savingChanged();
    void saveProblemChanged();
    // Once for each shoot this flow inserted, after the save attempt.
    void imported(QObject *shoot);
    void exported(const QString &path);

public:
    // What the worker hands back: a plan or the reason there is none.
    struct ReadOutcome {
        ReadOutcome() = default;
        ReadOutcome(std::optional<PlanFile::Plan> read, std::optional<L> why)
            : plan(std::move(read)), error(std::move(why))
        {}
        std::optional<PlanFile::Plan> plan;
        std::optional<L> error;
        // For each shot of the plan, the stored file its picture was written
        // to (then the plan holds no bytes of it), or an empty text.
        QList<QString> boardFiles;
    };
    // Reads and checks one file; safe on any thread. `progress` hears 0 to 1.
    static ReadOutcome readPlan(const QString &path, const std::function<void(double)> &progress = {});
    // Writes the pictures of a read plan to stored files; safe on any thread.
    // When one cannot be written, those written are removed and the outcome
    // becomes the error. `progress` hears 0 to 1; `stop` ends it early (as a failure).
    static void storePictures(ReadOutcome &outcome, const StoredFiles &files,
                              const std::function<void(double)> &progress = {}, const std::function<bool()> &stop = {});
    // Why a plan was not stored, from the store's reason (both languages).
    static L notStored(const L &reason);

private:
    struct Request {
        QString path;
        std::optional<L> failure; // the picker's failure, shown in its turn
    };
    void enqueue(const Request &request);
    // Starts the next file when nothing is read, questioned or shown.
    void startNext();
    void scheduleNext();
    void finishRead(const ReadOutcome &outcome);
    void setProgress(double progress);
    void setReading(bool reading);
    void setError(const std::optional<L> &error);
    void setPending(const std::optional<PlanFile::Plan> &plan, const QList<QString> &boardFiles = {});
    void insert(const PlanFile::Plan &plan, const std::optional<QString> &title, Shoot *replacing,
                const QList<QString> &boardFiles);
    // Removes stored files that no row will name.
    void discard(const QList<QString> &boardFiles) const;
    void setExportError(const L &error);

    QPointer<ModelContext> m_context;
    std::optional<PlanFile::Plan> m_pending;
    QList<QString> m_pendingFiles; // the pending plan's pictures, written ahead
    std::optional<L> m_error;
    std::optional<L> m_exportError;
    QList<Request> m_queue;
    QFutureWatcher<ReadOutcome> *m_watcher = nullptr;
    FileSave *m_save = nullptr;
    int m_pendingId = 0;
    bool m_reading = false;
    double m_progress = 0;
};
