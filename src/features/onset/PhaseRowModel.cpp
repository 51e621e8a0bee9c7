/*
 * Builds one tile row for each on-set phase from a shoot's checklist. Each row stores the phase as
 * the address of its table entry in the key, the undone count as text and the selection as a flag
 * bit. data() turns these back into the roles the tiles read, including a spoken summary. Rows
 * hold only the counts taken at the last update, so update must be called again whenever items or
 * the choice change.
 */
#include "PhaseRowModel.h"

#include "ChecklistItem.h"
#include "L.h"
#include "NumberFormat.h"
#include "Shoot.h"

namespace {

const char *phaseSymbol(ChecklistPhase phase)
{
    switch (phase) {
    case ChecklistPhase::prep:
        return "moon";
    case ChecklistPhase::arrival:
        return "figure.walk.arrival";
    case ChecklistPhase::setup:
        return "slider.horizontal.3";
    case ChecklistPhase::rolling:
        return "record.circle";
    case ChecklistPhase::wrap:
        return "checkmark.seal";
    default:
        // Icon names for the tiles; any phase outside the five cases gets a plain circle.
        return "circle";
    }
}

} // namespace

PhaseRowModel::PhaseRowModel(QObject *parent) : RowListModel(parent) {}

void PhaseRowModel::update(const Shoot *shoot, ChecklistPhase chosen)
{
    QList<Row> rows;
    for (const ChecklistPhase &phase : ChecklistPhases::onSet) {
        // Without a shoot every count stays zero, so every tile shows a tick and reads as all
        // done.
        int remaining = 0;
        if (shoot)
            for (const ChecklistItem *item : shoot->items(phase))
                remaining += item->done() ? 0 : 1;
        // The phases are a fixed table: an entry's address is the tile's identity.
        rows.append({&phase, QString(), nullptr, QString::number(remaining), phase == chosen ? selected : 0});
    }
    setRows(rows);
}

// Valid only for keys written by update, which point into ChecklistPhases::onSet.
ChecklistPhase PhaseRowModel::phaseAt(int row) const { return *static_cast<const ChecklistPhase *>(rowAt(row).key); }

// update stored the count as text, so toInt reads it back; for example "3" gives 3.
int PhaseRowModel::remainingAt(int row) const { return rowAt(row).text.toInt(); }

bool PhaseRowModel::isSelected(int row) const { return rowAt(row).flags & selected; }

QVariant PhaseRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChecklistPhase phase = phaseAt(index.row());
    const int remaining = remainingAt(index.row());
    switch (role) {
    case KeyRole:
        return QString::fromLatin1(EnumTraits<ChecklistPhase>::raw(phase));
    case TitleRole:
        return label(phase).text();
    case SymbolRole:
        return QString::fromLatin1(phaseSymbol(phase));
    case RemainingRole:
        // Counts use grouped formatting, so a large count shows with the locale's separators.
        return remaining == 0 ? QStringLiteral("✓") : NumberFormat::grouped(remaining).text();
    case AllDoneRole:
        return remaining == 0;
    case SpokenRole:
        // What a screen reader says for the tile: the tick alone says nothing.
        return label(phase).text() + QStringLiteral(", ") +
               (remaining == 0 ? L("all done", "tudo feito").text()
                               : NumberFormat::grouped(remaining).text() + L(" left", " por fazer").text());
    case SelectedRole:
        return isSelected(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> PhaseRowModel::roleNames() const
{
    return {{KeyRole, "key"},         {TitleRole, "title"},   {SymbolRole, "symbol"},    {RemainingRole, "remaining"},
            {AllDoneRole, "allDone"}, {SpokenRole, "spoken"}, {SelectedRole, "selected"}};
}
