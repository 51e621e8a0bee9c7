#pragma once

#include "GearModel.h"

#include <QList>
#include <QString>

class GearItem;

// The exposure calculators: settings for the user's main body and lens.
namespace ExposureCalculator {

// The body and lens the calculators work for.
struct Setup {
    QString bodyName; // display name of the main body ("Sony A7 V")
    QString lensName; // display name of the main lens, or the built-in lens's label
    BodySpec body;
    LensSpec lens; // the body's built-in lens when it has one

    // The kit's main body and main lens (a marked item wins, else the first of
    // its kind); whatever the kit lacks, or whose item is not linked to a
    // catalogue entry with the needed specifications, comes from defaultSetup().
    // A body's built-in lens replaces any lens item.
    static Setup from(const QList<GearItem *> &items);

    // The reference kit (the catalogue's "sony-a7v" and "sigma-24-70-dgdn-art"),
    // formed once on first use.
    static const Setup &defaultSetup();

    bool operator==(const Setup &) const = default;
};

// The lens's full-frame-equivalent focal range at a crop factor: "~36-105mm",
// or one number ("~75mm") when both ends round to the same millimetre.
QString focalRange(const LensSpec &lens, double crop);

} // namespace ExposureCalculator
