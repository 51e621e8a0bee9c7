/*
 * Builds one shoot with a million characters in each of its texts, one shot, thousands of
 * checklist lines and tens of thousands of deliverables, and stores it. longText and longTitle
 * make the long strings, and seed uses them with the namespace's counts, then inserts and saves.
 */
#include "OversizedShoot.h"

#include "ChecklistItem.h"
#include "Deliverable.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QDateTime>
#include <QList>

QString OversizedShoot::longText() { return QString(1000000, u'n'); }

QString OversizedShoot::longTitle() { return QStringLiteral("Gala ") + QString(1000000, u'T'); }

Shoot *OversizedShoot::seed(ModelContext *context)
{
    const QString text = longText();
    const QString title = longTitle();
    auto *shoot = new Shoot(title, text, ShootType::event, QDateTime::currentDateTime().addDays(2),
                            QStringLiteral("Porto ") + text, true, false, text, text, text);
    auto *shot = new Shot(0, text, title, ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), text,
                          ShotPriority::mustHave, 5, false);
    shot->setNotes(text);
    shoot->addShot(shot);
    for (int i = 0; i < checklistLines; ++i)
        shoot->addChecklistItem(
            new ChecklistItem(ChecklistPhase::gear, i == 0 ? text : QStringLiteral("Battery %1").arg(i), i));
    QList<Deliverable> list;
    // Reserving the full count up front lets the 20000 appends run without the list growing again
    // and again.
    list.reserve(deliverables);
    for (int i = 0; i < deliverables; ++i) {
        Deliverable d;
        d.title = i == 0 ? text : QStringLiteral("Cut %1").arg(i);
        d.length = QStringLiteral("1 min");
        d.aspect = QStringLiteral("16:9");
        list.append(d);
    }
    shoot->setDeliverables(list);
    context->insert(shoot);
    context->save();
    return shoot;
}
