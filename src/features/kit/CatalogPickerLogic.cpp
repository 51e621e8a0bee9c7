/*
 * Lists the catalogue models a kit item can be matched to, from its stored kind and a search text.
 * Both setters ignore unchanged values, and the constructor wires each change signal to
 * `modelsChanged`. That way QML re-reads both the list and `needsSearch`, which are worked out
 * fresh from the catalogue search on each read.
 */
#include "CatalogPickerLogic.h"

#include "GearCatalog.h"

#include <QTextBoundaryFinder>

CatalogPickerLogic::CatalogPickerLogic(QObject *parent) : QObject(parent)
{
    connect(this, &CatalogPickerLogic::kindRawChanged, this, &CatalogPickerLogic::modelsChanged);
    connect(this, &CatalogPickerLogic::queryChanged, this, &CatalogPickerLogic::modelsChanged);
}

std::vector<const GearModel *> CatalogPickerLogic::models(GearKind kind, const QString &query)
{
    const GearCategory group = category(kind);
    // The count is in graphemes, not code units. For example, "a" keeps to the item's group, while
    // "a7" takes every group.
    const bool everyGroup = characterCount(query) > 1;
    std::vector<const GearModel *> out;
    for (const GearModel *m : GearCatalog::search(query))
        if (everyGroup || category(m->kind) == group)
            out.push_back(m);
    return out;
}

int CatalogPickerLogic::characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each boundary after the start ends one character, so empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

void CatalogPickerLogic::setKindRaw(const QString &raw)
{
    if (raw == m_kindRaw)
        return;
    m_kindRaw = raw;
    emit kindRawChanged();
}

void CatalogPickerLogic::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
}

QVariantList CatalogPickerLogic::modelList() const
{
    QVariantList out;
    for (const GearModel *m : models(gearKindOrOther(m_kindRaw), m_query))
        out.append(QVariantMap{{QStringLiteral("id"), m->id},
                               {QStringLiteral("title"), m->displayName()},
                               {QStringLiteral("kindLabel"), label(m->kind).text()}});
    return out;
}

bool CatalogPickerLogic::needsSearch() const
{
    // This is true only while the search is at most one character and the item's own group has no
    // match.
    return characterCount(m_query) <= 1 && models(gearKindOrOther(m_kindRaw), m_query).empty();
}
