#pragma once

#include "store/ModelContainer.h"

#include <QTemporaryDir>
#include <memory>

// A throwaway profile for one test: a store and a preferences file in a
// temporary folder, with the language set to English unless told otherwise
// ("system" leaves the choice unstored, as on a first start).
class TempProfile {
public:
    explicit TempProfile(const QString &language = QStringLiteral("en"));
    ~TempProfile();

    bool isValid() const { return m_dir.isValid(); }
    bool isOpen() const { return m_container != nullptr; }
    QString error() const { return m_error; }
    ModelContainer *container() const { return m_container.get(); }
    ModelContext *context() const { return m_container ? m_container->mainContext() : nullptr; }
    QString folder() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString preferencesPath() const { return filePath(QStringLiteral("prefs.ini")); }

    // Points the process's preferences at this profile (again).
    void usePreferences() const;
    // Closes the store and opens `name` in the same folder, as a restart
    // (or another device) would. False with error() when it fails.
    bool reopen(const QString &name = QStringLiteral("default.store"));
    void close() { m_container.reset(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ModelContainer> m_container;
    QString m_error;
};

// The titles of the shoots a fresh start of the store at `storePath` finds on
// disk (the error, when it does not open).
QStringList storedShootTitles(const QString &storePath);
