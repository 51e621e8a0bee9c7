/*
 * Turns field guide cards into maps for QML. The search text picks the cards, which are grouped
 * into sections, and each card gets a copy of its section's area key and translated title. A
 * single card can also be looked up by id, with its fixes numbered.
 */
#include "FieldGuideLogic.h"

#include "FieldGuide.h"
#include "NumberFormat.h"

void FieldGuideLogic::setQuery(const QString &query)
{
    // Compared whole: a typed space is part of the search.
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
}

QVariantList FieldGuideLogic::cards() const
{
    QVariantList out;
    // The query is filtered and grouped again on every read, and cardCount filters on its own, so
    // both follow the same m_query without any cache.
    for (const FieldGuide::Section &section : FieldGuide::sections(FieldGuide::cards(m_query))) {
        const QString area = QString::fromLatin1(EnumTraits<FieldGuideCard::Area>::raw(section.area));
        const QString areaTitle = title(section.area).text();
        for (const FieldGuideCard &c : section.cards)
            out << QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("symbol"), c.symbol},
                               {QStringLiteral("problem"), c.problem.text()},
                               {QStringLiteral("symptom"), c.symptom.text()},
                               {QStringLiteral("area"), area},
                               {QStringLiteral("areaTitle"), areaTitle}};
    }
    return out;
}

int FieldGuideLogic::cardCount() const { return int(FieldGuide::cards(m_query).size()); }

QVariantMap FieldGuideLogic::card(const QString &id)
{
    const std::optional<FieldGuideCard> c = FieldGuide::card(id);
    if (!c)
        return {};
    QVariantList fixes;
    // Fix numbers start at one and are formatted by NumberFormat, so the first fix shows as the
    // locale's 1, not 0.
    for (qsizetype i = 0; i < c->fixes.size(); ++i)
        fixes << QVariantMap{{QStringLiteral("number"), NumberFormat::integer(i + 1)},
                             {QStringLiteral("text"), c->fixes.at(i).text()}};
    return {{QStringLiteral("id"), c->id},
            {QStringLiteral("symbol"), c->symbol},
            {QStringLiteral("problem"), c->problem.text()},
            {QStringLiteral("symptom"), c->symptom.text()},
            {QStringLiteral("fixes"), fixes}};
}
