#pragma once

#include "store/ModelContainer.h"

#include <QString>
#include <memory>

// The application object: opens the one store before any window exists and
// keeps it for the whole process, and starts the services that work on it.
// Screens only show: loading a view starts nothing.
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

    // Seeds the starter kit (once per profile) and hands the store to the
    // account service, which restores the session and syncs. main calls it
    // once the window is loaded; a second call (a window loaded again) seeds
    // nothing and has the account report its state anew.
    void startServices();
    static void startServices(ModelContext *context);

private:
    std::unique_ptr<ModelContainer> m_container;
    QString m_error;
};
