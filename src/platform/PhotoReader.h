#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

// A still image file: its picture decoded upright and small, and the metadata
// the review reads, each value present only when the file holds it with the
// expected type.
struct PhotoData {
    QImage image;                   // RGBX, turned upright, within the requested box
    QSize storedSize;               // pixel size as stored, before the orientation turn; invalid when unknown
    std::optional<int> orientation; // EXIF orientation, 1..8

    std::optional<double> exposureTime; // seconds
    std::optional<double> fNumber;
    std::optional<QList<int>> isoRatings;
    std::optional<double> focalLength; // mm
    std::optional<int> focal35;        // mm, whole numbers only

    std::optional<QString> make;
    std::optional<QString> model;
    std::optional<QString> software;
    std::optional<QString> lensModel;    // EXIF lens model
    std::optional<QString> auxLensModel; // XMP auxiliary lens
};

namespace PhotoReader {

// Pictures larger than this are refused rather than decoded.
constexpr qint64 maxPixels = 200'000'000;

enum class Failure { unreadable, tooLarge };

// Nothing when the file is not an image that can be decoded, with the reason
// in `failure` when asked. Camera RAW files (arw, cr2, cr3, nef, raf, orf,
// rw2, dng) are read through LibRaw. Metadata that cannot be read is simply
// left absent.
std::optional<PhotoData> read(const QString &path, int maxSide, Failure *failure = nullptr);

} // namespace PhotoReader
