#include "TempProfile.h"

#include "Preferences.h"

TempProfile::TempProfile()
{
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    m_container = ModelContainer::open(m_dir.filePath(QStringLiteral("default.store")), &m_error);
}

// The store closes before its folder goes.
TempProfile::~TempProfile() { m_container.reset(); }
