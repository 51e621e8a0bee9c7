/*
 * Gives libheif an HEVC decoder plugin backed by FFmpeg, ranked above libheif's own decoders.
 * libheif makes a Decoder for each image and pushes the image's length-prefixed NAL units.
 * pushData rewrites them into one stream with start codes, and decodeImage then runs FFmpeg's HEVC
 * decoder over it as a single packet. The frame's planes are copied into a libheif image. A
 * Reduction made on the calling thread asks for a frame of a given full size to be scaled down
 * before that copy, and records whether this happened.
 */
#include "HeifHevcDecoder.h"

#include "PhotoReader.h"

#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The messages are literals, so they outlive the call that returns them.
heif_error ok() { return {heif_error_Ok, heif_suberror_Unspecified, "Success"}; }
heif_error failed(const char *why) { return {heif_error_Decoder_plugin_error, heif_suberror_Unspecified, why}; }

// libheif hands over the parameter sets and then the picture, each NAL unit
// behind its 4-byte big-endian length; FFmpeg's decoder takes them with start
// codes in one packet.
struct Decoder {
    // Grows across pushes; each unit sits behind a start code.
    std::vector<uint8_t> stream;
};

heif_error pushData(void *decoder, const void *data, size_t size)
{
    auto *d = static_cast<Decoder *>(decoder);
    const auto *bytes = static_cast<const uint8_t *>(data);
    size_t at = 0;
    // Each unit is a 4-byte length, then its bytes: 00 00 00 05 followed by five bytes appends a
    // start code and those five. A length cut short, or one running past the data, fails the whole
    // push.
    while (at < size) {
        if (size - at < 4)
            return failed("truncated NAL unit length");
        const size_t length = (size_t(bytes[at]) << 24) | (size_t(bytes[at + 1]) << 16) | (size_t(bytes[at + 2]) << 8) |
                              size_t(bytes[at + 3]);
        at += 4;
        // Compared against size - at, so a huge length cannot wrap at + length.
        if (length > size - at)
            return failed("NAL unit longer than its data");
        static const uint8_t startCode[4] = {0, 0, 0, 1};
        d->stream.insert(d->stream.end(), startCode, startCode + 4);
        d->stream.insert(d->stream.end(), bytes + at, bytes + at + length);
        at += length;
    }
    return ok();
}

// The request a Reduction sets: the exact frame size to scale, the size to scale it to, and
// whether scaling was done.
struct ReductionWanted {
    bool active = false;
    bool applied = false;
    int fullWidth = 0, fullHeight = 0, width = 0, height = 0;
};
// Per thread: a decode sees the request only on the thread that made the Reduction, and sees it
// inactive everywhere else.
thread_local ReductionWanted reduction;

// FFmpeg's free functions take a pointer to the pointer, which these deleters supply.
struct CodecDeleter {
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};

// The decoded picture copied into a libheif image of the same layout.
heif_error toHeifImage(const AVFrame *frame, heif_image **out)
{
    const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    // Only non-RGB, little-endian, unpaletted frames without alpha or hardware surfaces are
    // copied.
    if (!desc || (desc->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BE |
                                 AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM)))
        return failed("unsupported picture layout");
    const int components = desc->nb_components;
    const int depth = desc->comp[0].depth;
    // Samples past 8 bits take 2 bytes each; a 10-bit frame stores each sample in 2.
    const int bytes = depth > 8 ? 2 : 1;
    if ((components != 1 && components != 3) || depth < 8 || depth > 16)
        return failed("unsupported picture layout");
    // Each component must sit alone in plane i, densely packed at one depth, so a row copies as
    // is.
    for (int i = 0; i < components; ++i)
        if (desc->comp[i].depth != depth || desc->comp[i].step != bytes || desc->comp[i].offset != 0 ||
            desc->comp[i].plane != i)
            return failed("unsupported picture layout");
    heif_colorspace colorspace = heif_colorspace_YCbCr;
    heif_chroma chroma;
    if (components == 1) {
        colorspace = heif_colorspace_monochrome;
        chroma = heif_chroma_monochrome;
    } else if (desc->log2_chroma_w == 1 && desc->log2_chroma_h == 1) {
        chroma = heif_chroma_420;
    } else if (desc->log2_chroma_w == 1 && desc->log2_chroma_h == 0) {
        chroma = heif_chroma_422;
    } else if (desc->log2_chroma_w == 0 && desc->log2_chroma_h == 0) {
        chroma = heif_chroma_444;
    } else {
        return failed("unsupported chroma subsampling");
    }
    const int w = frame->width;
    const int h = frame->height;
    heif_image *image = nullptr;
    if (heif_image_create(w, h, colorspace, chroma, &image).code != heif_error_Ok)
        return failed("cannot make the picture");
    // Owned until the end, so every early failure releases it.
    std::unique_ptr<heif_image, decltype(&heif_image_release)> owned(image, heif_image_release);
    const heif_channel channels[3] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int i = 0; i < components; ++i) {
        // Chroma sizes round up: a width of 101 at 4:2:0 gives 51 chroma columns.
        const int pw = i == 0 ? w : AV_CEIL_RSHIFT(w, desc->log2_chroma_w);
        const int ph = i == 0 ? h : AV_CEIL_RSHIFT(h, desc->log2_chroma_h);
        if (heif_image_add_plane(image, channels[i], pw, ph, depth).code != heif_error_Ok)
            return failed("cannot make the picture");
        int stride = 0;
        uint8_t *into = heif_image_get_plane(image, channels[i], &stride);
        if (!into || !frame->data[i])
            return failed("cannot make the picture");
        // Only the picture's bytes are copied from each row; either stride may carry padding
        // beyond them.
        const size_t row = size_t(pw) * size_t(bytes);
        for (int y = 0; y < ph; ++y)
            std::memcpy(into + size_t(y) * size_t(stride), frame->data[i] + ptrdiff_t(y) * frame->linesize[i], row);
    }
    *out = owned.release();
    return ok();
}

heif_error decodeImage(void *decoder, heif_image **out)
{
    auto *d = static_cast<Decoder *>(decoder);
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_HEVC);
    if (!codec)
        return failed("no HEVC decoder");
    std::unique_ptr<AVCodecContext, CodecDeleter> ctx(avcodec_alloc_context3(codec));
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (!ctx || !packet || !frame)
        return failed("out of memory");
    // A whole photo decoded on the reading thread: its rows side by side on
    // every core. The tiles of a larger picture are decoded side by side by
    // libheif's own threads, each tile on one.
    ctx->thread_count = reduction.active ? 0 : 1;
    // A thread count of 0 lets FFmpeg pick the number of slice threads itself.
    ctx->thread_type = FF_THREAD_SLICE;
    // A frame above the reader's pixel limit is refused by FFmpeg rather than allocated.
    ctx->max_pixels = PhotoReader::maxPixels;
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0)
        return failed("cannot open the HEVC decoder");
    // The whole stream goes in one packet; an empty stream has nothing to decode.
    if (d->stream.empty() || av_new_packet(packet.get(), int(d->stream.size())) < 0)
        return failed("no picture data");
    std::memcpy(packet->data, d->stream.data(), d->stream.size());
    if (avcodec_send_packet(ctx.get(), packet.get()) < 0)
        return failed("the picture cannot be decoded");
    // The null packet ends the stream, so the decoder gives out the frame it holds instead of
    // waiting for more input.
    avcodec_send_packet(ctx.get(), nullptr);
    if (avcodec_receive_frame(ctx.get(), frame.get()) < 0)
        return failed("the picture cannot be decoded");
    // Only a frame of exactly the named full size is scaled; any other frame is copied as decoded,
    // and applied stays false.
    if (reduction.active && frame->width == reduction.fullWidth && frame->height == reduction.fullHeight) {
        std::unique_ptr<AVFrame, FrameDeleter> small(av_frame_alloc());
        if (!small)
            return failed("out of memory");
        small->format = frame->format;
        small->width = reduction.width;
        small->height = reduction.height;
        // The pixel format is kept, so toHeifImage sees the same layout; area averaging suits
        // scaling down.
        SwsContext *sws =
            sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), small->width, small->height,
                           AVPixelFormat(small->format), SWS_AREA, nullptr, nullptr, nullptr);
        // FFmpeg's own buffer: aligned and padded for the scaler's vector code.
        const bool scaled =
            sws && av_frame_get_buffer(small.get(), 0) >= 0 &&
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, small->data, small->linesize) > 0;
        // sws_freeContext ignores null, so it runs whether or not the context was made.
        sws_freeContext(sws);
        if (!scaled)
            return failed("the picture cannot be scaled");
        reduction.applied = true;
        return toHeifImage(small.get(), out);
    }
    return toHeifImage(frame.get(), out);
}

heif_decoder_plugin makePlugin()
{
    heif_decoder_plugin p{};
    p.plugin_api_version = 1;
    p.get_plugin_name = [] { return "FFmpeg HEVC"; };
    p.init_plugin = [] {};
    p.deinit_plugin = [] {};
    // Above libheif's own decoders (which ask for 100).
    p.does_support_format = [](heif_compression_format format) { return format == heif_compression_HEVC ? 200 : 0; };
    p.new_decoder = [](void **decoder) {
        // Failures reach the caller as errors; the library's console chatter is not wanted.
        av_log_set_level(AV_LOG_QUIET);
        *decoder = new Decoder;
        return ok();
    };
    p.free_decoder = [](void *decoder) { delete static_cast<Decoder *>(decoder); };
    p.push_data = pushData;
    p.decode_image = decodeImage;
    return p;
}

} // namespace

namespace HeifHevcDecoder {

const heif_decoder_plugin *plugin()
{
    // Built once, on first use; the pointer given to libheif stays valid for the life of the
    // process.
    static const heif_decoder_plugin p = makePlugin();
    return &p;
}

Reduction::Reduction(int fullWidth, int fullHeight, int reducedWidth, int reducedHeight)
{
    // Holds for decodes on this thread from now on; a later Reduction on the same thread
    // overwrites it.
    reduction = {true, false, fullWidth, fullHeight, reducedWidth, reducedHeight};
}

// True once a decode on this thread has scaled a frame since the request was set.
bool Reduction::applied() const { return reduction.applied; }

// Clears the request, so later decodes on this thread run unscaled, on one thread.
Reduction::~Reduction() { reduction = {}; }

} // namespace HeifHevcDecoder
