/*
 * Gives a test its own store and preferences file in a temporary folder. The constructor points
 * the preferences at that folder before it sets the language and opens the store.
 */
#include "TempProfile.h"

#include "Preferences.h"
#include "Shoot.h"
#include "store/ModelContext.h"

TempProfile::TempProfile(const QString &language)
{
    usePreferences();
    if (language != QLatin1String("system"))
        Preferences::instance().setAppLanguage(language);
    reopen();
}

// The store closes before its folder goes.
TempProfile::~TempProfile() { m_container.reset(); }

void TempProfile::usePreferences() const { Preferences::useFile(preferencesPath()); }

bool TempProfile::reopen(const QString &name)
{
    // The old container is released first, so its store is closed before a store, possibly the
    // same file, is opened.
    m_container.reset();
    m_error.clear();
    m_container = ModelContainer::open(m_dir.filePath(name), &m_error);
    return m_container != nullptr;
}

QStringList storedShootTitles(const QString &storePath)
{
    QString error;
    auto container = ModelContainer::open(storePath, &error);
    if (!container)
        return {error};
    QStringList titles;
    for (Shoot *s : container->mainContext()->fetch<Shoot>())
        titles << s->title();
    return titles;
}
