/*
 * Decodes a whole file in one pass into a DecodedAudio. FFmpeg opens the file and picks its best
 * audio stream, then a decoder and a resampler are set up that give interleaved 16-bit stereo at
 * the stream's own rate. Every packet of that stream is then decoded and appended. Each early
 * failure clears the samples and returns a message through Fail, and the unique_ptr deleters free
 * the FFmpeg objects on every return.
 */
#include "platform/player/app/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace wmp {

namespace {

// The FFmpeg free functions take the address of the pointer, so each deleter passes the address of
// its own copy.
struct FormatCloser { void operator()(AVFormatContext* c) const { avformat_close_input(&c); } };
struct CodecFreer { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct ResamplerFreer { void operator()(SwrContext* c) const { swr_free(&c); } };
struct PacketFreer { void operator()(AVPacket* p) const { av_packet_free(&p); } };
struct FrameFreer { void operator()(AVFrame* f) const { av_frame_free(&f); } };

constexpr int kOutputChannels = 2;

std::string Describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

// Converts one decoded frame (or flushes the resampler when frame is null) and appends it.
bool AppendConverted(SwrContext* resampler, const AVFrame* frame, DecodedAudio* audio)
{
    const int inputSamples = frame ? frame->nb_samples : 0;
    // This is an upper bound for this many input samples plus what the resampler still buffers.
    // The vector grows by that much, then shrinks to what swr_convert actually wrote.
    const int capacity = swr_get_out_samples(resampler, inputSamples);
    if (capacity < 0) return false;
    if (capacity == 0) return true;
    const std::size_t start = audio->samples.size();
    audio->samples.resize(start + std::size_t(capacity) * kOutputChannels);
    uint8_t* output = reinterpret_cast<uint8_t*>(audio->samples.data() + start);
    const int converted = swr_convert(resampler, &output, capacity,
                                      frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                                      inputSamples);
    if (converted < 0) {
        // A failed conversion takes back only the space it added, so the samples appended before
        // it stay whole.
        audio->samples.resize(start);
        return false;
    }
    audio->samples.resize(start + std::size_t(converted) * kOutputChannels);
    return true;
}

bool Fail(std::string* error, const std::string& message, DecodedAudio* audio)
{
    if (error) *error = message;
    audio->samples.clear();
    return false;
}

} // namespace

bool DecodeAudioFile(const std::string& path, DecodedAudio* audio, std::string* error)
{
    av_log_set_level(AV_LOG_ERROR);
    audio->samples.clear();
    audio->title.clear();

    AVFormatContext* rawFormat = nullptr;
    int result = avformat_open_input(&rawFormat, path.c_str(), nullptr, nullptr);
    if (result < 0) return Fail(error, "cannot open the file (" + Describe(result) + ")", audio);
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    if ((result = avformat_find_stream_info(format.get(), nullptr)) < 0)
        return Fail(error, "cannot read the file's streams (" + Describe(result) + ")", audio);

    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return Fail(error, "the file holds no audio", audio);
    if (const AVDictionaryEntry* title = av_dict_get(format->metadata, "title", nullptr, 0))
        audio->title = title->value;

    std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
    if (!decoder) return Fail(error, "out of memory", audio);
    avcodec_parameters_to_context(decoder.get(), format->streams[stream]->codecpar);
    if ((result = avcodec_open2(decoder.get(), codec, nullptr)) < 0)
        return Fail(error, "cannot decode the audio (" + Describe(result) + ")", audio);
    if (decoder->sample_rate <= 0) return Fail(error, "the audio has no sample rate", audio);
    // A layout with unspecified order is replaced by the default for its channel count, so the
    // resampler has a layout to mix from.
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&decoder->ch_layout, decoder->ch_layout.nb_channels);

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* rawResampler = nullptr;
    // The rate is the same in and out, so only the sample format and channel layout change.
    // swr_free is called by hand here because the unique_ptr takes the context only after init
    // succeeds.
    if (swr_alloc_set_opts2(&rawResampler, &stereo, AV_SAMPLE_FMT_S16, decoder->sample_rate, &decoder->ch_layout,
                            decoder->sample_fmt, decoder->sample_rate, 0, nullptr) < 0 ||
        swr_init(rawResampler) < 0) {
        swr_free(&rawResampler);
        return Fail(error, "cannot convert the audio's format", audio);
    }
    std::unique_ptr<SwrContext, ResamplerFreer> resampler(rawResampler);
    audio->sampleRate = decoder->sample_rate;
    audio->channels = kOutputChannels;

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame) return Fail(error, "out of memory", audio);

    bool damaged = false;
    auto drain = [&]() {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            // A failed conversion only marks the audio damaged and decoding goes on. The mark
            // matters only for the message when no sound at all was decoded.
            if (!AppendConverted(resampler.get(), frame.get(), audio)) damaged = true;
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(decoder.get(), packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    // A null packet makes the decoder give up the frames it held back. The final AppendConverted
    // with a null frame then flushes what the resampler buffered.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    AppendConverted(resampler.get(), nullptr, audio);
    if (audio->samples.empty())
        return Fail(error, damaged ? "the audio is damaged" : "the file holds no sound", audio);
    return true;
}

} // namespace wmp
