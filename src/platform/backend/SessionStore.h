#pragma once

#include <QByteArray>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// Where the backend client keeps its secrets (the session and a pending
// sign-in's verifier) between launches: one opaque blob.
class SessionStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<std::optional<QByteArray>> read() = 0;
    virtual QCoro::Task<> write(QByteArray blob) = 0;
    virtual QCoro::Task<> clear() = 0;
    // False while the secrets live in memory only (no keychain service here).
    virtual bool persistent() const = 0;

signals:
    void persistentChanged();
};

// Keeps the blob for the life of the process.
class MemorySessionStore : public SessionStore {
    Q_OBJECT
public:
    using SessionStore::SessionStore;
    QCoro::Task<std::optional<QByteArray>> read() override
    {
        co_return std::optional<QByteArray>(m_blob);
    } // a copy: QCoro moves from lvalues
    QCoro::Task<> write(QByteArray blob) override
    {
        m_blob = std::move(blob);
        co_return;
    }
    QCoro::Task<> clear() override
    {
        m_blob.reset();
        co_return;
    }
    bool persistent() const override { return false; }

private:
    std::optional<QByteArray> m_blob;
};
