#pragma once

#include "ExposureCalculator.h"

#include <QList>
#include <QString>
#include <array>

// What is being photographed; each subject sets how short the shutter must be.
enum class PhotoSubject { portrait, walking, fastAction, landscapeTripod, nightHandheld };

template <> struct EnumTraits<PhotoSubject> {
    static constexpr std::array<PhotoSubject, 5> all = sequentialCases<PhotoSubject, 5>();
    static const char *raw(PhotoSubject subject);
};

// How much of the picture must be sharp.
enum class DepthChoice { shallow, medium, deep };

template <> struct EnumTraits<DepthChoice> {
    static constexpr std::array<DepthChoice, 3> all = sequentialCases<DepthChoice, 3>();
    static const char *raw(DepthChoice depth);
};

// The photo calculator's choices.
struct PhotoInput {
    PhotoSubject subject = PhotoSubject::portrait;
    DepthChoice depth = DepthChoice::shallow;
    LightCondition light = LightCondition::brightSun;
    double focal = 50; // millimetres as marked on the lens, not the equivalent

    bool operator==(const PhotoInput &) const = default;
};

// A starting exposure for a stills camera.
struct PhotoResult {
    double aperture = 0; // never rounded to a standard stop
    double shutter = 0;  // seconds, always a value of PhotoCalculator::standardShutters
    qint64 iso = 100;    // a value of ExposureCalculator::isoValues, or 12800 when even that is not enough
    QList<CalculatorResult::Note> notes;

    bool operator==(const PhotoResult &) const = default;
};

namespace PhotoCalculator {

// Shutter times in seconds, shortest first; cameras mark 1/60, 1/30 and 1/15
// where whole stops would give 1/64, 1/32 and 1/16.
inline constexpr std::array<double, 19> standardShutters = {
    1.0 / 8000, 1.0 / 4000, 1.0 / 2000, 1.0 / 1000, 1.0 / 500, 1.0 / 250, 1.0 / 125, 1.0 / 60, 1.0 / 30, 1.0 / 15,
    1.0 / 8,    1.0 / 4,    1.0 / 2,    1.0,        2.0,       4.0,       8.0,       15.0,     30.0};

// Aperture, shutter and ISO for the input on the setup, with advice. Pure.
PhotoResult calculate(const PhotoInput &input, const ExposureCalculator::Setup &setup);

// "1/125" under a second, "2s" from a second up; the same in both languages.
// Empty for a time that is not a positive number.
QString label(double seconds);

} // namespace PhotoCalculator
