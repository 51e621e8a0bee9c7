#pragma once

#include "CaptureSource.h"
#include "ReviewTypes.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

// What the analysers measure of one clip or photo: the input of grading. None of
// it is stored; a saved review keeps only the graded checks and the timeline.
// Units: seconds from the start, picture values 0..1 (luma code / 255), speeds
// in frame widths per second, sound in dB relative to full scale.

// Picture statistics of one sampled frame.
struct FrameStats {
    double time = 0; // 0 for a photo
    double meanLuma = 0;
    double clipped = 0; // fraction of pixels at the clipping level
    double crushed = 0; // fraction of pixels at the black level
    double p5 = 0;
    double p95 = 0;
    double meanR = 0;
    double meanG = 0;
    double meanB = 0;

    bool operator==(const FrameStats &) const = default;
};

// Camera motion between two neighbouring frames, stamped with the later one.
struct MotionSample {
    double time = 0;
    double vx = 0;
    double vy = 0;

    bool operator==(const MotionSample &) const = default;
};

// The largest face of one still.
struct FaceSample {
    double time = 0;
    QRectF rect; // normalised 0..1, origin at the top left
    std::optional<double> quality;
    std::optional<double> sharpnessRatio; // face sharpness / whole-frame sharpness

    bool operator==(const FaceSample &) const = default;
};

// The sound of a clip.
struct AudioStats {
    double peakDB = 0;    // loudest sample
    double loudDB = 0;    // level of the loud parts
    double noiseDB = 0;   // noise floor
    QList<double> levels; // one per half second, in time order

    bool operator==(const AudioStats &) const = default;
};

// Technical facts of the file.
struct MediaInfo {
    ReviewKind kind = ReviewKind::video;
    double duration = 0; // 0 for a photo
    double fps = 0;      // nominal rate; 0 when the track gives none, and for a photo
    int width = 0;       // as displayed, after rotation
    int height = 0;
    std::optional<QString> codec;
    std::optional<double> exposureTime; // photo facts from here on
    std::optional<double> aperture;
    std::optional<int> iso;
    std::optional<double> focal;
    std::optional<double> focal35;
    std::optional<CaptureSource> source;
    // The length the file's header promises, when the pictures end well short
    // of it (a cut or unfinished copy): `duration` is then what could be read.
    std::optional<double> headerDuration;

    // One line such as "6000×4000 · f/2.8 · 1/250 · ISO 400 · 35mm" or
    // "3840×2160 · 100p→25p · HEVC · 0:42"; the same in both languages.
    QString summary() const;

    bool operator==(const MediaInfo &) const = default;
};

// Every measurement of one clip or photo.
struct ClipMetrics {
    MediaInfo media;
    QList<FrameStats> frames;     // in time order; exactly one for a photo
    QList<MotionSample> motion;   // in time order; empty for a photo
    QList<double> horizonDegrees; // one per still where a horizon was found
    QList<FaceSample> faces;      // one per still with a face large enough to count
    int faceFramesChecked = 0;
    std::optional<AudioStats> audio; // absent when the sound could not be read
    bool hasAudioTrack = false;

    bool operator==(const ClipMetrics &) const = default;
};
