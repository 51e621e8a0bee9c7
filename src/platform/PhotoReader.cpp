/*
 * Decodes a photo file into a small upright RGBX picture, its stored size and its EXIF facts. read
 * picks the decoder. Camera RAW is chosen by extension and goes through LibRaw; HEIF is chosen by
 * its first bytes and goes through libheif, with FFmpeg's HEVC decoder first and libheif's own
 * second. Everything else goes through Qt's readers, and when Qt fails without refusing the size,
 * libheif and then FFmpeg's PNG decoder are tried. Each decoder checks pictures against
 * PhotoReader::maxPixels before decoding and scales into the maxSide box. Metadata is read through
 * Exiv2 only after a picture decodes.
 */
#include "PhotoReader.h"

#include "HeifHevcDecoder.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>
#include <libraw/libraw.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A size already inside the box comes back unchanged, so nothing is enlarged. A larger one shrinks
// to fit with its aspect ratio kept, and never below 1×1: 6000×4000 in a 512 box gives 512×341,
// and 100000×10 gives 512×1 rather than 512×0.
QSize fitted(QSize size, int maxSide)
{
    if (size.width() <= maxSide && size.height() <= maxSide)
        return size;
    return size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool tooManyPixels(QSize size)
{
    // Only a valid size is judged, so an unknown size passes. The product is taken in 64 bits so
    // that two large sides cannot overflow an int.
    return size.isValid() && qint64(size.width()) * qint64(size.height()) > PhotoReader::maxPixels;
}

// Qt's own decoders: JPEG, PNG, TIFF, WebP and the rest of the installed plugins.
bool readWithQt(const QString &path, int maxSide, PhotoData &out, PhotoReader::Failure &failure)
{
    // The probe reads the header size without applying the orientation, so the pixel check and
    // storedSize describe the file as stored. The second reader is the one that decodes and turns
    // the picture.
    QImageReader probe(path);
    probe.setAutoTransform(false);
    const QSize stored = probe.size();
    if (tooManyPixels(stored)) {
        failure = PhotoReader::Failure::tooLarge;
        return false;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (stored.isValid())
        reader.setScaledSize(fitted(stored, maxSide));
    QImage image = reader.read();
    if (image.isNull())
        return false;
    // A plugin that ignores the scaled size, or a file whose header gave no size, can still come
    // back larger than the box, so the picture is scaled again here.
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.image = image.convertToFormat(QImage::Format_RGBX8888);
    // When the header gave no size, storedSize falls back to the decoded size, which may already
    // be the scaled one.
    out.storedSize = stored.isValid() ? stored : image.size();
    return !out.image.isNull();
}

// A PNG that Qt will not hold in memory (16 bits a channel over 16.7 MP: it
// keeps 8 bytes a pixel, past its allocation limit) through FFmpeg's PNG
// decoder, scaled to the box as it is converted.
bool readPngWithFfmpeg(const QString &path, int maxSide, PhotoData &out)
{
    QFile file(path);
    // Files over 1 GiB are refused before the whole file is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (qint64(1) << 30))
        return false;
    const QByteArray bytes = file.readAll();
    // A PNG starts with an 8-byte signature followed by the IHDR chunk, whose width and height are
    // big-endian 32-bit words at offsets 16 and 20; 24 bytes cover both.
    if (bytes.size() < 24 || !bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return false;
    const auto be32 = [&bytes](int at) {
        return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 |
               quint32(uchar(bytes[at + 2])) << 8 | quint32(uchar(bytes[at + 3]));
    };
    // Each side is clamped to INT_MAX so that a value of 2^31 or more cannot turn negative in
    // QSize. A zero or oversized header ends here, before any decoding.
    const QSize stored(int(std::min<quint32>(be32(16), INT_MAX)), int(std::min<quint32>(be32(20), INT_MAX)));
    if (stored.isEmpty() || tooManyPixels(stored))
        return false;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_PNG);
    AVCodecContext *context = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Each step runs only if the steps before it succeeded; the packet is sized to hold the whole
    // file.
    bool ok = context && packet && frame && avcodec_open2(context, codec, nullptr) == 0 &&
              av_new_packet(packet, int(bytes.size())) == 0;
    if (ok) {
        std::memcpy(packet->data, bytes.constData(), size_t(bytes.size()));
        // The whole file goes in as one packet, and a null packet then marks the end of the stream
        // so that the decoder hands out its single picture.
        ok = avcodec_send_packet(context, packet) == 0 && avcodec_send_packet(context, nullptr) >= 0 &&
             avcodec_receive_frame(context, frame) == 0;
    }
    if (ok) {
        const QSize target = fitted(QSize(frame->width, frame->height), maxSide);
        // SWS_AREA averages source pixels, which suits large reductions. AV_PIX_FMT_RGB0 keeps 4
        // bytes a pixel with an unused fourth byte, the same layout as Format_RGBX8888.
        SwsContext *sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), target.width(),
                                         target.height(), AV_PIX_FMT_RGB0, SWS_AREA, nullptr, nullptr, nullptr);
        ok = sws != nullptr;
        if (ok) {
            // The scaler writes whole vector blocks: give it padded rows, then copy out.
            const int stride = (target.width() * 4 + 63) & ~63;
            // Two spare rows and 64 more bytes after the last row give the scaler room to write
            // past the picture's end.
            std::vector<uint8_t> buffer(size_t(stride) * size_t(target.height() + 2) + 64);
            uint8_t *dst[4] = {buffer.data(), nullptr, nullptr, nullptr};
            int dstStride[4] = {stride, 0, 0, 0};
            // The whole picture is converted in one call; zero rows written counts as failure.
            ok = sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride) > 0;
            sws_freeContext(sws);
            QImage image(target, QImage::Format_RGBX8888);
            ok = ok && !image.isNull();
            // The padded rows are copied one by one into the image, whose rows are packed to its
            // own length.
            for (int y = 0; ok && y < target.height(); ++y)
                std::memcpy(image.scanLine(y), buffer.data() + size_t(y) * stride, size_t(target.width()) * 4);
            if (ok) {
                out.image = image;
                // storedSize here is the decoded size, not the size read from the header.
                out.storedSize = QSize(frame->width, frame->height);
            }
        }
    }
    // Every path reaches this point, so whatever step failed, what was allocated is freed.
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return ok;
}

// Scales planar RGB, YCbCr or grey straight into a small RGBX picture, so
// that the full-size picture never exists in interleaved RGB.
QImage scaledFromPlanes(const uint8_t *const planes[3], const int strides[3], int w, int h, AVPixelFormat format,
                        bool fullRange, bool bt709, int maxSide)
{
    const QSize target = fitted(QSize(w, h), maxSide);
    SwsContext *sws = sws_getContext(w, h, format, target.width(), target.height(), AV_PIX_FMT_RGB0, SWS_AREA, nullptr,
                                     nullptr, nullptr);
    if (!sws)
        return {};
    // The input coefficients follow the picture's matrix and range. The output is full-range RGB,
    // with brightness 0 and contrast and saturation at 1.0 in 16.16 fixed point.
    sws_setColorspaceDetails(sws, sws_getCoefficients(bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601), fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    // The scaler writes whole vector blocks: give it padded rows, then copy out.
    const int stride = (target.width() * 4 + 63) & ~63;
    std::vector<uint8_t> buffer(size_t(stride) * size_t(target.height() + 2) + 64);
    uint8_t *dst[4] = {buffer.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {stride, 0, 0, 0};
    const int rows = sws_scale(sws, planes, strides, 0, h, dst, dstStride);
    sws_freeContext(sws);
    // A null image tells decodeHeif to fall back to libheif's interleaved RGB conversion.
    if (rows <= 0)
        return {};
    QImage image(target, QImage::Format_RGBX8888);
    if (image.isNull())
        return {};
    for (int y = 0; y < target.height(); ++y)
        std::memcpy(image.scanLine(y), buffer.data() + size_t(y) * stride, size_t(target.width()) * 4);
    return image;
}

// The FFmpeg layout of a planar RGB, YCbCr or grey libheif picture, with the
// libheif channels in FFmpeg's plane order; none for the rest.
AVPixelFormat planarFormat(heif_colorspace colorspace, heif_chroma chroma, int bits, heif_channel channels[3])
{
    // Only depths that have an FFmpeg planar layout are mapped. depth indexes the tables below: 8
    // gives 0, 10 gives 1, 12 gives 2 and 16 gives 3.
    if (bits != 8 && bits != 10 && bits != 12 && bits != 16)
        return AV_PIX_FMT_NONE;
    const int depth = bits == 8 ? 0 : bits == 10 ? 1 : bits == 12 ? 2 : 3;
    // The YCbCr order is the default; grey also uses it and reads only the first plane.
    channels[0] = heif_channel_Y;
    channels[1] = heif_channel_Cb;
    channels[2] = heif_channel_Cr;
    // Grey needs both the monochrome colour space and monochrome chroma; RGB is taken only as
    // 4:4:4 planes.
    if (colorspace == heif_colorspace_monochrome && chroma == heif_chroma_monochrome) {
        static const AVPixelFormat grey[4] = {AV_PIX_FMT_GRAY8, AV_PIX_FMT_GRAY10LE, AV_PIX_FMT_GRAY12LE,
                                              AV_PIX_FMT_GRAY16LE};
        return grey[depth];
    }
    if (colorspace == heif_colorspace_RGB && chroma == heif_chroma_444) {
        static const AVPixelFormat gbr[4] = {AV_PIX_FMT_GBRP, AV_PIX_FMT_GBRP10LE, AV_PIX_FMT_GBRP12LE,
                                             AV_PIX_FMT_GBRP16LE};
        // FFmpeg's planar RGB stores green, blue, red in that order, so the libheif channels are
        // reordered to match.
        channels[0] = heif_channel_G;
        channels[1] = heif_channel_B;
        channels[2] = heif_channel_R;
        return gbr[depth];
    }
    if (colorspace != heif_colorspace_YCbCr)
        return AV_PIX_FMT_NONE;
    static const AVPixelFormat yuv420[4] = {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P10LE, AV_PIX_FMT_YUV420P12LE,
                                            AV_PIX_FMT_YUV420P16LE};
    static const AVPixelFormat yuv422[4] = {AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV422P10LE, AV_PIX_FMT_YUV422P12LE,
                                            AV_PIX_FMT_YUV422P16LE};
    static const AVPixelFormat yuv444[4] = {AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUV444P10LE, AV_PIX_FMT_YUV444P12LE,
                                            AV_PIX_FMT_YUV444P16LE};
    // Any other chroma is refused, which sends the caller to libheif's RGB path.
    switch (chroma) {
    case heif_chroma_420:
        return yuv420[depth];
    case heif_chroma_422:
        return yuv422[depth];
    case heif_chroma_444:
        return yuv444[depth];
    default:
        return AV_PIX_FMT_NONE;
    }
}

// HEIC and HEIF through libheif, which applies the container's turns itself.
// The picture is decoded in its own YCbCr planes and scaled down from them.
// HEVC pictures go through FFmpeg's decoder first (many times faster on a
// large photo); a picture it cannot take is decoded again by libheif's own.
bool decodeHeif(const QString &path, int maxSide, bool ownHevcDecoder, PhotoData &out, PhotoReader::Failure &failure,
                bool &isHeif)
{
    std::unique_ptr<heif_context, decltype(&heif_context_free)> ctx(heif_context_alloc(), heif_context_free);
    if (!ctx || heif_context_read_from_file(ctx.get(), path.toUtf8().constData(), nullptr).code != heif_error_Ok)
        return false;
    // From here on the file is known to be HEIF. This tells readWithHeif that a second attempt
    // with libheif's own decoder is worth making.
    isHeif = true;
    // When the FFmpeg-backed decoder cannot be registered, the whole attempt fails and the caller
    // retries without it.
    if (ownHevcDecoder && heif_register_decoder(ctx.get(), HeifHevcDecoder::plugin()).code != heif_error_Ok)
        return false;
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &rawHandle).code != heif_error_Ok)
        return false;
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(rawHandle,
                                                                                    heif_image_handle_release);
    // ispe is the coded size; the handle's size is the one shown after its transforms. Both are
    // checked, since either may be the larger.
    const QSize ispe(heif_image_handle_get_ispe_width(handle.get()), heif_image_handle_get_ispe_height(handle.get()));
    const QSize shown(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (tooManyPixels(ispe) || tooManyPixels(shown)) {
        failure = PhotoReader::Failure::tooLarge;
        return false;
    }
    // libheif turns each decoded picture into planar RGB (with the file's
    // colour profile) and would convert that again to any other layout asked
    // for: the picture is taken as it comes, planar RGB or grey.
    const QSize reduced = fitted(ispe, maxSide);
    // Only an uncropped picture qualifies: the shown size equals the coded one, possibly turned a
    // quarter, as with ispe 4032×3024 shown as 3024×4032.
    const bool uncropped = ispe.isValid() && (shown == ispe || shown == ispe.transposed());
    std::optional<HeifHevcDecoder::Reduction> reduction;
    // A reduction is set up only when the picture must shrink at all. For example, 4032×3024 in a
    // 1024 box gives 1024×768.
    if (ownHevcDecoder && uncropped && reduced != ispe)
        reduction.emplace(ispe.width(), ispe.height(), reduced.width(), reduced.height());
    heif_image *rawImage = nullptr;
    heif_error decodedWith =
        heif_decode_image(handle.get(), &rawImage, heif_colorspace_undefined, heif_chroma_undefined, nullptr);
    std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
    // When the reduction was applied, the decoded picture must have the reduced size in the shown
    // orientation, 768×1024 in the turned example. Any other size means the reduction did not fit
    // this picture.
    if (reduction && reduction->applied() && decodedWith.code == heif_error_Ok &&
        QSize(heif_image_get_primary_width(image.get()), heif_image_get_primary_height(image.get())) !=
            (shown == ispe ? reduced : reduced.transposed())) {
        // The picture was a tile of a larger one, or was cropped: decoded again at full size.
        image.reset();
        reduction.reset();
        rawImage = nullptr;
        decodedWith =
            heif_decode_image(handle.get(), &rawImage, heif_colorspace_undefined, heif_chroma_undefined, nullptr);
        image.reset(rawImage);
    }
    reduction.reset();
    QImage decoded;
    if (decodedWith.code == heif_error_Ok && image) {
        const heif_colorspace colorspace = heif_image_get_colorspace(image.get());
        const bool grey = colorspace == heif_colorspace_monochrome;
        // The depth is taken from the channel that leads its layout: R for RGB, and Y for grey and
        // YCbCr.
        const int bits = heif_image_get_bits_per_pixel_range(
            image.get(), colorspace == heif_colorspace_RGB ? heif_channel_R : heif_channel_Y);
        heif_channel channels[3];
        const AVPixelFormat format =
            planarFormat(colorspace, heif_image_get_chroma_format(image.get()), bits, channels);
        const uint8_t *planes[3] = {};
        int strides[3] = {};
        // Grey has a single plane; the other two stay null.
        for (int i = 0; i < (grey ? 1 : 3); ++i)
            planes[i] = heif_image_get_plane_readonly(image.get(), channels[i], &strides[i]);
        const int w = heif_image_get_width(image.get(), channels[0]);
        const int h = heif_image_get_height(image.get(), channels[0]);
        // The planes are used only when the layout is known, every needed plane exists, the size
        // is positive and all three channels share one depth. Otherwise decoded stays null and the
        // interleaved path below runs.
        if (format != AV_PIX_FMT_NONE && planes[0] && (grey || (planes[1] && planes[2])) && w > 0 && h > 0 &&
            (grey || (heif_image_get_bits_per_pixel_range(image.get(), channels[1]) == bits &&
                      heif_image_get_bits_per_pixel_range(image.get(), channels[2]) == bits))) {
            // Without a colour profile HEIF pictures are full-range BT.601.
            bool fullRange = true;
            bool bt709 = false;
            heif_color_profile_nclx *nclx = nullptr;
            // The handle's profile is tried before the picture's. When neither gives one, the
            // defaults above stand.
            if ((heif_image_handle_get_nclx_color_profile(handle.get(), &nclx).code == heif_error_Ok ||
                 heif_image_get_nclx_color_profile(image.get(), &nclx).code == heif_error_Ok) &&
                nclx) {
                fullRange = nclx->full_range_flag != 0;
                bt709 = nclx->matrix_coefficients == heif_matrix_coefficients_ITU_R_BT_709_5;
            }
            heif_nclx_color_profile_free(nclx);
            decoded = scaledFromPlanes(planes, strides, w, h, format, fullRange, bt709, maxSide);
            // When the file gives a coded size, storedSize is that size, unturned, rather than the
            // size of the decoded planes.
            out.storedSize = ispe.isValid() && !ispe.isEmpty() ? ispe : QSize(w, h);
        }
    }
    // A native decode that failed outright also lands here and is tried once more, in libheif's
    // interleaved RGB.
    if (decoded.isNull()) {
        // Pictures the planes above cannot take go through libheif's own RGB conversion.
        rawImage = nullptr;
        if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr)
                .code != heif_error_Ok)
            return false;
        std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
        int stride = 0;
        const uint8_t *data = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
        const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
        const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
        // When libheif gives no interleaved plane, the whole read fails.
        if (!data || w <= 0 || h <= 0)
            return false;
        decoded = QImage(data, w, h, stride, QImage::Format_RGB888)
                      .scaled(fitted(QSize(w, h), maxSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        out.storedSize = ispe.isValid() && !ispe.isEmpty() ? ispe : QSize(w, h);
    }
    out.image = decoded.convertToFormat(QImage::Format_RGBX8888);
    return !out.image.isNull();
}

bool readWithHeif(const QString &path, int maxSide, PhotoData &out, PhotoReader::Failure &failure)
{
    bool isHeif = false;
    // The first try uses FFmpeg's HEVC decoder.
    if (decodeHeif(path, maxSide, true, out, failure, isHeif))
        return true;
    // A second, slower try with libheif's own decoder is made only when the file proved to be HEIF
    // and was not refused for its size.
    if (!isHeif || failure == PhotoReader::Failure::tooLarge)
        return false;
    return decodeHeif(path, maxSide, false, out, failure, isHeif);
}

bool isCameraRaw(const QString &path)
{
    // Judged by extension alone, without regard to case; the file's content is not looked at.
    static const QStringList extensions{"arw", "cr2", "cr3", "nef", "raf", "orf", "rw2", "dng"};
    return extensions.contains(QFileInfo(path).suffix().toLower());
}

// LibRaw's flip code as the turn that shows the picture upright.
QImage turnedUpright(const QImage &image, int flip)
{
    // Flip 3 is a half turn, 6 a quarter turn clockwise and 5 a quarter turn counter-clockwise;
    // any other code leaves the picture unchanged.
    switch (flip) {
    case 3:
        return image.transformed(QTransform().rotate(180));
    case 5:
        return image.transformed(QTransform().rotate(270));
    case 6:
        return image.transformed(QTransform().rotate(90));
    default:
        return image;
    }
}

// Camera RAW through LibRaw: the camera's own embedded preview when it is at
// least as large as the picture we measure, otherwise a half-size decode of
// the sensor data.
bool readWithRaw(const QString &path, int maxSide, PhotoData &out, PhotoReader::Failure &failure)
{
    auto raw = std::make_unique<LibRaw>();
    if (raw->open_file(path.toLocal8Bit().constData()) != LIBRAW_SUCCESS)
        return false;
    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    const QSize stored(sizes.width, sizes.height);
    // The sensor's raw area is checked as well as the output size, since it can be the larger of
    // the two.
    if (tooManyPixels(stored) || tooManyPixels(QSize(sizes.raw_width, sizes.raw_height))) {
        failure = PhotoReader::Failure::tooLarge;
        return false;
    }
    const int flip = sizes.flip;
    QImage picture;
    const libraw_thumbnail_t &thumb = raw->imgdata.thumbnail;
    // The embedded preview is used only when its longer side reaches the box, as a 1616×1080
    // preview does for a 1024 box. A smaller preview would need enlarging, so the sensor data is
    // decoded instead.
    if (std::max<int>(thumb.twidth, thumb.theight) >= maxSide && raw->unpack_thumb() == LIBRAW_SUCCESS) {
        int error = 0;
        libraw_processed_image_t *preview = raw->dcraw_make_mem_thumb(&error);
        if (preview) {
            // A JPEG preview is decoded by Qt. A bitmap preview is taken only as 8-bit RGB and
            // copied, because its buffer is freed just below.
            if (preview->type == LIBRAW_IMAGE_JPEG)
                picture = QImage::fromData(preview->data, int(preview->data_size), "JPEG");
            else if (preview->type == LIBRAW_IMAGE_BITMAP && preview->colors == 3 && preview->bits == 8)
                picture =
                    QImage(preview->data, preview->width, preview->height, preview->width * 3, QImage::Format_RGB888)
                        .copy();
            LibRaw::dcraw_clear_mem(preview);
        }
        // The file's flip is applied to the preview here; a null picture stays null and leads to
        // the sensor decode.
        picture = turnedUpright(picture, flip);
    }
    if (picture.isNull()) {
        // Half size decodes the sensor at half its width and height, a quarter of the pixels,
        // which is still enough for a small box. The camera's white balance keeps the colours as
        // shot.
        raw->imgdata.params.half_size = 1;
        raw->imgdata.params.use_camera_wb = 1;
        int error = 0;
        if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
            return false;
        // The processed picture is already turned upright.
        libraw_processed_image_t *processed = raw->dcraw_make_mem_image(&error);
        if (!processed)
            return false;
        if (processed->type == LIBRAW_IMAGE_BITMAP && processed->colors == 3 && processed->bits == 8)
            picture = QImage(processed->data, processed->width, processed->height, processed->width * 3,
                             QImage::Format_RGB888)
                          .copy();
        LibRaw::dcraw_clear_mem(processed);
    }
    if (picture.isNull())
        return false;
    // Both paths can come back larger than the box, so the picture is scaled down here.
    if (picture.width() > maxSide || picture.height() > maxSide)
        picture = picture.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.image = picture.convertToFormat(QImage::Format_RGBX8888);
    // storedSize is LibRaw's output size, not the sensor's raw size.
    out.storedSize = stored;
    return !out.image.isNull();
}

bool isRational(Exiv2::TypeId t) { return t == Exiv2::unsignedRational || t == Exiv2::signedRational; }

bool isInteger(Exiv2::TypeId t)
{
    return t == Exiv2::unsignedShort || t == Exiv2::unsignedLong || t == Exiv2::signedShort || t == Exiv2::signedLong ||
           t == Exiv2::unsignedByte || t == Exiv2::signedByte;
}

// Types whose first value can be read as a number: the rationals, integers of every width and the
// two floating types.
bool isNumber(Exiv2::TypeId t)
{
    return isRational(t) || isInteger(t) || t == Exiv2::tiffFloat || t == Exiv2::tiffDouble;
}

std::optional<double> number(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    // Only the first value counts. A missing key, an empty entry, a non-numeric type, a zero
    // denominator or a non-finite result gives nothing.
    if (it == exif.end() || it->count() < 1 || !isNumber(it->typeId()))
        return std::nullopt;
    double v = 0;
    if (it->typeId() == Exiv2::unsignedRational) {
        // Read as the unsigned pair it is: through a signed one, values of 2^31
        // and above turn negative. toFloat would round 1/250 through single precision.
        const auto *value = dynamic_cast<const Exiv2::URationalValue *>(&it->value());
        if (!value || value->value_.empty() || value->value_.front().second == 0)
            return std::nullopt;
        // For example, 1/250 gives 0.004 in double precision, and 4000000000/1 stays positive.
        v = double(value->value_.front().first) / double(value->value_.front().second);
    } else if (isRational(it->typeId())) {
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
    // Only whole numbers within ±10^9 pass, so the conversion to int cannot overflow; 6.5 or 3e9
    // give nothing.
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1e9)
        return std::nullopt;
    return int(*v);
}

std::optional<QString> text(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    // Only entries typed as ASCII count; any other type under these keys gives nothing.
    if (it == exif.end() || it->typeId() != Exiv2::asciiString)
        return std::nullopt;
    // EXIF texts are padded with NULs to their declared length.
    QString s = QString::fromUtf8(it->toString().c_str());
    // Building the string from c_str stops at the first NUL, so the padding never reaches the
    // result.
    return s;
}

void readMetadata(const QString &path, PhotoData &out)
{
    try {
        // Muting Exiv2's log is a setting for the whole process, not just this call.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // Exiv2 reads metadata from ISO media files such as HEIF and CR3 only with BMFF support
        // enabled.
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
        // ISO may hold several values; all of them are kept in file order, and only when they are
        // of an integer type.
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
        // The XMP aux lens name is kept apart from the EXIF one, so both can be reported.
        const auto aux = xmp.findKey(Exiv2::XmpKey("Xmp.aux.Lens"));
        if (aux != xmp.end() && aux->typeId() == Exiv2::xmpText)
            out.auxLensModel = QString::fromStdString(aux->toString());
    } catch (const std::exception &) {
        // Unreadable metadata leaves every field absent; the picture may still decode.
    }
}

// A HEIF file (HEIC, AVIF ...) by its first bytes, whatever its name says:
// it goes straight to libheif rather than first past every image plugin Qt
// has, each loaded from disk to be asked whether it can read the file.
bool isHeifFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The first 64 bytes are handed to libheif; a shorter file passes what it has.
    const QByteArray head = file.read(64);
    const heif_filetype_result type =
        heif_check_filetype(reinterpret_cast<const uint8_t *>(head.constData()), int(head.size()));
    // Only a file that libheif both recognises and supports counts. One it recognises but cannot
    // decode goes on to Qt.
    return type == heif_filetype_yes_supported;
}

} // namespace

namespace PhotoReader {

std::optional<PhotoData> read(const QString &path, int maxSide, Failure *failure)
{
    PhotoData out;
    // unreadable is the default reason; only a decoder that meets an oversized picture changes it
    // to tooLarge.
    Failure why = Failure::unreadable;
    // Every decoder below opens the path itself: a pipe or device would hold it for good.
    if (!RegularFile::isRegular(path)) {
        if (failure)
            *failure = why;
        return std::nullopt;
    }
    bool decoded = false;
    // The order matters: RAW by extension first, then HEIF by content, then Qt. Only when Qt could
    // not decode a picture it did not refuse for size are libheif and then FFmpeg's PNG decoder
    // tried. This catches HEIF files that the byte check missed and 16-bit PNGs past Qt's limit.
    if (isCameraRaw(path))
        decoded = readWithRaw(path, maxSide, out, why);
    else if (isHeifFile(path))
        decoded = readWithHeif(path, maxSide, out, why);
    // A RAW file is never shown through Qt's TIFF reader: that would be its thumbnail.
    else if (readWithQt(path, maxSide, out, why))
        decoded = true;
    else if (why != Failure::tooLarge)
        decoded = readWithHeif(path, maxSide, out, why) || readPngWithFfmpeg(path, maxSide, out);
    if (!decoded) {
        if (failure)
            *failure = why;
        return std::nullopt;
    }
    // Metadata is read only for a decoded picture and never changes the outcome.
    readMetadata(path, out);
    return out;
}

} // namespace PhotoReader
