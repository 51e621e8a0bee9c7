#include "LomvuApp.h"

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
