/*
 * Supplies the root view's fixed tab table and the empty-detail texts of split tabs, flattened
 * into QVariantMaps for QML, and runs the start-up work when the root appears. Each tab's
 * placeholder number indexes placeholderList, and -1 marks a tab with no split.
 */
#include "AppShell.h"

#include "AccountService.h"
#include "GearSeed.h"
#include "store/ModelContext.h"


const QList<AppShell::Tab> &AppShell::tabList()
{
    // Built once on first call and kept for the process; the placeholder numbers 0 to 3 must stay
    // valid indexes into placeholderList.
    static const QList<Tab> tabs{
        {L("Home", "Início"), "house", "HomeView", -1},
        {L("Learn", "Aprender"), "book", "LearnHomeView", 0},
        {L("Shoots", "Filmagens"), "movieclapper", "ShootsListView", 1},
        {L("Review", "Rever"), "viewfinder", "ReviewHomeView", 2},
        {L("Kit"), "camera", "KitView", 3},
    };
    return tabs;
}

const QList<AppShell::Placeholder> &AppShell::placeholderList()
{
    static const QList<Placeholder> list{
        {"graduationcap", L("Pick a lesson", "Escolhe uma lição"),
         L("Lessons, the technique library and the calculator open here.",
           "As lições, a biblioteca de técnicas e a calculadora abrem aqui.")},
        {"film", L("Pick a shoot", "Escolhe uma filmagem"),
         L("The shot list, gear and checklists open here.",
           "A lista de planos, o material e as checklists abrem aqui.")},
        {"waveform.path.ecg.rectangle", L("Pick a report", "Escolhe um relatório"),
         L("Import a clip or photo, or open a previous review.",
           "Importa um clip ou fotografia, ou abre uma revisão anterior.")},
        {"bag", L("Your kit", "O teu kit"),
         L("Pick an item for tips, specs and what it unlocks.",
           "Escolhe um item para dicas, especificações e o que permite fazer.")},
    };
    return list;
}

QVariantList AppShell::tabs() const
{
    QVariantList out;
    for (const Tab &t : tabList()) {
        // "split" is true exactly when the tab has a placeholder, and the placeholder keys are
        // added only in that case.
        QVariantMap m{{QStringLiteral("title"), t.title.text()},
                      {QStringLiteral("symbol"), QString::fromLatin1(t.symbol)},
                      {QStringLiteral("screen"), QString::fromLatin1(t.screen)},
                      {QStringLiteral("split"), t.placeholder >= 0}};
        if (t.placeholder >= 0) {
            // at() needs a valid index; Home's -1 never reaches this line.
            const Placeholder &p = placeholderList().at(t.placeholder);
            m.insert(QStringLiteral("placeholderSymbol"), QString::fromLatin1(p.symbol));
            m.insert(QStringLiteral("placeholderTitle"), p.title.text());
            m.insert(QStringLiteral("placeholderDetail"), p.detail.text());
        }
        out.append(m);
    }
    return out;
}

// The QML-callable form uses the process-wide main context, which is null when no store is open;
// the overload returns early in that case.
void AppShell::rootAppeared() { rootAppeared(ModelContext::main()); }

void AppShell::rootAppeared(ModelContext *context)
{
    if (!context)
        return;
    GearSeed::seedIfNeeded(context);
    AccountService::shared().start(context);
}
