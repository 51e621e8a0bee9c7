#pragma once

#include "Playbook.h"

#include <QDateTime>
#include <QList>
#include <QString>

class GearItem;
class ModelContext;
class Shoot;

// Where a new planned shoot comes into being from the new-shoot form's choices.
namespace ShootCreation {

// Inserts a new shoot, plans it from the playbook of the brief's type and medium and the
// kit (every item, in store order: the first item of a kind names the need it covers),
// and links its shots, checklist and deliverables. Plan texts are frozen into the
// language in use now. Nothing is saved explicitly: the store's autosave writes it.
Shoot *create(ModelContext *context, const QString &title, const QString &client, const Brief &brief,
              const QDateTime &date, const QString &locationName, const QString &goal, const QString &audience,
              const QString &notes, const QList<GearItem *> &gear);

} // namespace ShootCreation
