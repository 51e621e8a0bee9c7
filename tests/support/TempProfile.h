#pragma once

#include "store/ModelContainer.h"

#include <QTemporaryDir>
#include <memory>

// A throwaway profile for one test: a store and a preferences file in a
// temporary folder, with the language set to English.
class TempProfile {
public:
    TempProfile();
    ~TempProfile();

    bool isOpen() const { return m_container != nullptr; }
    QString error() const { return m_error; }
    ModelContainer *container() const { return m_container.get(); }
    ModelContext *context() const { return m_container ? m_container->mainContext() : nullptr; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ModelContainer> m_container;
    QString m_error;
};
