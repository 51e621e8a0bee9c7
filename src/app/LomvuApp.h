#pragma once

#include "store/ModelContainer.h"

#include <QString>
#include <memory>

class SyncTrigger;

// The application object: opens the one store before any window exists and
// keeps it for the whole process, and starts the services that work on it.
// Screens only show: loading a view starts nothing.
class LomvuApp {
public:
    // Opens the store at `storePath` (the default location when empty).
    explicit LomvuApp(const QString &storePath = {});
    // Closes the store after one last save; changes that still cannot be
    // saved are named on stderr, since they are lost.
    ~LomvuApp();

    bool isOpen() const { return m_container != nullptr; }
    // What stopped the store from opening, in the app's language; "Could not
    // create the data store: " and the reason when there was none to open.
    QString failureMessage() const;
    ModelContainer *container() const { return m_container.get(); }
    ModelContext *mainContext() const { return m_container ? m_container->mainContext() : nullptr; }

    // Seeds the starter kit (once per profile), hands the store to the account
    // service, which restores the session and syncs, and starts the sync
    // requests that follow the application's active state and the 60-second
    // loop. main calls it once the window is loaded; a second call (a window
    // loaded again) seeds nothing, has the account report its state anew and
    // keeps the one loop.
    void startServices();
    // Seeding and the account service alone, for tools that show screens.
    static void startServices(ModelContext *context);

    // What the changes not yet on disk were, for the message that says they are lost.
    static QString lostChanges(const ModelContext &context);

private:
    std::unique_ptr<ModelContainer> m_container;
    StoreOpenError m_openError;
    std::unique_ptr<SyncTrigger> m_syncTrigger;
    QString m_treeLanguage;
};
