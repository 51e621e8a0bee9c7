#pragma once

#include "L.h"
#include "PlanFile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ModelContext;
class Shoot;

// Plan files in and out of the store. Export writes the whole file or nothing;
// import reads and checks a file, asks before a shoot of the same title is
// replaced, inserts the plan and saves. Main thread only.
class PlanTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A read plan waits for the duplicate-title choice exactly while this is true.
    Q_PROPERTY(bool pending READ hasPending NOTIFY pendingChanged)
    // The choice's question, with the plan's title between typographic quotes.
    Q_PROPERTY(QString pendingMessage READ pendingMessage NOTIFY pendingChanged)
    // Why the last import failed; empty when none did.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // Why the last export failed; empty when none did.
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportErrorChanged)

public:
    explicit PlanTransfer(QObject *parent = nullptr);
    explicit PlanTransfer(ModelContext *context, QObject *parent = nullptr);

    bool hasPending() const { return m_pending.has_value(); }
    QString pendingMessage() const;
    QString error() const { return m_error ? m_error->text() : QString(); }
    QString exportError() const { return m_exportError ? m_exportError->text() : QString(); }

    // --- import ---

    // Reads the file at `file` (a local URL or a plain path) and imports it, or
    // holds it for the duplicate choice, or sets `error`.
    Q_INVOKABLE void importFile(const QVariant &file);
    void importPath(const QString &path);
    // The file picker could not hand over a file.
    Q_INVOKABLE void pickerFailed();
    // The duplicate choice: replace the stored shoot, keep both (the plan as a
    // copy), or leave the store as it is. Each clears the pending plan.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void keepBoth();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void clearError();

    // The first stored shoot (store order) whose title matches `title`: equal
    // after trimming spaces and tabs (not line breaks) at both ends, lower-casing
    // and canonical composition.
    Shoot *existing(const QString &title) const;
    static QString titleKey(const QString &title);

    // --- export ---

    // The suggested file name for the shoot's title.
    Q_INVOKABLE QString suggestedFileName(QObject *shoot) const;
    // Where the export dialog starts: that name in the user's documents.
    Q_INVOKABLE QUrl suggestedExportUrl(QObject *shoot) const;
    // Writes the shoot's plan file to `target` (a local URL or a plain path),
    // whole or not at all; a name without ".json" gets ".lomvu.json". False, with
    // `exportError` set, on failure.
    Q_INVOKABLE bool exportTo(QObject *shoot, const QVariant &target);
    Q_INVOKABLE void clearExportError();
    static QString exportPath(const QString &chosen);

    static QString localPath(const QVariant &file);

signals:
    void pendingChanged();
    void errorChanged();
    void exportErrorChanged();
    // Once for each shoot this flow inserted, after the save attempt.
    void imported(QObject *shoot);
    void exported(const QString &path);

private:
    void setError(const std::optional<L> &error);
    void setPending(const std::optional<PlanFile::Plan> &plan);
    void insert(const PlanFile::Plan &plan, const std::optional<QString> &title, Shoot *replacing);

    QPointer<ModelContext> m_context;
    std::optional<PlanFile::Plan> m_pending;
    std::optional<L> m_error;
    std::optional<L> m_exportError;
};
