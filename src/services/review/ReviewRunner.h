#pragma once

#include "GearItem.h"
#include "L.h"
#include "ReviewRecord.h"
#include "core/review/MediaAnalyzer.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

class ModelContext;
class QThreadPool;

// One picked item: from the photo-library picker (copied privately before it
// is measured) or from the file picker (read where it lies).
struct ReviewSource {
    enum Kind { library, file };
    Kind kind = file;
    QString path;

    bool operator==(const ReviewSource &) const = default;
};

// The records of one run that made several.
struct ReviewBatch {
    QUuid id = QUuid::createUuid();
    QList<ReviewRecord *> records;

    bool operator==(const ReviewBatch &) const = default;
};

// What the background half of one item hands back: the measurements, or the
// text of why there are none.
struct ReviewItemResult {
    std::optional<AnalysisOutput> output;
    std::optional<AnalysisFailure> failure; // the engine's own error, described on the GUI thread
    L platformError;                        // a copy or read failure outside the engine
    bool failed() const { return !output; }
    QString errorText() const { return failure ? failure->description() : platformError.text(); }
};

// A file of a run that could not be reviewed: its name and why.
struct ReviewFailure {
    QString name;
    QString reason;
};

// Takes picked clips and photos one at a time from a pick to a stored review:
// the measuring runs on the runner's own pool, everything else on the GUI
// thread. Its fields drive the import buttons' progress and message rows.
class ReviewRunner : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int batchIndex READ batchIndex NOTIFY batchIndexChanged)
    Q_PROPERTY(int batchCount READ batchCount NOTIFY batchCountChanged)
    // Empty when the last run had nothing to report.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    // The label under the progress bar, in the language resolved now.
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY batchIndexChanged)
    // The lesson whose drill take is reviewed; empty outside drills.
    Q_PROPERTY(QString lessonID READ lessonID WRITE setLessonID NOTIFY lessonIDChanged)
    // False for a host that only takes single records: several records then
    // give it the last one.
    Q_PROPERTY(bool acceptsBatch MEMBER m_acceptsBatch NOTIFY acceptsBatchChanged)

public:
    static constexpr int pickLimit = 20;

    explicit ReviewRunner(QObject *parent = nullptr);
    explicit ReviewRunner(ModelContext *context, QObject *parent = nullptr);
    ~ReviewRunner() override;

    bool isRunning() const { return m_running; }
    double progress() const { return m_progress; }
    int batchIndex() const { return m_batchIndex; }
    int batchCount() const { return m_batchCount; }
    QString errorMessage() const { return m_errorMessage; }
    QString progressLabel() const;
    QString lessonID() const { return m_lessonID; }
    void setLessonID(const QString &id);

    // Starts a run; `finished` reports its records in source order. A run with
    // no sources does nothing and reports nothing. Ignored while one is going.
    void run(const QList<ReviewSource> &sources, const std::optional<QString> &lessonID, const QList<GearItem *> &kit);

    // From the pickers: local paths or file URLs, the first `pickLimit` of them.
    Q_INVOKABLE void start(const QStringList &paths, bool library);

    // Where photo-library picks are copied: a folder of this application that
    // only its user can enter.
    static QString temporaryFolder();
    // Removes copies a killed run left behind. Call once at start, before any run.
    static void removeLeftovers();
    // Where every runner measures: threads of its own, which the end of the
    // process does not wait for.
    static QThreadPool *pool();
    // True for a file whose name says it is a movie.
    static bool isMovie(const QString &path);
    // The background half of one item: the private copy (library picks), the
    // kind, the measuring, and the copy removed again whatever happened.
    static ReviewItemResult measure(const ReviewSource &source, const std::function<void(double)> &progress);

signals:
    void isRunningChanged();
    void progressChanged();
    void batchIndexChanged();
    void batchCountChanged();
    void errorMessageChanged();
    void lessonIDChanged();
    void acceptsBatchChanged();
    // Every run with sources ends here, after the store was saved.
    void finished(const QList<ReviewRecord *> &records);
    // What the host opens: one record's report, or a batch's summary.
    void done(QObject *record);
    void batchDone(const QString &batchId, const QList<QObject *> &records);

private:
    void setRunning(bool running);
    void setProgress(double progress);
    void setBatchIndex(int index);
    void setBatchCount(int count);
    void setErrorMessage(const QString &message);
    void startItem();
    void itemFinished();
    void finishRun();
    ReviewRecord *store(const AnalysisOutput &output, bool fromFile, const QString &path, const QString &suffix);

    QPointer<ModelContext> m_context;
    bool m_running = false;
    double m_progress = 0;
    int m_batchIndex = 1;
    int m_batchCount = 1;
    QString m_errorMessage;
    QString m_lessonID;
    bool m_acceptsBatch = true;

    // The run under way.
    quint64 m_generation = 0;
    QList<ReviewSource> m_sources;
    int m_skipped = 0;
    int m_index = 0;
    std::optional<QString> m_runLesson;
    QList<QPointer<GearItem>> m_kit;
    QList<ReviewRecord *> m_records;
    QList<ReviewFailure> m_failures;
    QFutureWatcher<ReviewItemResult> *m_watcher = nullptr;
};
