#pragma once

#include "L.h"
#include "RawEnum.h"

#include <QList>
#include <QString>
#include <optional>

// One card of the field guide: an on-set problem, what it looks or sounds like,
// and its fixes in the order they are shown.
struct FieldGuideCard {
    // The topics, in the order of the list's sections.
    enum class Area { light, sound, camera, people, logistics };

    QString id; // stable lower-case key, words joined by hyphens
    Area area = Area::light;
    QString symbol; // system symbol name of the card's icon
    L problem;
    L symptom;
    QList<L> fixes;

    bool operator==(const FieldGuideCard &) const = default;
};

template <> struct EnumTraits<FieldGuideCard::Area> {
    static constexpr std::array<FieldGuideCard::Area, 5> all = sequentialCases<FieldGuideCard::Area, 5>();
    static const char *raw(FieldGuideCard::Area area);
};

// The section title of a topic.
L title(FieldGuideCard::Area area);

// The built-in field guide: constant content, built once on first use and
// read-only afterwards; safe from any thread.
namespace FieldGuide {

// One section of the list: a topic and its cards, in table order.
struct Section {
    FieldGuideCard::Area area;
    QList<FieldGuideCard> cards;

    bool operator==(const Section &) const = default;
};

// The sixteen cards in table order (also the order within each section).
const QList<FieldGuideCard> &all();
// The first card with this id, or none.
std::optional<FieldGuideCard> card(const QString &id);

// The cards the list shows for a search text: all of them for an empty query;
// otherwise those whose problem or symptom in the given language contains the
// query, both lower-cased. The query is not trimmed (a space is a character)
// and accents must match; fixes and the other language are not searched.
QList<FieldGuideCard> cards(const QString &query, bool portuguese);
// The same in the resolved language.
QList<FieldGuideCard> cards(const QString &query);

// Groups cards by topic, in topic order; a topic without cards has no section.
QList<Section> sections(const QList<FieldGuideCard> &cards);

} // namespace FieldGuide
