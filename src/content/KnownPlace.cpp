/*
 * Holds the built-in table of sixteen shoot locations and looks places up by name. all() builds
 * the list once and hands out a reference. named() scans that list in order after normalising the
 * query. qHash lets a KnownPlace serve as a QHash or QSet key.
 */
#include "KnownPlace.h"

#include <QHash>

// Coordinates are decimal degrees, and every place here has a negative longitude, i.e. lies west
// of Greenwich (Lisboa at -9.1393).
const QList<KnownPlace> &KnownPlace::all()
{
    // Names in precomposed (NFC) form.
    static const QList<KnownPlace> places = {
        {QStringLiteral("Lisboa"), 38.7223, -9.1393, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Porto"), 41.1579, -8.6291, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Sintra"), 38.8029, -9.3817, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Cascais"), 38.6979, -9.4215, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Setúbal"), 38.5244, -8.8882, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Comporta"), 38.3811, -8.7853, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Évora"), 38.5714, -7.9135, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Óbidos"), 39.3606, -9.1571, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Coimbra"), 40.2033, -8.4103, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Aveiro"), 40.6405, -8.6538, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Braga"), 41.5454, -8.4265, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Peso da Régua (Douro)"), 41.1631, -7.7894, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Faro"), 37.0194, -7.9304, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Lagos"), 37.1028, -8.673, QStringLiteral("Europe/Lisbon")},
        {QStringLiteral("Funchal"), 32.6669, -16.9241, QStringLiteral("Atlantic/Madeira")},
        {QStringLiteral("Ponta Delgada"), 37.7412, -25.6756, QStringLiteral("Atlantic/Azores")},
    };
    return places;
}

// Only the query is normalised. A decomposed "Évora" (E plus a combining acute) becomes NFC and
// matches the stored name, while "evora" or "Évora " with a trailing space still returns none.
std::optional<KnownPlace> KnownPlace::named(const QString &name)
{
    // A name typed with combining accents is the same text as the stored one.
    const QString wanted = name.normalized(QString::NormalizationForm_C);
    for (const KnownPlace &place : all())
        if (place.name == wanted)
            return place;
    return std::nullopt;
}

size_t qHash(const KnownPlace &p, size_t seed) noexcept
{
    // Hashes all four fields, the same members the defaulted operator== compares, so places that
    // compare equal always hash equally.
    return qHashMulti(seed, p.name, p.latitude, p.longitude, p.timeZone);
}
