#pragma once

#include "GearKind.h"
#include "L.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Catalogue value types. They are plain aggregates so that the built-in tables
// can be written as designated initialisers, fields in declaration order:
//
//   GearModel{.id = "sony-a7v", .kind = GearKind::camera, .brand = "Sony", .name = "A7 V",
//             .aliases = {"a7v", "alpha 7 v"},
//             .summary = {"English", "Português"},
//             .facts = {{{"Title", "Título"}, {"Detail.", "Detalhe."}}},
//             .body = BodySpec{.fullWidthFPS = 60, .highFPS = BodySpec::HighFPS{120, 1.5}, ...}}

// One bilingual note: a short heading and one sentence.
struct GearFact {
    L title;
    L detail;

    bool operator==(const GearFact &) const = default;
};

// The optics of a lens, or of a body's built-in lens. Focal lengths are real
// millimetres, not equivalents; focalMax equals focalMin for a prime.
struct LensSpec {
    double focalMin = 0;
    double focalMax = 0;
    double maxAperture = 0; // widest f-number at the short end
    bool hasOIS = false;
    std::optional<int> filterThread; // mm; none when no screw-in filter fits

    // "24-70mm f/2.8", "35mm f/1.4"; numbers as C "%g" with a "." in both languages.
    QString shortName() const;

    bool operator==(const LensSpec &) const = default;
};

// The video specifications of a camera body.
struct BodySpec {
    // A 4K rate above fullWidthFPS that needs an extra crop (1.0 when it does not).
    struct HighFPS {
        int fps = 0;
        double crop = 1.0;

        bool operator==(const HighFPS &) const = default;
    };

    int fullWidthFPS = 0;              // highest uncropped 4K rate; 0 when none
    std::optional<HighFPS> highFPS;    // none when the body has no such mode
    int fhdMaxFPS = 0;                 // highest Full HD rate
    int logMinISO = 100;               // 100 when there is no log profile
    QString logName;                   // empty when there is no log profile
    bool hasIBIS = false;              // in-body (or gimbal) stabilisation
    double sensorCrop = 1.0;           // against full frame
    std::optional<LensSpec> fixedLens; // built-in lens of a compact or pocket camera
    std::optional<int> builtInND;      // stops of the built-in ND filter

    // The sensor-size class ("Full frame", "APS-C / Super 35", ...).
    L sensorName() const;

    bool operator==(const BodySpec &) const = default;
};

// One catalogue entry. Cameras carry a body, lenses a lens, accessories neither.
struct GearModel {
    QString id; // lower case with hyphens; kit items store it as their link
    GearKind kind = GearKind::other;
    QString brand;       // maker as displayed
    QString name;        // model name without the maker
    QStringList aliases; // other spellings, lower case
    L summary;
    std::vector<GearFact> facts;
    std::optional<BodySpec> body;
    std::optional<LensSpec> lens;

    // brand + " " + name, as shown everywhere.
    QString displayName() const { return brand + QLatin1Char(' ') + name; }

    bool operator==(const GearModel &) const = default;
};
