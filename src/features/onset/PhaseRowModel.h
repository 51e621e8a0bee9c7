#pragma once

#include "RowListModel.h"
#include "ShootVocabulary.h"

#include <QList>

class Shoot;

// On Set's phases of the day as tiles: each with what is left on its
// checklist and whether it is the chosen one. Choosing another phase changes
// the two tiles involved; a tick changes its own phase's tile.
class PhaseRowModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        SymbolRole,
        RemainingRole,
        AllDoneRole,
        SpokenRole,
        SelectedRole
    };

    explicit PhaseRowModel(QObject *parent = nullptr);

    // Counts the items left in each phase of `shoot` (none without one).
    void update(const Shoot *shoot, ChecklistPhase selected);
    ChecklistPhase phaseAt(int row) const;
    int remainingAt(int row) const;
    bool isSelected(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Flag { selected = 1 };
};
