#pragma once

#include "GearModel.h"
#include "L.h"
#include "RawEnum.h"
#include "Region.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cmath>
#include <optional>

class GearItem;

// The frame-rate style of a shot.
enum class Look { cinematic, standard, slowMo2x, slowMo4x, extremeSlowMo };

template <> struct EnumTraits<Look> {
    static constexpr std::array<Look, 5> all = sequentialCases<Look, 5>();
    static const char *raw(Look look);
};

// The picture profile to record in.
enum class PictureProfile { sCinetone, hlg, sLog3 };

template <> struct EnumTraits<PictureProfile> {
    static constexpr std::array<PictureProfile, 3> all = sequentialCases<PictureProfile, 3>();
    static const char *raw(PictureProfile profile);
};

// The profile as the camera names it, in the resolved language at the moment of the call.
QString label(PictureProfile profile, const BodySpec &body);

// The light the scene is in. Not ordered by brightness: open shade follows overcast.
enum class LightCondition { brightSun, overcast, openShade, brightInterior, dimInterior, streetNight };

template <> struct EnumTraits<LightCondition> {
    static constexpr std::array<LightCondition, 6> all = sequentialCases<LightCondition, 6>();
    static const char *raw(LightCondition light);
};

// Scene brightness in EV at ISO 100; both engines expose from it.
double sceneEV(LightCondition light);
// The white balance to set, in kelvin.
qint64 whiteBalanceK(LightCondition light);
L label(LightCondition light);

// The user's choices for one video calculation.
struct CalculatorInput {
    Region region = Region::pal50Hz;
    Look look = Look::cinematic;
    PictureProfile profile = PictureProfile::sCinetone;
    LightCondition light = LightCondition::brightSun;
    double aperture = 2.8;

    bool operator==(const CalculatorInput &) const = default;
};

// The settings the video engine recommends, with its advice.
struct CalculatorResult {
    enum class Severity { info, warning };

    // One advice line; the photo engine uses it too.
    struct Note {
        Severity severity = Severity::info;
        L text;

        bool operator==(const Note &) const = default;
    };

    qint64 recordFPS = 0;
    qint64 timelineFPS = 0;
    qint64 shutterDenominator = 0; // the shutter is 1/shutterDenominator s
    qint64 iso = 0;
    double aperture = 0;
    qint64 whiteBalanceK = 0;
    double ndStops = 0; // full strength needed, neither rounded nor capped
    L recordingMode;
    double cropFactor = 1; // extra crop of the recording mode
    QList<Note> notes;     // in the order the engine reached them

    // "ND64 (6 stops)"; none when under half a stop is needed.
    std::optional<QString> ndLabel() const;

    bool operator==(const CalculatorResult &) const = default;
};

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

// Shutter denominators the video engine may recommend, slowest first.
inline constexpr std::array<qint64, 16> shutterSpeeds = {25,  30,  40,  50,  60,  80,  100, 125,
                                                         160, 200, 250, 320, 400, 500, 640, 800};

// ISO values in third stops, shared by the video and photo engines.
inline constexpr std::array<qint64, 19> isoValues = {100,  125,  160,  200,  250,  320,  400,  500,  640, 800,
                                                     1000, 1250, 1600, 2000, 2500, 3200, 4000, 5000, 6400};

// The table entry nearest to target in stops. The scan runs in table order and
// a later entry wins only when strictly nearer, so a tie keeps the earlier one;
// a target that is not a positive number gives the first entry.
template <class Table> auto nearestInStops(const Table &table, double target)
{
    auto best = table.front();
    double bestDistance = std::fabs(std::log2(double(best) / target));
    for (const auto entry : table) {
        const double distance = std::fabs(std::log2(double(entry) / target));
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

// Settings for the input on the setup. Pure; every limit becomes a note.
// The caller has already put the region preference into the input.
CalculatorResult calculate(const CalculatorInput &input, const Setup &setup);

// The lens's full-frame-equivalent focal range at a crop factor: "~36-105mm",
// or one number ("~75mm") when both ends round to the same millimetre.
QString focalRange(const LensSpec &lens, double crop);

} // namespace ExposureCalculator
