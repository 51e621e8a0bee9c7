/*
 * Gives the stored case name of each vocabulary value by indexing a name table with the enum's
 * integer value, and the English and Portuguese labels of shot sizes and checklist phases.
 */
#include "ShootVocabulary.h"

const char *EnumTraits<ShootMedium>::raw(ShootMedium medium)
{
    // Tables follow the enum's declaration order, which the index relies on: reordering a case
    // without its table would store the wrong name.
    static const char *const names[] = {"video", "photo"};
    return names[int(medium)];
}

const char *EnumTraits<ShotSize>::raw(ShotSize size)
{
    static const char *const names[] = {"extremeWide", "wide",           "medium",       "mediumCloseUp",
                                        "closeUp",     "extremeCloseUp", "overShoulder", "insert"};
    return names[int(size)];
}

const char *EnumTraits<ShotAngle>::raw(ShotAngle angle)
{
    static const char *const names[] = {"eye", "low", "high", "overhead"};
    return names[int(angle)];
}

const char *EnumTraits<ShotPriority>::raw(ShotPriority priority)
{
    static const char *const names[] = {"mustHave", "niceToHave"};
    return names[int(priority)];
}

const char *EnumTraits<ChecklistPhase>::raw(ChecklistPhase phase)
{
    // These are the names ChecklistItem records store and checklistPhaseOrPrep matches on read; a
    // name not among them reads back as prep.
    static const char *const names[] = {"gear", "client", "prep", "arrival", "setup", "rolling", "wrap"};
    return names[int(phase)];
}

L label(ShotSize size)
{
    switch (size) {
    case ShotSize::extremeWide:
        return L("Extreme wide", "Plano muito geral");
    case ShotSize::wide:
        return L("Wide", "Plano geral");
    case ShotSize::medium:
        return L("Medium", "Plano médio");
    case ShotSize::mediumCloseUp:
        return L("Medium close-up", "Plano médio aproximado");
    case ShotSize::closeUp:
        return L("Close-up", "Grande plano");
    case ShotSize::extremeCloseUp:
        return L("Extreme close-up", "Muito grande plano");
    case ShotSize::overShoulder:
        return L("Over the shoulder", "Por cima do ombro");
    case ShotSize::insert:
        return L("Insert / detail", "Insert / detalhe");
    }
    // An empty label for a value outside the enum; every declared size returns above.
    return {};
}

L label(ChecklistPhase phase)
{
    switch (phase) {
    case ChecklistPhase::gear:
        return L("Gear", "Material");
    case ChecklistPhase::client:
        return L("Client", "Cliente");
    case ChecklistPhase::prep:
        return L("Night before", "Véspera");
    case ChecklistPhase::arrival:
        return L("Arrival", "Chegada");
    case ChecklistPhase::setup:
        return L("Setup", "Preparação");
    case ChecklistPhase::rolling:
        return L("Rolling", "A gravar");
    case ChecklistPhase::wrap:
        return L("Wrap", "Fecho");
    }
    // Likewise empty for a value outside the enum.
    return {};
}
