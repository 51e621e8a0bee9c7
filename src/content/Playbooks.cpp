/*
 * Finds a playbook by matching both type and medium across the three fixed tables in turn.
 */
#include "Playbooks.h"
#include "PlaybookTables.h"

std::optional<Playbook> Playbooks::forType(ShootType type, ShootMedium medium)
{
    // The first match wins, so a matching entry in a later table is never returned.
    for (const QList<Playbook> *table : {&PlaybooksA::all(), &PlaybooksB::all(), &PhotoPlaybooks::all()})
        for (const Playbook &playbook : *table)
            if (playbook.type == type && playbook.medium == medium)
                return playbook;
    return std::nullopt;
}
