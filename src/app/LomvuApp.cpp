/*
 * Owns the store for the process. The constructor opens the container and publishes its main
 * context. startServices seeds the kit, starts the account service, and adds a sync trigger that
 * follows the app's active state and language. The destructor stops syncing before closing the
 * container; when the closing save fails, lostChanges turns the context's unsaved counts and last
 * failure into a bilingual sentence printed to stderr.
 */
#include "LomvuApp.h"

#include "AccountService.h"
#include "GearSeed.h"
#include "Preferences.h"
#include "SyncTrigger.h"

#include <QGuiApplication>
#include <cstdio>

namespace {
// A record type's changes as the message counts them.
L countOf(const RecordSchema &schema, int n)
{
    // Type names are compared as Latin-1 text; an unknown type falls back to the generic record
    // wording.
    const QLatin1String type(schema.typeName);
    if (type == QLatin1String("GearItem"))
        return L::plural(n, L("%n kit item", "%n item do kit"), L("%n kit items", "%n itens do kit"));
    if (type == QLatin1String("Shoot"))
        return L::plural(n, L("%n shoot", "%n filmagem"), L("%n shoots", "%n filmagens"));
    if (type == QLatin1String("Shot"))
        return L::plural(n, L("%n shot", "%n plano"), L("%n shots", "%n planos"));
    if (type == QLatin1String("ChecklistItem"))
        return L::plural(n, L("%n checklist line", "%n linha da checklist"),
                         L("%n checklist lines", "%n linhas da checklist"));
    if (type == QLatin1String("LessonProgress"))
        return L::plural(n, L("%n lesson's progress", "%n progresso de lição"),
                         L("%n lessons' progress", "%n progressos de lições"));
    if (type == QLatin1String("ReviewRecord"))
        return L::plural(n, L("%n review", "%n revisão"), L("%n reviews", "%n revisões"));
    return L::plural(n, L("%n record", "%n registo"), L("%n records", "%n registos"));
}

// "a, b and c" in each language.
L listed(const QList<L> &parts)
{
    L out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The separator before the last part is " and ", and ", " elsewhere; so two parts give "a
        // and b", one part stands alone, and none gives an empty L.
        if (i > 0)
            out = out + (i + 1 == parts.size() ? L(" and ", " e ") : L(", ", ", "));
        out = out + parts.at(i);
    }
    return out;
}

bool applicationActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }
} // namespace

LomvuApp::LomvuApp(const QString &storePath)
{
    // On failure m_container stays null and m_openError keeps the reason for failureMessage; the
    // main context is published only when the open succeeded.
    m_container = ModelContainer::open(storePath.isEmpty() ? ModelContainer::defaultPath() : storePath, &m_openError);
    if (m_container)
        ModelContext::setMain(m_container->mainContext());
}

LomvuApp::~LomvuApp()
{
    // No last sync on the way out: the loop ends without one.
    if (m_syncTrigger)
        m_syncTrigger->setActive(false);
    m_syncTrigger.reset();
    ModelContext *context = mainContext();
    if (!context)
        return;
    // The context saves what is left as it closes; what that save cannot
    // keep is gone, and the user is told what it was.
    QString lost;
    // Connected only when there is something to lose; the lambda captures lost by reference, so it
    // must fire before this destructor returns, as the save during m_container.reset() below does.
    if (context->hasChanges())
        QObject::connect(context, &ModelContext::saveFailed, context,
                         [&lost, context] { lost = lostChanges(*context); });
    // Cleared before the container goes, so ModelContext::main() never hands out a context that is
    // being destroyed.
    if (ModelContext::main() == context)
        ModelContext::setMain(nullptr);
    m_container.reset();
    if (!lost.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(lost));
}

QString LomvuApp::failureMessage() const { return m_openError.message().text(); }

QString LomvuApp::lostChanges(const ModelContext &context)
{
    QList<L> parts;
    for (const auto &[schema, n] : context.unsavedCounts())
        parts.append(countOf(*schema, n));
    if (parts.isEmpty())
        return {};
    const L changes = listed(parts);
    const L head(
        QStringLiteral("Lomvu quit before it could save the changes to %1; they are lost. Reason: ").arg(changes.en),
        QStringLiteral("O Lomvu fechou antes de conseguir guardar as alterações a %1; perderam-se. Motivo: ")
            .arg(changes.pt));
    return head.text() + context.lastFailure().text();
}

void LomvuApp::startServices()
{
    startServices(mainContext());
    // A failed open or an existing trigger stops here, so repeat calls never add a second trigger
    // or duplicate connections.
    if (!mainContext() || m_syncTrigger)
        return;
    m_syncTrigger = std::make_unique<SyncTrigger>(applicationActive());
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::applicationStateChanged, m_syncTrigger.get(),
                         [trigger = m_syncTrigger.get()] { trigger->setActive(applicationActive()); });
    // A new language rebuilds the window's tree, and with it goes the minute
    // the loop had counted.
    m_treeLanguage = Preferences::instance().appLanguage();
    QObject::connect(&Preferences::instance(), &Preferences::appLanguageChanged, m_syncTrigger.get(), [this] {
        const QString now = Preferences::instance().appLanguage();
        // Only a real change restarts the loop; the signal arriving with the same language leaves
        // the loop's count alone.
        if (now == m_treeLanguage)
            return;
        m_treeLanguage = now;
        m_syncTrigger->restartLoop();
    });
}

void LomvuApp::startServices(ModelContext *context)
{
    if (!context)
        return;
    GearSeed::seedIfNeeded(context);
    AccountService::shared().start(context);
}
