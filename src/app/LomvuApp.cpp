#include "LomvuApp.h"

#include "AccountService.h"
#include "GearSeed.h"

LomvuApp::LomvuApp(const QString &storePath)
{
    m_container = ModelContainer::open(storePath.isEmpty() ? ModelContainer::defaultPath() : storePath, &m_error);
    if (m_container)
        ModelContext::setMain(m_container->mainContext());
}

LomvuApp::~LomvuApp()
{
    if (m_container && ModelContext::main() == m_container->mainContext())
        ModelContext::setMain(nullptr);
}

QString LomvuApp::failureMessage() const { return QStringLiteral("Could not create the data store: ") + m_error; }

void LomvuApp::startServices() { startServices(mainContext()); }

void LomvuApp::startServices(ModelContext *context)
{
    if (!context)
        return;
    GearSeed::seedIfNeeded(context);
    AccountService::shared().start(context);
}
