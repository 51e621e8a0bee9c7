/*
 * Builds the field guide's card list once from the per-topic tables, in a fixed reading order, and
 * serves it whole, by id, filtered by a search string, or grouped into per-area sections. Every
 * text is an English/Portuguese pair, and search reads only the side for the chosen language.
 */
#include "FieldGuide.h"

#include "AppLanguage.h"
#include "FieldGuideTables.h"

#include <QHash>

const char *EnumTraits<FieldGuideCard::Area>::raw(FieldGuideCard::Area area)
{
    switch (area) {
    case FieldGuideCard::Area::light:
        return "light";
    case FieldGuideCard::Area::sound:
        return "sound";
    case FieldGuideCard::Area::camera:
        return "camera";
    case FieldGuideCard::Area::people:
        return "people";
    case FieldGuideCard::Area::logistics:
        return "logistics";
    }
    // Reached only for a value outside the five enumerators; such a value maps to "light".
    return "light";
}

L title(FieldGuideCard::Area area)
{
    switch (area) {
    case FieldGuideCard::Area::light:
        return {"Light", "Luz"};
    case FieldGuideCard::Area::sound:
        return {"Sound", "Som"};
    case FieldGuideCard::Area::camera:
        return {"Camera", "Câmara"};
    case FieldGuideCard::Area::people:
        return {"People", "Pessoas"};
    case FieldGuideCard::Area::logistics:
        return {"Logistics", "Logística"};
    }
    // A value outside the five enumerators gets an empty L.
    return {};
}

const QList<FieldGuideCard> &FieldGuide::all()
{
    static const QList<FieldGuideCard> cards = [] {
        QHash<QString, FieldGuideCard> byID;
        // On a duplicate id a later table overwrites an earlier one, because QHash::insert
        // replaces the stored value.
        for (const auto *table : {&FieldGuideTables::light(), &FieldGuideTables::sound(), &FieldGuideTables::camera(),
                                  &FieldGuideTables::people(), &FieldGuideTables::logistics()})
            for (const FieldGuideCard &card : *table)
                byID.insert(card.id, card);
        // The guide's own order, which is not grouped by topic.
        static const char *const order[] = {"backlit",    "mixed",   "flicker",      "harsh-sun",    "wall", "echo",
                                            "hvac",       "rustle",  "wind",         "battery",      "card", "overheat",
                                            "focus-hunt", "nervous", "running-late", "no-permission"};
        QList<FieldGuideCard> list;
        // Only ids named in order reach the list. A table card missing from order is dropped, and
        // an id that no table defines yields a default-constructed card.
        for (const char *id : order)
            list << byID.value(QString::fromLatin1(id));
        return list;
    }();
    return cards;
}

// Scans all() in order and returns a copy of the first card with that id, or nullopt if none
// matches.
std::optional<FieldGuideCard> FieldGuide::card(const QString &id)
{
    for (const FieldGuideCard &c : all())
        if (c.id == id)
            return c;
    return std::nullopt;
}

namespace {
// Composed form first, so that an accent typed as a combining mark matches the
// stored precomposed letter.
QString folded(const QString &s) { return s.normalized(QString::NormalizationForm_C).toLower(); }
} // namespace

QList<FieldGuideCard> FieldGuide::cards(const QString &query, bool portuguese)
{
    if (query.isEmpty())
        return all();
    const QString needle = folded(query);
    QList<FieldGuideCard> found;
    // Only problem and symptom are searched, never fixes. For example, "WIND" folds to "wind",
    // which matches "Wind noise outdoors" and also "Subject backlit by a window".
    for (const FieldGuideCard &c : all())
        if (folded(c.problem.in(portuguese)).contains(needle) || folded(c.symptom.in(portuguese)).contains(needle))
            found << c;
    return found;
}

QList<FieldGuideCard> FieldGuide::cards(const QString &query)
{
    return cards(query, AppLanguage::resolved() == AppLanguage::pt);
}

// Groups the cards by area in the order of EnumTraits all, keeps the input order within each area
// and leaves out areas with no cards. The "wind" search above gives a light section and a sound
// section.
QList<FieldGuide::Section> FieldGuide::sections(const QList<FieldGuideCard> &cards)
{
    QList<Section> result;
    for (FieldGuideCard::Area area : EnumTraits<FieldGuideCard::Area>::all) {
        Section section{area, {}};
        for (const FieldGuideCard &c : cards)
            if (c.area == area)
                section.cards << c;
        if (!section.cards.isEmpty())
            result << section;
    }
    return result;
}
