/*
 * Filters the technique library by the chosen category chip and the search text, and feeds what is
 * left to a row model that lays the cards out in grid rows. `setCategory` and `setQuery` call
 * `refilter`, which rebuilds `m_sections` and pushes it, with the column count, into `m_rows`.
 * `setColumns` lays out the same sections again without filtering. `m_sections` is shared state:
 * `step` walks it to find neighbouring cards, so it must match what `m_rows` holds. The static
 * helpers turn an available width into a column count and a column width.
 */
#include "TechniqueLibraryLogic.h"

#include "content/TechniqueLibrary.h"
#include "models/AppLanguage.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

// Filters once at construction, so with an empty category and query the model starts with every
// non-empty category at the default two columns.
TechniqueLibraryLogic::TechniqueLibraryLogic(QObject *parent) : QObject(parent) { refilter(); }

bool TechniqueLibraryLogic::matches(const Technique &technique, const QString &query)
{
    // The query is lowered once and each name or alias is lowered per comparison. An empty query
    // is contained in every text, but `sections` skips filtering in that case anyway.
    const QString q = query.toLower();
    if (technique.name.en.toLower().contains(q) || technique.name.pt.toLower().contains(q))
        return true;
    return std::any_of(technique.aliases.cbegin(), technique.aliases.cend(),
                       [&q](const QString &alias) { return alias.toLower().contains(q); });
}

QList<TechniqueLibraryLogic::Section> TechniqueLibraryLogic::sections(std::optional<TechniqueCategory> category,
                                                                      const QString &query)
{
    QList<TechniqueCategory> shown;
    // Either the one chosen category or every category, in the order of
    // `EnumTraits<TechniqueCategory>::all`.
    if (category)
        shown = {*category};
    else
        shown = QList<TechniqueCategory>(EnumTraits<TechniqueCategory>::all.begin(),
                                         EnumTraits<TechniqueCategory>::all.end());
    QList<Section> out;
    for (TechniqueCategory c : shown) {
        QList<Technique> techniques = TechniqueLibrary::byCategory(c);
        if (!query.isEmpty())
            techniques.removeIf([&query](const Technique &t) { return !matches(t, query); });
        // A category left with no matches gets no section, so no empty header is shown.
        if (!techniques.isEmpty())
            out.append(Section{c, std::move(techniques)});
    }
    return out;
}

QList<std::optional<TechniqueCategory>> TechniqueLibraryLogic::chipValues()
{
    // The leading `nullopt` is the "All" chip. Categories with no techniques get no chip.
    QList<std::optional<TechniqueCategory>> values{std::nullopt};
    for (TechniqueCategory c : EnumTraits<TechniqueCategory>::all)
        if (!TechniqueLibrary::byCategory(c).isEmpty())
            values.append(c);
    return values;
}

int TechniqueLibraryLogic::columnCount(double width)
{
    // Counts how many minimum columns plus their spacing fit, adding one spacing for the last
    // column, which has none after it: width 500 gives floor(510 / 170) = 3, and width 100 gives
    // floor(0.65) = 0, raised to 1.
    return std::max(1, int(std::floor((width + columnSpacing) / (minimumColumn + columnSpacing))));
}

double TechniqueLibraryLogic::columnWidth(double width)
{
    const int n = columnCount(width);
    // Shares what is left after the gaps: width 500 gives 3 columns of (500 − 20) / 3 = 160, and
    // width 329 gives one column of 329, clamped to 320. A negative width clamps to 0.
    return std::clamp((width - (n - 1) * columnSpacing) / n, 0.0, maximumColumn);
}

void TechniqueLibraryLogic::setCategory(const QString &raw)
{
    // Choosing the chosen chip again keeps it: chips never toggle off.
    if (raw == m_category)
        return;
    // Stored raw and checked only in `refilter`, so an unknown value is kept and shows nothing.
    m_category = raw;
    refilter();
}

void TechniqueLibraryLogic::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    refilter();
}

void TechniqueLibraryLogic::setColumns(int columns)
{
    // At least one column, matching the same clamp in the row model and keeping `step` from
    // looping with a step of zero.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    // Only the layout changes: the sections are reused and `filterChanged` is not emitted.
    m_rows.setSections(m_sections, m_columns);
    emit columnsChanged();
    emit gridChanged();
}

std::optional<TechniqueCategory> TechniqueLibraryLogic::chosen() const
{
    // Gives `nullopt` both for an empty category and for an unknown one; `refilter` tells the two
    // apart through the emptiness test.
    return m_category.isEmpty() ? std::nullopt : enumFromRaw<TechniqueCategory>(m_category);
}

void TechniqueLibraryLogic::refilter()
{
    // An unknown raw category filters to nothing rather than to everything.
    if (!m_category.isEmpty() && !chosen())
        m_sections.clear();
    else
        m_sections = sections(chosen(), m_query);
    // Pushed even when the sections are unchanged, so the rows always carry the current column
    // count.
    m_rows.setSections(m_sections, m_columns);
    emit filterChanged();
    emit gridChanged();
}

QVariantList TechniqueLibraryLogic::chips() const
{
    QVariantList out;
    for (const auto &value : chipValues()) {
        out.append(QVariantMap{
            {QStringLiteral("value"), value ? rawValue(*value) : QString()},
            {QStringLiteral("title"), value ? ::title(*value).text() : L("All", "Todas").text()},
            {QStringLiteral("symbol"), value ? symbol(*value) : QStringLiteral("square.grid.2x2")},
        });
    }
    return out;
}

QVariantMap TechniqueLibraryLogic::step(const QString &id, int dx, int dy) const
{
    // The grid as the rows lay it out: the cards of each grid row, each with its list row.
    struct GridRow {
        QStringList ids;
        QList<int> listRows;
    };
    // Rebuilt on every call from `m_sections` and `m_columns`, using the same chunking as the row
    // model. With 2 columns, a section of 3 cards and a section of 1 card, the list rows are:
    // header 0, cards 1, 2 and 3, header 4, card 5. The grid rows are then [1, 2], [3] and [5].
    QList<GridRow> grid;
    int listRow = 0;
    for (const Section &s : m_sections) {
        ++listRow; // the section's header
        for (qsizetype i = 0; i < s.techniques.size(); i += m_columns) {
            GridRow row;
            for (qsizetype j = i; j < std::min(s.techniques.size(), i + m_columns); ++j) {
                row.ids << s.techniques.at(j).id;
                row.listRows << listRow++;
            }
            grid.append(row);
        }
    }
    // Off the grid gives an empty id with row −1. The column is clamped to the row's last card, so
    // going down from column 1 of [1, 2] lands on card 3.
    auto at = [&](qsizetype r, qsizetype c) {
        if (r < 0 || r >= grid.size() || grid.at(r).ids.isEmpty())
            return QVariantMap{{QStringLiteral("id"), QString()}, {QStringLiteral("row"), -1}};
        const GridRow &row = grid.at(r);
        c = std::clamp<qsizetype>(c, 0, row.ids.size() - 1);
        return QVariantMap{{QStringLiteral("id"), row.ids.at(c)}, {QStringLiteral("row"), row.listRows.at(c)}};
    };
    for (qsizetype r = 0; r < grid.size(); ++r) {
        const qsizetype c = grid.at(r).ids.indexOf(id);
        if (c < 0)
            continue;
        if (dy != 0)
            return at(r + (dy < 0 ? -1 : 1), c);
        if (dx < 0)
            return c > 0 ? at(r, c - 1) : at(r - 1, m_columns);
        if (dx > 0)
            return c + 1 < grid.at(r).ids.size() ? at(r, c + 1) : at(r + 1, 0);
        return at(r, c);
    }
    // An id found in no grid row gives the first card, or an empty id when nothing is shown.
    return at(0, 0);
}

QString TechniqueLibraryLogic::emptyTitle() const
{
    // Concatenated rather than formatted: the query is the user's own text.
    return (L("No Results for “", "Sem resultados para “") + L::both(m_query) + L("”")).text();
}

QString TechniqueLibraryLogic::emptyDetail() const
{
    return L("Check the spelling or try a new search.", "Verifica a ortografia ou tenta uma nova pesquisa.").text();
}

QString TechniqueLibraryLogic::title() const { return L("Techniques", "Técnicas").text(); }

QString TechniqueLibraryLogic::searchPrompt() const
{
    return L("Search shots, moves, lighting…", "Procurar planos, movimentos, luz…").text();
}

QString TechniqueLibraryLogic::introduction() const
{
    return L("A visual bible of camera, light, framing and time. Open a technique to learn what it says, how to shoot "
             "it with your kit, and a drill to practise.",
             "Uma bíblia visual de câmara, luz, enquadramento e tempo. Abre uma técnica para saber o que transmite, "
             "como filmá-la com o teu kit e um exercício para praticar.")
        .text();
}
