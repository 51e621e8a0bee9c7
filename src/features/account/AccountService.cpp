#include "AccountService.h"

#include "store/ModelContext.h"

AccountService &AccountService::shared()
{
    static AccountService *service = new AccountService();
    return *service;
}

void AccountService::start(ModelContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
}

void AccountService::handle(const QUrl &url)
{
    if (!isConfigured() || url.scheme() != QLatin1String("lomvu"))
        return;
}

QCoro::Task<> AccountService::sync()
{
    if (!m_syncBackend || !m_context)
        co_return;
    co_await m_syncPass.run(m_syncBackend, m_context);
}
