/*
 * Keeps the session blob in the system keychain under one fixed entry, with a MemorySessionStore
 * as fallback. Each operation runs one QtKeychain job and awaits its finished signal. Errors that
 * show there is no keychain service switch the store to memory with no way back, emitting
 * persistentChanged once. From then on every call goes straight to memory.
 */
#include "KeychainSessionStore.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace {
const QString entryKey = QStringLiteral("session");

// Errors that mean there is no keychain to talk to, as opposed to a missing entry.
bool unavailable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::OtherError || error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser;
}

template <typename Job> QCoro::Task<QKeychain::Error> run(Job *job)
{
    // The caller's unique_ptr owns the job, so the job must not delete itself. The insecure
    // fallback is off, so QtKeychain keeps no plain-file copy.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}
} // namespace

KeychainSessionStore::KeychainSessionStore(QString service, QObject *parent)
    : SessionStore(parent), m_service(std::move(service))
{}

void KeychainSessionStore::fallBack()
{
    if (!m_persistent)
        return;
    m_persistent = false;
    emit persistentChanged();
}

QCoro::Task<std::optional<QByteArray>> KeychainSessionStore::read()
{
    if (!m_persistent)
        co_return co_await m_memory.read();
    std::unique_ptr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(entryKey);
    const QKeychain::Error error = co_await run(job.get());
    if (error == QKeychain::NoError)
        co_return job->binaryData();
    // A missing entry is not an unavailable keychain: the read goes to memory, and the store stays
    // persistent.
    if (unavailable(error))
        fallBack();
    co_return co_await m_memory.read();
}

QCoro::Task<> KeychainSessionStore::write(QByteArray blob)
{
    if (m_persistent) {
        std::unique_ptr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
        job->setKey(entryKey);
        job->setBinaryData(blob);
        const QKeychain::Error error = co_await run(job.get());
        if (error == QKeychain::NoError) {
            // Once the keychain holds the blob, the older copy in memory is dropped, so a later
            // fallback cannot read it.
            co_await m_memory.clear();
            co_return;
        }
        // Any write error, not only the unavailable kinds, moves the store to memory so that the
        // blob is still kept.
        fallBack();
    }
    co_await m_memory.write(std::move(blob));
}

QCoro::Task<> KeychainSessionStore::clear()
{
    // Memory is cleared first, so it is emptied even when the keychain delete fails. A missing
    // entry means nothing was stored there.
    co_await m_memory.clear();
    if (!m_persistent)
        co_return;
    std::unique_ptr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(entryKey);
    const QKeychain::Error error = co_await run(job.get());
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound && unavailable(error))
        fallBack();
}
