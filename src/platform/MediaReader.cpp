#include "MediaReader.h"

#include <QFileInfo>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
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

CodecPtr openDecoder(const AVStream *stream)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return {};
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0)
        return {};
    // Frame threads multiply the decoder's memory: a few are as fast while the
    // frames' own measurements keep the other cores busy.
    ctx->thread_count = 4;
    ctx->pkt_timebase = stream->time_base;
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
    sws = sws_getCachedContext(sws, w, h, AVPixelFormat(frame->format), tw, th, AV_PIX_FMT_RGB0, SWS_BILINEAR,
                               nullptr, nullptr, nullptr);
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

} // namespace

struct MediaReader::Impl {
    AVFormatContext *fmt = nullptr;
    int video = -1;
    int audio = -1;
    ScaledBuffer scaler;

    ~Impl() { avformat_close_input(&fmt); }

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

bool MediaReader::hasVideo() const { return d->video >= 0; }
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
                                   const std::function<void(std::int64_t, std::optional<PendingFrame>)> &onResult)
{
    const double turn = d->rotation();
    return decodeAt(ascendingMs, tolerance, [&](std::int64_t ms, const AVFrame *f, double t) {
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
    });
}

bool MediaReader::decodeAt(const std::vector<std::int64_t> &ascendingMs, double tolerance,
                           const std::function<void(std::int64_t, const AVFrame *, double)> &onResult)
{
    size_t next = 0;
    auto failRest = [&] {
        for (; next < ascendingMs.size(); ++next)
            onResult(ascendingMs[next], nullptr, 0);
    };
    AVStream *st = d->video >= 0 ? d->fmt->streams[d->video] : nullptr;
    CodecPtr ctx = st ? openDecoder(st) : CodecPtr();
    PacketPtr packet(av_packet_alloc());
    FramePtr decoded(av_frame_alloc());
    FramePtr held(av_frame_alloc());
    if (!ctx || !packet || !decoded || !held) {
        failRest();
        return false;
    }

    // Only the video track's packets are read.
    for (unsigned i = 0; i < d->fmt->nb_streams; ++i)
        d->fmt->streams[i]->discard = int(i) == d->video ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const double start = d->startOf(st);
    const double tb = av_q2d(st->time_base);
    const double frameSpan = st->avg_frame_rate.num > 0 ? 1.0 / av_q2d(st->avg_frame_rate) : 0.05;
    bool hasHeld = false;
    double heldTime = 0;
    double decodedUpTo = -1; // time of the last decoded frame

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
            if (hasHeld && r - heldTime <= tolerance + frameSpan)
                deliverFrame(held.get(), heldTime);
            else if (t - r <= tolerance)
                deliverFrame(f, t);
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
        av_frame_unref(held.get());
        av_frame_move_ref(held.get(), f);
        hasHeld = true;
        heldTime = t;
        decodedUpTo = t;
    };
    auto drain = [&] {
        while (avcodec_receive_frame(ctx.get(), decoded.get()) >= 0)
            take(decoded.get());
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

    size_t seekedFor = ascendingMs.size();
    while (next < ascendingMs.size()) {
        // Seek only when decoding can start at a keyframe past what is decoded
        // already; otherwise decoding forward is cheaper. Without an index, long
        // gaps are crossed by a seek.
        const double from = ascendingMs[next] / 1000.0 - tolerance;
        if (seekedFor != next && from > decodedUpTo + frameSpan) {
            const std::optional<double> key = keyframeAtOrBefore(from);
            const bool worth = key ? *key > decodedUpTo + frameSpan : from - std::max(decodedUpTo, 0.0) > 3.0;
            if (worth) {
                seekedFor = next;
                if (av_seek_frame(d->fmt, d->video, int64_t(std::floor((from + start) / tb)), AVSEEK_FLAG_BACKWARD) >=
                    0) {
                    avcodec_flush_buffers(ctx.get());
                    hasHeld = false;
                    decodedUpTo = key ? *key - frameSpan : from - frameSpan;
                }
            }
        }
        const int rc = av_read_frame(d->fmt, packet.get());
        if (rc < 0) {
            // End of file: flush what the decoder still holds.
            avcodec_send_packet(ctx.get(), nullptr);
            drain();
            break;
        }
        if (packet->stream_index == d->video) {
            // A picture that no other picture refers to is decoded only near a
            // wanted time: the frame shown last before that time is never skipped.
            ctx->skip_frame = AVDISCARD_DEFAULT;
            if (next < ascendingMs.size() && packet->pts != AV_NOPTS_VALUE &&
                ascendingMs[next] / 1000.0 - (packet->pts * tb - start) > tolerance + 2 * frameSpan)
                ctx->skip_frame = AVDISCARD_NONREF;
            if (avcodec_send_packet(ctx.get(), packet.get()) >= 0)
                drain();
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
    return true;
}

bool MediaReader::readAudio(double maxSeconds, const std::function<void(const float *, int, int, int)> &onChunk)
{
    if (d->audio < 0)
        return false;
    AVStream *st = d->fmt->streams[d->audio];
    CodecPtr ctx = openDecoder(st);
    if (!ctx)
        return false;
    if (av_seek_frame(d->fmt, -1, d->fmt->start_time != AV_NOPTS_VALUE ? d->fmt->start_time : 0, AVSEEK_FLAG_BACKWARD) <
        0) {
        // A file that cannot seek has not been read yet when only sound is wanted.
    }
    AVChannelLayout layout{};
    if (ctx->ch_layout.nb_channels > 0)
        av_channel_layout_copy(&layout, &ctx->ch_layout);
    else
        av_channel_layout_default(&layout, 1);
    const int channels = layout.nb_channels;
    const int rate = ctx->sample_rate;
    SwrContext *swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &layout, AV_SAMPLE_FMT_FLT, rate, &layout, ctx->sample_fmt, rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        av_channel_layout_uninit(&layout);
        return false;
    }
    // Only the sound track's packets are read: the demuxer skips the pictures.
    for (unsigned i = 0; i < d->fmt->nb_streams; ++i)
        d->fmt->streams[i]->discard = int(i) == d->audio ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const int64_t limit = int64_t(std::max(0.0, maxSeconds) * rate);
    int64_t delivered = 0;
    std::vector<float> buffer;
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());

    auto deliver = [&](AVFrame *f) {
        const int out = swr_get_out_samples(swr, f ? f->nb_samples : 0);
        if (out <= 0)
            return;
        buffer.resize(size_t(out) * channels);
        uint8_t *dst = reinterpret_cast<uint8_t *>(buffer.data());
        const int got = swr_convert(swr, &dst, out, f ? const_cast<const uint8_t **>(f->extended_data) : nullptr,
                                    f ? f->nb_samples : 0);
        if (got <= 0)
            return;
        const int usable = int(std::min<int64_t>(got, limit - delivered));
        if (usable > 0)
            onChunk(buffer.data(), usable, channels, rate);
        delivered += std::max(usable, 0);
    };
    auto drain = [&] {
        while (delivered < limit && avcodec_receive_frame(ctx.get(), frame.get()) >= 0) {
            deliver(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (delivered < limit) {
        const int rc = av_read_frame(d->fmt, packet.get());
        if (rc < 0) {
            avcodec_send_packet(ctx.get(), nullptr);
            drain();
            if (delivered < limit)
                deliver(nullptr);
            break;
        }
        if (packet->stream_index == d->audio && avcodec_send_packet(ctx.get(), packet.get()) >= 0)
            drain();
        av_packet_unref(packet.get());
    }
    swr_free(&swr);
    av_channel_layout_uninit(&layout);
    return true;
}
