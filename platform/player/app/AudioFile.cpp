#include "platform/player/app/AudioFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "platform/avinput/BoundedInput.h"
#include "platform/sonora/SongSampleRates.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace wmp {

namespace {

struct CodecFreer { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct ResamplerFreer { void operator()(SwrContext* c) const { swr_free(&c); } };
struct PacketFreer { void operator()(AVPacket* p) const { av_packet_free(&p); } };
struct FrameFreer { void operator()(AVFrame* f) const { av_frame_free(&f); } };

constexpr int kOutputChannels = 2;
constexpr std::size_t kPrerollFrames = 8192;

std::string Describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

// One open file: the demuxer, the decoder and the conversion to 16-bit stereo. Decoded frames
// that Read has not handed out yet wait in m_pending. Each decoded piece knows from its time
// stamp which frame of the song it starts with, so that after a seek (which lands on a packet
// at or before the goal) the frames before the goal are dropped and the position is exact.
class FileSource final : public AudioSource {
public:
    bool Open(const std::string& path, std::string* error);

    int SampleRate() const override { return m_decoder->sample_rate; }
    int Channels() const override { return kOutputChannels; }
    std::string Title() const override { return m_title; }
    std::size_t Read(std::int16_t* out, std::size_t frames) override;
    std::size_t Skip(std::size_t frames) override;
    bool Seek(std::size_t frame) override;

private:
    bool Fail(std::string* error, const std::string& message);
    // Decodes the next piece into m_pending; false at the end of the sound.
    bool DecodeMore();
    void Convert(const AVFrame* frame);
    long long FrameAt(int64_t timestamp) const;

    std::unique_ptr<avinput::BoundedInput> m_input;
    AVFormatContext* m_format = nullptr;  // m_input's
    std::unique_ptr<AVCodecContext, CodecFreer> m_decoder;
    std::unique_ptr<SwrContext, ResamplerFreer> m_resampler;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    int m_stream = -1;
    int64_t m_startTime = 0;  // time stamp of the song's first frame, in the stream's time base
    std::string m_title;
    std::vector<std::int16_t> m_pending;
    std::size_t m_pendingOffset = 0;  // frames of m_pending already handed out
    long long m_nextFrame = 0;        // the song's frame that the next decoded piece starts with
    long long m_dropUntil = 0;        // frames before this are dropped (after a seek)
    long long m_stampOffset = 0;      // frames by which time stamps run ahead of the sound
    bool m_calibrated = false;
    bool m_coarseStamps = false;
    int m_pcmFrameBytes = 0;  // plain samples in a WAV or AIFF file: the bytes of one frame
    bool m_draining = false;          // the demuxer is done; the decoder gives what it holds
    bool m_ended = false;
};

bool FileSource::Fail(std::string* error, const std::string& message)
{
    if (error) *error = message;
    return false;
}

bool FileSource::Open(const std::string& path, std::string* error)
{
    av_log_set_level(AV_LOG_ERROR);
    int result = 0;
    m_input = avinput::BoundedInput::Open(path, &result);
    if (result == avinput::BoundedInput::kNotARegularFile)
        return Fail(error, "not a regular file (a folder, a pipe or a device cannot be played)");
    if (!m_input) return Fail(error, "cannot open the file (" + Describe(result) + ")");
    m_format = m_input->Format();
    if ((result = m_input->FindStreamInfo()) < 0)
        return Fail(error, "cannot read the file's streams (" + Describe(result) + ")");
    if (m_input->RanOut())
        return Fail(error, "no sound found in the file's first " +
                               std::to_string(avinput::BoundedInput::kBytesPerCall >> 20) + " MB");

    const AVCodec* codec = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec) return Fail(error, "the file holds no audio");
    if (const AVDictionaryEntry* title = av_dict_get(m_format->metadata, "title", nullptr, 0)) m_title = title->value;
    const AVStream* stream = m_format->streams[m_stream];
    if (stream->start_time != AV_NOPTS_VALUE) m_startTime = stream->start_time;
    m_coarseStamps = av_q2d(stream->time_base) * stream->codecpar->sample_rate > 1.0;

    m_decoder.reset(avcodec_alloc_context3(codec));
    if (!m_decoder) return Fail(error, "out of memory");
    avcodec_parameters_to_context(m_decoder.get(), stream->codecpar);
    m_decoder->pkt_timebase = stream->time_base;
    if ((result = avcodec_open2(m_decoder.get(), codec, nullptr)) < 0)
        return Fail(error, "cannot decode the audio (" + Describe(result) + ")");
    if (!sonora::IsSongSampleRate(m_decoder->sample_rate))
        return Fail(error, "the audio's sample rate (" + std::to_string(m_decoder->sample_rate) + " Hz) is no song's");
    if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&m_decoder->ch_layout, m_decoder->ch_layout.nb_channels);

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* rawResampler = nullptr;
    if (swr_alloc_set_opts2(&rawResampler, &stereo, AV_SAMPLE_FMT_S16, m_decoder->sample_rate, &m_decoder->ch_layout,
                            m_decoder->sample_fmt, m_decoder->sample_rate, 0, nullptr) < 0 ||
        swr_init(rawResampler) < 0) {
        swr_free(&rawResampler);
        return Fail(error, "cannot convert the audio's format");
    }
    m_resampler.reset(rawResampler);
    const std::string container = m_format->iformat->name;
    const AVCodecDescriptor* kind = avcodec_descriptor_get(codec->id);
    const int bits = av_get_exact_bits_per_sample(codec->id);
    if ((container == "wav" || container == "w64" || container == "aiff") && kind &&
        std::string(kind->name).rfind("pcm_", 0) == 0 && bits > 0 && bits % 8 == 0)
        m_pcmFrameBytes = bits / 8 * m_decoder->ch_layout.nb_channels;
    m_packet.reset(av_packet_alloc());
    m_frame.reset(av_frame_alloc());
    if (!m_packet || !m_frame) return Fail(error, "out of memory");
    // The first piece, decoded now, sets how the time stamps relate to the frames (Convert).
    DecodeMore();
    return true;
}

long long FileSource::FrameAt(int64_t timestamp) const
{
    const AVRational frames{1, m_decoder->sample_rate};
    return av_rescale_q(timestamp - m_startTime, m_format->streams[m_stream]->time_base, frames);
}

void FileSource::Convert(const AVFrame* frame)
{
    const int capacity = swr_get_out_samples(m_resampler.get(), frame->nb_samples);
    if (capacity <= 0) return;
    std::vector<std::int16_t> converted(static_cast<std::size_t>(capacity) * kOutputChannels);
    uint8_t* output = reinterpret_cast<uint8_t*>(converted.data());
    const int count = swr_convert(m_resampler.get(), &output, capacity,
                                  const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    if (count <= 0) return;
    long long first = m_nextFrame;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
        // A decoder that holds pieces back stamps what it gives with the time of the packet
        // it took last: the first piece after opening tells by how much.
        if (!m_calibrated) m_stampOffset = FrameAt(frame->best_effort_timestamp) - first;
        first = FrameAt(frame->best_effort_timestamp) - m_stampOffset;
        // Stamps coarser than a frame of sound (ASF counts milliseconds) place a piece only
        // roughly; pieces of one size lie on a grid of that size.
        if (m_coarseStamps) first = (first + count / 2) / count * count;
    }
    m_calibrated = true;
    m_nextFrame = first + count;
    // Only what lies at or after the goal of the last seek counts.
    const long long skip = std::clamp(m_dropUntil - first, 0LL, static_cast<long long>(count));
    m_pending.insert(m_pending.end(), converted.begin() + skip * kOutputChannels,
                     converted.begin() + static_cast<std::ptrdiff_t>(count) * kOutputChannels);
}

bool FileSource::DecodeMore()
{
    while (!m_ended) {
        const int received = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (received == 0) {
            Convert(m_frame.get());
            av_frame_unref(m_frame.get());
            return true;
        }
        if (received == AVERROR_EOF) {
            m_ended = true;
            break;
        }
        // Draining, the decoder has nothing more; otherwise it wants the next packet (a
        // damaged one is passed over, as a player does).
        if (m_draining) {
            m_ended = true;
            break;
        }
        if (m_input->ReadFrame(m_packet.get()) < 0) {
            m_draining = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream) avcodec_send_packet(m_decoder.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }
    return false;
}

std::size_t FileSource::Read(std::int16_t* out, std::size_t frames)
{
    std::size_t copied = 0;
    while (copied < frames) {
        const std::size_t waiting = m_pending.size() / kOutputChannels - m_pendingOffset;
        if (waiting == 0) {
            m_pending.clear();
            m_pendingOffset = 0;
            if (!DecodeMore()) break;
            continue;
        }
        const std::size_t count = std::min(waiting, frames - copied);
        std::memcpy(out + copied * kOutputChannels, m_pending.data() + m_pendingOffset * kOutputChannels,
                    count * kOutputChannels * sizeof(std::int16_t));
        m_pendingOffset += count;
        copied += count;
    }
    return copied;
}

std::size_t FileSource::Skip(std::size_t frames)
{
    // What is decoded already goes first.
    const std::size_t waiting = m_pending.size() / kOutputChannels - m_pendingOffset;
    std::size_t skipped = std::min(waiting, frames);
    m_pendingOffset += skipped;
    // Plain samples: a packet's frames follow from its size, and the decoder holds none back.
    // A packet with more than is left to skip is decoded, to be handed out from its middle.
    while (m_pcmFrameBytes > 0 && skipped < frames && !m_draining && m_dropUntil <= m_nextFrame) {
        if (m_input->ReadFrame(m_packet.get()) < 0) {
            m_draining = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            break;
        }
        if (m_packet->stream_index == m_stream) {
            const auto inPacket = static_cast<std::size_t>(m_packet->size / m_pcmFrameBytes);
            if (inPacket > frames - skipped) {
                avcodec_send_packet(m_decoder.get(), m_packet.get());
                av_packet_unref(m_packet.get());
                break;
            }
            skipped += inPacket;
            m_nextFrame += static_cast<long long>(inPacket);
        }
        av_packet_unref(m_packet.get());
    }
    return skipped + AudioSource::Skip(frames - skipped);
}

bool FileSource::Seek(std::size_t frame)
{
    const AVRational frames{1, m_decoder->sample_rate};
    // A decoder starts each piece from what the pieces before it left (overlapping transforms,
    // a bit reservoir): start a little before the goal so that the sound there is whole.
    const auto preroll = static_cast<int64_t>(std::min<std::size_t>(frame, kPrerollFrames));
    const int64_t target = m_startTime + av_rescale_q(static_cast<int64_t>(frame) - preroll, frames,
                                                      m_format->streams[m_stream]->time_base);
    // The packet at or before that; the frames up to the goal are decoded and dropped.
    if (m_input->SeekFile(m_stream, INT64_MIN, target, target, 0) < 0 &&
        m_input->SeekFrame(m_stream, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(m_decoder.get());
    m_pending.clear();
    m_pendingOffset = 0;
    m_nextFrame = static_cast<long long>(frame);
    m_dropUntil = static_cast<long long>(frame);
    m_draining = false;
    m_ended = false;
    return true;
}

} // namespace

std::unique_ptr<AudioSource> OpenAudioFile(const std::string& path, std::string* error)
{
    auto source = std::make_unique<FileSource>();
    if (!source->Open(path, error)) return nullptr;
    return source;
}

} // namespace wmp
