#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

// A PNG of 16 bits a channel, decoded to 8. Qt's PNG reader keeps such a
// picture at 8 bytes a pixel, and refuses one past 16.7 megapixels at its
// allocation limit; at 4 bytes a pixel a picture of the storyboard bound
// decodes well within it. Decoded by libpng, the library Qt's reader uses,
// with the same reading of the header.
namespace DeepPng {

// The picture that `device` holds from its current position, which must be
// of `size` (the size it was measured at). RGBA8888 when it has transparency,
// RGBX8888 otherwise. A null image when the bytes are no such PNG, when it
// would pass the allocation limit, or when the device stops giving bytes
// midway (a decode that was stopped). Safe on any thread.
QImage read(QIODevice *device, QSize size);

} // namespace DeepPng
