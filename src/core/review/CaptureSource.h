#pragma once

#include "GearModel.h"

#include <QList>
#include <QString>
#include <optional>

struct MediaMetadataItem;
struct PhotoData;

// The device that recorded a reviewed file, as the file itself tells it. Every
// field is optional: readers fill what they find and leave the rest absent.
struct CaptureSource {
    enum class Kind { camera, phone, drone, actionCam };

    std::optional<QString> make;
    std::optional<QString> model;
    std::optional<QString> lens;
    std::optional<QString> software;
    std::optional<QString> gamma;     // picture profile named by the camera's own metadata
    std::optional<double> captureFps; // rate the sensor recorded at
    std::optional<double> formatFps;  // rate the file plays at

    // Readers of the file itself; nothing when the file names no make or model.
    // A movie: its metadata entries (later ones win), then the camera XML block
    // some cameras embed, which only fills what the entries left absent.
    static std::optional<CaptureSource> detect(const QList<MediaMetadataItem> &items, const QString &path);
    // A photo: TIFF make, model and software, EXIF lens (else the XMP auxiliary lens).
    static std::optional<CaptureSource> fromPhoto(const PhotoData &photo);
    // The first whole "<NonRealTimeMeta ...</NonRealTimeMeta>" block in the first
    // or the last 2 MiB of the file.
    static std::optional<QString> embeddedSonyXML(const QString &path);
    // Device, lens, frame rates and gamma of such a block; never the software.
    static CaptureSource parseSonyXML(const QString &xml);

    // A non-empty model or make: anything less cannot name a device.
    bool isKnown() const;
    Kind kind() const;
    // The catalogue body this is, only for a camera whose make and model match a
    // catalogue entry of kind camera; nullptr otherwise. Points into the catalogue.
    const GearModel *catalogModel() const;
    // The catalogue name when there is one, else the make and model tidied up;
    // empty when neither has text.
    QString displayName() const;

    // Fills the absent fields (all but the software) from another reading; what
    // this one already has stays.
    void merge(const CaptureSource &other);

    bool operator==(const CaptureSource &) const = default;
};

size_t qHash(const CaptureSource &source, size_t seed = 0) noexcept;
