#pragma once

#include "SessionStore.h"

// The system keychain through QtKeychain (Secret Service, KWallet, macOS
// Keychain, Windows Credential Store). Where no keychain service answers, the
// blob lives in memory only and persistent() turns false; it never falls back
// to a plain file.
class KeychainSessionStore : public SessionStore {
    Q_OBJECT
public:
    explicit KeychainSessionStore(QString service, QObject *parent = nullptr);

    QCoro::Task<std::optional<QByteArray>> read() override;
    QCoro::Task<> write(QByteArray blob) override;
    QCoro::Task<> clear() override;
    bool persistent() const override { return m_persistent; }

private:
    void fallBack();

    QString m_service;
    bool m_persistent = true;
    MemorySessionStore m_memory;
};
