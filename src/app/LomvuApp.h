#pragma once

#include "store/ModelContainer.h"

#include <QString>
#include <memory>

// The application object: opens the one store before any window exists and
// keeps it for the whole process.
class LomvuApp {
public:
    // Opens the store at `storePath` (the default location when empty).
    explicit LomvuApp(const QString &storePath = {});
    ~LomvuApp();

    bool isOpen() const { return m_container != nullptr; }
    // "Could not create the data store: " and the reason.
    QString failureMessage() const;
    ModelContainer *container() const { return m_container.get(); }
    ModelContext *mainContext() const { return m_container ? m_container->mainContext() : nullptr; }

private:
    std::unique_ptr<ModelContainer> m_container;
    QString m_error;
};
