#include "SaveStatus.h"

#include "FileSave.h"
#include "Preferences.h"
#include "SavesUnderWay.h"
#include "store/ModelContext.h"

#include <QPointer>
#include <cstdio>

namespace {
QPointer<SaveStatus> &windowStatus()
{
    static QPointer<SaveStatus> status;
    return status;
}
} // namespace

SaveStatus *SaveStatus::create(QQmlEngine *, QJSEngine *)
{
    auto *status = new SaveStatus(ModelContext::main());
    windowStatus() = status;
    return status;
}

SaveStatus *SaveStatus::ofWindow() { return windowStatus(); }

SaveStatus::SaveStatus(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    m_retry.setInterval(retryInterval);
    connect(&m_retry, &QTimer::timeout, this, &SaveStatus::retry);
    connect(&SavesUnderWay::instance(), &SavesUnderWay::saveEnded, this, &SaveStatus::fileSaveEnded);
    // The reason is read in the language of the moment.
    connect(&Preferences::instance(), &Preferences::appLanguageChanged, this, [this] {
        if (m_failed)
            emit changed();
    });
    if (!context)
        return;
    connect(context, &ModelContext::saveFailed, this, [this](const QString &why) {
        const StoreError failure = m_context->lastFailure();
        // A failure reported without a reason still says that something failed.
        set(true, failure.detail == why ? failure : StoreError{{}, why});
    });
    connect(context, &ModelContext::saved, this, [this] {
        set(false, {});
        if (m_waiting) {
            setCloseState(false, false);
            // After the save has returned: the window closes outside it.
            QMetaObject::invokeMethod(this, &SaveStatus::closeNow, Qt::QueuedConnection);
        }
    });
    if (!context->lastFailure().isNull())
        set(true, context->lastFailure());
}

QString SaveStatus::reason() const
{
    if (!m_failed)
        return {};
    if (m_failure.reason.en.isEmpty())
        return L("the data store reported an error.", "a base de dados comunicou um erro.").text();
    return m_failure.reason.text() + u'.';
}

void SaveStatus::set(bool failed, const StoreError &failure)
{
    if (failed == m_failed && failure.reason == m_failure.reason && failure.detail == m_failure.detail)
        return;
    m_failed = failed;
    m_failure = failure;
    emit changed();
}

void SaveStatus::setCloseState(bool asking, bool waiting)
{
    if (waiting)
        m_retry.start();
    else
        m_retry.stop();
    if (asking == m_asking && waiting == m_waiting)
        return;
    m_asking = asking;
    m_waiting = waiting;
    emit closeStateChanged();
}

bool SaveStatus::saveBeforeClose()
{
    // A file the user asked for is not dropped unseen by a close: the close
    // waits for it first (its popup shows it, and offers Stop Waiting).
    if (waitForFiles())
        return false;
    if (m_discard || !m_context || !m_context->hasChanges() || m_context->save())
        return true;
    setCloseState(true, m_waiting);
    return false;
}

void SaveStatus::waitAndRetry() { setCloseState(false, true); }

void SaveStatus::quitWithoutSaving()
{
    m_discard = true;
    setCloseState(false, false);
    QMetaObject::invokeMethod(this, &SaveStatus::closeNow, Qt::QueuedConnection);
}

void SaveStatus::keepOpen() { setCloseState(false, false); }

void SaveStatus::retry()
{
    if (!m_context)
        return setCloseState(false, false);
    // Saved in the meantime without a change of ours to report it: close all the same.
    if (!m_context->hasChanges()) {
        setCloseState(false, false);
        emit closeNow();
        return;
    }
    m_context->save(); // success closes the window through saved()
}

bool SaveStatus::waitForFiles()
{
    if (SavesUnderWay::instance().count() == 0)
        return false;
    if (!m_afterFile) {
        m_afterFile = true;
        emit closeStateChanged();
    }
    return true;
}

bool SaveStatus::waitBeforeQuit()
{
    if (m_sessionEnd == SessionEnd::waiting) {
        m_sessionEnd = SessionEnd::now;
        for (const QString &path : SavesUnderWay::instance().paths())
            std::fprintf(stderr, "%s\n", qPrintable(SavesUnderWay::notSaved(path, FileSave::unfinished())));
        return false;
    }
    if (m_sessionEnd == SessionEnd::now || !waitForFiles())
        return false;
    m_sessionEnd = SessionEnd::waiting;
    return true;
}

void SaveStatus::fileSaveEnded(const QString &path, const L &failure)
{
    const bool written = failure.en.isEmpty();
    if (m_sessionEnd == SessionEnd::now)
        return; // already named, on the way out
    if (m_sessionEnd == SessionEnd::waiting) {
        if (!written)
            std::fprintf(stderr, "%s\n", qPrintable(SavesUnderWay::notSaved(path, failure)));
        if (SavesUnderWay::instance().count() > 0)
            return;
        m_sessionEnd = SessionEnd::now;
        m_afterFile = false;
        emit closeStateChanged();
        QMetaObject::invokeMethod(this, &SaveStatus::quitNow, Qt::QueuedConnection);
        return;
    }
    if (!m_afterFile || (written && SavesUnderWay::instance().count() > 0))
        return;
    m_afterFile = false;
    emit closeStateChanged();
    // One that did not land (failed, or the user stopped waiting) is told in
    // its alert, and the window stays for it to be read.
    if (written)
        QMetaObject::invokeMethod(this, &SaveStatus::closeNow, Qt::QueuedConnection);
}
