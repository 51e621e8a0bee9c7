/*
 * Decodes a PNG through libpng into an 8-bit RGBA or RGBX image whose size is known beforehand.
 * read sets up libpng with silent message handlers and a read function that pulls bytes from the
 * device through a Decode. decodeRows does the work under setjmp, so any libpng error, including a
 * device that runs short, comes back as false. The image's own scanlines serve as libpng's row
 * pointers, so rows land straight in the QImage.
 */
#include "DeepPng.h"

#include <QIODevice>
#include <QImageIOHandler>
#include <png.h>
#include <vector>

namespace {

struct Decode {
    QIODevice *device;
    QSize size;
    QImage image;
    std::vector<png_bytep> rows;

    bool allocate(bool alpha)
    {
        // allocateImage refuses a size past Qt's allocation limit, so such a picture gives false
        // instead of a huge allocation.
        if (!QImageIOHandler::allocateImage(size, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888, &image))
            return false;
        // One pointer per scanline, for png_read_image to write into.
        rows.resize(size_t(size.height()));
        for (int y = 0; y < size.height(); ++y)
            rows[size_t(y)] = image.scanLine(y);
        return true;
    }
};

void readBytes(png_structp png, png_bytep data, size_t length)
{
    auto *decode = static_cast<Decode *>(png_get_io_ptr(png));
    // A short read raises a libpng error, which jumps back to the setjmp in decodeRows.
    if (decode->device->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "the picture ends early");
}

// Nothing is printed; after an error, libpng still ends the decode by its long jump.
void quiet(png_structp, png_const_charp) {}

// libpng leaves by a long jump on any error: no object in this frame has a
// destructor for it to skip, and what it fills lives in `decode`.
bool decodeRows(png_structp png, png_infop info, Decode *decode)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    // The picture that was measured, and no other.
    if (qint64(width) != decode->size.width() || qint64(height) != decode->size.height())
        return false;
    // A tRNS chunk also gives transparency, which png_set_expand turns into an alpha channel.
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Each picture ends at 4 bytes a pixel: 16-bit channels scaled to 8, palette and low-depth
    // grey expanded, grey copied to RGB, and a 0xFF filler where there is no alpha.
    png_set_scale_16(png);
    png_set_expand(png);
    if (!(colour & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    if (!alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms the transforms gave 4 bytes a pixel before anything is allocated; a width of 1000
    // must give 4000 row bytes.
    if (png_get_rowbytes(png, info) != size_t(width) * 4 || !decode->allocate(alpha))
        return false;
    png_read_image(png, decode->rows.data());
    return true;
}

} // namespace

QImage DeepPng::read(QIODevice *device, QSize size)
{
    if (!device || size.isEmpty())
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet, quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Decode decode{device, size, {}, {}};
    bool ok = false;
    if (info) {
        png_set_read_fn(png, &decode, readBytes);
        ok = decodeRows(png, info, &decode);
    }
    // Runs on every path, so the structs are freed whether or not the decode succeeded.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok ? decode.image : QImage();
}
