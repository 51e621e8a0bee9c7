/*
 * Backs the add-gear sheet, which keeps a search text and a custom-kind index. Every change of the
 * search text rebuilds the grouped row model from the catalogue before `queryChanged` fires.
 * Adding goes through static helpers that insert one new non-primary item into the context and
 * then link the kit to the catalogue. The instance methods add the sheet's own context, query and
 * kind to those helpers.
 */
#include "AddGearLogic.h"

#include "GearCatalog.h"
#include "GearItem.h"
#include "GearSeed.h"
#include "store/ModelContext.h"

namespace {
// Spaces of every kind and tabs, but no line breaks.
bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }
} // namespace

AddGearLogic::AddGearLogic(QObject *parent) : AddGearLogic(ModelContext::main(), parent) {}

AddGearLogic::AddGearLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    // The model is built here for the empty query, so a fresh sheet lists the whole catalogue.
    updateModel();
}

std::vector<const GearModel *> AddGearLogic::results(const QString &query)
{
    // A query of only spaces is not empty, so it goes to the catalogue search as typed, untrimmed.
    if (!query.isEmpty())
        return GearCatalog::search(query);
    std::vector<const GearModel *> all;
    for (const GearModel &m : GearCatalog::all())
        all.push_back(&m);
    return all;
}

QList<AddGearLogic::Section> AddGearLogic::sections(const QString &query)
{
    const std::vector<const GearModel *> found = results(query);
    QList<Section> out;
    // Sections follow the order of `EnumTraits<GearCategory>::all`. Entries keep their result
    // order within a section, and categories with no entries are left out.
    for (GearCategory c : EnumTraits<GearCategory>::all) {
        Section section{c, {}};
        for (const GearModel *m : found)
            if (category(m->kind) == c)
                section.entries.push_back(m);
        if (!section.entries.empty())
            out.append(std::move(section));
    }
    return out;
}

QString AddGearLogic::trimmed(const QString &query)
{
    qsizetype begin = 0;
    qsizetype end = query.size();
    // For example, "\t Sony  " becomes "Sony". An all-blank query becomes empty, which hides the
    // custom button.
    while (begin < end && isBlank(query.at(begin)))
        ++begin;
    while (end > begin && isBlank(query.at(end - 1)))
        --end;
    return query.mid(begin, end - begin);
}

QString AddGearLogic::customTitle(const QString &query)
{
    const L title(QStringLiteral("Add \"") + query + QStringLiteral("\" as custom gear"),
                  QStringLiteral("Adicionar \"") + query + QStringLiteral("\" como material próprio"));
    return title.text();
}

QString AddGearLogic::kindChoice(GearKind kind)
{
    // The catch-all kind only repeats its group's name ("Other: Other"):
    // its label alone says it.
    if (kind == GearKind::other)
        return label(kind).text();
    return title(category(kind)).text() + QStringLiteral(": ") + label(kind).text();
}

GearItem *AddGearLogic::addEntry(ModelContext *context, const GearModel &entry)
{
    if (!context)
        return nullptr;
    // The catalogue entry is stored with empty notes and its catalogue id, and is not primary.
    auto *item = context->insert(new GearItem(entry.displayName(), entry.kind, QString(), entry.id, false));
    GearSeed::linkCatalogue(context);
    return item;
}

GearItem *AddGearLogic::addCustom(ModelContext *context, const QString &query, GearKind kind)
{
    if (!context)
        return nullptr;
    // A custom item takes the trimmed query as its name and has no model id, unlike a catalogue
    // entry.
    auto *item = context->insert(new GearItem(trimmed(query), kind, QString(), std::nullopt, false));
    GearSeed::linkCatalogue(context);
    return item;
}

void AddGearLogic::setQuery(const QString &query)
{
    // An unchanged query neither rebuilds the model nor emits.
    if (query == m_query)
        return;
    m_query = query;
    updateModel();
    emit queryChanged();
}

void AddGearLogic::updateModel()
{
    QList<CatalogRowModel::Group> groups;
    for (const Section &s : sections(m_query))
        groups.append({title(s.category).text(), s.entries});
    m_model.setGroups(groups);
}

void AddGearLogic::setCustomKindIndex(int index)
{
    // Indexes outside GearKind's cases, and the current index, are ignored without a signal.
    if (index < 0 || index >= int(EnumTraits<GearKind>::all.size()) || index == m_customKind)
        return;
    m_customKind = index;
    emit customKindIndexChanged();
}

QStringList AddGearLogic::kindChoices() const
{
    QStringList out;
    for (GearKind kind : EnumTraits<GearKind>::all)
        out.append(kindChoice(kind));
    return out;
}

QString AddGearLogic::menuText(const QString &choice)
{
    QString out = choice;
    // For example, "Lights & Grip" becomes "Lights && Grip", so the menu shows a single ampersand.
    return out.replace(u'&', QStringLiteral("&&"));
}

bool AddGearLogic::addEntry(const QString &id)
{
    const GearModel *entry = GearCatalog::model(id);
    // An id the catalogue does not know returns false and inserts nothing.
    return entry && addEntry(m_context, *entry);
}

bool AddGearLogic::addCustom()
{
    // A blank query adds nothing, matching the hidden custom button.
    if (!showsCustom())
        return false;
    return addCustom(m_context, m_query, EnumTraits<GearKind>::all.at(m_customKind));
}

void AddGearLogic::reset()
{
    setQuery(QString());
    // This goes through the setters, so a signal fires only for a value that actually changes.
    setCustomKindIndex(int(GearKind::other));
}
