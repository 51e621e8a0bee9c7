#include "PhotoReader.h"

#include <QImageReader>
#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <cmath>
#include <memory>

namespace {

QSize fitted(QSize size, int maxSide)
{
    if (size.width() <= maxSide && size.height() <= maxSide)
        return size;
    return size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Qt's own decoders: JPEG, PNG, TIFF, WebP and the rest of the installed plugins.
bool readWithQt(const QString &path, int maxSide, PhotoData &out)
{
    QImageReader probe(path);
    probe.setAutoTransform(false);
    const QSize stored = probe.size();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (stored.isValid())
        reader.setScaledSize(fitted(stored, maxSide));
    QImage image = reader.read();
    if (image.isNull())
        return false;
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.image = image.convertToFormat(QImage::Format_RGBX8888);
    out.storedSize = stored.isValid() ? stored : image.size();
    return !out.image.isNull();
}

// HEIC and HEIF through libheif, which applies the container's turns itself.
bool readWithHeif(const QString &path, int maxSide, PhotoData &out)
{
    std::unique_ptr<heif_context, decltype(&heif_context_free)> ctx(heif_context_alloc(), heif_context_free);
    if (!ctx || heif_context_read_from_file(ctx.get(), path.toUtf8().constData(), nullptr).code != heif_error_Ok)
        return false;
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &rawHandle).code != heif_error_Ok)
        return false;
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(rawHandle,
                                                                                    heif_image_handle_release);
    heif_image *rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code !=
        heif_error_Ok)
        return false;
    std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t *data = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!data || w <= 0 || h <= 0)
        return false;
    QImage decoded(data, w, h, stride, QImage::Format_RGB888);
    decoded = decoded.scaled(fitted(QSize(w, h), maxSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.image = decoded.convertToFormat(QImage::Format_RGBX8888);
    const QSize ispe(heif_image_handle_get_ispe_width(handle.get()), heif_image_handle_get_ispe_height(handle.get()));
    out.storedSize = ispe.isValid() && !ispe.isEmpty() ? ispe : QSize(w, h);
    return !out.image.isNull();
}

bool isRational(Exiv2::TypeId t) { return t == Exiv2::unsignedRational || t == Exiv2::signedRational; }

bool isInteger(Exiv2::TypeId t)
{
    return t == Exiv2::unsignedShort || t == Exiv2::unsignedLong || t == Exiv2::signedShort || t == Exiv2::signedLong ||
           t == Exiv2::unsignedByte || t == Exiv2::signedByte;
}

bool isNumber(Exiv2::TypeId t)
{
    return isRational(t) || isInteger(t) || t == Exiv2::tiffFloat || t == Exiv2::tiffDouble;
}

std::optional<double> number(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() < 1 || !isNumber(it->typeId()))
        return std::nullopt;
    double v = 0;
    if (isRational(it->typeId())) {
        // toFloat would round 1/250 through single precision.
        const Exiv2::Rational r = it->toRational(0);
        if (r.second == 0)
            return std::nullopt;
        v = double(r.first) / double(r.second);
    } else if (isInteger(it->typeId())) {
        v = double(it->toLong(0));
    } else {
        v = it->toFloat(0);
    }
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

std::optional<int> integer(const Exiv2::ExifData &exif, const char *key)
{
    const std::optional<double> v = number(exif, key);
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1e9)
        return std::nullopt;
    return int(*v);
}

std::optional<QString> text(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->typeId() != Exiv2::asciiString)
        return std::nullopt;
    // EXIF texts are padded with NULs to their declared length.
    QString s = QString::fromUtf8(it->toString().c_str());
    return s;
}

void readMetadata(const QString &path, PhotoData &out)
{
    try {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::enableBMFF(true);
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        if (!image.get())
            return;
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        out.orientation = integer(exif, "Exif.Image.Orientation");
        out.exposureTime = number(exif, "Exif.Photo.ExposureTime");
        out.fNumber = number(exif, "Exif.Photo.FNumber");
        out.focalLength = number(exif, "Exif.Photo.FocalLength");
        out.focal35 = integer(exif, "Exif.Photo.FocalLengthIn35mmFilm");
        const auto iso = exif.findKey(Exiv2::ExifKey("Exif.Photo.ISOSpeedRatings"));
        if (iso != exif.end() && isInteger(iso->typeId())) {
            QList<int> ratings;
            for (long i = 0; i < long(iso->count()); ++i)
                ratings.append(int(iso->toLong(i)));
            out.isoRatings = ratings;
        }
        out.make = text(exif, "Exif.Image.Make");
        out.model = text(exif, "Exif.Image.Model");
        out.software = text(exif, "Exif.Image.Software");
        out.lensModel = text(exif, "Exif.Photo.LensModel");
        const Exiv2::XmpData &xmp = image->xmpData();
        const auto aux = xmp.findKey(Exiv2::XmpKey("Xmp.aux.Lens"));
        if (aux != xmp.end() && aux->typeId() == Exiv2::xmpText)
            out.auxLensModel = QString::fromStdString(aux->toString());
    } catch (const std::exception &) {
        // Unreadable metadata leaves every field absent; the picture may still decode.
    }
}

} // namespace

namespace PhotoReader {

std::optional<PhotoData> read(const QString &path, int maxSide)
{
    PhotoData out;
    if (!readWithQt(path, maxSide, out) && !readWithHeif(path, maxSide, out))
        return std::nullopt;
    readMetadata(path, out);
    return out;
}

} // namespace PhotoReader
