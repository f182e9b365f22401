/*
 * Encodes bottom-up DIB frames and interleaved 16-bit PCM into an ASF file with libavformat and
 * libavcodec. Create fills the Impl: an output context, a video encoder with a scaler to YUV420P,
 * and an audio encoder with a resampler to planar float and a sample FIFO, then opens the file and
 * writes its header. WriteVideo converts and encodes one frame at a millisecond timestamp.
 * WriteAudio resamples into the FIFO and encodes only whole frames. Finish drains the resampler,
 * pads the last audio frame with silence, flushes both encoders and writes the trailer; Encode is
 * the send-and-receive loop they all share.
 */
#include "platform/wmv/AsfEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <vector>

namespace wmv {

namespace {

// Create can fail before avio_open, so pb may still be null when the context is freed.
struct FormatDeleter {
    void operator()(AVFormatContext* context) const
    {
        if (context->pb != nullptr)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
// These deleters fit the library's pointer-to-pointer free functions to unique_ptr.
struct CodecDeleter { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct FrameDeleter { void operator()(AVFrame* f) const { av_frame_free(&f); } };
struct PacketDeleter { void operator()(AVPacket* p) const { av_packet_free(&p); } };
struct ScaleDeleter { void operator()(SwsContext* s) const { sws_freeContext(s); } };
struct ResampleDeleter { void operator()(SwrContext* s) const { swr_free(&s); } };
struct FifoDeleter { void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); } };

}  // namespace

// The two stream pointers belong to the format context and are freed with it. audioPts counts
// samples at the output rate.
struct AsfEncoder::Impl {
    std::unique_ptr<AVFormatContext, FormatDeleter> format;
    std::unique_ptr<AVCodecContext, CodecDeleter> video;
    std::unique_ptr<AVCodecContext, CodecDeleter> audio;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    std::unique_ptr<SwsContext, ScaleDeleter> scaler;
    std::unique_ptr<SwrContext, ResampleDeleter> resampler;
    std::unique_ptr<AVAudioFifo, FifoDeleter> fifo;
    std::unique_ptr<AVFrame, FrameDeleter> picture;
    std::unique_ptr<AVPacket, PacketDeleter> packet;
    DibFormat dib;
    PcmFormat pcm;
    std::int64_t audioPts = 0;
    bool headerWritten = false;

    bool OpenVideo(const ProfileSettings& settings);
    bool OpenAudio(const ProfileSettings& settings);
    bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame);
    bool EncodeAudioFrames(bool flushAll);
};

// Needs format and dib to be set first, because it reads the container's flags and the source
// frame size.
bool AsfEncoder::Impl::OpenVideo(const ProfileSettings& settings)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
    if (codec == nullptr)
        return false;
    video.reset(avcodec_alloc_context3(codec));
    if (!video)
        return false;
    video->width = settings.width;
    video->height = settings.height;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    // Millisecond stamps: frames may come at any whole-millisecond times.
    video->time_base = AVRational{1, 1000};
    video->framerate = AVRational{settings.framesPerSecond, 1};
    video->bit_rate = settings.videoBitRate;
    // Two seconds of frames per group, so at 25 fps a keyframe comes at least every 50 frames.
    video->gop_size = settings.framesPerSecond * 2;
    // Containers that want codec setup data in their header need this flag set before the encoder
    // opens.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(video.get(), codec, nullptr) < 0)
        return false;
    videoStream = avformat_new_stream(format.get(), nullptr);
    if (videoStream == nullptr)
        return false;
    // The muxer may change the stream time base when the header is written. Encode rescales each
    // packet, so this is only the starting value.
    videoStream->time_base = video->time_base;
    videoStream->avg_frame_rate = video->framerate;
    if (avcodec_parameters_from_context(videoStream->codecpar, video.get()) < 0)
        return false;

    // One picture is reused for every frame. WriteVideo makes it writable again because the
    // encoder may still hold a reference to it.
    picture.reset(av_frame_alloc());
    if (!picture)
        return false;
    picture->format = video->pix_fmt;
    picture->width = video->width;
    picture->height = video->height;
    if (av_frame_get_buffer(picture.get(), 0) < 0)
        return false;
    // A 32-bit DIB is read as BGR plus an unused byte, and any other depth as 24-bit BGR. The
    // scaler also resizes the DIB to the profile's frame size.
    const AVPixelFormat source = dib.bitsPerPixel == 32 ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_BGR24;
    scaler.reset(sws_getContext(dib.width, dib.height, source, video->width, video->height,
                                video->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr));
    return scaler != nullptr;
}

bool AsfEncoder::Impl::OpenAudio(const ProfileSettings& settings)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
    if (codec == nullptr)
        return false;
    audio.reset(avcodec_alloc_context3(codec));
    if (!audio)
        return false;
    // Input above the cap is resampled down: 48000 Hz input with a 44100 cap is encoded at 44100.
    const int outputRate = std::min(pcm.sampleRate, settings.maxAudioSampleRate);
    av_channel_layout_default(&audio->ch_layout, pcm.channels);
    audio->sample_rate = outputRate;
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    // Mono gets half the configured rate, so 64000 becomes 32000.
    audio->bit_rate = pcm.channels == 1 ? settings.audioBitRate / 2 : settings.audioBitRate;
    // With a 1/outputRate time base, each pts is a sample count, which EncodeAudioFrames relies
    // on.
    audio->time_base = AVRational{1, outputRate};
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // EncodeAudioFrames reads the FIFO in frame_size chunks, so a size of zero or less would never
    // drain it.
    if (avcodec_open2(audio.get(), codec, nullptr) < 0 || audio->frame_size <= 0)
        return false;
    audioStream = avformat_new_stream(format.get(), nullptr);
    if (audioStream == nullptr)
        return false;
    audioStream->time_base = audio->time_base;
    if (avcodec_parameters_from_context(audioStream->codecpar, audio.get()) < 0)
        return false;

    AVChannelLayout inputLayout;
    // The input uses the same default layout for the same channel count, so the resampler changes
    // sample format and rate but does not remix.
    av_channel_layout_default(&inputLayout, pcm.channels);
    SwrContext* raw = nullptr;
    const int made = swr_alloc_set_opts2(&raw, &audio->ch_layout, audio->sample_fmt, outputRate,
                                         &inputLayout, AV_SAMPLE_FMT_S16, pcm.sampleRate, 0, nullptr);
    av_channel_layout_uninit(&inputLayout);
    // The result goes into the unique_ptr even when setup failed, so it is freed either way.
    resampler.reset(raw);
    if (made < 0 || swr_init(resampler.get()) < 0)
        return false;
    // Room for four frames at first; writes to the FIFO enlarge it as needed.
    fifo.reset(av_audio_fifo_alloc(audio->sample_fmt, pcm.channels, audio->frame_size * 4));
    return fifo != nullptr;
}

// A null frame flushes the encoder. Every ready packet is drained until EAGAIN or EOF, then
// rescaled from codec to stream time base and muxed. The shared packet is reused on each pass.
bool AsfEncoder::Impl::Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
{
    if (avcodec_send_frame(codec, frame) < 0)
        return false;
    for (;;) {
        const int received = avcodec_receive_packet(codec, packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0)
            return false;
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format.get(), packet.get()) < 0)
            return false;
    }
}

// Encodes every whole frame waiting in the queue; with flushAll, the rest too, padded with
// silence to a whole frame (the encoder takes whole frames only).
bool AsfEncoder::Impl::EncodeAudioFrames(bool flushAll)
{
    const int frameSize = audio->frame_size;
    // With a frame_size of 2048 and 5000 samples queued, two frames are encoded and 904 samples
    // stay. With flushAll, a third frame takes those 904 and 1144 samples of silence.
    while (av_audio_fifo_size(fifo.get()) >= frameSize || (flushAll && av_audio_fifo_size(fifo.get()) > 0)) {
        std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
        if (!frame)
            return false;
        frame->nb_samples = frameSize;
        frame->format = audio->sample_fmt;
        frame->sample_rate = audio->sample_rate;
        if (av_channel_layout_copy(&frame->ch_layout, &audio->ch_layout) < 0 || av_frame_get_buffer(frame.get(), 0) < 0)
            return false;
        const int available = std::min(frameSize, av_audio_fifo_size(fifo.get()));
        if (av_audio_fifo_read(fifo.get(), reinterpret_cast<void**>(frame->data), available) < available)
            return false;
        if (available < frameSize)
            av_samples_set_silence(frame->data, available, frameSize - available, pcm.channels, audio->sample_fmt);
        // Padding counts as real samples, so pts always advances by a whole frame.
        frame->pts = audioPts;
        audioPts += frameSize;
        if (!Encode(audio.get(), audioStream, frame.get()))
            return false;
    }
    return true;
}

AsfEncoder::AsfEncoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AsfEncoder::~AsfEncoder() = default;

std::unique_ptr<AsfEncoder> AsfEncoder::Create(const std::string& path, const ProfileSettings& settings,
                                               const DibFormat& video, const PcmFormat& audio)
{
    // Both formats must be stored before OpenVideo and OpenAudio, which read them.
    auto impl = std::make_unique<Impl>();
    impl->dib = video;
    impl->pcm = audio;
    AVFormatContext* raw = nullptr;
    // The container is chosen by the name "asf", regardless of the path's extension.
    if (avformat_alloc_output_context2(&raw, nullptr, "asf", path.c_str()) < 0 || raw == nullptr)
        return nullptr;
    impl->format.reset(raw);
    impl->packet.reset(av_packet_alloc());
    // On any failure the deleters free whatever was set up so far. The file is opened only after
    // both encoders succeed, so a failed setup leaves no file behind.
    if (!impl->packet || !impl->OpenVideo(settings) || !impl->OpenAudio(settings))
        return nullptr;
    if (avio_open(&impl->format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return nullptr;
    if (avformat_write_header(impl->format.get(), nullptr) < 0)
        return nullptr;
    impl->headerWritten = true;
    return std::unique_ptr<AsfEncoder>(new AsfEncoder(std::move(impl)));
}

bool AsfEncoder::WriteVideo(const std::uint8_t* dib, std::int64_t timeMs)
{
    Impl& m = *impl_;
    if (av_frame_make_writable(m.picture.get()) < 0)
        return false;
    // DIB rows are stored bottom-up: start at the last row and step backwards.
    const int stride = static_cast<int>(m.dib.Stride());
    // Reading starts at the last stored row and steps back by a negative stride. With height 480
    // and stride 1920, the start is 479 × 1920 bytes in, the stride is −1920, and the scaler sees
    // the top row first.
    const std::uint8_t* rows[1] = {dib + static_cast<std::size_t>(stride) * (m.dib.height - 1)};
    const int strides[1] = {-stride};
    if (sws_scale(m.scaler.get(), rows, strides, 0, m.dib.height, m.picture->data, m.picture->linesize) <= 0)
        return false;
    // The video time base is 1/1000, so the timestamp in milliseconds is the pts unchanged.
    m.picture->pts = timeMs;
    return m.Encode(m.video.get(), m.videoStream, m.picture.get());
}

bool AsfEncoder::WriteAudio(const std::int16_t* interleaved, int frames)
{
    Impl& m = *impl_;
    if (frames <= 0)
        return true;
    // This is an upper bound on output for these frames plus whatever the resampler already holds.
    // One extra sample of room is added below.
    const int capacity = swr_get_out_samples(m.resampler.get(), frames);
    if (capacity < 0)
        return false;
    std::vector<std::vector<float>> planes(static_cast<std::size_t>(m.pcm.channels),
                                           std::vector<float>(static_cast<std::size_t>(capacity) + 1));
    std::vector<std::uint8_t*> outputs;
    for (auto& plane : planes)
        outputs.push_back(reinterpret_cast<std::uint8_t*>(plane.data()));
    const std::uint8_t* input = reinterpret_cast<const std::uint8_t*>(interleaved);
    // The resampler may hold some samples back, so converted can be smaller than frames. The rest
    // come out in later calls or in Finish.
    const int converted = swr_convert(m.resampler.get(), outputs.data(), capacity + 1, &input, frames);
    if (converted < 0)
        return false;
    if (av_audio_fifo_write(m.fifo.get(), reinterpret_cast<void**>(outputs.data()), converted) < converted)
        return false;
    // Only whole frames are encoded here; any remainder waits in the FIFO for the next call or for
    // Finish.
    return m.EncodeAudioFrames(false);
}

bool AsfEncoder::Finish()
{
    Impl& m = *impl_;
    bool ok = true;
    // What the resampler still holds.
    const int capacity = std::max(0, swr_get_out_samples(m.resampler.get(), 0));
    if (capacity > 0) {
        std::vector<std::vector<float>> planes(static_cast<std::size_t>(m.pcm.channels),
                                               std::vector<float>(static_cast<std::size_t>(capacity)));
        std::vector<std::uint8_t*> outputs;
        for (auto& plane : planes)
            outputs.push_back(reinterpret_cast<std::uint8_t*>(plane.data()));
        const int drained = swr_convert(m.resampler.get(), outputs.data(), capacity, nullptr, 0);
        ok = drained >= 0 && av_audio_fifo_write(m.fifo.get(), reinterpret_cast<void**>(outputs.data()), drained) >= drained;
    }
    // The order matters: resampler leftovers go into the FIFO, the FIFO empties with padding, both
    // encoders flush, and the trailer is written only after every packet is muxed.
    ok = ok && m.EncodeAudioFrames(true);
    ok = ok && m.Encode(m.video.get(), m.videoStream, nullptr);
    ok = ok && m.Encode(m.audio.get(), m.audioStream, nullptr);
    ok = ok && av_write_trailer(m.format.get()) >= 0;
    // The file is closed even when an earlier step failed. avio_closep also clears pb, so
    // FormatDeleter does not close it again.
    const bool closed = avio_closep(&m.format->pb) >= 0;
    return ok && closed;
}

}  // namespace wmv
