#pragma once

#include <QList>
#include <QString>
#include <optional>

class Shoot;

// A named shoot location with its coordinates and time zone. The name is shown
// as is in both languages and is the place's identity.
struct KnownPlace {
    QString name;
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    QString timeZone;     // tz database identifier

    const QString &id() const { return name; }

    bool operator==(const KnownPlace &o) const = default;

    // The 16 built-in places, in the order the new-shoot form lists them.
    static const QList<KnownPlace> &all();
    // The first place whose name is the same text as `name` (canonically
    // equivalent Unicode; case, accents and spaces count), or none.
    static std::optional<KnownPlace> named(const QString &name);
    // The place a shoot's locationName names, or none.
    static std::optional<KnownPlace> of(const Shoot &shoot);
};

size_t qHash(const KnownPlace &place, size_t seed = 0) noexcept;
