#pragma once

#include "Playbook.h"

#include <QList>

// The twelve built-in playbooks, each built once on first use and never changed.
// Playbooks::forType searches PlaybooksA, then PlaybooksB, then PhotoPlaybooks.

// Video playbooks: interview, wedding, event. Defined in playbooks/PlaybooksA.cpp.
namespace PlaybooksA {
const Playbook &interview();
const Playbook &wedding();
const Playbook &event();
// [interview, wedding, event]
const QList<Playbook> &all();
} // namespace PlaybooksA

// Video playbooks: social, real estate, product. Defined in playbooks/PlaybooksB.cpp.
namespace PlaybooksB {
const Playbook &social();
const Playbook &realEstate();
const Playbook &product();
// [social, realEstate, product]
const QList<Playbook> &all();
} // namespace PlaybooksB

// The six photo playbooks, in shoot-type order. Defined in playbooks/PhotoPlaybooks.cpp.
namespace PhotoPlaybooks {
const Playbook &interview();
const Playbook &wedding();
const Playbook &event();
const Playbook &social();
const Playbook &realEstate();
const Playbook &product();
// [interview, wedding, event, social, realEstate, product]
const QList<Playbook> &all();
} // namespace PhotoPlaybooks
