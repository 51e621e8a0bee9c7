#pragma once

struct heif_decoder_plugin;

// An HEVC decoder for libheif on FFmpeg's decoder, which decodes a picture on
// all cores (wavefront rows) and without the per-picture clearing that makes
// libheif's own decoder slow on large photos. Registered on one context, it
// wins over the built-in decoder there; it gives pictures in their own YCbCr
// planes (4:2:0, 4:2:2, 4:4:4 or grey, 8 to 16 bits) and refuses the rest.
namespace HeifHevcDecoder {

const heif_decoder_plugin *plugin();

// Pictures are decoded on all cores only under a Reduction (a whole photo on
// the reading thread); elsewhere (the tiles libheif decodes side by side on
// its own threads) on one each.
//
// libheif turns every picture it decodes into full-size RGB and back, which
// costs many times the decoding on a large photo. While a Reduction lives,
// a picture of exactly `full` size decoded on this thread is handed to
// libheif already scaled to `reduced`, so that those steps work on the small
// picture. Only for a picture that libheif neither crops nor assembles from
// tiles: the caller checks the result's size and decodes again without it
// when libheif did either.
class Reduction {
public:
    Reduction(int fullWidth, int fullHeight, int reducedWidth, int reducedHeight);
    ~Reduction();
    Reduction(const Reduction &) = delete;
    Reduction &operator=(const Reduction &) = delete;
    // Whether a picture was scaled.
    bool applied() const;
};

} // namespace HeifHevcDecoder
