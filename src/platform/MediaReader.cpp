#include "MediaReader.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <sys/mman.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/cpu.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/macros.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// Demuxer names as FFmpeg knows them; a file in any other container is refused.
constexpr const char *supportedFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts,mpeg,mxf,flv,asf,ogg,dv,"
                                         "wav,w64,mp3,aac,flac,aiff,caf";

QString errorText(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

struct CodecDeleter {
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
struct FrameDeleter {
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
struct PacketDeleter {
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

// Memory for the decoder's pictures. A 1080p picture is 3 MB and the
// decoder's pool holds a few dozen of them, all new memory that the kernel
// hands out page by page on first touch: in 4 kB pages that is 800 page
// faults per picture, and the decoder's threads wait on them (on a fast clip
// they took an eighth of the decode). Here pictures are carved from mappings
// aligned to 2 MB and advised so, which the kernel backs with 2 MB pages where
// the system allows it (its transparent huge pages setting; elsewhere this is
// plain memory). A picture's planes share one buffer.
class PictureMemory {
public:
    PictureMemory() = default;
    PictureMemory(const PictureMemory &) = delete;
    PictureMemory &operator=(const PictureMemory &) = delete;
    // Pictures still held elsewhere keep their memory: the pool ends with the last of them.
    ~PictureMemory() { av_buffer_pool_uninit(&m_pool); }

    // Serves as the decoder's get_buffer2, with the decoder's opaque pointing
    // to this; called from the decoder's threads.
    static int getBuffer(AVCodecContext *c, AVFrame *frame, int flags)
    {
        auto *self = static_cast<PictureMemory *>(c->opaque);
        const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
        constexpr uint64_t special = AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM;
        if (!self || c->codec_type != AVMEDIA_TYPE_VIDEO || !(c->codec->capabilities & AV_CODEC_CAP_DR1) || !desc ||
            (desc->flags & special) || frame->width <= 0 || frame->height <= 0)
            return avcodec_default_get_buffer2(c, frame, flags);
        const AVPixelFormat format = AVPixelFormat(frame->format);
        // Sized and aligned as the library's own pool does it.
        int w = frame->width;
        int h = frame->height;
        int align[AV_NUM_DATA_POINTERS] = {};
        avcodec_align_dimensions2(c, &w, &h, align);
        int linesize[4] = {};
        for (int tries = 0;; ++tries) {
            if (tries > 16 || av_image_fill_linesizes(linesize, format, w) < 0)
                return avcodec_default_get_buffer2(c, frame, flags);
            bool aligned = true;
            for (int i = 0; i < 4; ++i)
                aligned = aligned && (align[i] <= 0 || linesize[i] % align[i] == 0);
            if (aligned)
                break;
            w += w & ~(w - 1);
        }
        const ptrdiff_t strides[4] = {linesize[0], linesize[1], linesize[2], linesize[3]};
        size_t planes[4] = {};
        if (av_image_fill_plane_sizes(planes, format, h, strides) < 0)
            return avcodec_default_get_buffer2(c, frame, flags);
        // Each plane starts aligned and keeps the slack the library's pool
        // gives it, so that a decoder's overreach stays within its own plane.
        constexpr size_t slack = 16 + 64 + AV_INPUT_BUFFER_PADDING_SIZE;
        size_t offsets[4] = {};
        size_t total = 0;
        for (int i = 0; i < 4; ++i) {
            offsets[i] = total;
            if (planes[i])
                total = FFALIGN(total + planes[i] + slack, 64);
        }
        AVBufferRef *buffer = self->take(total);
        if (!buffer)
            return avcodec_default_get_buffer2(c, frame, flags);
        frame->buf[0] = buffer;
        for (int i = 0; i < 4; ++i) {
            frame->data[i] = planes[i] ? buffer->data + offsets[i] : nullptr;
            frame->linesize[i] = planes[i] ? linesize[i] : 0;
        }
        frame->extended_data = frame->data;
        return 0;
    }

private:
    AVBufferRef *take(size_t size)
    {
        const std::lock_guard lock(m_mutex);
        if (size != m_size) {
            // A new picture size: pictures of the old one return to the old
            // pool, which ends when they are all back.
            av_buffer_pool_uninit(&m_pool);
            // Called from the decoder's C code: nothing may throw.
            auto *slabs = new (std::nothrow) Slabs;
            m_pool = slabs ? av_buffer_pool_init2(size, slabs, &Slabs::carve, &Slabs::end) : nullptr;
            if (!m_pool)
                delete slabs;
            m_size = m_pool ? size : 0;
        }
        return m_pool ? av_buffer_pool_get(m_pool) : nullptr;
    }

    // Pictures are carved from mappings of several of them at once (32 MB,
    // or one picture where a picture is larger), so that only the last 2 MB
    // page of a mapping is left partly used. A mapping ends with the last of
    // its pictures.
    struct Slab {
        uint8_t *base = nullptr;
        size_t length = 0;
        std::atomic<int> holders{1}; // its pictures, and the carver while it carves from it
        void release()
        {
            if (--holders == 0) {
                munmap(base, length);
                delete this;
            }
        }
    };
    // A pool's pictures are taken only under the owner's lock (take()), so
    // carving needs no lock of its own.
    struct Slabs {
        Slab *current = nullptr;
        size_t used = 0;

        static AVBufferRef *carve(void *opaque, size_t size)
        {
            auto *self = static_cast<Slabs *>(opaque);
            const size_t stride = (size + smallPage - 1) / smallPage * smallPage;
            if (!self->current || self->used + stride > self->current->length) {
                Slab *slab = map(std::max(slabLength, stride));
                if (!slab)
                    return nullptr;
                if (self->current)
                    self->current->release();
                self->current = slab;
                self->used = 0;
            }
            Slab *slab = self->current;
            AVBufferRef *ref = av_buffer_create(slab->base + self->used, size, &Slabs::give, slab, 0);
            if (!ref)
                return nullptr;
            ++slab->holders;
            self->used += stride;
            return ref;
        }
        static void give(void *slab, uint8_t *) { static_cast<Slab *>(slab)->release(); }
        static void end(void *opaque)
        {
            auto *self = static_cast<Slabs *>(opaque);
            if (self->current)
                self->current->release();
            delete self;
        }
    };

    static constexpr size_t hugePage = size_t(2) << 20;
    static constexpr size_t smallPage = 4096;
    static constexpr size_t slabLength = size_t(32) << 20;

    // Anonymous memory of whole 2 MB pages, starting on a 2 MB boundary.
    static Slab *map(size_t size)
    {
        const size_t length = (size + hugePage - 1) / hugePage * hugePage;
        // Mapped a huge page longer, then trimmed to the boundary.
        void *mapped = mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        const uintptr_t begin = uintptr_t(mapped);
        const uintptr_t start = (begin + hugePage - 1) & ~(uintptr_t(hugePage) - 1);
        if (start > begin)
            munmap(mapped, start - begin);
        if (begin + hugePage > start)
            munmap(reinterpret_cast<void *>(start + length), begin + hugePage - start);
        auto *slab = new (std::nothrow) Slab;
        if (!slab) {
            munmap(reinterpret_cast<void *>(start), length);
            return nullptr;
        }
        slab->base = reinterpret_cast<uint8_t *>(start);
        slab->length = length;
#ifdef MADV_HUGEPAGE
        madvise(slab->base, length, MADV_HUGEPAGE);
#endif
        return slab;
    }

    std::mutex m_mutex;
    AVBufferPool *m_pool = nullptr;
    size_t m_size = 0;
};

// Gives the allocator's free pages back to the system.
void releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// `threads` 0 lets the library choose (one per core for pictures); with
// `pictures`, the decoded pictures are held in its memory.
CodecPtr openDecoder(const AVStream *stream, int threads, PictureMemory *pictures = nullptr)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return {};
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0)
        return {};
    ctx->thread_count = threads;
    ctx->pkt_timebase = stream->time_base;
    if (pictures) {
        ctx->opaque = pictures;
        ctx->get_buffer2 = &PictureMemory::getBuffer;
    }
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0)
        return {};
    return ctx;
}

// The scaler's vector code writes whole blocks past the end of short rows: it
// writes into a buffer with FFmpeg's own row alignment and padding, one per
// thread and reused from frame to frame.
struct ScaledBuffer {
    std::unique_ptr<uint8_t, decltype(&av_free)> data{nullptr, av_free};
    size_t capacity = 0;
    SwsContext *sws = nullptr;
    ~ScaledBuffer() { sws_freeContext(sws); }

    uint8_t *reserve(size_t bytes)
    {
        if (bytes > capacity) {
            data.reset(static_cast<uint8_t *>(av_malloc(bytes)));
            capacity = data ? bytes : 0;
        }
        return data.get();
    }
};

// The frame scaled to fit `maxSide` as RGBX, unturned, in `buffer`: a view
// valid until the buffer's next use; empty when it cannot be made.
MediaReader::PixelView scaleFrame(const AVFrame *frame, int maxSide, SwsContext *&sws, ScaledBuffer &buffer)
{
    const int w = frame->width;
    const int h = frame->height;
    if (w <= 0 || h <= 0)
        return {};
    const double scale = std::min(1.0, double(maxSide) / std::max(w, h));
    const int tw = std::max(1, int(std::lround(w * scale)));
    const int th = std::max(1, int(std::lround(h * scale)));
    sws = sws_getCachedContext(sws, w, h, AVPixelFormat(frame->format), tw, th, AV_PIX_FMT_RGB0, SWS_BILINEAR, nullptr,
                               nullptr, nullptr);
    if (!sws)
        return {};
    const int stride = FFALIGN(tw * 4, 64);
    uint8_t *scaled = buffer.reserve(size_t(stride) * size_t(th + 2) + AV_INPUT_BUFFER_PADDING_SIZE);
    if (!scaled)
        return {};
    uint8_t *dst[4] = {scaled, nullptr, nullptr, nullptr};
    int dstStride[4] = {stride, 0, 0, 0};
    if (sws_scale(sws, frame->data, frame->linesize, 0, h, dst, dstStride) <= 0)
        return {};
    return {scaled, tw, th, stride};
}

// As scaleFrame, copied into an image and turned upright by `turn` degrees clockwise.
QImage convertFrame(const AVFrame *frame, int maxSide, double turn, ScaledBuffer &buffer)
{
    const MediaReader::PixelView view = scaleFrame(frame, maxSide, buffer.sws, buffer);
    if (!view.data)
        return {};
    QImage image(view.width, view.height, QImage::Format_RGBX8888);
    if (image.isNull())
        return {};
    for (int y = 0; y < view.height; ++y)
        std::memcpy(image.scanLine(y), view.data + size_t(y) * view.stride, size_t(view.width) * 4);
    if (turn != 0)
        image = image.transformed(QTransform().rotate(turn));
    return image;
}

// Whether a packet holds a picture that no other picture refers to, read
// from the first picture slice's header: H.264 and HEVC only, in either the
// length-prefixed form of MP4 and Matroska or the start codes of MPEG-TS.
// Nothing for other codecs or a packet that cannot be read: such a picture is
// treated as a reference.
class ReferenceProbe {
public:
    explicit ReferenceProbe(const AVCodecParameters *par) : m_codec(par ? par->codec_id : AV_CODEC_ID_NONE)
    {
        // A length-prefixed stream says so in its configuration record.
        if (par && par->extradata_size >= 5 && par->extradata[0] == 1) {
            if (m_codec == AV_CODEC_ID_H264)
                m_lengthSize = (par->extradata[4] & 3) + 1;
            else if (m_codec == AV_CODEC_ID_HEVC && par->extradata_size >= 23)
                m_lengthSize = (par->extradata[21] & 3) + 1;
        }
    }

    std::optional<bool> isDisposable(const AVPacket *p) const
    {
        if ((m_codec != AV_CODEC_ID_H264 && m_codec != AV_CODEC_ID_HEVC) || !p || !p->data)
            return std::nullopt;
        const uint8_t *data = p->data;
        const size_t size = size_t(std::max(p->size, 0));
        size_t at = 0;
        while (at < size) {
            size_t start = 0, end = 0;
            if (m_lengthSize > 0) {
                if (at + size_t(m_lengthSize) > size)
                    return std::nullopt;
                size_t length = 0;
                for (int i = 0; i < m_lengthSize; ++i)
                    length = (length << 8) | data[at + size_t(i)];
                start = at + size_t(m_lengthSize);
                end = start + length;
                if (length == 0 || end > size)
                    return std::nullopt;
            } else {
                // Annex B: the unit starts after 00 00 01 and ends at the next one.
                while (at + 3 <= size && !(data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 1))
                    ++at;
                if (at + 3 > size)
                    return std::nullopt;
                start = at + 3;
                end = start;
                while (end + 3 <= size && !(data[end] == 0 && data[end + 1] == 0 && data[end + 2] <= 1))
                    ++end;
                if (end + 3 > size)
                    end = size;
            }
            if (start < end) {
                if (const auto verdict = slice(data[start]))
                    return verdict;
            }
            at = end;
        }
        return std::nullopt;
    }

private:
    // Nothing when the unit is not a picture slice.
    std::optional<bool> slice(uint8_t header) const
    {
        if (m_codec == AV_CODEC_ID_H264) {
            const int type = header & 0x1f;
            if (type != 1 && type != 5)
                return std::nullopt;
            return ((header >> 5) & 3) == 0;
        }
        const int type = (header >> 1) & 0x3f;
        if (type > 31)
            return std::nullopt;
        // Even types up to 14 are the sub-layer non-reference pictures, as
        // the decoder's own skipping judges them.
        return type <= 14 && type % 2 == 0;
    }

    AVCodecID m_codec;
    int m_lengthSize = 0; // 0: start codes
};

// Whether the last picture of track `pid` in an MPEG-TS file was cut off
// (a card pulled while the camera was writing, a copy that stopped): the
// demuxer cannot tell, since a camera's video PES packets do not state their
// length, and hands the cut picture over as if whole.
//
// A PES packet ends where the next one of its track starts, or, at the end
// of a file, in a transport packet that its stuffing pads out: a packet in
// the middle of a PES is always full. So the track's last transport packet
// says whether the file ends on a whole picture. (A PES that happens to fill
// its last packet exactly needs no stuffing; such a last picture is left out
// too, which costs one frame at the very end.) A partial transport packet at
// the end is not read by the demuxer and does not count.
bool transportEndsMidPicture(const QString &path, int pid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Far more than the other tracks write between two of a picture's packets.
    constexpr qint64 tailBytes = qint64(4) << 20;
    const qint64 from = std::max<qint64>(0, file.size() - tailBytes);
    if (!file.seek(from))
        return false;
    const QByteArray tail = file.read(file.size() - from);
    const auto *bytes = reinterpret_cast<const uint8_t *>(tail.constData());
    const qsizetype n = tail.size();
    constexpr int tsSize = 188;
    // Plain 188-byte packets, 192 with a time code in front (M2TS, AVCHD),
    // 204 with error correction behind.
    for (const int packet : {188, 192, 204}) {
        const int sync = packet == 192 ? 4 : 0;
        for (int start = 0; start < packet; ++start) {
            const qsizetype whole = (n - start) / packet;
            if (whole < 8)
                break;
            auto at = [&](qsizetype i) { return bytes + start + i * packet + sync; };
            bool aligned = true;
            for (qsizetype i = 0; i < std::min<qsizetype>(whole, 32) && aligned; ++i)
                aligned = at(i)[0] == 0x47 && at(whole - 1 - i)[0] == 0x47;
            if (!aligned)
                continue;
            const uint8_t *last = nullptr;
            for (qsizetype i = 0; i < whole; ++i) {
                const uint8_t *p = at(i);
                const int id = ((p[1] & 0x1f) << 8) | p[2];
                const bool payload = (p[3] >> 4) & 1;
                if (p[0] == 0x47 && id == pid && payload)
                    last = p;
            }
            if (!last)
                return false;
            if (!((last[3] >> 4) & 2))
                return true; // no adaptation field: a full packet
            // An empty adaptation field is one byte of stuffing; otherwise
            // whatever its fields leave of it is.
            const int length = last[4];
            if (length == 0)
                return false;
            const uint8_t flags = last[5];
            int used = 1 + (flags & 0x10 ? 6 : 0) + (flags & 0x08 ? 6 : 0) + (flags & 0x04 ? 1 : 0);
            if ((flags & 0x02) && 5 + used < tsSize)
                used += 1 + last[5 + used];
            if ((flags & 0x01) && 5 + used < tsSize)
                used += 1 + last[5 + used];
            return length <= used;
        }
    }
    return false;
}

using SoundChunk = std::function<void(const float *samples, int frames, int channels, int sampleRate)>;

// One sound track decoded to interleaved float samples, packet by packet, up
// to a length.
class SoundDecoder {
public:
    SoundDecoder() = default;
    SoundDecoder(const SoundDecoder &) = delete;
    SoundDecoder &operator=(const SoundDecoder &) = delete;
    ~SoundDecoder()
    {
        swr_free(&m_swr);
        av_channel_layout_uninit(&m_layout);
    }

    bool open(const AVStream *st, double maxSeconds, SoundChunk onChunk)
    {
        m_ctx = openDecoder(st, 1);
        if (!m_ctx)
            return false;
        if (m_ctx->ch_layout.nb_channels > 0)
            av_channel_layout_copy(&m_layout, &m_ctx->ch_layout);
        else
            av_channel_layout_default(&m_layout, 1);
        m_channels = m_layout.nb_channels;
        m_rate = m_ctx->sample_rate;
        if (swr_alloc_set_opts2(&m_swr, &m_layout, AV_SAMPLE_FMT_FLT, m_rate, &m_layout, m_ctx->sample_fmt, m_rate, 0,
                                nullptr) < 0 ||
            swr_init(m_swr) < 0)
            return false;
        m_frame.reset(av_frame_alloc());
        if (!m_frame)
            return false;
        m_limit = int64_t(std::max(0.0, maxSeconds) * m_rate);
        m_onChunk = std::move(onChunk);
        m_open = true;
        return true;
    }

    bool isOpen() const { return m_open; }
    bool wantsMore() const { return m_open && m_delivered < m_limit; }

    // A packet of the track; nothing at the end of the file, to flush.
    void feed(const AVPacket *packet)
    {
        if (!wantsMore())
            return;
        if (avcodec_send_packet(m_ctx.get(), packet) < 0 && packet)
            return;
        while (wantsMore() && avcodec_receive_frame(m_ctx.get(), m_frame.get()) >= 0) {
            deliver(m_frame.get());
            av_frame_unref(m_frame.get());
        }
        if (!packet && wantsMore())
            deliver(nullptr); // what the resampler still holds
    }

private:
    void deliver(const AVFrame *f)
    {
        const int out = swr_get_out_samples(m_swr, f ? f->nb_samples : 0);
        if (out <= 0)
            return;
        m_buffer.resize(size_t(out) * m_channels);
        uint8_t *dst = reinterpret_cast<uint8_t *>(m_buffer.data());
        const int got = swr_convert(m_swr, &dst, out, f ? const_cast<const uint8_t **>(f->extended_data) : nullptr,
                                    f ? f->nb_samples : 0);
        if (got <= 0)
            return;
        const int usable = int(std::min<int64_t>(got, m_limit - m_delivered));
        if (usable > 0)
            m_onChunk(m_buffer.data(), usable, m_channels, m_rate);
        m_delivered += std::max(usable, 0);
    }

    CodecPtr m_ctx;
    FramePtr m_frame;
    SwrContext *m_swr = nullptr;
    AVChannelLayout m_layout{};
    int m_channels = 1;
    int m_rate = 0;
    int64_t m_limit = 0;
    int64_t m_delivered = 0;
    std::vector<float> m_buffer;
    SoundChunk m_onChunk;
    bool m_open = false;
};

} // namespace

struct MediaReader::Impl {
    AVFormatContext *fmt = nullptr;
    int video = -1;
    int audio = -1;
    double readEnd = std::numeric_limits<double>::quiet_NaN();
    ScaledBuffer scaler;
    // An MPEG-TS file cut inside its last picture (transportEndsMidPicture):
    // the demuxer hands that picture over as if whole, and how the decoder
    // fills in what is missing depends on its threads (their number, and
    // which of them gets there first), so the picture is left out.
    bool endsMidPicture = false;
    std::deque<PacketPtr> ahead; // read past a picture to see whether it was the last

    ~Impl() { avformat_close_input(&fmt); }

    // The next packet of the tracks in use, as av_read_frame gives it, but
    // for the cut last picture of a file that ends mid-packet.
    int readPacket(AVPacket *into)
    {
        int rc = 0;
        if (!ahead.empty()) {
            av_packet_move_ref(into, ahead.front().get());
            ahead.pop_front();
        } else {
            rc = av_read_frame(fmt, into);
        }
        if (rc < 0 || !endsMidPicture || into->stream_index != video || !fmt->pb || !avio_feof(fmt->pb))
            return rc;
        bool more =
            std::any_of(ahead.begin(), ahead.end(), [this](const PacketPtr &p) { return p->stream_index == video; });
        while (!more) {
            PacketPtr next(av_packet_alloc());
            if (!next || av_read_frame(fmt, next.get()) < 0)
                break;
            more = next->stream_index == video;
            ahead.push_back(std::move(next));
        }
        if (more)
            return rc;
        av_packet_unref(into);
        return readPacket(into);
    }

    const AVStream *videoStream() const { return video >= 0 ? fmt->streams[video] : nullptr; }

    // Clockwise quarter turns the player applies, from the display matrix.
    double rotation() const
    {
        const AVStream *st = videoStream();
        if (!st)
            return 0;
        size_t size = 0;
        const uint8_t *matrix = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &size);
        if (!matrix || size < 9 * sizeof(int32_t))
            return 0;
        const double ccw = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
        if (std::isnan(ccw))
            return 0;
        double cw = std::fmod(-ccw, 360.0);
        if (cw < 0)
            cw += 360;
        return std::round(cw / 90.0) * 90.0;
    }

    double startOf(const AVStream *st) const
    {
        return st->start_time != AV_NOPTS_VALUE ? st->start_time * av_q2d(st->time_base) : 0.0;
    }

    QImage toImage(const AVFrame *frame, int maxSide) { return convertFrame(frame, maxSide, rotation(), scaler); }
};

MediaReader::MediaReader() : d(new Impl)
{
    // Failures reach the user as errors; the library's own console chatter is not wanted.
    av_log_set_level(AV_LOG_QUIET);
}
MediaReader::~MediaReader() { delete d; }

bool MediaReader::open(const QString &path, QString *error)
{
    // Only the local file itself: no network, no playlists or concatenation
    // lists that would open other files, only the containers a camera or a
    // sound recorder writes.
    // A pipe or device would hold the open, or a read, for good.
    if (!RegularFile::isRegular(path)) {
        if (error)
            *error = QStringLiteral("not a regular file");
        return false;
    }
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", supportedFormats, 0);
    const QByteArray url = "file:" + QFileInfo(path).absoluteFilePath().toUtf8();
    int rc = avformat_open_input(&d->fmt, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc >= 0)
        rc = avformat_find_stream_info(d->fmt, nullptr);
    if (rc < 0) {
        if (error)
            *error = errorText(rc);
        return false;
    }
    d->video = av_find_best_stream(d->fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // Cover art is a picture attached to the file, not a video track.
    if (d->video >= 0 && (d->fmt->streams[d->video]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        d->video = -1;
    d->audio = av_find_best_stream(d->fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // The transport stream demuxer names each track by its packet id.
    d->endsMidPicture = d->video >= 0 && strcmp(d->fmt->iformat->name, "mpegts") == 0 &&
                        transportEndsMidPicture(path, d->fmt->streams[d->video]->id);
    return true;
}

double MediaReader::duration() const
{
    if (d->fmt->duration != AV_NOPTS_VALUE && d->fmt->duration > 0)
        return double(d->fmt->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < d->fmt->nb_streams; ++i) {
        const AVStream *st = d->fmt->streams[i];
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
            return st->duration * av_q2d(st->time_base);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double MediaReader::videoDuration() const
{
    const AVStream *st = d->videoStream();
    if (!st || st->duration == AV_NOPTS_VALUE || st->duration <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    return st->duration * av_q2d(st->time_base);
}

double MediaReader::videoReadEnd() const { return d->readEnd; }

bool MediaReader::hasVideo() const { return d->video >= 0; }

std::int64_t MediaReader::pictureBytes() const
{
    const AVStream *st = d->videoStream();
    if (!st || st->codecpar->format < 0)
        return 0;
    const int bytes =
        av_image_get_buffer_size(AVPixelFormat(st->codecpar->format), st->codecpar->width, st->codecpar->height, 1);
    return std::max(bytes, 0);
}
bool MediaReader::hasAudio() const { return d->audio >= 0; }

QSize MediaReader::displaySize() const
{
    const AVStream *st = d->videoStream();
    if (!st)
        return {};
    const QSize coded(st->codecpar->width, st->codecpar->height);
    return std::fmod(d->rotation(), 180.0) != 0 ? coded.transposed() : coded;
}

double MediaReader::nominalFps() const
{
    const AVStream *st = d->videoStream();
    if (!st || st->avg_frame_rate.num <= 0 || st->avg_frame_rate.den <= 0)
        return 0;
    return av_q2d(st->avg_frame_rate);
}

std::optional<std::uint32_t> MediaReader::codecTag() const
{
    const AVStream *st = d->videoStream();
    if (!st || st->codecpar->codec_tag == 0)
        return std::nullopt;
    // FFmpeg keeps the first character in the lowest byte.
    const std::uint32_t t = st->codecpar->codec_tag;
    return ((t & 0xff) << 24) | ((t & 0xff00) << 8) | ((t >> 8) & 0xff00) | (t >> 24);
}

QString MediaReader::codecName() const
{
    const AVStream *st = d->videoStream();
    if (!st)
        return {};
    switch (st->codecpar->codec_id) {
    case AV_CODEC_ID_H264:
        return QStringLiteral("H.264");
    case AV_CODEC_ID_HEVC:
        return QStringLiteral("HEVC");
    case AV_CODEC_ID_PRORES:
        return QStringLiteral("ProRes");
    case AV_CODEC_ID_MPEG2VIDEO:
        return QStringLiteral("MPEG-2");
    case AV_CODEC_ID_MPEG4:
        return QStringLiteral("MPEG-4");
    case AV_CODEC_ID_MJPEG:
        return QStringLiteral("Motion JPEG");
    case AV_CODEC_ID_DNXHD:
        return QStringLiteral("DNxHD");
    case AV_CODEC_ID_VP8:
        return QStringLiteral("VP8");
    case AV_CODEC_ID_VP9:
        return QStringLiteral("VP9");
    case AV_CODEC_ID_AV1:
        return QStringLiteral("AV1");
    default:
        break;
    }
    // Others by the decoder's short name, which is plain lower-case ASCII.
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(st->codecpar->codec_id);
    if (!descriptor || !descriptor->name)
        return {};
    QString name = QString::fromLatin1(descriptor->name).toUpper();
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7e; });
    return name;
}

QList<MediaMetadataItem> MediaReader::metadata() const
{
    QList<MediaMetadataItem> items;
    auto collect = [&items](const AVDictionary *dict, const QString &prefix) {
        const AVDictionaryEntry *e = nullptr;
        while ((e = av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX))) {
            const QString key = QString::fromUtf8(e->key);
            const QString lower = key.toLower();
            QString common;
            if (lower == u"make" || lower == u"model" || lower == u"software")
                common = lower;
            else if (lower == u"encoder")
                common = QStringLiteral("software");
            items.append({prefix + key, common, QString::fromUtf8(e->value)});
        }
    };
    collect(d->fmt->metadata, QStringLiteral("format/"));
    for (unsigned i = 0; i < d->fmt->nb_streams; ++i)
        collect(d->fmt->streams[i]->metadata, QStringLiteral("stream%1/").arg(i));
    return items;
}

bool MediaReader::framesAt(const std::vector<std::int64_t> &ascendingMs, int maxSide, double tolerance,
                           const std::function<void(std::int64_t, std::optional<Frame>)> &onResult)
{
    return decodeAt(ascendingMs, tolerance, [&](std::int64_t ms, const AVFrame *f, double t) {
        QImage image = f ? d->toImage(f, maxSide) : QImage();
        if (image.isNull())
            onResult(ms, std::nullopt);
        else
            onResult(ms, Frame{std::move(image), t});
    });
}

namespace {
// One scaler and one buffer per thread, kept for the thread's later frames.
ScaledBuffer &threadScaler()
{
    thread_local ScaledBuffer scaler;
    return scaler;
}
} // namespace

QImage MediaReader::PendingFrame::image(int maxSide) const
{
    if (!m_frame)
        return {};
    return convertFrame(m_frame.get(), maxSide, m_turn, threadScaler());
}

MediaReader::PixelView MediaReader::PendingFrame::pixels(int maxSide) const
{
    if (!m_frame)
        return {};
    ScaledBuffer &scaler = threadScaler();
    return scaleFrame(m_frame.get(), maxSide, scaler.sws, scaler);
}

bool MediaReader::framesAtDeferred(const std::vector<std::int64_t> &ascendingMs, double tolerance,
                                   const std::function<void(std::int64_t, std::optional<PendingFrame>)> &onResult,
                                   SoundSink *sound)
{
    const double turn = d->rotation();
    return decodeAt(
        ascendingMs, tolerance,
        [&](std::int64_t ms, const AVFrame *f, double t) {
            AVFrame *copy = f ? av_frame_clone(f) : nullptr;
            if (!copy)
                return onResult(ms, std::nullopt);
            PendingFrame pending;
            pending.time = t;
            pending.m_frame = std::shared_ptr<const AVFrame>(copy, [](const AVFrame *p) {
                AVFrame *owned = const_cast<AVFrame *>(p);
                av_frame_free(&owned);
            });
            pending.m_turn = turn;
            onResult(ms, std::move(pending));
        },
        sound);
}

bool MediaReader::decodeAt(const std::vector<std::int64_t> &ascendingMs, double tolerance,
                           const std::function<void(std::int64_t, const AVFrame *, double)> &onResult,
                           SoundSink *soundSink)
{
    size_t next = 0;
    auto failRest = [&] {
        for (; next < ascendingMs.size(); ++next)
            onResult(ascendingMs[next], nullptr, 0);
    };
    AVStream *st = d->video >= 0 ? d->fmt->streams[d->video] : nullptr;
    // The library picks the thread count (one per core), except for pictures
    // larger than 1080p: each frame thread holds pictures of its own, and a
    // 4K decode with one per core needs more memory (370 MB for the plain
    // decode on 8 cores) than the whole review is allowed.
    const bool large = st && int64_t(st->codecpar->width) * st->codecpar->height > 1920 * 1088;
    // H.264 streams whose pictures are never reordered (no B-frames) get at
    // most six: every picture refers to the one before it, so the decoder's
    // threads take pictures one after another, each waiting on the rows of
    // the last, and threads past six only wait (measured on 1080p with eight
    // cores: a baseline and a High-profile clip each decode faster with six
    // than with nine) while holding pictures and tables of their own and
    // taking turns on the cores with the measuring of frames.
    const bool chained = st && st->codecpar->video_delay == 0 && st->codecpar->codec_id == AV_CODEC_ID_H264;
    int threads = large ? 4 : chained ? std::min(6, av_cpu_count() + 1) : 0;
    // A process told to use fewer threads than the machine has cores
    // (lomvu-analyse --threads) decodes with no more than that either.
    if (const int budget = QThreadPool::globalInstance()->maxThreadCount(); budget > 0 && budget < av_cpu_count())
        threads = threads == 0 ? budget : std::min(threads, budget);
    // Outlives the decoder, whose pictures it holds. Pictures larger than
    // 1080p take their memory as the library gives it: their decode outweighs
    // its page faults, and in mappings of their own the review's peak memory
    // came out 10 to 20 MB higher.
    PictureMemory pictures;
    CodecPtr ctx = st ? openDecoder(st, threads, large ? nullptr : &pictures) : CodecPtr();
    // Those pictures come from the allocator's heaps: glibc serves a block
    // from a mapping of its own only above a threshold that it raises to the
    // size of the largest such block freed, and opening the file decoded and
    // freed a few pictures to learn about the stream. So the decoder's
    // planes, and a 100 Mbit/s clip's packets of up to megabytes, are carved
    // from the heaps that the measuring threads share too, where what is
    // freed between blocks still in use stays resident: by the end of a 60 s
    // 4K H.264 clip that was 50 MB, more than the frames' own measuring
    // takes. It is handed back every few pictures (each time costs page
    // faults when the memory is used again: after every picture the review
    // of that clip took a sixth longer, after every fourth it kept the same
    // peak).
    const bool releaseAfterPictures = large;
    constexpr int releaseEvery = 4;
    int sinceRelease = 0;
    PacketPtr packet(av_packet_alloc());
    FramePtr decoded(av_frame_alloc());
    FramePtr held(av_frame_alloc());
    if (!ctx || !packet || !decoded || !held) {
        failRest();
        return false;
    }
    // The sound is decoded from the same packets as they pass.
    SoundDecoder sound;
    if (soundSink && d->audio >= 0)
        soundSink->decoded = sound.open(d->fmt->streams[d->audio], soundSink->maxSeconds, soundSink->onChunk);
    const bool withSound = sound.isOpen();

    // Only the tracks in use are read.
    for (unsigned i = 0; i < d->fmt->nb_streams; ++i)
        d->fmt->streams[i]->discard =
            int(i) == d->video || (withSound && int(i) == d->audio) ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const double start = d->startOf(st);
    const double tb = av_q2d(st->time_base);
    const double frameSpan = st->avg_frame_rate.num > 0 ? 1.0 / av_q2d(st->avg_frame_rate) : 0.05;
    bool hasHeld = false;
    bool anyPicture = false;
    double heldTime = 0;
    double decodedUpTo = -1; // time of the last decoded frame
    d->readEnd = std::numeric_limits<double>::quiet_NaN();
    d->ahead.clear();
    auto readUpTo = [this](double end) {
        if (std::isfinite(end) && !(end <= d->readEnd))
            d->readEnd = end;
    };

    auto deliverFrame = [&](const AVFrame *f, double t) {
        onResult(ascendingMs[next], f, t);
        ++next;
    };
    // A new frame at time t settles every request shown before it.
    auto settle = [&](const AVFrame *f, double t) {
        while (next < ascendingMs.size()) {
            const double r = ascendingMs[next] / 1000.0;
            if (r >= t - 1e-6)
                break;
            // The frame shown at the wanted time; else the next one when it
            // is within the tolerance and the shown one is not (pictures
            // left undecoded leave gaps); else the shown one if it was on
            // screen until nearly then.
            if (hasHeld && r - heldTime <= tolerance)
                deliverFrame(held.get(), heldTime);
            else if (t - r <= tolerance)
                deliverFrame(f, t);
            else if (hasHeld && r - heldTime <= tolerance + frameSpan)
                deliverFrame(held.get(), heldTime);
            else
                onResult(ascendingMs[next++], nullptr, 0);
        }
    };
    auto take = [&](AVFrame *f) {
        const int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE)
            return;
        const double t = pts * tb - start;
        settle(f, t);
        readUpTo(t + frameSpan);
        av_frame_unref(held.get());
        av_frame_move_ref(held.get(), f);
        hasHeld = true;
        heldTime = t;
        decodedUpTo = t;
        anyPicture = true;
        if (releaseAfterPictures && ++sinceRelease == releaseEvery) {
            releaseFreeMemory();
            sinceRelease = 0;
        }
    };
    // Everything the decoder has ready. A picture that failed to decode is
    // passed over, not taken as the end: with frame threads the decoder
    // reports it in the place of one picture and still holds those after
    // it, so stopping there would lose them, and how many depends on the
    // number of threads, that is on the machine.
    constexpr int maxFailures = 1000; // a stream of nothing but broken pictures still ends
    int failures = 0;
    auto drain = [&] {
        for (;;) {
            const int rc = avcodec_receive_frame(ctx.get(), decoded.get());
            if (rc >= 0) {
                failures = 0;
                take(decoded.get());
            } else if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF || rc == AVERROR(EINVAL) || rc == AVERROR(ENOMEM) ||
                       ++failures > maxFailures)
                return;
        }
    };
    // A packet the decoder cannot take yet is given again once its ready
    // pictures are out, rather than dropped.
    auto send = [&](const AVPacket *p) {
        int rc = avcodec_send_packet(ctx.get(), p);
        if (rc == AVERROR(EAGAIN)) {
            drain();
            rc = avcodec_send_packet(ctx.get(), p);
        }
        drain();
        return rc;
    };
    auto packetTime = [&](const AVPacket *p) {
        const int64_t ts = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
        return ts == AV_NOPTS_VALUE ? std::numeric_limits<double>::quiet_NaN() : ts * tb - start;
    };
    // The keyframe at or before a time, from the container's index; nothing
    // when the file has no index to ask.
    auto keyframeAtOrBefore = [&](double t) -> std::optional<double> {
        const int i = av_index_search_timestamp(st, int64_t(std::floor((t + start) / tb)), AVSEEK_FLAG_BACKWARD);
        const AVIndexEntry *entry = i >= 0 ? avformat_index_get_entry(st, i) : nullptr;
        if (!entry)
            return std::nullopt;
        return entry->timestamp * tb - start;
    };

    // With the sound read along, a stretch no picture is wanted from is not
    // crossed by a seek but passed over: its pictures are read, not decoded,
    // and decoding starts again at the keyframe before the next wanted time
    // (from the index; without one, pictures are kept from the last keyframe
    // seen until a wanted time comes near).
    bool passing = false;
    double passUntil = 0;
    std::optional<double> passKey;
    double sentUpTo = -1; // time of the last picture handed to the decoder
    std::vector<PacketPtr> sinceKeyframe;
    // Pictures that no other picture refers to (most B-frames of a camera's
    // file) are left undecoded wherever a wanted time can take a reference
    // picture within the tolerance instead: with 12 wanted times a second,
    // a camera clip's motion frames need none of them.
    const ReferenceProbe probe(st->codecpar);
    std::deque<double> references; // recent reference pictures sent to the decoder
    auto replaceable = [&](double t) {
        for (size_t i = next; i < ascendingMs.size(); ++i) {
            const double r = ascendingMs[i] / 1000.0;
            if (r > t + tolerance)
                break;
            if (r < t - tolerance)
                continue;
            if (std::none_of(references.begin(), references.end(),
                             [&](double ref) { return std::abs(ref - r) <= tolerance; }))
                return false;
        }
        return true;
    };
    auto sendPicture = [&](AVPacket *p) {
        ctx->skip_frame = AVDISCARD_DEFAULT;
        const double shown = p->pts != AV_NOPTS_VALUE ? p->pts * tb - start : std::numeric_limits<double>::quiet_NaN();
        const std::optional<bool> disposable = probe.isDisposable(p);
        if (disposable != true && std::isfinite(shown)) {
            references.push_back(shown);
            if (references.size() > 16)
                references.pop_front();
        }
        // A picture that no other picture refers to is decoded only near a
        // wanted time, and there only when no reference picture can stand in.
        if (next < ascendingMs.size() && std::isfinite(shown) &&
            (ascendingMs[next] / 1000.0 - shown > tolerance + 2 * frameSpan ||
             (disposable == true && replaceable(shown))))
            ctx->skip_frame = AVDISCARD_NONREF;
        const double t = packetTime(p);
        if (t > sentUpTo)
            sentUpTo = t;
        send(p);
    };
    auto startPassing = [&](double from, std::optional<double> key) {
        // What the decoder holds is finished first: those pictures come before the stretch.
        send(nullptr);
        avcodec_flush_buffers(ctx.get());
        hasHeld = false;
        passing = true;
        passUntil = from;
        passKey = key;
        sinceKeyframe.clear();
    };
    auto resume = [&] {
        passing = false;
        for (PacketPtr &kept : sinceKeyframe)
            sendPicture(kept.get());
        sinceKeyframe.clear();
    };
    auto pass = [&](AVPacket *p) {
        const double t = packetTime(p);
        const bool keyframe = p->flags & AV_PKT_FLAG_KEY;
        // With the keyframe known from the index, nothing before it is kept:
        // a long GOP of a camera's 4K file is over a hundred megabytes.
        if (passKey && !(t >= *passKey - frameSpan))
            return;
        if (keyframe)
            sinceKeyframe.clear();
        if (keyframe || !sinceKeyframe.empty()) {
            PacketPtr kept(av_packet_clone(p));
            if (kept)
                sinceKeyframe.push_back(std::move(kept));
        }
        if (sinceKeyframe.empty())
            return;
        if ((keyframe && passKey && t >= *passKey - frameSpan) || t >= passUntil)
            resume();
    };

    constexpr double unindexedSeekMargin = 2.0;
    size_t seekedFor = ascendingMs.size();
    while (next < ascendingMs.size() || sound.wantsMore()) {
        // Seek only when decoding can start at a keyframe past what is decoded
        // already; otherwise decoding forward is cheaper. Without an index, long
        // gaps are crossed by a seek.
        const double from = next < ascendingMs.size() ? ascendingMs[next] / 1000.0 - tolerance : 0;
        if (next < ascendingMs.size() && !passing && seekedFor != next && from > decodedUpTo + frameSpan) {
            const std::optional<double> key = keyframeAtOrBefore(from);
            // Reading along, what was read is gone: only a keyframe still ahead helps.
            const double reached = withSound ? std::max(decodedUpTo, sentUpTo) : decodedUpTo;
            const bool worth = key ? *key > reached + frameSpan : from - std::max(reached, 0.0) > 3.0;
            if (worth) {
                seekedFor = next;
                if (withSound) {
                    startPassing(from, key);
                    decodedUpTo = key ? *key - frameSpan : from - frameSpan;
                } else {
                    // Without an index (MPEG-TS) the demuxer seeks by its
                    // clock to a point near the time, and decoding starts at
                    // the first keyframe after it, which may lie past the
                    // wanted time: a margin of a camera's longest GOP keeps
                    // it before.
                    const double target = key ? from : std::max(from - unindexedSeekMargin, 0.0);
                    if (av_seek_frame(d->fmt, d->video, int64_t(std::floor((target + start) / tb)),
                                      AVSEEK_FLAG_BACKWARD) >= 0) {
                        d->ahead.clear();
                        avcodec_flush_buffers(ctx.get());
                        hasHeld = false;
                        decodedUpTo = key ? *key - frameSpan : target - frameSpan;
                    }
                }
            }
        }
        const int rc = d->readPacket(packet.get());
        if (rc < 0) {
            // End of file: flush what the decoders still hold.
            if (passing)
                resume();
            send(nullptr);
            sound.feed(nullptr);
            break;
        }
        if (packet->stream_index == d->video) {
            // Pictures passed over were still read: they count for the length read.
            if (packet->pts != AV_NOPTS_VALUE)
                readUpTo((packet->pts + std::max<int64_t>(packet->duration, 0)) * tb - start);
            // Once every wanted picture is out, only the sound is still read.
            if (next < ascendingMs.size()) {
                if (passing)
                    pass(packet.get());
                else
                    sendPicture(packet.get());
            }
        } else if (withSound && packet->stream_index == d->audio) {
            sound.feed(packet.get());
        }
        av_packet_unref(packet.get());
    }
    // Requests past the last frame take it while it is still on screen.
    while (next < ascendingMs.size()) {
        const double r = ascendingMs[next] / 1000.0;
        if (hasHeld && r - heldTime <= tolerance + frameSpan && r >= heldTime - tolerance)
            deliverFrame(held.get(), heldTime);
        else
            onResult(ascendingMs[next++], nullptr, 0);
    }
    // A file cut before its first whole picture has a track and a length,
    // but nothing to show.
    return anyPicture;
}

bool MediaReader::readAudio(double maxSeconds, const std::function<void(const float *, int, int, int)> &onChunk)
{
    if (d->audio < 0)
        return false;
    SoundDecoder sound;
    if (!sound.open(d->fmt->streams[d->audio], maxSeconds, onChunk))
        return false;
    if (av_seek_frame(d->fmt, -1, d->fmt->start_time != AV_NOPTS_VALUE ? d->fmt->start_time : 0, AVSEEK_FLAG_BACKWARD) <
        0) {
        // A file that cannot seek has not been read yet when only sound is wanted.
    }
    // Only the sound track's packets are read: the demuxer skips the pictures.
    for (unsigned i = 0; i < d->fmt->nb_streams; ++i)
        d->fmt->streams[i]->discard = int(i) == d->audio ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        return false;
    while (sound.wantsMore()) {
        if (av_read_frame(d->fmt, packet.get()) < 0) {
            sound.feed(nullptr);
            break;
        }
        if (packet->stream_index == d->audio)
            sound.feed(packet.get());
        av_packet_unref(packet.get());
    }
    return true;
}
