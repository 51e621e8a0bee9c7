/*
 * Flattens filtered sections into one list for a row-list model: a header row per section, then
 * one row per card. Each card row packs into its flags whether it ends a grid row, together with
 * its column. Each row is given a key that stays the same across calls: the address of the
 * technique's library entry, or a fixed slot per category for headers. Because of this, the same
 * card or header keeps the same identity from one `setSections` call to the next. `data` decodes
 * the packed flags and the section's raw category into the roles QML reads.
 */
#include "TechniqueRowModel.h"

#include "content/TechniqueLibrary.h"

#include <QHash>
#include <array>

namespace {

// The library's own entries by id: they live as long as the program, so
// their addresses are the card rows' lasting identities.
const Technique *entry(const QString &id)
{
    // Built once, on the first call. `value` gives nullptr for an id the library lacks, and if an
    // id appears twice, the later entry replaces the earlier one.
    static const QHash<QString, const Technique *> byId = [] {
        QHash<QString, const Technique *> out;
        for (const Technique &t : TechniqueLibrary::all())
            out.insert(t.id, &t);
        return out;
    }();
    return byId.value(id);
}

// One lasting identity per section header.
const void *headerKey(TechniqueCategory category)
{
    // A zero-filled array whose contents are never read; only the address of each category's slot
    // is used. `at` throws for a category index past the array.
    static const std::array<char, EnumTraits<TechniqueCategory>::all.size()> keys{};
    return &keys.at(size_t(category));
}

} // namespace

TechniqueRowModel::TechniqueRowModel(QObject *parent) : RowListModel(parent) {}

void TechniqueRowModel::setSections(const QList<Section> &sections, int columns)
{
    // Keeps the modulo below from dividing by zero.
    columns = std::max(1, columns);
    QList<Row> rows;
    for (const Section &s : sections) {
        const QString raw = rawValue(s.category);
        // A header's text holds the section's card count as a string, such as "3".
        rows.append({headerKey(s.category), raw, nullptr, QString::number(s.techniques.size()), header});
        for (qsizetype i = 0; i < s.techniques.size(); ++i) {
            const Technique &t = s.techniques.at(i);
            // With 2 columns and 3 cards, the flags are: card 0 has column 0 and no row end,
            // giving 0; card 1 ends its row, giving 2 | (1 << 8) = 258; card 2 is the last card,
            // giving 2.
            const int column = int(i % columns);
            const bool ends = column == columns - 1 || i == s.techniques.size() - 1;
            rows.append({entry(t.id), raw, nullptr, t.id, (ends ? rowEnd : 0) | (column << columnShift)});
        }
    }
    setRows(rows);
}

bool TechniqueRowModel::isHeader(int row) const { return rowAt(row).flags & header; }

QString TechniqueRowModel::techniqueAt(int row) const { return isHeader(row) ? QString() : rowAt(row).text; }

QVariant TechniqueRowModel::data(const QModelIndex &index, int role) const
{
    // An invalid or foreign index gives an empty variant rather than reading past the rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rowAt(index.row());
    const bool isHeader = row.flags & header;
    // Parsed from the raw section text, so an unknown category leaves the title and symbol empty.
    const auto category = enumFromRaw<TechniqueCategory>(row.section);
    switch (role) {
    case KindRole:
        return isHeader ? QStringLiteral("header") : QStringLiteral("card");
    case TechniqueRole:
        return isHeader ? QString() : row.text;
    case CategoryRole:
        return row.section;
    case TitleRole:
        return isHeader && category ? title(*category).text() : QString();
    case SymbolRole:
        return isHeader && category ? symbol(*category) : QString();
    case CountRole:
        return isHeader ? row.text : QString();
    case ColumnRole:
        // Headers carry only the header flag, below bit 8, so they report column 0.
        return row.flags >> columnShift;
    case RowEndRole:
        return bool(row.flags & rowEnd);
    default:
        return {};
    }
}

QHash<int, QByteArray> TechniqueRowModel::roleNames() const
{
    return {{KindRole, "kind"},     {TechniqueRole, "techniqueId"}, {CategoryRole, "category"}, {TitleRole, "title"},
            {SymbolRole, "symbol"}, {CountRole, "count"},           {ColumnRole, "column"},     {RowEndRole, "rowEnd"}};
}
